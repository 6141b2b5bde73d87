// Pictures named by layout data, and the registry of the GUI layer's
// classes: each family registers its own (gui_classes.h).
#include "gui/loader/class_def.h"
#include "gui/loader/gui_classes.h"

namespace vostrel {

namespace {

// A few bytes of PNG can claim an image of gigabytes: the size in the
// header is checked before anything is decoded.
constexpr uint32_t kMaxPictureSide = 4096;

}  // namespace

TBitmap ValuePicture(const LayoutValue& v, const TLoadContext& ctx) {
    if (v.kind != LayoutValue::Kind::Call || v.text != "picture" || v.items.size() != 1 ||
        v.items[0].kind != LayoutValue::Kind::String)
        throw ELayoutValue("expected picture(\"name.png\")");
    const std::string& name = v.items[0].text;
    TBitmap bmp;
    if (name.empty()) return bmp;  // an empty picture
    auto bytes = ctx.resources->Find("pictures/" + name);
    if (!bytes) throw ELayoutValue("picture '" + name + "' not found");
    if (auto size = PngHeaderSize(*bytes); size && (size->first > kMaxPictureSide || size->second > kMaxPictureSide))
        throw ELayoutValue("picture '" + name + "' is " + std::to_string(size->first) + "x" +
                           std::to_string(size->second) + "; pictures may be at most " +
                           std::to_string(kMaxPictureSide) + "x" + std::to_string(kMaxPictureSide));
    // Embedded pictures are kept as they are, not copied, until drawn.
    const bool lasting = ctx.resources->Lasting();
    if (!bmp.LoadFromPng(*bytes, name, lasting)) throw ELayoutValue("picture '" + name + "' is not a PNG");
    // Larger drawings beside it ("name@2x.png", "name@4x.png") serve
    // screens with more device pixels per logical one; one beyond the limit
    // is left out.
    const size_t dot = name.rfind('.');
    const std::string stem = name.substr(0, dot), extension = dot == std::string::npos ? "" : name.substr(dot);
    for (const char* factor : {"@2x", "@4x"}) {
        std::string drawing = "pictures/";
        drawing.append(stem).append(factor).append(extension);
        auto larger = ctx.resources->Find(drawing);
        if (!larger) continue;
        const auto size = PngHeaderSize(*larger);
        if (size && size->first <= kMaxPictureSide && size->second <= kMaxPictureSide)
            bmp.AddLargerPng(*larger, lasting);
    }
    return bmp;
}

TClassRegistry& ClassRegistry() {
    static TClassRegistry registry = [] {
        TClassRegistry r;
        RegisterObjectClasses(r);
        RegisterControlClasses(r);
        RegisterShapeClasses(r);
        RegisterLabelClasses(r);
        RegisterImageClasses(r);
        RegisterStyledControlClasses(r);
        RegisterButtonClasses(r);
        RegisterPanelClasses(r);
        RegisterRangeClasses(r);
        RegisterListBoxClasses(r);
        RegisterSelectionClasses(r);
        RegisterEditClasses(r);
        RegisterEffectClasses(r);
        RegisterFormClasses(r);
        RegisterStyleClasses(r);
        return r;
    }();
    return registry;
}

}  // namespace vostrel
