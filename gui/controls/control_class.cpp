// TControl and TLayout as layout data names them.
#include "gui/controls/layout.h"
#include "gui/loader/class_props.h"
#include "gui/loader/gui_classes.h"

namespace vostrel {

namespace {

// Turns a layout value into a TAlignLayout by name, through ValueEnum, over the fourteen listed
// names from None to HorzCenter.
TAlignLayout AlignOf(const LayoutValue& v) {
    using A = TAlignLayout;
    return ValueEnum<A>(v, {{"None", A::None}, {"Top", A::Top}, {"Left", A::Left}, {"Right", A::Right},
                            {"Bottom", A::Bottom}, {"MostTop", A::MostTop}, {"MostBottom", A::MostBottom},
                            {"MostLeft", A::MostLeft}, {"MostRight", A::MostRight}, {"Client", A::Client},
                            {"Contents", A::Contents}, {"Center", A::Center}, {"VertCenter", A::VertCenter},
                            {"HorzCenter", A::HorzCenter}});
}

// Turns a layout value into a TCursor by name, through ValueEnum; only these five cursor names are
// listed.
TCursor CursorOf(const LayoutValue& v) {
    return ValueEnum<TCursor>(v, {{"crDefault", crDefault}, {"crArrow", crArrow}, {"crIBeam", crIBeam},
                                  {"crSizeAll", crSizeAll}, {"crHandPoint", crHandPoint}});
}

}  // namespace

void RegisterControlClasses(TClassRegistry& r) {
    // TControl is registered with "TFmxObject" as the class it is named after in layout data.
    ClassDef<TControl> control(r, "TControl", "TFmxObject", false);
    // Each Prop pairs a dotted property name from layout data with a setter that converts the
    // value; Position and Scale are set one axis at a time, while Size goes through SetWidth and
    // SetHeight. Each Event binds a name to the control's event field of the same name.
    control.Prop("Position.X", [](TControl& c, const LayoutValue& v) { c.Position().SetX(ValueFloat(v)); })
        .Prop("Position.Y", [](TControl& c, const LayoutValue& v) { c.Position().SetY(ValueFloat(v)); })
        .Prop("Size.Width", [](TControl& c, const LayoutValue& v) { c.SetWidth(ValueFloat(v)); })
        .Prop("Size.Height", [](TControl& c, const LayoutValue& v) { c.SetHeight(ValueFloat(v)); })
        .Prop("Scale.X", [](TControl& c, const LayoutValue& v) { c.Scale().SetX(ValueFloat(v)); })
        .Prop("Scale.Y", [](TControl& c, const LayoutValue& v) { c.Scale().SetY(ValueFloat(v)); })
        .Prop("Align", [](TControl& c, const LayoutValue& v) { c.SetAlign(AlignOf(v)); })
        .Prop("Visible", [](TControl& c, const LayoutValue& v) { c.SetVisible(ValueBool(v)); })
        .Prop("HitTest", [](TControl& c, const LayoutValue& v) { c.SetHitTest(ValueBool(v)); })
        .Prop("Locked", [](TControl& c, const LayoutValue& v) { c.SetLocked(ValueBool(v)); })
        .Prop("ClipChildren", [](TControl& c, const LayoutValue& v) { c.SetClipChildren(ValueBool(v)); })
        .Prop("Opacity", [](TControl& c, const LayoutValue& v) { c.SetOpacity(ValueFloat(v)); })
        .Prop("Cursor", [](TControl& c, const LayoutValue& v) { c.SetCursor(CursorOf(v)); })
        .Prop("AutoCapture", [](TControl& c, const LayoutValue& v) { c.SetAutoCapture(ValueBool(v)); })
        .Prop("Enabled", [](TControl& c, const LayoutValue& v) { c.SetEnabled(ValueBool(v)); })
        .Prop("Hint", [](TControl& c, const LayoutValue& v) { c.SetHint(ValueString(v)); })
        .Event("OnClick", &TControl::OnClick)
        .Event("OnDblClick", &TControl::OnDblClick)
        .Event("OnMouseEnter", &TControl::OnMouseEnter)
        .Event("OnMouseLeave", &TControl::OnMouseLeave)
        .Event("OnResize", &TControl::OnResize)
        .Event("OnApplyStyleLookup", &TControl::OnApplyStyleLookup)
        .Event("OnMouseDown", &TControl::OnMouseDown)
        .Event("OnMouseUp", &TControl::OnMouseUp)
        .Event("OnMouseMove", &TControl::OnMouseMove)
        .Event("OnKeyDown", &TControl::OnKeyDown)
        .Event("OnKeyUp", &TControl::OnKeyUp);
    // The accessor returns a reference, so the per-side values write straight into the control's
    // own Margins, which AlignChildren subtracts when placing a control.
    BoundsProps(control, "Margins", [](TControl& c) -> TBounds& { return c.Margins(); });
    // Padding is reached the same way, through a reference to the control's own bounds.
    BoundsProps(control, "Padding", [](TControl& c) -> TBounds& { return c.Padding(); });

    // TLayout is registered with "TControl" as its parent and adds no properties or events of its
    // own here.
    ClassDef<TLayout>(r, "TLayout", "TControl");
}

}  // namespace vostrel
