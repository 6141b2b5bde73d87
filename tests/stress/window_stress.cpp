// Long random sessions with the real main window on the offscreen platform:
// pointer moves, presses, releases, clicks and double-clicks biased towards
// the title bar's parts, clock advances across timer ticks, new style
// applications, window state changes, paints, and the window destroyed at
// random points. The title bar's invariants are checked after every step.
//
//   vostrel_stress [--steps N] [--seed S] [--trace]
//   vostrel_stress --self-test    (each invariant broken on purpose is noticed)
//
// The seed also comes from VOSTREL_STRESS_SEED and the step count from
// VOSTREL_STRESS_STEPS; without a seed a fresh one is drawn and printed.
// A failure prints the seed, the step and the last actions; running again
// with that seed and step count replays it exactly (the clock is virtual).
//
// A click on the close button ends the application's loop as it would in
// the program; the session then checks the closed window, frees it and
// carries on with a fresh one.
#include <cairo.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <algorithm>
#include <optional>
#include <unordered_map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "gui/core/strings.h"
#include "gui/form/form_internal.h"
#include "gui/form/form_painter.h"
#include "tests/support/app_fixture.h"

using namespace vostrel;

namespace {

struct Failure {
    std::string message;
};

// `what` is a chain of stream insertions, which parentheses would break.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define STRESS_CHECK(cond, what)                                          \
    do {                                                                  \
        if (!(cond)) {                                                    \
            std::ostringstream m_;                                        \
            m_ << "invariant failed: " << #cond << "\n  " << what;        \
            throw Failure{m_.str()};                                      \
        }                                                                 \
    } while (0)
// NOLINTEND(bugprone-macro-parentheses)

std::string NameOf(const TComponent* c) {
    if (!c) return "(none)";
    return c->Name().empty() ? "(unnamed)" : c->Name();
}

// The handlers a control carries; compared exactly.
struct Handlers {
    TNotifyEvent click, leave, enter;
    TMouseEvent down;
    static Handlers Of(const TControl* c) { return {c->OnClick, c->OnMouseLeave, c->OnMouseEnter, c->OnMouseDown}; }
    bool operator==(const Handlers& o) const {
        return click == o.click && leave == o.leave && enter == o.enter && down == o.down;
    }
};

void CollectControls(TFmxObject& o, std::vector<TControl*>& out) {
    for (int i = 0; i < o.ChildrenCount(); ++i) {
        TFmxObject* child = o.Children(i);
        if (auto* c = dynamic_cast<TControl*>(child)) out.push_back(c);
        CollectControls(*child, out);
    }
}

class Rng {
public:
    explicit Rng(uint64_t seed) : fGen(seed) {}
    uint64_t Next() { return fGen(); }
    // 0 .. n-1, n > 0.
    int Below(int n) { return int(fGen() % uint64_t(n)); }
    bool Chance(int inN) { return Below(inN) == 0; }
    float Between(float lo, float hi) { return lo + float(double(fGen() >> 11) * 0x1.0p-53) * (hi - lo); }
    template <typename T>
    T Pick(const std::vector<T>& v) { return v[size_t(Below(int(v.size())))]; }
    // An index by weight.
    int Weighted(std::initializer_list<int> weights) {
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

private:
    std::mt19937_64 fGen;
};

// What the session did, for the report at the end.
struct Counts {
    long steps = 0, moves = 0, presses = 0, releases = 0, clicks = 0, doubleClicks = 0, lostReleases = 0,
         windowLeaves = 0, clockAdvances = 0, timerFirings = 0, loopPasses = 0, restyles = 0, themeSwitches = 0,
         stateChanges = 0, paints = 0, windows = 0, closedByButton = 0, destroyed = 0, checks = 0;
    // States the window was in when destroyed.
    long destroyedMenuOpen = 0, destroyedIntercepting = 0, destroyedDragArmed = 0, destroyedGlowLit = 0,
         destroyedCaptured = 0;
    double windowSeconds = 0;  // making windows
    // States seen after a step, to show the walk reached them.
    long sawMenuOpen = 0, sawIntercepting = 0, sawCascadeOpen = 0, sawDragArmed = 0, sawGlowLit = 0,
         sawMaximised = 0, sawMinimised = 0;
};

class Session {
public:
    Session(uint64_t seed, bool trace) : fSeed(seed), fRng(seed), fTrace(trace) {}

