// TEvent: a handler that is a method reference or any callable, kept as a
// comparable value that can be saved, swapped and put back.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "gui/core/events.h"

using namespace vostrel;

namespace {

using TTextEvent = TEvent<int, const std::string&>;

struct TReceiver : TObject {
    std::vector<std::string> heard;
    void First(int n, const std::string& s) { heard.push_back("first " + std::to_string(n) + s); }
    void Second(int n, const std::string& s) { heard.push_back("second " + std::to_string(n) + s); }
};

}  // namespace

TEST(Event, ComparesMethodsByReceiverAndMember) {
    TReceiver a, b;
    const TTextEvent first(&a, &TReceiver::First);
    EXPECT_EQ(first, TTextEvent(&a, &TReceiver::First));
    EXPECT_NE(first, TTextEvent(&a, &TReceiver::Second));
    EXPECT_NE(first, TTextEvent(&b, &TReceiver::First));
    EXPECT_NE(first, TTextEvent());
    EXPECT_EQ(first.Method(), (TMethodRef<int, const std::string&>(&a, &TReceiver::First)));
    EXPECT_EQ(TTextEvent(), TTextEvent(nullptr));
}

TEST(Event, CallableEqualsOnlyCopiesOfItsOwnAssignment) {
    int calls = 0;
    auto count = [&](int, const std::string&) { ++calls; };
    const TTextEvent one = count;
    const TTextEvent copy = one;
    const TTextEvent again = count;  // the same lambda, assigned anew
    EXPECT_TRUE(one.Assigned());
    EXPECT_FALSE(one.Method().Assigned());
    EXPECT_EQ(one, copy);
    EXPECT_NE(one, again);
    EXPECT_NE(one, TTextEvent());
    copy(1, "x");
    again(2, "y");
    EXPECT_EQ(calls, 2);
}

// What a component does to hook an event for a while: save the host's
// handler, put its own, and give the saved one back, for either kind.
TEST(Event, SwapAndRestoreBothKinds) {
    TReceiver r;
    std::vector<std::string> lambdaHeard;
    const TTextEvent method(&r, &TReceiver::First);
    const TTextEvent lambda = [&](int n, const std::string& s) { lambdaHeard.push_back(std::to_string(n) + s); };
    for (const TTextEvent& host : {method, lambda}) {
        TTextEvent event = host;
        TTextEvent saved = TTextEvent(&r, &TReceiver::Second);
        std::swap(event, saved);
        EXPECT_EQ(saved, host);
        event(1, "a");  // the interceptor's
        event = saved;
        EXPECT_EQ(event, host);
        event(2, "b");  // the host's again
    }
    EXPECT_EQ(r.heard, (std::vector<std::string>{"second 1a", "first 2b", "second 1a"}));
    EXPECT_EQ(lambdaHeard, std::vector<std::string>{"2b"});
}

TEST(Event, UnassignedCallDoesNothingAndHandlerMayReassign) {
    TTextEvent event;
    event(0, "");  // no handler: nothing happens
    std::string seen;
    event = [&](int, const std::string& s) {
        event = nullptr;  // the running handler is kept alive for its call
        seen = s + " done";
    };
    event(1, "first");
    EXPECT_EQ(seen, "first done");
    EXPECT_FALSE(event.Assigned());
}
