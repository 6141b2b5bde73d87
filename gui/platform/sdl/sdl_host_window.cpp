/*
 * Fits a form into a window that a TSdlHost owns, so the form draws over the host's own frame
 * instead of filling the window. The constructor sizes the form to the window, hides its
 * background and puts a hit-testing layout behind its other controls, which lets Takes tell the
 * form's points from the host's. Paint renders only the damaged area into a Cairo ARGB32 image the
 * size of the window's pixels, clearing that area first so the host's content shows wherever the
 * form draws nothing. Sizes pass between logical units and window units through UnitsPerLogical.
 */
#include "gui/platform/sdl/internal/sdl_host_window.h"

#include <cairo.h>

#include <algorithm>
#include <vector>

#include "gui/controls/layout.h"
#include "gui/form/internal/form_internal.h"
#include "gui/form/internal/form_painter.h"
#include "gui/platform/sdl/internal/sdl_input.h"
#include "gui/platform/sdl/internal/sdl_window_manager.h"
#include "gui/platform/sdl/sdl_desktop_scale.h"
#include "gui/platform/sdl/sdl_host.h"
#include "gui/platform/sdl/sdl_x11.h"
#include "gui/platform/window_scale.h"

namespace vostrel {

TSdlHostWindow::TSdlHostWindow(TForm& form, TSdlHost& host)
    : fForm(form),
      fHost(host),
      fScale(SdlDesktopScale(host.Window()).scale),
      fPointer(form, [this]() -> std::optional<TPointF> {
          // No position known gives no point; otherwise window units are divided by
          // UnitsPerLogical to get the form's logical coordinates.
          const auto at = X11PointerInWindow(fHost.Window());
          if (!at) return std::nullopt;
          const double k = UnitsPerLogical();
          return TPointF{float(at->first / k), float(at->second / k)};
      }) {
    fPlace.SetWindow(host.Window());
    // The form is the window's size, whatever it asked for: the host made it.
    Resized();
    // Only what the form draws shows over the host's frame.
    if (TControl* background = form.Background()) background->SetVisible(false);
    // This layout fills the client area and takes hits, so any point the form's own controls leave
    // free lands on it, and Takes counts that point as the host's.
    auto* area = new TLayout(&form);
    area->SetParent(&form);
    area->SetHitTest(true);
    area->SetAlign(TAlignLayout::Contents);
    // Behind what the form had: the others come to the front, in order.
    std::vector<TFmxObject*> others;
    for (int i = 0; i < form.ChildrenCount(); ++i)
        if (TFmxObject* c = form.Children(i); c != area && c != form.Background()) others.push_back(c);
    for (TFmxObject* c : others) c->BringToFront();
    fHostArea = area;
    // The hit test asks for the ratio on each use rather than keeping one, since scale and pixel
    // ratio can change after construction.
    fHitTest = std::make_unique<TSdlHitTest>(form, host, [this] { return UnitsPerLogical(); });
    fHitTest->Install(host.Window());
}

TSdlHostWindow::~TSdlHostWindow() {
    // Removed before the hit-test member is destroyed, which happens only after this body runs.
    SDL_SetWindowHitTest(fHost.Window(), nullptr, nullptr);
    if (fCursor) SDL_FreeCursor(fCursor);
}

// No control at the point, or only the background layout, means the point belongs to the host.
bool TSdlHostWindow::Takes(TPointF client) const {
    const TControl* hit = fForm.ObjectAtPoint(client);
    return hit && hit != fHostArea.Get();
}

// For example, a scale of 2 with a pixel ratio of 2 gives 1 window unit per logical unit; with a
// ratio of 1 it gives 2.
double TSdlHostWindow::UnitsPerLogical() const { return fScale / SdlPixelRatio(fHost.Window()); }

void TSdlHostWindow::Show() { fForm.InvalidateRect({0, 0, float(fForm.ClientWidth()), float(fForm.ClientHeight())}); }

void TSdlHostWindow::Hide() { fHost.Closed(); }

void TSdlHostWindow::SetCaption(const std::string& caption) {
    if (!X11SetTitle(fHost.Window(), caption)) SDL_SetWindowTitle(fHost.Window(), caption.c_str());
}

void TSdlHostWindow::SetClientSize(int width, int height) {
    const double k = UnitsPerLogical();
    // Each side is kept at least 1, whatever the conversion rounds to.
    SDL_SetWindowSize(fHost.Window(), std::max(1, DeviceSpan(width, k)), std::max(1, DeviceSpan(height, k)));
    Resized();
}

void TSdlHostWindow::SetMinimumClientSize(int width, int height) {
    const double k = UnitsPerLogical();
    SDL_SetWindowMinimumSize(fHost.Window(), std::max(1, DeviceSpan(width, k)), std::max(1, DeviceSpan(height, k)));
}

void TSdlHostWindow::Resized() {
    int w = 0, h = 0;
    SDL_GetWindowSize(fHost.Window(), &w, &h);
    const double k = UnitsPerLogical();
    // The window's size is the source of truth here; the form is told its size in logical units.
    TFormDriver::HandleResize(fForm, LogicalSpan(w, k, fForm.ClientWidth()), LogicalSpan(h, k, fForm.ClientHeight()));
}

TWindowState TSdlHostWindow::State() const {
    const Uint32 flags = SDL_GetWindowFlags(fHost.Window());
    if (flags & SDL_WINDOW_MINIMIZED) return TWindowState::wsMinimized;
    if (flags & SDL_WINDOW_MAXIMIZED) return TWindowState::wsMaximized;
    return TWindowState::wsNormal;
}

void TSdlHostWindow::SetState(TWindowState state) {
    switch (state) {
        case TWindowState::wsMaximized: SDL_MaximizeWindow(fHost.Window()); break;
        case TWindowState::wsMinimized: SDL_MinimizeWindow(fHost.Window()); break;
        case TWindowState::wsNormal: SDL_RestoreWindow(fHost.Window()); break;
    }
}

// The host may set cursors of its own over its content; the form sets one
// only where the pointer is over it or a resize edge.
void TSdlHostWindow::SetCursor(TCursor cursor) {
    // On failure the current cursor stays; the old one is freed only after the new one is set, so
    // the window never holds a freed cursor.
    SDL_Cursor* c = SDL_CreateSystemCursor(SdlSystemCursor(cursor));
    if (!c) return;
    SDL_SetCursor(c);
    if (fCursor) SDL_FreeCursor(fCursor);
    fCursor = c;
}

void TSdlHostWindow::SetCapture(bool captured) { SDL_CaptureMouse(captured ? SDL_TRUE : SDL_FALSE); }

bool TSdlHostWindow::ShowWindowMenu(TPointF client) {
    return SdlShowWindowMenu(fHost.Window(), *this, UnitsPerLogical(), client);
}

bool TSdlHostWindow::Lower() { return SdlLowerWindow(fHost.Window()); }

// The image has the window's pixels; a new one is all damage.
bool TSdlHostWindow::BindImage() {
    int w = 0, h = 0;
    SDL_GetWindowSizeInPixels(fHost.Window(), &w, &h);
    // An empty window has no image, so nothing is painted.
    if (w <= 0 || h <= 0) return false;
    // The same pixel size keeps the image and what was drawn on it.
    if (fImage && cairo_image_surface_get_width(fImage.get()) == w && cairo_image_surface_get_height(fImage.get()) == h)
        return true;
    fImage.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
    // Cairo hands back an error surface rather than null, so the status decides; a failed surface
    // is dropped.
    if (cairo_surface_status(fImage.get()) != CAIRO_STATUS_SUCCESS) {
        fImage.reset();
        return false;
    }
    // A new pixel size means the form's logical size is worked out again and the whole form is
    // repainted.
    Resized();
    fForm.InvalidateRect({0, 0, float(fForm.ClientWidth()), float(fForm.ClientHeight())});
    return true;
}

std::optional<SDL_Rect> TSdlHostWindow::Paint(int64_t nowMicros) {
    // Nullopt tells the caller there is nothing new to upload.
    if (!fForm.Visible() || !TFormDriver::HasDamage(fForm)) return std::nullopt;
    if (!BindImage()) return std::nullopt;
    TFormDriver::PrepareToPaint(fForm);
    const TRectF damage = TFormDriver::TakeDamage(fForm);
    cairo_surface_t* image = fImage.get();
    // The logical damage is turned into pixels at fScale, given the image's size.
    const TPixelRect px = DevicePixels(damage, fScale, cairo_image_surface_get_width(image),
                                       cairo_image_surface_get_height(image));
    if (px.IsEmpty()) return std::nullopt;
    // The form paints over what is there: the damage is cleared first, so
    // that where it draws nothing the host's frame shows.
    {
        TCairoContext context(cairo_create(image));
        cairo_set_operator(context.get(), CAIRO_OPERATOR_CLEAR);
        cairo_rectangle(context.get(), px.Left, px.Top, px.Width(), px.Height());
        cairo_fill(context.get());
    }
    PaintFormAtScale(fForm, image, fScale, damage, nowMicros);
    // The rectangle is in image pixels, the part of the image the host has to copy up.
    return SDL_Rect{px.Left, px.Top, px.Width(), px.Height()};
}

}  // namespace vostrel
