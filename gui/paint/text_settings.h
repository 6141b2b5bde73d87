#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include "gui/core/flags.h"
#include "gui/paint/color.h"

namespace vostrel {

/// Where text stands along an axis: centred, at the start (left, or top),
/// or at the end. Leading and Trailing follow the text's direction horizontally.
enum class TTextAlign { Center, Leading, Trailing };

/// Text on one line that does not fit its rectangle: drawn whole past it
/// (None), or cut at a character with "…" at its end (Character).
enum class TTextTrimming { None, Character };

/// The direction a program's interface reads in. Text itself is laid out
/// by its own characters; this decides the rest (neutral text, mirroring).
enum class TBiDiMode { LeftToRight, RightToLeft };

/// A font style and a set of them (flags.h).
enum TFontStyle : uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
template <>
struct TIsFlags<TFontStyle> : std::true_type {};

/// Which font settings come from the active style rather than the control:
/// one setting, or a set of them.
enum class TStyledSetting : uint8_t { Family = 1, Size = 2, Style = 4, FontColor = 8, Other = 16 };
template <>
struct TIsFlags<TStyledSetting> : std::true_type {};
/// A set of TStyledSetting.
using TStyledSettings = TStyledSetting;
/// Every setting.
constexpr TStyledSettings AllStyledSettings = TStyledSetting(31);

/// A font: family, size in points, and styles.
struct TFont {
    /// The family name as fontconfig knows it ("sans" by default).
    std::string Family = "sans";
    /// The size, in points.
    float Size = 12;
    /// Bold, italic, ... combined (TFontStyle).
    TFontStyle Style{};
    /// Same family, size and styles.
    bool operator==(const TFont&) const = default;
};

/// Font, colour and alignment of a control's text. A change tells the holder.
class TTextSettings {
public:
    /// Calls changed after each change.
    explicit TTextSettings(std::function<void()> changed = {}) : fChanged(std::move(changed)) {}
    /// The font.
    const TFont& Font() const { return fFont; }
    /// Sets the font's family.
    void SetFontFamily(const std::string& f) { Change(fFont.Family, f); }
    /// Sets the font's size, in points.
    void SetFontSize(float s) { Change(fFont.Size, s); }
    /// Sets the font's styles.
    void SetFontStyle(TFontStyle s) { Change(fFont.Style, s); }
    /// The text's colour (ARGB; black by default).
    /// @{
    TAlphaColor FontColor() const { return fFontColor; }
    void SetFontColor(TAlphaColor c) { Change(fFontColor, c); }
    /// @}
    /// Horizontal placement in the rectangle (Leading by default).
    /// @{
    TTextAlign HorzAlign() const { return fHorzAlign; }
    void SetHorzAlign(TTextAlign a) { Change(fHorzAlign, a); }
    /// @}
    /// Vertical placement in the rectangle (Center by default).
    /// @{
    TTextAlign VertAlign() const { return fVertAlign; }
    void SetVertAlign(TTextAlign a) { Change(fVertAlign, a); }
    /// @}
    /// Whether text breaks into lines at the rectangle's width.
    /// @{
    bool WordWrap() const { return fWordWrap; }
    void SetWordWrap(bool w) { Change(fWordWrap, w); }
    /// @}
    /// Applies to text that is not wrapped.
    TTextTrimming Trimming() const { return fTrimming; }
    /// Sets Trimming.
    void SetTrimming(TTextTrimming t) { Change(fTrimming, t); }
    /// The byte offset of the one character drawn underlined (an access
    /// key's letter), -1 for none. Set by whoever shows access keys.
    int UnderlineAt() const { return fUnderlineAt; }
    /// Sets UnderlineAt; a negative offset means none.
    void SetUnderlineAt(int at) { Change(fUnderlineAt, at < 0 ? -1 : at); }

private:
    /// The holder hears of a change only when there is one.
    template <class T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        if (fChanged) fChanged();
    }
    TFont fFont;
    TAlphaColor fFontColor = TAlphaColors::Black;
    TTextAlign fHorzAlign = TTextAlign::Leading;
    TTextAlign fVertAlign = TTextAlign::Center;
    bool fWordWrap = false;
    TTextTrimming fTrimming = TTextTrimming::None;
    int fUnderlineAt = -1;
    std::function<void()> fChanged;
};

}  // namespace vostrel
