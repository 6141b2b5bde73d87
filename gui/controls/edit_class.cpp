// TEdit as layout data names it.
#include "gui/controls/edit.h"
#include "gui/loader/class_props.h"
#include "gui/loader/gui_classes.h"

namespace vostrel {

void RegisterEditClasses(TClassRegistry& r) {
    ClassDef<TEdit>(r, "TEdit", "TStyledControl")
        .Prop("Text", [](TEdit& e, const LayoutValue& v) { e.SetText(ValueString(v)); })
        .Event("OnChange", &TEdit::OnChange);
}

}  // namespace vostrel
