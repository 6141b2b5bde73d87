#pragma once
#include <cstdint>
#include "gui/core/cursor.h"

namespace vostrel {

/// What the window's frame does with a left press at a client point. For
/// anything but Normal the platform hands the press to the window manager:
/// an interactive move (Drag) or a resize from that edge or corner.
enum class TFrameHit : uint8_t {
    Normal,
    Drag,
    ResizeTopLeft,
    ResizeTop,
    ResizeTopRight,
    ResizeRight,
    ResizeBottomRight,
    ResizeBottom,
    ResizeBottomLeft,
    ResizeLeft,
};

/// A borderless window's resize zones: a band this deep along each edge;
/// the corner zones run this far along both sides from the corner.
constexpr float kFrameEdgeDepth = 4;
/// See kFrameEdgeDepth.
constexpr float kFrameCornerReach = 12;

/// The zone of a point in a client area of the given size, ignoring what
/// lies there; Normal when it is in none.
TFrameHit ResizeZoneAt(float x, float y, float width, float height);

/// The pointer shape that announces a hit: a resize arrow, else crDefault.
TCursor FrameHitCursor(TFrameHit hit);

/// Whether the hit is a resize zone.
inline bool IsResize(TFrameHit hit) { return hit >= TFrameHit::ResizeTopLeft; }
/// Whether the hit is a corner's resize zone.
inline bool IsCorner(TFrameHit hit) {
    return hit == TFrameHit::ResizeTopLeft || hit == TFrameHit::ResizeTopRight || hit == TFrameHit::ResizeBottomRight ||
           hit == TFrameHit::ResizeBottomLeft;
}

}  // namespace vostrel
