#include "gui/platform/sdl/sdl_platform.h"

#include <SDL.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "gui/form/internal/form_internal.h"
#include "gui/platform/sdl/sdl_desktop_scale.h"
#include "gui/platform/sdl/internal/sdl_display_fd.h"
#include "gui/platform/sdl/internal/sdl_hit_test.h"
#include "gui/platform/sdl/internal/sdl_input.h"
#include "gui/platform/sdl/internal/sdl_keys.h"
#include "gui/platform/sdl/internal/sdl_surface.h"
#include "gui/platform/sdl/internal/sdl_window.h"
#include "gui/platform/sdl/sdl_x11.h"

namespace vostrel {

namespace {

// Taken during static initialisation, before main and before any window.
const auto kProcessStart = std::chrono::steady_clock::now();

// SDL turns SIGINT and SIGTERM into a quit event: the windows close and
// the program ends cleanly, a chooser it started ended and reaped. A hang-up
// (the terminal went away) and SIGQUIT end it the same way instead of
// killing it outright, by passing the request on as a SIGTERM.
void PassOnAsTerminate(int) { ::raise(SIGTERM); }

constexpr int kQuitSignals[] = {SIGHUP, SIGQUIT};

// SDL 2 takes the window class (X11) and app id (Wayland) only from these
// variables, read once as the video subsystem starts. They are set just for
// that moment and put back after, so a chooser or any other child started
// later inherits the environment as the program found it.
constexpr const char* kWindowClassVariables[] = {"SDL_VIDEO_X11_WMCLASS", "SDL_VIDEO_WAYLAND_WMCLASS"};

// libwayland looks for the compositor's socket in XDG_RUNTIME_DIR, or at an
// absolute WAYLAND_DISPLAY, or takes it from WAYLAND_SOCKET. With none of
// them set it cannot connect, and when SDL probes it anyway (looking for any
// display once X11 is not there) it prints "XDG_RUNTIME_DIR is invalid or
// not set" to stderr: a misleading line on a machine that just has no display.
bool WaylandReachable() {
    const auto set = [](const char* name) {
        const char* value = SDL_getenv(name);
        return value && *value;
    };
    if (set("WAYLAND_SOCKET") || set("XDG_RUNTIME_DIR")) return true;
    const char* display = SDL_getenv("WAYLAND_DISPLAY");
    return display && display[0] == '/';
}

// Leaves Wayland out of SDL's probe when it cannot be reached; the other
// drivers keep SDL's own order. SDL_VIDEODRIVER, when the user sets it,
// still wins over this hint. Decided afresh for each platform, whatever an
// earlier one in the process chose (its offscreen fallback included).
void SkipUnreachableWayland() {
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (WaylandReachable()) return;
    std::string drivers;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const char* name = SDL_GetVideoDriver(i);
        if (!name || !std::strcmp(name, "wayland")) continue;
        drivers += (drivers.empty() ? "" : ",") + std::string(name);
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
}

int InitVideoAs(const std::string& appId) {
    if (appId.empty()) return SDL_InitSubSystem(SDL_INIT_VIDEO);
    std::optional<std::string> previous[std::size(kWindowClassVariables)];
    for (size_t i = 0; i < std::size(kWindowClassVariables); ++i) {
        if (const char* value = SDL_getenv(kWindowClassVariables[i])) previous[i] = value;
        SDL_setenv(kWindowClassVariables[i], appId.c_str(), 1);
    }
    const int result = SDL_InitSubSystem(SDL_INIT_VIDEO);
    for (size_t i = 0; i < std::size(kWindowClassVariables); ++i) {
        if (previous[i])
            SDL_setenv(kWindowClassVariables[i], previous[i]->c_str(), 1);
        else
            ::unsetenv(kWindowClassVariables[i]);
    }
    return result;
}

}  // namespace

TQuitSignals::TQuitSignals() {
    for (size_t i = 0; i < std::size(kQuitSignals); ++i) {
        struct sigaction previous {};
        if (::sigaction(kQuitSignals[i], nullptr, &previous) != 0) continue;
        // A signal someone chose to ignore (nohup) or handle stays theirs.
        if (previous.sa_handler != SIG_DFL || (previous.sa_flags & SA_SIGINFO)) continue;
        struct sigaction pass {};
        pass.sa_handler = PassOnAsTerminate;
        sigemptyset(&pass.sa_mask);
        pass.sa_flags = SA_RESTART;
        if (::sigaction(kQuitSignals[i], &pass, nullptr) == 0) fInstalled[i] = true;
    }
}

TQuitSignals::~TQuitSignals() {
    for (size_t i = 0; i < std::size(kQuitSignals); ++i)
        if (fInstalled[i]) ::signal(kQuitSignals[i], SIG_DFL);
}

int64_t TSteadyClock::NowMicros() const {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

int64_t MicrosSinceProcessStart() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now() - kProcessStart).count();
}

