#include "gui/platform/sdl/sdl_window.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "gui/form/form.h"
#include "gui/form/form_painter.h"
#include "gui/loader/resource_store.h"
#include "gui/paint/bitmap.h"
#include "gui/platform/sdl/sdl_x11.h"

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

}  // namespace

TSdlWindow::TSdlWindow(TForm& form, TSdlPlatform& platform) : fForm(form), fPlatform(platform) {
    Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE;
    if (form.BorderStyle() == TFmxFormBorderStyle::None) flags |= SDL_WINDOW_BORDERLESS;
    fWindow = SDL_CreateWindow(form.Caption().c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                               std::max(1, form.ClientWidth()), std::max(1, form.ClientHeight()), flags);
    if (!fWindow) throw ESdlError(std::string("cannot create a window: ") + SDL_GetError());
    fId = SDL_GetWindowID(fWindow);
    // A window manager that honours this never makes the window too large to draw.
    SDL_SetWindowMaximumSize(fWindow, kMaxSurfaceSide, kMaxSurfaceSide);
    fPlatform.Register(fId, this);
    // Resize zones and drags go to the window manager (sdl_hit_test.h).
    fHitTest = std::make_unique<TSdlHitTest>(form, platform);
    fHitTest->Install(fWindow);
}

TSdlWindow::~TSdlWindow() {
    ReleaseSurface();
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
    SDL_ShowWindow(fWindow);
    fShown = true;
    fPresentAll = true;
}

void TSdlWindow::Hide() {
    SDL_HideWindow(fWindow);
    fShown = false;
}

void TSdlWindow::SetCaption(const std::string& caption) { SDL_SetWindowTitle(fWindow, caption.c_str()); }

// Moves go through the window manager and are confirmed later. Until the
// confirmation of the last one arrives, the place asked for is the answer:
// otherwise a late confirmation of an earlier move would be read back, and
// a drag that sets Left then Top would lose steps. A move the window
// manager never confirms (it chose another place) stops counting after
// half a second.
TWindowPos TSdlWindow::Position() const {
    if (fRequested && SDL_GetTicks64() - fRequestedAt < 500) return *fRequested;
    TWindowPos p;
    SDL_GetWindowPosition(fWindow, &p.X, &p.Y);
    return p;
}

void TSdlWindow::SetPosition(TWindowPos pos) {
    fRequested = pos;
    fLastRequested = pos;
    fRequestedAt = SDL_GetTicks64();
    SDL_SetWindowPosition(fWindow, pos.X, pos.Y);
}

bool TSdlWindow::RecentlyMoved() const { return fRequestedAt && SDL_GetTicks64() - fRequestedAt < 1000; }

TWindowPos TSdlWindow::GlobalPointer() {
    TWindowPos p;
    SDL_GetGlobalMouseState(&p.X, &p.Y);
    return p;
}

TPointF TSdlWindow::ClientPointer(int x, int y) const {
    if (!RecentlyMoved()) return {float(x), float(y)};
    const TWindowPos g = GlobalPointer();
    return {float(g.X - fLastRequested.X), float(g.Y - fLastRequested.Y)};
}

void TSdlWindow::Moved(TWindowPos pos) {
    if (fRequested && *fRequested == pos) fRequested.reset();
}

void TSdlWindow::SetClientSize(int width, int height) {
    SDL_SetWindowSize(fWindow, std::max(1, width), std::max(1, height));
    fForm.HandleResize(width, height);
}

void TSdlWindow::SetMinimumClientSize(int width, int height) {
    SDL_SetWindowMinimumSize(fWindow, std::clamp(width, 1, kMaxSurfaceSide), std::clamp(height, 1, kMaxSurfaceSide));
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
    fForm.HandleStateChanged();
}

void TSdlWindow::SetCursor(TCursor cursor) {
    SDL_Cursor* c = fPlatform.SystemCursor(cursor);
    if (c && c != SDL_GetCursor()) SDL_SetCursor(c);
}

void TSdlWindow::SetCapture(bool captured) { SDL_CaptureMouse(captured ? SDL_TRUE : SDL_FALSE); }

void TSdlWindow::ReleaseSurface() {
    if (fImage) cairo_surface_destroy(fImage);
    fImage = nullptr;
    fSurface = nullptr;
    fSurfaceW = fSurfaceH = 0;
}

