#pragma once
#include <string>
#include "gui/controls/control.h"
#include "gui/paint/text_settings.h"
#include "gui/paint/brush.h"

namespace vostrel {

// Which edges of a rectangle its stroke draws.

/// Base of the filled and stroked shapes.
class TShape : public TControl {
public:
    /// A shape owned by owner: white fill, black stroke 1 pixel thick.
    explicit TShape(TComponent* owner);
    /// The fill and the outline, changed in place (`Fill().SetColor(...)`).
    /// @{
    TBrush& Fill() { return fFill; }
    TStrokeBrush& Stroke() { return fStroke; }
    /// @}
    /// The fill and the outline.
    /// @{
    const TBrush& Fill() const { return fFill; }
    const TStrokeBrush& Stroke() const { return fStroke; }
    /// @}

private:
    TBrush fFill{TBrushKind::Solid, TAlphaColors::White};
    TStrokeBrush fStroke{TBrushKind::Solid, TAlphaColors::Black};
};

/// A rectangle, its corners optionally rounded and its edges stroked one by one.
class TRectangle : public TShape {
public:
    /// A 50 × 50 rectangle owned by owner.
    explicit TRectangle(TComponent* owner);
    /// The corner radii, in logical pixels (0: square).
    /// @{
    float XRadius() const { return fXRadius; }
    float YRadius() const { return fYRadius; }
    /// @}
    /// Sets a corner radius.
    /// @{
    void SetXRadius(float v) { ChangeLook(fXRadius, v); }
    void SetYRadius(float v) { ChangeLook(fYRadius, v); }
    /// @}
    /// Which edges the stroke draws (all by default).
    /// @{
    TSides Sides() const { return fSides; }
    void SetSides(TSides s) { ChangeLook(fSides, s); }
    /// @}
    void Paint(TCanvas& canvas) override;
    /// Fill or stroke, not both. A subclass whose Paint draws more must
    /// answer again.
    bool PaintsOneShape() const override;

private:
    float fXRadius = 0, fYRadius = 0;
    TSides fSides = AllSides;
};

/// Plain text drawn with its own settings (no style involved).
class TText : public TControl {
public:
    /// A 100 × 50 text owned by owner.
    explicit TText(TComponent* owner);
    /// The text, UTF-8.
    /// @{
    const std::string& Text() const { return fText; }
    void SetText(const std::string& t);
    /// @}
    /// Font, colour, alignment and wrapping, changed in place.
    /// @{
    TTextSettings& TextSettings() { return fTextSettings; }
    const TTextSettings& TextSettings() const { return fTextSettings; }
    /// @}
    void Paint(TCanvas& canvas) override;

private:
    std::string fText;
    TTextSettings fTextSettings;
};

}  // namespace vostrel
