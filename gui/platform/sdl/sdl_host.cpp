#include "gui/platform/sdl/sdl_host.h"

#include <cairo.h>

#include <algorithm>
#include <utility>

#include "gui/form/application.h"
#include "gui/form/internal/form_internal.h"
#include "gui/form/internal/form_painter.h"
#include "gui/platform/sdl/internal/sdl_host_window.h"
#include "gui/platform/sdl/internal/sdl_input.h"
#include "gui/platform/sdl/internal/sdl_keys.h"
#include "gui/platform/sdl/internal/sdl_surface.h"
#include "gui/platform/sdl/sdl_x11.h"

namespace vostrel {

namespace {

// With event sources to serve (an accessibility bridge's bus), a waiting
// host wakes this often to serve them: its wait watches SDL alone.
constexpr int kSourcePollMs = 50;

}  // namespace

TSdlHost::TSdlHost(SDL_Window* window) : fWindow(window), fWindowId(SDL_GetWindowID(window)) {
    fCanPlaceWindows = !SdlOnWayland();
}

TSdlHost::~TSdlHost() = default;

std::unique_ptr<IWindowHandle> TSdlHost::CreateWindowFor(TForm& form) {
    if (fHostWindow) throw ESdlError("a host's window shows one form");
    auto window = std::make_unique<TSdlHostWindow>(form, *this);
    if (fHostHitTest) window->HitTest().ChainTo(fHostHitTest, fHostHitTestData);
    fHostWindow = window.get();
    SetDesktopSettings(X11DesktopSettings(fWindow));
    return window;
}

TForm* TSdlHost::Form() const { return fHostWindow ? &fHostWindow->Form() : nullptr; }

void TSdlHost::SetHostHitTest(SDL_HitTest hitTest, void* data) {
    fHostHitTest = hitTest;
    fHostHitTestData = data;
    if (fHostWindow) fHostWindow->HitTest().ChainTo(hitTest, data);
}

uint64_t TSdlHost::NativeWindowId(const TForm&) const { return X11WindowId(fWindow).value_or(0); }

void TSdlHost::WaitAndDispatch(std::optional<int64_t>) {}

// The form closed itself: it stays shown, and the host decides.
void TSdlHost::Closed() {
    fReshow = true;
    if (OnCloseRequested) OnCloseRequested();
}

bool TSdlHost::HandleEvent(const SDL_Event& event) {
    if (!fHostWindow) return false;
    const bool taken = Dispatch(event);
    if (std::exchange(fReshow, false)) fHostWindow->Form().Show();
    return taken;
}

bool TSdlHost::Dispatch(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL: return PointerEvent(e);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_TEXTINPUT: return KeyEvent(e);
        case SDL_WINDOWEVENT: return WindowEvent(e);
        default: break;
    }
    // A press the window manager took to move the window (Wayland).
    if (auto taken = TakenPress(e); taken && taken->windowId == fWindowId) {
        DeliverTakenPress(fHostWindow->Form(), *taken, fHostWindow->UnitsPerLogical());
        fHostWindow->Pointer().HandedOver();
        return true;
    }
    return false;
}

// A press is the form's where a control of it lies under the pointer (the
// bar, an open panel); its moves and release are then the form's too. The
// form hears every event all the same: a press elsewhere closes an open
// menu, and the pointer's leaving the bar is a move onto the host's part.
bool TSdlHost::PointerEvent(const SDL_Event& e) {
    TSdlHostWindow& w = *fHostWindow;
    TForm& form = w.Form();
    switch (e.type) {
        case SDL_MOUSEMOTION: {
            if (e.motion.windowID != fWindowId || e.motion.which == SDL_TOUCH_MOUSEID) return false;
            fButtonsHeld = e.motion.state;
            const TPointF p = w.Place().ClientPointer(e.motion.x, e.motion.y, w.UnitsPerLogical());
            w.Pointer().Moved(p);
            TFormDriver::MouseMove(form, p.X, p.Y, SdlShiftState(fButtonsHeld));
            return fPressTaken || w.Takes(p);
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.windowID != fWindowId || e.button.which == SDL_TOUCH_MOUSEID) return false;
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            if (down)
                fButtonsHeld |= SDL_BUTTON(e.button.button);
            else
                fButtonsHeld &= ~SDL_BUTTON(e.button.button);
            const auto button = SdlMouseButton(e.button.button);
            if (!button) return fPressTaken;
            const TPointF p = w.Pointer().ForButton(
                w.Place().ClientPointer(e.button.x, e.button.y, w.UnitsPerLogical()),
                SdlShiftState(fButtonsHeld & ~SDL_BUTTON(e.button.button)));
            if (down) {
                if (!(fButtonsHeld & ~SDL_BUTTON(e.button.button))) fPressTaken = w.Takes(p);
                TFormDriver::MouseDown(form, *button, p.X, p.Y, SdlShiftState(fButtonsHeld));
                return fPressTaken;
            }
            TFormDriver::MouseUp(form, *button, p.X, p.Y, SdlShiftState(fButtonsHeld));
            const bool taken = fPressTaken;
            if (!fButtonsHeld) fPressTaken = false;
            return taken;
        }
        default: {
            if (e.wheel.windowID != fWindowId) return false;
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            const TPointF p = w.Place().ClientPointer(x, y, w.UnitsPerLogical());
            if (!w.Takes(p)) return false;
            const float steps = float(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y);
            TFormDriver::MouseWheel(form, p.X, p.Y, steps, SdlShiftState(fButtonsHeld));
            return true;
        }
    }
}

