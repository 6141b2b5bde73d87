#include "gui/access/accessible_tree.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include "gui/core/strings.h"
#include "gui/controls/control.h"
#include "gui/controls/edit.h"
#include "gui/controls/styled_control.h"
#include "gui/form/form.h"

namespace vostrel {

namespace {

bool VisibleChain(const TControl& c) {
    for (const TControl* p = &c; p; p = p->ParentControl())
        if (!p->Visible()) return false;
    return true;
}

// Whether any of the control lies where the window shows it: inside the
// client area and inside every ancestor that clips its children, up to one
// that lies beyond its parent's clip (BeyondWindow). A control without area
// counts where it sits.
bool OnScreen(const TControl& c, const TForm& form) {
    const TRectF r = c.AbsoluteRect();
    TRectF clip = TRectF::FromSize(0, 0, static_cast<float>(form.ClientWidth()), static_cast<float>(form.ClientHeight()));
    for (const TControl *q = &c, *p = c.ParentControl(); p && !q->BeyondWindow(); q = p, p = p->ParentControl())
        if (p->ClipChildren()) clip = clip.Intersect(p->AbsoluteRect());
    const TRectF seen = r.Intersect(clip);
    if (seen.Right < seen.Left || seen.Bottom < seen.Top) return false;
    return !seen.IsEmpty() || r.IsEmpty();
}

// A menu's panels hang wherever they are drawn from; an assistive
// technology sees them under the menu they belong to.
using TAdoptions = std::unordered_map<const TControl*, std::vector<const TControl*>>;

void CollectAdoptions(const TFmxObject& o, TAdoptions& out) {
    for (int i = 0; i < o.ChildrenCount(); ++i) {
        const TFmxObject* child = o.Children(i);
        if (const TControl* c = child->AsControl()) {
            if (TControl* p = c->AccessibleParent()) out[p].push_back(c);
            CollectAdoptions(*c, out);
        }
    }
}

// Reading order is the order things are seen in: rows top to bottom, left
// to right within a row. A row is what lies beside its first (topmost)
// member: whatever starts above that one's middle. Ties keep the layout's
// order. Siblings are ordered before what they hold is hoisted, so a group
// (a layout holding a picture and a menu bar) is read whole, where it lies.
void SortInReadingOrder(std::vector<const TControl*>& controls) {
    auto rect = [](const TControl* c) { return c->BoundsRect(); };
    std::stable_sort(controls.begin(), controls.end(),
                     [&](const TControl* a, const TControl* b) { return rect(a).Top < rect(b).Top; });
    for (size_t row = 0; row < controls.size();) {
        const float middle = (rect(controls[row]).Top + rect(controls[row]).Bottom) / 2;
        size_t end = row + 1;
        while (end < controls.size() && rect(controls[end]).Top < middle) ++end;
        std::stable_sort(controls.begin() + static_cast<std::ptrdiff_t>(row),
                         controls.begin() + static_cast<std::ptrdiff_t>(end),
                         [&](const TControl* a, const TControl* b) { return rect(a).Left < rect(b).Left; });
        row = end;
    }
}

// An entry's change as one removal and one insertion: what lies between
// the unchanged start and the unchanged end, cut at character boundaries.
void DiffText(const TFmxObject* id, const std::string& was, const std::string& is,
              std::vector<TAccessibleEvent>& events) {
    size_t head = 0;
    while (head < was.size() && head < is.size() && was[head] == is[head]) ++head;
    while (head > 0 && !(IsCharStart(was, head) && IsCharStart(is, head))) --head;
    size_t tail = 0;
    while (tail < was.size() - head && tail < is.size() - head && was[was.size() - 1 - tail] == is[is.size() - 1 - tail])
        ++tail;
    while (tail > 0 && !(IsCharStart(was, was.size() - tail) && IsCharStart(is, is.size() - tail))) --tail;
    const int at = CharCount(std::string_view(was).substr(0, head));
    using K = TAccessibleEvent::Kind;
    if (std::string gone = was.substr(head, was.size() - head - tail); !gone.empty())
        events.push_back({K::TextRemoved, id, {}, false, nullptr, at, std::move(gone)});
    if (std::string came = is.substr(head, is.size() - head - tail); !came.empty())
        events.push_back({K::TextInserted, id, {}, false, nullptr, at, std::move(came)});
}

class TBuilder {
public:
    TBuilder(const TForm& form, std::vector<TAccessibleNode>& nodes) : fForm(form), fNodes(nodes) {
        CollectAdoptions(form, fAdoptions);
    }

    void AddChildrenOf(const TFmxObject& o, int parent) {
        std::vector<const TControl*> children;
        for (int i = 0; i < o.ChildrenCount(); ++i) {
            const TControl* c = o.Children(i)->AsControl();
            // Adopted controls are reached from their adopter only.
            if (!c || c->AccessibleParent() || !c->Visible()) continue;
            children.push_back(c);
        }
        SortInReadingOrder(children);
        for (const TControl* c : children) AddControl(*c, parent);
    }

