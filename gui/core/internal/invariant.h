#pragma once

namespace vostrel {

// Checks of the object tree's invariants, on in every build. Each is cheap;
// a broken one would otherwise surface later, far away, as a use after free
// or a wrong picture. A failure prints the message and where, then aborts.
#define VOSTREL_ASSERT(cond, message) \
    ((cond) ? static_cast<void>(0) : ::vostrel::VostrelAssertFailed(#cond, (message), __FILE__, __LINE__))

[[noreturn]] void VostrelAssertFailed(const char* condition, const char* message, const char* file, int line);

}  // namespace vostrel
