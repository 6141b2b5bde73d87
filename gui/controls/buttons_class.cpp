// The pressable controls as layout data names them.
#include "gui/controls/buttons.h"
#include "gui/loader/class_props.h"
#include "gui/loader/gui_classes.h"

namespace vostrel {

void RegisterButtonClasses(TClassRegistry& r) {
    // IsChecked goes through SetIsChecked, which raises no event, so loading a checked control
    // calls no handler.
    ClassDef<TPressableControl>(r, "TPressableControl", "TTextControl", false)
        .Prop("IsChecked", [](TPressableControl& c, const LayoutValue& v) { c.SetIsChecked(ValueBool(v)); });

    // The button is kept in a named variable so that TextPlacementProps can add the shared text
    // properties before the button's own are chained on.
    ClassDef<TButton> button(r, "TButton", "TPressableControl");
    TextPlacementProps(button);
    // Each state colour has its own dotted path that writes one field of FontColorForState; a
    // colour of 0 leaves that state to the style.
    button.Prop("FontColorForState.Normal", [](TButton& b, const LayoutValue& v) { b.FontColorForState().Normal = ValueColor(v); })
        .Prop("FontColorForState.Hot", [](TButton& b, const LayoutValue& v) { b.FontColorForState().Hot = ValueColor(v); })
        .Prop("FontColorForState.Pressed", [](TButton& b, const LayoutValue& v) { b.FontColorForState().Pressed = ValueColor(v); })
        .Prop("FontColorForState.Focused", [](TButton& b, const LayoutValue& v) { b.FontColorForState().Focused = ValueColor(v); })
        .Refuse({"IsChecked"}, "a button shows no checked state");

    // TSearchEditButton inherits TButton's properties, so the caption, text placement, all four
    // state colours and DisableFocusEffect are refused here by path, each with its reason.
    ClassDef<TSearchEditButton>(r, "TSearchEditButton", "TButton")
        .Refuse(kCaptionPaths, "it draws a magnifier, no caption")
        .Refuse(kTextPlacementPaths, "it draws a magnifier, no caption")
        .Refuse({"FontColorForState.Normal", "FontColorForState.Hot", "FontColorForState.Pressed",
                 "FontColorForState.Focused"},
                "it draws a magnifier, no caption")
        .Refuse({"DisableFocusEffect"}, "it shows no focus");
    ClassDef<TCheckBox>(r, "TCheckBox", "TPressableControl");
    ClassDef<TRadioButton>(r, "TRadioButton", "TPressableControl")
        .Prop("GroupName", [](TRadioButton& b, const LayoutValue& v) { b.SetGroupName(ValueString(v)); });
    // A switch refuses only the caption paths; it never gets the text placement ones, since
    // TextPlacementProps is applied only to TButton.
    ClassDef<TSwitch>(r, "TSwitch", "TPressableControl").Refuse(kCaptionPaths, "a switch draws no caption");
}

}  // namespace vostrel
