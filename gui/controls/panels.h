#pragma once
#include "gui/controls/styled_control.h"

namespace vostrel {

class TPanel : public TStyledControl {
public:
    explicit TPanel(TComponent* owner) : TStyledControl(owner) {
        SetSize(120, 100);
        SetCanFocus(false);
    }
    TAccessibleRole AccessibleRole() const override;
    void Paint(TCanvas& canvas) override;
};

enum class TCalloutPosition { Top, Left, Bottom, Right };

/// A panel with a pointer (the callout) on one side.
class TCalloutPanel : public TPanel {
public:
    explicit TCalloutPanel(TComponent* owner) : TPanel(owner) {}
    float CalloutWidth() const { return fCalloutWidth; }
    void SetCalloutWidth(float v) { ChangeLook(fCalloutWidth, v); }
    float CalloutLength() const { return fCalloutLength; }
    void SetCalloutLength(float v) { ChangeLook(fCalloutLength, v); }
    TCalloutPosition CalloutPosition() const { return fPosition; }
    void SetCalloutPosition(TCalloutPosition p) { ChangeLook(fPosition, p); }
    float CalloutOffset() const { return fOffset; }
    void SetCalloutOffset(float v) { ChangeLook(fOffset, v); }
    void Paint(TCanvas& canvas) override;

private:
    float fCalloutWidth = 23, fCalloutLength = 11, fOffset = 0;
    TCalloutPosition fPosition = TCalloutPosition::Top;
};

/// A header that expands and collapses the content below it.
class TExpander : public TTextControl {
public:
    explicit TExpander(TComponent* owner);
    TAccessibleRole AccessibleRole() const override;
    TAccessibleState AccessibleStates() const override;
    bool HasAccessibleClick() const override { return true; }
    /// A click lands on the header's caption: it expands or collapses, as there.
    TPointF AccessibleClickPoint() const override;
    bool IsExpanded() const { return fExpanded; }
    void SetIsExpanded(bool v);
    /// A check box in the header, left of the caption; a press on it
    /// toggles IsChecked and leaves the expander as it is.
    bool ShowCheck() const { return fShowCheck; }
    void SetShowCheck(bool v) { ChangeLook(fShowCheck, v); }
    bool IsChecked() const { return fChecked; }
    void SetIsChecked(bool v) { ChangeLook(fChecked, v); }
    /// Where the check box is drawn and pressed, in local coordinates.
    TRectF CheckRect() const;
    float ContentHeight() const { return fContentHeight; }
    void SetContentHeight(float h);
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
