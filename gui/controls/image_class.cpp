// TImage as layout data names it.
#include "gui/controls/image.h"
#include "gui/loader/class_props.h"
#include "gui/loader/gui_classes.h"

namespace vostrel {

void RegisterImageClasses(TClassRegistry& r) {
    ClassDef<TImage> image(r, "TImage", "TControl");
    // The picture is read through the load context, which ValuePicture receives alongside the
    // value.
    image.Prop("Bitmap", [](TImage& i, const LayoutValue& v, TLoadContext& ctx) { i.SetBitmap(ValuePicture(v, ctx)); })
        .Prop("WrapMode", [](TImage& i, const LayoutValue& v) {
            // Each layout name maps to the enum member of the same name.
            i.SetWrapMode(ValueEnum<TImageWrapMode>(v, {{"Fit", TImageWrapMode::Fit}, {"Stretch", TImageWrapMode::Stretch},
                                                        {"Tile", TImageWrapMode::Tile}, {"Original", TImageWrapMode::Original},
                                                        {"Center", TImageWrapMode::Center}, {"Place", TImageWrapMode::Place}}));
        });
    // The accessor returns the image's own margins by reference, so the loaded values land in the
    // TBounds whose callback repaints.
    BoundsProps(image, "BitmapMargins", [](TImage& i) -> TBounds& { return i.BitmapMargins(); });
}

}  // namespace vostrel