    void AddControl(const TControl& c, int parent) {
        if (!fSeen.insert(&c).second) return;
        const TAccessibleRole role = c.AccessibleRole();
        int here = parent;
        if (role != TAccessibleRole::None) {
            here = static_cast<int>(fNodes.size());
            fNodes.push_back(NodeFor(c, role, parent));
            fNodes[static_cast<size_t>(parent)].children.push_back(here);
        }
        // A menu or an item is one thing to the user: its label, picture
        // and arrow are its drawing, and its items are what it adopted.
        const bool item = role == TAccessibleRole::MenuItem || role == TAccessibleRole::CheckMenuItem ||
                          role == TAccessibleRole::RadioMenuItem;
        if (role != TAccessibleRole::Menu && !item) AddChildrenOf(c, here);
        if (auto it = fAdoptions.find(&c); it != fAdoptions.end())
            for (const TControl* adopted : it->second) AddControl(*adopted, here);
    }

private:
    TAccessibleNode NodeFor(const TControl& c, TAccessibleRole role, int parent) const {
        TAccessibleNode n;
        n.id = &c;
        n.role = role;
        n.name = c.AccessibleName();
        TAccessibleState s = c.AccessibleStates();
        c.OnAccessibleStates(const_cast<TControl*>(&c), s);
        // As toolkits do, neither bit is set for a control scrolled or
        // placed out of the window's sight.
        const bool seen = OnScreen(c, fForm);
        if (fForm.Visible() && c.Shown() && seen) s |= TAccessibleState::Showing;
        if (VisibleChain(c) && seen) s |= TAccessibleState::Visible;
        if (c.AbsoluteEnabled()) s |= TAccessibleState::Sensitive | TAccessibleState::Enabled;
        if (static_cast<const TControl*>(fForm.Focused()) == &c) s |= TAccessibleState::Focused;
        n.states = s;
        n.bounds = c.AbsoluteRect();
        if (TAccessibleValue v; c.AccessibleValue(v)) n.value = v;
        n.clickable = c.HasAccessibleClick();
        n.keyBinding = c.AccessibleKeyBinding();
        if (const auto* edit = dynamic_cast<const TEdit*>(&c)) {
            n.text = edit->Text();
            n.caret = CharCount(std::string_view(edit->Text()).substr(0, edit->CaretPosition()));
        }
        n.parent = parent;
        return n;
    }

