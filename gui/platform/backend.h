#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "gui/core/clipboard.h"
#include "gui/core/clock.h"
#include "gui/core/cursor.h"
#include "gui/core/geometry.h"
#include "gui/platform/desktop_settings.h"
#include "gui/platform/event_source.h"

namespace vostrel {

class TForm;
class IFileChooser;

/// A key as the window system reported it, before the program makes a
/// TKeyCode of it: what a listener outside the program (an assistive
/// technology) is shown. X11's terms, which AT-SPI speaks.
struct TRawKey {
    /// True for a press, false for a release.
    bool press = true;
    uint32_t keysym = 0;     ///< X keysym
    uint16_t keycode = 0;    ///< the hardware code (X11's: evdev + 8); 0 when unknown
    uint32_t modifiers = 0;  ///< X11's modifier mask (ShiftMask, ControlMask, Mod1Mask...)
    std::string text;        ///< what the key types, UTF-8; empty for none
    uint32_t time = 0;       ///< milliseconds, the window system's clock
};
/// Answers true when it took the key: the program never sees it.
using TKeySnoop = std::function<bool(const TRawKey&)>;

/// A window's state: normal, minimised or maximised.
enum class TWindowState { wsNormal, wsMinimized, wsMaximized };

/// A place or a size in whole pixels (a window's).
struct TWindowPos {
    /// The two coordinates (or width and height).
    /// @{
    int X = 0, Y = 0;
    /// @}
    /// Same coordinates.
    bool operator==(const TWindowPos&) const = default;
};

/// One native window. Forms talk to their window only through this, so the
/// same form runs on a real display or offscreen in tests.
class IWindowHandle {
public:
    virtual ~IWindowHandle() = default;
    /// Maps the window and shows it.
    virtual void Show() = 0;
    /// Hides the window.
    virtual void Hide() = 0;
    /// Sets the window's title.
    virtual void SetCaption(const std::string& caption) = 0;
    /// The window's place on the screen, in logical pixels.
    virtual TWindowPos Position() const = 0;
    /// Moves the window, in logical pixels.
    virtual void SetPosition(TWindowPos pos) = 0;
    /// Resizes the client area, in logical pixels.
    virtual void SetClientSize(int width, int height) = 0;
    /// The smallest client size the window manager should allow.
    virtual void SetMinimumClientSize(int width, int height) = 0;
    /// The window's state now.
    virtual TWindowState State() const = 0;
    /// Asks the window manager for a state.
    virtual void SetState(TWindowState state) = 0;
    /// Shows a pointer shape over the window.
    virtual void SetCursor(TCursor cursor) = 0;
    /// Keeps the pointer's events coming to the window while a button is held.
    virtual void SetCapture(bool captured) = 0;
    /// Something in this client rectangle must be drawn again.
    virtual void Invalidate(const TRectF& rect) = 0;
    /// Device pixels per logical pixel. The form and everything in it work
    /// in logical pixels; the handle converts sizes, places, pointer
    /// positions and damage, and draws at this scale.
    virtual double Scale() const { return 1; }
    /// Whether the window shows a form's BeyondWindow controls past its
    /// edges, each in a popup surface of its own (gui/form/popup_areas.h).
    virtual bool ShowsPopups() const { return false; }
    /// Where popups may go: the screen's work area, in logical client
    /// coordinates. Asked only where ShowsPopups.
    virtual TRectF WorkArea() const { return {}; }
    /// Where the client area's top-left corner is on the screen, in device
    /// pixels (what other programs measure the screen in).
    virtual TWindowPos ScreenOrigin() const {
        const TWindowPos p = Position();
        return {int(p.X * Scale()), int(p.Y * Scale())};
    }
    /// Shows the desktop's own window menu at a client point (logical
    /// pixels), for the press or key being handled now. False where the
    /// desktop offers none: the program then shows its own.
    virtual bool ShowWindowMenu(TPointF /*client*/) { return false; }
    /// Puts the window below the other windows; false where it cannot.
    virtual bool Lower() { return false; }
    /// Hands the finger held down now to the window manager, which moves
    /// the window with it until it lifts (a compositor that moves windows
    /// only itself). False where it cannot: the form keeps the touch.
    virtual bool BeginTouchMove() { return false; }
};

/// The platform: windows, the clock, and waiting for input.
class IPlatform {
public:
    virtual ~IPlatform() = default;
    /// Makes the native window of form (not shown yet).
    virtual std::unique_ptr<IWindowHandle> CreateWindowFor(TForm& form) = 0;
    /// The clock timers and double clicks are measured on.
    virtual const IClock& Clock() const = 0;
    /// Delivers pending input to the forms; with none pending, sleeps until
    /// input arrives or the deadline (microseconds on Clock) passes.
    virtual void WaitAndDispatch(std::optional<int64_t> deadline) = 0;
    /// Draws every form whose window has damage.
    virtual void PaintDamaged() = 0;
    /// The desktop's double-click time where it gives one, else 500 ms.
    virtual int64_t DoubleClickTimeMicros() const {
        return fDesktopSettings.doubleClickMs ? int64_t(*fDesktopSettings.doubleClickMs) * 1000 : 500'000;
    }
    /// How far (logical pixels) the pointer may move between two clicks of a
    /// double click.
    virtual float DoubleClickDistance() const { return 4; }
    /// The system clipboard.
    virtual IClipboard& Clipboard() = 0;
    /// The desktop's "open file" chooser, when it has one.
    virtual IFileChooser* FileChooser() { return nullptr; }
    /// Whether the program may place its own windows (X11). Where it may not
    /// (Wayland), only the compositor moves a window, through an interactive
    /// move that a press on a dragging area hands it.
    virtual bool CanPlaceWindows() const { return true; }
    /// The window system's id of a form's window (an X11 window), 0 for none.
    virtual uint64_t NativeWindowId(const TForm&) const { return 0; }
    /// While set (a modal chooser is up), WaitAndDispatch delivers no pointer
    /// or keyboard input; window events (expose, resize, close) still come.
    virtual void SetInputBlocked(bool blocked) { fInputBlocked = blocked; }
    /// Whether SetInputBlocked is on.
    bool InputBlocked() const { return fInputBlocked; }
    /// Sources served by WaitAndDispatch beside the window system, in the
    /// same wait; with none the wait is the window system's alone.
    void AddEventSource(IEventSource& source) { fEventSources.push_back(&source); }
    /// Stops serving a source added with AddEventSource.
    void RemoveEventSource(IEventSource& source) { std::erase(fEventSources, &source); }
    /// The sources added, in order.
    const std::vector<IEventSource*>& EventSources() const { return fEventSources; }

