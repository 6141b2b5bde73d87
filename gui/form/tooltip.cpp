/*
 * Shows a hint box near the pointer once it rests on a hinted control. HoverChanged picks the
 * holder and starts the timer, and PointerMoved restarts it. Rested then places the tooltip, made
 * on first use, inside the form's popup room. Dismiss and Hide stop the timer and hide the box,
 * which the form owns.
 */
#include "gui/form/tooltip.h"

#include <algorithm>
#include <cmath>

#include "gui/form/application.h"
#include "gui/form/form.h"
#include "gui/paint/canvas.h"
#include "gui/styles/theme.h"

namespace vostrel {

TTooltip::TTooltip(TComponent* owner) : TControl(owner) {
    // Taking no hits keeps the pointer on the control beneath, and BeyondWindow lets the box show
    // as a popup past the window's edges.
    SetHitTest(false);
    SetBeyondWindow(true);
}

void TTooltip::SetText(const std::string& text) {
    if (text == fText) return;
    fText = text;
    Repaint();
}

TPointF TTooltip::MeasureFor(const TTheme& theme) const {
    const TPointF text = TCanvas::MeasureTextAlone(fText, theme.Font);
    // The width gets the padding on both sides and the height gets it once: text 40.3 x 14.2 gives
    // 53 x 21.
    return {std::ceil(text.X) + 2 * kPadding, std::ceil(text.Y) + kPadding};
}

void TTooltip::Paint(TCanvas& canvas) {
    const TTheme& theme = canvas.Theme();
    const TRectF r = LocalRect();
    canvas.FillRect(r, 3, theme.Callout.Fill);
    canvas.StrokeRect(InsetRect(r, 0.5f), 3, theme.Callout.Outline);
    canvas.DrawText(fText, r, theme.Font, theme.TextColor, TTextAlign::Center, TTextAlign::Center);
}

TTooltips::TTooltips(TForm& form) : fForm(form) {}

TTooltips::~TTooltips() {
    // The form frees its controls (the tooltip among them) itself.
    delete fTimer.Get();
}

TTooltip* TTooltips::Shown() const { return fTooltip && fTooltip->Visible() ? fTooltip.Get() : nullptr; }

int TTooltips::DelayMs() const {
    const TApplication* app = fForm.Application();
    return app ? app->DesktopSettings().tooltipDelayMs.value_or(kDefaultDelayMs) : kDefaultDelayMs;
}

void TTooltips::HoverChanged(TControl* hovered) {
    TControl* holder = hovered;
    while (holder && holder->Hint().empty()) holder = holder->ParentControl();
    if (holder == fHolder) return;
    Hide();
    fHolder = holder;
    // Reaching another holder clears an earlier dismissal.
    fDismissed = false;
    if (!holder) return;
    if (!fTimer) {
        fTimer = new TTimer(&fForm);
        fTimer->OnTimer = TNotifyEvent(this, &TTooltips::Rested);
    }
    // Keeps the interval positive even when the desktop gives a delay of zero.
    fTimer->SetInterval(std::max(DelayMs(), 1));
    fTimer->SetEnabled(true);
}

void TTooltips::PointerMoved(TPointF client) {
    fPointer = client;
    // The rest starts again with every move until the tooltip shows.
    if (fHolder && !fDismissed && !Shown() && fTimer) {
        fTimer->SetEnabled(false);
        fTimer->SetEnabled(true);
    }
}

void TTooltips::Dismiss() {
    fDismissed = true;
    Hide();
}

void TTooltips::Hide() {
    if (fTimer) fTimer->SetEnabled(false);
    if (fTooltip) fTooltip->SetVisible(false);
}

void TTooltips::Rested(TObject*) {
    fTimer->SetEnabled(false);
    if (fHolder && !fDismissed) ShowAt(fHolder->Hint(), fPointer);
}

void TTooltips::ShowAt(const std::string& hint, TPointF client) {
    if (!fTooltip) {
        fTooltip = new TTooltip(&fForm);
        fTooltip->SetParent(&fForm);
    }
    TTooltip& tip = *fTooltip;
    tip.SetText(hint);
    const TPointF size = tip.MeasureFor(fForm.Theme());
    const TRectF room = fForm.PopupRoom();
    // Below the pointer, clear of the cursor; above it where below does
    // not fit; slid sideways into the room.
    float x = client.X;
    float y = client.Y + kBelowPointer;
    // Flips above the pointer, with a 4-pixel gap, when below would pass the room's bottom.
    if (y + size.Y > room.Bottom) y = client.Y - size.Y - 4;
    // The max keeps clamp's bounds in order when the box is wider than the room, so the box then
    // sits at the room's left.
    x = std::clamp(x, room.Left, std::max(room.Left, room.Right - size.X));
    y = std::clamp(y, room.Top, std::max(room.Top, room.Bottom - size.Y));
    tip.SetBounds(std::round(x), std::round(y), size.X, size.Y);
    // Last among the form's children, so it lies above everything.
    tip.BringToFront();
    tip.SetVisible(true);
}

}  // namespace vostrel
