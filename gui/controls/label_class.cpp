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
        .Prop("AutoSize", [](TLabel& l, const LayoutValue& v) { l.SetAutoSize(ValueBool(v)); })
        // The control may come later in the layout: linked once all are made.
        .Prop("FocusControl", [](TLabel& l, const LayoutValue& v, TLoadContext& ctx) {
            TLabel* named = &l;
            ctx.resolveLater(ValueIdent(v), [named](TComponent* c) {
                auto* control = dynamic_cast<TControl*>(c);
                if (!control) throw ELayoutValue("not a control");
                named->SetFocusControl(control);
            });
        });
}

}  // namespace vostrel
