#pragma once
/// \file
/// Which parts of a form a window shows in popups past its edges.
#include <vector>
#include "gui/core/geometry.h"

namespace vostrel {

class TControl;
class TForm;

/// One popup: the control it shows and the area it covers, in whole logical
/// pixels of the client area (it may lie past the client's edges), above
/// the popup at index Parent, or above the window itself (-1).
struct TPopupArea {
    TRectF Rect;                        ///< the area, in logical client pixels
    const TControl* Control = nullptr;  ///< the control it shows
    int Parent = -1;                    ///< the popup it lies above, or -1 for the window
    /// Same area, control and parent.
    bool operator==(const TPopupArea&) const = default;
};

/// The popups a form needs now, parents before their children: each shown
/// BeyondWindow control that does not lie wholly inside the client area, and
/// every shown BeyondWindow control inside one that is in a popup (a
/// cascade of a panel past the edge goes with it, so the window never draws
/// over a popup's part). A control that fits stays in the window and is
/// drawn there, as any other.
std::vector<TPopupArea> PopupAreas(const TForm& form);

/// An area widened, in logical pixels, to edges that are whole logical and
/// whole device pixels at a scale (even ones at 1.5): a popup's pixels then
/// lie on the window's own grid, and what is drawn at a logical offset
/// (text is placed in logical pixels) comes out the same as in the window.
TRectF OnDevicePixels(const TRectF& area, double scale);

}  // namespace vostrel
