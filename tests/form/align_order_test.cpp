// The order aligned controls stack in: by the Position each was given, and
// those of equal Position in the order they were made, whether made in code
// into a parent already laid out or listed in a layout file.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "gui/controls/layout.h"

using namespace vostrel;

namespace {

// Controls A, B, C (10, 20 and 30 pixels thick) made one after another into
// a parent laid out at each step, as a host's code makes them; a case may
// make a D.
struct Stack {
    TComponent owner{nullptr};
    TLayout* parent = new TLayout(&owner);
    std::vector<TLayout*> made;

    explicit Stack(TAlignLayout align) {
        parent->SetSize(300, 200);
        for (float size : {10.0f, 20.0f, 30.0f}) Make(align, size);
    }
    // One more, placed at `at` (x and y) before it joins the stack.
    TLayout* Make(TAlignLayout align, float size, float at = 0) {
        auto* c = new TLayout(&owner);
        c->SetSize(size, size);
        c->Position().Set({at, at});
        c->SetParent(parent);
        c->SetAlign(align);
        made.push_back(c);
        return c;
    }
    TLayout& operator[](char name) { return *made[size_t(name - 'A')]; }

    // The controls from the side they stack against, by name, each edge to
    // edge with the one before it ("gap" or "overlap" where one is not).
    std::string Order(TAlignLayout align) const {
        const bool vertical = align == TAlignLayout::Top || align == TAlignLayout::Bottom;
        const bool fromEnd = align == TAlignLayout::Bottom || align == TAlignLayout::Right;
        const float extent = vertical ? parent->Height() : parent->Width();
        auto thickness = [&](const TControl* c) { return vertical ? c->Height() : c->Width(); };
        // How far the control's near edge stands from the side.
        auto from = [&](const TControl* c) {
            const float at = vertical ? c->Position().Y() : c->Position().X();
            return fromEnd ? extent - at - thickness(c) : at;
        };
        std::vector<const TControl*> sorted(made.begin(), made.end());
        std::sort(sorted.begin(), sorted.end(), [&](auto* a, auto* b) { return from(a) < from(b); });
        std::string names;
        for (size_t i = 0; i < sorted.size(); ++i) {
            if (i > 0) {
                const float end = from(sorted[i - 1]) + thickness(sorted[i - 1]);
                if (from(sorted[i]) != end) names += from(sorted[i]) < end ? " overlap " : " gap ";
            }
            names += char('A' + (std::find(made.begin(), made.end(), sorted[i]) - made.begin()));
        }
        return names;
    }
};

TEST(AlignOrder, ControlsMadeInCodeStackInCreationOrderUnlessMovedByPosition) {
    struct Case {
        const char* what;
        TAlignLayout align;
        std::function<void(Stack&)> then;
        const char* order;
    };
    const auto nothing = [](Stack&) {};
    const Case cases[] = {
        {"Top, as made", TAlignLayout::Top, nothing, "ABC"},
        {"Left, as made", TAlignLayout::Left, nothing, "ABC"},
        {"Bottom, as made, from the bottom", TAlignLayout::Bottom, nothing, "ABC"},
        {"Right, as made, from the right", TAlignLayout::Right, nothing, "ABC"},
        {"Top, one resized keeps its place", TAlignLayout::Top, [](Stack& s) { s['B'].SetHeight(45); }, "ABC"},
        {"Top, C moved before the rest", TAlignLayout::Top, [](Stack& s) { s['C'].Position().SetY(-1); }, "CAB"},
        {"Left, A moved past the rest", TAlignLayout::Left, [](Stack& s) { s['A'].Position().SetX(1000); }, "BCA"},
        {"Left, B placed past the rest by SetBounds", TAlignLayout::Left,
         [](Stack& s) { s['B'].SetBounds(500, 0, 20, 20); }, "ACB"},
        {"Top, C moved between A and B", TAlignLayout::Top,
         [](Stack& s) { s['C'].Position().SetY(s['A'].Position().Y() + 1); }, "ACB"},
        {"Bottom, D made without a position joins innermost", TAlignLayout::Bottom,
         [](Stack& s) { s.Make(TAlignLayout::Bottom, 5, 0); }, "ABCD"},
        {"Left, D made with a position before the rest goes first", TAlignLayout::Left,
         [](Stack& s) { s.Make(TAlignLayout::Left, 5, -1); }, "DABC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Stack s(c.align);
        c.then(s);
        EXPECT_EQ(s.Order(c.align), c.order);
        // Laid out again, the stack stays as it is.
        s.parent->SetSize(310, 210);
        EXPECT_EQ(s.Order(c.align), c.order);
    }
}

}  // namespace
