// Key routing. A key down goes, until someone takes it (sets it to 0):
//
//   1. the form's OnKeyDown     (the program's shortcuts)
//   2. every shown, enabled control's PreviewKeyDown, in drawing order
//      (a menu bar's F10, Alt+letter, and its keys while it is active)
//   3. the focused control's KeyDown, which raises its OnKeyDown
//   4. the form's own keys: Tab / Shift+Tab move the focus, Alt+F4 closes
//
// A key up takes the same way without step 4. Typed text arrives as key
// downs with key 0 and the character; text typed by a key someone took is
// dropped, so a Space that pressed a button types no space anywhere.
#include "gui/controls/styled_control.h"
#include "gui/core/strings.h"
#include "gui/form/form.h"
#include "gui/form/tooltip.h"

namespace vostrel {

namespace {

bool Taken(TKeyCode key, char32_t keyChar) { return key == vkNone && keyChar == 0; }

// Stops at the first control that takes the key. A control that lets it pass
// must not change the tree, since the walk goes on through it.
template <typename Preview>
bool PreviewBelow(TFmxObject& parent, Preview& preview) {
    for (int i = 0; i < parent.ChildrenCount(); ++i) {
        TControl* c = parent.Children(i)->AsControl();
        if (!c || !c->Visible() || c->Collapsed() || !c->Enabled()) continue;
        if (preview(*c) || PreviewBelow(*c, preview)) return true;
    }
    return false;
}

}  // namespace

bool TForm::KeyDown(TKeyCode key, char32_t keyChar, TShiftState shift) {
    THandlerScope scope(*this);
    if (fTooltips) fTooltips->Dismiss();
    OnKeyDown(this, key, keyChar, shift);
    auto preview = [&](TControl& c) {
        c.PreviewKeyDown(key, keyChar, shift);
        return Taken(key, keyChar);
    };
    if (!Taken(key, keyChar)) PreviewBelow(*this, preview);
    if (!Taken(key, keyChar) && FocusedTakesKeys()) fFocused->KeyDown(key, keyChar, shift);
    if (!Taken(key, keyChar)) DefaultKeyDown(key, shift);
    fSwallowText = Taken(key, keyChar);
    return fSwallowText;
}

void TForm::KeyUp(TKeyCode key, TShiftState shift) {
    THandlerScope scope(*this);
    fSwallowText = false;
    char32_t keyChar = 0;
    OnKeyUp(this, key, keyChar, shift);
    auto preview = [&](TControl& c) {
        c.PreviewKeyUp(key, shift);
        return key == vkNone;
    };
    if (key != vkNone) PreviewBelow(*this, preview);
    if (key != vkNone && FocusedTakesKeys()) fFocused->KeyUp(key, keyChar, shift);
}

void TForm::TextInput(const std::string& utf8, TShiftState shift) {
    if (fSwallowText) {
        fSwallowText = false;
        return;
    }
    for (char32_t c : Utf8Chars(utf8)) KeyDown(vkNone, c, shift);
    fSwallowText = false;
}

void TForm::DefaultKeyDown(TKeyCode& key, TShiftState shift) {
    const bool alt = Has(shift, TShiftState::ssAlt), ctrl = Has(shift, TShiftState::ssCtrl);
    if (key == vkTab && !alt && !ctrl) {
        FocusNext(Has(shift, TShiftState::ssShift));
        key = vkNone;
    } else if (key == vkF4 && alt && !ctrl) {
        // Where a window manager binds Alt+F4 it never reaches us; where none
        // does, the window closes as its close button closes it.
        key = vkNone;
        Close();
    }
}

void TForm::WindowActivated(bool active) {
    if (active == fActive) return;
    THandlerScope scope(*this);
    fActive = active;
    fSwallowText = false;
    if (active) {
        ForEachBelow(*this, [](TFmxObject& o) {
            if (TControl* c = o.AsControl()) c->WindowActivated();
        });
        OnActivate(this);
        return;
    }
    if (fTooltips) fTooltips->Hide();
    ForEachBelow(*this, [](TFmxObject& o) {
        if (TControl* c = o.AsControl()) c->WindowDeactivated();
    });
    OnDeactivate(this);
}

}  // namespace vostrel
