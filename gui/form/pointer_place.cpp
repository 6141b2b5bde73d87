/*
 * Decides where a pointer button happened, and first tells the form of a move there when that
 * place differs from the last one it heard.
 */
#include "gui/form/pointer_place.h"

#include "gui/form/internal/form_internal.h"

namespace vostrel {

void TPointerPlace::HandedOver() {
    fTrusted = false;
    fTold.reset();
    TFormDriver::PointerHandedOver(fForm);
}

TPointF TPointerPlace::ForButton(TPointF reported, TShiftState held) {
    if (fTrusted) return reported;
    const std::optional<TPointF> now = fAsk ? fAsk() : std::nullopt;
    if (!now) return reported;
    // Only a new place becomes a move, so repeated asks at one spot send no duplicate motions.
    if (!(fTold && *fTold == *now)) {
        fTold = *now;
        TFormDriver::MouseMove(fForm, now->X, now->Y, held);
    }
    return *now;
}

TPointF TPointerPlace::AtButton(TPointF own, TShiftState held) {
    if (!(fTold && *fTold == own)) TFormDriver::MouseMove(fForm, own.X, own.Y, held);
    // Records the place and trusts the display's places again, as a motion would.
    Moved(own);
    return own;
}

}  // namespace vostrel
