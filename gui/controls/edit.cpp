/*
 * A one-line UTF-8 text field that keeps a caret and an anchor as byte offsets at character
 * starts, plus a horizontal scroll in pixels. Keys, clicks and assistive calls move the caret
 * through MoveCaret or edit through ReplaceSelection; both end with ScrollToCaret and Repaint, and
 * only ReplaceSelection raises OnChange. Every pixel position comes from PrefixWidth, so OffsetAt,
 * ScrollToCaret and Paint agree. Pasted or replaced text passes through OneLine first.
 */
#include "gui/controls/edit.h"

#include <algorithm>
#include <cmath>
#include "gui/core/clipboard.h"
#include "gui/core/root.h"
#include "gui/core/strings.h"
#include "gui/paint/canvas.h"
#include "gui/styles/style_paint.h"
#include "gui/styles/theme.h"

namespace vostrel {

namespace {

// Rejects control characters below space and DEL, so a typed Enter or Tab character inserts
// nothing.
bool Typeable(char32_t c) { return c >= 0x20 && c != 0x7f; }

// Clipboard text made fit for one line: tabs and line breaks become spaces,
// other control characters go, and so does anything after invalid UTF-8.
std::string OneLine(std::string_view text) {
    std::string out;
    for (char32_t c : Utf8Chars(text)) {
        // Mapped before the Typeable test so these survive as spaces; '\r' is not mapped and is
        // dropped, so "\r\n" becomes a single space.
        if (c == '\n' || c == '\t') c = ' ';
        if (Typeable(c)) AppendUtf8(out, c);
    }
    return out;
}

}  // namespace

TEdit::TEdit(TComponent* owner) : TStyledControl(owner) {
    SetSize(100, 22);
    SetCursor(crIBeam);
}

void TEdit::SetText(const std::string& t) {
    // Equal text returns early, leaving the caret, selection and scroll as they were.
    if (t == fText) return;
    fText = t;
    fCaret = fAnchor = fText.size();
    ScrollToCaret();
    Repaint();
}

void TEdit::SelectAll() {
    fAnchor = 0;
    fCaret = fText.size();
    ScrollToCaret();
    Repaint();
}

namespace {
// The start of the character that holds byte `at`, within the text.
size_t CharStartAtOrBefore(std::string_view text, size_t at) {
    // Offsets at or past the end clamp to the end.
    if (at >= text.size()) return text.size();
    size_t start = 0;
    // Walks forward while the next start stays at or before `at`; the next > start test also stops
    // the loop if NextCharStart fails to advance. For "aé" (é at bytes 1–2) and at = 2: next 1
    // becomes start, next 3 is past 2, so the result is 1.
    for (size_t next = NextCharStart(text, 0); next <= at && next > start; next = NextCharStart(text, next)) start = next;
    return start;
}
}  // namespace

void TEdit::SetSelection(size_t anchor, size_t caret) {
    // The anchor is set directly; MoveCaret with extend true then keeps it.
    fAnchor = CharStartAtOrBefore(fText, anchor);
    MoveCaret(CharStartAtOrBefore(fText, caret), true);
}

void TEdit::ReplaceRange(size_t start, size_t length, std::string_view with) {
    const size_t from = CharStartAtOrBefore(fText, start);
    // Both ends snap back to a character start, so a range ending inside a character stops before
    // that character.
    const size_t to = CharStartAtOrBefore(fText, std::min(fText.size(), start + length));
    fAnchor = from;
    fCaret = std::max(from, to);
    // An empty range with nothing left after OneLine changes nothing and raises no OnChange.
    ReplaceSelection(OneLine(with));
}

TRectF TEdit::TextArea() const {
    float right = Width() - 4;
    for (int i = 0; i < ChildrenCount(); ++i)
        if (auto* c = dynamic_cast<TControl*>(Children(i)); c && c->Visible() && c->Position().X() > Width() / 2)
            right = std::min(right, c->Position().X() - 2);
    // Right is held at least at 4, so the width can reach zero but never goes negative.
    return {4, 1, std::max(4.0f, right), std::max(1.0f, Height() - 1)};
}

// Measured alone (no canvas), so keys, clicks and painting agree on where
// each character boundary lies.
float TEdit::PrefixWidth(size_t bytes) const {
    if (bytes == 0) return 0;
    return TCanvas::MeasureTextAlone(fText.substr(0, bytes), StyleTheme().Font).X;
}

size_t TEdit::OffsetAt(float x) const {
    // Turns x into text coordinates: relative to the area's left edge, plus the scroll.
    const float along = x - TextArea().Left + fScroll;
    size_t best = 0;
    float bestDistance = std::fabs(along);
    for (size_t at = NextCharStart(fText, 0); at > best; at = NextCharStart(fText, at)) {
        const float d = std::fabs(PrefixWidth(at) - along);
        // Ties keep going, so the later boundary wins. With widths 0, 8, 16 and along 10, the
        // distances are 10, 2, 6, so the loop stops at 16 and returns the offset at 8.
        if (d > bestDistance) break;  // widths only grow from here
        best = at;
        bestDistance = d;
        if (at == fText.size()) break;
    }
    return best;
}

// The caret keeps a pixel inside the area; while scrolled, no room is left
// empty right of the text (deleting at the end brings text back in view).
void TEdit::ScrollToCaret() {
    // One pixel is held back so a caret at the very end is still drawn inside the area.
    const float room = TextArea().Width() - 1;
    const float caret = PrefixWidth(fCaret), total = PrefixWidth(fText.size());
    if (caret - fScroll > room) fScroll = caret - room;
    if (caret < fScroll) fScroll = caret;
    // The upper bound pulls text back after deletions: with total 120 and room 99, scroll is at
    // most 21; text that fits gives 0.
    fScroll = std::clamp(fScroll, 0.0f, std::max(0.0f, total - room));
}

void TEdit::MoveCaret(size_t to, bool extend) {
    fCaret = to;
    if (!extend) fAnchor = to;
    ScrollToCaret();
    Repaint();
}

void TEdit::ReplaceSelection(std::string_view with) {
    // Nothing selected and nothing to insert is a no-op, so OnChange fires only on real edits.
    if (SelLength() == 0 && with.empty()) return;
    const size_t start = SelStart();
    fText.replace(start, SelLength(), with);
    // The caret lands after the inserted text with the selection collapsed.
    fCaret = fAnchor = start + with.size();
    ScrollToCaret();
    Repaint();
    OnChange(this);
}

void TEdit::Copy() const {
    if (SelLength() == 0) return;
    if (IRoot* root = Root()) root->Clipboard().SetText(SelText());
}

bool TEdit::Shortcut(TKeyCode key) {
    switch (key) {
        case vkA: SelectAll(); return true;
        case vkC: Copy(); return true;
        // With no selection Copy does nothing and ReplaceSelection("") returns early, so an empty
        // cut changes nothing.
        case vkX: Copy(); ReplaceSelection(""); return true;
        case vkV:
            // Reported as handled even when there is no root to paste from.
            if (IRoot* root = Root()) ReplaceSelection(OneLine(root->Clipboard().Text()));
            return true;
        default: return false;
    }
}

void TEdit::KeyDown(TKeyCode& key, char32_t& keyChar, TShiftState shift) {
    TStyledControl::KeyDown(key, keyChar, shift);
    // vkNone marks a character event; untypeable characters are left untaken for others.
    if (key == vkNone) {
        if (!Typeable(keyChar)) return;
        std::string typed;
        AppendUtf8(typed, keyChar);
        TakeKey(key, keyChar);
        ReplaceSelection(typed);
        return;
    }
    // Alt combinations are left untaken.
    if (Has(shift, TShiftState::ssAlt)) return;
    const bool extend = Has(shift, TShiftState::ssShift);
    // Taken before any move, because moving would change SelLength.
    const bool collapse = !extend && SelLength() > 0;
    // Ctrl keys that are not shortcuts fall through, so Ctrl+Left moves like Left.
    if (Has(shift, TShiftState::ssCtrl) && Shortcut(key)) {
        TakeKey(key, keyChar);
        return;
    }
    switch (key) {
        // An arrow without Shift first drops the selection at its own end.
        case vkLeft: MoveCaret(collapse ? SelStart() : PreviousCharStart(fText, fCaret), extend); break;
        case vkRight: MoveCaret(collapse ? SelStart() + SelLength() : NextCharStart(fText, fCaret), extend); break;
        case vkHome: MoveCaret(0, extend); break;
        case vkEnd: MoveCaret(fText.size(), extend); break;
        case vkBack:
            // With no selection, the anchor steps one character back so ReplaceSelection deletes
            // that character; an existing selection is deleted as it is.
            if (SelLength() == 0) fAnchor = PreviousCharStart(fText, fCaret);
            ReplaceSelection("");
            break;
        case vkDelete:
            if (SelLength() == 0) fAnchor = NextCharStart(fText, fCaret);
            ReplaceSelection("");
            break;
        // Other keys return without TakeKey, leaving them to others.
        default: return;
    }
    TakeKey(key, keyChar);
}

void TEdit::MouseDown(TMouseButton button, TShiftState shift, float x, float y) {
    TStyledControl::MouseDown(button, shift, x, y);
    // Only the left button moves the caret.
    if (button == TMouseButton::mbLeft) MoveCaret(OffsetAt(x), Has(shift, TShiftState::ssShift));
}

// The field, its outline (the accent while focused), then, clipped to the
// text area: the selection, the text and a steady caret while focused.
void TEdit::Paint(TCanvas& canvas) {
    const TTheme& theme = canvas.Theme();
    const TRectF r = LocalRect();
    canvas.FillRect(r, 2, theme.Edit.Fill);
    canvas.StrokeRect(r, 2, ShowsFocus() ? theme.Accent.Focus : theme.Edit.Outline);
    const TRectF area = TextArea();
    // With one pixel or less of text area, only the field and its outline are drawn.
    if (area.Width() <= 1) return;
    ScrollToCaret();  // the area or the theme's font may have changed since
    const float x0 = area.Left - fScroll;
    // Bottom is held at least at top so very short fields get no inverted rectangles.
    const float top = area.Top + 2, bottom = std::max(top, area.Bottom - 2);
    canvas.Save();
    canvas.IntersectClip(area);
    if (IsFocused() && SelLength() > 0)
        canvas.FillRect({x0 + PrefixWidth(SelStart()), top, x0 + PrefixWidth(SelStart() + SelLength()), bottom}, 0,
                        theme.Accent.Selection);
    if (!fText.empty())
        canvas.DrawText(fText, {x0, area.Top, std::max(area.Right, x0 + PrefixWidth(fText.size()) + 1), area.Bottom},
                        theme.Font, Enabled() ? theme.Edit.Text : FadeColor(theme.Edit.Text, 0.5f),
                        TTextAlign::Leading, TTextAlign::Center);
    if (IsFocused() && Enabled()) {
        // Rounded so the 1 px caret sits on a whole pixel.
        const float x = std::round(x0 + PrefixWidth(fCaret));
        canvas.FillRect({x, top, x + 1, bottom}, 0, theme.Edit.Text);
    }
    canvas.Restore();
}

TAccessibleRole TEdit::AccessibleRole() const { return GivenRoleOr(TAccessibleRole::Entry); }

TAccessibleState TEdit::AccessibleStates() const {
    // Adds Editable and SingleLine to whatever the base control reports.
    return TStyledControl::AccessibleStates() | TAccessibleState::Editable | TAccessibleState::SingleLine;
}

}  // namespace vostrel
