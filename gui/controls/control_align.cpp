#include "gui/controls/control_align.h"

#include <algorithm>
#include <optional>
#include <vector>
#include "gui/controls/control.h"

namespace vostrel {

namespace {

using A = TAlignLayout;

bool FromEnd(A align) { return align == A::Bottom || align == A::MostBottom || align == A::Right || align == A::MostRight; }
bool Vertical(A align) { return align == A::Top || align == A::MostTop || align == A::Bottom || align == A::MostBottom; }

// Controls of one alignment stack from their side in the order of their
// positions along it (nearest the side first), ties in child order. A
// control not stacked yet that stands at 0 there, as one made in code
// without a position does, joins after those already stacked: so controls
// made in code one by one into a parent already laid out stack in creation
// order, as the same controls listed in a layout file do. One given a
// position goes where it says.
template <class IsStacked>
std::vector<TControl*> Group(const std::vector<TControl*>& all, A align, IsStacked stacked) {
    std::vector<TControl*> g;
    for (TControl* c : all)
        if (c->Align() == align) g.push_back(c);
    const bool fromEnd = FromEnd(align);
    auto at = [&](const TControl* c) { return Vertical(align) ? c->Position().Y() : c->Position().X(); };
    // Where the stack of those already stacked ends.
    std::optional<float> end;
    for (const TControl* c : g)
        if (stacked(c)) end = !end ? at(c) : fromEnd ? std::min(*end, at(c)) : std::max(*end, at(c));
    auto joins = [&](const TControl* c) { return end && !stacked(c) && at(c) == 0; };
    auto key = [&](const TControl* c) { return joins(c) ? *end : at(c); };
    std::stable_sort(g.begin(), g.end(), [&](const TControl* a, const TControl* b) {
        const float ka = key(a), kb = key(b);
        if (ka != kb) return fromEnd ? ka > kb : ka < kb;
        return !joins(a) && joins(b);
    });
    return g;
}

}  // namespace

void AlignChildren(TFmxObject& parent, const TBounds& padding, float width, float height) {
    std::vector<TControl*> aligned;
    for (int i = 0; i < parent.ChildrenCount(); ++i)
        if (auto* c = dynamic_cast<TControl*>(parent.Children(i)); c && c->Align() != A::None) aligned.push_back(c);
    if (aligned.empty()) return;

    TRectF r{padding.Left(), padding.Top(), width - padding.Right(), height - padding.Bottom()};
    auto place = [](TControl* c, float x, float y, float w, float h) {
        const TBounds& m = c->Margins();
        c->SetBoundsInternal(x + m.Left(), y + m.Top(), w - m.Left() - m.Right(), h - m.Top() - m.Bottom(), true);
    };
    // Each placed control takes its outer extent (size plus margins) off the free rectangle.
    auto outerW = [](TControl* c) { return c->Width() + c->Margins().Left() + c->Margins().Right(); };
    auto outerH = [](TControl* c) { return c->Height() + c->Margins().Top() + c->Margins().Bottom(); };

    auto stacked = [](const TControl* c) { return c->fStacked; };
    for (A align : {A::MostTop, A::MostBottom, A::MostLeft, A::MostRight, A::Top, A::Bottom, A::Left, A::Right}) {
        for (TControl* c : Group(aligned, align, stacked)) {
            c->fStacked = true;
            switch (align) {
                case A::MostTop: case A::Top: {
                    float h = outerH(c);
                    place(c, r.Left, r.Top, r.Width(), h);
                    r.Top += h;
                    break;
                }
                case A::MostBottom: case A::Bottom: {
                    float h = outerH(c);
                    place(c, r.Left, r.Bottom - h, r.Width(), h);
                    r.Bottom -= h;
                    break;
                }
                case A::MostLeft: case A::Left: {
                    float w = outerW(c);
                    place(c, r.Left, r.Top, w, r.Height());
                    r.Left += w;
                    break;
                }
                default: {
                    float w = outerW(c);
                    place(c, r.Right - w, r.Top, w, r.Height());
                    r.Right -= w;
                    break;
                }
            }
        }
    }
    for (TControl* c : aligned) {
        const TBounds& m = c->Margins();
        switch (c->Align()) {
            case A::Client: place(c, r.Left, r.Top, r.Width(), r.Height()); break;
            // Contents fills the whole parent, whatever padding and siblings do.
            case A::Contents: place(c, 0, 0, width, height); break;
            case A::Center:
                c->SetBoundsInternal((width - c->Width()) / 2, (height - c->Height()) / 2, c->Width(), c->Height(), true);
                break;
            case A::HorzCenter:
                c->SetBoundsInternal((width - c->Width()) / 2, r.Top + m.Top(), c->Width(),
                                     r.Height() - m.Top() - m.Bottom(), true);
                break;
            case A::VertCenter:
                c->SetBoundsInternal(r.Left + m.Left(), (height - c->Height()) / 2,
                                     r.Width() - m.Left() - m.Right(), c->Height(), true);
                break;
            default: break;
        }
    }
}

}  // namespace vostrel
