// A small program on the title bar: one window that shows a text file,
// with a menu of its own. The same start-up figures as the main program
// (VOSTREL_SCREENSHOT, VOSTREL_REPORT_FIRST_FRAME: TFirstFrameReport).
#include <cstdio>
#include <exception>
#include <string_view>
#include <vector>

#include "examples/text_viewer/viewer_command_line.h"
#include "examples/text_viewer/viewer_form.h"
#include "examples/text_viewer/viewer_resources.h"
#include "gui/form/application.h"
#include "gui/loader/class_registry.h"
#include "gui/platform/sdl/first_frame_report.h"
#include "gui/platform/sdl/sdl_platform.h"
#include "titlebar/use_title_bar.h"
#ifdef VOSTREL_HAVE_ATK
#include "gui/platform/atk/accessibility.h"
#endif

using namespace vostrel;

int main(int argc, char** argv) {
    // Answered before SDL is touched, so it works without a display.
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const TCommandLine commandLine = ViewerCommandLine(args);
    if (const auto& answer = commandLine.Answer) {
        std::fputs(answer->Out.c_str(), stdout);
        std::fputs(answer->Err.c_str(), stderr);
        return answer->ExitStatus;
    }
    TFirstFrameReport report;
    try {
        // Its window class (X11) and app id (Wayland): what a desktop entry names.
        TSdlPlatform platform(report.Display(), "io.github.vostrel.TextViewer");
        report.Attach(platform);
        TApplication application(platform);
        application.SetTitle(TfrmViewer::kCaption);
        if (commandLine.Has(kRightToLeftOption)) application.SetBiDiMode(TBiDiMode::RightToLeft);
        application.SetResources(TextViewerResources());
        UseTitleBar(application);
        RegisterTextViewerClasses();
        TfrmViewer* frmViewer = nullptr;
        application.Initialize();
        application.CreateForm(frmViewer);
        // A file that cannot be shown is said, and the window opens all the same.
        if (commandLine.File)
            if (const auto why = frmViewer->ShowFile(*commandLine.File))
                std::fprintf(stderr, "vostrel-text-viewer: %s: %s\n", commandLine.File->c_str(), why->c_str());
#ifdef VOSTREL_HAVE_ATK
        // Read by screen readers as the main program is; nothing until one listens.
        TAccessibility accessibility(application);
#endif
        application.Run();
    } catch (const ELayoutError& e) {
        std::fprintf(stderr, "vostrel-text-viewer: %s\n", e.what());
        return 1;
    } catch (const ESdlError& e) {
        std::fprintf(stderr, "vostrel-text-viewer: %s\n", e.what());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vostrel-text-viewer: unexpected error: %s\n", e.what());
        return 1;
    }
    return report.Failed() ? 1 : 0;
}