// Every key goes through the form (the menu's keys, Alt for the bar, a
// screen reader's listeners first); what it takes the host does not get.
bool TSdlHost::KeyEvent(const SDL_Event& e) {
    TForm& form = fHostWindow->Form();
    if (e.type == SDL_TEXTINPUT) {
        if (e.text.windowID != fWindowId) return false;
        return std::exchange(fDropText, false);
    }
    if (e.key.windowID != fWindowId) return false;
    const bool press = e.type == SDL_KEYDOWN;
    if (HasKeySnoop()) {
        if (SnoopKey(SdlRawKey(e.key))) {
            fDropText = press;
            return true;
        }
    }
    const TKeyCode key = KeyFromSdl(e.key.keysym.sym);
    if (key == vkNone) return false;
    const TShiftState shift = ShiftFromSdlMods(e.key.keysym.mod) | (SdlShiftState(fButtonsHeld) & AnyButton);
    if (!press) {
        TFormDriver::KeyUp(form, key, shift);
        return false;
    }
    const bool taken = TFormDriver::KeyDown(form, key, 0, shift);
    fDropText = taken;
    return taken;
}

bool TSdlHost::WindowEvent(const SDL_Event& e) {
    if (e.window.windowID != fWindowId) return false;
    TSdlHostWindow& w = *fHostWindow;
    TForm& form = w.Form();
    switch (e.window.event) {
        case SDL_WINDOWEVENT_LEAVE: TFormDriver::MouseLeaveWindow(form); break;
        case SDL_WINDOWEVENT_ENTER: w.Pointer().Entered(); break;
        case SDL_WINDOWEVENT_HIT_TEST: w.Pointer().HandedOver(); break;
        case SDL_WINDOWEVENT_MOVED:
            if (w.Place().Moved({e.window.data1, e.window.data2})) TFormDriver::HandleMoved(form);
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: w.Resized(); break;
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_RESTORED: TFormDriver::HandleStateChanged(form); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: TFormDriver::WindowActivated(form, true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: TFormDriver::WindowActivated(form, false); break;
        // The window manager's close is the form's close: the host is asked.
        case SDL_WINDOWEVENT_CLOSE: Closed(); return true;
        default: break;
    }
    return false;
}

// The sources are served without waiting: the host's wait is SDL's.
void TSdlHost::ServeSources() {
    if (EventSources().empty()) return;
    int timeoutMs = -1;
    fSourceWait.Prepare(EventSources(), timeoutMs);
    fSourceWait.Poll(0);
    fSourceWait.Dispatch();
}

// What TApplication's pass does after input: due timers, then the pass's
// observers (an accessibility bridge).
void TSdlHost::TakePass() {
    TApplication* app = fHostWindow->Form().Application();
    if (!app) return;
    ServeSources();
    app->Timers().FireDue();
    if (app->OnPassDone) app->OnPassDone(app);
}

const std::vector<THostRect>& TSdlHost::Draw() {
    fDrawn.clear();
    if (!fHostWindow) return fDrawn;
    TakePass();
    if (std::exchange(fReshow, false)) fHostWindow->Form().Show();
    if (const auto r = fHostWindow->Paint(fClock.NowMicros())) fDrawn.push_back({r->x, r->y, r->w, r->h});
    if (cairo_surface_t* image = fHostWindow->Image())
        fImage = {cairo_image_surface_get_data(image), cairo_image_surface_get_width(image),
                  cairo_image_surface_get_height(image), cairo_image_surface_get_stride(image), CoveredArea()};
    return fDrawn;
}

// What the form's shown controls reach, but for the host's part behind them.
THostRect TSdlHost::CoveredArea() const {
    TForm& form = fHostWindow->Form();
    TRectF area{};
    for (int i = 0; i < form.ChildrenCount(); ++i) {
        const TControl* c = form.Children(i)->AsControl();
        if (!c || !c->Visible() || c == form.Background() || fHostWindow->IsHostArea(c)) continue;
        const TRectF r = c->AbsoluteVisualRect();
        area = area.IsEmpty() ? r : area.Union(r);
    }
    cairo_surface_t* image = fHostWindow->Image();
    const TPixelRect px = DevicePixels(area, fHostWindow->Scale(), cairo_image_surface_get_width(image),
                                       cairo_image_surface_get_height(image));
    return px.IsEmpty() ? THostRect{} : THostRect{px.Left, px.Top, px.Width(), px.Height()};
}

int TSdlHost::WaitTimeoutMs() const {
    if (!fHostWindow) return -1;
    int ms = -1;
    if (TApplication* app = fHostWindow->Form().Application())
        if (const auto due = app->Timers().NextDeadline()) ms = SdlWaitMs(*due - fClock.NowMicros());
    if (TFormDriver::HasDamage(fHostWindow->Form())) ms = 0;
    if (!EventSources().empty()) ms = ms < 0 ? kSourcePollMs : std::min(ms, kSourcePollMs);
    return ms;
}

}  // namespace vostrel
