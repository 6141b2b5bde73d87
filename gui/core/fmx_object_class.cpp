// TFmxObject and TTimer as layout data names them.
#include "gui/core/timer.h"
#include "gui/loader/class_def.h"
#include "gui/loader/gui_classes.h"

namespace vostrel {

void RegisterObjectClasses(TClassRegistry& r) {
    ClassDef<TFmxObject>(r, "TFmxObject", "", false)
        .Prop("StyleName", [](TFmxObject& o, const LayoutValue& v) { o.SetStyleName(ValueString(v)); })
        .Prop("TagString", [](TFmxObject& o, const LayoutValue& v) { o.SetTagString(ValueString(v)); });

    // TTimer is registered with "TFmxObject" named as its base class.
    ClassDef<TTimer>(r, "TTimer", "TFmxObject")
        .Prop("Enabled", [](TTimer& t, const LayoutValue& v) { t.SetEnabled(ValueBool(v)); })
        .Prop("Interval", [](TTimer& t, const LayoutValue& v) {
            double ms = ValueNumber(v);
            // Negative values and anything above one day (86,400,000 ms) are rejected before the
            // cast, which keeps the cast within int. Fractions are truncated, so 1.9 gives 1.
            if (ms < 0 || ms > 86'400'000) throw ELayoutValue("interval out of range");
            t.SetInterval(static_cast<int>(ms));
        })
        .Event("OnTimer", &TTimer::OnTimer);
}

}  // namespace vostrel
