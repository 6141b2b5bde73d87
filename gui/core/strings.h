#pragma once
#include <string>
#include <string_view>

namespace vostrel {

/// Cuts every character of code 32 or less from both ends.
std::string TrimControlChars(std::string_view s);
/// Lower-cases UTF-8 text under the user's locale rules (non-ASCII included).
std::string LowerCaseLocale(std::string_view s);
/// The key used for role tags and panel links: trimmed, then lower-cased.
std::string RoleKey(std::string_view s);
/// The same into a caller's buffer: with ASCII text and a buffer that has
/// been used before, nothing is allocated (the menu timer's tick relies on it).
void RoleKeyInto(std::string& out, std::string_view s);
/// The characters of UTF-8 text; they end where the text stops being valid.
std::u32string Utf8Chars(std::string_view s);
/// The text with each byte that is not valid UTF-8 replaced by U+FFFD, for
/// text from outside (a file's name) that must be UTF-8 where it goes next.
std::string ValidUtf8(std::string_view s);
/// Where the character after (or before) byte `at` of UTF-8 text starts:
/// the caret of a text field steps over whole characters. They stop at the
/// text's ends.
size_t NextCharStart(std::string_view s, size_t at);
/// See NextCharStart.
size_t PreviousCharStart(std::string_view s, size_t at);
/// Whether a character starts at byte `at` of UTF-8 text (the end counts).
bool IsCharStart(std::string_view s, size_t at);
/// The characters of UTF-8 text: the bytes that start one. Assistive
/// technologies count offsets in characters where the text counts bytes.
int CharCount(std::string_view s);
/// One character as UTF-8, added to the end of `out`.
void AppendUtf8(std::string& out, char32_t c);

}  // namespace vostrel
