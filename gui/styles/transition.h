#pragma once
#include <cstdint>

namespace vostrel {

/// A value between 0 and 1 that moves to a target over a duration, read at
/// any time on the application's clock. It holds no timer: the control that
/// owns it repaints while IsRunning.
class TTransition {
public:
    /// Sets the value at once, ending any movement.
    void Jump(float value) {
        fFrom = fTo = value;
        fDuration = 0;
    }
    /// Moves from wherever the value is at `now` towards target.
    void Start(float target, int64_t now, int64_t durationMicros) {
        fFrom = ValueAt(now);
        fTo = target;
        fStart = now;
        fDuration = durationMicros;
        if (fDuration <= 0 || fFrom == fTo) Jump(target);
    }
    /// The value it moves towards.
    float Target() const { return fTo; }
    /// Whether it is still moving at now.
    bool IsRunning(int64_t now) const { return fDuration > 0 && now < fStart + fDuration; }
    /// When the movement ends (or ended), in the clock's microseconds.
    int64_t EndMicros() const { return fStart + fDuration; }
    /// The value at now, eased in and out between start and target.
    float ValueAt(int64_t now) const {
        if (fDuration <= 0 || now >= fStart + fDuration) return fTo;
        if (now <= fStart) return fFrom;
        float t = float(now - fStart) / float(fDuration);
        t = t * t * (3 - 2 * t);  // eases in and out
        return fFrom + (fTo - fFrom) * t;
    }

private:
    float fFrom = 0, fTo = 0;
    int64_t fStart = 0, fDuration = 0;
};

}  // namespace vostrel
