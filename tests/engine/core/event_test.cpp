// Handler lists: idempotent adds, removal while raising, dead owners, appending.
#include "engine/core/event.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"

namespace {

struct Owner : engine::Component {};

// Handlers add to the total with different factors, so its digits tell which of them ran and how
// often.
class EventTest : public ::testing::Test {
protected:
    engine::World world;
    Owner* a = world.CreateObject("A")->AddComponent<Owner>();
    Owner* b = world.CreateObject("B")->AddComponent<Owner>();
    engine::Event<int> paid;
    int total = 0;
};

TEST_F(EventTest, SameOwnerAndKeyAddedTwiceRunsOnce) {
    paid.Add(a, "Pay", [&](int v) { total += v; });
    paid.Add(a, "Pay", [&](int v) { total += v; });
    paid.Add(a, "Other", [&](int v) { total += 100 * v; });
    paid.Add(b, "Pay", [&](int v) { total += 10 * v; });
    paid.Raise(1);
    // One run each: 1 from a's "Pay", 100 from a's "Other" and 10 from b's "Pay". Owner and key
    // together identify a handler, so b may use the same key as a.
    EXPECT_EQ(total, 111);
    EXPECT_EQ(paid.size(), 3u);
}

TEST_F(EventTest, AHandlerMayRemoveItselfWhileRaising) {
    paid.Add(a, "Once", [&](int v) {
        total += v;
        // The list is being walked at this moment, and b's handler after this one must still get
        // its turn. Over two raises that gives 1 + 10 + 10 = 21.
        paid.Remove(a, "Once");
    });
    paid.Add(b, "Always", [&](int v) { total += 10 * v; });
    paid.Raise(1);
    paid.Raise(1);
    EXPECT_EQ(total, 21);
    EXPECT_TRUE(paid.Contains(b, "Always"));
    EXPECT_FALSE(paid.Contains(a, "Once"));
}

TEST_F(EventTest, HandlersOfDestroyedOwnersAreSkippedAndDropped) {
    paid.Add(a, "Pay", [&](int v) { total += v; });
    paid.Add(b, "Pay", [&](int v) { total += 10 * v; });
    world.DestroyImmediate(&a->gameObject());
    paid.Raise(1);
    EXPECT_EQ(total, 10);
    EXPECT_EQ(paid.size(), 1u);
    world.DestroyImmediate(&b->gameObject());
    // No raise is needed here: a list whose remaining owners are dead already reads as empty.
    EXPECT_TRUE(paid.empty());
}

TEST_F(EventTest, AppendCopiesTheLiveContentWithoutDuplicates) {
    engine::Event<int> next;
    paid.Add(a, "Pay", [&](int v) { total += v; });
    next.Add(a, "Pay", [&](int v) { total += 1000 * v; });
    next.Add(b, "Bonus", [&](int v) { total += 10 * v; });
    // The copy goes from next into paid. On the shared owner and key the incoming handler wins, so
    // a adds 1000 and not 1.
    next.AppendTo(paid);
    paid.Raise(1);
    EXPECT_EQ(total, 1010);  // a's handler was replaced, b's added
    next.Clear();
    EXPECT_TRUE(next.empty());
    EXPECT_EQ(paid.size(), 2u);
}

TEST_F(EventTest, OwnerlessHandlersLiveUntilRemoved) {
    paid.Add(nullptr, "Static", [&](int v) { total += v; });
    paid.Raise(2);
    // Null counts as an owner of its own here, so handlers added without one can be removed
    // together. The second raise then adds nothing to the 2.
    paid.RemoveAllOf(nullptr);
    paid.Raise(2);
    EXPECT_EQ(total, 2);
}

}  // namespace
