#pragma once
// Property groups and value readers that several classes' registrations
// share (text settings, four-sided bounds).
#include "gui/paint/text_settings.h"
#include "gui/core/geometry.h"
#include "gui/loader/class_def.h"

namespace vostrel {

/// A number as the float the controls keep.
inline float ValueFloat(const LayoutValue& v) { return static_cast<float>(ValueNumber(v)); }

/// "Margins = 7" sets all four sides; "Margins = 1, 2, 1, 0" sets left, top, right, bottom.
inline void SetBounds4(TBounds& b, const LayoutValue& v) {
    if (v.kind == LayoutValue::Kind::List) {
        if (v.items.size() != 4) throw ELayoutValue("expected one number or four (left, top, right, bottom)");
        b.Set(ValueFloat(v.items[0]), ValueFloat(v.items[1]), ValueFloat(v.items[2]), ValueFloat(v.items[3]));
    } else {
        b.SetAll(ValueFloat(v));
    }
}

template <typename T, typename Get>
/// Registers the paths name, name.Left, .Top, .Right, .Bottom for the
/// TBounds that get(t) returns (Margins, Padding).
void BoundsProps(ClassDef<T>& d, const std::string& name, Get get) {
    auto key = [&](const std::string& suffix) { return name + suffix; };
    d.Prop(key(""), [get](T& t, const LayoutValue& v) { SetBounds4(get(t), v); })
        .Prop(key(".Left"), [get](T& t, const LayoutValue& v) { get(t).SetLeft(ValueFloat(v)); })
        .Prop(key(".Top"), [get](T& t, const LayoutValue& v) { get(t).SetTop(ValueFloat(v)); })
        .Prop(key(".Right"), [get](T& t, const LayoutValue& v) { get(t).SetRight(ValueFloat(v)); })
        .Prop(key(".Bottom"), [get](T& t, const LayoutValue& v) { get(t).SetBottom(ValueFloat(v)); });
}

/// A TTextAlign from its identifier.
inline TTextAlign TextAlignOf(const LayoutValue& v) {
    return ValueEnum<TTextAlign>(
        v, {{"Center", TTextAlign::Center}, {"Leading", TTextAlign::Leading}, {"Trailing", TTextAlign::Trailing}});
}

/// A set of TStyledSetting from a set value.
inline TStyledSettings StyledSettingsOf(const LayoutValue& v) {
    using S = TStyledSetting;
    return ValueSet<TStyledSettings>(
        v, {{"Family", S::Family}, {"Size", S::Size}, {"Style", S::Style}, {"FontColor", S::FontColor}, {"Other", S::Other}});
}

/// The caption and the font it is drawn in: what every control with text reads.
template <typename T>
void CaptionProps(ClassDef<T>& d) {
    d.Prop("Text", [](T& t, const LayoutValue& v) { t.SetText(ValueString(v)); })
        .Prop("TextSettings.Font.Family", [](T& t, const LayoutValue& v) { t.TextSettings().SetFontFamily(ValueString(v)); })
        .Prop("TextSettings.Font.Size", [](T& t, const LayoutValue& v) { t.TextSettings().SetFontSize(ValueFloat(v)); })
        .Prop("TextSettings.Font.Style", [](T& t, const LayoutValue& v) {
            t.TextSettings().SetFontStyle(ValueSet<TFontStyle>(
                v, {{"fsBold", fsBold}, {"fsItalic", fsItalic}, {"fsUnderline", fsUnderline}, {"fsStrikeOut", fsStrikeOut}}));
        })
        .Prop("TextSettings.FontColor", [](T& t, const LayoutValue& v) { t.TextSettings().SetFontColor(ValueColor(v)); });
}

/// Where the text sits in the control, for controls that let it be placed.
template <typename T>
void TextPlacementProps(ClassDef<T>& d) {
    d.Prop("TextSettings.HorzAlign", [](T& t, const LayoutValue& v) { t.TextSettings().SetHorzAlign(TextAlignOf(v)); })
        .Prop("TextSettings.VertAlign", [](T& t, const LayoutValue& v) { t.TextSettings().SetVertAlign(TextAlignOf(v)); })
        .Prop("TextSettings.WordWrap", [](T& t, const LayoutValue& v) { t.TextSettings().SetWordWrap(ValueBool(v)); });
}

/// The paths CaptionProps registers.
inline constexpr const char* kCaptionPaths[] = {
    "Text", "TextSettings.Font.Family", "TextSettings.Font.Size", "TextSettings.Font.Style", "TextSettings.FontColor",
    "StyledSettings"};
/// The paths TextPlacementProps registers.
inline constexpr const char* kTextPlacementPaths[] = {
    "TextSettings.HorzAlign", "TextSettings.VertAlign", "TextSettings.WordWrap"};

}  // namespace vostrel
