#include "gui/platform/sdl/internal/sdl_window.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "gui/form/internal/form_internal.h"
#include "gui/form/internal/form_painter.h"
#include "gui/core/internal/startup_timeline.h"
#include "gui/core/resource_store.h"
#include "gui/paint/bitmap.h"
#include "gui/platform/sdl/sdl_desktop_scale.h"
#include "gui/platform/sdl/internal/sdl_surface.h"
#include "gui/platform/sdl/internal/sdl_window_manager.h"
#include "gui/platform/sdl/sdl_x11.h"
#include "gui/platform/window_scale.h"

namespace vostrel {

namespace {

// The program's icon, largest first: SDL alone takes only the first.
constexpr int kIconSizes[] = {256, 128, 64, 48, 32, 16};

// cairo keeps alpha premultiplied; window icons want it straight.
TIconImage StraightAlpha(const TBitmap& bitmap) {
    TIconImage icon{bitmap.Width(), bitmap.Height(), {}};
    cairo_surface_t* s = bitmap.Surface();
    cairo_surface_flush(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    const bool hasAlpha = cairo_image_surface_get_format(s) == CAIRO_FORMAT_ARGB32;
    icon.argb.reserve(size_t(icon.width) * size_t(icon.height));
    for (int y = 0; y < icon.height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride));
        for (int x = 0; x < icon.width; ++x) {
            uint32_t p = row[x];
            const uint32_t a = hasAlpha ? p >> 24 : 255;
            if (a == 0) {
                p = 0;
            } else if (a < 255) {
                auto un = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
                p = a << 24 | un(p >> 16 & 255) << 16 | un(p >> 8 & 255) << 8 | un(p & 255);
            } else {
                p |= 0xFF000000u;
            }
            icon.argb.push_back(p);
        }
    }
    return icon;
}

// The largest window surface drawn: 16384 device pixels a side and 2^26
// pixels (256 MiB) in all, room for two 8K screens side by side. Any X
// client may resize the window; at 20000 × 20000 one frame took about 1 GB
// and seconds of CPU, and at 32767 × 32767 SDL's own size arithmetic
// overflows.
constexpr int kMaxSurfaceSide = 16384;
constexpr int64_t kMaxSurfacePixels = int64_t(1) << 26;

bool SurfaceFits(int w, int h) {
    return w <= kMaxSurfaceSide && h <= kMaxSurfaceSide && int64_t(w) * h <= kMaxSurfacePixels;
}

// The size within the limit to ask for instead: each side capped, then
// the height cut down until the area fits.
TWindowPos FittedSize(int w, int h) {
    w = std::clamp(w, 1, kMaxSurfaceSide);
    h = std::clamp(h, 1, kMaxSurfaceSide);
    if (int64_t(w) * h > kMaxSurfacePixels) h = int(kMaxSurfacePixels / w);
    return {w, h};
}

// High-DPI: on Wayland the window then has the output's pixels; X11
// windows are in device pixels either way. A Wayland window is drawn with
// OpenGL (sdl_texture_surface.h), which SDL would otherwise add by making
// the window anew.
SDL_Window* CreateSdlWindow(const TForm& form, double unitsPerLogical) {
    Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (SdlOnWayland()) flags |= SDL_WINDOW_OPENGL;
    if (form.BorderStyle() == TFmxFormBorderStyle::None) flags |= SDL_WINDOW_BORDERLESS;
    // No title yet: TForm::Show sets it next, through SetCaption.
    SDL_Window* w = SDL_CreateWindow(nullptr, SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                     std::max(1, DeviceSpan(form.ClientWidth(), unitsPerLogical)),
                                     std::max(1, DeviceSpan(form.ClientHeight(), unitsPerLogical)), flags);
    if (!w) throw ESdlError(std::string("cannot create a window: ") + SDL_GetError());
    return w;
}

}  // namespace

