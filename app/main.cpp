// The program's main block.
//
// With VOSTREL_SCREENSHOT=<file.png> set, the first frame is saved to that
// file, its time since start is printed as first-frame-ms=<ms> (with the
// resident memory then as resident-kib=<KiB>), and the
// program ends; with no display it then draws offscreen.
// VOSTREL_REPORT_FIRST_FRAME=1 does the same without writing a picture.
// With VOSTREL_SCREENSHOT_LINGER_MS=<ms> as well, the program runs on that
// long after the first frame before it ends (so that the CPU it uses
// meanwhile can be measured).
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "app/main_form.h"
#include "app/program_classes.h"
#include "gui/core/timer.h"
#include "gui/form/application.h"
#include "gui/loader/class_registry.h"
#include "gui/platform/sdl/sdl_platform.h"
#include "program_identity.h"
#ifdef VOSTREL_HAVE_ATK
#include "gui/platform/atk/accessibility.h"
#endif

using namespace vostrel;

// Wall-clock time now, so a benchmark can time from before the process began.
static long long RealtimeMicros() {
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return t.tv_sec * 1000000LL + t.tv_nsec / 1000;
}

// Resident memory right now, for the start-up figures.
static long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

namespace {

// Closes a form when its timer fires.
class TCloser : public TComponent {
public:
    TCloser(TForm& form, int afterMs) : TComponent(&form), fForm(form) {
        auto* timer = new TTimer(this);
        timer->SetInterval(afterMs);
        timer->OnTimer = TNotifyEvent(this, &TCloser::Close);
    }
    void Close(TObject*) { fForm.Close(); }

private:
    TForm& fForm;
};

}  // namespace

int main(int argc, char** argv) {
    // Answered before SDL is touched, so it works without a display.
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    if (const auto answer = AnswerCommandLine(args)) {
        std::fputs(answer->Out.c_str(), stdout);
        std::fputs(answer->Err.c_str(), stderr);
        return answer->ExitStatus;
    }
    const char* screenshot = std::getenv("VOSTREL_SCREENSHOT");
    const bool report = screenshot || std::getenv("VOSTREL_REPORT_FIRST_FRAME");
    int status = 0;
    try {
        RegisterProgramClasses();
        TSdlPlatform platform(report ? TSdlPlatform::TDisplay::OffscreenIfNone : TSdlPlatform::TDisplay::Required,
                              VOSTREL_APP_ID);
        // The figures are taken when the frame is on screen, before the
        // screenshot is written.
        long long presentedMs = 0, presentedAt = 0;
        long residentKiB = 0;
        if (report)
            platform.SetScreenshotOnFirstFrame(
                screenshot ? screenshot : "",
                [&](int64_t microsSinceStart) {
                    presentedAt = RealtimeMicros();
                    presentedMs = microsSinceStart / 1000;
                    residentKiB = ResidentKiB();
                },
                [&](TForm& form, bool written) {
                    std::printf("first-frame-ms=%lld\nfirst-frame-at-us=%lld\nresident-kib=%ld\n", presentedMs,
                                presentedAt, residentKiB);
                    std::fflush(stdout);
                    if (!written) status = 1;
                    const char* linger = std::getenv("VOSTREL_SCREENSHOT_LINGER_MS");
                    const int lingerMs = linger ? std::atoi(linger) : 0;
                    if (lingerMs > 0 && written)
                        new TCloser(form, lingerMs);
                    else
                        form.Close();
                });
        TApplication application(platform);
        application.SetTitle("Vostrel");
        application.SetResources(ProgramResources());
        TfrmMain* frmMain = nullptr;
        application.Initialize();
        application.CreateForm(frmMain);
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
    return status;
}
