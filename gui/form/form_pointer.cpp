// Pointer routing: hit testing, hover, capture, clicks and double-clicks.
//
//   event    | with capture              | without capture
//   ---------+---------------------------+---------------------------------------
//   move     | captured control          | control under the pointer; hover moves
//   press    | control under the pointer; it captures after its handler when
//            | its AutoCapture is set; a second press within the double-click
//            | time and distance adds ssDouble and is followed by DblClick
//   release  | captured control, then    | control under the pointer
//            | capture ends              |
//   click    | release on the pressed control, inside it, not ending a double-click
#include <cmath>

#include "gui/controls/styled_control.h"
#include "gui/form/application.h"
#include "gui/form/form.h"
#include "gui/form/tooltip.h"

namespace vostrel {

namespace {

// Children lie above their parent and later siblings above earlier ones,
// so the search runs children-first in reverse drawing order. Outside a
// control that clips its children only those that lie beyond it
// (BeyondWindow: a menu's cascade) can be hit.
TControl* FindAt(const TFmxObject& parent, TPointF p, TPointF* local, bool onlyBeyond = false) {
    for (int i = parent.ChildrenCount() - 1; i >= 0; --i) {
        TControl* c = parent.Children(i)->AsControl();
        // A collapsed control covers nothing, its children included.
        if (!c || !c->Visible() || c->Collapsed()) continue;
        if (onlyBeyond && !c->BeyondWindow()) continue;
        const TPointF cp = c->ParentToLocal(p);
        const bool inside = c->PointInObject(cp);
        if (TControl* hit = FindAt(*c, cp, local, c->ClipChildren() && !inside)) return hit;
        if (inside && c->HitTest() && c->Enabled()) {
            if (local) *local = cp;
            return c;
        }
    }
    return nullptr;
}

}  // namespace

TControl* TForm::ObjectAtPoint(TPointF client, TPointF* local) const { return FindAt(*this, client, local); }

int64_t TForm::Now() const {
    TApplication* app = Application();
    return app ? app->Platform().Clock().NowMicros() : 0;
}

void TForm::SetHovered(TControl* control) {
    if (control == fHovered) return;
    TControl* old = fHovered;
    // Leave goes to the old control before enter reaches the new one.
    if (old) {
        fHovered = nullptr;
        old->MouseLeave();
    }
    fHovered = control;
    if (control) control->MouseEnter();
    UpdateCursor();
    if (fTooltips || control) Tooltips().HoverChanged(fHovered);
}

void TForm::MouseMove(float x, float y, TShiftState shift) {
    THandlerScope scope(*this);
    // The platform's word on held buttons wins: a release lost outside the
    // window (nothing captured) must not leave a button down forever.
    fButtonsDown = fButtonsDown & shift;
    if (fCaptured) {
        if (fTooltips) fTooltips->PointerMoved({x, y});
        TPointF local = fCaptured->AbsoluteToLocal({x, y});
        fCaptured->MouseMove(shift, local.X, local.Y);
        return;
    }
    TPointF local{};
    TControl* target = ObjectAtPoint({x, y}, &local);
    const TFrameHit hit = FrameHitFor({x, y}, target);
    // A press here goes to the window manager: the control beneath (the
    // close button under a corner's zone) is not under the pointer for it.
    if (IsResize(hit) && !IsWindowSurface(target)) target = nullptr;
    const TCursor frame = FrameHitCursor(hit);
    const bool frameChanged = frame != fFrameCursor;
    fFrameCursor = frame;
    TControl* before = fHovered;
    SetHovered(target);
    // After the hover moved: the first hinted hover makes the tooltips.
    if (fTooltips) fTooltips->PointerMoved({x, y});
    if (frameChanged && fHovered == before) UpdateCursor();
    if (target && target == fHovered) target->MouseMove(shift, local.X, local.Y);
}

void TForm::MouseWheel(float x, float y, float steps, TShiftState shift) {
    THandlerScope scope(*this);
    TControl* target = fCaptured ? fCaptured.Get() : ObjectAtPoint({x, y});
    for (TControl* c = target; c; c = c->ParentControl())
        if (c->MouseWheel(shift, steps)) return;
}

bool TForm::IsDoubleClick(TMouseButton button, TPointF p, int64_t now) {
    TApplication* app = Application();
    const int64_t limit = app ? app->Platform().DoubleClickTimeMicros() : 500'000;
    const float distance = app ? app->Platform().DoubleClickDistance() : 4;
    const bool dbl = fLastPress.valid && fLastPress.button == button && now - fLastPress.time <= limit &&
                     std::fabs(p.X - fLastPress.point.X) <= distance && std::fabs(p.Y - fLastPress.point.Y) <= distance;
    // A third press starts a new count rather than making a second double-click.
    fLastPress = {!dbl, button, p, now};
    return dbl;
}

void TForm::MouseDown(TMouseButton button, float x, float y, TShiftState shift) {
    THandlerScope scope(*this);
    fButtonsDown = fButtonsDown | ButtonShift(button);
    ++fPointerPresses;
    if (fTooltips) fTooltips->Dismiss();
    const bool dbl = IsDoubleClick(button, {x, y}, Now());
    TPointF local{};
    TControl* target = fCaptured ? fCaptured : ObjectAtPoint({x, y}, &local);
    if (fCaptured) local = fCaptured->AbsoluteToLocal({x, y});
    if (!fCaptured) SetHovered(target);
    if (!target) return;
    if (TStyledControl* f = FocusTargetOf(target)) SetFocused(f);

    fPressed = target;
    fPressWasDouble = dbl;
    shift = shift | ButtonShift(button) | (dbl ? TShiftState::ssDouble : TShiftState::None);
    target->MouseDown(button, shift, local.X, local.Y);
    // Handlers may free controls; fPressed is cleared if the target went away.
    if (dbl && fPressed == target) target->DblClick();
    if (fPressed == target && target->AutoCapture() && !fCaptured) {
        fCaptured = target;
        if (fHandle) fHandle->SetCapture(true);
    }
}

void TForm::MouseUp(TMouseButton button, float x, float y, TShiftState shift) {
    THandlerScope scope(*this);
    fButtonsDown = fButtonsDown & ~ButtonShift(button);
    TPointF local{};
    TControl* target = fCaptured;
    if (target)
        local = target->AbsoluteToLocal({x, y});
    else
        target = ObjectAtPoint({x, y}, &local);

    TControl* pressed = fPressed;
    if (target) {
        target->MouseUp(button, shift, local.X, local.Y);
        if (target == pressed && fPressed == target && !fPressWasDouble && target->PointInObject(local))
            target->Click();
    }
    if (!Has(fButtonsDown, AnyButton)) {
        fPressed = nullptr;
        if (fCaptured) {
            fCaptured = nullptr;
            if (fHandle) fHandle->SetCapture(false);
            // The pointer may have left the captured control meanwhile.
            SetHovered(ObjectAtPoint({x, y}));
        }
    }
}

void TForm::MouseLeaveWindow() {
    THandlerScope scope(*this);
    if (fCaptured) return;
    fFrameCursor = crDefault;
    SetHovered(nullptr);
    UpdateCursor();
}

void TForm::PointerHandedOver() {
    THandlerScope scope(*this);
    fButtonsDown = TShiftState::None;
    fPressed = nullptr;
    if (fCaptured) {
        fCaptured = nullptr;
        if (fHandle) fHandle->SetCapture(false);
    }
    MouseLeaveWindow();
}

void TForm::CursorChanged(TControl* control) {
    (void)control;
    UpdateCursor();
}

void TForm::UpdateCursor() {
    if (!fHandle) return;
    // Over a resize zone its arrow wins; a captured control sets its own.
    TCursor cursor = fCaptured ? crDefault : fFrameCursor;
    for (TControl* c = fCaptured ? fCaptured : fHovered; c && cursor == crDefault; c = c->ParentControl())
        cursor = c->Cursor();
    fHandle->SetCursor(cursor);
}

}  // namespace vostrel