TSdlPlatform::TSdlPlatform(TDisplay display, const std::string& appId) {
    static_assert(SDL_NUM_SYSTEM_CURSORS <= std::tuple_size_v<decltype(fCursors)>);
    // Without this SDL backs the window surface with OpenGL, which here
    // starts Mesa's software GL: hundreds of milliseconds and ~90 MiB more.
    // Wayland, which has no other way, gets it back (PrepareWindowSurfaces).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // A desktop program: the screen saver may run, a compositor stays on.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Fingers reach the form as touches of their own: SDL's mouse made of
    // them would press everything twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SkipUnreachableWayland();
    X11InstallErrorFilter();
    std::string error;
    if (InitVideoAs(appId) == 0) {
        // With no display SDL settles on its offscreen driver by itself; only
        // a caller that allows it (or a user who asks for it) gets that.
        const char* driver = SDL_GetCurrentVideoDriver();
        const bool headless = driver && (!std::strcmp(driver, "offscreen") || !std::strcmp(driver, "dummy"));
        PrepareWindowSurfaces();
        fCanPlaceWindows = !SdlOnWayland();
        fPopupWake = SDL_RegisterEvents(1);
        if (!headless || SDL_getenv("SDL_VIDEODRIVER")) return;
        if (display == TDisplay::OffscreenIfNone) {
            std::fprintf(stderr, "vostrel: no display; drawing offscreen\n");
            return;
        }
        error = "no display to open";
    } else {
        error = SDL_GetError();
        if (display == TDisplay::OffscreenIfNone) {
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
            if (InitVideoAs(appId) == 0) {
                std::fprintf(stderr, "vostrel: no display (%s); drawing offscreen\n", error.c_str());
                return;
            }
        }
    }
    SDL_Quit();
    X11RemoveErrorFilter();
    throw ESdlError("cannot start the video subsystem: " + error);
}

