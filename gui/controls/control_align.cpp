#include "gui/controls/control_align.h"

#include <algorithm>
#include <vector>
#include "gui/controls/control.h"

namespace vostrel {

namespace {

using A = TAlignLayout;

// Controls of one alignment stack in the order of the position each was
// given along the stacking direction (by a layout or by code, not by an
// earlier layout), and those of equal position in child order, which is the
// order they were made in: so controls made in code one by one into a parent
// already laid out stack as the same controls listed in a layout file do.
template <class GivenPosition>
std::vector<TControl*> Group(const std::vector<TControl*>& all, A align, GivenPosition given) {
    std::vector<TControl*> g;
    for (TControl* c : all)
        if (c->Align() == align) g.push_back(c);
    auto byX = [&](TControl* a, TControl* b) { return given(a).X < given(b).X; };
    auto byY = [&](TControl* a, TControl* b) { return given(a).Y < given(b).Y; };
    switch (align) {
        case A::Top: case A::MostTop: std::stable_sort(g.begin(), g.end(), byY); break;
        case A::Bottom: case A::MostBottom:
            std::stable_sort(g.begin(), g.end(), [&](TControl* a, TControl* b) { return byY(b, a); });
            break;
        case A::Left: case A::MostLeft: std::stable_sort(g.begin(), g.end(), byX); break;
        case A::Right: case A::MostRight:
            std::stable_sort(g.begin(), g.end(), [&](TControl* a, TControl* b) { return byX(b, a); });
            break;
        default: break;
    }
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

    auto given = [](const TControl* c) { return c->fGivenPosition; };
    for (A align : {A::MostTop, A::MostBottom, A::MostLeft, A::MostRight, A::Top, A::Bottom, A::Left, A::Right}) {
        for (TControl* c : Group(aligned, align, given)) {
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