TSdlWindow::TSdlWindow(TForm& form, TSdlPlatform& platform)
    : fForm(form),
      fPlatform(platform),
      fScale(platform.Scale()),
      fPointer(form, [this]() -> std::optional<TPointF> {
          const auto at = X11PointerInWindow(fWindow);
          const double k = UnitsPerLogical();
          if (!at) return std::nullopt;
          return TPointF{float(at->first / k), float(at->second / k)};
      }) {
    fWindow = CreateSdlWindow(form, fScale);
    // The desktop's scale is read through the first window. When the window
    // has not the size that gives, it is made anew at that size rather than
    // resized: a window resized before it is first mapped later reports a
    // place it is not at (the resize's, after the window manager moved it),
    // and SDL believes it.
    // It never starts larger than the work area, nor at a scale at which
    // its title bar would not fit there.
    const TWindowPos size{form.ClientWidth(), form.ClientHeight()};
    const TWindowStart start = FitWindowToScreen(fPlatform.DesktopScale(fWindow), size, form.MinimumClientSize(), ScreenRoom());
    fScale = start.scale;
    if (!(start.size == size)) TFormDriver::HandleResize(form, start.size.X, start.size.Y);
    const double k = UnitsPerLogical();
    int w = 0, h = 0;
    SDL_GetWindowSize(fWindow, &w, &h);
    if (w != std::max(1, DeviceSpan(form.ClientWidth(), k)) || h != std::max(1, DeviceSpan(form.ClientHeight(), k))) {
        SDL_DestroyWindow(fWindow);
        fWindow = CreateSdlWindow(form, k);
    }
    fId = SDL_GetWindowID(fWindow);
    fPlace.SetWindow(fWindow);
    // A window manager that honours this never makes the window too large to draw.
    SDL_SetWindowMaximumSize(fWindow, kMaxSurfaceSide, kMaxSurfaceSide);
    if (SdlOnWayland()) {
        try {
            fTexture = std::make_unique<TSdlTextureSurface>(fWindow);
        } catch (const ESdlError&) {
            SDL_DestroyWindow(fWindow);
            throw;
        }
    }
    fPopups = std::make_unique<TSdlPopups>(form, fWindow, fPlatform.PopupWakeEvent());
    fInputSerials = WaylandInputSerials(fWindow);
    fPlatform.Register(fId, this);
    // Resize zones and drags go to the window manager (sdl_hit_test.h).
    fHitTest = std::make_unique<TSdlHitTest>(form, platform, [this] { return UnitsPerLogical(); });
    fHitTest->Install(fWindow);
    StartupStamp("window-created");
}

TSdlWindow::~TSdlWindow() {
    fPopups.reset();
    ReleaseSurface();
    fTexture.reset();
    fPlatform.Unregister(fId);
    SDL_DestroyWindow(fWindow);
}

void TSdlWindow::SetIconOnce() {
    if (fIconSet) return;
    fIconSet = true;
    const TResourceStore& store = ResourcesFor(&fForm);
    std::vector<TIconImage> icons;
    for (int size : kIconSizes) {
        auto bytes = store.Find("icons/vostrel-" + std::to_string(size) + ".png");
        TBitmap bitmap;
        if (bytes && bitmap.LoadFromPng(*bytes)) icons.push_back(StraightAlpha(bitmap));
    }
    if (icons.empty() || X11SetIconSet(fWindow, icons)) return;
    TIconImage& big = icons.front();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(big.argb.data(), big.width, big.height, 32, big.width * 4,
                                                        SDL_PIXELFORMAT_ARGB8888);
    if (!s) return;
    SDL_SetWindowIcon(fWindow, s);
    SDL_FreeSurface(s);
}

void TSdlWindow::Show() {
    StartupStamp("window-show");
    SDL_ShowWindow(fWindow);
    // On X11, SDL returns once the window is mapped.
    StartupStamp("window-mapped");
    // SDL's Wayland driver sends size limits only to a toplevel, which it
    // makes on showing the window (and drops on hiding it): the limits set
    // while it was hidden go now.
    if (SdlOnWayland()) ResendSizeLimits();
    fShown = true;
    fPresentAll = true;
}

void TSdlWindow::ResendSizeLimits() {
    int w = 0, h = 0;
    SDL_GetWindowMinimumSize(fWindow, &w, &h);
    if (w > 0 && h > 0) SDL_SetWindowMinimumSize(fWindow, w, h);
    SDL_GetWindowMaximumSize(fWindow, &w, &h);
    if (w > 0 && h > 0) SDL_SetWindowMaximumSize(fWindow, w, h);
}

void TSdlWindow::Hide() {
    fPopups->Clear();
    SDL_HideWindow(fWindow);
    fShown = false;
}

