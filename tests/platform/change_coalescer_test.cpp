// Changes announced in bursts are acted on at most once per interval, and
// the last one always, soon after it.
#include "gui/platform/change_coalescer.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vostrel;

namespace {

constexpr int64_t kMs = 1000;

// Plays a loop that wakes for each announcement and at each due time.
std::vector<int64_t> ActedAt(const std::vector<int64_t>& changes, int64_t interval, int64_t until) {
    TChangeCoalescer c(interval);
    std::vector<int64_t> acted;
    size_t next = 0;
    for (int64_t now = 0; now <= until; now += kMs) {
        while (next < changes.size() && changes[next] <= now) c.Changed(changes[next++]);
        if (c.TakeDue(now)) acted.push_back(now);
    }
    return acted;
}

TEST(ChangeCoalescer, ABurstIsReadAtMostOncePerIntervalAndItsLastChangeAlways) {
    // 50 changes a second for a second, then quiet.
    std::vector<int64_t> burst;
    for (int64_t t = 0; t < 1000 * kMs; t += 20 * kMs) burst.push_back(t);
    const std::vector<int64_t> acted = ActedAt(burst, 200 * kMs, 3000 * kMs);
    EXPECT_EQ(acted.front(), 0);  // the first change at once
    for (size_t i = 1; i < acted.size(); ++i) EXPECT_GE(acted[i] - acted[i - 1], 200 * kMs);
    EXPECT_LE(acted.size(), 6u);
    // The last change (at 980 ms) is read after it came.
    EXPECT_GE(acted.back(), burst.back());
    EXPECT_LE(acted.back(), burst.back() + 200 * kMs);
}

TEST(ChangeCoalescer, ChangesFarApartAreEachReadAtOnce) {
    EXPECT_EQ(ActedAt({0, 500 * kMs, 1200 * kMs}, 200 * kMs, 2000 * kMs),
              (std::vector<int64_t>{0, 500 * kMs, 1200 * kMs}));
    EXPECT_TRUE(ActedAt({}, 200 * kMs, 1000 * kMs).empty());
}

}  // namespace
