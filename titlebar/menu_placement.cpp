#include "titlebar/internal/menu_placement.h"

#include <algorithm>

namespace vostrel {

namespace {

// Across a cascade's item: after it (natural), else flipped before it.
float Across(float natural, float size, float flipped, float lo, float hi) {
    if (natural + size <= hi) return natural;
    if (flipped >= lo) return flipped;
    // Neither side holds it: the one with more room, slid into the room.
    const bool after = hi - natural >= (flipped + size) - lo;
    const float start = after ? natural : flipped;
    return std::clamp(start, lo, std::max(lo, hi - size));
}

// Along the other axis: where it opens, slid back into the room.
float Along(float natural, float size, float lo, float hi) {
    if (natural + size <= hi && natural >= lo) return natural;
    return std::clamp(natural, lo, std::max(lo, hi - size));
}

// Left and right exchanged about the middle of [lo, hi].
TRectF MirroredIn(const TRectF& r, float lo, float hi) { return {lo + hi - r.Right, r.Top, lo + hi - r.Left, r.Bottom}; }

TRectF PlaceLeftToRight(TMenuOpening opening, const TRectF& natural, const TRectF& anchor, const TRectF& room);

}  // namespace

TRectF NaturalMenuPanel(const TRectF& leftToRight, const TRectF& anchor, bool rightToLeft) {
    return rightToLeft ? MirroredIn(leftToRight, anchor.Left, anchor.Right) : leftToRight;
}

TRectF PlaceMenuPanel(TMenuOpening opening, const TRectF& natural, const TRectF& anchor, const TRectF& room,
                      bool rightToLeft) {
    if (!rightToLeft) return PlaceLeftToRight(opening, natural, anchor, room);
    // The same rule in a mirror: the room's middle stays where it is.
    const auto mirror = [&room](const TRectF& r) { return MirroredIn(r, room.Left, room.Right); };
    return mirror(PlaceLeftToRight(opening, mirror(natural), mirror(anchor), room));
}

namespace {

TRectF PlaceLeftToRight(TMenuOpening opening, const TRectF& natural, const TRectF& anchor, const TRectF& room) {
    // A panel keeps its width; only its height gives way (it scrolls).
    const float w = natural.Width();
    float h = natural.Height();
    float x = natural.Left, y = natural.Top;
    if (opening == TMenuOpening::Below) {
        x = Along(natural.Left, w, room.Left, room.Right);
        // Above ends on the label's top edge, as below starts under it.
        const float below = room.Bottom - natural.Top, above = anchor.Top - room.Top;
        if (h <= below) return TRectF::FromSize(x, y, w, h);
        if (h <= above) return TRectF::FromSize(x, anchor.Top - h, w, h);
        // Too tall for either side: the side with more room, all of it.
        h = std::max(0.0f, std::max(below, above));
        y = below >= above ? natural.Top : anchor.Top - h;
        return TRectF::FromSize(x, y, w, h);
    }
    // Beside: to the left it overlaps the item by the same one unit.
    h = std::min(h, room.Height());
    const float overlap = anchor.Right - natural.Left;
    x = Across(natural.Left, w, anchor.Left + overlap - w, room.Left, room.Right);
    y = Along(natural.Top, h, room.Top, room.Bottom);
    return TRectF::FromSize(x, y, w, h);
}

}  // namespace

}  // namespace vostrel
