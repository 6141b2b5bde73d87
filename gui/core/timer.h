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
    /// A queue read against clock, which must outlive it.
    explicit TTimerQueue(const IClock& clock) : fClock(clock) { fArmed.reserve(16); }
    ~TTimerQueue();
    /// Puts a timer in the queue, due one interval from now (again if armed).
    void Arm(TTimer* t);
    /// Takes a timer out of the queue; nothing happens when it is not in it.
    void Disarm(TTimer* t);
    /// Whether the timer is in the queue.
    bool IsArmed(const TTimer* t) const;
    /// When the next timer is due, in the clock's microseconds; nullopt when none
    /// is armed. The event loop sleeps until then.
    std::optional<int64_t> NextDeadline() const;
    /// Fires every timer that is due now, each at most once per call.
    int FireDue();
    /// The clock the queue runs on.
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
    /// The queue of the host's timers.
    virtual TTimerQueue& Timers() = 0;
};

/// A UI-thread timer; it finds its queue through its owners.
class TTimer : public TFmxObject {
public:
    /// A timer owned by owner (freed with it). It fires only where one of its
    /// owners, at any depth, is an ITimerHost (the application).
    explicit TTimer(TComponent* owner) : TFmxObject(owner) {}
    ~TTimer() override;
    /// Whether the timer fires (true by default).
    /// @{
    bool Enabled() const { return fEnabled; }
    void SetEnabled(bool v);
    /// @}
    /// The time between firings, in milliseconds (1000 by default).
    /// @{
    int Interval() const { return fInterval; }
    void SetInterval(int ms);
    /// @}
    /// Raised each time the interval passes while enabled.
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
