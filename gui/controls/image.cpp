/*
 * Draws a shared bitmap inside the control's bounds less its margins, placing it by the wrap mode.
 * The margins are built with a callback that repaints, so editing them redraws the image the same
 * way SetBitmap and SetWrapMode do through ChangeLook.
 */
#include "gui/controls/image.h"

#include <algorithm>
#include <cmath>
#include "gui/paint/canvas.h"

namespace vostrel {

// The lambda handed to the margins repaints on each margin change; the 100 × 100 size applies
// until layout sets another.
TImage::TImage(TComponent* owner) : TControl(owner), fBitmapMargins([this] { Repaint(); }) { SetSize(100, 100); }

void TImage::Paint(TCanvas& canvas) {
    if (fBitmap.IsEmpty()) return;
    const TBounds& m = fBitmapMargins;
    // Edges, not a size: with a 100 × 100 image and margins of 10 all round, the area runs from
    // 10,10 to 90,90.
    const TRectF area{m.Left(), m.Top(), Width() - m.Right(), Height() - m.Bottom()};
    // Margins that meet or cross leave an empty area, and nothing is drawn.
    if (area.IsEmpty()) return;
    const float bw = float(fBitmap.Width()), bh = float(fBitmap.Height());
    const TRectF src{0, 0, bw, bh};
    // The picture at a scale, centred in the area.
    auto centred = [&](float scale) {
        const float w = bw * scale, h = bh * scale;
        return TRectF::FromSize(area.Left + (area.Width() - w) / 2, area.Top + (area.Height() - h) / 2, w, h);
    };
    // The smaller ratio keeps the whole picture inside: a 200 × 50 bitmap in an 80 × 80 area gets
    // min(0.4, 1.6) = 0.4, drawn 80 × 20 at 30 below the area's top.
    const float fit = std::min(area.Width() / bw, area.Height() / bh);
    switch (fWrapMode) {
        case TImageWrapMode::Fit:
            canvas.DrawBitmap(fBitmap, src, centred(fit));
            break;
        case TImageWrapMode::Place:  // like Fit, but never enlarged
            canvas.DrawBitmap(fBitmap, src, centred(std::min(fit, 1.0f)));
            break;
        case TImageWrapMode::Stretch:
            canvas.DrawBitmap(fBitmap, src, area);
            break;
        case TImageWrapMode::Original:
        case TImageWrapMode::Center: {
            // At natural size the picture can overrun the area, so both modes clip to it.
            const TRectF dst = fWrapMode == TImageWrapMode::Center ? centred(1)
                                                                   : TRectF::FromSize(area.Left, area.Top, bw, bh);
            canvas.Save();
            canvas.IntersectClip(area);
            canvas.DrawBitmap(fBitmap, src, dst);
            canvas.Restore();
            break;
        }
        case TImageWrapMode::Tile: {
            canvas.Save();
            canvas.IntersectClip(area);
            // Tiles start at the area's top-left; the last row and column overrun and the clip
            // trims them.
            for (float y = area.Top; y < area.Bottom; y += bh)
                for (float x = area.Left; x < area.Right; x += bw)
                    canvas.DrawBitmap(fBitmap, src, TRectF::FromSize(x, y, bw, bh));
            canvas.Restore();
            break;
        }
    }
}

TAccessibleRole TImage::AccessibleRole() const { return GivenRoleOr(TAccessibleRole::Image); }

}  // namespace vostrel