    // Runs `steps` steps; false after printing the failure.
    bool Run(long steps) {
        try {
            NewWindow();
            for (fStep = 0; fStep < steps; ++fStep) {
                Step();
                Check();
                ++fCounts.steps;
                if (fWindow->app->Terminated() || !fWindow->form->Visible()) {
                    ++fCounts.closedByButton;
                    Note("window closed: freeing it and starting a fresh one");
                    DestroyWindow();
                    NewWindow();
                }
            }
            DestroyWindow();
        } catch (const Failure& f) {
            Report(f.message);
            return false;
        } catch (const std::exception& e) {
            Report(std::string("exception: ") + e.what());
            return false;
        }
        return true;
    }

    const Counts& Totals() const { return fCounts; }

    // Breaks each invariant on purpose in a fresh window and makes sure the
    // checks notice; prints what each reported. False if one went unseen.
    bool SelfTest() {
        struct Fault {
            const char* what;
            std::function<void(Session&)> apply;
        };
        const std::vector<Fault> faults = {
            {"a control intercepted that the pointer is not over",
             [](Session& s) {
                 TControl* c = s.fWindow->form->btn3;
                 c->OnClick = s.Access().InterceptedClick();
                 c->OnMouseLeave = s.Access().InterceptedMouseLeave();
             }},
            {"one control's handler on another",
             [](Session& s) { s.fWindow->form->btn3->OnClick = s.Access().SubmenuItemClick(); }},
            {"a caption button's enter handler dropped", [](Session& s) { s.Bar().lblMinBtn->OnMouseEnter = nullptr; }},
            {"an arrow on an item that opens nothing",
             [](Session& s) {
                 auto* arrow = new TText(s.Bar().rect_ITEM_FileSave);
                 arrow->SetParent(s.Bar().rect_ITEM_FileSave);
             }},
            {"two arrows on an opener",
             [](Session& s) {
                 for (int i = 0; i < 2; ++i) {
                     auto* arrow = new TText(s.Bar().rect_ITEM_FileOpen);
                     arrow->SetParent(s.Bar().rect_ITEM_FileOpen);
                 }
             }},
            {"a cascade panel under another menu-bar item",
             [](Session& s) { s.Bar().rect_SMBG_FileNew->SetParent(s.Bar().lblHelp); }},
            {"the highlight bar outside the menu bar",
             [](Session& s) { s.Access().HighlightBar()->SetParent(s.Bar().lblTitleText); }},
            {"a top-level panel shown with the menu flag false",
             [](Session& s) { s.Bar().rect_SMBG_Edit->SetVisible(true); }},
            {"the timer running while a control is intercepted",
             [](Session& s) {
                 TfraTitleBar& b = s.Bar();
                 s.Move(Pointer::Centre(b.lblFile));
                 s.Click();
                 s.Move(Pointer::Centre(b.rect_ITEM_FileSave));
                 s.AdvanceBy(100);
                 b.tmrMenu->SetEnabled(true);
             }},
            {"a maximise glyph other than 1 or 2", [](Session& s) { s.Bar().lblMaxBtn->SetText("3"); }},
        };
        bool allSeen = true;
        for (const Fault& f : faults) {
            NewWindow();
            f.apply(*this);
            try {
                Check();
                std::printf("self-test: NOT NOTICED: %s\n", f.what);
                allSeen = false;
            } catch (const Failure& failure) {
                std::printf("self-test: noticed %s:\n  %s\n", f.what, failure.message.c_str());
            }
            DestroyWindow();
        }
        return allSeen;
    }

private:
    // ---- windows -------------------------------------------------------

    void NewWindow() {
        const auto start = std::chrono::steady_clock::now();
        fWindow = std::make_unique<MainWindow>();
        fCounts.windowSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++fCounts.windows;
        fStepOfWindow = 0;
        fHeld = TShiftState::None;
        fAt = {-1, -1};
        TfraTitleBar& b = Bar();
        // Handlers as construction and the first style application left them.
        fSnapshot.clear();
        std::vector<TControl*> all;
        CollectControls(*fWindow->form, all);
        TitleBarAccess access = Access();
        all.push_back(access.HighlightBar());
        for (TControl* c : all) fSnapshot[c] = Handlers::Of(c);
        fItems.clear();
        fPanels.clear();
        for (int i = 0; i < b.ComponentCount(); ++i)
            if (auto* r = dynamic_cast<TRectangle*>(b.Components(i))) {
                const std::string role = RoleKey(r->StyleName());
                if (role == RoleTag::Item) fItems.push_back(r);
                if (role == RoleTag::Panel) fPanels.push_back(r);
            }
        fOpeners = {b.rect_ITEM_FileOpen, b.rect_ITEM_FileNew, b.rect_ITEM_OpenCut, b.rect_ITEM_OpenDel};
        fBarItems = {b.lblFile, b.lblEdit, b.lblHelp};
        fTopPanels = {b.rect_SMBG_File, b.rect_SMBG_Edit, b.rect_SMBG_Help};
        TfrmMain& f = *fWindow->form;
        fSamples = {f.btn1, f.chk1, f.RadioButton1, f.pnl1, f.swtch1, f.Expander1, f.chk2, f.RadioButton2,
                    f.ScrollBar1, f.pb1, f.pnl2, f.CalloutPanel1, f.trckbr1, f.swtch2, f.lb1, f.slctn1,
                    f.btn2, f.btn3, f.rect1, f.lbl1, f.img1, f.btn4, f.btn5};
        if (fItems.size() != 16 || fPanels.size() != 7)
            throw Failure{"the title bar's menu is not the expected 16 items in 7 panels"};
        Check();
    }

