// The range controls as layout data names them.
#include "gui/controls/range_controls.h"
#include "gui/loader/class_props.h"
#include "gui/loader/gui_classes.h"

namespace vostrel {

// Registers the range controls under their layout names, each with the class it derives from, and
// binds layout properties to lambdas that convert the value and call the setters. These setters
// clamp at once.
void RegisterRangeClasses(TClassRegistry& r) {
    // Each setter clamps immediately, so a Value is clamped against whatever limits have been
    // applied before it.
    ClassDef<TRangeControl>(r, "TRangeControl", "TStyledControl", false)
        .Prop("Min", [](TRangeControl& c, const LayoutValue& v) { c.SetMin(ValueFloat(v)); })
        .Prop("Max", [](TRangeControl& c, const LayoutValue& v) { c.SetMax(ValueFloat(v)); })
        .Prop("Value", [](TRangeControl& c, const LayoutValue& v) { c.SetValue(ValueFloat(v)); })
        .Prop("ViewportSize", [](TRangeControl& c, const LayoutValue& v) { c.SetViewportSize(ValueFloat(v)); })
        .Prop("Orientation", [](TRangeControl& c, const LayoutValue& v) {
            // Only the names Horizontal and Vertical are mapped to orientations.
            c.SetOrientation(ValueEnum<TOrientation>(
                v, {{"Horizontal", TOrientation::Horizontal}, {"Vertical", TOrientation::Vertical}}));
        });
    // Bars the user moves: a wheel turn steps them by SmallChange.
    ClassDef<TThumbRangeControl>(r, "TThumbRangeControl", "TRangeControl", false)
        .Prop("SmallChange", [](TThumbRangeControl& c, const LayoutValue& v) { c.SetSmallChange(ValueFloat(v)); });
    // A progress bar takes no focus, so DisableFocusEffect is refused with this reason.
    ClassDef<TProgressBar>(r, "TProgressBar", "TRangeControl")
        .Refuse({"DisableFocusEffect"}, "a progress bar shows no focus");
    ClassDef<TTrackBar>(r, "TTrackBar", "TThumbRangeControl")
        .Prop("CanParentFocus", [](TTrackBar& t, const LayoutValue& v) { t.SetCanParentFocus(ValueBool(v)); });
    // A scroll bar adds no layout properties beyond those of TThumbRangeControl and TRangeControl.
    ClassDef<TScrollBar>(r, "TScrollBar", "TThumbRangeControl");
}

}  // namespace vostrel
