/*
 * Turns steps into one-line text and back, and reads and writes whole step files. Each line is a
 * kind word followed by arguments whose number and form depend on the kind; FormatStep and
 * ParseStep handle the same kinds with the same argument layouts, so a written list reads back as
 * steps. Text arguments are percent-escaped so each stays one whitespace-free token, and numbers
 * are printed to nine significant digits. ReadSteps skips blank and '#' lines and prefixes errors
 * with file and line; WriteSteps puts a header first as '#' lines.
 */
#include "tests/stress/stress_steps.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "gui/core/events.h"
#include "gui/core/keys.h"

namespace vostrel::stress {

namespace {

using K = TStepKind;

// The word of each kind, in the enum's order.
constexpr std::array<const char*, 27> kWords = {
    "move", "press", "release", "wheel", "leave", "lose-release", "wm-press", "enter",
    "key", "key-down", "key-up", "text", "active",
    "wait", "loop", "restyle", "theme", "state", "wm-state", "resize", "scale", "paint", "window",
    "a11y-click", "a11y-value", "a11y-text", "a11y-insert",
};

// Words for the key codes steps use; any code not listed here is written and read as its decimal
// number.
constexpr std::array<std::pair<const char*, TKeyCode>, 22> kKeys = {{
    {"back", vkBack},   {"tab", vkTab},     {"return", vkReturn}, {"shift", vkShift}, {"ctrl", vkControl},
    {"alt", vkMenu},    {"escape", vkEscape}, {"space", vkSpace}, {"end", vkEnd},     {"home", vkHome},
    {"left", vkLeft},   {"up", vkUp},       {"right", vkRight},   {"down", vkDown},   {"delete", vkDelete},
    {"a", vkA},         {"c", vkC},         {"e", vkE},           {"f", vkF},         {"h", vkH},
    {"v", vkV},         {"f10", vkF10},
}};

// The index is the step's `n`, which the session uses to index its own button and state arrays, so
// both orders must agree.
constexpr std::array<const char*, 3> kButtons = {"left", "right", "middle"};
constexpr std::array<const char*, 3> kStates = {"normal", "maximized", "minimized"};

// Escapes only the characters that would split the token or start a comment, as '%' and two hex
// digits; "a b" becomes "a%20b".
std::string Escape(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '%' || c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '#') {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", unsigned(static_cast<unsigned char>(c)));
            out += buf;
        } else {
            out += c;
        }
    }
    // A real '%' is written "%25", so the lone marker cannot collide with it.
    return out.empty() ? "%" : out;  // a lone '%' is the empty text
}

