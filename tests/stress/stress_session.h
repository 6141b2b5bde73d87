#pragma once
// A stress session: one window at a time (the shipped main window, or the
// same window with a host's menu three levels deep), the steps applied to
// it through the offscreen platform, and the invariants checked after each.
// Everything random is drawn by the walk (stress_walk.cpp) into steps;
// applying a step draws nothing, so recorded steps replay exactly.
#include <cairo.h>

#include <memory>
#include <sstream>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "tests/stress/stress_steps.h"
#include "tests/support/app_fixture.h"

namespace vostrel::stress {

// An invariant that did not hold: `name` says which (it is what a cut-down
// step list must still break), `message` the details.
struct TFailure {
    std::string name, message;
};

// Invariants a run leaves unchecked (--ignore), to look past a known fault.
std::vector<std::string>& IgnoredInvariants();
bool Ignored(const char* name);

// `what` is a chain of stream insertions, which parentheses would break.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define STRESS_CHECK(name, cond, what)                                    \
    do {                                                                  \
        if (!(cond) && !Ignored(name)) {                                  \
            std::ostringstream m_;                                        \
            m_ << "invariant failed: " << #cond << "\n  " << what;        \
            throw TFailure{name, m_.str()};                               \
        }                                                                 \
    } while (0)
// NOLINTEND(bugprone-macro-parentheses)

// What a session did, for the report at the end.
struct TCounts {
    long steps = 0, moves = 0, presses = 0, releases = 0, wheels = 0, lostReleases = 0, windowLeaves = 0,
         wmPresses = 0, enters = 0, keys = 0, texts = 0, activations = 0, waits = 0, timerFirings = 0,
         loopPasses = 0, restyles = 0, themeSwitches = 0, stateChanges = 0, wmStateChanges = 0, resizes = 0,
         scaleChanges = 0, paints = 0, paintCompares = 0, popupCompares = 0, windows = 0, hostWindows = 0, closedByButton = 0,
         a11yClicks = 0, a11yValues = 0, a11yTexts = 0, checks = 0;
    double windowSeconds = 0;  // making windows
    // States seen after a step, to show the walk reached them.
    long sawMenuOpen = 0, sawIntercepting = 0, sawCascadeOpen = 0, sawThirdLevel = 0,
         sawMaximised = 0, sawMinimised = 0, sawScaled = 0, sawFocus = 0, sawCaptured = 0;
};

// The handlers a control carries; compared exactly.
struct THandlers {
    TNotifyEvent click, leave, enter;
    TMouseEvent down;
    static THandlers Of(const TControl* c) { return {c->OnClick, c->OnMouseLeave, c->OnMouseEnter, c->OnMouseDown}; }
    bool operator==(const THandlers&) const = default;
};

class TSession {
public:
    explicit TSession(TCounts& counts) : fCounts(counts) {}
    ~TSession();

    // The first window: the main window at scale 1.
    void Start();
    // One step; a window closed by its own close button is then freed and
    // a fresh one of the same kind made. Throws TFailure.
    void Apply(const TStep& step);
    // The invariants; the picture comparison only after a paint step.
    void Check();
    // Frees the window (as the last step of a run).
    void Finish();

    // What the walk reads to choose steps.
    TForm& Form() { return *fWindow->form; }
    TfrmMain& MainForm() { return *fWindow->form; }
    TfraTitleBar& Bar() { return fWindow->bar(); }
    TitleBarAccess Access() { return fWindow->access(); }
    TOffscreenWindow& Window() { return fWindow->window(); }
    double Scale() { return Window().Scale(); }
    bool Host() const { return fHost; }
    TPointF At() const { return fAt; }
    bool Held(TMouseButton b) const { return Has(fHeld, ButtonShift(b)); }
    TShiftState HeldButtons() const { return fHeld & AnyButton; }
    const std::vector<TRectangle*>& Items() const { return fItems; }
    const std::vector<TRectangle*>& Panels() const { return fPanels; }
    const std::vector<TControl*>& Openers() const { return fOpeners; }
    const std::vector<TControl*>& BarItems() const { return fBarItems; }
    const std::vector<TControl*>& Samples() const { return fSamples; }
    // Busy, as the last check left it: a menu open, a control intercepted,
    // a drag armed or a glow lit.
    bool Busy();
    // Finds a control of the window by name.
    TControl* Named(const std::string& name);

private:
    // popups: on a display that shows menus past the window's edges.
    void NewWindow(bool host, double scale, bool formFirst, bool popups);
    void CompareWithRedraw(cairo_surface_t* kept, const TRectF& shown, int64_t now, const std::string& what);
    void DestroyWindow(bool formFirst);
    void ApplyPointer(const TStep& st);
    void ApplyKeys(const TStep& st);
    void ApplyWindow(const TStep& st);
    void ApplyAccess(const TStep& st);
    void AdvanceBy(double ms);
    void PaintAndCompare();
    TPointF Device(double x, double y) { return {float(x * Scale()), float(y * Scale())}; }

    void FindOpeners();
    void LearnMadeControls(const TNotifyEvent& interceptClick);
    void CheckInterception();
    void CheckMenu();
    void CheckPointerAndFocus();
    void CountCoverage();

    TCounts& fCounts;
    std::unique_ptr<MainWindow> fWindow;
    bool fHost = false;
    double fScale = 1;
    bool fPopups = false;
    TShiftState fHeld = TShiftState::None;
    TPointF fAt{0, 0};
    std::unordered_map<TControl*, THandlers> fSnapshot;
    std::unordered_set<TControl*> fMadeSince;  // in fSnapshot since a check first saw them
    std::vector<TControl*> fAll, fScratch, fArrowsOf;  // fAll: the window's controls at the last check
    TControl* fIntercepted = nullptr;                  // as the last check found it
    bool fArmedBesidePointer = false;  // a key or assistive action came since the hover timer last stood still
    std::vector<TRectangle*> fItems, fPanels;
    std::vector<TControl*> fOpeners, fTopPanels, fBarItems, fSamples;
};

}  // namespace vostrel::stress
