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
    /// An object owned by owner (freed with it; may be null) and without a parent.
    explicit TFmxObject(TComponent* owner);
    ~TFmxObject() override;

    /// The parent in the tree, or nullptr.
    TFmxObject* Parent() const { return fParent; }
    /// Re-parenting moves the object: it leaves its old parent's children.
    void SetParent(TFmxObject* parent);

    /// The number of children.
    int ChildrenCount() const { return static_cast<int>(fChildren.size()); }
    /// The child at index (0 is drawn first); index must be within ChildrenCount.
    TFmxObject* Children(int index) const { return fChildren.at(static_cast<size_t>(index)); }
    /// Where child stands among the children, or -1.
    int IndexOfChild(const TFmxObject* child) const;

    /// The name of the style the object looks up (a style book's entry).
    /// @{
    const std::string& StyleName() const { return fStyleName; }
    virtual void SetStyleName(const std::string& value);
    /// @}
    /// A free text for the program's own use (layout property TagString).
    /// @{
    const std::string& TagString() const { return fTagString; }
    void SetTagString(const std::string& value) { fTagString = value; }
    /// @}

    /// Moves the object to the end of its parent's children: drawn last, above
    /// its siblings.
    void BringToFront();
    /// Moves the object to the start of its parent's children: drawn first.
    void SendToBack();

    /// The form (or other root) this object lies in, through its parents.
    virtual IRoot* Root() const;

    /// The object as a control or an effect, else null: the tree is walked
    /// on every paint and pointer step, where a dynamic_cast per child costs
    /// more than the drawing of a small control.
    virtual TControl* AsControl() { return nullptr; }
    /// The object as a control, else nullptr.
    const TControl* AsControl() const { return const_cast<TFmxObject*>(this)->AsControl(); }
    /// The object as an effect, else nullptr.
    virtual TEffect* AsEffect() { return nullptr; }

protected:
    /// Called before the parent changes.
    virtual void ParentChanging() {}
    /// Called after the parent changed.
    virtual void ParentChanged() {}
    /// Called after a child was added, removed or moved.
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
