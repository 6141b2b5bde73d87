// The glow effects as layout data names them.
#include "gui/controls/effects.h"
#include "gui/loader/class_props.h"
#include "gui/loader/gui_classes.h"

namespace vostrel {

void RegisterEffectClasses(TClassRegistry& r) {
    // The setters behind these properties return early on an unchanged value and otherwise repaint
    // the target; Enabled and Softness repaint both before and after the change.
    ClassDef<TGlowEffectBase>(r, "TGlowEffectBase", "TFmxObject", false)
        .Prop("Enabled", [](TGlowEffectBase& e, const LayoutValue& v) { e.SetEnabled(ValueBool(v)); })
        .Prop("GlowColor", [](TGlowEffectBase& e, const LayoutValue& v) { e.SetGlowColor(ValueColor(v)); })
        .Prop("Softness", [](TGlowEffectBase& e, const LayoutValue& v) { e.SetSoftness(ValueFloat(v)); })
        .Prop("Opacity", [](TGlowEffectBase& e, const LayoutValue& v) { e.SetOpacity(ValueFloat(v)); });
    // No properties of their own: the two differ only in Extent and IsInner.
    ClassDef<TGlowEffect>(r, "TGlowEffect", "TGlowEffectBase");
    ClassDef<TInnerGlowEffect>(r, "TInnerGlowEffect", "TGlowEffectBase");
}

}  // namespace vostrel
