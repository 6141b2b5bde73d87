// Hover intent: a pointer crossing other items on its way from an item to
// the cascade open beside it does not switch the cascade. While the
// pointer keeps inside the triangle between where it was and the
// cascade's near edge, the item it is over waits; it takes over as soon
// as the pointer turns away, or rests kHoverIntentMs.
#include "gui/core/root.h"
#include "gui/core/strings.h"
#include "titlebar/internal/title_bar_frame.h"

namespace vostrel {

namespace {

bool HasRole(const TFmxObject* o, const char* role) { return o && RoleKey(o->StyleName()) == role; }

float Cross(TPointF o, TPointF a, TPointF b) { return (a.X - o.X) * (b.Y - o.Y) - (a.Y - o.Y) * (b.X - o.X); }

// Whether p lies in the triangle (a, b, c), edges included.
bool InTriangle(TPointF p, TPointF a, TPointF b, TPointF c) {
    const float d1 = Cross(a, b, p), d2 = Cross(b, c, p), d3 = Cross(c, a, p);
    const bool negative = d1 < 0 || d2 < 0 || d3 < 0, positive = d1 > 0 || d2 > 0 || d3 > 0;
    return !(negative && positive);
}

// The cascade open beside `item` in its panel that is not its own.
TRectangle* OtherOpenCascade(const TRectangle* item) {
    TFmxObject* holder = item->Parent();
    if (!holder) return nullptr;
    const std::string own = RoleKey(item->Name());
    for (int k = 0; k < holder->ChildrenCount(); ++k)
        if (auto* p = dynamic_cast<TRectangle*>(holder->Children(k));
            HasRole(p, RoleTag::Panel) && p->Visible() && RoleKey(p->TagString()) != own)
            return p;
    return nullptr;
}

// Whether the pointer, going from `from` to `to`, heads for the cascade.
bool TowardCascade(const TRectangle* cascade, TPointF from, TPointF to) {
    const TRectF r = cascade->AbsoluteRect();
    // The near edge: the one facing where the pointer comes from.
    const float x = from.X <= r.Left ? r.Left : r.Right;
    return InTriangle(to, from, {x, r.Top}, {x, r.Bottom});
}

}  // namespace

void TfraTitleBar::SetHoverIntent(bool on) {
    f_HoverIntent = on;
    f_IntentItem = nullptr;
    tmrHoverIntent->SetEnabled(false);
}

bool TfraTitleBar::HoverIntentHolds(TRectangle* item) {
    if (f_IntentCommitting) return false;
    f_IntentItem = nullptr;
    tmrHoverIntent->SetEnabled(false);
    if (!f_HoverIntent || !f_ItemPointerKnown || !OtherOpenCascade(item)) return false;
    // Decided by the pointer's next step, which comes with this entering.
    f_IntentItem = item;
    tmrHoverIntent->SetEnabled(true);
    return true;
}

void TfraTitleBar::MenuItemMouseMove(TObject* Sender, TShiftState, float X, float Y) {
    auto* item = dynamic_cast<TRectangle*>(Sender);
    if (!item) return;
    const TPointF from = f_ItemPointer, to = item->LocalToAbsolute({X, Y});
    f_ItemPointer = to;
    f_ItemPointerKnown = true;
    if (!f_IntentItem || f_IntentItem != item) return;
    if (TRectangle* cascade = OtherOpenCascade(item); cascade && TowardCascade(cascade, from, to)) {
        // Still on its way: the wait starts again from this step.
        tmrHoverIntent->SetEnabled(false);
        tmrHoverIntent->SetEnabled(true);
        return;
    }
    tmrHoverIntentTimer(this);
}

void TfraTitleBar::tmrHoverIntentTimer(TObject*) {
    tmrHoverIntent->SetEnabled(false);
    TRectangle* item = f_IntentItem;
    f_IntentItem = nullptr;
    IRoot* root = Root();
    if (!item || !root || root->Hovered() != item) return;
    f_IntentCommitting = true;
    MenuItemMouseEnter(item);
    f_IntentCommitting = false;
}

}  // namespace vostrel
