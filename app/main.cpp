// The program's main block.
//
// VOSTREL_SCREENSHOT and VOSTREL_REPORT_FIRST_FRAME report the start-up
// figures and end the program after its first frame (TFirstFrameReport).
#include <cstdio>
#include <exception>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "app/main_form.h"
#include "app/program_classes.h"
#include "gui/core/internal/startup_timeline.h"
#include "gui/form/application.h"
#include "gui/loader/class_registry.h"
#include "gui/paint/font_check.h"
#include "gui/platform/sdl/first_frame_report.h"
#include "gui/platform/sdl/sdl_platform.h"
#include "program_identity.h"
#ifdef VOSTREL_HAVE_ATK
#include "gui/platform/atk/accessibility.h"
#endif

using namespace vostrel;

int main(int argc, char** argv) {
    // Answered before SDL is touched, so it works without a display.
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    if (const auto answer = AnswerCommandLine(args)) {
        std::fputs(answer->Out.c_str(), stdout);
        std::fputs(answer->Err.c_str(), stderr);
        return answer->ExitStatus;
    }
    StartupStamp("main");
    TFirstFrameReport report;
    try {
        RegisterProgramClasses();
        StartupStamp("classes-registered");
        TSdlPlatform platform(report.Display(), VOSTREL_APP_ID);
        StartupStamp("sdl-ready");
        // Fontconfig's load overlaps building the window. Not earlier: SDL's
        // start may fork (libdbus launching a session bus where none runs),
        // and a fork while another thread holds a lock can leave the child
        // stuck before its exec, and SDL waiting on it for good.
        LoadFontsInBackground();
        report.Attach(platform);
        TApplication application(platform);
        application.SetTitle("Vostrel");
        application.SetResources(ProgramResources());
        TfrmMain* frmMain = nullptr;
        application.Initialize();
        application.CreateForm(frmMain);
        StartupStamp("main-form-made");
#ifdef VOSTREL_HAVE_ATK
        // Costs nothing until an assistive technology listens.
        TAccessibility accessibility(application);
#endif
        application.Run();
    } catch (const ELayoutError& e) {
        std::fprintf(stderr, "vostrel: %s\n", e.what());
        return 1;
    } catch (const ESdlError& e) {
        std::fprintf(stderr, "vostrel: %s\n", e.what());
        return 1;
    } catch (const std::exception& e) {
        // Nothing the program throws on purpose gets here: say what it was.
        std::fprintf(stderr, "vostrel: unexpected error: %s\n", e.what());
        return 1;
    } catch (...) {
        std::fprintf(stderr, "vostrel: unexpected error of unknown kind\n");
        return 1;
    }
    return report.Failed() ? 1 : 0;
}
