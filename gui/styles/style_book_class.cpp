// TStyleBook as layout data names it.
#include "gui/loader/class_def.h"
#include "gui/loader/gui_classes.h"
#include "gui/styles/style_book.h"

namespace vostrel {

void RegisterStyleClasses(TClassRegistry& r) {
    ClassDef<TStyleBook>(r, "TStyleBook", "TFmxObject")
        .Prop("Resource", [](TStyleBook& b, const LayoutValue& v) { b.SetResource(ValueString(v)); });
}

}  // namespace vostrel
