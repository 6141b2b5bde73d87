#include "gui/form/pointer_place.h"

#include "gui/form/form_internal.h"

namespace vostrel {

void TPointerPlace::HandedOver() {
    fKnown = false;
    TFormDriver::PointerHandedOver(fForm);
}

TPointF TPointerPlace::ForButton(TPointF reported, TShiftState held) {
    if (fKnown) return reported;
    const std::optional<TPointF> now = fAsk ? fAsk() : std::nullopt;
    if (!now) return reported;
    Moved(*now);
    TFormDriver::MouseMove(fForm, now->X, now->Y, held);
    return *now;
}

}  // namespace vostrel
