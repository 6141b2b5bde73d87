// The invariants a session checks after every step. Each has a short name,
// which a failure carries: a cut-down step list must break the same one.
#include <algorithm>

#include "gui/core/strings.h"
#include "gui/form/tooltip.h"
#include "tests/stress/stress_session.h"

namespace vostrel::stress {

namespace {

std::string NameOf(const TComponent* c) {
    if (!c) return "(none)";
    return c->Name().empty() ? "(unnamed)" : c->Name();
}

void CollectControls(TFmxObject& o, std::vector<TControl*>& out) {
    for (int i = 0; i < o.ChildrenCount(); ++i) {
        TFmxObject* child = o.Children(i);
        if (auto* c = dynamic_cast<TControl*>(child)) out.push_back(c);
        CollectControls(*child, out);
    }
}

bool ShownOnScreen(const TControl* c) {
    for (const TFmxObject* o = c; o; o = o->Parent())
        if (auto* oc = dynamic_cast<const TControl*>(o); oc && !oc->Visible()) return false;
    return true;
}

bool Reaches(const TFmxObject* o, const TFmxObject* root) {
    for (int depth = 0; o && depth < 200; ++depth, o = o->Parent())
        if (o == root) return true;
    return false;
}

}  // namespace

std::vector<std::string>& IgnoredInvariants() {
    static std::vector<std::string> names;
    return names;
}

bool Ignored(const char* name) {
    const auto& names = IgnoredInvariants();
    return !names.empty() && std::find(names.begin(), names.end(), name) != names.end();
}

void TSession::Check() {
    ++fCounts.checks;
    fAll.clear();
    CollectControls(Form(), fAll);
    FindOpeners();
    CheckInterception();
    CheckMenu();
    CheckPointerAndFocus();
    CountCoverage();
}

namespace {

// A control of a menu the frame makes as it runs: the window menu, made when
// first opened, or an item of the bar's "…" menu (for a menu a narrow window
// moved there) with its text and picture; cascade arrows are not counted.
bool InMenuMadeSince(const TControl* c) {
    if (dynamic_cast<const TText*>(c)) return false;
    const TFmxObject* o = c;
    for (int up = 0; o && up < 3; ++up, o = o->Parent())
        if (auto* p = dynamic_cast<const TComponent*>(o); p && (p->Name() == "lblMoreMenusMenu" || p->Name() == "pnlWindowMenu"))
            return true;
    return false;
}

}  // namespace

// Controls of menus made since construction are known from the first check
// that sees them (with their handlers as made); those freed are forgotten.
void TSession::LearnMadeControls(const TNotifyEvent& interceptClick) {
    for (auto it = fMadeSince.begin(); it != fMadeSince.end();) {
        if (std::find(fAll.begin(), fAll.end(), *it) == fAll.end()) {
            fSnapshot.erase(*it);
            it = fMadeSince.erase(it);
        } else {
            ++it;
        }
    }
    for (TControl* c : fAll)
        if (!fSnapshot.contains(c) && InMenuMadeSince(c) && c->OnClick != interceptClick) {
            fSnapshot[c] = THandlers::Of(c);
            fMadeSince.insert(c);
        }
}

// Interception: at most one control, the hovered one, with both handlers
// swapped and its own saved; every other control carries exactly what it
// had when made.
void TSession::CheckInterception() {
    TitleBarAccess a = Access();
    TForm& form = Form();
    const TNotifyEvent interceptClick = a.InterceptedClick(), interceptLeave = a.InterceptedMouseLeave();

    // A saved handler that is an interceptor would call itself when run.
    for (const TNotifyEvent& saved : {a.SavedClick(), a.SavedMouseLeave()})
        STRESS_CHECK("saved-click-interceptor", saved != interceptClick && saved != interceptLeave,
                     "the frame saved an interception handler as " << NameOf(a.HoveredControl())
                                                                   << "'s own; running it calls itself");

    LearnMadeControls(interceptClick);
    const std::vector<TControl*>& all = fAll;
    TControl* intercepted = nullptr;
    fArrowsOf.clear();
    for (TControl* c : all) {
        const bool ic = c->OnClick == interceptClick, il = c->OnMouseLeave == interceptLeave;
        auto it = fSnapshot.find(c);
        if (ic || il) {
            STRESS_CHECK("one-intercepted", !intercepted,
                         "both " << NameOf(intercepted) << " and " << NameOf(c) << " are intercepted");
            intercepted = c;
            STRESS_CHECK("interception-whole", ic && il, NameOf(c) << " carries only one of the two interception handlers");
            STRESS_CHECK("intercepted-hovered", c == a.HoveredControl(),
                         NameOf(c) << " is intercepted but the frame's hovered control is " << NameOf(a.HoveredControl()));
            STRESS_CHECK("intercepted-known", it != fSnapshot.end(),
                         NameOf(c) << " is intercepted but was made after construction");
            STRESS_CHECK("saved-own-handlers", a.SavedClick() == it->second.click && a.SavedMouseLeave() == it->second.leave,
                         "the handlers saved for " << NameOf(c) << " are not its own");
            STRESS_CHECK("handlers-kept", c->OnMouseEnter == it->second.enter && c->OnMouseDown == it->second.down,
                         NameOf(c) << "'s enter or press handler changed");
            continue;
        }
        if (it != fSnapshot.end()) {
            STRESS_CHECK("handlers-kept", THandlers::Of(c) == it->second,
                         NameOf(c) << " carries handlers it did not have after construction");
            continue;
        }
        // Made since: a scrolling panel's strip, inside and owned by its panel...
        auto* strip = dynamic_cast<TRectangle*>(c);
        if (strip && RoleKey(strip->StyleName()) == RoleTag::ScrollArrow) {
            STRESS_CHECK("arrows", strip->Owner() == strip->Parent() && RoleKey(strip->Parent()->StyleName()) == RoleTag::Panel,
                         NameOf(strip) << " lies outside the panel that owns it");
            continue;
        }
        // ...the form's tooltip...
        if (dynamic_cast<TTooltip*>(c)) continue;
        // ...and a cascade arrow (or a strip's), inside and owned by its
        // opener, without handlers.
        auto* arrow = dynamic_cast<TText*>(c);
        STRESS_CHECK("arrows", arrow, "a control of class other than TText appeared: " << NameOf(c));
        if (!arrow) continue;  // the check above is ignored in this run
        STRESS_CHECK("arrows", arrow->Owner() == arrow->Parent(), "an arrow lies outside the item that owns it");
        STRESS_CHECK("arrows", THandlers::Of(arrow) == THandlers{}, "an arrow carries handlers");
        if (RoleKey(arrow->Parent()->StyleName()) != RoleTag::ScrollArrow)
            fArrowsOf.push_back(dynamic_cast<TControl*>(arrow->Parent()));
    }
    fIntercepted = intercepted;
    // The pointer's ways stop the timer as they take a control; only a key
    // or an assistive action, which leave the pointer resting where it is,
    // arm it again over a taken control, and its tick gives the control its
    // own handlers back before taking it anew.
    const bool timerRuns = Bar().tmrMenu->Enabled();
    if (!timerRuns) fArmedBesidePointer = false;
    if (intercepted) {
        STRESS_CHECK("timer-stopped", !timerRuns || fArmedBesidePointer,
                     NameOf(intercepted) << " is intercepted while the timer still runs, armed by no key or assistive action");
        STRESS_CHECK("intercepted-hovered", form.Hovered() == intercepted,
                     NameOf(intercepted) << " is intercepted but the form hovers " << NameOf(form.Hovered()));
    }
    // Arrows: at most one per item, and only on the openers.
    for (TControl* item : fArrowsOf) {
        const bool opener = std::find(fOpeners.begin(), fOpeners.end(), item) != fOpeners.end();
        STRESS_CHECK("arrows", opener, NameOf(item) << " has a cascade arrow but opens nothing");
        const auto n = std::count(fArrowsOf.begin(), fArrowsOf.end(), item);
        STRESS_CHECK("arrows", n == 1, NameOf(item) << " has " << n << " arrows");
    }
    for (TRectangle* item : fItems) {
        int texts = 0;
        for (int i = 0; i < item->ChildrenCount(); ++i) texts += dynamic_cast<TText*>(item->Children(i)) != nullptr;
        STRESS_CHECK("arrows", texts <= 1, NameOf(item) << " has " << texts << " text children");
    }
}

void TSession::CheckMenu() {
    TfraTitleBar& b = Bar();
    TitleBarAccess a = Access();

    // Panels hang from the frame, their opener, or the panel holding their opener.
    for (TRectangle* p : fPanels) {
        auto* opener = dynamic_cast<TFmxObject*>(b.FindComponent(p->TagString()));
        STRESS_CHECK("panel-place", opener, NameOf(p) << " has no opener named '" << p->TagString() << "'");
        TFmxObject* parent = p->Parent();
        const bool holder = opener->Parent() && parent == opener->Parent() && RoleKey(parent->StyleName()) == RoleTag::Panel;
        STRESS_CHECK("panel-place", parent == &b || parent == opener || holder, NameOf(p) << " hangs from " << NameOf(parent));
        STRESS_CHECK("panel-place", Reaches(p, &Form()), NameOf(p) << " is cut off from the window");
    }

    // The highlight bar sits in a menu-bar item or nowhere.
    TFmxObject* barParent = a.HighlightBar()->Parent();
    const bool inBarItem = std::find(fBarItems.begin(), fBarItems.end(), barParent) != fBarItems.end();
    STRESS_CHECK("highlight-bar", !barParent || inBarItem, "the highlight bar hangs from " << NameOf(barParent));
    STRESS_CHECK("highlight-bar", !a.HighlightBar()->Visible() || barParent, "the highlight bar is visible without a parent");

    // Every way the flag goes false hides every panel first.
    if (!a.MenuOpen())
        for (TControl* p : fTopPanels)
            STRESS_CHECK("closed-menu-hidden", !p->Visible(), NameOf(p) << " is visible while the menu flag is false");

    // The panels shown are one chain: a bar label's panel, at most one
    // cascade open in it, at most one in that, and so on.
    std::vector<TControl*> shown;
    for (TRectangle* p : fPanels)
        if (ShownOnScreen(p)) shown.push_back(p);
    if (!shown.empty()) {
        std::vector<TControl*> chain;
        for (TControl* p : shown)
            if (std::find(fTopPanels.begin(), fTopPanels.end(), p) != fTopPanels.end()) chain.push_back(p);
        STRESS_CHECK("one-panel-chain", chain.size() == 1,
                     chain.size() << " top-level panels are shown (" << NameOf(chain.empty() ? nullptr : chain[0]) << ", ...)");
        for (bool grew = true; grew;) {
            grew = false;
            std::vector<TControl*> next;
            for (TControl* p : shown) {
                auto* opener = dynamic_cast<TControl*>(b.FindComponent(p->TagString()));
                if (opener && opener->Parent() == chain.back()) next.push_back(p);
            }
            STRESS_CHECK("one-panel-chain", next.size() <= 1,
                         next.size() << " cascades are shown out of " << NameOf(chain.back()));
            if (!next.empty()) {
                chain.push_back(next[0]);
                grew = true;
            }
        }
        STRESS_CHECK("one-panel-chain", chain.size() == shown.size(),
                     shown.size() << " panels are shown but only " << chain.size() << " form a chain from "
                                  << NameOf(chain[0]));
    }

    // At most one item is lit, and only a shown one.
    const TAlphaColor lit = a.HighlightFill()->Color(), rest = a.NormalFill()->Color();
    if (lit != rest) {
        TControl* first = nullptr;
        for (TRectangle* item : fItems)
            if (ShownOnScreen(item) && item->Fill().Color() == lit) {
                STRESS_CHECK("one-highlight", !first, "both " << NameOf(first) << " and " << NameOf(item) << " are lit");
                first = item;
            }
    }

    const std::string glyph = b.lblMaxBtn->Text();
    STRESS_CHECK("maximise-glyph", glyph == "1" || glyph == "2", "the maximise glyph is '" << glyph << "'");
}

void TSession::CheckPointerAndFocus() {
    TForm& form = Form();
    const std::vector<TControl*>& all = fAll;
    auto inTree = [&all](const TControl* c) { return std::find(all.begin(), all.end(), c) != all.end(); };

    // The form's pointers name controls of this window.
    STRESS_CHECK("held-in-window", !form.Hovered() || inTree(form.Hovered()), "the hovered control is not in the window");
    STRESS_CHECK("held-in-window", !form.Captured() || inTree(form.Captured()), "the captured control is not in the window");
    STRESS_CHECK("held-in-window", !form.Pressed() || inTree(form.Pressed()), "the pressed control is not in the window");

    // A press is held only while a button is.
    if (HeldButtons() == TShiftState::None) {
        STRESS_CHECK("pressed-needs-button", !form.Pressed(), NameOf(form.Pressed()) << " is pressed with no button down");
        STRESS_CHECK("pressed-needs-button", !form.Captured(), NameOf(form.Captured()) << " holds the capture with no button down");
    }

    // The focus is on a control a user could reach, or nowhere.
    if (TStyledControl* f = form.Focused()) {
        STRESS_CHECK("focus-reachable", inTree(f), "the focused control is not in the window");
        STRESS_CHECK("focus-reachable", f->Shown() && f->AbsoluteEnabled(),
                     NameOf(f) << " has the focus while " << (f->Shown() ? "disabled" : "hidden"));
    }
}

void TSession::CountCoverage() {
    TitleBarAccess a = Access();
    TForm& form = Form();
    fCounts.sawMenuOpen += a.MenuOpen();
    fCounts.sawIntercepting += fIntercepted != nullptr;
    fCounts.sawMaximised += form.WindowState() == TWindowState::wsMaximized;
    fCounts.sawMinimised += form.WindowState() == TWindowState::wsMinimized;
    fCounts.sawScaled += Scale() != 1;
    fCounts.sawFocus += form.Focused() != nullptr;
    fCounts.sawCaptured += form.Captured() != nullptr;
    int cascades = 0;
    for (TRectangle* p : fPanels)
        if (ShownOnScreen(p) && std::find(fTopPanels.begin(), fTopPanels.end(), p) == fTopPanels.end()) ++cascades;
    fCounts.sawCascadeOpen += cascades > 0;
    fCounts.sawThirdLevel += cascades >= 3;
}

}  // namespace vostrel::stress
