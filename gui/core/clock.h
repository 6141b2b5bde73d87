#pragma once
#include <cstdint>

namespace vostrel {

/// Time source for timers and click counting, in microseconds. The real one
/// reads the platform's monotonic clock; tests drive a virtual one.
class IClock {
public:
    virtual ~IClock() = default;
    virtual int64_t NowMicros() const = 0;
};

class TVirtualClock : public IClock {
public:
    int64_t NowMicros() const override { return fNow; }
    void Advance(int64_t micros) { fNow += micros; }
    void AdvanceMs(double ms) { fNow += static_cast<int64_t>(ms * 1000); }

private:
    int64_t fNow = 1'000'000;
};

}  // namespace vostrel
