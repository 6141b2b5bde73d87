#pragma once
#include <string_view>
#include <vector>

namespace vostrel {

/// One of the bar's caption buttons.
enum class TCaptionButton {
    Minimise,  ///< minimises the window
    Maximise,  ///< maximises the window, or restores a maximised one
    Close,     ///< closes the window
};

/// Which caption buttons the bar shows and where.
///
/// Those at the bar's start (the left in a left-to-right window, the right
/// in a right-to-left one) and those at its end, each list in reading order
/// (`start` from the start edge inward, `end` inward to the end edge), as a
/// desktop's layout string lists them.
struct TButtonLayout {
    std::vector<TCaptionButton> start;  ///< the buttons at the bar's start
    std::vector<TCaptionButton> end;    ///< the buttons at the bar's end
    /// Whether both lists are the same.
    bool operator==(const TButtonLayout&) const = default;
    /// Minimise, maximise and close at the end: the bar's own look.
    static TButtonLayout Default() { return {{}, {TCaptionButton::Minimise, TCaptionButton::Maximise, TCaptionButton::Close}}; }
};

/// Reads a desktop's decoration layout ("close,minimize:maximize", ":minimize,maximize,close").
///
/// Names before the colon go at the start, after it at the end. Names this
/// bar has no button for ("appmenu", "icon", "spacer", anything else) and a
/// button named twice (after its first place) are passed over; spaces
/// around names are ignored; a string without a colon puts everything at
/// the start; text after a second colon is ignored.
TButtonLayout ParseDecorationLayout(std::string_view text);

}  // namespace vostrel
