// Popups on Wayland: an xdg_popup of the window's own xdg_surface (or of
// its parent popup's), placed exactly where asked, without a grab (a grab
// would take the keyboard from the window, and its loss closes the menu)
// and without the compositor's adjustments (the program places and flips
// its popups itself). Its pixels go through wl_shm buffers; its pointer
// input comes from the link's pointer (wayland_popup_link.h).
#include <SDL.h>
#include <SDL_syswm.h>
#include <cairo.h>
#include <wayland-client.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "gui/platform/sdl/internal/popup_surface.h"
#include "gui/platform/sdl/internal/wayland_popup_link.h"
#include "gui/platform/sdl/internal/wayland_shm_buffer.h"
#include "viewporter-client-protocol.h"
#include "xdg-shell-client-protocol.h"

namespace vostrel {

namespace {

// Rounds up, forgiving what float arithmetic adds to a whole number.
int CeilPixels(double v) { return std::max(1, int(std::ceil(v - 1e-6))); }

TPixelRect Union(const TPixelRect& a, const TPixelRect& b) {
    if (a.IsEmpty()) return b;
    if (b.IsEmpty()) return a;
    return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right), std::max(a.Bottom, b.Bottom)};
}

TPixelRect Clip(const TPixelRect& r, int width, int height) {
    return {std::max(r.Left, 0), std::max(r.Top, 0), std::min(r.Right, width), std::min(r.Bottom, height)};
}

// Where a popup goes, in whole logical pixels (the compositor's units).
struct TPlace {
    int X = 0, Y = 0, W = 0, H = 0;  // relative to the window's client origin
    double Scale = 1;
    bool operator==(const TPlace&) const = default;
};

class TWaylandPopup final : public IPopupSurface, public IPopupPointerTarget {
public:
    TWaylandPopup(SDL_Window* owner, std::shared_ptr<TWaylandPopupLink> link, TPopupInput input)
        : fOwner(owner), fLink(std::move(link)), fInput(std::move(input)) {}

    ~TWaylandPopup() override {
        Hide();
        for (TWaylandPopup* child : fChildren) child->fParent = nullptr;
        SetParent(nullptr);
        fBuffers.clear();
        if (fCanvas) cairo_surface_destroy(fCanvas);
        wl_display_flush(fLink->Display());
    }

    bool Place(const TRectF& area, double scale, IPopupSurface* parent) override {
        auto* above = dynamic_cast<TWaylandPopup*>(parent);
        if (parent && (!above || !above->fPopup)) return false;
        if (!(scale > 0) || area.IsEmpty()) return false;
        const TPlace want{int(std::lround(area.Left)), int(std::lround(area.Top)), CeilPixels(area.Width()),
                          CeilPixels(area.Height()), scale};
        if (fPopup && !fDismissed && want == fPlace && above == fParent) return true;
        Hide();
        SetParent(above);
        fPlace = want;
        fPlaced = true;
        const int width = CeilPixels(want.W * scale), height = CeilPixels(want.H * scale);
        if (!fCanvas || cairo_image_surface_get_width(fCanvas) != width ||
            cairo_image_surface_get_height(fCanvas) != height) {
            if (fCanvas) cairo_surface_destroy(fCanvas);
            fCanvas = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
            fBuffers.clear();
        }
        fPresented = false;
        return ShowTree();
    }

    cairo_surface_t* Image() override { return fCanvas; }

    void Present(const TPixelRect& drawn) override {
        if (!fCanvas) return;
        const int width = cairo_image_surface_get_width(fCanvas), height = cairo_image_surface_get_height(fCanvas);
        const TPixelRect damage = Clip(drawn, width, height);
        for (auto& buffer : fBuffers) buffer->Stale = Union(buffer->Stale, damage);
        if (!fPopup || fDismissed) return;
        // The first frame on a surface shows all of it.
        Commit(fPresented ? damage : TPixelRect{0, 0, width, height});
    }

    void PointerEvent(const TPopupPointer& event) override {
        if (fInput) fInput(event);
    }
    int CursorScale() const override { return int(std::ceil(fPlace.Scale - 1e-6)); }

private:
    // Device pixels per buffer pixel: the whole scale the compositor is told
    // of; a fractional one goes through a viewport, where there is one.
    bool Viewported() const { return fLink->Viewporter() && fPlace.Scale != std::round(fPlace.Scale); }
    int BufferScale() const { return Viewported() ? 1 : CursorScale(); }

    void SetParent(TWaylandPopup* parent) {
        if (fParent == parent) return;
        if (fParent) std::erase(fParent->fChildren, this);
        fParent = parent;
        if (fParent) fParent->fChildren.push_back(this);
    }