TSdlPlatform::~TSdlPlatform() {
    if (fPortal && fPortal->Source()) RemoveEventSource(*fPortal->Source());
    fPortal.reset();
    for (SDL_Cursor*& c : fCursors) {
        if (c) SDL_FreeCursor(c);
        c = nullptr;
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_Quit();
    X11RemoveErrorFilter();
}

std::unique_ptr<IWindowHandle> TSdlPlatform::CreateWindowFor(TForm& form) {
    const bool first = fWindows.empty();
    auto window = std::make_unique<TSdlWindow>(form, *this);
    if (first) {
        ReadDesktopSettings(window->Native());
        X11WatchSettings(window->Native());
    }
    // Presses are placed where X says they happened (ButtonPoint).
    X11ReportButtons(window->Native());
    return window;
}

// The portal answers later, through the loop; until then XSETTINGS' word
// stands. It is asked once the first frame is up, which does not wait for
// its answer: the connection to the session bus is no part of that frame.
void TSdlPlatform::StartSettingsPortal() {
    if (fPortal) return;
    fPortal = std::make_unique<TSettingsPortal>([this](const TDesktopSettings& s) {
        fPortalSettings = s;
        PublishDesktopSettings();
    });
    if (IEventSource* source = fPortal->Source()) AddEventSource(*source);
}

void TSdlPlatform::ReadDesktopSettings(SDL_Window* window) {
    fXSettings = X11DesktopSettings(window);
    PublishDesktopSettings();
}

void TSdlPlatform::PublishDesktopSettings() {
    const TDesktopSettings merged = MergeDesktopSettings(fXSettings, fPortalSettings);
    if (merged != DesktopSettings() && std::getenv("VOSTREL_DEBUG_SETTINGS")) 
        std::fprintf(stderr, "vostrel: desktop settings: %s\n", DescribeDesktopSettings(merged).c_str());
    SetDesktopSettings(merged);
}

double TSdlPlatform::DesktopScale(SDL_Window* window) {
    if (!fScaleRead) fScale = SdlDesktopScale(window).scale;
    fScaleRead = true;
    return fScale;
}

void TSdlPlatform::Register(uint32_t windowId, TSdlWindow* window) { fWindows[windowId] = window; }
void TSdlPlatform::Unregister(uint32_t windowId) { fWindows.erase(windowId); }

SDL_Cursor* TSdlPlatform::SystemCursor(TCursor cursor) {
    const SDL_SystemCursor id = SdlSystemCursor(cursor);
    if (!fCursors[id]) fCursors[id] = SDL_CreateSystemCursor(id);
    return fCursors[id];
}

void TSdlPlatform::SetScreenshotOnFirstFrame(std::string pngPath, TFirstFramePresented presented,
                                             TFirstFrameDone done) {
    fScreenshotPath = std::move(pngPath);
    fFirstFramePresented = std::move(presented);
    fFirstFrameDone = std::move(done);
}

void TSdlPlatform::PaintDamaged() {
    const int64_t now = fClock.NowMicros();
    std::vector<TSdlWindow*> windows;
    for (auto& [id, w] : fWindows) windows.push_back(w);
    for (TSdlWindow* w : windows) {
        if (!w->Paint(now)) continue;
        if (!fFirstFrameSeen) {
            fFirstFrameSeen = true;
            if (fFirstFrameDone) FirstFramePresented(*w);
            StartSettingsPortal();
        }
        w->SetIconOnce();
    }
}

void TSdlPlatform::FirstFramePresented(TSdlWindow& window) {
    if (fFirstFramePresented) fFirstFramePresented(MicrosSinceProcessStart());
    std::string error;
    const bool written = fScreenshotPath.empty() || window.WriteClientPng(fScreenshotPath, &error);
    if (!written) std::fprintf(stderr, "vostrel: cannot write %s: %s\n", fScreenshotPath.c_str(), error.c_str());
    fFirstFrameDone(window.Form(), written);
}

void TSdlPlatform::WaitAndDispatch(std::optional<int64_t> deadline) {
    for (auto& [id, w] : fWindows)
        if (auto due = w->StateCheckDue(); due && (!deadline || *due < *deadline)) deadline = due;
    if (auto due = fXSettingsChanges.Due(); due && (!deadline || *due < *deadline)) deadline = due;
    WaitForEvents(deadline);
    if (fXSettingsChanges.TakeDue(fClock.NowMicros()) && !fWindows.empty())
        ReadDesktopSettings(fWindows.begin()->second->Native());
    // The pointer left a window for good, not for one of its popups.
    for (auto& [id, w] : fWindows) w->SettlePointerLeave();
    // A state asked for and never answered: tell the form what it is.
    std::vector<TSdlWindow*> due;
    for (auto& [id, w] : fWindows)
        if (w->StateCheckDue() && *w->StateCheckDue() <= fClock.NowMicros()) due.push_back(w);
    for (TSdlWindow* w : due) w->CheckStateNow();
}

void TSdlPlatform::DeliverPopupInput(TSdlWindow& w) {
    using K = TPopupPointer::TKind;
    TForm& form = w.Form();
    for (const TSdlPopups::TInput& in : w.Popups().TakeInput()) {
        const TPopupPointer& p = in.pointer;
        const auto button = SdlMouseButton(uint8_t(p.button));
        switch (p.kind) {
            case K::Enter:
            case K::Motion:
                w.Pointer().Moved({p.x, p.y});
                TFormDriver::MouseMove(form, p.x, p.y, SdlShiftState(fButtonsHeld));
                break;
            case K::Leave: w.PointerLeft(); break;
            case K::Press:
                if (!button || InputBlocked()) break;
                fButtonsHeld |= SDL_BUTTON(p.button);
                TFormDriver::MouseDown(form, *button, p.x, p.y, SdlShiftState(fButtonsHeld));
                break;
            case K::Release:
                if (!button || InputBlocked()) break;
                fButtonsHeld &= ~SDL_BUTTON(p.button);
                TFormDriver::MouseUp(form, *button, p.x, p.y, SdlShiftState(fButtonsHeld));
                break;
            case K::Wheel:
                if (!InputBlocked()) TFormDriver::MouseWheel(form, p.x, p.y, p.steps, SdlShiftState(fButtonsHeld));
                break;
            case K::Dismissed: TFormDriver::DismissPopups(form); break;
        }
    }
}

void TSdlPlatform::WaitForEvents(std::optional<int64_t> deadline) {
    if (!EventSources().empty()) return WaitWithSources(deadline);
    SDL_Event e;
    if (!deadline) {
        if (!SDL_WaitEvent(&e)) return;
    } else {
        // SDL counts whole milliseconds and may wake a little early; the
        // caller is promised the deadline, so the wait goes on until then.
        for (;;) {
            const int64_t left = *deadline - fClock.NowMicros();
            if (left <= 0) {
                if (!SDL_PollEvent(&e)) return;
                break;
            }
            if (SDL_WaitEventTimeout(&e, SdlWaitMs(left))) break;
        }
    }
    Dispatch(e);
    while (SDL_PollEvent(&e)) Dispatch(e);
}

// SDL can only wait on its own display, so with other sources the wait is
// one poll over their descriptors and the display's, and SDL is pumped
// instead of waited on.
void TSdlPlatform::WaitWithSources(std::optional<int64_t> deadline) {
    int timeoutMs = -1;
    fSourceWait.Prepare(EventSources(), timeoutMs);
    if (deadline) {
        const int ms = SdlWaitMs(*deadline - fClock.NowMicros());
        timeoutMs = timeoutMs < 0 ? ms : std::min(timeoutMs, ms);
    }
    std::optional<int> displayFd;
    if (!fWindows.empty()) displayFd = SdlDisplayFd(fWindows.begin()->second->Native());
    if (displayFd) fSourceWait.Fds().push_back({*displayFd, POLLIN, 0});
    // Whatever ran since the last pump (painting, a source's dispatch) may
    // have left output unflushed or read events into the display library's
    // own queue, where the descriptor no longer tells of them: pumping
    // flushes and moves them to SDL's queue, and then there is no sleeping.
    SDL_PumpEvents();
    if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) timeoutMs = 0;
    // With no display to watch (SDL's offscreen driver) nothing can arrive
    // unannounced but a signal, which ends the poll as well.
    fSourceWait.Poll(timeoutMs);
    fSourceWait.Dispatch();
    SDL_Event e;
    while (SDL_PollEvent(&e)) Dispatch(e);
}

