/*
 * Parses a layout string of the form start:end, where each side is a comma-separated list of
 * button names. Only minimize, maximize and close are recognised. Spaces and tabs around a name
 * are trimmed, and unknown names are dropped. A button already placed on either side is not placed
 * again.
 */
#include "titlebar/button_layout.h"

#include <algorithm>
#include <optional>

namespace vostrel {

namespace {

std::string_view Trimmed(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

std::optional<TCaptionButton> ButtonNamed(std::string_view name) {
    if (name == "minimize") return TCaptionButton::Minimise;
    if (name == "maximize") return TCaptionButton::Maximise;
    if (name == "close") return TCaptionButton::Close;
    return std::nullopt;
}

// seen is shared by both sides. In "close:close,minimize", the second close is dropped and the end
// side gets only Minimise.
void ReadSide(std::string_view side, std::vector<TCaptionButton>& into, std::vector<TCaptionButton>& seen) {
    while (true) {
        const size_t comma = side.find(',');
        if (auto button = ButtonNamed(Trimmed(side.substr(0, comma)));
            button && std::find(seen.begin(), seen.end(), *button) == seen.end()) {
            into.push_back(*button);
            seen.push_back(*button);
        }
        if (comma == std::string_view::npos) return;
        side.remove_prefix(comma + 1);
    }
}

}  // namespace

TButtonLayout ParseDecorationLayout(std::string_view text) {
    TButtonLayout layout;
    std::vector<TCaptionButton> seen;
    const size_t colon = text.find(':');
    ReadSide(text.substr(0, colon), layout.start, seen);
    if (colon != std::string_view::npos) {
        std::string_view rest = text.substr(colon + 1);
        // Anything after a second colon is ignored.
        ReadSide(rest.substr(0, rest.find(':')), layout.end, seen);
    }
    return layout;
}

}  // namespace vostrel
