#pragma once
#include "gui/form/application.h"
#include "gui/form/form.h"
#include "gui/form/internal/form_internal.h"
#include "gui/platform/offscreen/offscreen_platform.h"

namespace vostrel {

// Drives a form as a user's mouse would: moves, presses and releases at
// window coordinates, with the held buttons in the shift state.
class Pointer {
public:
    Pointer(TForm& form, TVirtualClock& clock) : fForm(form), fClock(clock) {}

    static TPointF Centre(const TControl* c) {
        TRectF r = c->AbsoluteRect();
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }
    void MoveTo(TPointF p) {
        fAt = p;
        TFormDriver::MouseMove(fForm, p.X, p.Y, fHeld);
    }
    void MoveTo(const TControl* c) { MoveTo(Centre(c)); }
    void Press(TMouseButton b = TMouseButton::mbLeft) {
        fHeld = fHeld | ButtonShift(b);
        TFormDriver::MouseDown(fForm, b, fAt.X, fAt.Y, fHeld);
    }
    void Release(TMouseButton b = TMouseButton::mbLeft) {
        fHeld = fHeld & ~ButtonShift(b);
        TFormDriver::MouseUp(fForm, b, fAt.X, fAt.Y, fHeld);
    }
    void Click(TMouseButton b = TMouseButton::mbLeft) {
        Press(b);
        Release(b);
    }
    void ClickOn(const TControl* c) {
        MoveTo(c);
        Click();
    }
    void PressOn(const TControl* c, TMouseButton b = TMouseButton::mbLeft) {
        MoveTo(c);
        Press(b);
        Release(b);
    }
    // Lets time pass in steps, firing the timers that fall due.
    void Wait(double ms) {
        fClock.AdvanceMs(ms);
        if (TApplication* app = fForm.Application()) app->Timers().FireDue();
    }
    TPointF At() const { return fAt; }

private:
    TForm& fForm;
    TVirtualClock& fClock;
    TPointF fAt{-1, -1};
    TShiftState fHeld = TShiftState::None;
};

}  // namespace vostrel