std::string Unescape(const std::string& s) {
    if (s == "%") return {};
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        // Decodes exactly two hex digits after '%' and skips past them; std::stoi throws on
        // non-hex text, which ReadSteps reports with the line.
        if (s[i] == '%' && i + 2 < s.size()) {
            out += char(std::stoi(s.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

// Looks the code up in kKeys, falling back to the number, so any code formats.
std::string KeyName(int code) {
    for (const auto& [name, key] : kKeys)
        if (key == TKeyCode(code)) return name;
    return std::to_string(code);
}

int KeyCode(const std::string& name) {
    for (const auto& [n, key] : kKeys)
        if (name == n) return int(key);
    return std::stoi(name);
}

// Lists modifiers in shift, ctrl, alt order joined by '+', e.g. "shift+alt"; "-" stands for none
// so the argument is never empty.
std::string Mods(int bits) {
    const auto shift = TShiftState(unsigned(bits));
    std::string out;
    for (auto [flag, name] : {std::pair{TShiftState::ssShift, "shift"}, {TShiftState::ssCtrl, "ctrl"},
                              {TShiftState::ssAlt, "alt"}})
        if (Has(shift, flag)) out += (out.empty() ? "" : "+") + std::string(name);
    return out.empty() ? "-" : out;
}

// Accepts the parts in any order; a repeated part is harmless, an unknown one throws.
int ParseMods(const std::string& s) {
    TShiftState out = TShiftState::None;
    if (s == "-") return 0;
    std::istringstream in(s);
    for (std::string part; std::getline(in, part, '+');) {
        if (part == "shift") out = out | TShiftState::ssShift;
        else if (part == "ctrl") out = out | TShiftState::ssCtrl;
        else if (part == "alt") out = out | TShiftState::ssAlt;
        else throw std::runtime_error("unknown modifier '" + part + "'");
    }
    return int(unsigned(out));
}

// Maps a word to its position in one of the word tables, throwing with `what` naming the table for
// the message.
template <size_t N>
int IndexOf(const std::array<const char*, N>& words, const std::string& w, const char* what) {
    for (size_t i = 0; i < N; ++i)
        if (w == words[i]) return int(i);
    throw std::runtime_error(std::string("unknown ") + what + " '" + w + "'");
}

// Nine significant digits: 1.5 prints as "1.5", not with trailing zeros.
std::string Num(double v) {
    std::ostringstream s;
    s.precision(9);
    s << v;
    return s.str();
}

}  // namespace

// Starts from kWords indexed by the kind, which relies on kWords following the enum's order.
std::string FormatStep(const TStep& st) {
    std::string out = kWords[size_t(st.kind)];
    auto add = [&out](const std::string& w) { out += ' ' + w; };
    switch (st.kind) {
    case K::Move: case K::WmPress: case K::Enter: add(Num(st.x)); add(Num(st.y)); break;
    case K::Press: case K::Release: add(kButtons[size_t(st.n)]); break;
    case K::Wheel: case K::Wait: case K::Scale: add(Num(st.x)); break;
    case K::Key: case K::KeyDown: case K::KeyUp: add(KeyName(st.n)); add(Mods(st.m)); break;
    case K::Text: case K::Theme: case K::A11yText: case K::A11yClick: add(Escape(st.s)); break;
    case K::Active: add(std::to_string(st.n)); break;
    case K::State: case K::WmState: add(kStates[size_t(st.n)]); break;
    case K::Resize: add(std::to_string(st.n)); add(std::to_string(st.m)); break;
    // E.g. "window host 1.5 form-first popups"; "popups" is written only when `m` is set, and the
    // window name is not escaped because ParseStep accepts only "main" or "host".
    case K::Window:
        add(st.s);
        add(Num(st.x));
        add(st.n ? "form-first" : "app-first");
        if (st.m) add("popups");
        break;
    case K::A11yValue: add(Escape(st.s)); add(Num(st.x)); break;
    case K::A11yInsert: add(std::to_string(st.n)); add(Escape(st.s)); break;
    case K::Leave: case K::LoseRelease: case K::Loop: case K::Restyle: case K::Paint: break;
    }
    return out;
}

// Returns nothing for a blank line or one whose first word starts with '#'; throws for an unknown
// kind, a wrong argument count or an unreadable number.
std::optional<TStep> ParseStep(const std::string& line) {
    std::istringstream in(line);
    std::string word;
    if (!(in >> word) || word[0] == '#') return std::nullopt;
    std::vector<std::string> a;
    for (std::string w; in >> w;) a.push_back(w);
    TStep st;
    st.kind = TStepKind(IndexOf(kWords, word, "step"));
    auto need = [&](size_t n) {
        if (a.size() != n) throw std::runtime_error("'" + word + "' takes " + std::to_string(n) + " arguments: " + line);
    };
    switch (st.kind) {
    case K::Move: case K::WmPress: case K::Enter: need(2); st.x = std::stod(a[0]); st.y = std::stod(a[1]); break;
    case K::Press: case K::Release: need(1); st.n = IndexOf(kButtons, a[0], "button"); break;
    case K::Wheel: case K::Wait: case K::Scale: need(1); st.x = std::stod(a[0]); break;
    case K::Key: case K::KeyDown: case K::KeyUp: need(2); st.n = KeyCode(a[0]); st.m = ParseMods(a[1]); break;
    case K::Text: case K::Theme: case K::A11yText: case K::A11yClick: need(1); st.s = Unescape(a[0]); break;
    // Any nonzero number becomes 1, so "active 5" reads as "active 1".
    case K::Active: need(1); st.n = std::stoi(a[0]) != 0; break;
    case K::State: case K::WmState: need(1); st.n = IndexOf(kStates, a[0], "state"); break;
    case K::Resize: need(2); st.n = std::stoi(a[0]); st.m = std::stoi(a[1]); break;
    case K::Window:
        // Takes three or four arguments: need(3) throws only when the count is neither.
        if (a.size() != 4) need(3);
        if (a.size() == 4 && a[3] != "popups") throw std::runtime_error("unknown window option '" + a[3] + "'");
        st.s = a[0];
        if (st.s != "main" && st.s != "host") throw std::runtime_error("unknown window '" + st.s + "'");
        st.x = std::stod(a[1]);
        st.n = a[2] == "form-first";
        st.m = a.size() == 4;
        break;
    case K::A11yValue: need(2); st.s = Unescape(a[0]); st.x = std::stod(a[1]); break;
    case K::A11yInsert: need(2); st.n = std::stoi(a[0]); st.s = Unescape(a[1]); break;
    case K::Leave: case K::LoseRelease: case K::Loop: case K::Restyle: case K::Paint: need(0); break;
    }
    return st;
}

// Lines that are comments or blank yield no step but still count, so the reported number matches
// the file's line.
TSteps ReadSteps(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    TSteps out;
    int lineNo = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNo;
        try {
            if (auto st = ParseStep(line)) out.push_back(*st);
        } catch (const std::exception& e) {
            throw std::runtime_error(path + ":" + std::to_string(lineNo) + ": " + e.what());
        }
    }
    return out;
}

void WriteSteps(const std::string& path, const std::string& header, const TSteps& steps) {
    std::ofstream out(path);
    if (!out) throw std::runtime_error("cannot write " + path);
    std::istringstream lines(header);
    // Each header line gets "# ", which ParseStep skips, so the file reads back as the steps
    // alone.
    for (std::string line; std::getline(lines, line);) out << "# " << line << "\n";
    for (const TStep& st : steps) out << FormatStep(st) << "\n";
}

}  // namespace vostrel::stress
