// Ownership, parents and children, method references, role-key strings.
#include <gtest/gtest.h>

#include <string>

#include "gui/controls/layout.h"
#include "gui/controls/shapes.h"
#include "gui/core/strings.h"

using namespace vostrel;

namespace {

// TWatched counts its own destruction through a shared counter, so a test can tell how many
// components were freed and whether any was freed twice.
class TWatched : public TComponent {
public:
    TWatched(TComponent* owner, int* deaths) : TComponent(owner), fDeaths(deaths) {}
    // The counter must outlive every TWatched that points at it, since each destructor writes
    // through it.
    ~TWatched() override { ++*fDeaths; }

private:
    int* fDeaths;
};

// The owner lists a and b in creation order; deleting a first takes it off that list, so deleting
// the owner then frees only b, and the count ends at 2.
TEST(Ownership, OwnerFreesOwnedInCreationListAndUnlinksEarlyDeaths) {
    int deaths = 0;
    auto* owner = new TComponent(nullptr);
    auto* a = new TWatched(owner, &deaths);
    auto* b = new TWatched(owner, &deaths);
    a->SetName("a");
    b->SetName("b");
    ASSERT_EQ(owner->ComponentCount(), 2);
    EXPECT_EQ(owner->Components(0), a);
    EXPECT_EQ(owner->FindComponent("b"), b);
    delete a;  // leaves its owner's list
    EXPECT_EQ(owner->ComponentCount(), 1);
    EXPECT_EQ(owner->Components(0), b);
    delete owner;
    EXPECT_EQ(deaths, 2);
}

// Each logs its name as it is freed, before what it owns goes.
class TLogged : public TComponent {
public:
    TLogged(TComponent* owner, const char* name, std::string* log) : TComponent(owner), fLog(log) { SetName(name); }
    // A derived destructor body runs before TComponent's, so the name is logged before the base
    // destructor frees what this component owns.
    ~TLogged() override { *fLog += Name() + " "; }

private:
    std::string* fLog;
};

// Trace: the owner logs itself first, then frees c, b and a, last created first; b logs itself and
// then frees b2 before b1.
TEST(Ownership, OwnedAreFreedLastCreatedFirstAtEveryDepth) {
    std::string log;
    auto* owner = new TLogged(nullptr, "owner", &log);
    new TLogged(owner, "a", &log);
    auto* b = new TLogged(owner, "b", &log);
    new TLogged(b, "b1", &log);
    new TLogged(b, "b2", &log);
    new TLogged(owner, "c", &log);
    delete owner;
    EXPECT_EQ(log, "owner c b b2 b1 a ");
}

TEST(Tree, ReparentingMovesAndOrderingWorks) {
    TComponent owner(nullptr);
    auto* p1 = new TLayout(&owner);
    auto* p2 = new TLayout(&owner);
    auto* x = new TRectangle(&owner);
    auto* y = new TRectangle(&owner);
    auto* z = new TRectangle(&owner);
    // Parenting x, y and z in that order gives p1 the child order x, y, z.
    for (TFmxObject* c : {static_cast<TFmxObject*>(x), static_cast<TFmxObject*>(y), static_cast<TFmxObject*>(z)})
        c->SetParent(p1);
    EXPECT_EQ(p1->ChildrenCount(), 3);
    // BringToFront moves x to the last index (order y, z, x); SendToBack then moves it to index 0
    // (x, y, z).
    x->BringToFront();
    EXPECT_EQ(p1->Children(2), x);
    x->SendToBack();
    EXPECT_EQ(p1->Children(0), x);
    y->SetParent(p2);
    EXPECT_EQ(p1->ChildrenCount(), 2);
    EXPECT_EQ(p1->IndexOfChild(y), -1);
    EXPECT_EQ(p2->Children(0), y);
    EXPECT_EQ(y->Parent(), p2);
    // Freeing a parent frees its children, whoever owns them, exactly once.
    delete p1;
    // The owner held p1, p2, x, y and z; deleting p1 also frees its children x and z, leaving p2
    // and y.
    EXPECT_EQ(owner.ComponentCount(), 2);  // p2 and y; nothing of p1's subtree
    // Neither component is named, and p2 was created before y, so an empty-name lookup returns p2.
    EXPECT_EQ(owner.FindComponent(""), p2);
}

// A adds 1 and B adds 10, so a call that reaches the wrong method shows in the count.
class TReceiver : public TObject {
public:
    int calls = 0;
    TObject* lastSender = nullptr;
    void A(TObject* s) { ++calls; lastSender = s; }
    void B(TObject*) { calls += 10; }
};

TEST(MethodRef, ComparesByReceiverAndCodeAndCallsOnlyWhenAssigned) {
    TReceiver r1, r2;
    TNotifyEvent empty;
    // a1 and a1again share receiver and method; b1 differs only in method, a2 only in receiver.
    TNotifyEvent a1(&r1, &TReceiver::A), a1again(&r1, &TReceiver::A), b1(&r1, &TReceiver::B), a2(&r2, &TReceiver::A);
    EXPECT_FALSE(empty.Assigned());
    EXPECT_TRUE(a1.Assigned());
    EXPECT_EQ(a1, a1again);
    EXPECT_NE(a1, b1);
    EXPECT_NE(a1, a2);
    EXPECT_NE(a1, empty);
    // Saving and restoring copies both parts.
    TNotifyEvent saved = a1;
    a1 = b1;
    a1 = saved;
    // One call with sender r2 proves the restored handle holds r1 and A: B would have added 10.
    a1(&r2);
    EXPECT_EQ(r1.calls, 1);
    EXPECT_EQ(r1.lastSender, &r2);
    empty(&r1);  // does nothing
    EXPECT_EQ(r1.calls, 1);
    // A receiver set without code is still unassigned.
    EXPECT_FALSE(TNotifyEvent(&r1, nullptr).Assigned());
}

TEST(RoleKey, TrimsControlCharactersAndLowerCasesUnicode) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Adjacent literals keep the escape short: written as one literal, "\x1fabc" would read abc as
    // more hex digits of one escape.
    const Case cases[] = {
        {"  MainMenuItemStyle\t\r\n", "mainmenuitemstyle"},
        {"\x01\x1f" "abc \x20", "abc"},
        {"ÄÖÜ ÉCOLE", "äöü école"},
        {"ПАНЕЛЬ", "панель"},
        {"", ""},
        {"   ", ""},
        {"a\x7f", "a\x7f"},  // DEL is above 32 and stays
    };
    for (const Case& c : cases) EXPECT_EQ(RoleKey(c.in), c.out) << c.in;
    // Only the ends are trimmed, so the inner space stays.
    EXPECT_EQ(TrimControlChars(" x y "), "x y");
}

}  // namespace
