#pragma once
#include "gui/core/fmx_object.h"
#include "gui/paint/color.h"

class TControl;

// An effect draws on its parent control. Changing it repaints the parent.
class TEffect : public TFmxObject {
public:
    explicit TEffect(TComponent* owner) : TFmxObject(owner) {}
    bool Enabled() const { return fEnabled; }
    void SetEnabled(bool v);
    TControl* Target() const;
    // How far the effect draws beyond its parent's bounds.
    virtual float Extent() const { return 0; }

protected:
    void ParentChanging() override { RepaintTarget(); }
    void ParentChanged() override { RepaintTarget(); }
    void RepaintTarget();

private:
    bool fEnabled = true;
};

// Glow around (outer) or inside (inner) the parent's shape.
class TGlowEffectBase : public TEffect {
public:
    explicit TGlowEffectBase(TComponent* owner) : TEffect(owner) {}
    TAlphaColor GlowColor() const { return fGlowColor; }
    void SetGlowColor(TAlphaColor c);
    float Softness() const { return fSoftness; }
    void SetSoftness(float s);
    float Opacity() const { return fOpacity; }
    void SetOpacity(float o);

private:
    TAlphaColor fGlowColor = TAlphaColors::Gold;
    float fSoftness = 0.4f;
    float fOpacity = 0.9f;
};

class TGlowEffect : public TGlowEffectBase {
public:
    explicit TGlowEffect(TComponent* owner) : TGlowEffectBase(owner) {}
    float Extent() const override;
};

class TInnerGlowEffect : public TGlowEffectBase {
public:
    explicit TInnerGlowEffect(TComponent* owner) : TGlowEffectBase(owner) {}
};