    void DestroyWindow() {
        if (!fWindow) return;
        // Either the application frees its forms, or the form goes first as
        // an owner would free it, then the application.
        if (fRng.Chance(2)) {
            delete fWindow->form;
            fWindow->form = nullptr;
        }
        fWindow.reset();
        fSurface.reset();
    }

    void DestroyAtRandomPoint() {
        const bool menuOpen = Access().MenuOpen();
        const bool intercepting = InterceptedControl() != nullptr;
        const bool dragArmed = Access().MouseDowned();
        const bool glowLit = Bar().GlowEffect1->Enabled() || Bar().InnerGlowEffect->Enabled();
        const bool captured = fWindow->form->Captured() != nullptr;
        fCounts.destroyedMenuOpen += menuOpen;
        fCounts.destroyedIntercepting += intercepting;
        fCounts.destroyedDragArmed += dragArmed;
        fCounts.destroyedGlowLit += glowLit;
        fCounts.destroyedCaptured += captured;
        ++fCounts.destroyed;
        Note("destroy the window", {}, "menu open " + std::to_string(menuOpen) + ", intercepting " +
                                          std::to_string(intercepting) + ", drag armed " + std::to_string(dragArmed) +
                                          ", glow " + std::to_string(glowLit));
        DestroyWindow();
        NewWindow();
    }

    TfraTitleBar& Bar() { return fWindow->bar(); }
    TitleBarAccess Access() { return fWindow->access(); }

    // ---- one step ------------------------------------------------------

    void Step() {
        ++fStepOfWindow;
        // The window goes away now and then, more often in the states where
        // something is half done.
        const bool busy = Access().MenuOpen() || InterceptedControl() || Access().MouseDowned() ||
                          Bar().GlowEffect1->Enabled() || Bar().InnerGlowEffect->Enabled();
        if (fStepOfWindow > 1 && fRng.Chance(busy ? 1500 : 6000)) {
            DestroyAtRandomPoint();
            return;
        }
        // Painting a whole window is dear under the sanitizers: now and then.
        if (fRng.Chance(400)) return Paint();
        switch (fRng.Weighted({36, 9, 9, 10, 8, 3, 1, 2, 14, 3, 2, 1, 2})) {
        case 0: Move(Target()); break;
        case 1: Press(); break;
        case 2: Release(); break;
        case 3: Click(); break;
        case 4:
            Move(Target());
            Click();
            break;
        case 5: DoubleClick(); break;
        case 6: LoseRelease(); break;
        case 7: LeaveWindow(); break;
        case 8: AdvanceClock(); break;
        case 9: LoopPass(); break;
        case 10: Restyle(); break;
        case 11: SwitchTheme(); break;
        case 12: ChangeState(); break;
        }
    }

    TMouseButton AnyButtonKind() {
        switch (fRng.Weighted({6, 2, 1})) {
        case 0: return TMouseButton::mbLeft;
        case 1: return TMouseButton::mbRight;
        default: return TMouseButton::mbMiddle;
        }
    }
    void Move(TPointF p) {
        fAt = p;
        Note("move", p);
        TFormDriver::MouseMove(*fWindow->form, p.X, p.Y, fHeld);
        ++fCounts.moves;
    }

    void PressButton(TMouseButton b) {
        fHeld = fHeld | ButtonShift(b);
        Note(b == TMouseButton::mbLeft ? "press left" : b == TMouseButton::mbRight ? "press right" : "press middle", fAt);
        TFormDriver::MouseDown(*fWindow->form, b, fAt.X, fAt.Y, fHeld);
        ++fCounts.presses;
    }

