#pragma once
// One step of a stress session as data: what the run did, with every value
// it drew, so that a list of steps replays without the random source that
// made it, and can be cut down and kept as a file. A step is one line of
// text: its kind's word and its arguments, separated by spaces (text
// arguments last, percent-escaped: "%20" for a space, "%25" for '%').
//
//   move X Y              pointer motion to logical client X, Y
//   press B | release B   a button (left, right, middle) where the pointer is
//   wheel N               N wheel steps where the pointer is
//   leave                 the pointer leaves the window
//   lose-release          the buttons were released outside the window
//   wm-press X Y          a left press at X, Y that the platform hands to the
//                         window manager (a move or resize); its release
//                         never comes back
//   enter X Y             the pointer comes back in at X, Y with no motion
//   key K MODS            a key pressed and released (KeyPress)
//   key-down K MODS | key-up K MODS
//   text UTF8             typed text
//   active 0|1            the window gains or loses the keyboard
//   wait MS | loop        time passes, firing timers | one pass of the loop
//   restyle | theme NAME  styles applied anew | a shipped theme made active
//   state S | wm-state S  the program asks for a state | the window manager
//                         sets one (normal, maximized, minimized)
//   resize W H            the window manager resizes the client area
//   scale S               the window moves to a display of scale S
//   paint                 the damage drawn into the kept frame, compared
//                         with a full redraw
//   window KIND S ORDER [popups]  the window freed (ORDER: form-first or
//                         app-first) and a new one made: KIND main or host,
//                         at scale S, on a display that shows popups when
//                         the last word says so
//   a11y-click NAME | a11y-value NAME V
//   a11y-text TEXT | a11y-insert AT TEXT   the title bar's text field's whole
//                         text set, or TEXT put in at character AT
//
// K is a key's name (f10, alt, down, a, ...) or its code; MODS is "-" or
// shift, ctrl and alt joined with '+'.
#include <optional>
#include <string>
#include <vector>

namespace vostrel::stress {

enum class TStepKind {
    Move, Press, Release, Wheel, Leave, LoseRelease, WmPress, Enter,
    Key, KeyDown, KeyUp, Text, Active,
    Wait, Loop, Restyle, Theme, State, WmState, Resize, Scale, Paint, Window,
    A11yClick, A11yValue, A11yText, A11yInsert,
};

struct TStep {
    TStepKind kind = TStepKind::Loop;
    double x = 0, y = 0;  // a point, a size, a wheel count, a time, a scale or a value
    int n = 0, m = 0;     // a button, key, state, flag, or a text range
    std::string s;        // a name or text

    bool operator==(const TStep&) const = default;
};

using TSteps = std::vector<TStep>;

std::string FormatStep(const TStep& step);
// Nothing for a blank or comment line; throws std::runtime_error on a bad one.
std::optional<TStep> ParseStep(const std::string& line);

// A step file: '#' lines are comments, kept only as a header when written.
TSteps ReadSteps(const std::string& path);
void WriteSteps(const std::string& path, const std::string& header, const TSteps& steps);

}  // namespace vostrel::stress
