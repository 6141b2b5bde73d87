#include "gui/platform/change_coalescer.h"

#include <algorithm>

namespace vostrel {

void TChangeCoalescer::Changed(int64_t now) {
    // A change while one waits is taken in by that one.
    if (fDue) return;
    fDue = fActed ? std::max(now, *fActed + fInterval) : now;
}

bool TChangeCoalescer::TakeDue(int64_t now) {
    if (!fDue || now < *fDue) return false;
    fDue.reset();
    fActed = now;
    return true;
}

}  // namespace vostrel
