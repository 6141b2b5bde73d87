#include "gui/controls/effects.h"

#include "gui/controls/control.h"

void TEffect::SetEnabled(bool v) {
    if (v == fEnabled) return;
    fEnabled = v;
    RepaintTarget();
}

TControl* TEffect::Target() const { return dynamic_cast<TControl*>(Parent()); }

void TEffect::RepaintTarget() {
    if (TControl* t = Target()) t->Repaint();
}

void TGlowEffectBase::SetGlowColor(TAlphaColor c) {
    if (c == fGlowColor) return;
    fGlowColor = c;
    RepaintTarget();
}

void TGlowEffectBase::SetSoftness(float s) {
    if (s == fSoftness) return;
    fSoftness = s;
    RepaintTarget();
}

void TGlowEffectBase::SetOpacity(float o) {
    if (o == fOpacity) return;
    fOpacity = o;
    RepaintTarget();
}

// The glow spreads up to ten pixels per unit of softness around the shape.
float TGlowEffect::Extent() const { return 10.0f * Softness() + 2.0f; }
