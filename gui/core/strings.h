#pragma once
#include <string>
#include <string_view>

namespace vostrel {

// Cuts every character of code 32 or less from both ends.
std::string TrimControlChars(std::string_view s);
// Lower-cases UTF-8 text under the user's locale rules (non-ASCII included).
std::string LowerCaseLocale(std::string_view s);
// The key used for role tags and panel links: trimmed, then lower-cased.
std::string RoleKey(std::string_view s);
// The same into a caller's buffer: with ASCII text and a buffer that has
// been used before, nothing is allocated (the menu timer's tick relies on it).
void RoleKeyInto(std::string& out, std::string_view s);

}  // namespace vostrel
