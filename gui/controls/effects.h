#pragma once
#include "gui/core/fmx_object.h"
#include "gui/paint/cairo_ptr.h"
#include "gui/paint/color.h"

namespace vostrel {

class TControl;
class TCanvas;

/// An effect draws on its parent control. Changing it repaints the parent.
class TEffect : public TFmxObject {
public:
    /// An effect owned by owner; it draws once its parent is a control.
    explicit TEffect(TComponent* owner) : TFmxObject(owner) {}
    TEffect* AsEffect() override { return this; }
    /// Whether the effect is drawn.
    /// @{
    bool Enabled() const { return fEnabled; }
    void SetEnabled(bool v);
    /// @}
    /// The control the effect draws on (its parent), or nullptr.
    TControl* Target() const;
    /// How far the effect draws beyond its parent's bounds.
    virtual float Extent() const { return 0; }

protected:
    void ParentChanging() override { RepaintTarget(); }
    void ParentChanged() override { RepaintTarget(); }
    /// Asks the target to redraw its visual extent.
    void RepaintTarget();

private:
    bool fEnabled = true;
};

/// Glow around (outer) or inside (inner) the parent's shape.
class TGlowEffectBase : public TEffect {
public:
    /// A glow owned by owner: gold, softness 0.4, opacity 0.9.
    explicit TGlowEffectBase(TComponent* owner) : TEffect(owner) {}
    /// The glow's colour (ARGB).
    /// @{
    TAlphaColor GlowColor() const { return fGlowColor; }
    void SetGlowColor(TAlphaColor c);
    /// @}
    /// How soft the glow is; its extent past the shape grows with it.
    /// @{
    float Softness() const { return fSoftness; }
    void SetSoftness(float s);
    /// @}
    /// The glow's opacity, 0 to 1.
    /// @{
    float Opacity() const { return fOpacity; }
    void SetOpacity(float o);
    /// @}

    /// Draws the glow in the target's own coordinates. The blurred picture
    /// is kept and reused until size, colour, softness, opacity or the
    /// target's corner radii change.
    void PaintGlow(TCanvas& canvas);
    /// How many times the glow has been computed (blurred) so far.
    int BlurCount() const { return fBlurCount; }

protected:
    /// Whether the glow lies inside the shape.
    virtual bool IsInner() const { return false; }

private:
    struct TGlowKey {
        float Width = -1, Height = -1, XRadius = 0, YRadius = 0, Softness = 0, Opacity = 0;
        TAlphaColor Color = 0;
        /// Device pixels per unit of the target: the glow is blurred at the
        /// resolution it lands on.
        double Scale = 1;
        bool operator==(const TGlowKey&) const = default;
    };
    TCairoSurface Render(const TGlowKey& key, float pad);

    TAlphaColor fGlowColor = TAlphaColors::Gold;
    float fSoftness = 0.4f;
    float fOpacity = 0.9f;
    TCairoSurface fCache;
    TGlowKey fCacheKey;
    int fBlurCount = 0;
};

/// A glow round the outside of the parent's shape.
class TGlowEffect : public TGlowEffectBase {
public:
    /// A glow owned by owner.
    explicit TGlowEffect(TComponent* owner) : TGlowEffectBase(owner) {}
    float Extent() const override;
};

/// A glow inside the edges of the parent's shape.
class TInnerGlowEffect : public TGlowEffectBase {
public:
    /// A glow owned by owner.
    explicit TInnerGlowEffect(TComponent* owner) : TGlowEffectBase(owner) {}

protected:
    /// It does.
    bool IsInner() const override { return true; }
};

}  // namespace vostrel
