#pragma once
#include "gui/core/geometry.h"

namespace vostrel {

class IClipboard;
class TControl;
class TTheme;

/// What a control needs of the window it lies in: the hovered-control query,
/// damage to repaint, notice of changes the window must follow, the theme
/// and whether the window is shown. Controls never see the form itself.
class IRoot {
public:
    virtual ~IRoot() = default;
    /// The control under the pointer, or nullptr.
    virtual TControl* Hovered() const = 0;
    /// The control that holds the pointer's capture, or nullptr.
    virtual TControl* Captured() const = 0;
    /// Client-area rectangle, in window coordinates, that must be redrawn.
    virtual void InvalidateRect(const TRectF& r) = 0;
    /// The control's Cursor changed: the window shows it if the pointer is over it.
    virtual void CursorChanged(TControl* control) = 0;
    /// The control leaves the window: whatever the window holds of it (hover,
    /// capture, focus) lets go.
    virtual void ControlRemoved(TControl* control) = 0;
    /// The theme the window's controls are drawn with.
    virtual const TTheme& Theme() const = 0;
    /// Whether the window is shown (a hidden one runs no animations).
    virtual bool Showing() const = 0;
    /// Moves the keyboard focus to a control of the window; false when it
    /// cannot take it.
    virtual bool RequestFocus(TControl* control) = 0;
    /// The system clipboard (a text field's copy and paste).
    virtual IClipboard& Clipboard() = 0;
    /// Where a control marked BeyondWindow (a menu's panel) may be placed,
    /// in root coordinates: the screen's work area where the window shows
    /// such controls in popups of their own past its edges, else the
    /// client area.
    virtual TRectF PopupRoom() const = 0;
};

}  // namespace vostrel
