/*
 * Reads the environment to decide whether a first-frame report is wanted, then hooks two callbacks
 * into the SDL platform's first-frame screenshot. Presented records the elapsed time, the
 * wall-clock time and the resident memory when the frame is shown. Done then prints these with the
 * start-up timeline and closes the form, either at once or after a linger delay through a
 * timer-driven closer.
 */
#include "gui/platform/sdl/first_frame_report.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

#include "gui/core/internal/startup_timeline.h"
#include "gui/core/timer.h"
#include "gui/form/form.h"

namespace vostrel {

namespace {

// Wall-clock time now, so a benchmark can time from before the process began.
long long RealtimeMicros() {
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    // Seconds and nanoseconds are combined into microseconds: 2 s and 5,000,000 ns give 2,005,000.
    return t.tv_sec * 1000000LL + t.tv_nsec / 1000;
}

// Resident memory right now.
long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    // It yields 0 when the file cannot be read or has no VmRSS line.
    return 0;
}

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

TFirstFrameReport::TFirstFrameReport()
    : fScreenshot(std::getenv("VOSTREL_SCREENSHOT")),
      fWanted(fScreenshot || std::getenv("VOSTREL_REPORT_FIRST_FRAME")) {}

TSdlPlatform::TDisplay TFirstFrameReport::Display() const {
    // With OffscreenIfNone, a report can run without a display.
    return fWanted ? TSdlPlatform::TDisplay::OffscreenIfNone : TSdlPlatform::TDisplay::Required;
}

void TFirstFrameReport::Attach(TSdlPlatform& platform) {
    if (!fWanted) return;
    // With only VOSTREL_REPORT_FIRST_FRAME set, an empty path is passed.
    platform.SetScreenshotOnFirstFrame(
        fScreenshot ? fScreenshot : "", [this](int64_t micros) { Presented(micros); },
        [this](TForm& form, bool written) { Done(form, written); });
}

// The figures are taken when the frame is on screen, before the screenshot
// is written.
void TFirstFrameReport::Presented(int64_t microsSinceStart) {
    StartupStamp("first-frame");
    fPresentedAtMicros = RealtimeMicros();
    fPresentedMs = microsSinceStart / 1000;
    fResidentKiB = ResidentKiB();
}

void TFirstFrameReport::Done(TForm& form, bool written) {
    std::printf("first-frame-ms=%lld\nfirst-frame-at-us=%lld\nresident-kib=%ld\n%s", fPresentedMs,
                fPresentedAtMicros, fResidentKiB, TakeStartupTimeline().c_str());
    std::fflush(stdout);
    if (!written) fFailed = true;
    const char* linger = std::getenv("VOSTREL_SCREENSHOT_LINGER_MS");
    const int lingerMs = linger ? std::atoi(linger) : 0;
    // Lingering needs a positive value and a written frame. A non-numeric value parses to 0 with
    // atoi, so the form closes at once.
    if (lingerMs > 0 && written)
        new TCloser(form, lingerMs);
    else
        form.Close();
}

}  // namespace vostrel
