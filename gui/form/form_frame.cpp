// The window frame's part in pointer input: which presses go to the window
// manager (resize zones along the edges of a borderless window, and the
// areas that drag the window where only the window manager can move it).
//
// Who wins where a resize zone meets the controls: an edge's zone takes a
// press only where the control under the point is the window's own
// surface — nothing, a control that drags the window, or a backdrop that
// spans the whole client area. Anything laid over that (an open menu
// panel, an edit at the edge, a caption button along the top) keeps its
// presses. A corner's zone takes every press: a user aims at the corner to
// resize, so a close button there keeps the rest of its square, and not
// the outermost pixels. A maximised (or minimised) window, and one the
// window manager frames, has no zones: the close button then reaches the
// screen's corner.
#include "gui/form/application.h"
#include "gui/form/form.h"
#include "gui/form/window_frame.h"

namespace vostrel {

TFrameHit ResizeZoneAt(float x, float y, float width, float height) {
    if (!(x >= 0 && y >= 0 && x < width && y < height)) return TFrameHit::Normal;
    const bool left = x < kFrameEdgeDepth, right = x >= width - kFrameEdgeDepth;
    const bool top = y < kFrameEdgeDepth, bottom = y >= height - kFrameEdgeDepth;
    if (!left && !right && !top && !bottom) return TFrameHit::Normal;
    const bool nearLeft = x < kFrameCornerReach, nearRight = x >= width - kFrameCornerReach;
    const bool nearTop = y < kFrameCornerReach, nearBottom = y >= height - kFrameCornerReach;
    if ((top && nearLeft) || (left && nearTop)) return TFrameHit::ResizeTopLeft;
    if ((top && nearRight) || (right && nearTop)) return TFrameHit::ResizeTopRight;
    if ((bottom && nearLeft) || (left && nearBottom)) return TFrameHit::ResizeBottomLeft;
    if ((bottom && nearRight) || (right && nearBottom)) return TFrameHit::ResizeBottomRight;
    if (top) return TFrameHit::ResizeTop;
    if (bottom) return TFrameHit::ResizeBottom;
    return left ? TFrameHit::ResizeLeft : TFrameHit::ResizeRight;
}

TCursor FrameHitCursor(TFrameHit hit) {
    switch (hit) {
        case TFrameHit::ResizeTop:
        case TFrameHit::ResizeBottom: return crSizeNS;
        case TFrameHit::ResizeLeft:
        case TFrameHit::ResizeRight: return crSizeWE;
        case TFrameHit::ResizeTopLeft:
        case TFrameHit::ResizeBottomRight: return crSizeNWSE;
        case TFrameHit::ResizeTopRight:
        case TFrameHit::ResizeBottomLeft: return crSizeNESW;
        default: return crDefault;
    }
}

TFrameHit TForm::FrameHitAt(TPointF client) const { return FrameHitFor(client, ObjectAtPoint(client)); }

bool TForm::IsWindowSurface(const TControl* hit) const {
    if (!hit || hit->DragsWindow()) return true;
    const TRectF r = hit->AbsoluteRect();
    return r.Left <= 0 && r.Top <= 0 && r.Right >= float(fClientWidth) && r.Bottom >= float(fClientHeight);
}

TFrameHit TForm::FrameHitFor(TPointF client, const TControl* hit) const {
    const auto width = float(fClientWidth), height = float(fClientHeight);
    if (fBorderStyle == TFmxFormBorderStyle::None && WindowState() == TWindowState::wsNormal) {
        const TFrameHit zone = ResizeZoneAt(client.X, client.Y, width, height);
        if (zone != TFrameHit::Normal && (IsCorner(zone) || IsWindowSurface(hit))) return zone;
    }
    const bool drags = hit && hit->DragsWindow();
    TApplication* app = Application();
    if (drags && app && !app->Platform().CanPlaceWindows()) return TFrameHit::Drag;
    return TFrameHit::Normal;
}

}  // namespace vostrel
