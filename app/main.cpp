// The program's main block.
//
// With VOSTREL_SCREENSHOT=<file.png> set, the first frame is saved to that
// file, its time since start is printed as first-frame-ms=<ms>, and the
// program ends; with no display it then draws offscreen.
#include <cstdio>
#include <cstdlib>

#include "app/main_form.h"
#include "app/program_classes.h"
#include "gui/form/application.h"
#include "gui/loader/class_registry.h"
#include "gui/platform/sdl/sdl_platform.h"

int main() {
    RegisterProgramClasses();
    const char* screenshot = std::getenv("VOSTREL_SCREENSHOT");
    int status = 0;
    try {
        TSdlPlatform platform(screenshot ? TSdlPlatform::TDisplay::OffscreenIfNone : TSdlPlatform::TDisplay::Required);
        if (screenshot)
            platform.SetScreenshotOnFirstFrame(screenshot, [&status](TForm& form, bool written, int64_t ms) {
                std::printf("first-frame-ms=%lld\n", static_cast<long long>(ms));
                std::fflush(stdout);
                if (!written) status = 1;
                form.Close();
            });
        TApplication application(platform);
        application.SetResources(ProgramResources());
        TfrmMain* frmMain = nullptr;
        application.Initialize();
        application.CreateForm(frmMain);
        application.Run();
    } catch (const ELayoutError& e) {
        std::fprintf(stderr, "vostrel: %s\n", e.what());
        return 1;
    } catch (const ESdlError& e) {
        std::fprintf(stderr, "vostrel: %s\n", e.what());
        return 1;
    }
    return status;
}
