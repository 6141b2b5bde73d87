// A small program on the title bar: one window that shows a text file,
// with a menu of its own. The same start-up figures as the main program
// (VOSTREL_SCREENSHOT, VOSTREL_REPORT_FIRST_FRAME: TFirstFrameReport).
#include <cstdio>
#include <exception>

#include "examples/text_viewer/viewer_form.h"
#include "examples/text_viewer/viewer_resources.h"
#include "gui/form/application.h"
#include "gui/loader/class_registry.h"
#include "gui/platform/sdl/first_frame_report.h"
#include "gui/platform/sdl/sdl_platform.h"
#include "titlebar/use_title_bar.h"

using namespace vostrel;

int main() {
    TFirstFrameReport report;
    try {
        // Its window class (X11) and app id (Wayland): what a desktop entry names.
        TSdlPlatform platform(report.Display(), "io.github.vostrel.TextViewer");
        report.Attach(platform);
        TApplication application(platform);
        application.SetTitle(TfrmViewer::kCaption);
        application.SetResources(TextViewerResources());
        UseTitleBar(application);
        RegisterTextViewerClasses();
        TfrmViewer* frmViewer = nullptr;
        application.Initialize();
        application.CreateForm(frmViewer);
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
