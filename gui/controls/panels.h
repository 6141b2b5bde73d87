#pragma once
#include "gui/controls/styled_control.h"

namespace vostrel {

/// A plain area drawn with the theme's Panel colours; it takes no focus.
class TPanel : public TStyledControl {
public:
    /// A panel 120 × 100, owned by owner.
    explicit TPanel(TComponent* owner) : TStyledControl(owner) {
        SetSize(120, 100);
        SetCanFocus(false);
    }
    TAccessibleRole AccessibleRole() const override;
    void Paint(TCanvas& canvas) override;
};

/// The side of a callout panel its pointer stands on.
enum class TCalloutPosition { Top, Left, Bottom, Right };

/// A panel with a pointer (the callout) on one side.
class TCalloutPanel : public TPanel {
public:
    /// A callout panel owned by owner, its pointer at the top.
    explicit TCalloutPanel(TComponent* owner) : TPanel(owner) {}
    /// The pointer's width at its base, in logical pixels.
    /// @{
    float CalloutWidth() const { return fCalloutWidth; }
    void SetCalloutWidth(float v) { ChangeLook(fCalloutWidth, v); }
    /// @}
    /// How far the pointer reaches out, in logical pixels.
    /// @{
    float CalloutLength() const { return fCalloutLength; }
    void SetCalloutLength(float v) { ChangeLook(fCalloutLength, v); }
    /// @}
    /// The side the pointer stands on.
    /// @{
    TCalloutPosition CalloutPosition() const { return fPosition; }
    void SetCalloutPosition(TCalloutPosition p) { ChangeLook(fPosition, p); }
    /// @}
    /// How far the pointer is moved along its side from the middle, in logical
    /// pixels.
    /// @{
    float CalloutOffset() const { return fOffset; }
    void SetCalloutOffset(float v) { ChangeLook(fOffset, v); }
    /// @}
    void Paint(TCanvas& canvas) override;

private:
    float fCalloutWidth = 23, fCalloutLength = 11, fOffset = 0;
    TCalloutPosition fPosition = TCalloutPosition::Top;
};

/// A header that expands and collapses the content below it.
class TExpander : public TTextControl {
public:
    /// An expander 200 wide owned by owner, expanded, with no content height yet.
    explicit TExpander(TComponent* owner);
    TAccessibleRole AccessibleRole() const override;
    TAccessibleState AccessibleStates() const override;
    bool HasAccessibleClick() const override { return true; }
    /// A click lands on the header's caption: it expands or collapses, as there.
    TPointF AccessibleClickPoint() const override;
    /// Whether the content below the header shows.
    /// @{
    bool IsExpanded() const { return fExpanded; }
    void SetIsExpanded(bool v);
    /// @}
    /// A check box in the header, left of the caption; a press on it
    /// toggles IsChecked and leaves the expander as it is.
    bool ShowCheck() const { return fShowCheck; }
    /// Sets ShowCheck.
    void SetShowCheck(bool v) { ChangeLook(fShowCheck, v); }
    /// Whether the header's check box is checked.
    /// @{
    bool IsChecked() const { return fChecked; }
    void SetIsChecked(bool v) { ChangeLook(fChecked, v); }
    /// @}
    /// Where the check box is drawn and pressed, in local coordinates.
    TRectF CheckRect() const;
    /// The content's height below the header, in logical pixels; the expander's
    /// height is the header's plus this while expanded.
    /// @{
    float ContentHeight() const { return fContentHeight; }
    void SetContentHeight(float h);
    /// @}
    /// The header's height, in logical pixels.
    static constexpr float HeaderHeight = 25;
    void MouseDown(TMouseButton button, TShiftState shift, float x, float y) override;
    /// Space and Enter expand or collapse it.
    void KeyDown(TKeyCode& key, char32_t& keyChar, TShiftState shift) override;
    void Paint(TCanvas& canvas) override;

private:
    bool fExpanded = true;
    bool fShowCheck = false;
    bool fChecked = false;
    float fContentHeight = 0;
};

}  // namespace vostrel
