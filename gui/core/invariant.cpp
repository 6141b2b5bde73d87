/*
 * Reports a failed VOSTREL_ASSERT on stderr and flushes it before aborting, so the message is not
 * lost.
 */
#include "gui/core/internal/invariant.h"

#include <cstdio>
#include <cstdlib>

namespace vostrel {

void VostrelAssertFailed(const char* condition, const char* message, const char* file, int line) {
    std::fprintf(stderr, "vostrel: broken invariant: %s\n  at %s:%d (%s)\n", message, file, line, condition);
    std::fflush(stderr);
    std::abort();
}

}  // namespace vostrel