// The window surface changes with the window's size; a new one holds
// nothing yet, so the whole client area is drawn into it.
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
        SDL_SetWindowSize(fWindow, fitted.X, fitted.Y);
    }
    return false;
}

bool TSdlWindow::BindSurface() {
    if (!SizeWithinLimit()) {
        ReleaseSurface();
        return false;
    }
    // A window that can never be drawn must not run on unseen.
    SDL_Surface* s = SDL_GetWindowSurface(fWindow);
    if (!s) {
        const std::string why = *SDL_GetError() ? SDL_GetError() : "the video driver offers none";
        throw ESdlError("no window surface: " + why);
    }
    if (s == fSurface && s->w == fSurfaceW && s->h == fSurfaceH && fImage &&
        (!fImageIsSurface || cairo_image_surface_get_data(fImage) == s->pixels))
        return true;
    ReleaseSurface();
    const Uint32 format = s->format->format;
    fImageIsSurface = (format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888) && !SDL_MUSTLOCK(s) &&
                      s->pitch % 4 == 0;
    if (fImageIsSurface)
        fImage = cairo_image_surface_create_for_data(static_cast<unsigned char*>(s->pixels),
                                                     format == SDL_PIXELFORMAT_ARGB8888 ? CAIRO_FORMAT_ARGB32
                                                                                        : CAIRO_FORMAT_RGB24,
                                                     s->w, s->h, s->pitch);
    else
        fImage = cairo_image_surface_create(CAIRO_FORMAT_RGB24, s->w, s->h);
    if (cairo_surface_status(fImage) != CAIRO_STATUS_SUCCESS) {
        if (!fSurfaceErrorReported) std::fprintf(stderr, "vostrel: cannot draw into the window surface\n");
        fSurfaceErrorReported = true;
        ReleaseSurface();
        return false;
    }
    fSurface = s;
    fSurfaceW = s->w;
    fSurfaceH = s->h;
    fForm.HandleResize(s->w, s->h);
    fForm.InvalidateRect({0, 0, float(s->w), float(s->h)});
    fPresentAll = true;
    return true;
}

bool TSdlWindow::Paint(int64_t nowMicros) {
    if (!fShown || (!fForm.HasDamage() && !fPresentAll)) return false;
    if (!BindSurface()) return false;
    const TRectF damage = fForm.TakeDamage().Intersect({0, 0, float(fSurfaceW), float(fSurfaceH)});
    SDL_Rect rect{0, 0, fSurfaceW, fSurfaceH};
    if (!damage.IsEmpty()) {
        // Whole pixels, so that anti-aliased edges at the border are redrawn too.
        const int x0 = int(std::floor(damage.Left)), y0 = int(std::floor(damage.Top));
        const int x1 = int(std::ceil(damage.Right)), y1 = int(std::ceil(damage.Bottom));
        cairo_t* cr = cairo_create(fImage);
        cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
        cairo_clip(cr);
        PaintForm(fForm, cr, TRectF{float(x0), float(y0), float(x1), float(y1)}, nowMicros);
        cairo_destroy(cr);
        cairo_surface_flush(fImage);
        if (!fImageIsSurface) {
            const int stride = cairo_image_surface_get_stride(fImage);
            const unsigned char* src = cairo_image_surface_get_data(fImage) + y0 * stride + x0 * 4;
            if (SDL_MUSTLOCK(fSurface)) SDL_LockSurface(fSurface);
            auto* dst = static_cast<unsigned char*>(fSurface->pixels) + y0 * fSurface->pitch +
                        x0 * fSurface->format->BytesPerPixel;
            SDL_ConvertPixels(x1 - x0, y1 - y0, SDL_PIXELFORMAT_RGB888, src, stride, fSurface->format->format, dst,
                              fSurface->pitch);
            if (SDL_MUSTLOCK(fSurface)) SDL_UnlockSurface(fSurface);
        }
        if (!fPresentAll) rect = {x0, y0, x1 - x0, y1 - y0};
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
    const cairo_status_t status = cairo_surface_write_to_png(fImage, path.c_str());
    if (status != CAIRO_STATUS_SUCCESS && error) *error = cairo_status_to_string(status);
    return status == CAIRO_STATUS_SUCCESS;
}
