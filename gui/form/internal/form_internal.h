#pragma once
// The side of a form the window system drives: pointer and key input and the
// window's size and state coming in, the pass before painting, the damage
// the painter takes, the window handle. Programs never call these; only the
// platform backends (gui/platform), the painter and tests include this
// header. A program's API is form.h.
#include "gui/form/form.h"

namespace vostrel {

class TFormDriver {
public:
    // Pointer input in client coordinates (logical pixels).
    static void MouseMove(TForm& f, float x, float y, TShiftState shift) { f.MouseMove(x, y, shift); }
    static void MouseDown(TForm& f, TMouseButton b, float x, float y, TShiftState shift) { f.MouseDown(b, x, y, shift); }
    static void MouseUp(TForm& f, TMouseButton b, float x, float y, TShiftState shift) { f.MouseUp(b, x, y, shift); }
    static void MouseLeaveWindow(TForm& f) { f.MouseLeaveWindow(); }
    static void PointerHandedOver(TForm& f) { f.PointerHandedOver(); }
    static void MouseWheel(TForm& f, float x, float y, float steps, TShiftState shift) {
        f.MouseWheel(x, y, steps, shift);
    }
    // A finger on the window, in client coordinates (logical pixels).
    static void TouchDown(TForm& f, int64_t id, float x, float y) { f.TouchDown(id, x, y); }
    static void TouchMove(TForm& f, int64_t id, float x, float y) { f.TouchMove(id, x, y); }
    static void TouchUp(TForm& f, int64_t id, float x, float y) { f.TouchUp(id, x, y); }
    // Keys, typed text and the keyboard focus of the window.
    static bool KeyDown(TForm& f, TKeyCode key, char32_t keyChar, TShiftState shift) {
        return f.KeyDown(key, keyChar, shift);
    }
    static void KeyUp(TForm& f, TKeyCode key, TShiftState shift) { f.KeyUp(key, shift); }
    static void TextInput(TForm& f, const std::string& utf8, TShiftState shift) { f.TextInput(utf8, shift); }
    static void WindowActivated(TForm& f, bool active) { f.WindowActivated(active); }
    // What the window frame does with a left press at a client point.
    static TFrameHit FrameHitAt(const TForm& f, TPointF client) { return f.FrameHitAt(client); }

    // The window's size and state, changed from outside.
    static void HandleResize(TForm& f, int w, int h) { f.HandleResize(w, h); }
    static void HandleStateChanged(TForm& f) { f.HandleStateChanged(); }
    static void HandleMoved(TForm& f) { f.HandleMoved(); }
    // The window system took a popup down by itself.
    static void DismissPopups(TForm& f) { f.DismissPopups(); }

    // Painting: the pre-paint pass, then the damage to draw.
    static void ApplyPendingStyles(TForm& f) { f.ApplyPendingStyles(); }
    static void PrepareToPaint(TForm& f) { f.PrepareToPaint(); }
    static TRectF TakeDamage(TForm& f) { return f.TakeDamage(); }
    static bool HasDamage(const TForm& f) { return f.HasDamage(); }

    static IWindowHandle* Handle(const TForm& f) { return f.Handle(); }
};

}  // namespace vostrel
