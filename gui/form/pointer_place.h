#pragma once
// Where a window backend last told its form the pointer is, and whether
// that still holds. Displays do not always say: a press given to the
// window manager is followed by nothing, and SDL 2's X11 driver drops the
// motion of an enter, then reports presses at the last place it had. A
// press or release while the place is unknown asks the display where the
// pointer is and tells the form of the move first.
#include <functional>
#include <optional>

#include "gui/core/geometry.h"
#include "gui/form/form.h"

namespace vostrel {

class TPointerPlace {
public:
    // Where the pointer is now, in logical client pixels; nullopt when the
    // display cannot say (Wayland has no such query).
    using TAsk = std::function<std::optional<TPointF>()>;

    TPointerPlace(TForm& form, TAsk ask) : fForm(form), fAsk(std::move(ask)) {}

    // The place the form was last told of.
    TPointF At() const { return fAt; }
    // A motion the display reported.
    void Moved(TPointF at) {
        fAt = at;
        fKnown = true;
    }
    // The pointer came in and the display may not have said where.
    void Entered() { fKnown = false; }
    // The platform gave a press to the window manager.
    void HandedOver();
    // The place of a press, release or wheel turn the display reports at
    // `reported`: that one while the place is known, else the display's
    // answer, told to the form as a move first.
    TPointF ForButton(TPointF reported, TShiftState held);

private:
    TForm& fForm;
    TAsk fAsk;
    TPointF fAt{};
    bool fKnown = false;
};

}  // namespace vostrel