    void ReleaseButton(TMouseButton b) {
        fHeld = fHeld & ~ButtonShift(b);
        Note(b == TMouseButton::mbLeft ? "release left" : b == TMouseButton::mbRight ? "release right" : "release middle", fAt);
        TFormDriver::MouseUp(*fWindow->form, b, fAt.X, fAt.Y, fHeld);
        ++fCounts.releases;
    }

    bool Held(TMouseButton b) const { return Has(fHeld, ButtonShift(b)); }

    void Press() {
        const TMouseButton b = AnyButtonKind();
        if (Held(b)) return ReleaseButton(b);
        PressButton(b);
    }

    void Release() {
        std::vector<TMouseButton> held;
        for (TMouseButton b : {TMouseButton::mbLeft, TMouseButton::mbRight, TMouseButton::mbMiddle})
            if (Held(b)) held.push_back(b);
        if (held.empty()) return Move(Target());
        ReleaseButton(fRng.Pick(held));
    }

    void Click() {
        const TMouseButton b = AnyButtonKind();
        if (Held(b)) ReleaseButton(b);
        PressButton(b);
        ReleaseButton(b);
        ++fCounts.clicks;
    }

    void DoubleClick() {
        const TMouseButton b = fRng.Chance(4) ? AnyButtonKind() : TMouseButton::mbLeft;
        if (Held(b)) ReleaseButton(b);
        PressButton(b);
        ReleaseButton(b);
        AdvanceBy(fRng.Between(0, 450));
        // Within the double-click distance, or just outside it.
        if (fRng.Chance(3)) fAt = {fAt.X + fRng.Between(-6, 6), fAt.Y + fRng.Between(-6, 6)};
        PressButton(b);
        ReleaseButton(b);
        ++fCounts.doubleClicks;
    }

    // The release happened outside the window: the next moves carry no buttons.
    void LoseRelease() {
        if (fHeld == TShiftState::None) return Move(Target());
        Note("buttons released outside the window");
        fHeld = TShiftState::None;
        ++fCounts.lostReleases;
    }

    void LeaveWindow() {
        Note("pointer leaves the window");
        TFormDriver::MouseLeaveWindow(*fWindow->form);
        ++fCounts.windowLeaves;
    }

    // Lets time pass, firing each timer as its deadline comes, as the loop would.
    void AdvanceBy(double ms) {
        TVirtualClock& clock = fWindow->Clock();
        const int64_t end = clock.NowMicros() + int64_t(ms * 1000);
        TTimerQueue& timers = fWindow->app->Timers();
        for (int guard = 0; guard < 10000; ++guard) {
            auto due = timers.NextDeadline();
            if (!due || *due > end) break;
            if (*due > clock.NowMicros()) clock.Advance(*due - clock.NowMicros());
            fCounts.timerFirings += timers.FireDue();
        }
        if (end > clock.NowMicros()) clock.Advance(end - clock.NowMicros());
    }

    void AdvanceClock() {
        double ms = 0;
        switch (fRng.Weighted({4, 2, 3, 1})) {
        case 0: ms = fRng.Between(1, 30); break;
        case 1: ms = 100; break;
        case 2: ms = fRng.Between(100, 400); break;
        case 3: ms = fRng.Between(500, 2000); break;
        }
        Note("wait (ms)", {}, std::to_string(ms));
        AdvanceBy(ms);
        ++fCounts.clockAdvances;
    }

    // One pass of the application's loop: with no input queued the offscreen
    // platform moves the clock to the next deadline and the due timers fire.
    void LoopPass() {
        Note("loop pass");
        fWindow->app->HandleMessage();
        ++fCounts.loopPasses;
    }

    void Restyle() {
        Note("new style application");
        fWindow->app->StylesChanged(*fWindow->form);
        TFormDriver::ApplyPendingStyles(*fWindow->form);
        ++fCounts.restyles;
    }

    void SwitchTheme() {
        const char* name = fRng.Chance(2) ? "themes/dark.style" : "themes/light.style";
        Note("active style", {}, name);
        if (!fWindow->app->StyleManager().SetStyleFromResource(name))
            throw Failure{std::string("the shipped theme ") + name + " was refused"};
        TFormDriver::ApplyPendingStyles(*fWindow->form);
        ++fCounts.themeSwitches;
    }

