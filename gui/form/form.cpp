/*
 * Implements a top-level window's object side. Until Show makes the window handle, caption, size,
 * position and state live only in fields; Show then passes the caption, any minimum size and any
 * non-normal state to the new handle. Damage is clipped to PopupRoom, merged into fDamage for the
 * painter to take through TakeDamage, and sent on to the handle. The style background made in the
 * constructor must stay child 0, which ChildrenChanged asserts, because repainting it repaints the
 * whole client area.
 */
#include "gui/form/form.h"
#include "gui/form/tooltip.h"

#include <algorithm>

#include "gui/controls/control_align.h"
#include "gui/controls/styled_control.h"
#include "gui/core/internal/invariant.h"
#include "gui/form/application.h"
#include "gui/form/frame.h"
#include "gui/paint/canvas.h"
#include "gui/styles/theme.h"

namespace vostrel {

// With hit testing off, the background is never the control ObjectAtPoint returns. Contents
// alignment keeps it spanning the client area on every Realign.
TStyleBackground::TStyleBackground(TComponent* owner) : TControl(owner) {
    SetHitTest(false);
    SetLocked(true);
    SetAlign(TAlignLayout::Contents);
}

void TStyleBackground::Paint(TCanvas& canvas) {
    // Everything under the clip: the client area as far as it is redrawn.
    canvas.FillClip(canvas.Theme().Background);
}

TForm::TForm(TComponent* owner) : TFmxObject(owner) {
    // It has no owner and is parented at once, so it becomes child 0. It is sized to the default
    // 640 × 480 client before any layout runs.
    fBackground = new TStyleBackground(nullptr);
    fBackground->SetParent(this);
    fBackground->SetSize(float(fClientWidth), float(fClientHeight));
}

TForm::~TForm() {
    VOSTREL_ASSERT(fInHandler == 0, "a form is not freed inside its own handler: close it, let its owner free it");
    fTooltips.reset();
    // Controls go before the window handle so that none reports damage to
    // a window that no longer exists.
    while (ChildrenCount() > 0) delete Children(ChildrenCount() - 1);
    fHandle.reset();
}

TTooltips& TForm::Tooltips() {
    // Made on first use only, so a form that never shows a hint never makes a TTooltips.
    if (!fTooltips) fTooltips = std::make_unique<TTooltips>(*this);
    return *fTooltips;
}

// Only the direct owner is checked: a form owned by anything other than a TApplication gets
// nullptr.
TApplication* TForm::Application() const { return dynamic_cast<TApplication*>(Owner()); }

void TForm::SetCaption(const std::string& c) {
    if (c == fCaption) return;
    fCaption = c;
    if (fHandle) fHandle->SetCaption(c);
}

void TForm::SetClientSize(int w, int h) {
    // Set even when the size is unchanged, so any explicit size stops Loaded from applying
    // FormFactor.
    fClientSizeGiven = true;
    if (w == fClientWidth && h == fClientHeight) return;
    if (fHandle)
        fHandle->SetClientSize(w, h);  // the window reports back through HandleResize
    else
        HandleResize(w, h);
}

void TForm::SetMinimumClientSize(int w, int h) {
    // Negative sides clamp to 0: (-5, 300) is stored as (0, 300).
    fMinimum = {std::max(0, w), std::max(0, h)};
    if (fHandle) fHandle->SetMinimumClientSize(fMinimum.X, fMinimum.Y);
}

void TForm::HandleResize(int w, int h) {
    // An unchanged size returns early, with no realign and no repaint.
    if (w == fClientWidth && h == fClientHeight) return;
    fClientWidth = w;
    fClientHeight = h;
    Realign();
    InvalidateRect({0, 0, float(w), float(h)});
}

int TForm::Left() const { return fHandle ? fHandle->Position().X : fPos.X; }
int TForm::Top() const { return fHandle ? fHandle->Position().Y : fPos.Y; }

void TForm::SetLeft(int x) {
    // Top() reads the handle's position while there is one, so the kept coordinate is the window's
    // real one rather than a stale fPos.
    fPos = {x, Top()};
    if (fHandle) fHandle->SetPosition(fPos);
}

void TForm::SetTop(int y) {
    fPos = {Left(), y};
    if (fHandle) fHandle->SetPosition(fPos);
}

TWindowState TForm::WindowState() const { return fHandle ? fHandle->State() : fState; }

void TForm::SetWindowState(TWindowState s) {
    // Stored even with a handle; WindowState reads the handle, and HandleStateChanged copies its
    // state back.
    fState = s;
    if (fHandle) fHandle->SetState(s);
}

void TForm::HandleStateChanged() {
    if (fHandle) fState = fHandle->State();
    if (fState == TWindowState::wsMinimized) DismissPopups();
    ForEachBelow(*this, [](TFmxObject& o) {
        if (auto* frame = dynamic_cast<TFrame*>(&o)) frame->WindowStateChanged();
    });
}

void TForm::HandleMoved() { DismissPopups(); }

void TForm::DismissPopups() {
    // The dismissal counts as one of the form's handlers, so a popup handler that frees the form
    // trips the destructor's assertion.
    THandlerScope scope(*this);
    ForEachBelow(*this, [](TFmxObject& o) {
        if (TControl* c = o.AsControl()) c->DismissPopups();
    });
}

void TForm::SetStyleBook(TStyleBook* book) {
    if (book == fStyleBook) return;
    fStyleBook = book;
    ThemeChanged();
}

void TForm::ThemeChanged() {
    // Restyling needs an application; the repaint happens either way.
    if (TApplication* app = Application()) app->StylesChanged(*this);
    InvalidateRect({0, 0, float(fClientWidth), float(fClientHeight)});
}

void TForm::StyleBookChanged(const TStyleBook& book) {
    if (&book == fStyleBook) ThemeChanged();
}

const TTheme& TForm::Theme() const {
    // Fallback order: the book's own theme if it has one, then the application's active style,
    // then LightTheme.
    if (fStyleBook)
        if (const TTheme* own = fStyleBook->Theme()) return *own;
    if (const TApplication* app = Application()) return app->StyleManager().Active();
    return LightTheme();
}

IClipboard& TForm::Clipboard() {
    if (TApplication* app = Application()) return app->Platform().Clipboard();
    return fOwnClipboard;
}

void TForm::Show() {
    if (!fHandle) {
        TApplication* app = Application();
        // With no application, Show does nothing: no handle is made and fShown stays false.
        if (!app) return;
        fHandle = app->Platform().CreateWindowFor(*this);
        fHandle->SetCaption(fCaption);
        // A 0 × 0 minimum means no limit, so it is sent only when a side is set.
        if (fMinimum.X > 0 || fMinimum.Y > 0) fHandle->SetMinimumClientSize(fMinimum.X, fMinimum.Y);
        if (fState != TWindowState::wsNormal) fHandle->SetState(fState);
    }
    fShown = true;
    fHandle->Show();
    InvalidateRect({0, 0, float(fClientWidth), float(fClientHeight)});
}

void TForm::Close() {
    DismissPopups();
    fShown = false;
    if (fHandle) fHandle->Hide();
    // Only the main form ends the application; any other form is just hidden.
    if (TApplication* app = Application(); app && app->MainForm() == this) app->Terminate();
}

void TForm::Realign() {
    // A child that changes its own size while it is laid out (in OnResize)
    // asks for a layout again; inside this pass that would never end.
    if (fRealigning) return;
    fRealigning = true;
    AlignChildren(*this, TBounds(), float(fClientWidth), float(fClientHeight));
    fRealigning = false;
}

void TForm::ApplyPendingStyles() {
    ForEachBelow(*this, [](TFmxObject& o) {
        if (TControl* c = o.AsControl(); c && !c->StyleApplied()) c->ApplyStyleLookup();
    });
}

void TForm::Loaded() {
    TFmxObject::Loaded();
    // FormFactor applies only when the layout gave no client size and both sides are positive. A
    // FormFactor of 800 × 0 leaves the 640 × 480 default.
    if (!fClientSizeGiven && fFormFactor.X > 0 && fFormFactor.Y > 0) SetClientSize(fFormFactor.X, fFormFactor.Y);
    Realign();
    THandlerScope scope(*this);
    OnCreate(this);
}

void TForm::ChildrenChanged() {
    // Repainting child 0 is how the whole window is damaged: the style
    // background fills the client area (Align = Contents).
    VOSTREL_ASSERT(ChildrenCount() == 0 || Children(0) == fBackground, "the style background is a form's first child");
}

TRectF TForm::PopupRoom() const {
    const TRectF client{0, 0, float(fClientWidth), float(fClientHeight)};
    // With no handle, or a window that shows no popups, damage stays inside the client rectangle.
    // Otherwise the work area is added, so popups past the window's edges can be redrawn.
    if (!fHandle || !fHandle->ShowsPopups()) return client;
    return fHandle->WorkArea().Union(client);
}

void TForm::InvalidateRect(const TRectF& r) {
    // Where the window shows popups, damage past its edges is theirs.
    TRectF clipped = r.Intersect(PopupRoom());
    // Damage wholly outside PopupRoom is dropped, so it is neither recorded nor sent.
    if (clipped.IsEmpty()) return;
    fDamage = fDamage.Union(clipped);
    if (fHandle) fHandle->Invalidate(clipped);
}

TRectF TForm::TakeDamage() {
    // Taking clears the damage, so each area is handed to the painter once.
    TRectF d = fDamage;
    fDamage = {};
    return d;
}

void TForm::ControlRemoved(TControl* control) {
    // A control taken out of the window is let go of as a freed one is.
    if (control == fHovered) fHovered = nullptr;
    if (control == fCaptured) {
        fCaptured = nullptr;
        // Releasing the capture also releases the window's pointer grab, as happens when the
        // captured control is freed.
        CapturedFreed(control);
    }
    if (control == fPressed) fPressed = nullptr;
    if (control == static_cast<TControl*>(fFocused.Get())) fFocused = nullptr;
}

void TForm::CapturedFreed(TObject* /*Sender*/) {
    if (fHandle) fHandle->SetCapture(false);
}

std::string TForm::AccessibleName() const {
    // The weak reference reads null once that control is freed, and the name then falls back to
    // the set name or the caption.
    if (fAccessibleNameFrom) return fAccessibleNameFrom->AccessibleName();
    return fAccessibleNameSet ? fAccessibleName : fCaption;
}

}  // namespace vostrel
