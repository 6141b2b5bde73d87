#pragma once
#include <cstdint>
#include <optional>
#include <vector>
#include "gui/core/clock.h"
#include "gui/core/events.h"
#include "gui/core/fmx_object.h"

namespace vostrel {

class TTimer;

/// The armed timers of one application, fired by its event loop on the UI
/// thread. Firing allocates nothing.
class TTimerQueue {
public:
    explicit TTimerQueue(const IClock& clock) : fClock(clock) { fArmed.reserve(16); }
    ~TTimerQueue();
    void Arm(TTimer* t);
    void Disarm(TTimer* t);
    bool IsArmed(const TTimer* t) const;
    std::optional<int64_t> NextDeadline() const;
    /// Fires every timer that is due now, each at most once per call.
    int FireDue();
    const IClock& Clock() const { return fClock; }

private:
    struct Entry {
        TTimer* timer;
        int64_t due;
    };
    const IClock& fClock;
    std::vector<Entry> fArmed;
    uint64_t fRound = 0;
};

/// Implemented by whatever owns the timer queue (the application).
class ITimerHost {
public:
    virtual ~ITimerHost() = default;
    virtual TTimerQueue& Timers() = 0;
};

/// A UI-thread timer; it finds its queue through its owners.
class TTimer : public TFmxObject {
public:
    explicit TTimer(TComponent* owner) : TFmxObject(owner) {}
    ~TTimer() override;
    bool Enabled() const { return fEnabled; }
    void SetEnabled(bool v);
    int Interval() const { return fInterval; }
    void SetInterval(int ms);
    TNotifyEvent OnTimer;

    void Loaded() override;

private:
    friend class TTimerQueue;
    TTimerQueue* Queue() const;
    void UpdateArming();

    bool fEnabled = true;
    int fInterval = 1000;
    uint64_t fFiredRound = 0;
    TTimerQueue* fArmedIn = nullptr;  // the queue holding this timer, if armed
};

}  // namespace vostrel
