// Long random sessions with the real main window on the offscreen platform,
// every kind of input mixed: the pointer (moves, presses, releases, clicks,
// double-clicks, the wheel, leaving and coming back), keys (the menu's keys,
// Tab, typing, the clipboard's), the keyboard coming and going, the window
// manager (states, sizes, presses it takes over), scale changes, themes,
// and what a screen reader does (clicks, values, the text field's text); on
// the main window and on one with a host's menu three levels deep. The
// invariants are checked after every step (stress_checks.cpp).
//
//   vostrel_stress [--steps N] [--seed S] [--trace] [--keep DIR] [--ignore INVARIANT]...
//   vostrel_stress [--ignore INVARIANT]... [--png OUT] --replay FILE
//                                   (a kept step list must pass; OUT: the window after it)
//   vostrel_stress --self-test      (each invariant broken on purpose is noticed)
//
// The seed also comes from VOSTREL_STRESS_SEED and the step count from
// VOSTREL_STRESS_STEPS; without a seed a fresh one is drawn and printed.
// Every step is recorded as data (stress_steps.h). On a failure the run
// prints the seed and the step, cuts the recorded steps down to a short
// list that breaks the same invariant, prints it, and keeps it as
// DIR/stress-<invariant>.steps (DIR: tests/regressions of the source tree).
//
// A click on the close button ends the application's loop as it would in
// the program; the session then frees the window and carries on with a
// fresh one.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "tests/stress/stress_session.h"
#include "tests/stress/stress_shrink.h"
#include "tests/stress/stress_walk.h"

using namespace vostrel;
using namespace vostrel::stress;