uint64_t TSdlPlatform::NativeWindowId(const TForm& form) const {
    for (auto& [id, w] : fWindows)
        if (&w->Form() == &form) return X11WindowId(w->Native()).value_or(0);
    return 0;
}

void TSdlPlatform::SetInputBlocked(bool blocked) {
    IPlatform::SetInputBlocked(blocked);
    if (blocked) SDL_CaptureMouse(SDL_FALSE);
}

// On X11 the listeners get the server's own report (hardware code, the
// keysym the modifiers made), which SDL hands on only as raw events.
void TSdlPlatform::KeySnoopChanged() {
    if (HasKeySnoop()) SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    fRawKeySeen = false;
}

// Whether a key listener takes SDL's key event: the raw X event just before
// it was already shown to the listeners; elsewhere it is made from SDL's.
bool TSdlPlatform::SnoopSdlKey(const SDL_Event& e) {
    if (!HasKeySnoop()) return false;
    bool taken = false;
    if (fRawKeySeen) {
        taken = fRawKeyTaken;
    } else {
        taken = SnoopKey(SdlRawKey(e.key));
    }
    fRawKeySeen = false;
    fDropText = taken && e.type == SDL_KEYDOWN;
    return taken;
}

// SDL's own place for a button or wheel event is the last a motion gave it
// (sdl_x11.h: TX11Button); the X event's is where it happened. Without
// one, the place SDL gave is checked with the display (pointer_place.h).
TPointF TSdlPlatform::ButtonPoint(TSdlWindow& w, uint32_t sdlWindowId, int sdlButton, std::pair<int, int> sdl,
                                  TShiftState held) {
    const std::optional<TX11Button> raw = std::exchange(fXButton, std::nullopt);
    const std::optional<uint64_t> xwindow = raw ? X11WindowId(SDL_GetWindowFromID(sdlWindowId)) : std::nullopt;
    if (raw && raw->button == sdlButton && xwindow == raw->window)
        return w.Pointer().AtButton(w.EventPointer(sdlWindowId, raw->x, raw->y), held);
    return w.Pointer().ForButton(w.EventPointer(sdlWindowId, sdl.first, sdl.second), held);
}

