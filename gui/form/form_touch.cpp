// Touch: the first finger down stands for the pointer's left button, so a
// tap clicks whatever a click would (caption buttons, the menu, controls)
// and a drag presses and moves as the pointer does; the window's own
// handlers cannot tell the two apart. Held still, the finger is a
// secondary click instead, at the place it went down. The window's
// desktop-side requests that a handler may make are here too.
#include <cmath>

#include "gui/core/timer.h"
#include "gui/form/form.h"

namespace vostrel {

bool TForm::ShowDesktopWindowMenu(TPointF client) { return fHandle && fHandle->ShowWindowMenu(client); }

bool TForm::LowerWindow() { return fHandle && fHandle->Lower(); }

void TForm::TouchDown(int64_t id, float x, float y) {
    // A second finger while one is down is no pointer of its own.
    if (fTouch.down) return;
    fTouch = {.down = true, .id = id, .start = {x, y}, .timer = fTouch.timer};
    if (!fTouch.timer) {
        fTouch.timer = new TTimer(this);
        fTouch.timer->SetEnabled(false);
        fTouch.timer->SetInterval(TTouchPress::kLongPressMs);
        fTouch.timer->OnTimer = TNotifyEvent(this, &TForm::LongPressTimer);
    }
    MouseMove(x, y, TShiftState::None);
    MouseDown(TMouseButton::mbLeft, x, y, TShiftState::ssLeft);
    // The press's handler may have closed the window; the timer stays off then.
    if (fTouch.down) fTouch.timer->SetEnabled(true);
}

void TForm::TouchMove(int64_t id, float x, float y) {
    if (!fTouch.down || id != fTouch.id || fTouch.longPressed || fTouch.handedOver) return;
    if (!fTouch.moved) {
        if (std::hypot(x - fTouch.start.X, y - fTouch.start.Y) <= TTouchPress::kSlop) return;
        fTouch.moved = true;
        fTouch.timer->SetEnabled(false);
        // Where the pointer's press would go to the window manager for a
        // move, the finger does: the press the form had is then undone.
        if (FrameHitAt(fTouch.start) == TFrameHit::Drag && fHandle && fHandle->BeginTouchMove()) {
            fTouch.handedOver = true;
            PointerHandedOver();
            return;
        }
    }
    MouseMove(x, y, TShiftState::ssLeft);
}

void TForm::TouchUp(int64_t id, float x, float y) {
    if (!fTouch.down || id != fTouch.id) return;
    fTouch.down = false;
    fTouch.timer->SetEnabled(false);
    if (fTouch.longPressed || fTouch.handedOver) return;
    // A tap is released where it went down: a finger wobbles a little.
    const TPointF at = fTouch.moved ? TPointF{x, y} : fTouch.start;
    MouseUp(TMouseButton::mbLeft, at.X, at.Y, TShiftState::None);
}

void TForm::LongPressTimer(TObject* /*Sender*/) {
    fTouch.timer->SetEnabled(false);
    if (!fTouch.down || fTouch.moved) return;
    fTouch.longPressed = true;
    // The left press gives way without a click, then the secondary click.
    PointerHandedOver();
    const TPointF at = fTouch.start;
    MouseMove(at.X, at.Y, TShiftState::None);
    MouseDown(TMouseButton::mbRight, at.X, at.Y, TShiftState::ssRight);
    MouseUp(TMouseButton::mbRight, at.X, at.Y, TShiftState::None);
}

}  // namespace vostrel
