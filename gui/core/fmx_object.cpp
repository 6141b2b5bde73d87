/*
 * Keeps each object's parent link and its parent's child list in step. SetParent takes the object
 * out of the old parent's list and appends it to the new one, and MoveChild reorders a single
 * list; each change then fires the virtual hooks. The destructor deletes children before it
 * detaches the object itself, and Root walks the parent chain upward.
 */
#include "gui/core/fmx_object.h"

#include <algorithm>
#include "gui/core/root.h"

namespace vostrel {

TFmxObject::TFmxObject(TComponent* owner) : TComponent(owner) {}

TFmxObject::~TFmxObject() {
    // Children go with their parent, whoever owns them; each unlinks itself
    // from its owner as it is destroyed, so nothing is freed twice.
    while (!fChildren.empty()) delete fChildren.back();
    // Called from the destructor, the virtual hooks here resolve to TFmxObject's own empty
    // versions, not to any override.
    SetParent(nullptr);
}

void TFmxObject::SetParent(TFmxObject* parent) {
    // Setting the same parent again fires no hooks at all, and an object can never be its own
    // parent.
    if (parent == fParent || parent == this) return;
    ParentChanging();
    if (fParent) {
        auto& siblings = fParent->fChildren;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        fParent->ChildrenChanged();
    }
    fParent = parent;
    if (fParent) {
        fParent->fChildren.push_back(this);
        fParent->ChildrenChanged();
    }
    ParentChanged();
}

int TFmxObject::IndexOfChild(const TFmxObject* child) const {
    auto it = std::find(fChildren.begin(), fChildren.end(), child);
    return it == fChildren.end() ? -1 : static_cast<int>(it - fChildren.begin());
}

void TFmxObject::SetStyleName(const std::string& value) { fStyleName = value; }

void TFmxObject::MoveChild(TFmxObject* child, size_t newIndex) {
    auto it = std::find(fChildren.begin(), fChildren.end(), child);
    if (it == fChildren.end()) return;
    fChildren.erase(it);
    // After the erase the list is one shorter, so an index past the end is clamped. With three
    // children, BringToFront passes 3, the size is now 2, and min gives 2, which is the end of the
    // list.
    fChildren.insert(fChildren.begin() + static_cast<long>(std::min(newIndex, fChildren.size())), child);
    ChildrenChanged();
}

void TFmxObject::BringToFront() {
    if (fParent) fParent->MoveChild(this, fParent->fChildren.size());
}

void TFmxObject::SendToBack() {
    if (fParent) fParent->MoveChild(this, 0);
}

IRoot* TFmxObject::Root() const {
    // The object itself is tested first, so a root gets itself back.
    for (const TFmxObject* o = this; o; o = o->fParent)
        if (auto* r = dynamic_cast<IRoot*>(const_cast<TFmxObject*>(o))) return r;
    return nullptr;
}

}  // namespace vostrel