void TSdlWindow::SetCaption(const std::string& caption) {
    if (!X11SetTitle(fWindow, caption)) SDL_SetWindowTitle(fWindow, caption.c_str());
}

TWindowPos TSdlWindow::Position() const { return fPlace.Position(UnitsPerLogical()); }

TWindowPos TSdlWindow::ScreenOrigin() const { return fPlace.ScreenOrigin(); }

void TSdlWindow::SetPosition(TWindowPos pos) { fPlace.SetPosition(pos, UnitsPerLogical()); }

double TSdlWindow::UnitsPerLogical() const { return fScale / SdlPixelRatio(fWindow); }

void TSdlWindow::SetScale(double scale) {
    fUsableBounds.reset();  // the window may be on another display
    scale = FitWindowToScreen(scale, {}, fForm.MinimumClientSize(), ScreenRoom()).scale;
    if (scale == fScale) return;
    fScale = scale;
    const double k = UnitsPerLogical();
    SDL_SetWindowSize(fWindow, std::max(1, DeviceSpan(fForm.ClientWidth(), k)),
                      std::max(1, DeviceSpan(fForm.ClientHeight(), k)));
    // Everything is drawn anew at the new scale, into a surface of the new size.
    ReleaseSurface();
    fPresentAll = true;
}

void TSdlWindow::Moved(TWindowPos pos) {
    const bool moved = fPlace.Moved(pos);
    fUsableBounds.reset();
    if (moved) TFormDriver::HandleMoved(fForm);
}

// The display's usable area around the window. A Wayland client never
// learns where its window is: there the window is taken to be at the
// output's top-left, and the popups let the compositor slide them back
// onto the output where that guess was wrong. The area itself is a
// property of the root window (a round trip to ask on X11), and damage asks
// for the room often: it is read again only after the window moved, was
// resized or changed display.
TRectF TSdlWindow::WorkArea() const {
    if (!fUsableBounds) {
        const int display = SDL_GetWindowDisplayIndex(fWindow);
        SDL_Rect r{};
        if (display < 0 || SDL_GetDisplayUsableBounds(display, &r) != 0) return {};
        fUsableBounds = r;
    }
    const SDL_Rect& r = *fUsableBounds;
    TWindowPos at{r.x, r.y};
    if (!SdlOnWayland()) SDL_GetWindowPosition(fWindow, &at.X, &at.Y);
    const double k = UnitsPerLogical();
    return {float((r.x - at.X) / k), float((r.y - at.Y) / k), float((r.x + r.w - at.X) / k),
            float((r.y + r.h - at.Y) / k)};
}

TWindowPos TSdlWindow::ScreenRoom() const {
    const int display = SDL_GetWindowDisplayIndex(fWindow);
    SDL_Rect r{};
    if (display < 0 || SDL_GetDisplayUsableBounds(display, &r) != 0) return {};
    const double ratio = SdlPixelRatio(fWindow);
    return {int(r.w * ratio), int(r.h * ratio)};
}

TPointF TSdlWindow::EventPointer(uint32_t sdlWindowId, int x, int y) const {
    if (auto p = fPopups->ClientPoint(sdlWindowId, x, y)) return *p;
    return ClientPointer(x, y);
}

void TSdlWindow::SettlePointerLeave() {
    if (!std::exchange(fLeavePending, false)) return;
    SDL_Window* focus = SDL_GetMouseFocus();
    if (focus == fWindow || fPopups->HavePointer()) return;
    TFormDriver::MouseLeaveWindow(fForm);
}


void TSdlWindow::SetClientSize(int width, int height) {
    const double k = UnitsPerLogical();
    SDL_SetWindowSize(fWindow, std::max(1, DeviceSpan(width, k)), std::max(1, DeviceSpan(height, k)));
    TFormDriver::HandleResize(fForm, width, height);
}

void TSdlWindow::SetMinimumClientSize(int width, int height) {
    const double k = UnitsPerLogical();
    SDL_SetWindowMinimumSize(fWindow, std::clamp(DeviceSpan(width, k), 1, kMaxSurfaceSide),
                             std::clamp(DeviceSpan(height, k), 1, kMaxSurfaceSide));
}

