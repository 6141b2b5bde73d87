/*
 * Gives styled controls focus state, theme lookup and timed transitions, and gives text controls a
 * caption whose font parts come from the theme or from their own settings. Animate either jumps a
 * transition to its target or starts it and arms a 16 ms timer owned by the control. AnimationTick
 * repaints on each tick and disarms the timer once the clock reaches the latest transition end.
 */
#include "gui/controls/styled_control.h"

#include <algorithm>
#include "gui/core/root.h"
#include "gui/core/timer.h"
#include "gui/paint/canvas.h"
#include "gui/styles/theme.h"
#include "gui/styles/transition.h"

namespace vostrel {

void TStyledControl::SetFocused(bool v) {
    if (v == fFocused) return;
    fFocused = v;
    Repaint();
    if (v)
        OnEnter(this);
    else
        OnExit(this);
}

bool TStyledControl::SetFocus() {
    IRoot* root = Root();
    return root && root->RequestFocus(this);
}

const TTheme& TStyledControl::StyleTheme() const {
    if (const IRoot* root = Root()) return root->Theme();
    return LightTheme();
}

namespace {
// The queue a timer owned by `c` would be armed in (see TTimer::Queue).
TTimerQueue* QueueFor(const TComponent* c) {
    // Walks up the owner chain, so a control uses the queue of the nearest owner that hosts
    // timers.
    for (const TComponent* o = c; o; o = o->Owner())
        if (auto* host = dynamic_cast<ITimerHost*>(const_cast<TComponent*>(o))) return &host->Timers();
    return nullptr;
}
}  // namespace

int64_t TStyledControl::ClockNow() const {
    TTimerQueue* q = QueueFor(this);
    return q ? q->Clock().NowMicros() : 0;
}

int64_t TStyledControl::FrameTime(const TCanvas& canvas) const {
    // A painter that gives no frame time passes 0, which no clock reads.
    return canvas.NowMicros() != 0 ? canvas.NowMicros() : ClockNow();
}

bool TStyledControl::Animating() const { return fAnimationTimer && fAnimationTimer->Enabled(); }

void TStyledControl::Animate(TTransition& t, float target, double seconds) {
    const IRoot* root = Root();
    // The transition jumps while loading, with no root, with a root that is not showing, with no
    // timer queue, or for a duration of zero or less.
    const bool canMove = !Loading() && root && root->Showing() && QueueFor(this) && seconds > 0;
    if (!canMove) {
        t.Jump(target);
        Repaint();
        return;
    }
    const int64_t now = ClockNow();
    // A repeated request for the same target is ignored while it is moving or already there, so
    // the transition is not restarted from now.
    if (t.Target() == target && (t.IsRunning(now) || t.ValueAt(now) == target)) return;
    t.Start(target, now, static_cast<int64_t>(seconds * 1e6));
    Repaint();
    if (!t.IsRunning(now)) return;
    // Keeps the latest end of all started transitions, so the timer runs until the last one
    // arrives.
    fAnimationEnd = std::max(fAnimationEnd, t.EndMicros());
    if (!fAnimationTimer) {
        fAnimationTimer = new TTimer(this);
        fAnimationTimer->SetEnabled(false);
        fAnimationTimer->SetInterval(16);
        fAnimationTimer->OnTimer = TNotifyEvent(this, &TStyledControl::AnimationTick);
    }
    fAnimationTimer->SetEnabled(true);
}

void TStyledControl::AnimationTick(TObject*) {
    // The last tick repaints at or after the end, so the final frame shows
    // the targets; then the timer stops and the loop can sleep.
    if (ClockNow() >= fAnimationEnd) fAnimationTimer->SetEnabled(false);
    Repaint();
}

TTextControl::TTextControl(TComponent* owner) : TStyledControl(owner), fTextSettings([this] { Repaint(); }) {}

void TTextControl::SetText(const std::string& t) {
    if (t == fText) return;
    fText = t;
    Repaint();
}

TFont TTextControl::CaptionFont(const TTheme& theme) const {
    TFont f = fTextSettings.Font();
    // Each setting listed in StyledSettings replaces that part of the control's own font with the
    // theme's.
    if (Has(fStyledSettings, TStyledSetting::Family)) f.Family = theme.Font.Family;
    if (Has(fStyledSettings, TStyledSetting::Size)) f.Size = theme.Font.Size;
    if (Has(fStyledSettings, TStyledSetting::Style)) f.Style = theme.Font.Style;
    return f;
}

TAlphaColor TTextControl::CaptionColor(const TTheme& theme) const {
    return Has(fStyledSettings, TStyledSetting::FontColor) ? theme.TextColor : fTextSettings.FontColor();
}

TAccessibleState TStyledControl::AccessibleStates() const {
    return fCanFocus ? TAccessibleState::Focusable : TAccessibleState::None;
}

std::string TTextControl::AccessibleName() const { return GivenNameOr(fText); }

}  // namespace vostrel
