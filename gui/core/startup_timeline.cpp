/*
 * Keeps a startup timeline for reporting. StartupStamp notes the first time a named point is
 * reached, and TStartupSpan adds each scope's duration to a per-name count and sum.
 * TakeStartupTimeline writes both out once as text lines and turns recording off. All of this
 * shares one TTimeline, which is on only when one of two environment variables is set when it is
 * made.
 */
#include "gui/core/internal/startup_timeline.h"

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace vostrel {

namespace {

int64_t RealtimeMicros() {
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return int64_t(t.tv_sec) * 1000000 + t.tv_nsec / 1000;
}

struct TStamp {
    const char* what;
    int64_t at;
};

struct TTotal {
    const char* what;
    int count;
    int64_t micros;
};

struct TTimeline {
    bool on = std::getenv("VOSTREL_REPORT_FIRST_FRAME") || std::getenv("VOSTREL_SCREENSHOT");
    std::vector<TStamp> stamps;
    std::vector<TTotal> totals;
};

TTimeline& Timeline() {
    // A function-local static is made on first use, so the static-init stamp below works whatever
    // order other files' statics are made in.
    static TTimeline timeline;
    return timeline;
}

// The earliest the program's own code runs: static initialisation.
const bool kStartedStamp = [] {
    StartupStamp("static-init");
    return true;
}();

}  // namespace

bool StartupTimelineOn() { return Timeline().on; }

void StartupStamp(const char* what) {
    TTimeline& t = Timeline();
    if (!t.on) return;
    // Stamps are matched by string content, so a point reached again keeps its first time.
    for (const TStamp& s : t.stamps)
        if (!std::strcmp(s.what, what)) return;
    t.stamps.push_back({what, RealtimeMicros()});
}

TStartupSpan::TStartupSpan(const char* what) : fWhat(what) {
    // A span is timed only while recording is on, and the destructor also skips it once
    // TakeStartupTimeline has turned recording off.
    if (Timeline().on) fStart = RealtimeMicros();
}

TStartupSpan::~TStartupSpan() {
    TTimeline& t = Timeline();
    if (fStart < 0 || !t.on) return;
    const int64_t took = RealtimeMicros() - fStart;
    for (TTotal& total : t.totals)
        if (!std::strcmp(total.what, fWhat)) {
            ++total.count;
            total.micros += took;
            return;
        }
    t.totals.push_back({fWhat, 1, took});
}

std::string TakeStartupTimeline() {
    TTimeline& t = Timeline();
    std::string out;
    if (!t.on) return out;
    // Recording is turned off first so that spans still open and later stamps add nothing, and the
    // timeline is written only once.
    t.on = false;
    // The output lines read as "startup-stamp=name@microseconds" and
    // "startup-total=name:count:microseconds".
    for (const TStamp& s : t.stamps) out += "startup-stamp=" + std::string(s.what) + "@" + std::to_string(s.at) + "\n";
    for (const TTotal& total : t.totals)
        out += "startup-total=" + std::string(total.what) + ":" + std::to_string(total.count) + ":" +
               std::to_string(total.micros) + "\n";
    t.stamps.clear();
    t.totals.clear();
    return out;
}

}  // namespace vostrel