void TSdlWindow::Resized(int width, int height) {
    fUsableBounds.reset();
    // SDL's Wayland driver reports a window that entered an output of
    // another scale as resized, with its pixels changed and its units not.
    if (fTexture) SetScale(SdlDesktopScale(fWindow).scale);
    const double k = UnitsPerLogical();
    TFormDriver::HandleResize(fForm, LogicalSpan(width, k, fForm.ClientWidth()), LogicalSpan(height, k, fForm.ClientHeight()));
}

TWindowState TSdlWindow::State() const {
    const Uint32 flags = SDL_GetWindowFlags(fWindow);
    if (flags & SDL_WINDOW_MINIMIZED) return TWindowState::wsMinimized;
    if (flags & SDL_WINDOW_MAXIMIZED) return TWindowState::wsMaximized;
    return TWindowState::wsNormal;
}

// Long enough for a window manager to answer, short enough that a glyph
// written for a refused request is not noticed.
constexpr int64_t kStateSettleMicros = 400'000;

void TSdlWindow::SetState(TWindowState state) {
    fStateCheckAt = fPlatform.Clock().NowMicros() + kStateSettleMicros;
    switch (state) {
        case TWindowState::wsMaximized: SDL_MaximizeWindow(fWindow); break;
        case TWindowState::wsMinimized: SDL_MinimizeWindow(fWindow); break;
        case TWindowState::wsNormal: SDL_RestoreWindow(fWindow); break;
    }
}

void TSdlWindow::CheckStateNow() {
    fStateCheckAt.reset();
    TFormDriver::HandleStateChanged(fForm);
}

void TSdlWindow::SetCursor(TCursor cursor) {
    SDL_Cursor* c = fPlatform.SystemCursor(cursor);
    if (c && c != SDL_GetCursor()) SDL_SetCursor(c);
}

void TSdlWindow::SetCapture(bool captured) { SDL_CaptureMouse(captured ? SDL_TRUE : SDL_FALSE); }

void TSdlWindow::ReleaseSurface() {
    fImage.reset();
    fSurface = nullptr;
    fSurfaceW = fSurfaceH = 0;
}

bool TSdlWindow::SizeWithinLimit() {
    int w = 0, h = 0;
    SDL_GetWindowSizeInPixels(fWindow, &w, &h);
    if (SurfaceFits(w, h)) {
        fOversizeAsked.reset();
        return true;
    }
    // Nothing is drawn at this size; the window is asked back within the
    // limit once per size, and the reason said once.
    const TWindowPos fitted = FittedSize(w, h);
    if (!fOversizeReported)
        std::fprintf(stderr,
                     "vostrel: the window is %d x %d pixels, more than can be drawn (at most %d a side and %lld "
                     "pixels in all); asking for %d x %d\n",
                     w, h, kMaxSurfaceSide, static_cast<long long>(kMaxSurfacePixels), fitted.X, fitted.Y);
    fOversizeReported = true;
    if (!fOversizeAsked || !(*fOversizeAsked == TWindowPos{w, h})) {
        fOversizeAsked = TWindowPos{w, h};
        // SDL sizes windows in its own units, device pixels over its pixel ratio.
        const double ratio = SdlPixelRatio(fWindow);
        SDL_SetWindowSize(fWindow, std::max(1, int(fitted.X / ratio)), std::max(1, int(fitted.Y / ratio)));
    }
    return false;
}

// The window surface changes with the window's size; a new one holds
// nothing yet, so the whole client area is drawn into it.
bool TSdlWindow::BindSurface() {
    if (!SizeWithinLimit()) {
        ReleaseSurface();
        return false;
    }
    if (fTexture) return BindTexture();
    // A window that can never be drawn must not run on unseen.
    SDL_Surface* s = SDL_GetWindowSurface(fWindow);
    if (!s) {
        const std::string why = *SDL_GetError() ? SDL_GetError() : "the video driver offers none";
        throw ESdlError("no window surface: " + why);
    }
    if (s == fSurface && s->w == fSurfaceW && s->h == fSurfaceH && fImage &&
        (!fImageIsSurface || cairo_image_surface_get_data(fImage.get()) == s->pixels))
        return true;
    ReleaseSurface();
    fImage = ImageForSurface(s, fImageIsSurface);
    if (cairo_surface_status(fImage.get()) != CAIRO_STATUS_SUCCESS) {
        if (!fSurfaceErrorReported) std::fprintf(stderr, "vostrel: cannot draw into the window surface\n");
        fSurfaceErrorReported = true;
        ReleaseSurface();
        return false;
    }
    fSurface = s;
    fSurfaceW = s->w;
    fSurfaceH = s->h;
    fSurfaceRebound = true;
    return true;
}

