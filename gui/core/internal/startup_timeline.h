#pragma once
#include <cstdint>
#include <string>

namespace vostrel {

/// Where the time before the first frame goes: named stamps (the first time
/// each is reached) and named totals (time summed over every pass, with the
/// count), kept only when the environment asks for start-up figures
/// (`VOSTREL_REPORT_FIRST_FRAME` or `VOSTREL_SCREENSHOT`); otherwise each
/// call is one test of a flag. Times are wall-clock microseconds, so that a
/// benchmark can set them against the moment it started the process.
bool StartupTimelineOn();

/// Records the first time `what` is reached (later ones are ignored).
void StartupStamp(const char* what);

/// Adds the time from its making to its end to the total named `what`.
class TStartupSpan {
public:
    explicit TStartupSpan(const char* what);
    ~TStartupSpan();
    TStartupSpan(const TStartupSpan&) = delete;
    TStartupSpan& operator=(const TStartupSpan&) = delete;

private:
    const char* fWhat;
    int64_t fStart = -1;
};

/// Stops recording (the first frame is up) and returns what was recorded,
/// a line each: `startup-stamp=<what>@<us>` in the order reached, then
/// `startup-total=<what>:<count>:<us>`. Empty when the timeline is off.
std::string TakeStartupTimeline();

}  // namespace vostrel
