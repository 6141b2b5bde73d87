#pragma once
#include "gui/core/geometry.h"

namespace vostrel {

// Where a menu panel goes, in whole-window coordinates. `natural` is the
// panel where it opens when there is room (under its bar label, or to the
// right of its item overlapping it by one unit), at its full height;
// `anchor` is its opener; `room` is where panels may lie
// (IRoot::PopupRoom). A drop-down flips above its label and a cascade to
// the left of its item where the natural side has no room and the other
// has; where neither has, a cascade takes the side with more room and
// slides into the room, and a drop-down too tall for either side takes
// all of the side with more room (it then scrolls), as a cascade taller
// than the room takes the room's height. Sideways a drop-down slides into
// the room; one wider than the room starts at its left edge. A panel that
// fits comes back as `natural`.
//
// Right to left, all of it is mirrored: `natural` is then under the label
// with their right edges together, or to the left of the item; a cascade
// flips to the right, and a drop-down wider than the room ends at its
// right edge.
enum class TMenuOpening { Below, Beside };

TRectF PlaceMenuPanel(TMenuOpening opening, const TRectF& natural, const TRectF& anchor, const TRectF& room,
                      bool rightToLeft = false);

// Where a panel opens when there is room, in whole-window coordinates:
// `leftToRight` (under the label from its left edge, or right of the item)
// mirrored about the opener when the menu reads right to left.
TRectF NaturalMenuPanel(const TRectF& leftToRight, const TRectF& anchor, bool rightToLeft);

}  // namespace vostrel
