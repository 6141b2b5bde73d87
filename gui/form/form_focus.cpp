// The keyboard focus: which control holds it, what takes it on a click,
// and the order Tab moves it in.
#include <algorithm>

#include "gui/controls/styled_control.h"
#include "gui/form/form.h"

namespace vostrel {

namespace {

bool Focusable(const TStyledControl& s) { return s.CanFocus() && s.Shown() && s.AbsoluteEnabled(); }

// Depth first; siblings sorted by TabOrder, where -1 keeps the place the
// layout gave the control among them.
void CollectTabStops(const TFmxObject& parent, std::vector<TStyledControl*>& out) {
    struct Entry {
        int order;
        TControl* control;
    };
    std::vector<Entry> children;
    for (int i = 0; i < parent.ChildrenCount(); ++i) {
        TControl* c = parent.Children(i)->AsControl();
        if (!c || !c->Visible() || c->Collapsed() || !c->Enabled()) continue;
        const auto* s = dynamic_cast<const TStyledControl*>(c);
        children.push_back({s && s->TabOrder() >= 0 ? s->TabOrder() : i, c});
    }
    std::stable_sort(children.begin(), children.end(),
                     [](const Entry& a, const Entry& b) { return a.order < b.order; });
    for (const Entry& e : children) {
        auto* s = dynamic_cast<TStyledControl*>(e.control);
        if (s && s->CanFocus() && s->TabStop() && TForm::FocusTargetOf(s) == s) out.push_back(s);
        CollectTabStops(*e.control, out);
    }
}

}  // namespace

TStyledControl* TForm::FocusTargetOf(TControl* c) {
    for (; c; c = c->ParentControl())
        if (auto* s = dynamic_cast<TStyledControl*>(c); s && s->CanFocus()) {
            if (s->PassesFocusToParent())
                if (TStyledControl* up = FocusTargetOf(s->ParentControl())) return up;
            return s;
        }
    return nullptr;
}

std::vector<TStyledControl*> TForm::TabList() const {
    std::vector<TStyledControl*> list;
    CollectTabStops(*this, list);
    return list;
}

void TForm::FocusNext(bool backward) {
    const std::vector<TStyledControl*> list = TabList();
    if (list.empty()) return;
    const auto at = std::find(list.begin(), list.end(), fFocused.Get());
    const auto n = static_cast<std::ptrdiff_t>(list.size());
    std::ptrdiff_t i = backward ? n - 1 : 0;
    if (at != list.end()) i = ((at - list.begin()) + (backward ? n - 1 : 1)) % n;
    SetFocused(list[static_cast<size_t>(i)]);
}

bool TForm::RequestFocus(TControl* control) {
    auto* s = dynamic_cast<TStyledControl*>(control);
    if (!s || s->Root() != this || !Focusable(*s)) return false;
    SetFocused(s);
    return true;
}

// The old control hears OnExit before the new one hears OnEnter.
void TForm::SetFocused(TStyledControl* control) {
    if (control == fFocused) return;
    TStyledControl* old = fFocused;
    fFocused = control;
    if (old) old->SetFocused(false);
    // OnExit may have moved the focus on; its choice stands.
    if (fFocused == control && control) control->SetFocused(true);
}

bool TForm::FocusedTakesKeys() const { return fFocused && Focusable(*fFocused); }

}  // namespace vostrel
