// Opening the 文件 panel on a real display (run under Xvfb, or sway): from
// the press to the frame on screen, with the panel in a popup of its own (a
// 320 x 120 window, where it does not fit) and in the window (860 x 385),
// in the same run. SDL presents synchronously on X11 (the pixels are at the
// server when the paint returns) and maps a popup before it returns.
#include <benchmark/benchmark.h>

#include "app/main_form.h"
#include "app/program_classes.h"
#include "gui/form/application.h"
#include "gui/form/internal/form_internal.h"
#include "gui/form/popup_areas.h"
#include "gui/platform/sdl/sdl_platform.h"

using namespace vostrel;

namespace {

void OpenFileMenu(benchmark::State& state, int width, int height) {
    TSdlPlatform platform;
    TApplication app(platform);
    RegisterProgramClasses();
    app.SetResources(ProgramResources());
    TfrmMain* form = nullptr;
    app.CreateForm(form);
    form->Show();
    form->SetClientSize(width, height);
    TControl* file = form->fraTitleBar->lblFile;
    const TRectF r = file->AbsoluteRect();
    const float x = (r.Left + r.Right) / 2, y = (r.Top + r.Bottom) / 2;
    TFormDriver::MouseMove(*form, x, y, TShiftState::None);
    platform.PaintDamaged();
    long popups = 0;
    for (auto _ : state) {
        TFormDriver::MouseDown(*form, TMouseButton::mbLeft, x, y, TShiftState::None);
        TFormDriver::MouseUp(*form, TMouseButton::mbLeft, x, y, TShiftState::None);
        platform.PaintDamaged();
        state.PauseTiming();
        popups += long(PopupAreas(*form).size());
        // The second press closes it; the loop's pass lets the display settle.
        TFormDriver::MouseDown(*form, TMouseButton::mbLeft, x, y, TShiftState::None);
        TFormDriver::MouseUp(*form, TMouseButton::mbLeft, x, y, TShiftState::None);
        platform.PaintDamaged();
        platform.WaitAndDispatch(platform.Clock().NowMicros() + 2000);
        state.ResumeTiming();
    }
    state.counters["popups"] = benchmark::Counter(double(popups) / double(state.iterations()));
    form->Close();
}

void BM_OpenPanelInPopup(benchmark::State& state) { OpenFileMenu(state, 320, 120); }
void BM_OpenPanelInWindow(benchmark::State& state) { OpenFileMenu(state, 860, 385); }
BENCHMARK(BM_OpenPanelInWindow)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenPanelInPopup)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
