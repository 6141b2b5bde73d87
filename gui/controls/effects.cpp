#include "gui/controls/effects.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "gui/controls/control.h"
#include "gui/controls/shapes.h"
#include "gui/paint/canvas.h"
#include "gui/paint/paths.h"

namespace vostrel {

namespace {

// One box-filter pass over n samples `step` bytes apart; samples beyond
// the ends read as `outside`.
void BoxPass(uint8_t* data, int n, int step, int radius, int outside, std::vector<int>& line) {
    line.resize(size_t(n));
    for (int i = 0; i < n; ++i) line[size_t(i)] = data[i * step];
    auto at = [&](int i) { return i < 0 || i >= n ? outside : line[size_t(i)]; };
    const int window = 2 * radius + 1;
    int sum = 0;
    for (int i = -radius; i <= radius; ++i) sum += at(i);
    for (int i = 0; i < n; ++i) {
        data[i * step] = uint8_t((sum + window / 2) / window);
        sum += at(i + radius + 1) - at(i - radius);
    }
}

// Three box passes each way: close to a gaussian reaching 3 * radius.
void BlurA8(cairo_surface_t* mask, int radius, int outside) {
    cairo_surface_flush(mask);
    uint8_t* data = cairo_image_surface_get_data(mask);
    const int w = cairo_image_surface_get_width(mask);
    const int h = cairo_image_surface_get_height(mask);
    const int stride = cairo_image_surface_get_stride(mask);
    std::vector<int> line;
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y) BoxPass(data + y * stride, w, 1, radius, outside, line);
        for (int x = 0; x < w; ++x) BoxPass(data + x, h, stride, radius, outside, line);
    }
    cairo_surface_mark_dirty(mask);
}

// Doubles the blurred coverage: the shape's edge (half covered after the
// blur) glows at full strength and the glow fades from there.
void Strengthen(cairo_surface_t* mask) {
    cairo_surface_flush(mask);
    uint8_t* data = cairo_image_surface_get_data(mask);
    const int w = cairo_image_surface_get_width(mask);
    const int h = cairo_image_surface_get_height(mask);
    const int stride = cairo_image_surface_get_stride(mask);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t& v = data[y * stride + x];
            v = uint8_t(std::min(255, 2 * v));
        }
    cairo_surface_mark_dirty(mask);
}

}  // namespace

void TEffect::SetEnabled(bool v) {
    if (v == fEnabled) return;
    // Both before and after: the area an outer glow covers comes and goes.
    RepaintTarget();
    fEnabled = v;
    RepaintTarget();
}

TControl* TEffect::Target() const { return dynamic_cast<TControl*>(Parent()); }

void TEffect::RepaintTarget() {
    if (TControl* t = Target()) t->Repaint();
}

void TGlowEffectBase::SetGlowColor(TAlphaColor c) {
    if (c == fGlowColor) return;
    fGlowColor = c;
    RepaintTarget();
}

void TGlowEffectBase::SetSoftness(float s) {
    if (s == fSoftness) return;
    // The extent follows softness: the old area and the new one both change.
    RepaintTarget();
    fSoftness = s;
    RepaintTarget();
}

void TGlowEffectBase::SetOpacity(float o) {
    if (o == fOpacity) return;
    fOpacity = o;
    RepaintTarget();
}

// The glow spreads up to ten pixels per unit of softness around the shape.
float TGlowEffect::Extent() const { return 10.0f * Softness() + 2.0f; }

TCairoSurface TGlowEffectBase::Render(const TGlowKey& key, float pad) {
    const double k = key.Scale;
    const int w = int(std::ceil((key.Width + 2 * pad) * k));
    const int h = int(std::ceil((key.Height + 2 * pad) * k));
    const TCairoSurface mask(cairo_image_surface_create(CAIRO_FORMAT_A8, w, h));
    {
        const TCairoContext cr(cairo_create(mask.get()));
        cairo_scale(cr.get(), k, k);
        cairo_set_source_rgba(cr.get(), 0, 0, 0, 1);
        if (IsInner()) {
            // Everything outside the shape is covered; blurring bleeds it inwards.
            cairo_paint(cr.get());
            cairo_set_operator(cr.get(), CAIRO_OPERATOR_CLEAR);
            RoundRectPath(cr.get(), TRectF::FromSize(0, 0, key.Width, key.Height), key.XRadius, key.YRadius);
        } else {
            RoundRectPath(cr.get(), TRectF::FromSize(pad, pad, key.Width, key.Height), key.XRadius, key.YRadius);
        }
        cairo_fill(cr.get());
    }  // the context goes before the blur reads the mask's pixels
    if (IsInner()) {
        const float reach = std::min(key.Width, key.Height) / 2 * std::max(0.0f, key.Softness);
        BlurA8(mask.get(), std::max(1, int(reach * k / 3)), 255);
    } else {
        BlurA8(mask.get(), std::max(1, int(pad * k / 3)), 0);
    }
    ++fBlurCount;
    Strengthen(mask.get());

    TCairoSurface out(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
    const TCairoContext cr(cairo_create(out.get()));
    cairo_scale(cr.get(), k, k);
    if (IsInner()) {
        RoundRectPath(cr.get(), TRectF::FromSize(0, 0, key.Width, key.Height), key.XRadius, key.YRadius);
        cairo_clip(cr.get());
    }
    SetSourceColor(cr.get(), key.Color, std::clamp(key.Opacity, 0.0f, 1.0f));
    cairo_identity_matrix(cr.get());
    cairo_mask_surface(cr.get(), mask.get(), 0, 0);
    return out;  // cr goes first, flushing its drawing into out
}

void TGlowEffectBase::PaintGlow(TCanvas& canvas) {
    const TControl* target = Target();
    if (!target || target->Width() <= 0 || target->Height() <= 0 || fOpacity <= 0 || AlphaOf(fGlowColor) == 0)
        return;
    TGlowKey key;
    key.Width = target->Width();
    key.Height = target->Height();
    if (auto* rect = dynamic_cast<const TRectangle*>(target)) {
        key.XRadius = rect->XRadius();
        key.YRadius = rect->YRadius();
    }
    key.Softness = fSoftness;
    key.Opacity = fOpacity;
    key.Color = fGlowColor;
    cairo_t* cr = canvas.Cairo();
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    // Blurred at the resolution it lands on, up to the largest desktop
    // scale (a control enlarged further gets a softer glow, not a huge
    // one); drawn turned or stretched, one resolution is as good as another.
    if (m.xy == 0 && m.yx == 0 && m.xx == m.yy && m.xx > 0) key.Scale = std::min(m.xx, 4.0);
    const float pad = IsInner() ? 0.0f : std::ceil(Extent());
    if (!fCache || !(key == fCacheKey)) {
        fCache.reset();  // before the new one is made: two large glows need not coexist
        fCache = Render(key, pad);
        fCacheKey = key;
    }
    cairo_save(cr);
    cairo_scale(cr, 1 / key.Scale, 1 / key.Scale);
    cairo_set_source_surface(cr, fCache.get(), -pad * key.Scale, -pad * key.Scale);
    cairo_paint(cr);
    cairo_restore(cr);
}

}  // namespace vostrel