namespace {

long ParseCount(const char* s, const char* what) {
    char* end = nullptr;
    const long long v = std::strtoll(s, &end, 10);
    if (!s[0] || *end || v < 0) {
        std::fprintf(stderr, "vostrel_stress: bad %s '%s'\n", what, s);
        std::exit(2);
    }
    return long(v);
}

TStep Parse(const char* line) { return *ParseStep(line); }

void ApplyAll(TSession& s, std::initializer_list<const char*> lines) {
    for (const char* l : lines) s.Apply(Parse(l));
}

// A move onto a control's centre.
std::string Where(const TControl* c) {
    const TRectF r = c->AbsoluteRect();
    return "move " + std::to_string((r.Left + r.Right) / 2) + " " + std::to_string((r.Top + r.Bottom) / 2);
}

// Breaks each invariant on purpose in a fresh window and makes sure the
// checks notice; prints what each reported. False if one went unseen.
bool SelfTest() {
    struct Fault {
        const char* what;
        std::function<void(TSession&)> apply;
    };
    auto openFile = [](TSession& s) {
        s.Apply(Parse(Where(s.Bar().lblFile).c_str()));
        ApplyAll(s, {"press left", "release left"});
    };
    const std::vector<Fault> faults = {
        {"a control intercepted that the pointer is not over",
         [](TSession& s) {
             TControl* c = s.MainForm().btn3;
             c->OnClick = s.Access().InterceptedClick();
             c->OnMouseLeave = s.Access().InterceptedMouseLeave();
         }},
        {"one control's handler on another",
         [](TSession& s) { s.MainForm().btn3->OnClick = s.Access().SubmenuItemClick(); }},
        {"a caption button's enter handler dropped", [](TSession& s) { s.Bar().lblMinBtn->OnMouseEnter = nullptr; }},
        {"an arrow on an item that opens nothing",
         [](TSession& s) {
             auto* arrow = new TText(s.Bar().rect_ITEM_FileSave);
             arrow->SetParent(s.Bar().rect_ITEM_FileSave);
         }},
        {"two arrows on an opener",
         [](TSession& s) {
             for (int i = 0; i < 2; ++i) {
                 auto* arrow = new TText(s.Bar().rect_ITEM_FileOpen);
                 arrow->SetParent(s.Bar().rect_ITEM_FileOpen);
             }
         }},
        {"a cascade panel under another menu-bar item",
         [](TSession& s) { s.Bar().rect_SMBG_FileNew->SetParent(s.Bar().lblHelp); }},
        {"the highlight bar outside the menu bar",
         [](TSession& s) { s.Access().HighlightBar()->SetParent(s.Bar().lblTitleText); }},
        {"a top-level panel shown with the menu flag false",
         [](TSession& s) { s.Bar().rect_SMBG_Edit->SetVisible(true); }},
        {"the timer running while a control is intercepted",
         [openFile](TSession& s) {
             openFile(s);
             s.Apply(Parse(Where(s.Bar().rect_ITEM_FileSave).c_str()));
             s.Apply(Parse("wait 100"));
             s.Bar().tmrMenu->SetEnabled(true);
         }},
        {"a maximise glyph other than 1 or 2", [](TSession& s) { s.Bar().lblMaxBtn->SetText("3"); }},
        {"an interception handler saved as a control's own",
         [](TSession& s) { s.Access().SavedClick() = s.Access().InterceptedClick(); }},
        {"two menu items lit",
         [openFile](TSession& s) {
             openFile(s);
             const TAlphaColor lit = s.Access().HighlightFill()->Color();
             s.Bar().rect_ITEM_FileSave->Fill().SetColor(lit);
             s.Bar().rect_ITEM_FileOpen->Fill().SetColor(lit);
         }},
        {"two menus' panels shown at once",
         [openFile](TSession& s) {
             openFile(s);
             s.Bar().rect_SMBG_Edit->SetVisible(true);
         }},
        {"a control pressed with no button down",
         [](TSession& s) {
             const TPointF p = Pointer::Centre(s.MainForm().btn1);
             TFormDriver::MouseDown(s.Form(), TMouseButton::mbLeft, p.X, p.Y, TShiftState::ssLeft);
         }},
        {"the focus on a hidden control",
         [](TSession& s) {
             s.MainForm().btn1->SetVisible(false);
             s.Form().SetFocused(s.MainForm().btn1);
         }},
        {"a drawn frame that is not what a full redraw paints",
         [](TSession& s) {
             s.Apply(Parse("paint"));
             cairo_surface_t* frame = s.Window().Frame();
             cairo_surface_flush(frame);
             cairo_image_surface_get_data(frame)[0] ^= 0xFF;
             cairo_surface_mark_dirty(frame);
             s.Apply(Parse("paint"));
         }},
    };
    bool allSeen = true;
    for (const Fault& f : faults) {
        TCounts counts;
        TSession s(counts);
        s.Start();
        try {
            f.apply(s);
            s.Check();
            std::printf("self-test: NOT NOTICED: %s\n", f.what);
            allSeen = false;
        } catch (const TFailure& failure) {
            std::printf("self-test: noticed %s [%s]:\n  %s\n", f.what, failure.name.c_str(), failure.message.c_str());
        }
    }
    return allSeen;
}

void PrintSteps(FILE* to, const TSteps& steps) {
    for (const TStep& st : steps) std::fprintf(to, "  %s\n", FormatStep(st).c_str());
}

// Cuts the failing list down, prints it and keeps it as a file.
void KeepFailure(const TSteps& recorded, const TFailure& f, uint64_t seed, const std::string& keepDir) {
    std::fprintf(stderr, "cutting %zu steps down (each try a replay from a fresh window)...\n", recorded.size());
    int tries = 0;
    const auto start = std::chrono::steady_clock::now();
    const TSteps shortest = Shrink(recorded, f.name, tries, 600);
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::fprintf(stderr, "shortest list breaking '%s': %zu steps (from %zu; %d replays, %.1f s)\n", f.name.c_str(),
                 shortest.size(), recorded.size(), tries, secs);
    PrintSteps(stderr, shortest);
    if (keepDir.empty()) return;
    std::filesystem::path file = std::filesystem::path(keepDir) / ("stress-" + f.name + ".steps");
    if (std::filesystem::exists(file))
        file = std::filesystem::path(keepDir) / ("stress-" + f.name + "-" + std::to_string(seed) + ".steps");
    // What the short list itself breaks (the same invariant, maybe at other controls).
    const TOutcome now = stress::Replay(shortest);
    const std::string header =
        "Steps of the window stress (tests/stress/stress_steps.h: one step a line, '#' a comment),\n"
        "replayed from a fresh main window by `vostrel_stress --replay`; they must pass.\n"
        "Cut down from " + std::to_string(recorded.size()) + " steps of seed " + std::to_string(seed) +
        "; they broke '" + f.name + "':\n" + (now.message.empty() ? f.message : now.message);
    WriteSteps(file.string(), header, shortest);
    std::fprintf(stderr, "kept as %s\n", file.string().c_str());
}

int Replay(const std::string& path, const std::string& png) {
    const TSteps steps = ReadSteps(path);
    const TOutcome o = stress::Replay(steps, png);
    if (o.kind == TOutcome::Kind::Passed) {
        std::printf("replay of %s: %zu steps passed\n", path.c_str(), steps.size());
        return 0;
    }
    std::fprintf(stderr, "replay of %s FAILED: '%s'\n%s\n", path.c_str(), o.name.c_str(), o.message.c_str());
    return 1;
}

}  // namespace

