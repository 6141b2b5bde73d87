#include "tests/stress/stress_shrink.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>

#include "tests/stress/stress_session.h"

namespace vostrel::stress {

TOutcome Replay(const TSteps& steps, const std::string& png) {
    TCounts counts;
    TSession session(counts);
    try {
        session.Start();
        for (const TStep& st : steps) {
            session.Apply(st);
            session.Check();
        }
        if (!png.empty()) {
            session.Apply(*ParseStep("paint"));
            cairo_surface_write_to_png(session.Window().Frame(), png.c_str());
        }
    } catch (const TFailure& f) {
        return {TOutcome::Kind::Broke, f.name, f.message};
    } catch (const std::exception& e) {
        return {TOutcome::Kind::Broke, "exception", e.what()};
    }
    return {};
}

namespace {

// Whether `steps` still breaks `name`, replayed in a child process. The
// child ends with _exit: no leak report or destructor may change its word.
bool StillBreaks(const TSteps& steps, const std::string& name) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) return Replay(steps).name == name;
    if (child == 0) {
        alarm(120);
        const TOutcome o = Replay(steps);
        _exit(o.kind == TOutcome::Kind::Broke && o.name == name ? 10 : 0);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
    }
    if (WIFSIGNALED(status)) return name == std::string("signal ") + strsignal(WTERMSIG(status));
    return WIFEXITED(status) && WEXITSTATUS(status) == 10;
}

}  // namespace

TSteps Shrink(const TSteps& failing, const std::string& name, int& tries, double budgetSeconds) {
    const auto start = std::chrono::steady_clock::now();
    auto inBudget = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() < budgetSeconds;
    };
    auto breaks = [&](const TSteps& s) {
        ++tries;
        return StillBreaks(s, name);
    };
    // Most failures need only the last few steps from a fresh window: try
    // growing tails first, which is cheap, before cutting in the middle.
    TSteps best = failing;
    for (size_t tail = 8; tail < failing.size() && inBudget(); tail *= 2) {
        TSteps t(failing.end() - ptrdiff_t(tail), failing.end());
        if (breaks(t)) {
            best = std::move(t);
            break;
        }
    }
    // Delta debugging: drop each chunk in turn, in finer chunks each round.
    size_t n = 2;
    while (best.size() >= 2 && inBudget()) {
        const size_t chunk = (best.size() + n - 1) / n;
        bool cut = false;
        for (size_t i = 0; i < best.size() && !cut && inBudget(); i += chunk) {
            TSteps without;
            without.insert(without.end(), best.begin(), best.begin() + ptrdiff_t(i));
            without.insert(without.end(), best.begin() + ptrdiff_t(std::min(best.size(), i + chunk)), best.end());
            if (breaks(without)) {
                best = std::move(without);
                n = std::max<size_t>(n - 1, 2);
                cut = true;
            }
        }
        if (cut) continue;
        if (n >= best.size()) break;
        n = std::min(best.size(), n * 2);
    }
    // Last, each step alone.
    for (size_t i = 0; i < best.size() && inBudget();) {
        TSteps without = best;
        without.erase(without.begin() + ptrdiff_t(i));
        if (breaks(without))
            best = std::move(without);
        else
            ++i;
    }
    return best;
}

}  // namespace vostrel::stress