    /// Shown every key press and release before the program handles it (an
    /// assistive technology's key listeners); a key it takes goes no further,
    /// nor does the text it would have typed.
    void SetKeySnoop(TKeySnoop snoop) {
        fKeySnoop = std::move(snoop);
        KeySnoopChanged();
    }
    /// Shows the key to the snoop; true when it took the key.
    bool SnoopKey(const TRawKey& key) const { return fKeySnoop && fKeySnoop(key); }
    /// Whether a snoop is set.
    bool HasKeySnoop() const { return bool(fKeySnoop); }

    /// What the desktop says (desktop_settings.h), as last read.
    const TDesktopSettings& DesktopSettings() const { return fDesktopSettings; }
    /// Called after every change of DesktopSettings (the application's
    /// handler, which tells the forms).
    void SetDesktopSettingsListener(std::function<void()> listener) { fSettingsListener = std::move(listener); }

protected:
    /// The platform starts or stops asking the window system for raw keys.
    virtual void KeySnoopChanged() {}
    /// The backend read the desktop's settings: the listener hears of a change.
    void SetDesktopSettings(const TDesktopSettings& settings) {
        if (settings == fDesktopSettings) return;
        fDesktopSettings = settings;
        if (fSettingsListener) fSettingsListener();
    }

private:
    TKeySnoop fKeySnoop;
    bool fInputBlocked = false;
    std::vector<IEventSource*> fEventSources;
    TDesktopSettings fDesktopSettings;
    std::function<void()> fSettingsListener;
};

}  // namespace vostrel
