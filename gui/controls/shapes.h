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
    explicit TShape(TComponent* owner);
    TBrush& Fill() { return fFill; }
    TStrokeBrush& Stroke() { return fStroke; }
    const TBrush& Fill() const { return fFill; }
    const TStrokeBrush& Stroke() const { return fStroke; }

private:
    TBrush fFill{TBrushKind::Solid, TAlphaColors::White};
    TStrokeBrush fStroke{TBrushKind::Solid, TAlphaColors::Black};
};

class TRectangle : public TShape {
public:
    explicit TRectangle(TComponent* owner);
    float XRadius() const { return fXRadius; }
    float YRadius() const { return fYRadius; }
    void SetXRadius(float v) { ChangeLook(fXRadius, v); }
    void SetYRadius(float v) { ChangeLook(fYRadius, v); }
    TSides Sides() const { return fSides; }
    void SetSides(TSides s) { ChangeLook(fSides, s); }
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
    explicit TText(TComponent* owner);
    const std::string& Text() const { return fText; }
    void SetText(const std::string& t);
    TTextSettings& TextSettings() { return fTextSettings; }
    const TTextSettings& TextSettings() const { return fTextSettings; }
    void Paint(TCanvas& canvas) override;

private:
    std::string fText;
    TTextSettings fTextSettings;
};

}  // namespace vostrel
