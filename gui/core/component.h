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
    /// A component owned by owner (freed with it); null for one nobody owns,
    /// which its creator frees.
    explicit TComponent(TComponent* owner);
    ~TComponent() override;

    /// The owner, or nullptr.
    TComponent* Owner() const { return fOwner; }
    /// The component's name, as a layout file's object names it; FindComponent
    /// looks it up.
    /// @{
    const std::string& Name() const { return fName; }
    void SetName(std::string name) { fName = std::move(name); }
    /// @}

    /// The number of components this one owns.
    int ComponentCount() const { return static_cast<int>(fComponents.size()); }
    /// The owned component at index (creation order); index must be within
    /// ComponentCount.
    TComponent* Components(int index) const { return fComponents.at(static_cast<size_t>(index)); }
    /// The directly owned component of that name, or nullptr.
    TComponent* FindComponent(const std::string& name) const;
    /// Searches owned components at any depth (inline frames own their own).
    TComponent* FindComponentDeep(const std::string& name) const;

    /// observer's Notification is called when this component is freed.
    void FreeNotification(TComponent* observer);
    /// Stops those notifications.
    void RemoveFreeNotification(TComponent* observer);

    /// True between the start and the end of loading from layout data.
    bool Loading() const { return fLoading; }
    /// Marks the start of loading from layout data (the loader calls it).
    void BeginLoading() { fLoading = true; }
    /// Loading ended: every property from the layout data is set. An override
    /// finishes its set-up here and calls the base.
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
