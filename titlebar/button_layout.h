#pragma once
#include <string_view>
#include <vector>

namespace vostrel {

enum class TCaptionButton { Minimise, Maximise, Close };

// Which caption buttons the bar shows and where: those at the bar's start
// (the left in a left-to-right window, the right in a right-to-left one)
// and those at its end, each list in reading order (`start` from the
// start edge inward, `end` inward to the end edge), as a desktop's
// layout string lists them.
struct TButtonLayout {
    std::vector<TCaptionButton> start;
    std::vector<TCaptionButton> end;
    bool operator==(const TButtonLayout&) const = default;
    // Minimise, maximise and close at the end: the bar's own look.
    static TButtonLayout Default() { return {{}, {TCaptionButton::Minimise, TCaptionButton::Maximise, TCaptionButton::Close}}; }
};

// A desktop's decoration layout ("close,minimize:maximize",
// ":minimize,maximize,close"): names before the colon at the start, after
// it at the end. Names this bar has no button for ("appmenu", "icon",
// "spacer", anything else) and a button named twice (after its first
// place) are passed over; spaces around names are ignored; a string
// without a colon puts everything at the start; text after a second colon
// is ignored.
TButtonLayout ParseDecorationLayout(std::string_view text);

}  // namespace vostrel