    const TForm& fForm;
    std::vector<TAccessibleNode>& fNodes;
    TAdoptions fAdoptions;
    std::unordered_set<const TControl*> fSeen;
};

bool SameRect(const TRectF& a, const TRectF& b) {
    return a.Left == b.Left && a.Top == b.Top && a.Right == b.Right && a.Bottom == b.Bottom;
}

bool SameValue(const std::optional<TAccessibleValue>& a, const std::optional<TAccessibleValue>& b) {
    if (a.has_value() != b.has_value()) return false;
    if (!a) return true;
    return a->current == b->current && a->minimum == b->minimum && a->maximum == b->maximum && a->step == b->step;
}

// A menu bar's selection: the menus open or under the keyboard.
std::vector<const TFmxObject*> SelectedChildren(const TAccessibleTree& t, const TAccessibleNode& n) {
    std::vector<const TFmxObject*> ids;
    for (int c : n.children) {
        const TAccessibleNode& k = t.Nodes()[static_cast<size_t>(c)];
        if (Has(k.states, TAccessibleState::Selected) || Has(k.states, TAccessibleState::Expanded)) ids.push_back(k.id);
    }
    return ids;
}

const TFmxObject* FocusedId(const TAccessibleTree& t) {
    for (const TAccessibleNode& n : t.Nodes())
        if (Has(n.states, TAccessibleState::Focused)) return n.id;
    return nullptr;
}

const TControl* FindBelow(const TFmxObject& o, const TFmxObject* id) {
    for (int i = 0; i < o.ChildrenCount(); ++i) {
        const TFmxObject* child = o.Children(i);
        if (child == id) return child->AsControl();
        if (const TControl* found = FindBelow(*child, id)) return found;
    }
    return nullptr;
}

}  // namespace

TAccessibleTree TAccessibleTree::Build(const TForm& form) {
    TAccessibleTree tree;
    TAccessibleNode frame;
    frame.id = &form;
    frame.role = TAccessibleRole::Frame;
    frame.name = form.AccessibleName();
    TAccessibleState s = TAccessibleState::Sensitive | TAccessibleState::Enabled;
    if (form.Visible()) s |= TAccessibleState::Showing | TAccessibleState::Visible;
    if (form.Active()) s |= TAccessibleState::Active;
    frame.states = s;
    frame.bounds = TRectF::FromSize(0, 0, static_cast<float>(form.ClientWidth()), static_cast<float>(form.ClientHeight()));
    tree.fNodes.push_back(std::move(frame));
    TBuilder(form, tree.fNodes).AddChildrenOf(form, 0);
    // An owner may give the keyboard's place to a node of its own (the menu
    // item the keys are on) while a control keeps the form's focus: the
    // accessible focus is then that node alone.
    const TFmxObject* focused = static_cast<const TFmxObject*>(form.Focused());
    auto& nodes = tree.fNodes;
    const bool claimed = std::any_of(nodes.begin(), nodes.end(), [&](const TAccessibleNode& n) {
        return n.id != focused && Has(n.states, TAccessibleState::Focused);
    });
    if (claimed)
        for (TAccessibleNode& n : nodes)
            if (n.id == focused) n.states = n.states & ~TAccessibleState::Focused;
    return tree;
}

int TAccessibleTree::Find(const TFmxObject* id) const {
    for (size_t i = 0; i < fNodes.size(); ++i)
        if (fNodes[i].id == id) return static_cast<int>(i);
    return -1;
}

std::vector<TAccessibleEvent> DiffAccessibleTrees(const TAccessibleTree& before, const TAccessibleTree& after) {
    using K = TAccessibleEvent::Kind;
    std::vector<TAccessibleEvent> events;
    std::unordered_map<const TFmxObject*, int> old;
    old.reserve(before.Nodes().size());
    for (size_t i = 0; i < before.Nodes().size(); ++i) old.emplace(before.Nodes()[i].id, static_cast<int>(i));

    auto childIds = [](const TAccessibleTree& t, const TAccessibleNode& n) {
        std::vector<const TFmxObject*> ids;
        ids.reserve(n.children.size());
        for (int c : n.children) ids.push_back(t.Nodes()[static_cast<size_t>(c)].id);
        return ids;
    };

    for (const TAccessibleNode& a : after.Nodes()) {
        auto it = old.find(a.id);
        if (it == old.end()) continue;  // new: its parent's ChildAdded tells
        const TAccessibleNode& b = before.Nodes()[static_cast<size_t>(it->second)];
        if (a.name != b.name) events.push_back({K::NameChanged, a.id});
        for (uint32_t bit = 1; bit != 0 && bit <= FlagBits(TAccessibleState::Vertical); bit <<= 1) {
            const auto flag = TAccessibleState(bit);
            const bool was = Has(b.states, flag), is = Has(a.states, flag);
            if (was != is) events.push_back({K::StateChanged, a.id, flag, is});
        }
        if (!SameRect(a.bounds, b.bounds)) events.push_back({K::BoundsChanged, a.id});
        if (!SameValue(a.value, b.value)) events.push_back({K::ValueChanged, a.id});
        if (a.text && b.text && *a.text != *b.text) DiffText(a.id, *b.text, *a.text, events);
        if (a.text && a.caret != b.caret) events.push_back({K::CaretMoved, a.id, {}, false, nullptr, a.caret});

        if (a.role == TAccessibleRole::MenuBar && SelectedChildren(after, a) != SelectedChildren(before, b))
            events.push_back({K::SelectionChanged, a.id});

        const auto was = childIds(before, b), is = childIds(after, a);
        if (was == is) continue;
        auto kept = [](const std::vector<const TFmxObject*>& from, const std::vector<const TFmxObject*>& in) {
            std::vector<const TFmxObject*> k;
            for (const TFmxObject* id : from)
                if (std::find(in.begin(), in.end(), id) != in.end()) k.push_back(id);
            return k;
        };
        // Children that changed places (a control moved past another) are
        // told as all of them leaving and coming back, so that the indices
        // a listener holds stay right; it is rare.
        if (kept(was, is) != kept(is, was)) {
            for (size_t i = was.size(); i-- > 0;) events.push_back({K::ChildRemoved, a.id, {}, false, was[i], static_cast<int>(i)});
            for (size_t i = 0; i < is.size(); ++i) events.push_back({K::ChildAdded, a.id, {}, false, is[i], static_cast<int>(i)});
            continue;
        }
        // Removals from the back keep the earlier indices valid as they are
        // applied one by one; additions then go in front to back.
        for (size_t i = was.size(); i-- > 0;)
            if (std::find(is.begin(), is.end(), was[i]) == is.end())
                events.push_back({K::ChildRemoved, a.id, {}, false, was[i], static_cast<int>(i)});
        for (size_t i = 0; i < is.size(); ++i)
            if (std::find(was.begin(), was.end(), is[i]) == was.end())
                events.push_back({K::ChildAdded, a.id, {}, false, is[i], static_cast<int>(i)});
    }
    if (const TFmxObject* f = FocusedId(after); f && f != FocusedId(before)) events.push_back({K::Focus, f});
    return events;
}

TControl* AccessibleControl(const TForm& form, const TFmxObject* id) {
    return const_cast<TControl*>(FindBelow(form, id));
}

}  // namespace vostrel
