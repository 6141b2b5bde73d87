#include "gui/controls/edit.h"

#include <algorithm>
#include "gui/paint/canvas.h"
#include "gui/styles/style_paint.h"
#include "gui/styles/theme.h"

namespace vostrel {

// The field, its outline (the accent while focused) and the text, which
// stops short of any buttons the edit holds on its right.
void TEdit::Paint(TCanvas& canvas) {
    const TTheme& theme = canvas.Theme();
    const TRectF r = LocalRect();
    canvas.FillRect(r, 2, theme.Edit.Fill);
    canvas.StrokeRect(r, 2, ShowsFocus() ? theme.Accent.Focus : theme.Edit.Outline);
    float right = Width() - 4;
    for (int i = 0; i < ChildrenCount(); ++i)
        if (auto* c = dynamic_cast<TControl*>(Children(i)); c && c->Visible() && c->Position().X() > Width() / 2)
            right = std::min(right, c->Position().X() - 2);
    if (fText.empty() || right <= 4) return;
    canvas.Save();
    const TRectF textArea{4, 1, right, Height() - 1};
    canvas.IntersectClip(textArea);
    canvas.DrawText(fText, textArea, theme.Font, Enabled() ? theme.Edit.Text : FadeColor(theme.Edit.Text, 0.5f),
                    TTextAlign::Leading, TTextAlign::Center);
    canvas.Restore();
}

}  // namespace vostrel
