#pragma once
/// \file
/// Where a window backend last told its form the pointer is, and whether
/// that still holds. Displays do not always say: a press given to the
/// window manager is followed by nothing, and SDL 2's X11 driver drops the
/// motion of an enter, then reports presses at the last place a motion gave
/// it, until the next motion. A button event that carries its own place is
/// taken there; one that does not asks the display where the pointer is
/// until the next motion. Either way the form hears of a move there first.
#include <functional>
#include <optional>

#include "gui/core/geometry.h"
#include "gui/form/form.h"

namespace vostrel {

/// Where a window backend last told its form the pointer is (see the file's note).
class TPointerPlace {
public:
    /// Where the pointer is now, in logical client pixels; nullopt when the
    /// display cannot say (Wayland has no such query).
    using TAsk = std::function<std::optional<TPointF>()>;

    /// Places for form's pointer events, asking the display with ask where needed.
    TPointerPlace(TForm& form, TAsk ask) : fForm(form), fAsk(std::move(ask)) {}

    /// A motion the display reported: its places can be trusted again.
    void Moved(TPointF at) {
        fTold = at;
        fTrusted = true;
    }
    /// The pointer came in and the display may not have said where.
    void Entered() { fTrusted = false; }
    /// The platform gave a press to the window manager.
    void HandedOver();
    /// The place of a press, release or wheel turn the display reports at
    /// `reported`: that one while its places can be trusted, else the
    /// display's answer, told to the form as a move first when it is news.
    TPointF ForButton(TPointF reported, TShiftState held);
    /// The place of a press, release or wheel turn whose own event says
    /// where it happened (X11's do): that place, never a remembered one,
    /// told to the form as a move first when it is news.
    TPointF AtButton(TPointF own, TShiftState held);

private:
    TForm& fForm;
    TAsk fAsk;
    std::optional<TPointF> fTold;  // the last place the form heard of
    bool fTrusted = false;
};

}  // namespace vostrel
