#include "gui/paint/text_bound.h"

#include <glib.h>

namespace vostrel {

namespace {

struct TChar {
    char32_t code;
    size_t length;
};

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// The character at byte i; a byte that starts no valid sequence is a
// character of its own (U+FFFD for what it joins), so a cut never lands
// inside a sequence and never swallows the bytes after a broken one.
TChar CharAt(std::string_view s, size_t i) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) return {b, 1};
    const size_t length = b >= 0xC2 && b <= 0xDF ? 2 : b >= 0xE0 && b <= 0xEF ? 3 : b >= 0xF0 && b <= 0xF4 ? 4 : 0;
    if (length == 0 || i + length > s.size()) return {0xFFFD, 1};
    char32_t code = b & (0xFF >> (length + 1));
    for (size_t k = 1; k < length; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if (!IsContinuation(c)) return {0xFFFD, 1};
        code = (code << 6) | (c & 0x3F);
    }
    return {code, length};
}

// Where pango starts a new paragraph.
bool IsLineEnd(char32_t c) { return c == '\n' || c == '\r' || c == 0x2029; }

bool IsJamo(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0xA960 && c <= 0xA97F) || (c >= 0xD7B0 && c <= 0xD7FF);
}
bool IsHangul(char32_t c) { return IsJamo(c) || (c >= 0xAC00 && c <= 0xD7A3); }

// Whether c belongs to the cluster whose last character is prev. Wider than
// Unicode's grapheme rules where that is simpler (any format character, any
// character after a joiner): the count only has to catch every long cluster.
bool Continues(char32_t prev, char32_t c) {
    if (c < 0x80 && prev < 0x80) return false;
    if (prev == 0x200D || g_unichar_combining_class(prev) == 9) return true;  // joiner, virama
    if (IsJamo(c) && IsHangul(prev)) return true;
    if (c >= 0x1F3FB && c <= 0x1F3FF) return true;  // emoji skin tones
    switch (g_unichar_type(c)) {
        case G_UNICODE_NON_SPACING_MARK:
        case G_UNICODE_SPACING_MARK:
        case G_UNICODE_ENCLOSING_MARK:
        case G_UNICODE_FORMAT: return true;
        default: return false;
    }
}

// Bounds text into *out, or with out null only tells whether it would
// change anything. Returns the lines shortened (with out null, 0 or 1).
size_t Bound(std::string_view s, std::string* out) {
    size_t shortened = 0;
    size_t i = 0;
    const auto keep = [&](size_t from, size_t length) {
        if (out) out->append(s.substr(from, length));
    };
    while (true) {
        size_t lineChars = 0, clusterChars = 0;
        char32_t prev = 0;
        bool lineShortened = false, cut = false;
        TChar ch{0, 0};
        for (; i < s.size(); i += ch.length) {
            ch = CharAt(s, i);
            if (IsLineEnd(ch.code)) break;
            if (lineChars == 0 || !Continues(prev, ch.code)) {
                if (lineChars >= kMaxShapedLineChars) {
                    cut = true;
                    break;
                }
                clusterChars = 0;
            }
            prev = ch.code;
            if (clusterChars >= kMaxClusterChars) {
                lineShortened = true;
                if (!out) return 1;
                continue;
            }
            keep(i, ch.length);
            ++clusterChars;
            ++lineChars;
        }
        if (cut) {
            if (!out) return 1;
            lineShortened = true;
            out->append("…");
            while (i < s.size() && !IsLineEnd((ch = CharAt(s, i)).code)) i += ch.length;
        }
        if (lineShortened) ++shortened;
        if (i >= s.size()) return shortened;
        ch = CharAt(s, i);
        keep(i, ch.length);
        i += ch.length;
    }
}

}  // namespace

TBoundedText BoundForShaping(std::string_view text) {
    TBoundedText bounded;
    if (!ExceedsShapingBound(text)) {
        bounded.text = text;
        return bounded;
    }
    bounded.text.reserve(text.size());
    bounded.shortenedLines = Bound(text, &bounded.text);
    return bounded;
}

bool ExceedsShapingBound(std::string_view text) { return Bound(text, nullptr) > 0; }

}  // namespace vostrel