static int Main(int argc, char** argv) {
    long steps = 100000;
    uint64_t seed = 0;
    bool haveSeed = false, trace = false;
    std::string keepDir = VOSTREL_STRESS_KEEP_DIR, png;
    if (const char* s = std::getenv("VOSTREL_STRESS_STEPS")) steps = ParseCount(s, "step count");
    if (const char* s = std::getenv("VOSTREL_STRESS_SEED")) seed = uint64_t(ParseCount(s, "seed")), haveSeed = true;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--steps" && i + 1 < argc)
            steps = ParseCount(argv[++i], "step count");
        else if (arg == "--seed" && i + 1 < argc)
            seed = uint64_t(ParseCount(argv[++i], "seed")), haveSeed = true;
        else if (arg == "--keep" && i + 1 < argc)
            keepDir = argv[++i];
        else if (arg == "--ignore" && i + 1 < argc)
            IgnoredInvariants().emplace_back(argv[++i]);
        else if (arg == "--trace")
            trace = true;
        else if (arg == "--self-test")
            return SelfTest() ? 0 : 1;
        else if (arg == "--png" && i + 1 < argc)
            png = argv[++i];
        else if (arg == "--replay" && i + 1 < argc)
            return Replay(argv[++i], png);
        else {
            std::fprintf(stderr,
                         "usage: vostrel_stress [--steps N] [--seed S] [--trace] [--keep DIR] [--ignore NAME]... | [--png OUT] --replay FILE | "
                         "--self-test\n");
            return 2;
        }
    }
    if (!haveSeed) seed = std::random_device{}() % 1000000000u;
    std::printf("window stress: seed %llu, %ld steps\n", static_cast<unsigned long long>(seed), steps);
    std::fflush(stdout);

    const auto start = std::chrono::steady_clock::now();
    TCounts c;
    TSteps recorded;
    bool ok = true;
    {
        TSession session(c);
        TWalk walk(seed);
        try {
            session.Start();
            while (long(recorded.size()) < steps) {
                for (const TStep& st : walk.Next(session)) {
                    recorded.push_back(st);
                    if (trace) std::printf("%zu: %s\n", recorded.size() - 1, FormatStep(st).c_str());
                    session.Apply(st);
                    session.Check();
                }
            }
        } catch (const TFailure& f) {
            ok = false;
            std::fprintf(stderr, "\nwindow stress FAILED at step %zu (seed %llu; window %ld)\n%s\n", recorded.size(),
                         static_cast<unsigned long long>(seed), c.windows, f.message.c_str());
            session.Finish();
            KeepFailure(recorded, f, seed, keepDir);
        }
    }
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf(
        "window stress: %s after %ld steps in %.1f s (seed %llu)\n"
        "  pointer: %ld moves, %ld presses, %ld releases, %ld wheel turns, %ld lost releases, %ld window leaves, "
        "%ld presses handed to the window manager, %ld returns without motion\n"
        "  keyboard: %ld keys, %ld texts, %ld activation changes\n"
        "  time: %ld waits, %ld loop passes, %ld timer firings\n"
        "  window: %ld restyles, %ld theme switches, %ld state requests, %ld window-manager states, %ld resizes, "
        "%ld scale changes, %ld paints (%ld compared with a full redraw, and %ld popups)\n"
        "  assistive: %ld clicks, %ld values, %ld text edits\n"
        "  windows: %ld made (%ld with a host menu), %ld closed by the close button; %.1f s making them\n"
        "  invariant checks: %ld; steps that ended with the menu open %ld, a control intercepted %ld, a cascade "
        "open %ld, three cascades open %ld, maximised %ld, minimised %ld, scaled %ld, a focus %ld, a capture %ld\n",
        ok ? "passed" : "FAILED", c.steps, secs, static_cast<unsigned long long>(seed), c.moves, c.presses,
        c.releases, c.wheels, c.lostReleases, c.windowLeaves, c.wmPresses, c.enters, c.keys, c.texts, c.activations,
        c.waits, c.loopPasses, c.timerFirings, c.restyles, c.themeSwitches, c.stateChanges, c.wmStateChanges,
        c.resizes, c.scaleChanges, c.paints, c.paintCompares, c.popupCompares, c.a11yClicks, c.a11yValues, c.a11yTexts, c.windows,
        c.hostWindows, c.closedByButton, c.windowSeconds, c.checks, c.sawMenuOpen, c.sawIntercepting,
        c.sawCascadeOpen, c.sawThirdLevel, c.sawMaximised, c.sawMinimised, c.sawScaled, c.sawFocus, c.sawCaptured);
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
