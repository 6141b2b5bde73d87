#include "gui/controls/panels.h"

#include <algorithm>
#include <cmath>
#include <vector>
#include "gui/paint/canvas.h"
#include "gui/styles/style_paint.h"
#include "gui/styles/theme.h"

namespace vostrel {

void TPanel::Paint(TCanvas& canvas) {
    const TPanelTheme& p = canvas.Theme().Panel;
    const TRectF r = LocalRect();
    canvas.FillRect(r, p.Radius, p.Fill);
    canvas.StrokeRect(r, p.Radius, p.Outline);
}

// The outline runs round the body (the bounds less the callout length on
// the callout's side) with a notch out to the bounds' edge. The notch is
// CalloutWidth wide at its base, centred on its side and moved along it by
// CalloutOffset.
void TCalloutPanel::Paint(TCanvas& canvas) {
    const TCalloutTheme& c = canvas.Theme().Callout;
    const float w = Width(), h = Height();
    const float len = std::clamp(fCalloutLength, 0.0f, std::min(w, h));
    const bool vertical = fPosition == TCalloutPosition::Top || fPosition == TCalloutPosition::Bottom;
    const float side = vertical ? w : h;
    const float half = std::min(fCalloutWidth, side) / 2;
    const float mid = std::clamp(side / 2 + fOffset, half, side - half);
    // Half a pixel in, so the 1-pixel outline lands on whole pixels.
    const float l = 0.5f, t = 0.5f, r = w - 0.5f, b = h - 0.5f;
    std::vector<TPointF> pts;
    switch (fPosition) {
        case TCalloutPosition::Top:
            pts = {{l, t + len}, {mid - half, t + len}, {mid, t}, {mid + half, t + len}, {r, t + len}, {r, b}, {l, b}};
            break;
        case TCalloutPosition::Bottom:
            pts = {{l, t}, {r, t}, {r, b - len}, {mid + half, b - len}, {mid, b}, {mid - half, b - len}, {l, b - len}};
            break;
        case TCalloutPosition::Left:
            pts = {{l + len, t}, {r, t}, {r, b}, {l + len, b}, {l + len, mid + half}, {l, mid}, {l + len, mid - half}};
            break;
        case TCalloutPosition::Right:
            pts = {{l, t}, {r - len, t}, {r - len, mid - half}, {r, mid}, {r - len, mid + half}, {r - len, b}, {l, b}};
            break;
    }
    canvas.FillPolygon(pts.data(), static_cast<int>(pts.size()), c.Fill);
    for (size_t i = 0; i < pts.size(); ++i) canvas.DrawLine(pts[i], pts[(i + 1) % pts.size()], c.Outline);
}

TExpander::TExpander(TComponent* owner) : TTextControl(owner) { SetSize(200, HeaderHeight); }

void TExpander::SetIsExpanded(bool v) {
    if (v == fExpanded) return;
    fExpanded = v;
    SetHeight(HeaderHeight + (fExpanded ? fContentHeight : 0));
    Repaint();
}

void TExpander::SetContentHeight(float h) {
    fContentHeight = h;
    SetHeight(HeaderHeight + (fExpanded ? fContentHeight : 0));
}

void TExpander::MouseDown(TMouseButton button, TShiftState shift, float x, float y) {
    TTextControl::MouseDown(button, shift, x, y);
    if (button != TMouseButton::mbLeft || y >= HeaderHeight) return;  // presses on the content fall through
    if (fShowCheck && CheckRect().Contains({x, y}))
        SetIsChecked(!fChecked);
    else
        SetIsExpanded(!fExpanded);
}

void TExpander::KeyDown(TKeyCode& key, char32_t& keyChar, TShiftState shift) {
    TTextControl::KeyDown(key, keyChar, shift);
    if ((key != vkSpace && key != vkReturn) || !NoCtrlOrAlt(shift)) return;
    TakeKey(key, keyChar);
    SetIsExpanded(!fExpanded);
}

// After the arrow, square, centred in the header.
TRectF TExpander::CheckRect() const {
    const float header = std::min(HeaderHeight, Height()), size = 13;
    return TRectF::FromSize(22, std::round((header - size) / 2), size, size);
}

void TExpander::Paint(TCanvas& canvas) {
    const TTheme& theme = canvas.Theme();
    const TExpanderTheme& e = theme.Expander;
    const float header = std::min(HeaderHeight, Height());
    if (fExpanded && Height() > header) {
        const TRectF content{0, header - 1, Width(), Height()};
        canvas.FillRect(content, 0, e.Content);
        canvas.StrokeRect(content, 0, e.Outline);
    }
    const TRectF head{0, 0, Width(), header};
    canvas.FillRect(head, 2, e.Header);
    canvas.StrokeRect(head, 2, e.Outline);
    // The header is what the keys act on, so it carries the focus.
    if (ShowsFocus()) PaintFocusGlow(canvas, head, 2, theme.Accent.Focus);
    // The arrow points right when collapsed and down when expanded.
    const float cx = 12, cy = header / 2, a = 4;
    TPointF arrow[3];
    if (fExpanded) {
        arrow[0] = {cx - a, cy - a / 2};
        arrow[1] = {cx + a, cy - a / 2};
        arrow[2] = {cx, cy + a};
    } else {
        arrow[0] = {cx - a / 2, cy - a};
        arrow[1] = {cx + a, cy};
        arrow[2] = {cx - a / 2, cy + a};
    }
    canvas.FillPolygon(arrow, 3, e.Arrow);
    float textLeft = 24;
    if (fShowCheck) {
        const TRectF box = CheckRect();
        canvas.FillRect(box, 2, theme.Surface.Top);
        canvas.StrokeRect(box, 2, theme.Surface.Outline);
        if (fChecked) {
            const float w = box.Width(), h = box.Height();
            const TPointF start{box.Left + w * 0.22f, box.Top + h * 0.52f}, bend{box.Left + w * 0.42f, box.Top + h * 0.72f},
                end{box.Left + w * 0.80f, box.Top + h * 0.28f};
            canvas.DrawLine(start, bend, theme.CheckBox.Mark, 2);
            canvas.DrawLine(bend, end, theme.CheckBox.Mark, 2);
        }
        textLeft = box.Right + 5;
    }
    if (!Text().empty())
        canvas.DrawText(Text(), {textLeft, 0, Width() - 4, header}, CaptionFont(theme), CaptionColor(theme),
                        TTextAlign::Leading, TTextAlign::Center);
}

TAccessibleRole TPanel::AccessibleRole() const { return GivenRoleOr(TAccessibleRole::Panel); }

// A header that folds the content: a toggle, pressed while open, as
// toolkits expose their expanders.
TAccessibleRole TExpander::AccessibleRole() const { return GivenRoleOr(TAccessibleRole::ToggleButton); }

TAccessibleState TExpander::AccessibleStates() const {
    return TTextControl::AccessibleStates() | TAccessibleState::Expandable |
           (fExpanded ? TAccessibleState::Expanded | TAccessibleState::Checked : TAccessibleState::None);
}

// The middle of the whole control may lie on the content, where a press
// does nothing; the header's middle is clear of the check box.
TPointF TExpander::AccessibleClickPoint() const { return {Width() / 2, HeaderHeight / 2}; }

}  // namespace vostrel
