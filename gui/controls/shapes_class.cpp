// TShape, TRectangle and TText as layout data names them.
#include "gui/controls/shapes.h"
#include "gui/loader/class_props.h"
#include "gui/loader/gui_classes.h"

namespace vostrel {

namespace {

// Maps the kind names None, Solid, Gradient and Bitmap to TBrushKind; the Kind properties of both
// the fill and the stroke use it.
TBrushKind BrushKindOf(const LayoutValue& v) {
    return ValueEnum<TBrushKind>(v, {{"None", TBrushKind::None}, {"Solid", TBrushKind::Solid},
                                     {"Gradient", TBrushKind::Gradient}, {"Bitmap", TBrushKind::Bitmap}});
}

}  // namespace

void RegisterShapeClasses(TClassRegistry& r) {
    // Registered with a false fourth argument, unlike TRectangle and TText; the dotted names reach
    // into the fill and stroke brushes, which are changed in place.
    ClassDef<TShape>(r, "TShape", "TControl", false)
        .Prop("Fill.Kind", [](TShape& s, const LayoutValue& v) { s.Fill().SetKind(BrushKindOf(v)); })
        .Prop("Fill.Color", [](TShape& s, const LayoutValue& v) { s.Fill().SetColor(ValueColor(v)); })
        .Prop("Fill.Bitmap.Bitmap", [](TShape& s, const LayoutValue& v, TLoadContext& ctx) {
            // This three-argument form receives the load context, which goes to ValuePicture
            // together with the value.
            s.Fill().SetBitmap(ValuePicture(v, ctx));
        })
        .Prop("Fill.Bitmap.WrapMode", [](TShape& s, const LayoutValue& v) {
            s.Fill().SetWrapMode(ValueEnum<TWrapMode>(
                v, {{"Tile", TWrapMode::Tile}, {"TileOriginal", TWrapMode::TileOriginal}, {"TileStretch", TWrapMode::TileStretch}}));
        })
        .Prop("Stroke.Kind", [](TShape& s, const LayoutValue& v) { s.Stroke().SetKind(BrushKindOf(v)); })
        .Prop("Stroke.Color", [](TShape& s, const LayoutValue& v) { s.Stroke().SetColor(ValueColor(v)); })
        .Prop("Stroke.Thickness", [](TShape& s, const LayoutValue& v) { s.Stroke().SetThickness(ValueFloat(v)); });

    // Named with TShape as its parent class; it adds the corner radii and the set of stroked
    // sides.
    ClassDef<TRectangle>(r, "TRectangle", "TShape")
        .Prop("XRadius", [](TRectangle& s, const LayoutValue& v) { s.SetXRadius(ValueFloat(v)); })
        .Prop("YRadius", [](TRectangle& s, const LayoutValue& v) { s.SetYRadius(ValueFloat(v)); })
        .Prop("Sides", [](TRectangle& s, const LayoutValue& v) {
            // Sides is read as a set of edge names, so a layout can stroke, for example, only Top
            // and Bottom.
            s.SetSides(ValueSet<TSides>(
                v, {{"Top", TSide::Top}, {"Left", TSide::Left}, {"Bottom", TSide::Bottom}, {"Right", TSide::Right}}));
        });

    // TText lists no properties of its own here; the shared caption and text placement helpers add
    // them.
    ClassDef<TText> text(r, "TText", "TControl");
    CaptionProps(text);
    TextPlacementProps(text);
}

}  // namespace vostrel
