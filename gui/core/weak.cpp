#include "gui/core/weak.h"

#include "gui/core/component.h"

namespace vostrel {

void TWeakLink::Link(TComponent* target, void* typed) {
    if (target == fTarget) return;
    if (fTarget) fTarget->RemoveWeakLink(this);
    fTarget = target;
    fTyped = typed;
    if (fTarget) fTarget->AddWeakLink(this);
}

void TWeakLink::Freed(TComponent* target) {
    // The handle may have been pointed elsewhere by an earlier callback.
    if (fTarget != target) return;
    fTarget = nullptr;
    fTyped = nullptr;
    fOnFreed(target);
}

}  // namespace vostrel
