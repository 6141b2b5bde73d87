// TWeak: a pointer held by a non-owner reads null once its target is freed.
#include <gtest/gtest.h>

#include <memory>

#include "gui/core/component.h"

using namespace vostrel;

namespace {

class THolder : public TComponent {
public:
    THolder() : TComponent(nullptr) {}
    TWeak<TComponent> plain;
    TWeak<TComponent> told{TNotifyEvent(this, &THolder::Freed)};
    TComponent* readAtCallback = reinterpret_cast<TComponent*>(1);
    TObject* freedSender = nullptr;
    int freedCalls = 0;
    void Freed(TObject* sender) {
        ++freedCalls;
        freedSender = sender;
        readAtCallback = told;
    }
};

TEST(WeakHandle, ReadsNullOnceTheTargetIsFreedAndTellsItsHolder) {
    THolder h;
    auto* a = new TComponent(nullptr);
    h.plain = a;
    h.told = a;
    EXPECT_EQ(h.plain.Get(), a);
    delete a;
    EXPECT_EQ(h.plain.Get(), nullptr);
    EXPECT_EQ(h.told.Get(), nullptr);
    EXPECT_EQ(h.freedCalls, 1);
    EXPECT_EQ(h.freedSender, a);  // compared, never read
    EXPECT_EQ(h.readAtCallback, nullptr);
}

TEST(WeakHandle, ResetOrRepointedHandlesForgetTheirOldTarget) {
    THolder h;
    auto* a = new TComponent(nullptr);
    auto* b = new TComponent(nullptr);
    h.told = a;
    h.told = b;  // a is no longer watched
    delete a;
    EXPECT_EQ(h.told.Get(), b);
    EXPECT_EQ(h.freedCalls, 0);
    h.told = nullptr;
    delete b;
    EXPECT_EQ(h.freedCalls, 0);
}

TEST(WeakHandle, AHandleFreedBeforeItsTargetLeavesNothingBehind) {
    auto* target = new TComponent(nullptr);
    auto early = std::make_unique<THolder>();
    auto late = std::make_unique<THolder>();
    early->plain = target;
    late->plain = target;
    early.reset();  // its link must leave the target's list
    delete target;  // ASan: no write into the freed holder
    EXPECT_EQ(late->plain.Get(), nullptr);
}

}  // namespace
