/*
 * Runs UI-thread timers. A TTimer decides, whenever it is enabled, given an interval or loaded,
 * whether it belongs in the TTimerQueue it finds through its owners. The queue keeps armed timers
 * with their due times in the clock's microseconds. The event loop sleeps until NextDeadline and
 * then calls FireDue, which fires each due timer at most once per round and sets its next due time
 * one interval past now. The timer's fArmedIn and the queue's entry are kept in step, so either
 * side can let go of the other.
 */
#include "gui/core/timer.h"

#include <algorithm>

#include "gui/core/internal/invariant.h"

namespace vostrel {

TTimerQueue::~TTimerQueue() {
    // An armed timer keeps a pointer to its queue until it is disarmed.
    VOSTREL_ASSERT(fArmed.empty(), "a timer is armed only while its queue exists: free timers before their queue");
}

void TTimerQueue::Arm(TTimer* t) {
    // The interval is in milliseconds and the due time in microseconds: 250 ms armed at 1,000,000
    // is due at 1,250,000. Arming a timer that is already armed restarts its wait rather than
    // adding a second entry.
    const int64_t due = fClock.NowMicros() + int64_t(t->Interval()) * 1000;
    for (Entry& e : fArmed)
        if (e.timer == t) {
            e.due = due;
            return;
        }
    fArmed.push_back({t, due});
}

void TTimerQueue::Disarm(TTimer* t) {
    fArmed.erase(std::remove_if(fArmed.begin(), fArmed.end(), [t](const Entry& e) { return e.timer == t; }),
                 fArmed.end());
}

bool TTimerQueue::IsArmed(const TTimer* t) const {
    return std::any_of(fArmed.begin(), fArmed.end(), [t](const Entry& e) { return e.timer == t; });
}

std::optional<int64_t> TTimerQueue::NextDeadline() const {
    std::optional<int64_t> next;
    for (const Entry& e : fArmed)
        if (!next || e.due < *next) next = e.due;
    return next;
}

int TTimerQueue::FireDue() {
    // The round number marks the timers already fired in this call, so no timer fires twice in one
    // call, whatever its handler does to the list.
    ++fRound;
    int fired = 0;
    const int64_t now = fClock.NowMicros();
    // A handler may arm, disarm or free timers, so look the list up afresh
    // after every call instead of holding an iterator.
    for (;;) {
        Entry* next = nullptr;
        for (Entry& e : fArmed)
            if (e.due <= now && e.timer->fFiredRound != fRound && (!next || e.due < next->due)) next = &e;
        if (!next) return fired;
        TTimer* t = next->timer;
        VOSTREL_ASSERT(t->fArmedIn == this, "a timer fires only from the queue it is armed in");
        t->fFiredRound = fRound;
        // The next due time is set before the handler runs, while next still points into the list,
        // because the handler may change the list and leave next dangling. max keeps a zero or
        // negative interval at least one millisecond ahead.
        next->due = now + int64_t(std::max(1, t->Interval())) * 1000;
        ++fired;
        t->OnTimer(t);
    }
}

TTimer::~TTimer() {
    if (fArmedIn) fArmedIn->Disarm(this);
}

TTimerQueue* TTimer::Queue() const {
    // This walks up the owner chain to the first ITimerHost, so a timer on a form's control uses
    // the application's queue.
    for (TComponent* o = Owner(); o; o = o->Owner())
        if (auto* host = dynamic_cast<ITimerHost*>(o)) return &host->Timers();
    return nullptr;
}

void TTimer::SetEnabled(bool v) {
    if (v == fEnabled) return;
    fEnabled = v;
    UpdateArming();
}

void TTimer::SetInterval(int ms) {
    if (ms == fInterval) return;
    fInterval = ms;
    UpdateArming();
}

void TTimer::Loaded() {
    TFmxObject::Loaded();
    UpdateArming();
}

void TTimer::UpdateArming() {
    // While loading, changes wait for Loaded, which arms the timer once with its final settings.
    if (Loading()) return;
    // An armed timer keeps the queue it is in rather than searching the owners again.
    TTimerQueue* q = fArmedIn ? fArmedIn : Queue();
    if (!q) return;
    if (fEnabled && fInterval > 0) {
        q->Arm(this);
        fArmedIn = q;
    } else {
        q->Disarm(this);
        fArmedIn = nullptr;
    }
}

}  // namespace vostrel
