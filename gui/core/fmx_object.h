#pragma once
#include <string>
#include <vector>
#include "gui/core/component.h"

namespace vostrel {

class IRoot;
class TControl;
class TEffect;

/// An object of the visual tree: it has a parent and children in drawing
/// order (later children lie above earlier ones). Effects, timers and style
/// books are tree objects too; only controls take part in layout and hits.
class TFmxObject : public TComponent {
public:
    explicit TFmxObject(TComponent* owner);
    ~TFmxObject() override;

    TFmxObject* Parent() const { return fParent; }
    /// Re-parenting moves the object: it leaves its old parent's children.
    void SetParent(TFmxObject* parent);

    int ChildrenCount() const { return static_cast<int>(fChildren.size()); }
    TFmxObject* Children(int index) const { return fChildren.at(static_cast<size_t>(index)); }
    int IndexOfChild(const TFmxObject* child) const;

    const std::string& StyleName() const { return fStyleName; }
    virtual void SetStyleName(const std::string& value);
    const std::string& TagString() const { return fTagString; }
    void SetTagString(const std::string& value) { fTagString = value; }

    void BringToFront();
    void SendToBack();

    /// The form (or other root) this object lies in, through its parents.
    virtual IRoot* Root() const;

    /// The object as a control or an effect, else null: the tree is walked
    /// on every paint and pointer step, where a dynamic_cast per child costs
    /// more than the drawing of a small control.
    virtual TControl* AsControl() { return nullptr; }
    const TControl* AsControl() const { return const_cast<TFmxObject*>(this)->AsControl(); }
    virtual TEffect* AsEffect() { return nullptr; }

protected:
    virtual void ParentChanging() {}
    virtual void ParentChanged() {}
    virtual void ChildrenChanged() {}

public:
    /// A child's alignment, size or visibility changed: lay children out again.
    virtual void ChildLayoutChanged() {}

private:
    void MoveChild(TFmxObject* child, size_t newIndex);

    TFmxObject* fParent = nullptr;
    std::vector<TFmxObject*> fChildren;
    std::string fStyleName;
    std::string fTagString;
};

/// Calls visit for every object below o, parents before their children.
template <typename F>
void ForEachBelow(TFmxObject& o, const F& visit) {
    for (int i = 0; i < o.ChildrenCount(); ++i) {
        TFmxObject* child = o.Children(i);
        visit(*child);
        ForEachBelow(*child, visit);
    }
}

}  // namespace vostrel
