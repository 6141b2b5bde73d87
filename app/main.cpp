// The program's main block.
#include <cstdio>

#include "app/main_form.h"
#include "app/program_classes.h"
#include "gui/form/application.h"
#include "gui/loader/class_registry.h"
#include "gui/platform/offscreen/offscreen_platform.h"

int main() {
    RegisterProgramClasses();
    TOffscreenPlatform platform;
    TApplication application(platform);
    application.SetResources(ProgramResources());
    TfrmMain* frmMain = nullptr;
    try {
        application.Initialize();
        application.CreateForm(frmMain);
    } catch (const ELayoutError& e) {
        std::fprintf(stderr, "vostrel: %s\n", e.what());
        return 1;
    }
    std::printf("vostrel: main window built (%d × %d)\n", frmMain->ClientWidth(), frmMain->ClientHeight());
    return 0;
}