    void ChangeState() {
        static constexpr std::array<TWindowState, 3> kStates = {TWindowState::wsNormal, TWindowState::wsMaximized,
                                                                TWindowState::wsMinimized};
        const TWindowState s = kStates[size_t(fRng.Below(3))];
        Note("window state", {}, std::to_string(int(s)));
        fWindow->form->SetWindowState(s);
        ++fCounts.stateChanges;
    }

    void Paint() {
        TForm& form = *fWindow->form;
        const int w = form.ClientWidth(), h = form.ClientHeight();
        if (!fSurface || cairo_image_surface_get_width(fSurface.get()) != w ||
            cairo_image_surface_get_height(fSurface.get()) != h)
            fSurface.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
        Note("paint");
        TFormDriver::PrepareToPaint(form);
        cairo_t* cr = cairo_create(fSurface.get());
        PaintForm(form, cr, TFormDriver::TakeDamage(form), fWindow->Clock().NowMicros());
        cairo_destroy(cr);
        ++fCounts.paints;
    }

    // ---- where the pointer goes ----------------------------------------

    static bool ShownOnScreen(const TControl* c) {
        for (const TFmxObject* o = c; o; o = o->Parent())
            if (auto* oc = dynamic_cast<const TControl*>(o); oc && !oc->Visible()) return false;
        return true;
    }

    TPointF PointIn(const TControl* c) {
        const TRectF r = c->AbsoluteRect();
        if (fRng.Chance(8)) {
            // On or just beside an edge.
            const float x = fRng.Chance(2) ? r.Left + fRng.Between(-1, 1) : r.Right + fRng.Between(-1, 1);
            return {x, fRng.Between(r.Top, r.Bottom)};
        }
        if (fRng.Chance(3)) return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
        return {fRng.Between(r.Left, r.Right), fRng.Between(r.Top, r.Bottom)};
    }

    std::vector<TControl*> Shown(const std::vector<TRectangle*>& of) {
        std::vector<TControl*> v;
        for (TRectangle* c : of)
            if (ShownOnScreen(c)) v.push_back(c);
        return v;
    }

    TPointF Target() {
        TfraTitleBar& b = Bar();
        const float w = float(fWindow->form->ClientWidth()), h = float(fWindow->form->ClientHeight());
        for (;;) {
            switch (fRng.Weighted({12, 18, 8, 4, 8, 6, 10, 6, 4, 4, 8, 10})) {
            case 0: return PointIn(fRng.Pick(fBarItems));
            case 1: {
                auto items = Shown(fItems);
                if (items.empty()) continue;
                return PointIn(fRng.Pick(items));
            }
            case 2: {
                auto openers = Shown(fOpeners);
                if (openers.empty()) continue;
                return PointIn(fRng.Pick(openers));
            }
            case 3: {
                // A panel's padding, off its items.
                auto panels = Shown(fPanels);
                if (panels.empty()) continue;
                TControl* p = fRng.Pick(panels);
                const TRectF r = p->AbsoluteRect();
                return {fRng.Between(r.Left, r.Right), fRng.Chance(2) ? r.Top + 1 : r.Bottom - 1};
            }
            case 4: {
                // Caption buttons; the close button less often, so windows live a while.
                TControl* c = fRng.Chance(12) ? b.lblCloseBtn : fRng.Chance(2) ? b.lblMaxBtn : b.lblMinBtn;
                return PointIn(c);
            }
            case 5: return PointIn(b.layUserImage);
            case 6: return PointIn(fRng.Pick(fSamples));
            case 7: {
                // The title bar's free area: beside the caption and right of the menu bar.
                const TRectF r = b.layTitleBar->AbsoluteRect();
                return {fRng.Between(r.Left + 250, r.Right - 110), fRng.Between(r.Top + 1, r.Bottom - 1)};
            }
            case 8: return {fRng.Between(0, w), fRng.Between(70, h)};
            case 9: {
                // Outside the window.
                switch (fRng.Below(4)) {
                case 0: return {fRng.Between(-200, -1), fRng.Between(-50, h + 50)};
                case 1: return {fRng.Between(w + 1, w + 200), fRng.Between(-50, h + 50)};
                case 2: return {fRng.Between(-50, w + 50), fRng.Between(-200, -1)};
                default: return {fRng.Between(-50, w + 50), fRng.Between(h + 1, h + 200)};
                }
            }
            case 10: return {fRng.Between(-20, w + 20), fRng.Between(-20, h + 20)};
            case 11: return {fAt.X + fRng.Between(-12, 12), fAt.Y + fRng.Between(-12, 12)};  // a drag or jitter
            }
        }
    }

