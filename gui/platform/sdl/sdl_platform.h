#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>
#include "gui/core/events.h"
#include "gui/core/geometry.h"
#include "gui/platform/backend.h"
#include "gui/platform/change_coalescer.h"
#include "gui/platform/sdl/sdl_clipboard.h"
#include "gui/platform/sdl/sdl_x11.h"
#include "gui/platform/sdl/settings_portal.h"
#include "gui/form/zenity_chooser.h"

// SDL stays behind this header: the program includes it without SDL's.
struct SDL_Cursor;
struct SDL_Window;
union SDL_Event;

namespace vostrel {

class TSdlWindow;

/// Thrown when SDL's video subsystem cannot start or a window cannot be made.
class ESdlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The monotonic clock of a real run.
class TSteadyClock : public IClock {
public:
    int64_t NowMicros() const override;
};

/// Microseconds since the process started (taken as early as static
/// initialisation allows), for start-up timings.
int64_t MicrosSinceProcessStart();

/// While it lives, SIGHUP and SIGQUIT end the program as SIGTERM does.
class TQuitSignals {
public:
    TQuitSignals();
    ~TQuitSignals();
    TQuitSignals(const TQuitSignals&) = delete;
    TQuitSignals& operator=(const TQuitSignals&) = delete;

private:
    bool fInstalled[2] = {};
};

/// Real windows through SDL2's video subsystem, drawn in software: the
/// window surface is wrapped as a cairo image and only damage is presented.
class TSdlPlatform : public IPlatform {
public:
    /// Whether a display must be opened.
    enum class TDisplay {
        Required,
        /// With no display to open, windows are drawn offscreen instead.
        OffscreenIfNone,
    };
    /// appId names the program to the desktop: the X11 window class and the
    /// Wayland app id, which its desktop entry is matched by. Empty leaves
    /// SDL's default (the binary's file name). Throws ESdlError when the
    /// video subsystem cannot start.
    explicit TSdlPlatform(TDisplay display = TDisplay::Required, const std::string& appId = {});
    ~TSdlPlatform() override;
    TSdlPlatform(const TSdlPlatform&) = delete;
    TSdlPlatform& operator=(const TSdlPlatform&) = delete;

    std::unique_ptr<IWindowHandle> CreateWindowFor(TForm& form) override;
    const IClock& Clock() const override { return fClock; }
    void WaitAndDispatch(std::optional<int64_t> deadline) override;
    void PaintDamaged() override;
    /// The desktop's scale (device pixels per logical pixel) for new windows:
    /// 1 until the first window is made, as reading X's settings needs one.
    double Scale() const { return fScale; }
    IFileChooser* FileChooser() override { return &fChooser; }
    IClipboard& Clipboard() override { return fClipboard; }
    uint64_t NativeWindowId(const TForm& form) const override;
    bool CanPlaceWindows() const override { return fCanPlaceWindows; }
    /// Blocking also lets go of a pointer capture, so that the chooser's
    /// window can take the pointer.
    void SetInputBlocked(bool blocked) override;

protected:
    void KeySnoopChanged() override;

public:
    /// Once the first frame of a window has been presented: presented is
    /// called at once (with the time since process start), then the client
    /// area is written to pngPath and done is called with whether the file
    /// was written (an empty pngPath writes nothing and counts as written).
    /// Both once.
    using TFirstFramePresented = std::function<void(int64_t microsSinceStart)>;
    /// Called after the screenshot, with whether it was written.
    using TFirstFrameDone = std::function<void(TForm& form, bool written)>;
    /// Arranges the first frame's report (see TFirstFramePresented).
    void SetScreenshotOnFirstFrame(std::string pngPath, TFirstFramePresented presented, TFirstFrameDone done);

    /// The event a Wayland popup pushes when it queued input (sdl_popups.h).
    uint32_t PopupWakeEvent() const { return fPopupWake; }

private:
    friend class TSdlWindow;
    void Register(uint32_t windowId, TSdlWindow* window);
    void Unregister(uint32_t windowId);
    SDL_Cursor* SystemCursor(TCursor cursor);
    void WaitForEvents(std::optional<int64_t> deadline);
    void WaitWithSources(std::optional<int64_t> deadline);
    /// The desktop's settings (XSETTINGS, read through a window) merged
    /// with the settings portal's, published to the application.
    void ReadDesktopSettings(SDL_Window* window);
    void PublishDesktopSettings();
    void StartSettingsPortal();
    /// The desktop's scale, read through the first window asked about.
    double DesktopScale(SDL_Window* window);
    void Dispatch(const SDL_Event& e);
    TPointF ButtonPoint(TSdlWindow& w, uint32_t sdlWindowId, int sdlButton, std::pair<int, int> sdl,
                        TShiftState held);
    void DeliverPopupInput(TSdlWindow& w);
    bool SnoopSdlKey(const SDL_Event& e);
    void FirstFramePresented(TSdlWindow& window);

    TSteadyClock fClock;
    std::map<uint32_t, TSdlWindow*> fWindows;
    std::array<SDL_Cursor*, 16> fCursors{};
    TDesktopSettings fXSettings;
    /// A manager may change its settings many times a second, each time
    /// republishing all of them: they are read again at most five times a
    /// second, the last change always.
    TChangeCoalescer fXSettingsChanges{200'000};
    TDesktopSettings fPortalSettings;
    std::unique_ptr<TSettingsPortal> fPortal;
    double fScale = 1;
    bool fScaleRead = false;
    uint32_t fButtonsHeld = 0;  // SDL button mask, kept in event order
    uint32_t fPopupWake = 0;
    /// The raw X key that came just before SDL's key event made of it, and
    /// whether a key listener took it (SDL's event is then dropped, and the
    /// text of a press).
    bool fRawKeySeen = false;
    bool fRawKeyTaken = false;
    bool fDropText = false;
    /// The raw X button event that came just before SDL's event made of it.
    std::optional<TX11Button> fXButton;
    std::string fScreenshotPath;
    TFirstFramePresented fFirstFramePresented;
    TFirstFrameDone fFirstFrameDone;
    bool fFirstFrameSeen = false;
    bool fCanPlaceWindows = true;
    TZenityChooser fChooser;
    TSdlClipboard fClipboard;
    TQuitSignals fQuitSignals;
    /// Kept, so that a wait allocates nothing once they have grown.
    TSourceWait fSourceWait;
};

}  // namespace vostrel
