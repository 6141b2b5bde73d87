#pragma once
// The host's own SDL window as a form's window handle; internal to the SDL
// platform (sdl_host.h is the public side).
#include <SDL.h>

#include <memory>

#include "gui/core/weak.h"
#include "gui/controls/control.h"
#include "gui/form/pointer_place.h"
#include "gui/paint/cairo_ptr.h"
#include "gui/platform/backend.h"
#include "gui/platform/sdl/internal/sdl_hit_test.h"
#include "gui/platform/sdl/internal/sdl_window_place.h"

namespace vostrel {

class TSdlHost;

/// Stands for the host's window: the form's requests act on it (place,
/// size, state, cursor, title), and the form is drawn into an image of its
/// pixels that the host puts over its own frame.
class TSdlHostWindow : public IWindowHandle {
public:
    TSdlHostWindow(TForm& form, TSdlHost& host);
    ~TSdlHostWindow() override;

    void Show() override;
    /// The form was closed: the host hears of it; its window stays.
    void Hide() override;
    void SetCaption(const std::string& caption) override;
    TWindowPos Position() const override { return fPlace.Position(UnitsPerLogical()); }
    TWindowPos ScreenOrigin() const override { return fPlace.ScreenOrigin(); }
    void SetPosition(TWindowPos pos) override { fPlace.SetPosition(pos, UnitsPerLogical()); }
    void SetClientSize(int width, int height) override;
    void SetMinimumClientSize(int width, int height) override;
    TWindowState State() const override;
    void SetState(TWindowState state) override;
    void SetCursor(TCursor cursor) override;
    void SetCapture(bool captured) override;
    void Invalidate(const TRectF&) override {}
    double Scale() const override { return fScale; }
    bool ShowWindowMenu(TPointF client) override;
    bool Lower() override;

    /// The form the window shows.
    TForm& Form() const { return fForm; }
    /// SDL's window units per logical pixel.
    double UnitsPerLogical() const;
    /// Where the window is and was asked to go.
    TSdlWindowPlace& Place() { return fPlace; }
    /// What the form was last told of the pointer's place.
    TPointerPlace& Pointer() { return fPointer; }
    /// The hit test installed on the window.
    TSdlHitTest& HitTest() { return *fHitTest; }
    /// Whether a press at a client point is the form's: a control of its
    /// own lies there (the bar, an open panel), not the host's area.
    bool Takes(TPointF client) const;
    /// Whether a control is the host's part.
    bool IsHostArea(const TControl* control) const { return control == fHostArea.Get(); }
    /// The window's size changed (SDL's units): the form follows.
    void Resized();
    /// Draws the form's damage into the image; the device pixels drawn.
    std::optional<SDL_Rect> Paint(int64_t nowMicros);
    /// The image painted into (null before the first Paint).
    cairo_surface_t* Image() const { return fImage.get(); }

private:
    bool BindImage();

    TForm& fForm;
    TSdlHost& fHost;
    double fScale = 1;
    TSdlWindowPlace fPlace;
    TPointerPlace fPointer;
    std::unique_ptr<TSdlHitTest> fHitTest;
    /// Behind everything, the whole client area: the host's part. It takes
    /// presses (so that a click on the host's content closes an open menu
    /// as a click elsewhere does) but the host gets them.
    TWeak<TControl> fHostArea;
    TCairoSurface fImage;
    bool fRebound = false;
    SDL_Cursor* fCursor = nullptr;
};

}  // namespace vostrel
