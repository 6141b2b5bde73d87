#include "gui/core/strings.h"

#include <glib.h>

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

std::string RoleKey(std::string_view s) { return LowerCaseLocale(TrimControlChars(s)); }
