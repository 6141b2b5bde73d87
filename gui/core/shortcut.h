#pragma once
#include <optional>
#include <string>
#include <string_view>
#include "gui/core/events.h"
#include "gui/core/keys.h"

namespace vostrel {

/// A key with its modifiers, as a menu shows it ("Ctrl+Shift+S", "Alt+F5",
/// "F2") and as a key down matches it. Written and read here only.
struct TShortcut {
    /// The key.
    TKeyCode key = vkNone;
    TShiftState shift = TShiftState::None;  ///< of ssCtrl, ssShift, ssAlt only
    /// Same key and modifiers.
    bool operator==(const TShortcut&) const = default;
};

/// The text read: modifiers Ctrl, Shift, Alt (any case, each once, in any
/// order) joined by '+' to one key: a letter, a digit, F1..F12, or one of
/// Enter, Space, Tab, Esc, Backspace, Insert, Delete, Home, End, PgUp,
/// PgDn, Left, Right, Up, Down. A letter, digit or Space alone, or with
/// Shift alone, would be typing: rejected. Nullopt for anything else.
std::optional<TShortcut> ParseShortcut(std::string_view text);

/// "Ctrl+Shift+S": modifiers in that order, the key as ParseShortcut reads it.
std::string ShortcutText(const TShortcut& s);

/// The accelerator as ATK's key bindings spell it: "<Control><Shift>s".
std::string ShortcutAccelerator(const TShortcut& s);

/// Whether a key down with this shift state is the shortcut; buttons and
/// other state bits in `shift` do not count.
bool ShortcutMatches(const TShortcut& s, TKeyCode key, TShiftState shift);

}  // namespace vostrel
