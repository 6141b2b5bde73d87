#pragma once
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "gui/platform/backend.h"
#include "gui/platform/sdl/sdl_clipboard.h"
#include "gui/platform/sdl/sdl_platform.h"


namespace vostrel {

class TForm;
class TSdlHostWindow;

/// A rectangle of the window's image, in device pixels.
struct THostRect {
    /// The top-left corner.
    /// @{
    int X = 0, Y = 0;
    /// @}
    /// The size.
    /// @{
    int W = 0, H = 0;
    /// @}
    /// Same rectangle.
    bool operator==(const THostRect&) const = default;
};

/// What the library drew: an image of the whole window at the window's
/// scale, in cairo's premultiplied ARGB32 (one native-endian 32-bit word a
/// pixel, alpha in the top byte: B, G, R, A in memory on little-endian
/// machines), transparent wherever the host's content shows.
struct THostImage {
    /// The first row; null before the first Draw.
    const unsigned char* Pixels = nullptr;
    /// The size in device pixels.
    /// @{
    int Width = 0, Height = 0;
    /// @}
    /// Bytes from one row to the next.
    int Stride = 0;
    /// Where anything is drawn (the bar, an open menu), in device pixels:
    /// the rest is transparent, so only this part needs drawing over the
    /// host's frame.
    THostRect Covered;
};

/// The platform for a program that owns its window and its loop: the host
/// makes its borderless SDL window and its renderer or OpenGL context,
/// hands each SDL event to HandleEvent, asks Draw for what changed and
/// puts that over its own frame (sdl_host_upload.h). The library never
/// initialises or quits SDL, never drains the event queue and never draws
/// into the window itself.
///
/// The one form shown on it stands for the host's window (its client size
/// is the window's); a title bar on it takes the top, and everything the
/// form leaves empty is the host's. Timers run from Draw; WaitTimeoutMs
/// says how long a host that waits for events may sleep.
class TSdlHost : public IPlatform {
public:
    /// The host's window, which must outlive this. SDL's video subsystem
    /// must be running.
    explicit TSdlHost(SDL_Window* window);
    ~TSdlHost() override;
    TSdlHost(const TSdlHost&) = delete;
    TSdlHost& operator=(const TSdlHost&) = delete;

    /// Hands the library an event. True when it took it: a press on the bar
    /// or an open menu, the release and moves that follow it, a key the
    /// menu used, the window's close. A press on the host's content is not
    /// taken, even when it closes an open menu (the host sees that click).
    bool HandleEvent(const SDL_Event& event);
    /// Runs the timers that are due, then draws what changed into Image and
    /// answers the device-pixel rectangles drawn (empty when nothing
    /// changed: an idle bar costs nothing to draw or to upload).
    const std::vector<THostRect>& Draw();
    /// The image Draw paints into.
    const THostImage& Image() const { return fImage; }
    /// How long (milliseconds) a host waiting for events may sleep before
    /// the library's next timer is due: -1 when none is armed (SDL's
    /// SDL_WaitEventTimeout convention), 0 when one is due now.
    int WaitTimeoutMs() const;
    /// Called when the form is closed (the close button, Alt+F4, the window
    /// manager's close). The host decides: the library never ends the
    /// host's loop nor quits SDL, and the form stays shown.
    std::function<void()> OnCloseRequested;
    /// The host's own hit test, asked wherever the bar and the resize
    /// edges leave a press to the host (SDL keeps one per window: the
    /// library installs its own and chains to this one).
    void SetHostHitTest(SDL_HitTest hitTest, void* data);
    /// The host's window.
    SDL_Window* Window() const { return fWindow; }
    /// The form shown on the window, once it was shown; else null.
    TForm* Form() const;

    std::unique_ptr<IWindowHandle> CreateWindowFor(TForm& form) override;
    const IClock& Clock() const override { return fClock; }
    /// The host waits: this only delivers nothing and returns.
    void WaitAndDispatch(std::optional<int64_t> deadline) override;
    /// Draw does the painting; this keeps the damage for it.
    void PaintDamaged() override {}
    IClipboard& Clipboard() override { return fClipboard; }
    uint64_t NativeWindowId(const TForm& form) const override;
    bool CanPlaceWindows() const override { return fCanPlaceWindows; }

private:
    friend class TSdlHostWindow;
    void Closed();
    bool Dispatch(const SDL_Event& e);
    bool PointerEvent(const SDL_Event& e);
    bool KeyEvent(const SDL_Event& e);
    bool WindowEvent(const SDL_Event& e);
    void ServeSources();
    void TakePass();
    THostRect CoveredArea() const;

    SDL_Window* fWindow;
    uint32_t fWindowId = 0;
    TSteadyClock fClock;
    TSdlClipboard fClipboard;
    TSdlHostWindow* fHostWindow = nullptr;
    THostImage fImage;
    std::vector<THostRect> fDrawn;
    uint32_t fButtonsHeld = 0;
    /// A press the form took: its moves and release are the form's too.
    bool fPressTaken = false;
    /// The text of a key the form took.
    bool fDropText = false;
    bool fCanPlaceWindows = true;
    bool fReshow = false;
    SDL_HitTest fHostHitTest = nullptr;
    void* fHostHitTestData = nullptr;
    TSourceWait fSourceWait;
};

}  // namespace vostrel
