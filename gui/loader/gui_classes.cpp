// The GUI layer's classes as layout data names them, with their properties.
#include "gui/controls/buttons.h"
#include "gui/controls/edit.h"
#include "gui/controls/effects.h"
#include "gui/controls/image.h"
#include "gui/controls/label.h"
#include "gui/controls/layout.h"
#include "gui/controls/list_box.h"
#include "gui/controls/panels.h"
#include "gui/controls/range_controls.h"
#include "gui/controls/selection.h"
#include "gui/controls/shapes.h"
#include "gui/core/timer.h"
#include "gui/form/form.h"
#include "gui/form/frame.h"
#include "gui/form/open_dialog.h"
#include "gui/loader/class_def.h"
#include "gui/styles/style_book.h"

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

namespace {

float F(const LayoutValue& v) { return static_cast<float>(ValueNumber(v)); }

// A whole window measure: converting a number beyond int would be undefined.
int WindowInt(const LayoutValue& v, int lo, int hi) {
    const double d = ValueNumber(v);
    if (d < lo || d > hi)
        throw ELayoutValue("expected a number from " + std::to_string(lo) + " to " + std::to_string(hi));
    return static_cast<int>(d);
}

// The largest window a screen has room for, and X11's 16-bit coordinates.
constexpr int kMaxClientSide = 16384;
constexpr int kMinWindowPos = -32768, kMaxWindowPos = 32767;

TAlignLayout AlignOf(const LayoutValue& v) {
    using A = TAlignLayout;
    return ValueEnum<A>(v, {{"None", A::None}, {"Top", A::Top}, {"Left", A::Left}, {"Right", A::Right},
                            {"Bottom", A::Bottom}, {"MostTop", A::MostTop}, {"MostBottom", A::MostBottom},
                            {"MostLeft", A::MostLeft}, {"MostRight", A::MostRight}, {"Client", A::Client},
                            {"Contents", A::Contents}, {"Center", A::Center}, {"VertCenter", A::VertCenter},
                            {"HorzCenter", A::HorzCenter}});
}

TTextAlign TextAlignOf(const LayoutValue& v) {
    return ValueEnum<TTextAlign>(
        v, {{"Center", TTextAlign::Center}, {"Leading", TTextAlign::Leading}, {"Trailing", TTextAlign::Trailing}});
}

TBrushKind BrushKindOf(const LayoutValue& v) {
    return ValueEnum<TBrushKind>(v, {{"None", TBrushKind::None}, {"Solid", TBrushKind::Solid},
                                     {"Gradient", TBrushKind::Gradient}, {"Bitmap", TBrushKind::Bitmap}});
}

TCursor CursorOf(const LayoutValue& v) {
    return ValueEnum<TCursor>(v, {{"crDefault", crDefault}, {"crArrow", crArrow}, {"crIBeam", crIBeam},
                                  {"crSizeAll", crSizeAll}, {"crHandPoint", crHandPoint}});
}

TOrientation OrientationOf(const LayoutValue& v) {
    return ValueEnum<TOrientation>(v, {{"Horizontal", TOrientation::Horizontal}, {"Vertical", TOrientation::Vertical}});
}

// "Margins = 7" sets all four sides; "Margins = 1, 2, 1, 0" sets left, top, right, bottom.
void SetBounds4(TBounds& b, const LayoutValue& v) {
    if (v.kind == LayoutValue::Kind::List) {
        if (v.items.size() != 4) throw ELayoutValue("expected one number or four (left, top, right, bottom)");
        b.Set(F(v.items[0]), F(v.items[1]), F(v.items[2]), F(v.items[3]));
    } else {
        b.SetAll(F(v));
    }
}

template <typename T, typename Get>
void BoundsProps(ClassDef<T>& d, const std::string& name, Get get) {
    auto key = [&](const std::string& suffix) { return name + suffix; };
    d.Prop(key(""), [get](T& t, const LayoutValue& v) { SetBounds4(get(t), v); })
        .Prop(key(".Left"), [get](T& t, const LayoutValue& v) { get(t).SetLeft(F(v)); })
        .Prop(key(".Top"), [get](T& t, const LayoutValue& v) { get(t).SetTop(F(v)); })
        .Prop(key(".Right"), [get](T& t, const LayoutValue& v) { get(t).SetRight(F(v)); })
        .Prop(key(".Bottom"), [get](T& t, const LayoutValue& v) { get(t).SetBottom(F(v)); });
}

template <typename T>
void TextProps(ClassDef<T>& d) {
    d.Prop("Text", [](T& t, const LayoutValue& v) { t.SetText(ValueString(v)); })
        .Prop("TextSettings.Font.Family", [](T& t, const LayoutValue& v) { t.TextSettings().SetFontFamily(ValueString(v)); })
        .Prop("TextSettings.Font.Size", [](T& t, const LayoutValue& v) { t.TextSettings().SetFontSize(F(v)); })
        .Prop("TextSettings.Font.Style", [](T& t, const LayoutValue& v) {
            t.TextSettings().SetFontStyle(ValueSet<TFontStyle>(
                v, {{"fsBold", fsBold}, {"fsItalic", fsItalic}, {"fsUnderline", fsUnderline}, {"fsStrikeOut", fsStrikeOut}}));
        })
        .Prop("TextSettings.FontColor", [](T& t, const LayoutValue& v) { t.TextSettings().SetFontColor(ValueColor(v)); })
        .Prop("TextSettings.HorzAlign", [](T& t, const LayoutValue& v) { t.TextSettings().SetHorzAlign(TextAlignOf(v)); })
        .Prop("TextSettings.VertAlign", [](T& t, const LayoutValue& v) { t.TextSettings().SetVertAlign(TextAlignOf(v)); })
        .Prop("TextSettings.WordWrap", [](T& t, const LayoutValue& v) { t.TextSettings().SetWordWrap(ValueBool(v)); });
}

TStyledSettings StyledSettingsOf(const LayoutValue& v) {
    using S = TStyledSetting;
    return ValueSet<TStyledSettings>(
        v, {{"Family", S::Family}, {"Size", S::Size}, {"Style", S::Style}, {"FontColor", S::FontColor}, {"Other", S::Other}});
}

void RegisterAll(TClassRegistry& r) {
    ClassDef<TFmxObject>(r, "TFmxObject", "", false)
        .Prop("StyleName", [](TFmxObject& o, const LayoutValue& v) { o.SetStyleName(ValueString(v)); })
        .Prop("TagString", [](TFmxObject& o, const LayoutValue& v) { o.SetTagString(ValueString(v)); });

    ClassDef<TControl> control(r, "TControl", "TFmxObject", false);
    control.Prop("Position.X", [](TControl& c, const LayoutValue& v) { c.Position().SetX(F(v)); })
        .Prop("Position.Y", [](TControl& c, const LayoutValue& v) { c.Position().SetY(F(v)); })
        .Prop("Size.Width", [](TControl& c, const LayoutValue& v) { c.SetWidth(F(v)); })
        .Prop("Size.Height", [](TControl& c, const LayoutValue& v) { c.SetHeight(F(v)); })
        .Prop("Scale.X", [](TControl& c, const LayoutValue& v) { c.Scale().SetX(F(v)); })
        .Prop("Scale.Y", [](TControl& c, const LayoutValue& v) { c.Scale().SetY(F(v)); })
        .Prop("Align", [](TControl& c, const LayoutValue& v) { c.SetAlign(AlignOf(v)); })
        .Prop("Visible", [](TControl& c, const LayoutValue& v) { c.SetVisible(ValueBool(v)); })
        .Prop("HitTest", [](TControl& c, const LayoutValue& v) { c.SetHitTest(ValueBool(v)); })
        .Prop("Locked", [](TControl& c, const LayoutValue& v) { c.SetLocked(ValueBool(v)); })
        .Prop("ClipChildren", [](TControl& c, const LayoutValue& v) { c.SetClipChildren(ValueBool(v)); })
        .Prop("Opacity", [](TControl& c, const LayoutValue& v) { c.SetOpacity(F(v)); })
        .Prop("Cursor", [](TControl& c, const LayoutValue& v) { c.SetCursor(CursorOf(v)); })
        .Prop("AutoCapture", [](TControl& c, const LayoutValue& v) { c.SetAutoCapture(ValueBool(v)); })
        .Prop("Enabled", [](TControl& c, const LayoutValue& v) { c.SetEnabled(ValueBool(v)); })
        .Event("OnClick", &TControl::OnClick)
        .Event("OnDblClick", &TControl::OnDblClick)
        .Event("OnMouseEnter", &TControl::OnMouseEnter)
        .Event("OnMouseLeave", &TControl::OnMouseLeave)
        .Event("OnResize", &TControl::OnResize)
        .Event("OnApplyStyleLookup", &TControl::OnApplyStyleLookup)
        .Event("OnMouseDown", &TControl::OnMouseDown)
        .Event("OnMouseUp", &TControl::OnMouseUp)
        .Event("OnMouseMove", &TControl::OnMouseMove);
    BoundsProps(control, "Margins", [](TControl& c) -> TBounds& { return c.Margins(); });
    BoundsProps(control, "Padding", [](TControl& c) -> TBounds& { return c.Padding(); });

    ClassDef<TLayout>(r, "TLayout", "TControl");
    ClassDef<TFrame>(r, "TFrame", "TControl");

    ClassDef<TShape>(r, "TShape", "TControl", false)
        .Prop("Fill.Kind", [](TShape& s, const LayoutValue& v) { s.Fill().SetKind(BrushKindOf(v)); })
        .Prop("Fill.Color", [](TShape& s, const LayoutValue& v) { s.Fill().SetColor(ValueColor(v)); })
        .Prop("Fill.Bitmap.Bitmap", [](TShape& s, const LayoutValue& v, TLoadContext& ctx) {
            s.Fill().SetBitmap(ValuePicture(v, ctx));
        })
        .Prop("Fill.Bitmap.WrapMode", [](TShape& s, const LayoutValue& v) {
            s.Fill().SetWrapMode(ValueEnum<TWrapMode>(
                v, {{"Tile", TWrapMode::Tile}, {"TileOriginal", TWrapMode::TileOriginal}, {"TileStretch", TWrapMode::TileStretch}}));
        })
        .Prop("Stroke.Kind", [](TShape& s, const LayoutValue& v) { s.Stroke().SetKind(BrushKindOf(v)); })
        .Prop("Stroke.Color", [](TShape& s, const LayoutValue& v) { s.Stroke().SetColor(ValueColor(v)); })
        .Prop("Stroke.Thickness", [](TShape& s, const LayoutValue& v) { s.Stroke().SetThickness(F(v)); });

    ClassDef<TRectangle>(r, "TRectangle", "TShape")
        .Prop("XRadius", [](TRectangle& s, const LayoutValue& v) { s.SetXRadius(F(v)); })
        .Prop("YRadius", [](TRectangle& s, const LayoutValue& v) { s.SetYRadius(F(v)); })
        .Prop("Sides", [](TRectangle& s, const LayoutValue& v) {
            s.SetSides(ValueSet<TSides>(
                v, {{"Top", TSide::Top}, {"Left", TSide::Left}, {"Bottom", TSide::Bottom}, {"Right", TSide::Right}}));
        });

    ClassDef<TText> text(r, "TText", "TControl");
    TextProps(text);

    ClassDef<TLabel> label(r, "TLabel", "TControl");
    TextProps(label);
    label.Prop("StyledSettings", [](TLabel& l, const LayoutValue& v) { l.SetStyledSettings(StyledSettingsOf(v)); })
        .Prop("AutoSize", [](TLabel& l, const LayoutValue& v) { l.SetAutoSize(ValueBool(v)); });

    ClassDef<TImage> image(r, "TImage", "TControl");
    image.Prop("Bitmap", [](TImage& i, const LayoutValue& v, TLoadContext& ctx) { i.SetBitmap(ValuePicture(v, ctx)); })
        .Prop("WrapMode", [](TImage& i, const LayoutValue& v) {
            i.SetWrapMode(ValueEnum<TImageWrapMode>(v, {{"Fit", TImageWrapMode::Fit}, {"Stretch", TImageWrapMode::Stretch},
                                                        {"Tile", TImageWrapMode::Tile}, {"Original", TImageWrapMode::Original},
                                                        {"Center", TImageWrapMode::Center}, {"Place", TImageWrapMode::Place}}));
        });
    BoundsProps(image, "BitmapMargins", [](TImage& i) -> TBounds& { return i.BitmapMargins(); });

    ClassDef<TStyledControl>(r, "TStyledControl", "TControl", false)
        .Prop("CanFocus", [](TStyledControl& c, const LayoutValue& v) { c.SetCanFocus(ValueBool(v)); })
        .Prop("DisableFocusEffect", [](TStyledControl& c, const LayoutValue& v) { c.SetDisableFocusEffect(ValueBool(v)); });
    ClassDef<TTextControl> textControl(r, "TTextControl", "TStyledControl", false);
    TextProps(textControl);
    textControl.Prop("StyledSettings", [](TTextControl& c, const LayoutValue& v) { c.SetStyledSettings(StyledSettingsOf(v)); });
    ClassDef<TPressableControl>(r, "TPressableControl", "TTextControl", false)
        .Prop("IsChecked", [](TPressableControl& c, const LayoutValue& v) { c.SetIsChecked(ValueBool(v)); });
    ClassDef<TButton>(r, "TButton", "TPressableControl")
        .Prop("FontColorForState.Normal", [](TButton& b, const LayoutValue& v) { b.FontColorForState().Normal = ValueColor(v); })
        .Prop("FontColorForState.Hot", [](TButton& b, const LayoutValue& v) { b.FontColorForState().Hot = ValueColor(v); })
        .Prop("FontColorForState.Pressed", [](TButton& b, const LayoutValue& v) { b.FontColorForState().Pressed = ValueColor(v); })
        .Prop("FontColorForState.Focused", [](TButton& b, const LayoutValue& v) { b.FontColorForState().Focused = ValueColor(v); });
    ClassDef<TSearchEditButton>(r, "TSearchEditButton", "TButton");
    ClassDef<TCheckBox>(r, "TCheckBox", "TPressableControl");
    ClassDef<TRadioButton>(r, "TRadioButton", "TPressableControl");
    ClassDef<TSwitch>(r, "TSwitch", "TPressableControl");

    ClassDef<TPanel>(r, "TPanel", "TStyledControl");
    ClassDef<TCalloutPanel>(r, "TCalloutPanel", "TPanel")
        .Prop("CalloutWidth", [](TCalloutPanel& p, const LayoutValue& v) { p.SetCalloutWidth(F(v)); })
        .Prop("CalloutLength", [](TCalloutPanel& p, const LayoutValue& v) { p.SetCalloutLength(F(v)); });
    ClassDef<TExpander> expander(r, "TExpander", "TTextControl");
    expander.Prop("ShowCheck", [](TExpander& e, const LayoutValue& v) { e.SetShowCheck(ValueBool(v)); })
        .Prop("IsExpanded", [](TExpander& e, const LayoutValue& v) { e.SetIsExpanded(ValueBool(v)); })
        .Prop("ContentSize", [](TExpander& e, const LayoutValue& v) { e.SetContentHeight(F(v)); });

    ClassDef<TRangeControl>(r, "TRangeControl", "TStyledControl", false)
        .Prop("Min", [](TRangeControl& c, const LayoutValue& v) { c.SetMin(F(v)); })
        .Prop("Max", [](TRangeControl& c, const LayoutValue& v) { c.SetMax(F(v)); })
        .Prop("Value", [](TRangeControl& c, const LayoutValue& v) { c.SetValue(F(v)); })
        .Prop("ViewportSize", [](TRangeControl& c, const LayoutValue& v) { c.SetViewportSize(F(v)); })
        .Prop("SmallChange", [](TRangeControl& c, const LayoutValue& v) { c.SetSmallChange(F(v)); })
        .Prop("Orientation", [](TRangeControl& c, const LayoutValue& v) { c.SetOrientation(OrientationOf(v)); });
    ClassDef<TProgressBar>(r, "TProgressBar", "TRangeControl");
    ClassDef<TTrackBar>(r, "TTrackBar", "TRangeControl")
        .Prop("CanParentFocus", [](TTrackBar& t, const LayoutValue& v) { t.SetCanParentFocus(ValueBool(v)); });
    ClassDef<TScrollBar>(r, "TScrollBar", "TRangeControl");

    ClassDef<TListBox>(r, "TListBox", "TStyledControl")
        .Prop("ItemHeight", [](TListBox& l, const LayoutValue& v) { l.SetItemHeight(F(v)); })
        .Prop("DefaultItemStyles.ItemStyle", [](TListBox& l, const LayoutValue& v) { l.DefaultItemStyle = ValueString(v); })
        .Prop("DefaultItemStyles.GroupHeaderStyle", [](TListBox& l, const LayoutValue& v) { l.GroupHeaderStyle = ValueString(v); })
        .Prop("DefaultItemStyles.GroupFooterStyle", [](TListBox& l, const LayoutValue& v) { l.GroupFooterStyle = ValueString(v); });

    ClassDef<TSelection>(r, "TSelection", "TControl")
        .Prop("Color", [](TSelection& s, const LayoutValue& v) { s.SetColor(ValueColor(v)); })
        .Prop("GripSize", [](TSelection& s, const LayoutValue& v) { s.SetGripSize(F(v)); })
        .Prop("HideSelection", [](TSelection& s, const LayoutValue& v) { s.SetHideSelection(ValueBool(v)); })
        .Prop("MinSize", [](TSelection& s, const LayoutValue& v) { s.SetMinSize(F(v)); })
        .Prop("Proportional", [](TSelection& s, const LayoutValue& v) { s.SetProportional(ValueBool(v)); })
        .Prop("ShowHandles", [](TSelection& s, const LayoutValue& v) { s.SetShowHandles(ValueBool(v)); });

    ClassDef<TEdit>(r, "TEdit", "TStyledControl")
        .Prop("Text", [](TEdit& e, const LayoutValue& v) { e.SetText(ValueString(v)); });

    ClassDef<TTimer>(r, "TTimer", "TFmxObject")
        .Prop("Enabled", [](TTimer& t, const LayoutValue& v) { t.SetEnabled(ValueBool(v)); })
        .Prop("Interval", [](TTimer& t, const LayoutValue& v) {
            double ms = ValueNumber(v);
            if (ms < 0 || ms > 86'400'000) throw ELayoutValue("interval out of range");
            t.SetInterval(static_cast<int>(ms));
        })
        .Event("OnTimer", &TTimer::OnTimer);

    ClassDef<TGlowEffectBase>(r, "TGlowEffectBase", "TFmxObject", false)
        .Prop("Enabled", [](TGlowEffectBase& e, const LayoutValue& v) { e.SetEnabled(ValueBool(v)); })
        .Prop("GlowColor", [](TGlowEffectBase& e, const LayoutValue& v) { e.SetGlowColor(ValueColor(v)); })
        .Prop("Softness", [](TGlowEffectBase& e, const LayoutValue& v) { e.SetSoftness(F(v)); })
        .Prop("Opacity", [](TGlowEffectBase& e, const LayoutValue& v) { e.SetOpacity(F(v)); });
    ClassDef<TGlowEffect>(r, "TGlowEffect", "TGlowEffectBase");
    ClassDef<TInnerGlowEffect>(r, "TInnerGlowEffect", "TGlowEffectBase");

    ClassDef<TStyleBook>(r, "TStyleBook", "TFmxObject")
        .Prop("Resource", [](TStyleBook& b, const LayoutValue& v) { b.SetResource(ValueString(v)); });
    ClassDef<TOpenDialog>(r, "TOpenDialog", "")
        .Prop("Filter", [](TOpenDialog& d, const LayoutValue& v) { d.Filter = ValueString(v); })
        .Prop("InitialDir", [](TOpenDialog& d, const LayoutValue& v) { d.InitialDir = ValueString(v); });

    ClassDef<TForm>(r, "TForm", "TFmxObject", false)
        .Prop("Caption", [](TForm& f, const LayoutValue& v) { f.SetCaption(ValueString(v)); })
        .Prop("ClientWidth", [](TForm& f, const LayoutValue& v) { f.SetClientWidth(WindowInt(v, 0, kMaxClientSide)); })
        .Prop("ClientHeight", [](TForm& f, const LayoutValue& v) { f.SetClientHeight(WindowInt(v, 0, kMaxClientSide)); })
        .Prop("Left", [](TForm& f, const LayoutValue& v) { f.SetLeft(WindowInt(v, kMinWindowPos, kMaxWindowPos)); })
        .Prop("Top", [](TForm& f, const LayoutValue& v) { f.SetTop(WindowInt(v, kMinWindowPos, kMaxWindowPos)); })
        .Prop("BorderStyle", [](TForm& f, const LayoutValue& v) {
            f.SetBorderStyle(ValueEnum<TFmxFormBorderStyle>(v, {{"None", TFmxFormBorderStyle::None},
                                                                {"Single", TFmxFormBorderStyle::Single},
                                                                {"Sizeable", TFmxFormBorderStyle::Sizeable}}));
        })
        // Kept for the designer that wrote the layout; nothing reads them.
        .Prop("FormFactor.Width", [](TForm&, const LayoutValue& v) { ValueNumber(v); })
        .Prop("FormFactor.Height", [](TForm&, const LayoutValue& v) { ValueNumber(v); })
        .Prop("FormFactor.Devices", [](TForm&, const LayoutValue& v) { ValueSet<uint8_t>(v, {{"Desktop", 1}}); })
        .Prop("StyleBook", [](TForm& f, const LayoutValue& v, TLoadContext& ctx) {
            TForm* form = &f;
            ctx.resolveLater(ValueIdent(v), [form](TComponent* c) {
                auto* book = dynamic_cast<TStyleBook*>(c);
                if (!book) throw ELayoutValue("not a style book");
                form->SetStyleBook(book);
            });
        })
        .Event("OnCreate", &TForm::OnCreate);
}

}  // namespace

TClassRegistry& ClassRegistry() {
    static TClassRegistry registry = [] {
        TClassRegistry r;
        RegisterAll(r);
        return r;
    }();
    return registry;
}