    // ---- invariants ----------------------------------------------------

    // The control that carries the interception handlers, if one does.
    TControl* InterceptedControl() {
        TitleBarAccess a = Access();
        const TNotifyEvent click = a.InterceptedClick(), leave = a.InterceptedMouseLeave();
        fScratch.clear();
        CollectControls(*fWindow->form, fScratch);
        for (TControl* c : fScratch)
            if (c->OnClick == click || c->OnMouseLeave == leave) return c;
        return nullptr;
    }

    bool ReachesForm(const TFmxObject* o) {
        for (int depth = 0; o && depth < 200; ++depth, o = o->Parent())
            if (o == fWindow->form) return true;
        return false;
    }

    void Check() {
        ++fCounts.checks;
        TfraTitleBar& b = Bar();
        TitleBarAccess a = Access();
        TForm& form = *fWindow->form;
        const TNotifyEvent interceptClick = a.InterceptedClick(), interceptLeave = a.InterceptedMouseLeave();

        std::vector<TControl*>& all = fScratch;
        all.clear();
        CollectControls(form, all);
        auto inTree = [&all](TControl* c) { return std::find(all.begin(), all.end(), c) != all.end(); };

        // Interception: at most one control, the hovered one, with both
        // handlers swapped and its own saved; every other control carries
        // exactly what it had after construction.
        TControl* intercepted = nullptr;
        fArrowsOf.clear();
        for (TControl* c : all) {
            const bool ic = c->OnClick == interceptClick, il = c->OnMouseLeave == interceptLeave;
            if (ic || il) {
                STRESS_CHECK(!intercepted, "both " << NameOf(intercepted) << " and " << NameOf(c) << " are intercepted");
                intercepted = c;
                STRESS_CHECK(ic && il, NameOf(c) << " carries only one of the two interception handlers");
                STRESS_CHECK(c == a.HoveredControl(), NameOf(c) << " is intercepted but the frame's hovered control is "
                                                                << NameOf(a.HoveredControl()));
                auto it = fSnapshot.find(c);
                STRESS_CHECK(it != fSnapshot.end(), NameOf(c) << " is intercepted but was made after construction");
                STRESS_CHECK(a.SavedClick() == it->second.click && a.SavedMouseLeave() == it->second.leave,
                             "the handlers saved for " << NameOf(c) << " are not its own");
                STRESS_CHECK(c->OnMouseEnter == it->second.enter && c->OnMouseDown == it->second.down,
                             NameOf(c) << "'s enter or press handler changed");
                continue;
            }
            auto it = fSnapshot.find(c);
            if (it != fSnapshot.end()) {
                STRESS_CHECK(Handlers::Of(c) == it->second, NameOf(c) << " carries handlers it did not have after construction");
                continue;
            }
            // Made since: only a cascade arrow, inside and owned by its opener, without handlers.
            auto* arrow = dynamic_cast<TText*>(c);
            STRESS_CHECK(arrow, "a control of class other than TText appeared: " << NameOf(c));
            STRESS_CHECK(arrow->Owner() == arrow->Parent(), "an arrow lies outside the item that owns it");
            STRESS_CHECK(Handlers::Of(arrow) == Handlers{}, "an arrow carries handlers");
            fArrowsOf.push_back(dynamic_cast<TControl*>(arrow->Parent()));
        }
        if (intercepted) {
            STRESS_CHECK(!b.tmrMenu->Enabled(), NameOf(intercepted) << " is intercepted while the timer still runs");
            STRESS_CHECK(form.Hovered() == intercepted,
                         NameOf(intercepted) << " is intercepted but the form hovers " << NameOf(form.Hovered()));
        }
        // Arrows: at most one per item, and only on the four openers.
        for (TControl* item : fArrowsOf) {
            const bool opener = std::find(fOpeners.begin(), fOpeners.end(), item) != fOpeners.end();
            STRESS_CHECK(opener, NameOf(item) << " has a cascade arrow but opens nothing");
            const auto n = std::count(fArrowsOf.begin(), fArrowsOf.end(), item);
            STRESS_CHECK(n == 1, NameOf(item) << " has " << n << " arrows");
        }
        for (TRectangle* item : fItems) {
            int texts = 0;
            for (int i = 0; i < item->ChildrenCount(); ++i) texts += dynamic_cast<TText*>(item->Children(i)) != nullptr;
            STRESS_CHECK(texts <= 1, NameOf(item) << " has " << texts << " text children");
        }

        // Panels hang from the frame, their opener, or the panel holding their opener.
        for (TRectangle* p : fPanels) {
            TComponent* openerC = b.FindComponent(p->TagString());
            auto* opener = dynamic_cast<TFmxObject*>(openerC);
            STRESS_CHECK(opener, NameOf(p) << " has no opener named '" << p->TagString() << "'");
            TFmxObject* parent = p->Parent();
            const bool holder = opener->Parent() && parent == opener->Parent() &&
                                RoleKey(parent->StyleName()) == RoleTag::Panel;
            STRESS_CHECK(parent == &b || parent == opener || holder,
                         NameOf(p) << " hangs from " << NameOf(parent));
            STRESS_CHECK(ReachesForm(p), NameOf(p) << " is cut off from the window");
        }

        // The highlight bar sits in a menu-bar item or nowhere.
        TFmxObject* barParent = a.HighlightBar()->Parent();
        STRESS_CHECK(!barParent || barParent == b.lblFile || barParent == b.lblEdit || barParent == b.lblHelp,
                     "the highlight bar hangs from " << NameOf(barParent));
        STRESS_CHECK(!a.HighlightBar()->Visible() || barParent, "the highlight bar is visible without a parent");

        // Every way the flag goes false hides every panel first, and only a
        // press or an entered bar item with the flag true shows a top-level one.
        if (!a.MenuOpen())
            for (TRectangle* p : fTopPanels)
                STRESS_CHECK(!p->Visible(), NameOf(p) << " is visible while the menu flag is false");

        const std::string glyph = b.lblMaxBtn->Text();
        STRESS_CHECK(glyph == "1" || glyph == "2", "the maximise glyph is '" << glyph << "'");

        // The form's pointers name controls of this window.
        STRESS_CHECK(!form.Hovered() || inTree(form.Hovered()), "the hovered control is not in the window");
        STRESS_CHECK(!form.Captured() || inTree(form.Captured()), "the captured control is not in the window");

        // Coverage of the walk.
        fCounts.sawMenuOpen += a.MenuOpen();
        fCounts.sawIntercepting += intercepted != nullptr;
        fCounts.sawDragArmed += a.MouseDowned();
        fCounts.sawGlowLit += b.GlowEffect1->Enabled();
        fCounts.sawMaximised += form.WindowState() == TWindowState::wsMaximized;
        fCounts.sawMinimised += form.WindowState() == TWindowState::wsMinimized;
        for (TRectangle* p : {b.rect_SMBG_FileOpen, b.rect_SMBG_FileNew, b.rect_SMBG_CutAbout, b.rect_SMBG_DelAbout})
            if (ShownOnScreen(p)) {
                ++fCounts.sawCascadeOpen;
                break;
            }
    }

