#pragma once
#include <algorithm>
#include <string>
#include <string_view>
#include "gui/controls/styled_control.h"

namespace vostrel {

/// A one-line text field: typing, a caret and a selection moved by the keys
/// and the pointer, and the clipboard. Text longer than the field scrolls
/// so that the caret stays in view. It may hold buttons (a search button)
/// as children; the text stops short of them.
class TEdit : public TStyledControl {
public:
    /// A 100 × 22 field owned by owner, empty.
    explicit TEdit(TComponent* owner);
    /// An entry is named like any control (a label, a hint): its text is
    /// its content, read through Text() and the caret and selection below.
    TAccessibleRole AccessibleRole() const override;
    TAccessibleState AccessibleStates() const override;
    /// The text, UTF-8.
    const std::string& Text() const { return fText; }
    /// Programmatic, so silent (no OnChange); the caret goes to the end.
    void SetText(const std::string& t);
    /// Byte offsets into Text, always where a character starts. The
    /// selection runs between the anchor and the caret.
    size_t CaretPosition() const { return fCaret; }
    /// Where the selection starts (byte offset).
    size_t SelStart() const { return std::min(fAnchor, fCaret); }
    /// How many bytes it covers.
    size_t SelLength() const { return std::max(fAnchor, fCaret) - SelStart(); }
    /// The selected text.
    std::string SelText() const { return fText.substr(SelStart(), SelLength()); }
    /// Selects the whole text.
    void SelectAll();
    /// Puts the anchor and the caret (byte offsets) where an assistive
    /// technology asks, each moved back to the start of its character and
    /// kept within the text, as the keys would leave them.
    void SetSelection(size_t anchor, size_t caret);
    /// An edit as the user makes one (pasting over a selection): the bytes
    /// [start, start + length) become `with`, made fit for one line; the
    /// caret follows it, and OnChange is raised.
    void ReplaceRange(size_t start, size_t length, std::string_view with);
    /// How far the text is moved left to keep the caret in view.
    float ScrollOffset() const { return fScroll; }
    /// Raised on each change the user makes to the text.
    TNotifyEvent OnChange;

    void KeyDown(TKeyCode& key, char32_t& keyChar, TShiftState shift) override;
    /// A click puts the caret at the character boundary nearest to it;
    /// with Shift it extends the selection there.
    void MouseDown(TMouseButton button, TShiftState shift, float x, float y) override;
    void Paint(TCanvas& canvas) override;

private:
    /// Where the text is drawn: inside the frame, left of any buttons.
    TRectF TextArea() const;
    /// Width of the first `bytes` of the text in the theme's font.
    float PrefixWidth(size_t bytes) const;
    size_t OffsetAt(float x) const;
    void MoveCaret(size_t to, bool extend);
    void ReplaceSelection(std::string_view with);
    void Copy() const;
    /// Ctrl+A, C, X and V; false for any other key.
    bool Shortcut(TKeyCode key);
    void ScrollToCaret();

    std::string fText;
    size_t fCaret = 0, fAnchor = 0;
    float fScroll = 0;
};

}  // namespace vostrel
