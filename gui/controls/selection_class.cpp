// TSelection as layout data names it.
#include "gui/controls/selection.h"
#include "gui/loader/class_props.h"
#include "gui/loader/gui_classes.h"

namespace vostrel {

// Registers TSelection under its layout name with TControl as its parent class name, so layout
// data can set the six properties below.
void RegisterSelectionClasses(TClassRegistry& r) {
    // Each lambda converts the layout value with the matching Value helper (colour, float or bool)
    // and passes it to the setter of the same name.
    ClassDef<TSelection>(r, "TSelection", "TControl")
        .Prop("Color", [](TSelection& s, const LayoutValue& v) { s.SetColor(ValueColor(v)); })
        .Prop("GripSize", [](TSelection& s, const LayoutValue& v) { s.SetGripSize(ValueFloat(v)); })
        .Prop("HideSelection", [](TSelection& s, const LayoutValue& v) { s.SetHideSelection(ValueBool(v)); })
        .Prop("MinSize", [](TSelection& s, const LayoutValue& v) { s.SetMinSize(ValueFloat(v)); })
        .Prop("Proportional", [](TSelection& s, const LayoutValue& v) { s.SetProportional(ValueBool(v)); })
        .Prop("ShowHandles", [](TSelection& s, const LayoutValue& v) { s.SetShowHandles(ValueBool(v)); });
}

}  // namespace vostrel