    // ---- reporting -----------------------------------------------------

    // The last actions, kept cheaply; formatted only for a report or a trace.
    struct Action {
        long step = 0;
        const char* what = "";
        std::optional<TPointF> at;
        std::string detail;
    };

    void Note(const char* what, std::optional<TPointF> at = {}, std::string detail = {}) {
        Action& a = fRecent[fRecentNext++ % fRecent.size()];
        a.step = fStep;
        a.what = what;
        a.at = at;
        a.detail = std::move(detail);
        if (fTrace) std::printf("%s\n", Describe(a, true).c_str());
    }

    std::string Describe(const Action& a, bool withTarget) {
        std::ostringstream s;
        s.precision(6);
        s << a.step << ": " << a.what;
        if (a.at) {
            s << " (" << a.at->X << ", " << a.at->Y << ")";
            if (withTarget && fWindow && fWindow->form)
                if (TControl* c = fWindow->form->ObjectAtPoint(*a.at)) s << " over " << NameOf(c);
        }
        if (!a.detail.empty()) s << " " << a.detail;
        return s.str();
    }

    void Report(const std::string& message) {
        std::fprintf(stderr, "\nwindow stress FAILED at step %ld (seed %llu; window %ld, its step %ld)\n%s\n",
                     fStep, static_cast<unsigned long long>(fSeed), fCounts.windows, fStepOfWindow, message.c_str());
        std::fprintf(stderr, "last actions:\n");
        const size_t n = std::min(fRecentNext, fRecent.size());
        for (size_t i = fRecentNext - n; i < fRecentNext; ++i)
            std::fprintf(stderr, "  %s\n", Describe(fRecent[i % fRecent.size()], false).c_str());
        std::fprintf(stderr, "replay: VOSTREL_STRESS_SEED=%llu VOSTREL_STRESS_STEPS=%ld vostrel_stress --trace\n",
                     static_cast<unsigned long long>(fSeed), fStep + 1);
    }

