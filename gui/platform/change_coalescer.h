#pragma once
#include <cstdint>
#include <optional>

namespace vostrel {

/// Follows something that may announce changes many times a second (the
/// desktop's settings): what a change calls for is done at most once per
/// interval, and the last change is always acted on, at most one interval
/// after it came. Times are microseconds on one clock.
class TChangeCoalescer {
public:
    /// Acts at most once per intervalMicros.
    explicit TChangeCoalescer(int64_t intervalMicros) : fInterval(intervalMicros) {}

    /// A change was announced at `now`.
    void Changed(int64_t now);
    /// When to act on what has changed; nullopt while nothing waits.
    std::optional<int64_t> Due() const { return fDue; }
    /// True once for each wait that is due at `now`: act on it then.
    bool TakeDue(int64_t now);

private:
    int64_t fInterval;
    std::optional<int64_t> fDue;
    std::optional<int64_t> fActed;
};

}  // namespace vostrel