    // This popup and the popups above it, made again where they were: a
    // popup's role cannot outlive its parent's.
    bool ShowTree() {
        if (!Show()) return false;
        ShowChildren();
        return true;
    }
    void ShowChildren() {
        for (TWaylandPopup* child : fChildren) {
            if (!child->fPlaced || !child->Show()) continue;
            if (child->fPresented) child->Commit({0, 0, 1 << 30, 1 << 30});
            child->ShowChildren();
        }
    }

    bool Show() {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (!SDL_GetWindowWMInfo(fOwner, &info) || info.subsystem != SDL_SYSWM_WAYLAND) return false;
        xdg_surface* parentXdg = fParent ? fParent->fXdg : info.info.wl.xdg_surface;
        if (!parentXdg) return false;  // a hidden window, or a parent popup gone
        int parentW = 0, parentH = 0;
        if (fParent) {
            parentW = fParent->fPlace.W;
            parentH = fParent->fPlace.H;
        } else {
            SDL_GetWindowSize(fOwner, &parentW, &parentH);  // the compositor's units on Wayland
        }
        const int x = fParent ? fPlace.X - fParent->fPlace.X : fPlace.X;
        const int y = fParent ? fPlace.Y - fParent->fPlace.Y : fPlace.Y;

        fSurface = wl_compositor_create_surface(fLink->Compositor());
        if (Viewported()) {
            fViewport = wp_viewporter_get_viewport(fLink->Viewporter(), fSurface);
            wp_viewport_set_destination(fViewport, fPlace.W, fPlace.H);
        } else {
            wl_surface_set_buffer_scale(fSurface, BufferScale());
        }
        // Role objects start on the link's own queue, so that waiting for the
        // first configure dispatches nothing of SDL's.
        fXdg = xdg_wm_base_get_xdg_surface(fLink->WmBaseForSetup(), fSurface);
        static const xdg_surface_listener kXdgSurface = {&Configure};
        xdg_surface_add_listener(fXdg, &kXdgSurface, this);
        // The anchor must lie inside the parent; the offset carries the popup
        // past its edges.
        xdg_positioner* positioner = xdg_wm_base_create_positioner(fLink->WmBaseForSetup());
        const int ax = std::clamp(x, 0, std::max(parentW - 1, 0)), ay = std::clamp(y, 0, std::max(parentH - 1, 0));
        xdg_positioner_set_size(positioner, fPlace.W, fPlace.H);
        xdg_positioner_set_anchor_rect(positioner, ax, ay, 1, 1);
        xdg_positioner_set_anchor(positioner, XDG_POSITIONER_ANCHOR_TOP_LEFT);
        xdg_positioner_set_gravity(positioner, XDG_POSITIONER_GRAVITY_BOTTOM_RIGHT);
        xdg_positioner_set_constraint_adjustment(positioner, XDG_POSITIONER_CONSTRAINT_ADJUSTMENT_NONE);
        xdg_positioner_set_offset(positioner, x - ax, y - ay);
        fPopup = xdg_surface_get_popup(fXdg, parentXdg, positioner);
        xdg_positioner_destroy(positioner);
        static const xdg_popup_listener kPopup = {&PopupConfigure, &PopupDone, &Repositioned};
        xdg_popup_add_listener(fPopup, &kPopup, this);
        fConfigured = false;
        fDismissed = false;
        wl_surface_commit(fSurface);
        for (int i = 0; i < 4 && !fConfigured; ++i)
            if (wl_display_roundtrip_queue(fLink->Display(), fLink->SetupQueue()) < 0) break;
        wl_display_dispatch_queue_pending(fLink->Display(), fLink->SetupQueue());
        // Later configures and the dismissal come with SDL's events.
        wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(fXdg), nullptr);
        wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(fPopup), nullptr);
        fLink->Route(fSurface, this);
        if (!fConfigured) {
            Hide();
            return false;
        }
        return true;
    }

    void Hide() {
        for (TWaylandPopup* child : fChildren) child->Hide();
        if (fSurface) fLink->Unroute(fSurface);
        if (fPopup) xdg_popup_destroy(fPopup);
        if (fXdg) xdg_surface_destroy(fXdg);
        if (fViewport) wp_viewport_destroy(fViewport);
        if (fSurface) wl_surface_destroy(fSurface);
        fPopup = nullptr;
        fXdg = nullptr;
        fViewport = nullptr;
        fSurface = nullptr;
        fMapped = false;
    }

    // A popup is mapped by its first buffer, and only above a mapped parent.
    void EnsureMapped() {
        if (fMapped || !fPopup || !fCanvas) return;
        Commit({0, 0, 1 << 30, 1 << 30});
    }

    TShmBuffer* FreeBuffer() {
        for (auto& buffer : fBuffers)
            if (!buffer->Busy()) return buffer.get();
        // Both held by the compositor (it keeps the last until the next is
        // shown): one more.
        const int bufferScale = BufferScale();
        const int width = Viewported() ? cairo_image_surface_get_width(fCanvas) : fPlace.W * bufferScale;
        const int height = Viewported() ? cairo_image_surface_get_height(fCanvas) : fPlace.H * bufferScale;
        auto buffer = TShmBuffer::Make(fLink->Shm(), width, height);
        if (!buffer) return nullptr;
        fBuffers.push_back(std::move(buffer));
        return fBuffers.back().get();
    }

    // Brings a free buffer up to the picture and shows it.
    void Commit(TPixelRect damage) {
        if (fParent) fParent->EnsureMapped();
        TShmBuffer* buffer = FreeBuffer();
        if (!buffer) return;
        cairo_surface_flush(fCanvas);
        const int width = cairo_image_surface_get_width(fCanvas), height = cairo_image_surface_get_height(fCanvas);
        if (buffer->Width() == width && buffer->Height() == height) {
            const TPixelRect stale = Clip(Union(buffer->Stale, damage), width, height);
            const int stride = cairo_image_surface_get_stride(fCanvas);
            const unsigned char* from = cairo_image_surface_get_data(fCanvas);
            for (int row = stale.Top; row < stale.Bottom; ++row)
                std::memcpy(buffer->Pixels() + row * buffer->Stride() + stale.Left * 4,
                            from + row * stride + stale.Left * 4, size_t(stale.Width()) * 4);
        } else {
            // A fractional scale without a viewport: the picture is enlarged
            // to the next whole scale, all of it.
            cairo_surface_t* target = cairo_image_surface_create_for_data(
                buffer->Pixels(), CAIRO_FORMAT_ARGB32, buffer->Width(), buffer->Height(), buffer->Stride());
            cairo_t* cr = cairo_create(target);
            cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
            cairo_scale(cr, double(buffer->Width()) / width, double(buffer->Height()) / height);
            cairo_set_source_surface(cr, fCanvas, 0, 0);
            cairo_paint(cr);
            cairo_destroy(cr);
            cairo_surface_destroy(target);
            damage = {0, 0, buffer->Width(), buffer->Height()};
        }
        buffer->Stale = {};
        damage = Clip(damage, buffer->Width(), buffer->Height());
        wl_surface_attach(fSurface, buffer->Buffer(), 0, 0);
        wl_surface_damage_buffer(fSurface, damage.Left, damage.Top, damage.Width(), damage.Height());
        wl_surface_commit(fSurface);
        buffer->MarkBusy();
        fMapped = true;
        fPresented = true;
        // The loop waits on the display's socket next: what is asked must be sent.
        wl_display_flush(fLink->Display());
    }

    static void Configure(void* data, xdg_surface* surface, uint32_t serial) {
        xdg_surface_ack_configure(surface, serial);
        static_cast<TWaylandPopup*>(data)->fConfigured = true;
    }
    static void PopupConfigure(void*, xdg_popup*, int32_t, int32_t, int32_t, int32_t) {}
    static void PopupDone(void* data, xdg_popup*) {
        auto* self = static_cast<TWaylandPopup*>(data);
        self->fDismissed = true;
        self->PointerEvent({TPopupPointer::TKind::Dismissed});
    }
    static void Repositioned(void*, xdg_popup*, uint32_t) {}

    SDL_Window* fOwner;
    std::shared_ptr<TWaylandPopupLink> fLink;
    TPopupInput fInput;
    TWaylandPopup* fParent = nullptr;
    std::vector<TWaylandPopup*> fChildren;

    TPlace fPlace;
    bool fPlaced = false;      // asked for a place, which it keeps while its parent is made again
    bool fPresented = false;   // drawn since placed
    bool fMapped = false;      // a buffer committed to the current surface
    bool fConfigured = false;
    bool fDismissed = false;   // by the compositor (popup_done)

    wl_surface* fSurface = nullptr;
    wp_viewport* fViewport = nullptr;
    xdg_surface* fXdg = nullptr;
    xdg_popup* fPopup = nullptr;
    cairo_surface_t* fCanvas = nullptr;  // the picture, kept whole across buffers
    std::vector<std::unique_ptr<TShmBuffer>> fBuffers;
};

}  // namespace

std::unique_ptr<IPopupSurface> CreateWaylandPopup(SDL_Window* owner, TPopupInput input) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!owner || !SDL_GetWindowWMInfo(owner, &info) || info.subsystem != SDL_SYSWM_WAYLAND) return nullptr;
    auto link = TWaylandPopupLink::For(info.info.wl.display);
    if (!link) return nullptr;
    return std::make_unique<TWaylandPopup>(owner, std::move(link), std::move(input));
}

}  // namespace vostrel
