#include "gui/core/strings.h"

#include <glib.h>

#include <algorithm>

namespace vostrel {

std::string TrimControlChars(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && static_cast<unsigned char>(s[b]) <= 32) ++b;
    while (e > b && static_cast<unsigned char>(s[e - 1]) <= 32) --e;
    return std::string(s.substr(b, e - b));
}

std::string LowerCaseLocale(std::string_view s) {
    // glib folds by Unicode case tables; invalid UTF-8 is left as it is
    // rather than dropped, so a malformed tag still compares unequal.
    if (!g_utf8_validate(s.data(), static_cast<gssize>(s.size()), nullptr)) return std::string(s);
    gchar* lowered = g_utf8_strdown(s.data(), static_cast<gssize>(s.size()));
    std::string out(lowered);
    g_free(lowered);
    return out;
}

void RoleKeyInto(std::string& out, std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && static_cast<unsigned char>(s[b]) <= 32) ++b;
    while (e > b && static_cast<unsigned char>(s[e - 1]) <= 32) --e;
    const std::string_view trimmed = s.substr(b, e - b);
    // Text that is ASCII with no capital is its own lower case under every
    // locale (the tags the program writes are such); anything else goes
    // through the locale's rules, where an "I" may not become an "i".
    bool plain = true;
    for (char c : trimmed) plain = plain && static_cast<unsigned char>(c) < 0x80 && !(c >= 'A' && c <= 'Z');
    if (plain)
        out.assign(trimmed);
    else
        out = LowerCaseLocale(trimmed);
}

std::string RoleKey(std::string_view s) {
    std::string out;
    RoleKeyInto(out, s);
    return out;
}

std::u32string Utf8Chars(std::string_view s) {
    std::u32string out;
    const gchar* p = s.data();
    const gchar* end = s.data() + s.size();
    while (p < end) {
        const gunichar c = g_utf8_get_char_validated(p, end - p);
        if (c == static_cast<gunichar>(-1) || c == static_cast<gunichar>(-2)) break;
        out.push_back(static_cast<char32_t>(c));
        p = g_utf8_next_char(p);
    }
    return out;
}

std::string ValidUtf8(std::string_view s) {
    gchar* valid = g_utf8_make_valid(s.data(), static_cast<gssize>(s.size()));
    std::string out(valid);
    g_free(valid);
    return out;
}

namespace {
bool ContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
}  // namespace

bool IsCharStart(std::string_view s, size_t at) { return at >= s.size() || !ContinuationByte(s[at]); }

int CharCount(std::string_view s) {
    return static_cast<int>(std::count_if(s.begin(), s.end(), [](char c) { return !ContinuationByte(c); }));
}

size_t NextCharStart(std::string_view s, size_t at) {
    if (at >= s.size()) return s.size();
    ++at;
    while (at < s.size() && ContinuationByte(s[at])) ++at;
    return at;
}

size_t PreviousCharStart(std::string_view s, size_t at) {
    at = std::min(at, s.size());
    if (at == 0) return 0;
    --at;
    while (at > 0 && ContinuationByte(s[at])) --at;
    return at;
}

void AppendUtf8(std::string& out, char32_t c) {
    gchar buf[6];
    const gint n = g_unichar_to_utf8(static_cast<gunichar>(c), buf);
    out.append(buf, static_cast<size_t>(n));
}

}  // namespace vostrel
