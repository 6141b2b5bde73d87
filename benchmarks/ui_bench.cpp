// In-process timings of what a user waits for: redraws, a pointer step, a
// key in the menu, a focus move, a timer tick, opening a menu, a drag step,
// loading a theme.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>

#include "app/main_form.h"
#include "app/program_classes.h"
#include "gui/form/application.h"
#include "gui/form/internal/form_internal.h"
#include "gui/platform/offscreen/offscreen_platform.h"
#include "gui/styles/style_manager.h"
#ifdef VOSTREL_HAVE_ATK
#include <atk/atk.h>
#include "gui/platform/atk/internal/atk_bridge.h"
#endif

using namespace vostrel;

// Counts heap allocations, so a benchmark can show a path allocates nothing.
static std::atomic<long> gAllocations{0};
void* operator new(std::size_t n) {
    ++gAllocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

// The real main window on the offscreen platform, w x h logical pixels at
// a scale, painting into the window's frame of device pixels as the real
// window paints into its surface.
struct Window {
    TOffscreenPlatform platform;
    TApplication app{platform};
    TfrmMain* form = nullptr;

    explicit Window(int w = 860, int h = 385, double scale = 1) : platform(3840, 2160, scale) {
        RegisterProgramClasses();
        app.SetResources(ProgramResources());
        app.CreateForm(form);
        form->Show();
        form->SetClientSize(w, h);
        PaintDamage();
    }
    // Draws what is damaged, as the loop does once per pass.
    void PaintDamage() {
        static_cast<TOffscreenWindow*>(TFormDriver::Handle(*form))->Paint(platform.Clock().NowMicros());
    }
    void Move(TControl* c) {
        TRectF r = c->AbsoluteRect();
        TFormDriver::MouseMove(*form, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2, TShiftState::None);
    }
    void Move(float x, float y) { TFormDriver::MouseMove(*form, x, y, TShiftState::None); }
    // A click on "文件", which opens its panel and starts the menu timer.
    void OpenFileMenu() {
        Move(form->fraTitleBar->lblFile);
        TFormDriver::MouseDown(*form, TMouseButton::mbLeft, 80, 48, TShiftState::None);
        TFormDriver::MouseUp(*form, TMouseButton::mbLeft, 80, 48, TShiftState::None);
    }
};

// Arguments: the logical size, and the scale in percent. 1920 x 1080 at
// 200 % is a window maximised on a 3840 x 2160 screen at 192 dpi.
void BM_FullRedraw(benchmark::State& state) {
    Window w(int(state.range(0)), int(state.range(1)), double(state.range(2)) / 100);
    for (auto _ : state) {
        w.form->Background()->Repaint();
        w.PaintDamage();
    }
}
BENCHMARK(BM_FullRedraw)
    ->ArgNames({"w", "h", "scale%"})
    ->Args({860, 385, 100})
    ->Args({1920, 1080, 100})
    ->Args({860, 385, 200})
    ->Args({1280, 720, 150})
    ->Args({1920, 1080, 200})
    ->Unit(benchmark::kMillisecond);

// One step of a resize drag at about 1920 × 1080: the window manager reports
// a size a pixel or two off the last, the aligner lays the window out anew
// and the whole client area is drawn.
void BM_ResizeStep(benchmark::State& state) {
    Window w(1920, 1080);
    int step = 0;
    for (auto _ : state) {
        ++step;
        TFormDriver::HandleResize(*w.form, 1920 - step % 3, 1080 - step % 2);
        w.PaintDamage();
    }
}
BENCHMARK(BM_ResizeStep)->Unit(benchmark::kMillisecond);

// The pointer steps from one menu item onto the next: event to redrawn region.
void BM_MenuItemHoverRedraw(benchmark::State& state) {
    Window w;
    TfraTitleBar& b = *w.form->fraTitleBar;
    w.OpenFileMenu();
    w.Move(b.rect_ITEM_FileSave);
    w.PaintDamage();
    bool onSave = true;
    for (auto _ : state) {
        w.Move(onSave ? b.rect_ITEM_FileExit : b.rect_ITEM_FileSave);
        w.PaintDamage();
        onSave = !onSave;
    }
}
BENCHMARK(BM_MenuItemHoverRedraw)->Unit(benchmark::kMicrosecond);

// The pointer moves onto one sample control (no menu): the plain hover redraw.
void BM_ControlHoverRedraw(benchmark::State& state) {
    Window w;
    bool on = false;
    for (auto _ : state) {
        if (on) w.Move(700, 300); else w.Move(w.form->btn1);
        w.PaintDamage();
        on = !on;
    }
}
BENCHMARK(BM_ControlHoverRedraw)->Unit(benchmark::kMicrosecond);

// One arrow key in the open File menu: the key event to the redrawn region.
// The highlight moves down and back up, so every step moves it.
void BM_MenuKeyRedraw(benchmark::State& state) {
    Window w;
    TFormDriver::KeyDown(*w.form, vkF, 0, TShiftState::ssAlt);
    TFormDriver::KeyUp(*w.form, vkF, TShiftState::ssAlt);
    w.PaintDamage();
    bool down = true;
    for (auto _ : state) {
        const TKeyCode key = down ? vkDown : vkUp;
        TFormDriver::KeyDown(*w.form, key, 0, TShiftState::None);
        w.PaintDamage();
        state.PauseTiming();
        TFormDriver::KeyUp(*w.form, key, TShiftState::None);
        state.ResumeTiming();
        down = !down;
    }
    state.counters["menu_open"] = w.form->fraTitleBar->rect_SMBG_File->Visible();
}
BENCHMARK(BM_MenuKeyRedraw)->Unit(benchmark::kMicrosecond);

// Tab moves the focus on to the next sample control: key to redrawn region.
void BM_TabFocusRedraw(benchmark::State& state) {
    Window w(1920, 1080);
    for (auto _ : state) {
        TFormDriver::KeyDown(*w.form, vkTab, 0, TShiftState::None);
        w.PaintDamage();
        state.PauseTiming();
        TFormDriver::KeyUp(*w.form, vkTab, TShiftState::None);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TabFocusRedraw)->Unit(benchmark::kMicrosecond);

// The desktop switching between dark and light, to the redrawn frame: the
// platform delivers the settings, every control hears them, a window that
// follows the colour scheme reads its other theme, is styled anew and is
// drawn whole. (The main window is made to follow it here; the shipped one
// does not.)
void BM_ColourSchemeChangeRedraw(benchmark::State& state) {
    Window w(1920, 1080);
    w.form->FollowColourScheme("themes/light.style", "themes/dark.style");
    TDesktopSettings dark, light;
    dark.colourScheme = TColourScheme::PreferDark;
    light.colourScheme = TColourScheme::PreferLight;
    bool toDark = true;
    for (auto _ : state) {
        w.platform.SetDesktopSettings(toDark ? dark : light);
        toDark = !toDark;
        w.PaintDamage();
    }
}
BENCHMARK(BM_ColourSchemeChangeRedraw)->Unit(benchmark::kMillisecond);

// One tick of the menu timer while the pointer rests on a menu-bar item.
void BM_IdleMenuTimerTick(benchmark::State& state) {
    Window w;
    TfraTitleBar& b = *w.form->fraTitleBar;
    w.OpenFileMenu();
    w.Move(b.lblFile);
    w.PaintDamage();
    long allocations = 0;
    for (auto _ : state) {
        w.platform.VirtualClock().AdvanceMs(100);
        const long before = gAllocations.load();
        w.app.Timers().FireDue();
        allocations += gAllocations.load() - before;
    }
    state.counters["allocs_per_tick"] = benchmark::Counter(double(allocations) / double(state.iterations()));
}
BENCHMARK(BM_IdleMenuTimerTick)->Unit(benchmark::kMicrosecond);

// Press on "文件" to the redrawn frame with its panel, then close it again;
// returns how many times the panel opened in a popup.
long OpenAndCloseFileMenu(benchmark::State& state, Window& w) {
    TfraTitleBar& b = *w.form->fraTitleBar;
    w.Move(b.lblFile);
    w.PaintDamage();
    auto& window = *static_cast<TOffscreenWindow*>(TFormDriver::Handle(*w.form));
    long popups = 0;
    for (auto _ : state) {
        TFormDriver::MouseDown(*w.form, TMouseButton::mbLeft, 80, 48, TShiftState::None);
        w.PaintDamage();
        state.PauseTiming();
        popups += long(window.Popups().size());
        TFormDriver::MouseUp(*w.form, TMouseButton::mbLeft, 80, 48, TShiftState::None);
        w.platform.VirtualClock().AdvanceMs(1000);
        TFormDriver::MouseDown(*w.form, TMouseButton::mbLeft, 80, 48, TShiftState::None);
        TFormDriver::MouseUp(*w.form, TMouseButton::mbLeft, 80, 48, TShiftState::None);
        w.PaintDamage();
        w.platform.VirtualClock().AdvanceMs(1000);
        state.ResumeTiming();
    }
    return popups;
}

void BM_OpenFileMenu(benchmark::State& state) {
    Window w;
    OpenAndCloseFileMenu(state, w);
}
BENCHMARK(BM_OpenFileMenu)->Unit(benchmark::kMicrosecond);

// The same in a 320 x 120 window on a display that shows popups: the panel
// does not fit, and the frame drawn includes the popup's whole image.
void BM_OpenFileMenuInPopup(benchmark::State& state) {
    Window w(320, 120);
    w.platform.SetShowsPopups(true);
    if (OpenAndCloseFileMenu(state, w) != state.iterations())
        state.SkipWithError("the panel did not open in a popup every time");
}
BENCHMARK(BM_OpenFileMenuInPopup)->Unit(benchmark::kMicrosecond);

#ifdef VOSTREL_HAVE_ATK
// A screen reader's "click" on 文件 through ATK's Action interface, to the
// last event sent for the open panel (expanded, showing items...): the
// bridge's pass (the click, the snapshot, the diff, the signals) with an
// in-process listener hooked to every signal the bridge emits, as atk-bridge
// hooks them when a reader listens. Then the panel is closed, untimed.
long gAtkEvents = 0;
gboolean CountEvent(GSignalInvocationHint*, guint, const GValue*, gpointer) {
    ++gAtkEvents;
    return TRUE;
}
void BM_OpenFileMenuWithBridge(benchmark::State& state) {
    Window w;
    TAtkBridge bridge(w.app);
    std::vector<guint> listeners;
    for (const char* e : {"ATK:AtkObject:state-change", "ATK:AtkObject:children-changed",
                          "ATK:AtkObject:property-change", "ATK:AtkComponent:bounds-changed"})
        listeners.push_back(atk_add_global_event_listener(CountEvent, e));
    AtkObject* file = bridge.Object(w.form->fraTitleBar->lblFile);
    if (!file || !ATK_IS_ACTION(file)) return state.SkipWithError("文件 has no click action");
    long events = 0, opened = 0;
    for (auto _ : state) {
        gAtkEvents = 0;
        atk_action_do_action(ATK_ACTION(file), 0);
        bridge.Update();
        state.PauseTiming();
        events += gAtkEvents;
        const TAccessibleNode* n = bridge.Node(w.form->fraTitleBar->lblFile);
        opened += n && Has(n->states, TAccessibleState::Expanded);
        w.PaintDamage();
        w.platform.VirtualClock().AdvanceMs(1000);
        atk_action_do_action(ATK_ACTION(file), 0);
        bridge.Update();
        w.PaintDamage();
        w.platform.VirtualClock().AdvanceMs(1000);
        state.ResumeTiming();
    }
    for (guint id : listeners) atk_remove_global_event_listener(id);
    if (opened != state.iterations()) state.SkipWithError("the click did not open the menu every time");
    state.counters["events"] = benchmark::Counter(double(events) / double(state.iterations()));
}
BENCHMARK(BM_OpenFileMenuWithBridge)->Unit(benchmark::kMicrosecond);
#endif

// One drag step: the move event to the window's new position requested.
void BM_DragStep(benchmark::State& state) {
    Window w;
    TFormDriver::MouseMove(*w.form, 400, 20, TShiftState::None);
    TFormDriver::MouseDown(*w.form, TMouseButton::mbLeft, 400, 20, TShiftState::ssLeft);
    float x = 400;
    for (auto _ : state) {
        x = x == 400 ? 401 : 400;
        TFormDriver::MouseMove(*w.form, x, 20, TShiftState::ssLeft);
    }
}
BENCHMARK(BM_DragStep)->Unit(benchmark::kMicrosecond);

// A shipped theme: file name to the redrawn window.
void BM_LoadTheme(benchmark::State& state) {
    Window w;
    w.form->SetStyleBook(nullptr);
    w.PaintDamage();
    const std::string themes = std::filesystem::path(VOSTREL_SOURCE_DIR) / "themes";
    bool ocean = false;
    for (auto _ : state) {
        ocean = !ocean;
        if (!w.app.StyleManager().SetStyleFromFile(themes + (ocean ? "/ocean.style" : "/dark.style")))
            state.SkipWithError("theme did not load");
        TFormDriver::ApplyPendingStyles(*w.form);
        w.PaintDamage();
    }
}
BENCHMARK(BM_LoadTheme)->Unit(benchmark::kMillisecond);

// The main window built from its layouts (pictures and theme included), as
// at start, without a window on screen.
void BM_CreateMainWindow(benchmark::State& state) {
    RegisterProgramClasses();
    TOffscreenPlatform platform;
    TApplication app{platform};
    app.SetResources(ProgramResources());
    for (auto _ : state) {
        auto* form = new TfrmMain(&app);
        benchmark::DoNotOptimize(form);
        delete form;
    }
}
BENCHMARK(BM_CreateMainWindow)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
