#pragma once
// Cuts a failing step list down: delta debugging over the steps, each
// candidate replayed from a fresh window in a child process (so that a
// candidate which crashes or hangs costs only itself), kept when it breaks
// the same invariant.
#include <string>

#include "tests/stress/stress_steps.h"

namespace vostrel::stress {

// How a replay ended: passed, broke invariant `name`, or did not finish.
struct TOutcome {
    enum class Kind { Passed, Broke, Crashed } kind = Kind::Passed;
    std::string name;  // the invariant, or the signal
    std::string message;
};

// Replays `steps` from the first window, checking after each; in this
// process. With `png`, the window as it then is is drawn there.
TOutcome Replay(const TSteps& steps, const std::string& png = {});

// The shortest list found that still breaks `name`; `tries` counts replays.
TSteps Shrink(const TSteps& failing, const std::string& name, int& tries, double budgetSeconds);

}  // namespace vostrel::stress
