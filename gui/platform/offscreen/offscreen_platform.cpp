/*
 * Simulates windows without a display, using a virtual clock, a queue of posted input run one item
 * per wait, and windows that keep a device position, a state and cairo image surfaces the form
 * paints into. Pointer, finger and key calls arrive in device pixels and are divided by the
 * window's scale before TFormDriver passes them to the form. Requests a window manager would serve
 * are counted or recorded, and flags decide whether they are granted.
 */
#include "gui/platform/offscreen/offscreen_platform.h"

#include <poll.h>

#include <algorithm>
#include <cmath>

#include <cairo.h>

#include "gui/form/internal/form_internal.h"
#include "gui/form/internal/form_painter.h"
#include "gui/platform/desktop_scale.h"
#include "gui/platform/raw_key.h"
#include "gui/platform/window_scale.h"

namespace vostrel {

TOffscreenWindow* TOffscreenPlatform::WindowOf(const TForm& form) {
    return dynamic_cast<TOffscreenWindow*>(TFormDriver::Handle(form));
}

std::unique_ptr<IWindowHandle> TOffscreenPlatform::CreateWindowFor(TForm& form) {
    return std::make_unique<TOffscreenWindow>(form, *this);
}

// The clock is virtual, so sources are served without ever sleeping on them.
void TOffscreenPlatform::DispatchSources() {
    // Iterates over a copy, so a source that removes itself while dispatched does not disturb the
    // loop. Each source's own time limit is discarded, and the zero-timeout poll only fills in
    // revents.
    for (IEventSource* source : std::vector(EventSources())) {
        fPollFds.clear();
        int timeoutMs = 0;
        source->Prepare(fPollFds, timeoutMs);
        if (!fPollFds.empty()) ::poll(reinterpret_cast<pollfd*>(fPollFds.data()), nfds_t(fPollFds.size()), 0);
        source->Dispatch(fPollFds);
    }
}

void TOffscreenPlatform::WaitAndDispatch(std::optional<int64_t> deadline) {
    fIdleForever = false;
    if (!EventSources().empty()) DispatchSources();
    // Queued input waits while input is blocked; only time passes.
    if (!fQueue.empty() && !InputBlocked()) {
        // Runs one queued item per call, moved out of the queue before it runs so that it may post
        // more.
        auto input = std::move(fQueue.front());
        fQueue.pop_front();
        input();
        return;
    }
    if (deadline) {
        // The clock jumps straight to the deadline, e.g. from 1000 to 5000 µs; a deadline already
        // past leaves it alone.
        if (*deadline > fClock.NowMicros()) fClock.Advance(*deadline - fClock.NowMicros());
    } else {
        // With no deadline and nothing queued, the program would sleep forever, so this is only
        // flagged.
        fIdleForever = true;
    }
}

// The pointer helper reads the last real device position, through fReal, in logical pixels.
TOffscreenWindow::TOffscreenWindow(TForm& form, TOffscreenPlatform& platform)
    : fForm(form), fPlatform(platform), fPointer(form, [this] { return std::optional(Logical(fReal)); }) {
    // The screen is the work area; the window starts inside it, as a real one does.
    const TWindowPos size{form.ClientWidth(), form.ClientHeight()};
    const TWindowPos screen{platform.ScreenWidth(), platform.ScreenHeight()};
    const TWindowStart start = FitWindowToScreen(platform.Scale(), size, form.MinimumClientSize(), screen);
    // fScale is set only when fitting to the screen lowered the scale.
    if (start.scale != platform.Scale()) fScale = start.scale;
    if (!(start.size == size)) TFormDriver::HandleResize(form, start.size.X, start.size.Y);
    // The leftover screen width in logical pixels, clamped to 0..100. For example, a 1920-pixel
    // screen with an 800-pixel window at scale 1 leaves 1120, so x is 100; a window wider than the
    // screen starts at 0.
    const int x = std::clamp(LogicalPlace(screen.X - DeviceSpan(start.size.X, Scale()), Scale()), 0, 100);
    const int y = std::clamp(LogicalPlace(screen.Y - DeviceSpan(start.size.Y, Scale()), Scale()), 0, 100);
    fDevicePos = fPlace.Ask({x, y}, Scale(), {0, 0});
}

// The screen keeps device pixels, as a window manager does.
TWindowPos TOffscreenWindow::Position() const { return fPlace.Logical(fDevicePos, Scale()); }

void TOffscreenWindow::SetPosition(TWindowPos p) {
    // Every request is counted, even one that lands on the same device pixel; HandleMoved fires
    // only when the device position changed.
    ++fPositionAssignments;
    const TWindowPos before = fDevicePos;
    fDevicePos = fPlace.Ask(p, Scale(), fDevicePos);
    if (!(fDevicePos == before)) TFormDriver::HandleMoved(fForm);
}

// A move made from outside, given in device pixels and not counted as a request.
void TOffscreenWindow::PlaceAt(TWindowPos device) {
    if (device == fDevicePos) return;
    fDevicePos = device;
    TFormDriver::HandleMoved(fForm);
}

// The screen relative to the window, in logical pixels: a window at device (200, 100) at scale 2
// on a 1920×1080 screen gets {-100, -50, 860, 490}.
TRectF TOffscreenWindow::WorkArea() const {
    const double k = Scale();
    return {float(-fDevicePos.X / k), float(-fDevicePos.Y / k), float((fPlatform.ScreenWidth() - fDevicePos.X) / k),
            float((fPlatform.ScreenHeight() - fDevicePos.Y) / k)};
}

void TOffscreenWindow::SetClientSize(int w, int h) { TFormDriver::HandleResize(fForm, w, h); }

void TOffscreenWindow::Invalidate(const TRectF& r) {
    ++fInvalidations;
    // Counted as whole only when the rectangle covers the entire client area.
    if (r.Left <= 0 && r.Top <= 0 && r.Right >= float(fForm.ClientWidth()) && r.Bottom >= float(fForm.ClientHeight()))
        ++fWholeInvalidations;
}

// Maximising fills the screen and restoring brings back the old place and
// size, as a window manager does.
void TOffscreenWindow::SetState(TWindowState s) {
    fStateRequests.push_back(s);
    if (fRefusesStates) {
        // Refusing still answers the form, through a posted item, with the state unchanged.
        fPlatform.Post([this] { TFormDriver::HandleStateChanged(fForm); });
        return;
    }
    WindowManagerSetsState(s);
}

void TOffscreenWindow::WindowManagerSetsState(TWindowState s) {
    if (s == fState) return;
    // Only a normal window's place and size are saved, so going maximised, then minimised, then
    // normal returns to the place from before maximising.
    if (fState == TWindowState::wsNormal) {
        fRestoredPos = fDevicePos;
        fRestoredW = fForm.ClientWidth();
        fRestoredH = fForm.ClientHeight();
    }
    fState = s;
    // Any other state changes neither place nor size, only the state.
    if (s == TWindowState::wsMaximized) {
        fDevicePos = {0, 0};
        TFormDriver::HandleResize(fForm, LogicalSpan(fPlatform.ScreenWidth(), Scale(), fForm.ClientWidth()),
                           LogicalSpan(fPlatform.ScreenHeight(), Scale(), fForm.ClientHeight()));
    } else if (s == TWindowState::wsNormal) {
        fDevicePos = fRestoredPos;
        TFormDriver::HandleResize(fForm, fRestoredW, fRestoredH);
    }
    TFormDriver::HandleStateChanged(fForm);
}

bool TOffscreenWindow::ShowWindowMenu(TPointF client) {
    if (!fOffersWindowMenu) return false;
    fWindowMenuRequests.push_back(client);
    return true;
}

bool TOffscreenWindow::Lower() {
    if (!fCanLower) return false;
    ++fLowerings;
    return true;
}

bool TOffscreenWindow::BeginTouchMove() {
    if (fPlatform.CanPlaceWindows()) return false;
    ++fTouchMoves;
    return true;
}

void TOffscreenWindow::FingerDown(int64_t id, TPointF device) {
    // Finger positions are only converted; they leave the pointer state alone.
    const TPointF p = Logical(device);
    TFormDriver::TouchDown(fForm, id, p.X, p.Y);
}

void TOffscreenWindow::FingerMove(int64_t id, TPointF device) {
    const TPointF p = Logical(device);
    TFormDriver::TouchMove(fForm, id, p.X, p.Y);
}

void TOffscreenWindow::FingerUp(int64_t id, TPointF device) {
    const TPointF p = Logical(device);
    TFormDriver::TouchUp(fForm, id, p.X, p.Y);
}

void TOffscreenWindow::SetScale(double scale) {
    if (scale == Scale()) return;
    fScale = scale;
    // Dropping the frame makes the next Paint create a surface at the new device size and redraw
    // it whole.
    fFrame.reset();
}

TPointF TOffscreenWindow::Logical(TPointF device) const {
    // For example, device (300, 150) at scale 1.5 is logical (200, 100).
    return {float(device.X / Scale()), float(device.Y / Scale())};
}

void TOffscreenWindow::PointerMove(TPointF device, TShiftState shift) {
    const TPointF p = Told(device);
    TFormDriver::MouseMove(fForm, p.X, p.Y, shift);
}

void TOffscreenWindow::PointerDown(TMouseButton button, TPointF device, TShiftState shift) {
    const TPointF p = Told(device);
    TFormDriver::MouseDown(fForm, button, p.X, p.Y, shift);
}

void TOffscreenWindow::PointerUp(TMouseButton button, TPointF device, TShiftState shift) {
    const TPointF p = Told(device);
    TFormDriver::MouseUp(fForm, button, p.X, p.Y, shift);
}

void TOffscreenWindow::PointerWheel(TPointF device, float steps, TShiftState shift) {
    const TPointF p = Told(device);
    TFormDriver::MouseWheel(fForm, p.X, p.Y, steps, shift);
}

TPointF TOffscreenWindow::Told(TPointF device) {
    // A move the form sees, so the real and reported positions agree again.
    fReal = fReported = device;
    const TPointF p = Logical(device);
    fPointer.Moved(p);
    return p;
}

void TOffscreenWindow::HandPressToWindowManager(TPointF device) {
    // Only the real position moves; fReported keeps the last one the form saw, which
    // PointerDownHere and PointerUpHere use.
    fReal = device;
    fPointer.HandedOver();
}

void TOffscreenWindow::PointerEnter(TPointF device) {
    fReal = device;
    fPointer.Entered();
}

void TOffscreenWindow::PointerDownHere(TMouseButton button, TShiftState shift) {
    // The shift given to the pointer helper lacks the button for a press and includes it for a
    // release.
    const TPointF p = fPointer.ForButton(Logical(fReported), shift & ~ButtonShift(button));
    TFormDriver::MouseDown(fForm, button, p.X, p.Y, shift);
}

void TOffscreenWindow::PointerUpHere(TMouseButton button, TShiftState shift) {
    const TPointF p = fPointer.ForButton(Logical(fReported), shift | ButtonShift(button));
    TFormDriver::MouseUp(fForm, button, p.X, p.Y, shift);
}

// A listener that takes a press takes the text it types too.
bool TOffscreenWindow::KeyDown(TKeyCode key, TShiftState shift, const std::string& text) {
    // Remembered so that the TextInput following the same press is swallowed.
    fSnoopTookPress = fPlatform.SnoopKey(RawKeyFor(key, true, shift, text));
    if (fSnoopTookPress) return true;
    return TFormDriver::KeyDown(fForm, key, 0, shift);
}

void TOffscreenWindow::TextInput(const std::string& utf8, TShiftState shift) {
    if (fSnoopTookPress) {
        fSnoopTookPress = false;
        return;
    }
    TFormDriver::TextInput(fForm, utf8, shift);
}

void TOffscreenWindow::KeyUp(TKeyCode key, TShiftState shift) {
    // Any release ends the press, so later text is no longer swallowed.
    fSnoopTookPress = false;
    if (fPlatform.SnoopKey(RawKeyFor(key, false, shift))) return;
    TFormDriver::KeyUp(fForm, key, shift);
}

void TOffscreenWindow::KeyPress(TKeyCode key, TShiftState shift, const std::string& text) {
    // Down, text, then up, in that order; a key that types nothing gets no text event.
    KeyDown(key, shift, text);
    if (!text.empty()) TextInput(text, shift);
    KeyUp(key, shift);
}

void TOffscreenWindow::SetActive(bool active) { TFormDriver::WindowActivated(fForm, active); }

bool TOffscreenWindow::Paint(int64_t nowMicros) {
    const int w = DeviceSpan(fForm.ClientWidth(), Scale()), h = DeviceSpan(fForm.ClientHeight(), Scale());
    // A missing frame, or one whose device size no longer matches, is replaced, and the whole
    // client is invalidated so the blank surface is drawn in full.
    if (!fFrame || cairo_image_surface_get_width(fFrame.get()) != w || cairo_image_surface_get_height(fFrame.get()) != h) {
        fFrame.reset(cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h));
        fForm.InvalidateRect({0, 0, float(fForm.ClientWidth()), float(fForm.ClientHeight())});
    }
    TFormDriver::PrepareToPaint(fForm);
    const TRectF damage = TFormDriver::TakeDamage(fForm);
    bool drawn = !PaintFormAtScale(fForm, fFrame.get(), Scale(), damage, nowMicros).IsEmpty();
    // Popups: one image per area; an area that is new, moved or resized
    // gets a new image, drawn whole.
    std::vector<TPopup> popups;
    // When the window is hidden or popups are not shown, the list stays empty and every old popup
    // image is freed.
    if (ShowsPopups() && fVisible)
        for (const TPopupArea& area : PopupAreas(fForm)) {
            TPopup& p = popups.emplace_back();
            p.area = area;
            for (TPopup& old : fPopups)
                if (old.image && old.area.Control == area.Control && old.area.Rect == area.Rect) p.image = std::move(old.image);
            const TRectF shown = OnDevicePixels(area.Rect, Scale());
            TRectF paint = damage;
            if (!p.image) {
                p.image.reset(cairo_image_surface_create(CAIRO_FORMAT_RGB24, int(std::lround(shown.Width() * Scale())),
                                                         int(std::lround(shown.Height() * Scale()))));
                paint = shown;
            }
            // Painting comes first in the expression, so the || never skips it.
            drawn = !PaintFormAreaAtScale(fForm, p.image.get(), Scale(), shown, paint, nowMicros).IsEmpty() || drawn;
        }
    fPopups = std::move(popups);
    return drawn;
}

}  // namespace vostrel
