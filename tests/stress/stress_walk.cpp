/*
 * Draws the stress session's next action from TWalk's seeded generator and writes it down as
 * steps, reading the session's window as it stands so that targets follow what is on screen. Next
 * picks a family by weight and hands off to Pointer, Keys, WindowManager or Accessible, which all
 * append to the same out list; Target and PointIn choose coordinates for them. The steps drawn
 * depend only on the seed and on what the session reports at each call. The helpers at the top
 * build steps and drop controls that are hidden by themselves or by an ancestor.
 */
#include "tests/stress/stress_walk.h"

#include <algorithm>

#include "gui/core/keys.h"

namespace vostrel::stress {

namespace {

using K = TStepKind;

// Fills TStep in field order: x and y carry a point, size, time, scale or value; n and m carry a
// button, key, state or flag; s carries a name or text. Step(K::Press, 0, 0, b), for example, puts
// the button in n.
TStep Step(K kind, double x = 0, double y = 0, int n = 0, int m = 0, std::string s = {}) {
    return {kind, x, y, n, m, std::move(s)};
}

// The modifier set as a plain integer, so that it fits in a step's m field.
int Bits(TShiftState s) { return int(unsigned(s)); }

// Walks up the parent chain and reports false as soon as any control on it is invisible, so a
// visible item inside a hidden panel is not shown. Parents that are not controls are passed over.
bool ShownOnScreen(const TControl* c) {
    for (const TFmxObject* o = c; o; o = o->Parent())
        if (auto* oc = dynamic_cast<const TControl*>(o); oc && !oc->Visible()) return false;
    return true;
}

// Returns the shown controls typed as TControl*, so that lists of different kinds can be merged
// and picked from alike.
template <typename T>
std::vector<TControl*> Shown(const std::vector<T*>& of) {
    std::vector<TControl*> v;
    for (T* c : of)
        if (ShownOnScreen(c)) v.push_back(c);
    return v;
}

}  // namespace

// Returns index i with probability weights[i] / total. For {60, 16, 14, 5, 4} the total is 99;
// with r = 70, the first weight is skipped (70 - 60 = 10) and 10 < 16 returns 1. The weights must
// add up to more than zero, because Below takes the remainder by the total.
int TWalk::Weighted(std::initializer_list<int> weights) {
    int total = 0;
    for (int w : weights) total += w;
    int r = Below(total);
    int i = 0;
    for (int w : weights) {
        if (r < w) return i;
        r -= w;
        ++i;
    }
    return i - 1;
}

TSteps TWalk::Next(TSession& s) {
    TSteps out;
    // The window goes away now and then, more often in the states where
    // something is half done.
    if (Chance(s.Busy() ? 1500 : 6000)) {
        // Scale 1 is listed twice, so it comes up half the time and 1.5 and 2 a quarter each. Two
        // further coin flips go in n and m.
        const double scales[] = {1, 1, 1.5, 2};
        out.push_back(Step(K::Window, scales[Below(4)], 0, Chance(2), Chance(2), Chance(2) ? "host" : "main"));
        return out;
    }
    // Painting a whole window twice is dear under the sanitizers: now and then.
    if (Chance(300)) return {Step(K::Paint)};
    // Out of 99: pointer 60, keys 16, time 14, window manager 5, screen reader 4.
    switch (Weighted({60, 16, 14, 5, 4})) {
    case 0: Pointer(s, out); break;
    case 1: Keys(s, out); break;
    case 2:
        switch (Weighted({4, 2, 3, 1})) {
        case 0: out.push_back(Step(K::Wait, Between(1, 30))); break;
        case 1: out.push_back(Step(K::Wait, 100)); break;
        case 2: out.push_back(Step(K::Wait, Between(100, 400))); break;
        default: out.push_back(Step(K::Wait, Between(500, 2000))); break;
        }
        // One time-step in four replaces the wait with a single loop pass; it assigns out rather
        // than appending to it.
        if (Chance(4)) out = {Step(K::Loop)};
        break;
    case 3: WindowManager(s, out); break;
    case 4: Accessible(s, out); break;
    }
    return out;
}

// Index of a TMouseButton in the ratio 6:2:1, so button 0 comes up two times in three.
int TWalk::AnyButton() { return Weighted({6, 2, 1}); }

void TWalk::Pointer(TSession& s, TSteps& out) {
    switch (Weighted({36, 9, 9, 10, 8, 3, 2, 2, 3, 2, 4})) {
    case 0: {
        const TPointF p = Target(s);
        out.push_back(Step(K::Move, p.X, p.Y));
        break;
    }
    case 1: {
        const int b = AnyButton();
        // Releases the button if it is held and presses it otherwise, so presses and releases
        // always alternate for each button.
        out.push_back(Step(s.Held(TMouseButton(b)) ? K::Release : K::Press, 0, 0, b));
        break;
    }
    case 2:
        // Releases only the lowest-numbered held button; when none is held, nothing is added.
        for (int b = 0; b < 3; ++b)
            if (s.Held(TMouseButton(b))) {
                out.push_back(Step(K::Release, 0, 0, b));
                break;
            }
        break;
    // A move to a target, then falling through into the click below. This is why case 4 comes
    // before case 3.
    case 4: {
        const TPointF p = Target(s);
        out.push_back(Step(K::Move, p.X, p.Y));
        [[fallthrough]];
    }
    case 3: {
        const int b = AnyButton();
        // A button that is already held is released first, so that the click starts with a fresh
        // press.
        if (s.Held(TMouseButton(b))) out.push_back(Step(K::Release, 0, 0, b));
        out.push_back(Step(K::Press, 0, 0, b));
        out.push_back(Step(K::Release, 0, 0, b));
        break;
    }
    case 5: {
        // A double-click, within the double-click distance or just outside it.
        const int b = Chance(4) ? AnyButton() : 0;
        if (s.Held(TMouseButton(b))) out.push_back(Step(K::Release, 0, 0, b));
        out.push_back(Step(K::Press, 0, 0, b));
        out.push_back(Step(K::Release, 0, 0, b));
        // The gap between the clicks is 0 to 450 ms. One time in three the pointer shifts by up to
        // 6 on each axis before the second press.
        out.push_back(Step(K::Wait, Between(0, 450)));
        if (Chance(3)) out.push_back(Step(K::Move, s.At().X + Between(-6, 6), s.At().Y + Between(-6, 6)));
        out.push_back(Step(K::Press, 0, 0, b));
        out.push_back(Step(K::Release, 0, 0, b));
        break;
    }
    // A coin flip sets the sign; the size is 0.1 to 3 steps.
    case 6: out.push_back(Step(K::Wheel, Weighted({1, 1}) ? -Between(0.1, 3) : Between(0.1, 3))); break;
    case 7: out.push_back(Step(K::Leave)); break;
    case 8:
        // Buttons let go outside the window. While the form holds a press,
        // the display's implicit grab brings the release to the window: only
        // a press the form never took can lose it.
        if (s.HeldButtons() != TShiftState::None && !s.Form().Pressed() && !s.Form().Captured())
            out.push_back(Step(K::LoseRelease));
        break;
    case 9:
        // Skipped while any button is held.
        if (s.HeldButtons() != TShiftState::None) break;
        {
            // A press in a resize zone or the title bar's free area, handed to
            // the window manager; the pointer comes back later somewhere else.
            const float w = float(s.Form().ClientWidth()), h = float(s.Form().ClientHeight());
            const TRectF bar = s.Bar().layTitleBar->AbsoluteRect();
            // One time in three, within 3 units of the bottom-right corner. Otherwise, half the
            // time at the left edge at any height, and half the time in the title bar between 250
            // units from its left and 110 from its right.
            const TPointF corner = Chance(3)  ? TPointF{w - float(Between(0, 3)), h - float(Between(0, 3))}
                                   : Chance(2) ? TPointF{float(Between(0, 3)), float(Between(0, h))}
                                               : TPointF{float(Between(bar.Left + 250, bar.Right - 110)),
                                                         float(Between(bar.Top + 1, bar.Bottom - 1))};
            // Only where the window's hit test gives the press away.
            if (TFormDriver::FrameHitAt(s.Form(), corner) == TFrameHit::Normal) break;
            // The move comes first, so the press lands at the point whose hit test was just
            // checked.
            out.push_back(Step(K::Move, corner.X, corner.Y));
            out.push_back(Step(K::WmPress, corner.X, corner.Y));
            // Back in somewhere inside the window.
            for (int tries = 0; tries < 20; ++tries) {
                const TPointF back = Target(s);
                if (back.X < 0 || back.Y < 0 || back.X >= w || back.Y >= h) continue;
                out.push_back(Step(K::Enter, back.X, back.Y));
                break;
            }
        }
        break;
    case 10: {
        // Deeper: onto an opener whose cascade is closed, resting there
        // until the hover timer opens it.
        std::vector<TControl*> closed;
        // An opener counts as closed when no shown panel has a TagString equal to the opener's
        // Name.
        for (TControl* o : Shown(s.Openers()))
            if (!std::any_of(s.Panels().begin(), s.Panels().end(),
                             [&](TRectangle* p) { return p->TagString() == o->Name() && ShownOnScreen(p); }))
                closed.push_back(o);
        if (closed.empty()) break;
        const TPointF p = PointIn(Pick(closed));
        out.push_back(Step(K::Move, p.X, p.Y));
        // The rest lasts 100 to 250 ms.
        out.push_back(Step(K::Wait, Between(100, 250)));
        break;
    }
    }
}

void TWalk::Keys(TSession& s, TSteps& out) {
    // Writes one Key step, a press and its release, with the key code in n and the modifiers in m.
    auto press = [&out](TKeyCode k, TShiftState mods = TShiftState::None) {
        out.push_back(Step(K::Key, 0, 0, int(k), Bits(mods)));
    };
    switch (Weighted({5, 4, 5, 14, 4, 3, 4, 3, 4, 1})) {
    case 0: press(vkF10); break;
    case 1:
        // Alt alone.
        out.push_back(Step(K::KeyDown, 0, 0, vkMenu, Bits(TShiftState::ssAlt)));
        out.push_back(Step(K::KeyUp, 0, 0, vkMenu));
        break;
    case 2: {
        // Alt held around F, E or H.
        const TKeyCode k = std::vector<TKeyCode>{vkF, vkE, vkH}[size_t(Below(3))];
        out.push_back(Step(K::KeyDown, 0, 0, vkMenu, Bits(TShiftState::ssAlt)));
        press(k, TShiftState::ssAlt);
        out.push_back(Step(K::KeyUp, 0, 0, vkMenu));
        break;
    }
    case 3: press(std::vector<TKeyCode>{vkDown, vkUp, vkLeft, vkRight}[size_t(Below(4))]); break;
    case 4: press(Chance(2) ? vkHome : vkEnd, Chance(4) ? TShiftState::ssShift : TShiftState::None); break;
    case 5: press(Chance(2) ? vkReturn : vkSpace); break;
    case 6: press(vkEscape); break;
    case 7: press(vkTab, Chance(2) ? TShiftState::ssShift : TShiftState::None); break;
    case 8: {
        // Typing: the key, its text, its release.
        static const std::vector<std::string> kTexts = {"a", "e", "f", "h", "x", "中", "文", " ", "é"};
        const std::string t = Pick(kTexts);
        // A single lowercase ASCII letter maps to its key code ('e' gives 'E'). A space, and the
        // multi-byte UTF-8 texts such as "é" (two bytes) or "中", type with vkNone.
        const TKeyCode k = t.size() == 1 && t[0] >= 'a' ? TKeyCode(t[0] - 'a' + 'A') : vkNone;
        // One time in five this becomes a Backspace instead; the text has already been drawn
        // either way.
        if (Chance(5)) {
            press(vkBack);
            break;
        }
        out.push_back(Step(K::KeyDown, 0, 0, int(k)));
        out.push_back(Step(K::Text, 0, 0, 0, 0, t));
        out.push_back(Step(K::KeyUp, 0, 0, int(k)));
        break;
    }
    // Ctrl with C, X, V or A.
    case 9: press(std::vector<TKeyCode>{vkC, vkX, vkV, vkA}[size_t(Below(4))], TShiftState::ssCtrl); break;
    }
    (void)s;
}

void TWalk::WindowManager(TSession& s, TSteps& out) {
    static const double kScales[] = {1, 1.5, 2};
    TForm& form = s.Form();
    switch (Weighted({3, 3, 3, 2, 2, 2})) {
    // Flips whatever activation the form has now.
    case 0: out.push_back(Step(K::Active, 0, 0, !form.Active())); break;
    // One of three state indices in n.
    case 1: out.push_back(Step(K::State, 0, 0, Below(3))); break;
    case 2: out.push_back(Step(K::WmState, 0, 0, Below(3))); break;
    case 3: {
        // Only a window in the normal state is resized.
        if (form.WindowState() != TWindowState::wsNormal) break;
        // Any size the window manager allows, the minimum included.
        const TWindowPos min = s.Window().MinimumClientSize();
        // One time in three the size is exactly the minimum. Otherwise the width is from min.X to
        // 1899: with min.X = 400 that is 400..1899. std::max keeps Below's modulus at 1 or more,
        // so a minimum of 1900 or wider gives back the minimum itself.
        int w = min.X, h = min.Y;
        if (!Chance(3)) {
            w = min.X + Below(std::max(1, 1900 - min.X));
            h = min.Y + Below(std::max(1, 1000 - min.Y));
        }
        out.push_back(Step(K::Resize, 0, 0, w, h));
        break;
    }
    case 4: out.push_back(Step(K::Scale, kScales[Below(3)])); break;
    case 5:
        // One time in three a shipped theme (dark or light by coin flip); otherwise the current
        // styles are applied anew.
        if (Chance(3))
            out.push_back(Step(K::Theme, 0, 0, 0, 0, Chance(2) ? "themes/dark.style" : "themes/light.style"));
        else
            out.push_back(Step(K::Restyle));
        break;
    }
}

void TWalk::Accessible(TSession& s, TSteps& out) {
    switch (Weighted({6, 2, 2, 2})) {
    case 0: {
        // What a screen reader offers to click: the menu's items (open or
        // not), the bar's labels, the caption buttons and the samples.
        std::vector<TControl*> c(s.Items().begin(), s.Items().end());
        c.insert(c.end(), s.BarItems().begin(), s.BarItems().end());
        c.insert(c.end(), s.Samples().begin(), s.Samples().end());
        TfraTitleBar& b = s.Bar();
        c.insert(c.end(), {b.lblMinBtn, b.lblMaxBtn});
        // One time in twenty, the close button is the only choice.
        if (Chance(20)) c = {b.lblCloseBtn};
        TControl* target = Pick(c);
        // A target that does not report an accessible click adds no step.
        if (target->HasAccessibleClick()) out.push_back(Step(K::A11yClick, 0, 0, 0, 0, target->Name()));
        break;
    }
    case 1: {
        TfrmMain& f = s.MainForm();
        TControl* c = Pick(std::vector<TControl*>{f.ScrollBar1, f.trckbr1, f.pb1});
        // One of three controls, named in s; the value, from -20 to 120, goes in x.
        out.push_back(Step(K::A11yValue, Between(-20, 120), 0, 0, 0, c->Name()));
        break;
    }
    case 2: {
        // The empty text and a line break are among the choices.
        static const std::vector<std::string> kTexts = {"", "abc", "中文", "a\nb", "long text that scrolls the field"};
        out.push_back(Step(K::A11yText, 0, 0, 0, 0, Pick(kTexts)));
        break;
    }
    // The insert position (0 to 11) goes in n, and one character goes in s.
    case 3: out.push_back(Step(K::A11yInsert, 0, 0, Below(12), 0, Chance(2) ? "x" : "文")); break;
    }
}

// One time in eight, within 1 unit of the left or right edge at any height. Of the rest, one in
// three is the exact centre and the others are uniform inside the rectangle.
TPointF TWalk::PointIn(const TControl* c) {
    const TRectF r = c->AbsoluteRect();
    if (Chance(8)) {
        // On or just beside an edge.
        const double x = Chance(2) ? r.Left + Between(-1, 1) : r.Right + Between(-1, 1);
        return {float(x), float(Between(r.Top, r.Bottom))};
    }
    if (Chance(3)) return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    return {float(Between(r.Left, r.Right)), float(Between(r.Top, r.Bottom))};
}

// Weights add up to 104. Cases that find nothing to aim at continue the loop and draw again, so a
// point is always returned.
TPointF TWalk::Target(TSession& s) {
    TfraTitleBar& b = s.Bar();
    const double w = s.Form().ClientWidth(), h = s.Form().ClientHeight();
    const TPointF at = s.At();
    auto P = [](double x, double y) { return TPointF{float(x), float(y)}; };
    for (;;) {
        switch (Weighted({12, 18, 14, 4, 8, 6, 10, 6, 4, 4, 8, 10})) {
        case 0: return PointIn(Pick(s.BarItems()));
        case 1: {
            auto items = Shown(s.Items());
            if (items.empty()) continue;
            return PointIn(Pick(items));
        }
        case 2: {
            // An opener, mostly one whose cascade is not open yet: deeper.
            auto openers = Shown(s.Openers());
            if (openers.empty()) continue;
            std::vector<TControl*> closed;
            for (TControl* o : openers)
                if (!std::any_of(s.Panels().begin(), s.Panels().end(), [&](TRectangle* p) {
                        return p->TagString() == o->Name() && ShownOnScreen(p);
                    }))
                    closed.push_back(o);
            // When some openers are closed, a closed one is picked two times in three.
            return PointIn(Pick(closed.empty() || Chance(3) ? openers : closed));
        }
        case 3: {
            // A panel's padding, off its items.
            auto panels = Shown(s.Panels());
            if (panels.empty()) continue;
            const TRectF r = Pick(panels)->AbsoluteRect();
            return P(Between(r.Left, r.Right), Chance(2) ? r.Top + 1 : r.Bottom - 1);
        }
        case 4: {
            // Caption buttons; the close button less often, so windows live a while.
            TControl* c = Chance(12) ? b.lblCloseBtn : Chance(2) ? b.lblMaxBtn : b.lblMinBtn;
            return PointIn(c);
        }
        case 5: return PointIn(b.layUserImage);
        case 6: return PointIn(Pick(s.Samples()));
        case 7: {
            // The title bar's free area: beside the caption and right of the menu bar.
            const TRectF r = b.layTitleBar->AbsoluteRect();
            // Skipped when the title bar is not wider than 360 units, where the free area would be
            // empty.
            if (r.Right - 110 <= r.Left + 250) continue;
            return P(Between(r.Left + 250, r.Right - 110), Between(r.Top + 1, r.Bottom - 1));
        }
        // Anywhere at least 70 units down; std::max keeps the range non-empty in a window shorter
        // than 70.
        case 8: return P(Between(0, w), Between(70, std::max(70.0, h)));
        case 9:
            // Outside the window.
            switch (Below(4)) {
            case 0: return P(Between(-200, -1), Between(-50, h + 50));
            case 1: return P(Between(w + 1, w + 200), Between(-50, h + 50));
            case 2: return P(Between(-50, w + 50), Between(-200, -1));
            default: return P(Between(-50, w + 50), Between(h + 1, h + 200));
            }
        // Anywhere in the window or within 20 units of it, so both sides of the border are
        // covered.
        case 10: return P(Between(-20, w + 20), Between(-20, h + 20));
        case 11: return P(at.X + Between(-12, 12), at.Y + Between(-12, 12));  // a drag or jitter
        }
    }
}

}  // namespace vostrel::stress
