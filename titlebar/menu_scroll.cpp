// Where an opened panel goes, and a panel taller than the room it may lie
// in: it gets the room's height, clips its items and scrolls them under
// two arrow strips, by the strips (pressed or rested on, repeating), the
// wheel and the keyboard's highlight. The scroll is the panel's top
// padding: the items stay aligned as ever, only shifted, so everything
// that finds an item by its place (hits, the keyboard's order, a
// cascade's opening beside its item) goes on as before.
#include <algorithm>
#include <cmath>

#include "gui/core/root.h"
#include "gui/core/strings.h"
#include "titlebar/internal/caption_symbols.h"
#include "titlebar/internal/menu_placement.h"
#include "titlebar/internal/title_bar_frame.h"

namespace vostrel {

namespace {

constexpr float kArrowHeight = 16;  // each strip
constexpr float kArrowStep = 8;     // per press and per tick of the repeat
constexpr int kArrowRepeatMs = 50;
constexpr float kWheelStep = 32;    // a wheel notch: about one item

bool HasRole(const TFmxObject* o, const char* role) { return o && RoleKey(o->StyleName()) == role; }

// The panel's two strips, made the first time it scrolls (owned by it).
TRectangle* ArrowOf(TRectangle* panel, bool up) {
    const char* name = up ? "menuScrollUp" : "menuScrollDown";
    for (int i = 0; i < panel->ChildrenCount(); ++i)
        if (auto* r = dynamic_cast<TRectangle*>(panel->Children(i)); HasRole(r, RoleTag::ScrollArrow) && r->Name() == name)
            return r;
    return nullptr;
}

float PanelPadding(const TRectangle* panel) { return panel->Padding().Bottom(); }

// The height of everything the panel lays out, with its padding: the
// panel's height where it does not scroll.
float NaturalHeight(const TRectangle* panel) {
    float sum = 0;
    for (int k = 0; k < panel->ChildrenCount(); ++k)
        if (auto* c = dynamic_cast<const TControl*>(panel->Children(k)); c && c->Align() != TAlignLayout::None)
            sum += c->Margins().Top() + c->Height() + c->Margins().Bottom();
    return 2 * PanelPadding(panel) + sum;
}

bool Scrolls(TRectangle* panel) {
    TRectangle* up = ArrowOf(panel, true);
    return up && up->Visible();
}

// How far the items are scrolled, and how far they can be.
float Offset(TRectangle* panel) { return Scrolls(panel) ? kArrowHeight - panel->Padding().Top() : 0; }
float MaxOffset(TRectangle* panel) {
    const float content = NaturalHeight(panel) - 2 * PanelPadding(panel);
    return std::max(0.0f, content - (panel->Height() - 2 * kArrowHeight));
}

// A strip's arrow fades where it has nothing left to scroll towards (the
// strip itself stays solid: it covers the items passing under it).
void ShowArrowState(TRectangle* panel) {
    const float offset = Offset(panel);
    auto fade = [](TRectangle* arrow, bool more) {
        if (arrow && arrow->ChildrenCount() > 0)
            if (TControl* glyph = arrow->Children(0)->AsControl()) glyph->SetOpacity(more ? 1.0f : 0.35f);
    };
    fade(ArrowOf(panel, true), offset > 0);
    fade(ArrowOf(panel, false), offset < MaxOffset(panel));
}

// Hides a panel with whatever cascades are open in it.
void HideWithCascades(TRectangle* panel) {
    for (int k = 0; k < panel->ChildrenCount(); ++k)
        if (auto* inner = dynamic_cast<TRectangle*>(panel->Children(k)); HasRole(inner, RoleTag::Panel) && inner->Visible())
            HideWithCascades(inner);
    panel->SetVisible(false);
}

}  // namespace

void TfraTitleBar::CreateMenuGeometryTimers() {
    tmrScroll = new TTimer(this);
    tmrScroll->SetInterval(kArrowRepeatMs);
    tmrScroll->SetEnabled(false);
    tmrScroll->OnTimer = TNotifyEvent(this, &TfraTitleBar::tmrScrollTimer);
    tmrHoverIntent = new TTimer(this);
    tmrHoverIntent->SetInterval(kHoverIntentMs);
    tmrHoverIntent->SetEnabled(false);
    tmrHoverIntent->OnTimer = TNotifyEvent(this, &TfraTitleBar::tmrHoverIntentTimer);
}

void TfraTitleBar::PlaceOpenedPanel(TRectangle* panel, TControl* opener, bool cascade) {
    KeepInFront();
    IRoot* root = Root();
    TControl* holder = panel->ParentControl();
    if (!root || !holder) return;
    const float natural = NaturalHeight(panel);
    const TPointF at = holder->LocalToAbsolute(panel->Position().Point());
    const TRectF wanted = NaturalMenuPanel(TRectF::FromSize(at.X, at.Y, panel->Width(), natural),
                                           opener->AbsoluteRect(), f_RightToLeft);
    const TRectF placed = PlaceMenuPanel(cascade ? TMenuOpening::Beside : TMenuOpening::Below, wanted,
                                         opener->AbsoluteRect(), root->PopupRoom(), f_RightToLeft);
    // Where it fits it stays exactly where the opening put it.
    if (placed.Left != at.X || placed.Top != at.Y)
        panel->Position().Set(holder->AbsoluteToLocal({placed.Left, placed.Top}));
    SetPanelView(panel, placed.Height());
}

void TfraTitleBar::SetPanelView(TRectangle* panel, float height) {
    const float pad = PanelPadding(panel);
    const bool scrolls = height < NaturalHeight(panel);
    if (!scrolls) {
        if (TRectangle* up = ArrowOf(panel, true)) up->SetVisible(false);
        if (TRectangle* down = ArrowOf(panel, false)) down->SetVisible(false);
        panel->SetClipChildren(false);
        panel->Padding().SetTop(pad);
        panel->SetHeight(NaturalHeight(panel));
        return;
    }
    panel->SetHeight(height);
    panel->SetClipChildren(true);
    for (bool up : {true, false}) {
        TRectangle* arrow = ArrowOf(panel, up);
        if (!arrow) arrow = MakeScrollArrow(panel, up);
        arrow->SetBounds(0, up ? 0 : height - kArrowHeight, panel->Width(), kArrowHeight);
        arrow->SetVisible(true);
        // Drawn over the items, whatever opened in the panel since.
        arrow->BringToFront();
    }
    panel->Padding().SetTop(kArrowHeight);
    panel->Realign();
    ShowArrowState(panel);
}

TRectangle* TfraTitleBar::MakeScrollArrow(TRectangle* panel, bool up) {
    auto* arrow = new TRectangle(panel);
    arrow->SetName(up ? "menuScrollUp" : "menuScrollDown");
    arrow->SetStyleName(RoleTag::ScrollArrow);
    arrow->SetParent(panel);
    arrow->Fill().Assign(panel->Fill());
    arrow->Stroke().SetKind(TBrushKind::None);
    arrow->SetHitTest(true);
    arrow->OnMouseEnter = TNotifyEvent(this, &TfraTitleBar::ScrollArrowEnter);
    arrow->OnMouseLeave = TNotifyEvent(this, &TfraTitleBar::ScrollArrowLeave);
    arrow->OnMouseDown = TMouseEvent(this, &TfraTitleBar::ScrollArrowDown);
    auto* glyph = new TText(arrow);
    glyph->SetParent(arrow);
    glyph->SetAlign(TAlignLayout::Client);
    glyph->TextSettings().SetFontFamily(kCaptionSymbolFamily);
    glyph->TextSettings().SetFontSize(12);
    glyph->TextSettings().SetFontColor(BarTheme().MenuText);
    glyph->SetText(up ? "5" : "6");
    glyph->SetHitTest(false);
    glyph->SetLocked(true);
    return arrow;
}

bool TfraTitleBar::ScrollPanel(TRectangle* panel, float by) {
    if (!panel || !Scrolls(panel)) return false;
    const float offset = std::clamp(Offset(panel) + by, 0.0f, MaxOffset(panel));
    if (offset == Offset(panel)) return false;
    // A cascade open beside an item that moves would hang beside nothing.
    for (int k = 0; k < panel->ChildrenCount(); ++k)
        if (auto* cascade = dynamic_cast<TRectangle*>(panel->Children(k));
            HasRole(cascade, RoleTag::Panel) && cascade->Visible())
            HideWithCascades(cascade);
    panel->Padding().SetTop(kArrowHeight - offset);
    panel->Realign();
    panel->Repaint();
    // An item scrolled out of sight is not left lit.
    TRectangle* lit = f_LitItem;
    if (lit && lit->Parent() == panel && !ItemInView(lit)) PutItemAtRest(lit);
    ShowArrowState(panel);
    return true;
}

bool TfraTitleBar::ItemInView(const TRectangle* item) const {
    auto* panel = dynamic_cast<const TRectangle*>(item->Parent());
    if (!panel || !panel->ClipChildren()) return true;
    const float top = item->Position().Y(), bottom = top + item->Height();
    return top >= kArrowHeight - 0.5f && bottom <= panel->Height() - kArrowHeight + 0.5f;
}

void TfraTitleBar::ScrollItemIntoView(TRectangle* item) {
    auto* panel = dynamic_cast<TRectangle*>(item->Parent());
    if (!panel || !Scrolls(panel) || ItemInView(item)) return;
    const float top = item->Position().Y(), bottom = top + item->Height();
    if (top < kArrowHeight)
        ScrollPanel(panel, top - kArrowHeight);
    else
        ScrollPanel(panel, bottom - (panel->Height() - kArrowHeight));
}

float TfraTitleBar::PanelPage(const TRectangle* panel) const {
    return panel->ClipChildren() ? panel->Height() - 2 * kArrowHeight : panel->Height();
}

void TfraTitleBar::ScrollArrowEnter(TObject* Sender) {
    f_ScrollArrow = dynamic_cast<TRectangle*>(Sender);
    tmrScroll->SetEnabled(true);
}

void TfraTitleBar::ScrollArrowLeave(TObject* Sender) {
    if (f_ScrollArrow == dynamic_cast<TRectangle*>(Sender)) f_ScrollArrow = nullptr;
    tmrScroll->SetEnabled(false);
}

void TfraTitleBar::ScrollArrowDown(TObject* Sender, TMouseButton, TShiftState, float, float) {
    f_ScrollArrow = dynamic_cast<TRectangle*>(Sender);
    tmrScrollTimer(Sender);
    tmrScroll->SetEnabled(true);
}

void TfraTitleBar::tmrScrollTimer(TObject*) {
    TRectangle* arrow = f_ScrollArrow;
    if (!arrow || !arrow->Shown()) {
        tmrScroll->SetEnabled(false);
        return;
    }
    const bool up = arrow->Name() == "menuScrollUp";
    ScrollPanel(dynamic_cast<TRectangle*>(arrow->Parent()), up ? -kArrowStep : kArrowStep);
}

bool TfraTitleBar::MouseWheel(TShiftState shift, float steps) {
    IRoot* root = Root();
    for (TFmxObject* o = root ? root->Hovered() : nullptr; o && o != this; o = o->Parent())
        if (auto* panel = dynamic_cast<TRectangle*>(o); HasRole(panel, RoleTag::Panel)) {
            if (!Scrolls(panel)) break;
            ScrollPanel(panel, -steps * kWheelStep);
            return true;
        }
    return TFrame::MouseWheel(shift, steps);
}

}  // namespace vostrel
