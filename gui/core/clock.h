#pragma once
#include <cstdint>

namespace vostrel {

/// Time source for timers and click counting, in microseconds. The real one
/// reads the platform's monotonic clock; tests drive a virtual one.
class IClock {
public:
    virtual ~IClock() = default;
    /// Now, in microseconds of a monotonic clock.
    virtual int64_t NowMicros() const = 0;
};

/// A clock that moves only when told: tests advance it by hand.
class TVirtualClock : public IClock {
public:
    /// The virtual now, starting at one second.
    int64_t NowMicros() const override { return fNow; }
    /// Moves now forward by micros microseconds.
    void Advance(int64_t micros) { fNow += micros; }
    /// Moves now forward by ms milliseconds.
    void AdvanceMs(double ms) { fNow += static_cast<int64_t>(ms * 1000); }

private:
    int64_t fNow = 1'000'000;
};

}  // namespace vostrel
