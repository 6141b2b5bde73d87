/*
 * A framed list whose rows start below a one-pixel frame at ItemHeight each, chosen by mouse or
 * keys. Both routes end in SetItemIndex, which repaints through ChangeLook; Paint lays rows out
 * the same way MouseDown reads them.
 */
#include "gui/controls/list_box.h"

#include <algorithm>
#include <cmath>

#include "gui/paint/canvas.h"
#include "gui/styles/style_paint.h"
#include "gui/styles/theme.h"

namespace vostrel {

void TListBox::MouseDown(TMouseButton button, TShiftState shift, float x, float y) {
    TStyledControl::MouseDown(button, shift, x, y);
    // A zero or negative row height would make the division below meaningless.
    if (fItemHeight <= 0) return;
    // Rows start below the one-pixel frame, as Paint lays them out; the row
    // is found in float and range-checked before it becomes an index.
    const float row = std::floor((y - 1) / fItemHeight);
    // With ItemHeight 19, a press at y = 40 gives floor(39 / 19) = 2, choosing the third row if it
    // exists; presses on the top frame or below the last row leave the choice as it was.
    if (row >= 0 && row < static_cast<float>(fItems.size())) SetItemIndex(static_cast<int>(row));
}

void TListBox::KeyDown(TKeyCode& key, char32_t& keyChar, TShiftState shift) {
    TStyledControl::KeyDown(key, keyChar, shift);
    // Combinations with Ctrl or Alt are left alone.
    if (fItems.empty() || !NoCtrlOrAlt(shift)) return;
    const int last = static_cast<int>(fItems.size()) - 1;
    int to = fItemIndex;
    switch (key) {
        case vkUp: to = fItemIndex - 1; break;
        case vkDown: to = fItemIndex + 1; break;
        case vkHome: to = 0; break;
        case vkEnd: to = last; break;
        // Other keys return here, before TakeKey, so they are not consumed.
        default: return;
    }
    TakeKey(key, keyChar);
    // With none chosen (-1), Up gives -2 and Down 0, and the clamp makes both 0; at the last row
    // Down stays there.
    SetItemIndex(std::clamp(to, 0, last));
}

// A framed field with one row per item; the chosen row is highlighted.
void TListBox::Paint(TCanvas& canvas) {
    const TTheme& theme = canvas.Theme();
    const TRectF r = LocalRect();
    canvas.FillRect(r, 0, theme.ListBox.Fill);
    if (!fItems.empty() && fItemHeight > 0) {
        canvas.Save();
        canvas.IntersectClip(InsetRect(r, 1));
        for (size_t i = 0; i < fItems.size(); ++i) {
            const TRectF row = TRectF::FromSize(1, 1 + float(i) * fItemHeight, Width() - 2, fItemHeight);
            // Rows starting at or below the bottom are skipped; one partly inside is cut by the
            // clip.
            if (row.Top >= r.Bottom) break;
            if (static_cast<int>(i) == fItemIndex) canvas.FillRect(row, 0, theme.Accent.Selection);
            canvas.DrawText(fItems[i], {row.Left + 4, row.Top, row.Right - 4, row.Bottom}, theme.Font,
                            theme.TextColor, TTextAlign::Leading, TTextAlign::Center);
        }
        canvas.Restore();
    }
    // The frame is stroked last, over the highlight, in the focus colour while focus is shown.
    canvas.StrokeRect(r, 0, ShowsFocus() ? theme.Accent.Focus : theme.ListBox.Outline);
}

TAccessibleRole TListBox::AccessibleRole() const { return GivenRoleOr(TAccessibleRole::List); }

}  // namespace vostrel
