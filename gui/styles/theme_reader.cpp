/*
 * Turns theme text into a TTheme in strict stages: a byte check for size, NUL and UTF-8, a parse
 * by the layout parser, a `style 1` header check, and then one pass over the properties. Each
 * property is looked up in the kKeys table, which maps a full key path to its kind, its allowed
 * range and an accessor for the member it sets. Values are written onto a theme that starts with
 * its member defaults, so absent keys keep them. The first failure stops the run and leaves a
 * ParseError with the file name, line, column and message; ThemeKeys lists every settable path in
 * table order.
 */
#include "gui/styles/theme_reader.h"

#include <glib.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <type_traits>

namespace vostrel {

namespace {

// Decides which check Apply runs, and which member type the KeyDef's field pointer is cast back
// to.
enum class KeyKind { Color, Number, Text, FontStyle };

// One settable key. Numbers must lie in [min, max]; texts must have
// between min and max bytes.
struct KeyDef {
    std::string_view path;
    KeyKind kind;
    double min, max;
    // Returns the address of the member inside the given theme; Apply casts it back by kind, and
    // the static_assert in THEME_FIELD ties each kind to the member's declared type.
    void* (*field)(TTheme&);
};

// The lambda checks at compile time that the member has the kind's type.
// `member` is a member path (Font.Size), which parentheses would break.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define THEME_FIELD(member, type)                                        \
    [](TTheme& t) -> void* {                                             \
        static_assert(std::is_same_v<decltype(t.member), type>);         \
        return &t.member;                                                \
    }
// NOLINTEND(bugprone-macro-parentheses)
#define COLOR_KEY(path, member) KeyDef{path, KeyKind::Color, 0, 0, THEME_FIELD(member, TAlphaColor)}
// The bounds are inclusive, and a value that passes the check is stored as float.
#define NUMBER_KEY(path, member, lo, hi) KeyDef{path, KeyKind::Number, lo, hi, THEME_FIELD(member, float)}

// Lookup is a linear first match on the full path, and a section exists only because some key here
// starts with it. ThemeKeys returns the paths in this order.
const KeyDef kKeys[] = {
    {"Theme.Name", KeyKind::Text, 1, 64, THEME_FIELD(Name, std::string)},
    COLOR_KEY("Window.Background", Background),
    COLOR_KEY("Text.Color", TextColor),
    COLOR_KEY("Text.Inactive", InactiveTextColor),
    {"Font.Family", KeyKind::Text, 1, 100, THEME_FIELD(Font.Family, std::string)},
    NUMBER_KEY("Font.Size", Font.Size, 1, 200),
    {"Font.Style", KeyKind::FontStyle, 0, 0, THEME_FIELD(Font.Style, TFontStyle)},
    COLOR_KEY("Surface.Top", Surface.Top),
    COLOR_KEY("Surface.Bottom", Surface.Bottom),
    COLOR_KEY("Surface.Outline", Surface.Outline),
    NUMBER_KEY("Surface.Radius", Surface.Radius, 0, 100),
    COLOR_KEY("Surface.Hover", Surface.Hover),
    COLOR_KEY("Surface.Pressed", Surface.Pressed),
    NUMBER_KEY("Surface.Transition", Surface.Transition, 0, 10),
    COLOR_KEY("Accent.Focus", Accent.Focus),
    COLOR_KEY("Accent.Selection", Accent.Selection),
    COLOR_KEY("CheckBox.Mark", CheckBox.Mark),
    NUMBER_KEY("CheckBox.BoxSize", CheckBox.BoxSize, 6, 64),
    COLOR_KEY("RadioButton.Dot", RadioButton.Dot),
    NUMBER_KEY("RadioButton.Size", RadioButton.Size, 6, 64),
    COLOR_KEY("Switch.TrackOff", Switch.TrackOff),
    COLOR_KEY("Switch.TrackOn", Switch.TrackOn),
    COLOR_KEY("Switch.ThumbOff", Switch.ThumbOff),
    COLOR_KEY("Switch.ThumbOn", Switch.ThumbOn),
    COLOR_KEY("Switch.Outline", Switch.Outline),
    NUMBER_KEY("Switch.SlideTime", Switch.SlideTime, 0, 10),
    COLOR_KEY("TrackBar.Track", TrackBar.Track),
    COLOR_KEY("TrackBar.Thumb", TrackBar.Thumb),
    NUMBER_KEY("TrackBar.TrackThickness", TrackBar.TrackThickness, 1, 50),
    COLOR_KEY("ScrollBar.Track", ScrollBar.Track),
    COLOR_KEY("ScrollBar.Thumb", ScrollBar.Thumb),
    COLOR_KEY("ProgressBar.Track", ProgressBar.Track),
    COLOR_KEY("ProgressBar.Fill", ProgressBar.Fill),
    COLOR_KEY("Panel.Fill", Panel.Fill),
    COLOR_KEY("Panel.Outline", Panel.Outline),
    NUMBER_KEY("Panel.Radius", Panel.Radius, 0, 100),
    COLOR_KEY("Callout.Fill", Callout.Fill),
    COLOR_KEY("Callout.Outline", Callout.Outline),
    COLOR_KEY("Expander.Header", Expander.Header),
    COLOR_KEY("Expander.Arrow", Expander.Arrow),
    COLOR_KEY("Expander.Content", Expander.Content),
    COLOR_KEY("Expander.Outline", Expander.Outline),
    COLOR_KEY("ListBox.Fill", ListBox.Fill),
    COLOR_KEY("ListBox.Outline", ListBox.Outline),
    COLOR_KEY("Edit.Fill", Edit.Fill),
    COLOR_KEY("Edit.Outline", Edit.Outline),
    COLOR_KEY("Edit.Text", Edit.Text),
    COLOR_KEY("Selection.Grip", Selection.Grip),
    COLOR_KEY("Selection.GripOutline", Selection.GripOutline),
    NUMBER_KEY("Selection.Thickness", Selection.Thickness, 0, 10),
    NUMBER_KEY("TitleBar.Height", TitleBar.Height, 24, 256),
    COLOR_KEY("TitleBar.Background", TitleBar.Background),
    NUMBER_KEY("TitleBar.Opacity", TitleBar.Opacity, 0, 1),
    COLOR_KEY("TitleBar.Text", TitleBar.Text),
    COLOR_KEY("Menu.Background", TitleBar.MenuBackground),
    COLOR_KEY("Menu.Text", TitleBar.MenuText),
    COLOR_KEY("Menu.Highlight", TitleBar.MenuHighlight),
    COLOR_KEY("Menu.HighlightBorder", TitleBar.MenuHighlightBorder),
};

#undef NUMBER_KEY
#undef COLOR_KEY
#undef THEME_FIELD

// An exact, case-sensitive match on the whole path; an unknown path gives nullptr.
const KeyDef* FindKey(std::string_view path) {
    for (const KeyDef& k : kKeys)
        if (k.path == path) return &k;
    return nullptr;
}

// A section is known when any key has that prefix before its first dot, so "Menu" counts even
// though its members live in TitleBar.
bool IsSection(std::string_view section) {
    for (const KeyDef& k : kKeys)
        if (k.path.substr(0, k.path.find('.')) == section) return true;
    return false;
}

// Numbers print without trailing zeros ("0.2", "10", "-3").
std::string NumberText(double v) {
    // `%g` keeps at most six significant digits, so 32 bytes is ample for the table's bounds.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

std::string Describe(const LayoutValue& v) {
    // Text longer than 24 bytes is cut to 24 bytes followed by "...", which keeps error messages
    // short.
    auto cut = [](const std::string& s) { return s.size() > 24 ? s.substr(0, 24) + "..." : s; };
    switch (v.kind) {
        case LayoutValue::Kind::Number: return "number " + v.text;
        case LayoutValue::Kind::String: return "string \"" + cut(v.text) + "\"";
        case LayoutValue::Kind::Identifier: return "identifier '" + cut(v.text) + "'";
        case LayoutValue::Kind::Color: return "colour " + v.text;
        case LayoutValue::Kind::Set: return "a set";
        case LayoutValue::Kind::Call: return "call '" + cut(v.text) + "(...)'";
        case LayoutValue::Kind::List: return "a list of " + std::to_string(v.items.size()) + " values";
    }
    // Reached only when the kind holds a value outside the listed enumerators.
    return "a value";
}

class Reader {
public:
    Reader(std::string_view text, std::string_view name) : fText(text), fName(name) {}

    // The stages short-circuit in order, and each relies on the one before: the parser only sees
    // text that passed the byte check, and the header check needs the parsed document. The theme
    // is moved out only on full success; otherwise only the error is returned.
    ThemeResult Run() {
        ThemeResult result;
        if (CheckBytes() && Parse() && CheckHeader() && ReadProperties()) {
            if (!fNameSet) fTheme.Name = DefaultName();
            result.theme = std::move(fTheme);
        } else {
            result.error = fError;
        }
        return result;
    }

private:
    // Always returns false, so a failing check can simply `return Fail(...)`.
    bool Fail(SourcePos pos, std::string message) {
        fError = ParseError{std::string(fName), pos.line, pos.column, std::move(message)};
        return false;
    }

    // Size first, then bytes the parser must never see: NUL and broken UTF-8.
    bool CheckBytes() {
        // The size is checked before validation, so text over the limit is never scanned byte by
        // byte.
        if (fText.size() > kMaxThemeBytes)
            return Fail({1, 1}, "theme text of " + std::to_string(fText.size()) + " bytes is larger than the limit of " +
                                    std::to_string(kMaxThemeBytes) + " bytes (1 MiB)");
        const gchar* end = nullptr;
        // With an explicit length, validation fails at the first invalid sequence or NUL byte and
        // sets `end` to it; its offset then gives the reported line and column.
        if (g_utf8_validate(fText.data(), static_cast<gssize>(fText.size()), &end)) return true;
        const size_t bad = static_cast<size_t>(end - fText.data());
        return Fail(PositionOf(bad), fText[bad] == '\0' ? "NUL character: theme text must be plain text"
                                                        : "invalid UTF-8: theme text must be UTF-8");
    }

    // Line and column of a byte offset within the valid prefix of the text.
    SourcePos PositionOf(size_t offset) const {
        SourcePos p{1, 1};
        size_t i = fText.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;  // a BOM takes no column
        for (; i < offset; ++i) {
            const auto c = static_cast<unsigned char>(fText[i]);
            if (c == '\n') {
                ++p.line;
                p.column = 1;
            } else if ((c & 0xC0) != 0x80) {
                ++p.column;
            }
        }
        return p;
    }

    bool Parse() {
        // The parser gets the same byte limit that CheckBytes enforced.
        ParseLimits limits;
        limits.maxTotalBytes = kMaxThemeBytes;
        ParseResult r = ParseLayoutText(fText, fName, limits);
        if (!r.ok()) {
            fError = r.error;
            return false;
        }
        fDoc = std::move(*r.document);
        return true;
    }

    // The parser accepts any kind and version; a theme must say `style 1`.
    bool CheckHeader() {
        // The header text is searched for column positions only when this check fails.
        if (fDoc.kind == "style" && fDoc.version == 1) return true;
        const HeaderColumns h = FindHeader();
        // The kind is tested before the version, so "vostrel layout 2" reports the kind's column
        // rather than the version's.
        if (fDoc.kind != "style")
            return Fail({h.line, h.kindColumn}, "expected a theme header 'vostrel style 1' but found 'vostrel " +
                                                    fDoc.kind + " " + std::to_string(fDoc.version) + "'");
        return Fail({h.line, h.versionColumn}, "unsupported theme version " + std::to_string(fDoc.version) +
                                                   " (this program reads version 1)");
    }

    struct HeaderColumns {
        int line = 1, kindColumn = 1, versionColumn = 1;
    };

    // The header is the first line that is neither blank nor a comment. It
    // parsed, so it is ASCII and each byte is one column.
    HeaderColumns FindHeader() const {
        HeaderColumns h;
        size_t i = fText.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
        for (;;) {
            size_t lineStart = i;
            while (i < fText.size() && (fText[i] == ' ' || fText[i] == '\t')) ++i;
            // Lines that start (after blanks) with a newline, a carriage return or '#' are
            // skipped. If no further newline follows, the default position 1:1 is returned.
            if (i < fText.size() && (fText[i] == '\n' || fText[i] == '\r' || fText[i] == '#')) {
                i = fText.find('\n', i);
                if (i == std::string_view::npos) return h;
                ++i;
                ++h.line;
                continue;
            }
            auto skipWord = [&] { while (i < fText.size() && fText[i] != ' ' && fText[i] != '\t') ++i; };
            auto skipBlanks = [&] { while (i < fText.size() && (fText[i] == ' ' || fText[i] == '\t')) ++i; };
            // Columns count from the line start, except that a BOM at the very beginning is
            // excluded, matching how PositionOf counts.
            const size_t base = fText.substr(0, 3) == "\xEF\xBB\xBF" && lineStart == 3 ? 3 : lineStart;
            skipWord();  // "vostrel"
            skipBlanks();
            // Example: for "vostrel style 2", `i` is 8 after the first word and its blanks, giving
            // kindColumn 9; after "style" and its blank, `i` is 14, giving versionColumn 15.
            h.kindColumn = static_cast<int>(i - base) + 1;
            skipWord();
            skipBlanks();
            h.versionColumn = static_cast<int>(i - base) + 1;
            return h;
        }
    }

    bool ReadProperties() {
        // Objects are not allowed, and the first object is the one reported.
        if (!fDoc.objects.empty()) {
            const LayoutObject& o = fDoc.objects.front();
            return Fail(o.pos, "a theme holds only 'Section.Key = value' lines, not objects ('" + o.keyword + " " +
                                   o.className + " " + o.name + "')");
        }
        // Keyed by the table's own path views, which live as long as the program. It records where
        // each key was first set.
        std::map<std::string_view, SourcePos> seen;
        for (const LayoutProperty& p : fDoc.properties) {
            // The split is at the first dot, so "Font.Size" gives section "Font".
            const size_t dot = p.path.find('.');
            if (dot == std::string::npos)
                return Fail(p.pos, "expected 'Section.Key' but found '" + p.path + "' (see docs/themes.md)");
            const std::string_view section = std::string_view(p.path).substr(0, dot);
            // Sections are checked before keys, so a misspelt section is reported as such rather
            // than as an unknown key.
            if (!IsSection(section)) return Fail(p.pos, "unknown section '" + std::string(section) + "'");
            const KeyDef* key = FindKey(p.path);
            // The column points just past the dot: "Surface.Foo" starting at column 1 reports
            // column 9, where "Foo" begins.
            if (!key)
                return Fail({p.pos.line, p.pos.column + static_cast<int>(dot) + 1},
                            "unknown key '" + p.path.substr(dot + 1) + "' in section '" + std::string(section) + "'");
            // A second setting of the same key fails, and the message cites the first one's line
            // and column.
            if (auto [it, fresh] = seen.emplace(key->path, p.pos); !fresh)
                return Fail(p.pos, "'" + p.path + "' is set twice (first at " + std::to_string(it->second.line) + ":" +
                                       std::to_string(it->second.column) + ")");
            // Values land on fTheme in file order. On failure fTheme is left partly filled, but
            // Run then returns only the error.
            if (!Apply(*key, p.value)) return false;
        }
        return true;
    }

    bool Apply(const KeyDef& key, const LayoutValue& v) {
        // The returned pointer refers to a member of fTheme itself.
        void* field = key.field(fTheme);
        switch (key.kind) {
            case KeyKind::Color: return ReadColor(key, v, *static_cast<TAlphaColor*>(field));
            case KeyKind::Number: {
                if (v.kind != LayoutValue::Kind::Number) return WrongKind(key, v, "a number");
                // The range is inclusive, so Surface.Radius 100 passes and 100.5 fails. The
                // message quotes the value as it was written in the source.
                if (v.number < key.min || v.number > key.max)
                    return Fail(v.pos, "'" + std::string(key.path) + "' is " + v.text + ", outside the range " +
                                           NumberText(key.min) + " to " + NumberText(key.max));
                *static_cast<float*>(field) = static_cast<float>(v.number);
                return true;
            }
            case KeyKind::Text: {
                if (v.kind != LayoutValue::Kind::String) return WrongKind(key, v, "a string");
                // The limit counts bytes, not characters. Theme.Name and Font.Family need at least
                // one byte, so an empty string fails.
                const auto bytes = static_cast<double>(v.text.size());
                if (bytes < key.min || bytes > key.max)
                    return Fail(v.pos, "'" + std::string(key.path) + "' must have " + NumberText(key.min) + " to " +
                                           NumberText(key.max) + " bytes, not " + std::to_string(v.text.size()));
                *static_cast<std::string*>(field) = v.text;
                // Only an explicit Theme.Name stops Run from falling back to DefaultName.
                if (key.path == "Theme.Name") fNameSet = true;
                return true;
            }
            case KeyKind::FontStyle: return ReadFontStyle(key, v, *static_cast<TFontStyle*>(field));
        }
        // Reached only for a kind value outside the listed enumerators.
        return false;
    }

    bool WrongKind(const KeyDef& key, const LayoutValue& v, const char* expected) {
        return Fail(v.pos, "expected " + std::string(expected) + " for '" + std::string(key.path) + "' but found " +
                               Describe(v));
    }

    // #AARRGGBB, #RRGGBB, a colour name (claGold, Gold), rgb(r, g, b) or
    // argb(a, r, g, b) with whole components 0 to 255.
    bool ReadColor(const KeyDef& key, const LayoutValue& v, TAlphaColor& out) {
        switch (v.kind) {
            // A hex colour literal was already turned into a value by the parser.
            case LayoutValue::Kind::Color: out = v.color; return true;
            case LayoutValue::Kind::Identifier:
                if (auto c = ColorFromName(v.text)) {
                    out = *c;
                    return true;
                }
                // A name not known to ColorFromName is rejected.
                return Fail(v.pos, "malformed colour: unknown colour name '" + v.text + "' for '" +
                                       std::string(key.path) + "'");
            case LayoutValue::Kind::Call: {
                const bool argb = v.text == "argb";
                if (!argb && v.text != "rgb")
                    return Fail(v.pos, "malformed colour: '" + v.text + "(...)' is not rgb(...) or argb(...)");
                const size_t want = argb ? 4 : 3;
                if (v.items.size() != want)
                    return Fail(v.pos, "malformed colour: " + v.text + "() takes " + std::to_string(want) +
                                           " components, not " + std::to_string(v.items.size()));
                // rgb() starts fully opaque and fills from bit 16; argb() takes its alpha from the
                // first component. For example, rgb(255, 128, 0) gives 0xFFFF8000.
                TAlphaColor c = argb ? 0 : 0xFF000000u;
                int shift = argb ? 24 : 16;
                for (const LayoutValue& item : v.items) {
                    // Each component must be a whole number from 0 to 255, so 12.5 or 256 fails at
                    // that component's own position.
                    if (item.kind != LayoutValue::Kind::Number || item.number < 0 || item.number > 255 ||
                        std::floor(item.number) != item.number)
                        return Fail(item.pos, "malformed colour: component " + Describe(item) +
                                                  " is not a whole number from 0 to 255");
                    c |= static_cast<TAlphaColor>(item.number) << shift;
                    shift -= 8;
                }
                out = c;
                return true;
            }
            default: return WrongKind(key, v, "a colour");
        }
    }

    bool ReadFontStyle(const KeyDef& key, const LayoutValue& v, TFontStyle& out) {
        if (v.kind != LayoutValue::Kind::Set) return WrongKind(key, v, "a set such as [Bold, Italic]");
        static const std::pair<std::string_view, TFontStyle> kStyles[] = {
            {"Bold", fsBold}, {"Italic", fsItalic}, {"Underline", fsUnderline}, {"StrikeOut", fsStrikeOut}};
        // The result starts empty, so [] clears every style, and a repeated name only ORs the same
        // bit again.
        TFontStyle style{};
        for (const LayoutValue& item : v.items) {
            bool known = false;
            for (const auto& [n, bit] : kStyles)
                if (item.text == n) {
                    style |= bit;
                    known = true;
                }
            if (!known)
                return Fail(item.pos, "unknown font style '" + item.text + "' (expected Bold, Italic, Underline or StrikeOut)");
        }
        out = style;
        return true;
    }

    // Drops any folder part and the last extension: "themes/dark.style" gives "dark" and "a.b.c"
    // gives "a.b". ".style" is kept whole because its dot is at position 0, and "dir/" gives
    // "theme".
    std::string DefaultName() const {
        std::string_view n = fName;
        if (size_t slash = n.find_last_of("/\\"); slash != std::string_view::npos) n.remove_prefix(slash + 1);
        if (size_t dot = n.rfind('.'); dot != std::string_view::npos && dot > 0) n = n.substr(0, dot);
        return n.empty() ? "theme" : std::string(n);
    }

    // Views only: the caller's text and name must outlive the Reader.
    std::string_view fText;
    std::string_view fName;
    LayoutDocument fDoc;
    TTheme fTheme;
    bool fNameSet = false;
    ParseError fError;
};

}  // namespace

// The Reader lives only for this call, so its views of `text` and `name` stay valid throughout.
ThemeResult ReadTheme(std::string_view text, std::string_view name) { return Reader(text, name).Run(); }

// One entry per table row, in table order.
std::vector<std::string_view> ThemeKeys() {
    std::vector<std::string_view> keys;
    for (const KeyDef& k : kKeys) keys.push_back(k.path);
    return keys;
}

}  // namespace vostrel
