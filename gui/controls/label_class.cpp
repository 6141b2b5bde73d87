// TLabel as layout data names it.
#include "gui/controls/label.h"
#include "gui/loader/class_props.h"
#include "gui/loader/gui_classes.h"

namespace vostrel {

void RegisterLabelClasses(TClassRegistry& r) {
    ClassDef<TLabel> label(r, "TLabel", "TControl");
    CaptionProps(label);
    TextPlacementProps(label);
    label.Prop("StyledSettings", [](TLabel& l, const LayoutValue& v) { l.SetStyledSettings(StyledSettingsOf(v)); })
        .Prop("AutoSize", [](TLabel& l, const LayoutValue& v) { l.SetAutoSize(ValueBool(v)); });
}

}  // namespace vostrel