bool TSdlWindow::BindTexture() {
    const TWindowPos size = fTexture->PixelSize();
    if (fImage && size.X == fSurfaceW && size.Y == fSurfaceH) return true;
    ReleaseSurface();
    if (size.X <= 0 || size.Y <= 0) return false;
    fImageIsSurface = false;
    fImage.reset(cairo_image_surface_create(CAIRO_FORMAT_RGB24, size.X, size.Y));
    if (cairo_surface_status(fImage.get()) != CAIRO_STATUS_SUCCESS || !fTexture->Resize(size.X, size.Y)) {
        if (!fSurfaceErrorReported) std::fprintf(stderr, "vostrel: cannot draw into the window surface\n");
        fSurfaceErrorReported = true;
        ReleaseSurface();
        return false;
    }
    fSurfaceW = size.X;
    fSurfaceH = size.Y;
    fSurfaceRebound = true;
    return true;
}

bool TSdlWindow::Paint(int64_t nowMicros) {
    if (!fShown || (!TFormDriver::HasDamage(fForm) && !fPresentAll)) return false;
    const TStartupSpan span("paint");
    if (!BindSurface()) return false;
    // Before painting: a new surface is the client size the form lays out
    // for (the window manager may have resized the window meanwhile), then
    // the form's own pre-paint pass; painting itself changes nothing.
    if (fSurfaceRebound) {
        fSurfaceRebound = false;
        // A Wayland window's pixels at a fractional scale are its units
        // times the scale rounded up (449 for 299 at 1.5): the units say
        // the size. Elsewhere the surface has the window's size.
        TWindowPos size{fSurfaceW, fSurfaceH};
        double k = fScale;
        if (fTexture) {
            SDL_GetWindowSize(fWindow, &size.X, &size.Y);
            k = UnitsPerLogical();
        }
        TFormDriver::HandleResize(fForm, LogicalSpan(size.X, k, fForm.ClientWidth()),
                                  LogicalSpan(size.Y, k, fForm.ClientHeight()));
        fForm.InvalidateRect({0, 0, float(fForm.ClientWidth()), float(fForm.ClientHeight())});
        fPresentAll = true;
    }
    TFormDriver::PrepareToPaint(fForm);
    const TRectF damage = TFormDriver::TakeDamage(fForm);
    const TPixelRect px = PaintFormAtScale(fForm, fImage.get(), fScale, damage, nowMicros);
    fPopups->Paint(fScale, damage, nowMicros);
    SDL_Rect rect{0, 0, fSurfaceW, fSurfaceH};
    if (fTexture) {
        const SDL_Rect drawn{px.Left, px.Top, px.Width(), px.Height()};
        if (px.IsEmpty() && !fPresentAll) return false;
        fPresentAll = false;
        fTexture->Present(cairo_image_surface_get_data(fImage.get()), cairo_image_surface_get_stride(fImage.get()),
                          drawn);
        return true;
    }
    if (!px.IsEmpty()) {
        if (!fImageIsSurface) ConvertIntoSurface(fImage.get(), fSurface, px.Left, px.Top, px.Width(), px.Height());
        if (!fPresentAll) rect = {px.Left, px.Top, px.Width(), px.Height()};
    } else if (!fPresentAll) {
        return false;
    }
    fPresentAll = false;
    SDL_UpdateWindowSurfaceRects(fWindow, &rect, 1);
    return true;
}

bool TSdlWindow::WriteClientPng(const std::string& path, std::string* error) const {
    if (!fImage) {
        if (error) *error = "nothing drawn yet";
        return false;
    }
    const cairo_status_t status = cairo_surface_write_to_png(fImage.get(), path.c_str());
    if (status != CAIRO_STATUS_SUCCESS && error) *error = cairo_status_to_string(status);
    return status == CAIRO_STATUS_SUCCESS;
}

}  // namespace vostrel