void TSdlPlatform::Dispatch(const SDL_Event& e) {
    // A window's popups' events are the window's own.
    auto find = [this](uint32_t id) -> TSdlWindow* {
        auto it = fWindows.find(id);
        if (it != fWindows.end()) return it->second;
        for (auto& [wid, w] : fWindows)
            if (w->Owns(id)) return w;
        return nullptr;
    };
    if (InputBlocked()) {
        switch (e.type) {
            // The held buttons are still followed, so the state is right afterwards.
            case SDL_MOUSEBUTTONDOWN: fButtonsHeld |= SDL_BUTTON(e.button.button); return;
            case SDL_MOUSEBUTTONUP: fButtonsHeld &= ~SDL_BUTTON(e.button.button); return;
            case SDL_MOUSEMOTION: fButtonsHeld = e.motion.state; return;
            case SDL_MOUSEWHEEL:
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
            case SDL_KEYDOWN:
            case SDL_KEYUP:
            case SDL_TEXTINPUT:
            case SDL_TEXTEDITING: return;
            default: break;
        }
    }
    switch (e.type) {
        case SDL_QUIT: {
            std::vector<TForm*> forms;
            for (auto& [id, w] : fWindows) forms.push_back(&w->Form());
            for (TForm* f : forms) f->Close();
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            if (TSdlWindow* w = find(e.tfinger.windowID)) w->Finger(e.tfinger);
            break;
        case SDL_MOUSEMOTION:
            // A mouse SDL made of a finger, should the hint not hold.
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            fButtonsHeld = e.motion.state;
            if (TSdlWindow* w = find(e.motion.windowID)) {
                const TPointF p = w->EventPointer(e.motion.windowID, e.motion.x, e.motion.y);
                w->Pointer().Moved(p);
                TSdlWindowPlace& place = w->Place();
                place.lastGlobal = place.RecentlyMoved() ? std::optional(TSdlWindowPlace::GlobalPointer()) : std::nullopt;
                TFormDriver::MouseMove(w->Form(), p.X, p.Y, SdlShiftState(fButtonsHeld));
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            if (down)
                fButtonsHeld |= SDL_BUTTON(e.button.button);
            else
                fButtonsHeld &= ~SDL_BUTTON(e.button.button);
            auto button = SdlMouseButton(e.button.button);
            TSdlWindow* w = find(e.button.windowID);
            if (!button || !w) break;
            const TShiftState others = SdlShiftState(fButtonsHeld & ~SDL_BUTTON(e.button.button));
            if (down) {
                const TPointF p = ButtonPoint(*w, e.button.windowID, e.button.button, {e.button.x, e.button.y}, others);
                TFormDriver::MouseDown(w->Form(), *button, p.X, p.Y, SdlShiftState(fButtonsHeld));
            } else {
                // SDL drops a motion whose window coordinates equal the last
                // ones, which happens when the window has just followed the
                // pointer; catch up on where it really is before the release.
                const TPointF p = ButtonPoint(*w, e.button.windowID, e.button.button, {e.button.x, e.button.y},
                                              others | SdlShiftState(SDL_BUTTON(e.button.button)));
                const TSdlWindowPlace& place = w->Place();
                if (place.RecentlyMoved() && place.lastGlobal && !(*place.lastGlobal == TSdlWindowPlace::GlobalPointer()))
                    TFormDriver::MouseMove(w->Form(), p.X, p.Y, SdlShiftState(fButtonsHeld | SDL_BUTTON(e.button.button)));
                TFormDriver::MouseUp(w->Form(), *button, p.X, p.Y, SdlShiftState(fButtonsHeld));
            }
            break;
        }
        case SDL_MOUSEWHEEL:
            if (TSdlWindow* w = find(e.wheel.windowID)) {
                int x = 0, y = 0;
                SDL_GetMouseState(&x, &y);
                const float steps = float(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y);
                const TPointF p = ButtonPoint(*w, e.wheel.windowID, 0, {x, y}, SdlShiftState(fButtonsHeld));
                TFormDriver::MouseWheel(w->Form(), p.X, p.Y, steps, SdlShiftState(fButtonsHeld));
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (SnoopSdlKey(e)) break;
            if (TSdlWindow* w = find(e.key.windowID)) {
                const TKeyCode key = KeyFromSdl(e.key.keysym.sym);
                if (key == vkNone) break;
                // Auto-repeat arrives as further presses, as it should.
                const TShiftState shift = ShiftFromSdlMods(e.key.keysym.mod) | (SdlShiftState(fButtonsHeld) & AnyButton);
                if (e.type == SDL_KEYDOWN)
                    TFormDriver::KeyDown(w->Form(), key, 0, shift);
                else
                    TFormDriver::KeyUp(w->Form(), key, shift);
            }
            break;
        case SDL_TEXTINPUT:
            // The text of a press a key listener took.
            if (std::exchange(fDropText, false)) break;
            if (TSdlWindow* w = find(e.text.windowID)) {
                const Uint16 mods = static_cast<Uint16>(SDL_GetModState());
                if (!TypesNoText(mods)) TFormDriver::TextInput(w->Form(), e.text.text, SdlShiftState(fButtonsHeld));
            }
            break;
        case SDL_WINDOWEVENT: {
            TSdlWindow* w = find(e.window.windowID);
            if (!w) break;
            TForm& form = w->Form();
            // A popup's own window events: the pointer coming and going, and
            // an expose; its place and size are the program's own doing.
            if (e.window.windowID != SDL_GetWindowID(w->Native())) {
                if (e.window.event == SDL_WINDOWEVENT_LEAVE) w->PointerLeft();
                if (e.window.event == SDL_WINDOWEVENT_ENTER) w->Pointer().Entered();
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED) w->Popups().Exposed(e.window.windowID);
                break;
            }
            switch (e.window.event) {
                // Maybe only onto one of its popups, or back from one.
                case SDL_WINDOWEVENT_LEAVE: w->PointerLeft(); break;
                // X11's enter says where, but SDL 2 drops that motion.
                case SDL_WINDOWEVENT_ENTER: w->Pointer().Entered(); break;
                // SDL gave a press to the window manager (a resize zone).
                case SDL_WINDOWEVENT_HIT_TEST: w->Pointer().HandedOver(); break;
                case SDL_WINDOWEVENT_MOVED: w->Moved({e.window.data1, e.window.data2}); break;
                case SDL_WINDOWEVENT_SIZE_CHANGED: w->Resized(e.window.data1, e.window.data2); break;
                // On Wayland the output's scale is known once the window is
                // on it, and changes with the output.
                case SDL_WINDOWEVENT_DISPLAY_CHANGED: w->SetScale(SdlDesktopScale(w->Native()).scale); break;
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_RESTORED: w->CheckStateNow(); break;
                // The surface still holds the last frame; it only needs presenting again.
                case SDL_WINDOWEVENT_EXPOSED: w->Exposed(); break;
                case SDL_WINDOWEVENT_CLOSE: form.Close(); break;
                case SDL_WINDOWEVENT_FOCUS_GAINED: TFormDriver::WindowActivated(form, true); break;
                case SDL_WINDOWEVENT_FOCUS_LOST: TFormDriver::WindowActivated(form, false); break;
                default: break;
            }
            break;
        }
        case SDL_SYSWMEVENT:
            // The place of the button event SDL queued right after it.
            if (auto b = X11Button(e.syswm.msg)) {
                fXButton = b;
                break;
            }
            if (auto raw = HasKeySnoop() ? X11RawKey(e.syswm.msg) : std::nullopt) {
                fRawKeySeen = true;
                fRawKeyTaken = SnoopKey(*raw);
                break;
            }
            // The desktop's settings changed, or a manager (new, or started
            // again) holds them now: read them again, soon.
            switch (X11SettingsNews(e.syswm.msg)) {
                case TSettingsNews::NoNews: break;
                case TSettingsNews::NewManager:
                    if (!fWindows.empty()) X11WatchSettings(fWindows.begin()->second->Native());
                    [[fallthrough]];
                case TSettingsNews::Changed: fXSettingsChanges.Changed(fClock.NowMicros()); break;
            }
            break;
        default:
            if (e.type == fPopupWake && fPopupWake != 0) {
                for (auto& [id, w] : fWindows) DeliverPopupInput(*w);
                break;
            }
            // A press the window manager took to move the window.
            if (auto taken = TakenPress(e); taken && !InputBlocked())
                if (TSdlWindow* w = find(taken->windowId)) {
                    DeliverTakenPress(w->Form(), *taken, w->UnitsPerLogical());
                    w->Pointer().HandedOver();
                }
            break;
    }
}

}  // namespace vostrel
