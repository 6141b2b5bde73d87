// TPanel, TCalloutPanel and TExpander as layout data names them.
#include "gui/controls/panels.h"
#include "gui/loader/class_props.h"
#include "gui/loader/gui_classes.h"

namespace vostrel {

// Registers TPanel, TCalloutPanel and TExpander with the class registry under their layout names,
// each naming the class it derives from, and binds each listed layout property to a lambda that
// converts the layout value and calls the matching setter.
void RegisterPanelClasses(TClassRegistry& r) {
    // A panel takes no focus, so layout data naming DisableFocusEffect on it is refused with this
    // reason.
    ClassDef<TPanel>(r, "TPanel", "TStyledControl").Refuse({"DisableFocusEffect"}, "a panel shows no focus");
    ClassDef<TCalloutPanel>(r, "TCalloutPanel", "TPanel")
        .Prop("CalloutWidth", [](TCalloutPanel& p, const LayoutValue& v) { p.SetCalloutWidth(ValueFloat(v)); })
        .Prop("CalloutLength", [](TCalloutPanel& p, const LayoutValue& v) { p.SetCalloutLength(ValueFloat(v)); });
    // The layout name ContentSize feeds SetContentHeight, and IsExpanded goes through
    // SetIsExpanded rather than a plain look change.
    ClassDef<TExpander>(r, "TExpander", "TTextControl")
        .Prop("ShowCheck", [](TExpander& e, const LayoutValue& v) { e.SetShowCheck(ValueBool(v)); })
        .Prop("IsChecked", [](TExpander& e, const LayoutValue& v) { e.SetIsChecked(ValueBool(v)); })
        .Prop("IsExpanded", [](TExpander& e, const LayoutValue& v) { e.SetIsExpanded(ValueBool(v)); })
        .Prop("ContentSize", [](TExpander& e, const LayoutValue& v) { e.SetContentHeight(ValueFloat(v)); });
}

}  // namespace vostrel
