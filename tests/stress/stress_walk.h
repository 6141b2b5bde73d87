#pragma once
// The random walk: draws the next action from one seeded generator and
// writes it down as steps (a click is a press and a release, Alt+F is
// Alt held around F). Targets are read from the session's window as it
// is, biased towards the title bar's parts.
#include <cstdint>
#include <random>

#include "tests/stress/stress_session.h"

namespace vostrel::stress {

class TWalk {
public:
    explicit TWalk(uint64_t seed) : fGen(seed) {}
    // The steps of the next action, in order.
    TSteps Next(TSession& s);

private:
    int Below(int n) { return int(fGen() % uint64_t(n)); }
    bool Chance(int inN) { return Below(inN) == 0; }
    double Between(double lo, double hi) { return lo + double(fGen() >> 11) * 0x1.0p-53 * (hi - lo); }
    int Weighted(std::initializer_list<int> weights);
    template <typename T>
    T Pick(const std::vector<T>& v) { return v[size_t(Below(int(v.size())))]; }

    void Pointer(TSession& s, TSteps& out);
    void Keys(TSession& s, TSteps& out);
    void WindowManager(TSession& s, TSteps& out);
    void Accessible(TSession& s, TSteps& out);
    TPointF Target(TSession& s);
    TPointF PointIn(const TControl* c);
    int AnyButton();

    std::mt19937_64 fGen;
};

}  // namespace vostrel::stress
