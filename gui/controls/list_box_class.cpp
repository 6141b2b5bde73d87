// TListBox as layout data names it.
#include "gui/controls/list_box.h"
#include "gui/loader/class_props.h"
#include "gui/loader/gui_classes.h"

namespace vostrel {

void RegisterListBoxClasses(TClassRegistry& r) {
    // The list box draws every row one way: an item style may be named
    // only as the default ("").
    const auto defaultStyleOnly = [](const TListBox&, const LayoutValue& v) {
        if (!ValueString(v).empty())
            throw ELayoutValue("class TListBox draws its rows one way; only \"\" (the default style) is accepted");
    };
    ClassDef<TListBox>(r, "TListBox", "TStyledControl")
        .Prop("ItemHeight", [](TListBox& l, const LayoutValue& v) { l.SetItemHeight(ValueFloat(v)); })
        .Prop("DefaultItemStyles.ItemStyle", defaultStyleOnly)
        .Prop("DefaultItemStyles.GroupHeaderStyle", defaultStyleOnly)
        .Prop("DefaultItemStyles.GroupFooterStyle", defaultStyleOnly);
}

}  // namespace vostrel