    struct SurfaceFree {
        void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
    };

    uint64_t fSeed;
    Rng fRng;
    bool fTrace;
    long fStep = 0, fStepOfWindow = 0;
    std::unique_ptr<MainWindow> fWindow;
    std::unique_ptr<cairo_surface_t, SurfaceFree> fSurface;
    TShiftState fHeld = TShiftState::None;
    TPointF fAt{-1, -1};
    std::unordered_map<TControl*, Handlers> fSnapshot;
    std::vector<TControl*> fScratch, fArrowsOf;
    std::vector<TRectangle*> fItems, fPanels, fOpeners, fTopPanels;
    std::vector<TControl*> fBarItems, fSamples;
    std::array<Action, 40> fRecent;
    size_t fRecentNext = 0;
    Counts fCounts;
};

long ParseCount(const char* s, const char* what) {
    char* end = nullptr;
    const long long v = std::strtoll(s, &end, 10);
    if (!s[0] || *end || v < 0) {
        std::fprintf(stderr, "vostrel_stress: bad %s '%s'\n", what, s);
        std::exit(2);
    }
    return long(v);
}

}  // namespace

static int Main(int argc, char** argv) {
    long steps = 100000;
    uint64_t seed = 0;
    bool haveSeed = false, trace = false;
    if (const char* s = std::getenv("VOSTREL_STRESS_STEPS")) steps = ParseCount(s, "step count");
    if (const char* s = std::getenv("VOSTREL_STRESS_SEED")) seed = uint64_t(ParseCount(s, "seed")), haveSeed = true;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--steps" && i + 1 < argc)
            steps = ParseCount(argv[++i], "step count");
        else if (arg == "--seed" && i + 1 < argc)
            seed = uint64_t(ParseCount(argv[++i], "seed")), haveSeed = true;
        else if (arg == "--trace")
            trace = true;
        else if (arg == "--self-test")
            return Session(1, false).SelfTest() ? 0 : 1;
        else {
            std::fprintf(stderr, "usage: vostrel_stress [--steps N] [--seed S] [--trace] | --self-test\n");
            return 2;
        }
    }
    if (!haveSeed) seed = std::random_device{}() % 1000000000u;
    std::printf("window stress: seed %llu, %ld steps\n", static_cast<unsigned long long>(seed), steps);
    std::fflush(stdout);

    const auto start = std::chrono::steady_clock::now();
    Session session(seed, trace);
    const bool ok = session.Run(steps);
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const Counts& c = session.Totals();
    std::printf(
        "window stress: %s after %ld steps in %.1f s (seed %llu)\n"
        "  input: %ld moves, %ld presses, %ld releases, %ld clicks, %ld double-clicks, %ld lost releases, "
        "%ld window leaves\n"
        "  time: %ld clock advances, %ld loop passes, %ld timer firings\n"
        "  styles: %ld new style applications, %ld theme switches; %ld state changes, %ld paints\n"
        "  windows: %ld made, %ld closed by the close button, %ld destroyed at random (menu open %ld, "
        "intercepting %ld, drag armed %ld, a glow lit %ld, capture held %ld)\n"
        "  %.1f s of it making windows\n"
        "  invariant checks: %ld; steps that ended with the menu open %ld, a control intercepted %ld, a cascade "
        "open %ld, a drag armed %ld, the picture glowing %ld, maximised %ld, minimised %ld\n",
        ok ? "passed" : "FAILED", c.steps, secs, static_cast<unsigned long long>(seed), c.moves, c.presses,
        c.releases, c.clicks, c.doubleClicks, c.lostReleases, c.windowLeaves, c.clockAdvances, c.loopPasses,
        c.timerFirings, c.restyles, c.themeSwitches, c.stateChanges, c.paints, c.windows, c.closedByButton,
        c.destroyed, c.destroyedMenuOpen, c.destroyedIntercepting, c.destroyedDragArmed, c.destroyedGlowLit,
        c.destroyedCaptured, c.windowSeconds, c.checks, c.sawMenuOpen, c.sawIntercepting, c.sawCascadeOpen, c.sawDragArmed,
        c.sawGlowLit, c.sawMaximised, c.sawMinimised);
    return ok ? 0 : 1;
}

int main(int argc, char** argv) {
    try {
        return Main(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vostrel_stress: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "vostrel_stress: an exception of unknown type\n");
    }
    return 1;
}
