#include "tests/stress/stress_session.h"

#include <chrono>
#include <cstring>

#include "gui/core/strings.h"
#include "gui/core/weak.h"
#include "gui/form/internal/form_painter.h"
#include "gui/form/popup_areas.h"
#include "gui/paint/cairo_ptr.h"
#include "titlebar/menu_builder.h"

namespace vostrel::stress {

namespace {

using K = TStepKind;

// File ▸ Recent ▸ More ▸ Older ▸ Oldest: three cascades below the bar's
// menu, with a separator and items on each level; Help beside it.
TMenuBuilder HostMenu() {
    TMenuBuilder m;
    m.Menu("mnuFile", "File", vkF)
        .Item("Open", "Open…", "acquamarine-document-open.png")
        .Separator()
        .Cascade("Recent", "Recent")
            .Item("Last", "notes.txt")
            .Cascade("More", "More")
                .Item("Other", "other.txt")
                .Cascade("Older", "Older")
                    .Item("Oldest", "old.txt")
                    .Item("Oldest2", "older.txt")
                .End()
            .End()
        .End()
        .Item("Quit", "Quit", "visualization.png")
        .Menu("mnuEdit", "Edit", vkE)
        .Item("Copy", "Copy")
        .Cascade("Paste", "Paste as")
            .Item("PastePlain", "Plain text")
        .End()
        .Menu("mnuHelp", "Help", vkH)
        .Item("About", "About");
    return m;
}

void CollectControls(TFmxObject& o, std::vector<TControl*>& out) {
    for (int i = 0; i < o.ChildrenCount(); ++i) {
        TFmxObject* child = o.Children(i);
        if (auto* c = dynamic_cast<TControl*>(child)) out.push_back(c);
        CollectControls(*child, out);
    }
}

constexpr TMouseButton kButtons[] = {TMouseButton::mbLeft, TMouseButton::mbRight, TMouseButton::mbMiddle};
constexpr TWindowState kStates[] = {TWindowState::wsNormal, TWindowState::wsMaximized, TWindowState::wsMinimized};

std::string NameOf(const TComponent* c) {
    if (!c) return "(none)";
    return c->Name().empty() ? "(unnamed)" : c->Name();
}

// The byte offset of character `chars` of UTF-8 text, or its end.
size_t ByteOfChar(const std::string& text, int chars) {
    size_t i = 0;
    for (int n = 0; i < text.size() && n < chars; ++n) {
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    }
    return i;
}

}  // namespace

TSession::~TSession() { Finish(); }

void TSession::Start() { NewWindow(false, 1, true, false); }

void TSession::Finish() { DestroyWindow(true); }

void TSession::NewWindow(bool host, double scale, bool /*formFirst*/, bool popups) {
    const auto start = std::chrono::steady_clock::now();
    fWindow = std::make_unique<MainWindow>(true, scale);
    // Small, so that the menu leaves it.
    fWindow->platform.SetShowsPopups(popups);
    if (popups) fWindow->form->SetClientSize(320, 140);
    fHost = host;
    fScale = scale;
    fPopups = popups;
    if (host) {
        Bar().SetMenu(HostMenu());
        TFormDriver::ApplyPendingStyles(Form());
        ++fCounts.hostWindows;
    }
    fCounts.windowSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ++fCounts.windows;
    fHeld = TShiftState::None;
    fAt = {0, 0};  // where the offscreen window's pointer starts
    fArmedBesidePointer = false;

    // Handlers as construction and the first style application left them.
    fSnapshot.clear();
    fMadeSince.clear();
    std::vector<TControl*> all;
    CollectControls(Form(), all);
    TitleBarAccess access = Access();
    all.push_back(access.HighlightBar());
    for (TControl* c : all) fSnapshot[c] = THandlers::Of(c);

    // The menu as its roles describe it, whichever menu it is.
    TfraTitleBar& b = Bar();
    fItems.clear();
    fPanels.clear();
    fBarItems.clear();
    for (int i = 0; i < b.ComponentCount(); ++i) {
        auto* c = dynamic_cast<TControl*>(b.Components(i));
        if (!c) continue;
        const std::string role = RoleKey(c->StyleName());
        if (auto* r = dynamic_cast<TRectangle*>(c)) {
            if (role == RoleTag::Item) fItems.push_back(r);
            if (role == RoleTag::Panel) fPanels.push_back(r);
        }
        if (role == RoleTag::MenuBarItem) fBarItems.push_back(c);
    }
    FindOpeners();
    // Seven panels and the bar's "…" menu, hidden while every menu fits.
    const size_t wantItems = host ? 13 : 16, wantPanels = 8;
    if (fItems.size() != wantItems || fPanels.size() != wantPanels)
        throw TFailure{"menu-shape", "the menu has " + std::to_string(fItems.size()) + " items in " +
                                         std::to_string(fPanels.size()) + " panels"};
    TfrmMain& f = MainForm();
    fSamples = {f.btn1, f.chk1, f.RadioButton1, f.pnl1, f.swtch1, f.Expander1, f.chk2, f.RadioButton2,
                f.ScrollBar1, f.pb1, f.pnl2, f.CalloutPanel1, f.trckbr1, f.swtch2, f.lb1, f.slctn1,
                f.btn2, f.btn3, f.rect1, f.lbl1, f.img1, f.btn4, f.btn5, b.edtTest};
    Check();
}

// Which panels hang from the bar and which items open the others. A narrow
// window moves menus into the "…" menu, whose items then open them, so this
// is asked again at every check.
void TSession::FindOpeners() {
    TfraTitleBar& b = Bar();
    fOpeners.clear();
    fTopPanels.clear();
    for (TRectangle* p : fPanels) {
        auto* opener = dynamic_cast<TControl*>(b.FindComponent(p->TagString()));
        if (!opener) throw TFailure{"menu-shape", "the panel " + p->Name() + " names no opener"};
        if (RoleKey(opener->StyleName()) == RoleTag::MenuBarItem)
            fTopPanels.push_back(p);
        else
            fOpeners.push_back(opener);
    }
}

void TSession::DestroyWindow(bool formFirst) {
    if (!fWindow) return;
    // Either the application frees its forms, or the form goes first as an
    // owner would free it, then the application.
    if (formFirst) {
        delete fWindow->form;
        fWindow->form = nullptr;
    }
    fWindow.reset();
}

TControl* TSession::Named(const std::string& name) {
    fScratch.clear();
    CollectControls(Form(), fScratch);
    for (TControl* c : fScratch)
        if (c->Name() == name) return c;
    return nullptr;
}

bool TSession::Busy() {
    return Access().MenuOpen() || fIntercepted || Access().MouseDowned() || Bar().GlowEffect1->Enabled() ||
           Bar().InnerGlowEffect->Enabled();
}

void TSession::Apply(const TStep& st) {
    switch (st.kind) {
    case K::Move: case K::Press: case K::Release: case K::Wheel: case K::Leave: case K::LoseRelease:
    case K::WmPress: case K::Enter:
        ApplyPointer(st);
        break;
    case K::Key: case K::KeyDown: case K::KeyUp: case K::Text: case K::Active: ApplyKeys(st); break;
    case K::A11yClick: case K::A11yValue: case K::A11yText: case K::A11yInsert: ApplyAccess(st); break;
    default: ApplyWindow(st); break;
    }
    ++fCounts.steps;
    if (fWindow->app->Terminated() || !Form().Visible()) {
        ++fCounts.closedByButton;
        DestroyWindow(true);
        NewWindow(fHost, fScale, true, fPopups);
    }
}

void TSession::ApplyPointer(const TStep& st) {
    TOffscreenWindow& w = Window();
    switch (st.kind) {
    case K::Move:
        fAt = {float(st.x), float(st.y)};
        w.PointerMove(Device(st.x, st.y), fHeld);
        ++fCounts.moves;
        break;
    case K::Press: {
        // Outside the window, with no button held, a press is another
        // window's business.
        const bool outside = fAt.X < 0 || fAt.Y < 0 || fAt.X >= float(Form().ClientWidth()) ||
                             fAt.Y >= float(Form().ClientHeight());
        if (outside && HeldButtons() == TShiftState::None) break;
        // Pressed and released where the pointer is, as the display reports
        // it: at the place the window last knew.
        fHeld = fHeld | ButtonShift(kButtons[st.n]);
        const bool free = !Form().Captured();
        TWeak<TControl> under;
        under = free ? Form().ObjectAtPoint(fAt) : nullptr;
        w.PointerDownHere(kButtons[st.n], fHeld);
        ++fCounts.presses;
        // The press may first tell the form where the pointer is, and what
        // that opens (a cascade beside its opener) may then lie there.
        TControl* pressed = Form().Pressed();
        STRESS_CHECK("press-where-pointer-is",
                     !under || pressed == under.Get() || (pressed && pressed->AbsoluteRect().Contains(fAt)),
                     "a press with the pointer over " << NameOf(under.Get()) << " at (" << fAt.X << ", " << fAt.Y
                                                      << ") went to " << NameOf(Form().Pressed()));
        break;
    }
    case K::Release:
        // A display reports no release of a button it never saw go down.
        if (!Held(kButtons[st.n])) break;
        fHeld = fHeld & ~ButtonShift(kButtons[st.n]);
        w.PointerUpHere(kButtons[st.n], fHeld);
        ++fCounts.releases;
        break;
    case K::Wheel:
        w.PointerWheel(Device(fAt.X, fAt.Y), float(st.x), fHeld);
        ++fCounts.wheels;
        break;
    case K::Leave:
        TFormDriver::MouseLeaveWindow(Form());
        ++fCounts.windowLeaves;
        break;
    case K::LoseRelease:
        // While the form holds a press, the display's implicit grab brings
        // the release to the window after all (a cut-down list can put this
        // step where the walk never would).
        if (Form().Pressed() || Form().Captured()) {
            for (int b = 0; b < 3; ++b)
                if (Held(kButtons[b])) ApplyPointer({K::Release, 0, 0, b, 0, {}});
            break;
        }
        fHeld = fHeld & ~AnyButton;
        ++fCounts.lostReleases;
        break;
    case K::WmPress:
        // The window manager keeps the press and its release: the form hears
        // nothing, and the pointer is elsewhere when it lets go.
        fAt = {float(st.x), float(st.y)};
        w.HandPressToWindowManager(Device(st.x, st.y));
        ++fCounts.wmPresses;
        break;
    case K::Enter:
        fAt = {float(st.x), float(st.y)};
        w.PointerEnter(Device(st.x, st.y));
        ++fCounts.enters;
        break;
    default: break;
    }
}

void TSession::ApplyKeys(const TStep& st) {
    TOffscreenWindow& w = Window();
    const auto mods = TShiftState(unsigned(st.m));
    fArmedBesidePointer = true;
    switch (st.kind) {
    case K::Key: w.KeyPress(TKeyCode(st.n), mods); ++fCounts.keys; break;
    case K::KeyDown: w.KeyDown(TKeyCode(st.n), mods); ++fCounts.keys; break;
    case K::KeyUp: w.KeyUp(TKeyCode(st.n), mods); break;
    case K::Text: w.TextInput(st.s); ++fCounts.texts; break;
    case K::Active: w.SetActive(st.n != 0); ++fCounts.activations; break;
    default: break;
    }
}

void TSession::ApplyAccess(const TStep& st) {
    fArmedBesidePointer = true;
    if (st.kind == K::A11yText || st.kind == K::A11yInsert) {
        TEdit& e = *Bar().edtTest;
        if (st.kind == K::A11yText)
            e.ReplaceRange(0, e.Text().size(), st.s);
        else
            e.ReplaceRange(ByteOfChar(e.Text(), st.n), 0, st.s);
        ++fCounts.a11yTexts;
        return;
    }
    TControl* c = Named(st.s);
    if (!c) return;  // gone since (a cut-down list may lose the step that made it)
    if (st.kind == K::A11yClick) {
        if (c->HasAccessibleClick()) c->AccessibleClick();
        ++fCounts.a11yClicks;
    } else {
        c->SetAccessibleValue(st.x);
        ++fCounts.a11yValues;
    }
}

void TSession::ApplyWindow(const TStep& st) {
    switch (st.kind) {
    case K::Wait: AdvanceBy(st.x); ++fCounts.waits; break;
    case K::Loop: fWindow->app->HandleMessage(); ++fCounts.loopPasses; break;
    case K::Restyle:
        fWindow->app->StylesChanged(Form());
        TFormDriver::ApplyPendingStyles(Form());
        ++fCounts.restyles;
        break;
    case K::Theme:
        if (!fWindow->app->StyleManager().SetStyleFromResource(st.s))
            throw TFailure{"theme", "the shipped theme " + st.s + " was refused"};
        TFormDriver::ApplyPendingStyles(Form());
        ++fCounts.themeSwitches;
        break;
    case K::State: Form().SetWindowState(kStates[st.n]); ++fCounts.stateChanges; break;
    case K::WmState: Window().WindowManagerSetsState(kStates[st.n]); ++fCounts.wmStateChanges; break;
    case K::Resize: TFormDriver::HandleResize(Form(), st.n, st.m); ++fCounts.resizes; break;
    case K::Scale:
        // The window went to another display; the pointer went with it, and
        // the display reports where it now is.
        Window().SetScale(st.x);
        Window().PointerMove(Device(fAt.X, fAt.Y), fHeld);
        ++fCounts.scaleChanges;
        break;
    case K::Paint: PaintAndCompare(); break;
    case K::Window:
        DestroyWindow(st.n != 0);
        NewWindow(st.s == "host", st.x, st.n != 0, st.m != 0);
        break;
    default: break;
    }
}

// Lets time pass, firing each timer as its deadline comes, as the loop would.
void TSession::AdvanceBy(double ms) {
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

// The window draws its damage into the frame it keeps, as the real window
// does; the frame must then be what a full redraw paints.
void TSession::PaintAndCompare() {
    TOffscreenWindow& w = Window();
    const int64_t now = fWindow->Clock().NowMicros();
    w.Paint(now);
    ++fCounts.paints;
    CompareWithRedraw(w.Frame(), {0, 0, float(Form().ClientWidth()), float(Form().ClientHeight())}, now,
                      "the kept frame");
    // The popups shown are the form's areas, each kept as a full redraw of it paints.
    const std::vector<TPopupArea> areas = fPopups ? PopupAreas(Form()) : std::vector<TPopupArea>{};
    STRESS_CHECK("popups-follow-areas", w.Popups().size() == areas.size(),
                 w.Popups().size() << " popups shown for " << areas.size() << " areas");
    for (size_t i = 0; i < areas.size(); ++i) {
        STRESS_CHECK("popups-follow-areas", w.Popups()[i].area == areas[i],
                     "popup " << i << " shows " << NameOf(w.Popups()[i].area.Control) << ", not "
                              << NameOf(areas[i].Control));
        CompareWithRedraw(w.Popups()[i].image.get(), OnDevicePixels(areas[i].Rect, w.Scale()), now,
                          "popup " + std::to_string(i));
        ++fCounts.popupCompares;
    }
    ++fCounts.paintCompares;
}

void TSession::CompareWithRedraw(cairo_surface_t* kept, const TRectF& shown, int64_t now, const std::string& what) {
    const int width = cairo_image_surface_get_width(kept), height = cairo_image_surface_get_height(kept);
    const TCairoSurface fresh(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
    PaintFormAreaAtScale(Form(), fresh.get(), Window().Scale(), shown, shown, now);
    cairo_surface_flush(kept);
    cairo_surface_flush(fresh.get());
    const int stride = cairo_image_surface_get_stride(kept);
    const unsigned char* a = cairo_image_surface_get_data(kept);
    const unsigned char* b = cairo_image_surface_get_data(fresh.get());
    for (int y = 0; y < height; ++y) {
        const auto* ra = reinterpret_cast<const uint32_t*>(a + ptrdiff_t(y) * stride);
        const auto* rb = reinterpret_cast<const uint32_t*>(b + ptrdiff_t(y) * stride);
        for (int x = 0; x < width; ++x)
            STRESS_CHECK("drawn-equals-redraw", (ra[x] & 0xFFFFFF) == (rb[x] & 0xFFFFFF),
                         what << " differs from a full redraw at device pixel (" << x << ", " << y << "): 0x"
                              << std::hex << (ra[x] & 0xFFFFFF) << " drawn, 0x" << (rb[x] & 0xFFFFFF) << " redrawn");
    }
}

}  // namespace vostrel::stress
