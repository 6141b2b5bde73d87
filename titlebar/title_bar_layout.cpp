// Where the bar's parts stand: the caption buttons on the sides the button
// layout gives, the picture and the menus on the other, the whole mirrored
// for a right-to-left application, and the caption kept clear of them.
#include <algorithm>
#include <cmath>

#include "gui/core/strings.h"
#include "gui/form/form.h"
#include "gui/paint/canvas.h"
#include "titlebar/internal/title_bar_frame.h"
#include "titlebar/internal/title_bar_slot.h"

namespace vostrel {

namespace {

float Across(const TControl* c) { return c->Width() + c->Margins().Left() + c->Margins().Right(); }

TAlignLayout Mirrored(TAlignLayout a) {
    switch (a) {
        case TAlignLayout::Left: return TAlignLayout::Right;
        case TAlignLayout::Right: return TAlignLayout::Left;
        case TAlignLayout::MostLeft: return TAlignLayout::MostRight;
        case TAlignLayout::MostRight: return TAlignLayout::MostLeft;
        default: return a;
    }
}

TTextAlign Mirrored(TTextAlign a) {
    if (a == TTextAlign::Leading) return TTextAlign::Trailing;
    if (a == TTextAlign::Trailing) return TTextAlign::Leading;
    return a;
}

// Stacks `visual` (left to right) against `side` of their parent, whatever
// stood there before. The aligner orders a side by place and each realign
// makes the places real, so each goes in just inside the one before it.
void StackOnSide(TControl* parent, const std::vector<TControl*>& visual, TAlignLayout side) {
    const bool right = side == TAlignLayout::Right;
    TControl* before = nullptr;
    for (size_t k = 0; k < visual.size(); ++k) {
        TControl* c = visual[right ? visual.size() - 1 - k : k];
        c->SetAlign(TAlignLayout::None);
        c->Position().SetX(before ? before->Position().X() + (right ? -0.5f : 0.5f) : (right ? 1e6f : -1e6f));
        c->SetAlign(side);
        parent->Realign();
        before = c;
    }
}

}  // namespace

void TfraTitleBar::SetButtonLayout(const TButtonLayout& layout) {
    if (layout == f_ButtonLayout) return;
    f_ButtonLayout = layout;
    ArrangeChrome();
    LayOutMenuBar();
    ApplyMinimumWindowSize();
    RepaintOwnerForm();
}

TAlignLayout TfraTitleBar::BarSide() const { return f_PictureOnRight ? TAlignLayout::Right : TAlignLayout::Left; }

void TfraTitleBar::ArrangeChrome() {
    const auto button = [this](TCaptionButton b) {
        return b == TCaptionButton::Minimise ? lblMinBtn : b == TCaptionButton::Maximise ? lblMaxBtn : lblCloseBtn;
    };
    // Each side's buttons from left to right: the start is the left in a
    // left-to-right bar, and a right-to-left one reads both lists from
    // the right.
    std::vector<TCaptionButton> left = f_ButtonLayout.start, right = f_ButtonLayout.end;
    if (f_RightToLeft) {
        std::reverse(left.begin(), left.end());
        std::reverse(right.begin(), right.end());
        std::swap(left, right);
    }
    // A hidden button is laid out all the same: unaligned, it takes no room.
    for (TLabel* b : {lblMinBtn, lblMaxBtn, lblCloseBtn}) {
        b->SetVisible(false);
        b->SetAlign(TAlignLayout::None);
    }
    float leftButtons = 0, rightButtons = 0;
    std::vector<TControl*> leftControls, rightControls;
    for (TCaptionButton k : left) {
        button(k)->SetVisible(true);
        leftButtons += Across(button(k));
        leftControls.push_back(button(k));
    }
    for (TCaptionButton k : right) {
        button(k)->SetVisible(true);
        rightButtons += Across(button(k));
        rightControls.push_back(button(k));
    }
    // The end slot stands inside the end's buttons, on the caption's side.
    if (f_EndSlot) {
        if (f_RightToLeft)
            leftControls.push_back(f_EndSlot);
        else
            rightControls.insert(rightControls.begin(), f_EndSlot);
    }
    StackOnSide(layMinMaxCloseBar, leftControls, TAlignLayout::Left);
    StackOnSide(layMinMaxCloseBar, rightControls, TAlignLayout::Right);
    // The picture and the menus: at the start, unless only the start has
    // buttons; beside the buttons (outside them) where both sides have some.
    const bool startOnRight = f_RightToLeft;
    const bool startHasButtons = startOnRight ? rightButtons > 0 : leftButtons > 0;
    const bool endHasButtons = startOnRight ? leftButtons > 0 : rightButtons > 0;
    f_PictureOnRight = (startHasButtons && !endHasButtons) ? !startOnRight : startOnRight;
    constexpr float kPictureMargin = 7;
    rectUserImage->SetAlign(f_PictureOnRight ? TAlignLayout::MostRight : TAlignLayout::MostLeft);
    rectUserImage->Margins().SetLeft(kPictureMargin + (f_PictureOnRight ? 0 : leftButtons));
    rectUserImage->Margins().SetRight(kPictureMargin + (f_PictureOnRight ? rightButtons : 0));
    layMenuUserImage->Realign();
    // The menus keep the order they stand in, now against the picture.
    std::vector<TControl*> menus;
    for (int i = 0; i < layMenuBar->ChildrenCount(); ++i) {
        auto* label = dynamic_cast<TLabel*>(layMenuBar->Children(i));
        if (label && RoleKey(label->StyleName()) == RoleTag::MenuBarItem && label->Align() != TAlignLayout::None)
            menus.push_back(label);
    }
    std::stable_sort(menus.begin(), menus.end(),
                     [](const TControl* a, const TControl* b) { return a->Position().X() < b->Position().X(); });
    // The start slot follows the menus, on their side away from the picture.
    if (f_StartSlot) {
        if (BarSide() == TAlignLayout::Left)
            menus.push_back(f_StartSlot);
        else
            menus.insert(menus.begin(), f_StartSlot);
    }
    StackOnSide(layMenuBar, menus, BarSide());
    // The caption stays centred, cut with "…" where it would reach the
    // buttons or the picture.
    const float inset = CaptionInset();
    lblTitleText->Margins().SetLeft(inset);
    lblTitleText->Margins().SetRight(inset);
    lblTitleText->TextSettings().SetTrimming(TTextTrimming::Character);
    layMenuUserImage->Realign();
    layMinMaxCloseBar->Realign();
}

float TfraTitleBar::CaptionInset() const {
    float left = 0, right = 0;
    for (TLabel* b : {lblMinBtn, lblMaxBtn, lblCloseBtn}) {
        if (!b->Visible()) continue;
        (b->Align() == TAlignLayout::Left ? left : right) += Across(b);
    }
    // The end slot shares the caption's row.
    if (f_EndSlot && f_EndSlot->Width() > 0) (f_EndSlot->Align() == TAlignLayout::Left ? left : right) += Across(f_EndSlot);
    // The picture reaches into the caption's row.
    (f_PictureOnRight ? right : left) = std::max(f_PictureOnRight ? right : left, Across(rectUserImage));
    return std::max(left, right);
}

TPointF TfraTitleBar::MinimumWindowSize() const {
    auto* form = dynamic_cast<TForm*>(Owner());
    // The caption gives way (it is cut to "…"): room for that mark alone.
    const float ellipsis =
        form ? std::ceil(TCanvas::MeasureTextAlone("…", lblTitleText->EffectiveFont(form->Theme())).X) : 0;
    // Menus that do not fit go into the bar's "…" menu: the bar needs
    // room for that label alone (LayOutMenuBar), whatever the menu count.
    float menu = 0;
    for (int i = 0; i < layMenuBar->ChildrenCount(); ++i) {
        const auto* label = dynamic_cast<const TLabel*>(layMenuBar->Children(i));
        if (label && RoleKey(label->StyleName()) == RoleTag::MenuBarItem) {
            menu = f_MoreLabel ? BarLabelWidth(f_MoreLabel) : 0;
            break;
        }
    }
    const float start = f_StartSlot ? Across(f_StartSlot) : 0;
    const float width = std::max(Across(rectUserImage) + menu + start, ellipsis + 2 * CaptionInset());
    return {width, layTitleBar->Height()};
}

void TfraTitleBar::MirrorMenuItem(TControl* item) {
    if (!f_RightToLeft || !item) return;
    f_MirroredItems.remove_if([](const TWeak<TControl>& c) { return !c; });
    for (const TWeak<TControl>& c : f_MirroredItems)
        if (c == item) return;
    f_MirroredItems.emplace_back() = item;
    const float padLeft = item->Padding().Left();
    item->Padding().SetLeft(item->Padding().Right());
    item->Padding().SetRight(padLeft);
    for (int i = 0; i < item->ChildrenCount(); ++i) {
        auto* c = dynamic_cast<TControl*>(item->Children(i));
        if (!c || dynamic_cast<TRectangle*>(c)) continue;  // a cascade's panel is placed when it opens
        c->SetAlign(Mirrored(c->Align()));
        const float left = c->Margins().Left();
        c->Margins().SetLeft(c->Margins().Right());
        c->Margins().SetRight(left);
        if (auto* label = dynamic_cast<TLabel*>(c)) {
            label->TextSettings().SetHorzAlign(Mirrored(label->TextSettings().HorzAlign()));
        } else if (auto* text = dynamic_cast<TText*>(c)) {
            text->TextSettings().SetHorzAlign(Mirrored(text->TextSettings().HorzAlign()));
            if (text->Text() == "4") text->SetText("3");  // the cascade's arrow points to where it opens
        }
    }
    item->Realign();
}

}  // namespace vostrel
