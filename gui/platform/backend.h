#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "gui/core/clipboard.h"
#include "gui/core/clock.h"
#include "gui/core/cursor.h"
#include "gui/core/geometry.h"
#include "gui/platform/event_source.h"

namespace vostrel {

class TForm;
class IFileChooser;

enum class TWindowState { wsNormal, wsMinimized, wsMaximized };

struct TWindowPos {
    int X = 0, Y = 0;
    bool operator==(const TWindowPos&) const = default;
};

// One native window. Forms talk to their window only through this, so the
// same form runs on a real display or offscreen in tests.
class IWindowHandle {
public:
    virtual ~IWindowHandle() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void SetCaption(const std::string& caption) = 0;
    virtual TWindowPos Position() const = 0;
    virtual void SetPosition(TWindowPos pos) = 0;
    virtual void SetClientSize(int width, int height) = 0;
    // The smallest client size the window manager should allow.
    virtual void SetMinimumClientSize(int width, int height) = 0;
    virtual TWindowState State() const = 0;
    virtual void SetState(TWindowState state) = 0;
    virtual void SetCursor(TCursor cursor) = 0;
    virtual void SetCapture(bool captured) = 0;
    // Something in this client rectangle must be drawn again.
    virtual void Invalidate(const TRectF& rect) = 0;
    // Device pixels per logical pixel. The form and everything in it work
    // in logical pixels; the handle converts sizes, places, pointer
    // positions and damage, and draws at this scale.
    virtual double Scale() const { return 1; }
    // Where the client area's top-left corner is on the screen, in device
    // pixels (what other programs measure the screen in).
    virtual TWindowPos ScreenOrigin() const {
        const TWindowPos p = Position();
        return {int(p.X * Scale()), int(p.Y * Scale())};
    }
};

// The platform: windows, the clock, and waiting for input.
class IPlatform {
public:
    virtual ~IPlatform() = default;
    virtual std::unique_ptr<IWindowHandle> CreateWindowFor(TForm& form) = 0;
    virtual const IClock& Clock() const = 0;
    // Delivers pending input to the forms; with none pending, sleeps until
    // input arrives or the deadline (microseconds on Clock) passes.
    virtual void WaitAndDispatch(std::optional<int64_t> deadline) = 0;
    // Draws every form whose window has damage.
    virtual void PaintDamaged() = 0;
    virtual int64_t DoubleClickTimeMicros() const { return 500'000; }
    virtual float DoubleClickDistance() const { return 4; }
    // The system clipboard.
    virtual IClipboard& Clipboard() = 0;
    // The desktop's "open file" chooser, when it has one.
    virtual IFileChooser* FileChooser() { return nullptr; }
    // Whether the program may place its own windows (X11). Where it may not
    // (Wayland), only the compositor moves a window, through an interactive
    // move that a press on a dragging area hands it.
    virtual bool CanPlaceWindows() const { return true; }
    // The window system's id of a form's window (an X11 window), 0 for none.
    virtual uint64_t NativeWindowId(const TForm&) const { return 0; }
    // While set (a modal chooser is up), WaitAndDispatch delivers no pointer
    // or keyboard input; window events (expose, resize, close) still come.
    virtual void SetInputBlocked(bool blocked) { fInputBlocked = blocked; }
    bool InputBlocked() const { return fInputBlocked; }
    // Sources served by WaitAndDispatch beside the window system, in the
    // same wait; with none the wait is the window system's alone.
    void AddEventSource(IEventSource& source) { fEventSources.push_back(&source); }
    void RemoveEventSource(IEventSource& source) { std::erase(fEventSources, &source); }
    const std::vector<IEventSource*>& EventSources() const { return fEventSources; }

private:
    bool fInputBlocked = false;
    std::vector<IEventSource*> fEventSources;
};

}  // namespace vostrel
