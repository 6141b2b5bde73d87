#pragma once
#include <string>
#include <vector>
#include "gui/core/tobject.h"
#include "gui/core/weak.h"

namespace vostrel {

/// Ownership: a component frees the components it owns when it is freed,
/// last created first. Non-owners hold it through TWeak (weak.h), which
/// reads null once it goes away; free notifications tell observers.
class TComponent : public TObject {
public:
    explicit TComponent(TComponent* owner);
    ~TComponent() override;

    TComponent* Owner() const { return fOwner; }
    const std::string& Name() const { return fName; }
    void SetName(std::string name) { fName = std::move(name); }

    int ComponentCount() const { return static_cast<int>(fComponents.size()); }
    TComponent* Components(int index) const { return fComponents.at(static_cast<size_t>(index)); }
    TComponent* FindComponent(const std::string& name) const;
    /// Searches owned components at any depth (inline frames own their own).
    TComponent* FindComponentDeep(const std::string& name) const;

    void FreeNotification(TComponent* observer);
    void RemoveFreeNotification(TComponent* observer);

    /// True between the start and the end of loading from layout data.
    bool Loading() const { return fLoading; }
    void BeginLoading() { fLoading = true; }
    virtual void Loaded() { fLoading = false; }

protected:
    /// Called on observers when a component they watch is being destroyed.
    virtual void Notification(TComponent* component) { (void)component; }

private:
    friend class TWeakLink;
    void InsertComponent(TComponent* c);
    void RemoveComponent(TComponent* c);
    void AddWeakLink(TWeakLink* link) { fWeakLinks.push_back(link); }
    void RemoveWeakLink(TWeakLink* link);

    TComponent* fOwner = nullptr;
    std::string fName;
    std::vector<TComponent*> fComponents;
    std::vector<TComponent*> fObservers;
    std::vector<TWeakLink*> fWeakLinks;
    bool fLoading = false;
};

}  // namespace vostrel
