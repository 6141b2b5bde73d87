/*
 * Reads and writes key shortcuts. ParseShortcut splits text on '+', reads every piece but the last
 * as a modifier and the last as a key through KeyNamed, then rejects anything that would be plain
 * typing. ShortcutText and ShortcutAccelerator write a shortcut back with modifiers in Ctrl,
 * Shift, Alt order, and KeyName gives the key's part in either the menu spelling or the keysym
 * spelling. Reading and writing share kNamedKeys, so a named key reads and writes from the same
 * entry. ShortcutMatches compares a key down with a parsed shortcut, looking only at the three
 * modifier bits.
 */
#include "gui/core/shortcut.h"

#include <cctype>

namespace vostrel {

namespace {

// These are the only bits ShortcutMatches compares, so mouse buttons and other state bits in a key
// event's shift never spoil a match.
constexpr TShiftState kModifiers = TShiftState::ssCtrl | TShiftState::ssShift | TShiftState::ssAlt;

struct TNamedKey {
    const char* name;  // as written; read in any case
    const char* atk;   // its keysym name
    TKeyCode key;
};

// These are the keys beyond letters, digits and F1..F12. The first column is read by ParseShortcut
// and written by ShortcutText; the second is written only by ShortcutAccelerator.
constexpr TNamedKey kNamedKeys[] = {
    {"Enter", "Return", vkReturn}, {"Space", "space", vkSpace},   {"Tab", "Tab", vkTab},
    {"Esc", "Escape", vkEscape},   {"Backspace", "BackSpace", vkBack}, {"Insert", "Insert", vkInsert},
    {"Delete", "Delete", vkDelete}, {"Home", "Home", vkHome},     {"End", "End", vkEnd},
    {"PgUp", "Page_Up", vkPrior},  {"PgDn", "Page_Down", vkNext}, {"Left", "Left", vkLeft},
    {"Right", "Right", vkRight},   {"Up", "Up", vkUp},            {"Down", "Down", vkDown},
};

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

TKeyCode KeyNamed(std::string_view name) {
    const std::string n = Lower(name);
    // A letter maps to its capital, which is its key code: "s" and "S" both give 'S'.
    if (n.size() == 1 && n[0] >= 'a' && n[0] <= 'z') return TKeyCode(n[0] - 'a' + 'A');
    if (n.size() == 1 && n[0] >= '0' && n[0] <= '9') return TKeyCode(n[0]);
    // This reads F followed by one or two digits that do not start with 0. "f5" gives vkF1 + 4,
    // and "F13" passes the shape test but is past 12, so it gives vkNone. "F05" fails the n[1] !=
    // '0' test, falls through to the table and matches nothing. "f" alone was already taken as a
    // letter above.
    if (n.size() >= 2 && n.size() <= 3 && n[0] == 'f' && n[1] != '0') {
        int number = 0;
        for (size_t i = 1; i < n.size(); ++i) {
            if (n[i] < '0' || n[i] > '9') return vkNone;
            number = number * 10 + (n[i] - '0');
        }
        if (number >= 1 && number <= 12) return TKeyCode(vkF1 + number - 1);
        return vkNone;
    }
    for (const TNamedKey& k : kNamedKeys)
        if (n == Lower(k.name)) return k.key;
    return vkNone;
}

// These keys put a character in a text field, so a shortcut on one of them with no modifier other
// than Shift would take over typing.
bool Typing(TKeyCode key) { return (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9') || key == vkSpace; }

// The key's own part of both spellings: "S" and "s", "F5" and "F5".
std::string KeyName(TKeyCode key, bool atk) {
    // Letters are lower-cased only for the keysym spelling, while digits and F-keys read the same
    // both ways. A key with no spelling gives an empty string.
    if (key >= 'A' && key <= 'Z') return std::string(1, atk ? char(key - 'A' + 'a') : char(key));
    if (key >= '0' && key <= '9') return std::string(1, char(key));
    if (key >= vkF1 && key <= vkF12) return "F" + std::to_string(key - vkF1 + 1);
    for (const TNamedKey& k : kNamedKeys)
        if (k.key == key) return atk ? k.atk : k.name;
    return {};
}

}  // namespace

std::optional<TShortcut> ParseShortcut(std::string_view text) {
    TShortcut s;
    size_t start = 0;
    for (;;) {
        const size_t plus = text.find('+', start);
        // substr with npos takes the rest of the text, so the last piece needs no length of its
        // own.
        const std::string_view part = text.substr(start, plus == std::string_view::npos ? plus : plus - start);
        if (part.empty()) return std::nullopt;  // "Ctrl++", "+O", "Ctrl+"
        if (plus == std::string_view::npos) {
            s.key = KeyNamed(part);
            break;
        }
        const std::string m = Lower(part);
        const TShiftState bit = m == "ctrl" ? TShiftState::ssCtrl
                                : m == "shift" ? TShiftState::ssShift
                                : m == "alt"   ? TShiftState::ssAlt
                                               : TShiftState::None;
        // An unknown modifier, or one given twice ("Ctrl+ctrl+S"), rejects the whole text.
        if (bit == TShiftState::None || Has(s.shift, bit)) return std::nullopt;
        s.shift |= bit;
        start = plus + 1;
    }
    if (s.key == vkNone) return std::nullopt;
    // Shift alone still counts as typing, so "Shift+A" is rejected while "Ctrl+A" and "Alt+5" are
    // kept.
    const bool plain = (s.shift & ~TShiftState::ssShift) == TShiftState::None;
    if (plain && Typing(s.key)) return std::nullopt;
    return s;
}

std::string ShortcutText(const TShortcut& s) {
    std::string out;
    if (Has(s.shift, TShiftState::ssCtrl)) out += "Ctrl+";
    if (Has(s.shift, TShiftState::ssShift)) out += "Shift+";
    if (Has(s.shift, TShiftState::ssAlt)) out += "Alt+";
    return out + KeyName(s.key, false);
}

std::string ShortcutAccelerator(const TShortcut& s) {
    std::string out;
    if (Has(s.shift, TShiftState::ssCtrl)) out += "<Control>";
    if (Has(s.shift, TShiftState::ssShift)) out += "<Shift>";
    if (Has(s.shift, TShiftState::ssAlt)) out += "<Alt>";
    return out + KeyName(s.key, true);
}

bool ShortcutMatches(const TShortcut& s, TKeyCode key, TShiftState shift) {
    // Modifiers must match exactly, so Ctrl+S does not fire on Ctrl+Shift+S. A default shortcut,
    // whose key is vkNone, never matches any key.
    return s.key != vkNone && key == s.key && (shift & kModifiers) == s.shift;
}

}  // namespace vostrel
