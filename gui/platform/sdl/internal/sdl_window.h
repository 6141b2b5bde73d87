#pragma once
#include <optional>
// The SDL window behind one form; internal to the SDL platform.
#include <SDL.h>

#include <string>
#include <memory>
#include "gui/form/pointer_place.h"
#include "gui/paint/cairo_ptr.h"
#include "gui/platform/sdl/internal/sdl_hit_test.h"
#include "gui/platform/sdl/sdl_platform.h"
#include "gui/platform/sdl/internal/sdl_popups.h"
#include "gui/platform/sdl/internal/sdl_texture_surface.h"
#include "gui/platform/sdl/internal/sdl_window_place.h"
#include "gui/platform/window_scale.h"

typedef struct _cairo_surface cairo_surface_t;

namespace vostrel {

/// The SDL window behind one form, drawn through cairo into its surface.
class TSdlWindow : public IWindowHandle {
public:
    /// Throws ESdlError when the window cannot be created.
    TSdlWindow(TForm& form, TSdlPlatform& platform);
    ~TSdlWindow() override;

    void Show() override;
    void Hide() override;
    void SetCaption(const std::string& caption) override;
    TWindowPos Position() const override;
    TWindowPos ScreenOrigin() const override;
    void SetPosition(TWindowPos pos) override;
    void SetClientSize(int width, int height) override;
    void SetMinimumClientSize(int width, int height) override;
    TWindowState State() const override;
    void SetState(TWindowState state) override;
    void SetCursor(TCursor cursor) override;
    void SetCapture(bool captured) override;
    /// Damage is kept by the form; the next PaintDamaged draws it.
    void Invalidate(const TRectF&) override {}
    double Scale() const override { return fScale; }
    bool ShowsPopups() const override { return fPopups->Available(); }
    TRectF WorkArea() const override;
    /// The window manager's window menu, lowering, a move by touch
    /// (sdl_window_manager.cpp).
    bool ShowWindowMenu(TPointF client) override;
    bool Lower() override;
    bool BeginTouchMove() override;
    /// A finger on the window or one of its popups.
    void Finger(const SDL_TouchFingerEvent& e);
    /// Draws at this many device pixels per logical pixel from now on (less
    /// where the window's minimum size would not fit its display's work
    /// area); the window keeps its logical size, so its size on screen changes.
    void SetScale(double scale);
    /// The work area of the window's display in device pixels; {0, 0} unknown.
    TWindowPos ScreenRoom() const;

    /// The form the window shows.
    TForm& Form() const { return fForm; }
    /// SDL's window units per logical pixel: SDL measures windows in device
    /// pixels on X11, and in the compositor's units (device pixels over the
    /// output's buffer scale) for a native Wayland window.
    double UnitsPerLogical() const;
    /// After the program asks for a state, the window manager may refuse
    /// without a word. Once this time (microseconds on the platform's
    /// clock) has passed, the form is told the state as it really is.
    std::optional<int64_t> StateCheckDue() const { return fStateCheckAt; }
    /// Tells the form the state the window is really in (see StateCheckDue).
    void CheckStateNow();
    /// The SDL window.
    SDL_Window* Native() const { return fWindow; }
    /// Whether the window is shown.
    bool IsShown() const { return fShown; }
    /// The window system lost what it showed: present the whole surface again.
    void Exposed() { fPresentAll = true; }
    /// The window manager reports where the window now is (SDL's units).
    void Moved(TWindowPos pos);
    /// Whether an SDL window is this one or one of its popups.
    bool Owns(uint32_t sdlWindowId) const { return sdlWindowId == fId || fPopups->Owns(sdlWindowId); }
    /// The pointer in logical client coordinates for an event that SDL
    /// reported for this window or one of its popups.
    TPointF EventPointer(uint32_t sdlWindowId, int x, int y) const;
    /// The pointer left this window or one of its popups; the form hears of
    /// it once the events at hand are through, only when the pointer is
    /// over neither (it may have gone from one to the other).
    void PointerLeft() { fLeavePending = true; }
    /// Tells the form the pointer left, if it is over neither the window nor
    /// its popups (see PointerLeft).
    void SettlePointerLeave();
    /// The popups showing the form's areas past the window's edges.
    TSdlPopups& Popups() { return *fPopups; }
    /// The window manager reports the window's new size (SDL's units).
    void Resized(int width, int height);
    /// The pointer in logical client coordinates for an event reported at
    /// (x, y) in SDL's units (TSdlWindowPlace::ClientPointer).
    TPointF ClientPointer(int x, int y) const { return fPlace.ClientPointer(x, y, UnitsPerLogical()); }
    /// Where the window is and was asked to go.
    TSdlWindowPlace& Place() { return fPlace; }
    /// What the form was last told of the pointer's place (pointer_place.h).
    TPointerPlace& Pointer() { return fPointer; }
    /// Draws the form's damage into the window surface and presents it
    /// together with anything an expose lost. True when it presented.
    bool Paint(int64_t nowMicros);
    /// Writes the client area as last drawn to a PNG file.
    bool WriteClientPng(const std::string& path, std::string* error) const;
    /// Gives the window the program's icon, the first time only. Called once
    /// a frame is on screen: decoding and sending every size takes about as
    /// long as drawing the first frame, and nobody sees the icon sooner.
    void SetIconOnce();

private:
    bool BindSurface();
    /// BindSurface for a window drawn through fTexture (Wayland).
    bool BindTexture();
    /// Sends the size limits SDL keeps to the window system again.
    void ResendSizeLimits();
    /// False while the window is larger than a surface may be.
    bool SizeWithinLimit();
    void ReleaseSurface();

    TForm& fForm;
    TSdlPlatform& fPlatform;
    SDL_Window* fWindow = nullptr;
    std::unique_ptr<TSdlHitTest> fHitTest;
    double fScale = 1;
    TSdlWindowPlace fPlace;
    uint32_t fId = 0;
    bool fShown = false;
    bool fPresentAll = false;
    /// Set when BindSurface took a new surface; Paint tells the form its size.
    bool fSurfaceRebound = false;
    bool fIconSet = false;
    /// The window surface (device pixels) and the cairo image drawn into.
    /// The image wraps the surface's pixels when the formats match;
    /// otherwise it is a separate buffer whose damaged part is converted
    /// into the surface. On Wayland there is no SDL surface: the damaged
    /// part is copied into fTexture instead.
    std::unique_ptr<TSdlTextureSurface> fTexture;
    SDL_Surface* fSurface = nullptr;
    int fSurfaceW = 0, fSurfaceH = 0;
    TCairoSurface fImage;
    bool fImageIsSurface = false;
    bool fSurfaceErrorReported = false;
    std::optional<int64_t> fStateCheckAt;
    bool fOversizeReported = false;
    std::optional<TWindowPos> fOversizeAsked;
    TPointerPlace fPointer;
    std::unique_ptr<TSdlPopups> fPopups;
    bool fLeavePending = false;
    /// Wayland: what notes the input serials the window menu names.
    std::shared_ptr<void> fInputSerials;
    /// The usable area of the window's display, in SDL's units, once read.
    mutable std::optional<SDL_Rect> fUsableBounds;
};

}  // namespace vostrel
