#pragma once
#include <string>
#include "gui/controls/control.h"
#include "gui/core/timer.h"
#include "gui/core/weak.h"

namespace vostrel {

class TForm;
class TTheme;

/// The box a tooltip shows: the hint's text on the theme's callout colours.
/// It takes no hits, so the control beneath keeps the pointer.
class TTooltip : public TControl {
public:
    /// A tooltip box owned by owner, empty.
    explicit TTooltip(TComponent* owner);
    /// The hint shown.
    /// @{
    void SetText(const std::string& text);
    const std::string& Text() const { return fText; }
    /// @}
    /// The box's size for its text in the theme's font.
    TPointF MeasureFor(const TTheme& theme) const;
    void Paint(TCanvas& canvas) override;

    /// Space round the text, in logical pixels.
    static constexpr float kPadding = 6;

private:
    std::string fText;
};

/// A form's tooltips, driven by its pointer routing and keys: once the
/// pointer has rested on a control with a Hint (its own, else the nearest
/// parent's) for the desktop's tooltip delay, the hint shows near the
/// pointer, inside the form's popup room (past the window's edges where the
/// window shows popups). A press, a key, leaving the control or the window
/// losing the keyboard hides it; after a press or a key it stays hidden
/// until the pointer moves to another control.
class TTooltips : public TObject {
public:
    /// The tooltips of form, which must outlive them.
    explicit TTooltips(TForm& form);
    ~TTooltips() override;
    TTooltips(const TTooltips&) = delete;
    TTooltips& operator=(const TTooltips&) = delete;

    /// The pointer moved onto another control (or none): the delay starts again.
    void HoverChanged(TControl* hovered);
    /// The pointer moved within the window, in client coordinates.
    void PointerMoved(TPointF client);
    /// A press or a key: hides, and nothing shows again on this control.
    void Dismiss();
    /// The window lost the keyboard or the pointer left it.
    void Hide();
    /// The tooltip shown now, null when none is.
    TTooltip* Shown() const;

    /// The delay, where the desktop gives none.
    static constexpr int kDefaultDelayMs = 500;
    /// Between the pointer and the tooltip's top.
    static constexpr float kBelowPointer = 20;

private:
    void Rested(TObject* Sender);
    void ShowAt(const std::string& hint, TPointF client);
    int DelayMs() const;

    TForm& fForm;
    TWeak<TControl> fHolder;  // the control whose hint would show
    TWeak<TTooltip> fTooltip;
    TWeak<TTimer> fTimer;
    TPointF fPointer{};
    bool fDismissed = false;
};

}  // namespace vostrel
