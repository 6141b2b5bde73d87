// TStyledControl and TTextControl as layout data names them.
#include "gui/controls/styled_control.h"
#include "gui/loader/class_props.h"
#include "gui/loader/gui_classes.h"

namespace vostrel {

void RegisterStyledControlClasses(TClassRegistry& r) {
    // The form reads CanFocus for every styled control; a class whose look
    // shows no focus refuses DisableFocusEffect.
    ClassDef<TStyledControl>(r, "TStyledControl", "TControl", false)
        .Prop("CanFocus", [](TStyledControl& c, const LayoutValue& v) { c.SetCanFocus(ValueBool(v)); })
        .Prop("TabStop", [](TStyledControl& c, const LayoutValue& v) { c.SetTabStop(ValueBool(v)); })
        .Prop("TabOrder", [](TStyledControl& c, const LayoutValue& v) { c.SetTabOrder(static_cast<int>(ValueNumber(v))); })
        .Prop("DisableFocusEffect", [](TStyledControl& c, const LayoutValue& v) { c.SetDisableFocusEffect(ValueBool(v)); })
        .Event("OnEnter", &TStyledControl::OnEnter)
        .Event("OnExit", &TStyledControl::OnExit);
    // The caption and its font; where it sits is the class's own (TButton
    // takes the placement, the others draw it at a fixed place).
    ClassDef<TTextControl> textControl(r, "TTextControl", "TStyledControl", false);
    CaptionProps(textControl);
    textControl.Prop("StyledSettings", [](TTextControl& c, const LayoutValue& v) { c.SetStyledSettings(StyledSettingsOf(v)); });
}

}  // namespace vostrel
