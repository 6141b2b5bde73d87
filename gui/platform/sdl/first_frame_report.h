#pragma once
#include "gui/platform/sdl/sdl_platform.h"

namespace vostrel {

/// The start-up figures every program on the SDL platform reports the same
/// way, so a benchmark can put any of them beside the bare baseline.
///
/// With `VOSTREL_SCREENSHOT=<file.png>` set, the first frame is saved to that
/// file, its time since start is printed as `first-frame-ms=<ms>` (its wall
/// clock time as `first-frame-at-us=<us>`, with the resident memory then as
/// `resident-kib=<KiB>`), and the window is closed; with no display it then
/// draws offscreen. VOSTREL_REPORT_FIRST_FRAME=1 does the same without
/// writing a picture. With `VOSTREL_SCREENSHOT_LINGER_MS=<ms>` as well, the
/// window stays that long after the first frame before it closes (so that
/// the CPU used meanwhile can be measured). Either variable also prints the
/// start-up timeline (`startup-stamp=` and `startup-total=` lines, see
/// docs/ARCHITECTURE.md, Start-up).
class TFirstFrameReport {
public:
    /// Reads the environment.
    TFirstFrameReport();
    TFirstFrameReport(const TFirstFrameReport&) = delete;
    TFirstFrameReport& operator=(const TFirstFrameReport&) = delete;

    /// Whether the environment asks for a report.
    bool Wanted() const { return fWanted; }
    /// What the platform is to be made with: a report runs without a display too.
    TSdlPlatform::TDisplay Display() const;
    /// Arranges the report on the platform's first frame when one is wanted.
    /// The report must outlive the platform's run.
    void Attach(TSdlPlatform& platform);
    /// The screenshot was asked for and could not be written.
    bool Failed() const { return fFailed; }

private:
    void Presented(int64_t microsSinceStart);
    void Done(TForm& form, bool written);

    const char* fScreenshot = nullptr;
    bool fWanted = false;
    bool fFailed = false;
    long long fPresentedMs = 0;
    long long fPresentedAtMicros = 0;
    long fResidentKiB = 0;
};

}  // namespace vostrel
