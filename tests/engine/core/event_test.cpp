/*
 * Covers the event type, which calls a list of subscribers, and the single-slot callback.
 * Subscribers are written into a log or counted, so the tests can check order, removal, return
 * values and what happens when the list changes during a call. Removal works by object and member
 * function, by owner, or by the subscribing component being destroyed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Event.h"
#include "engine/core/Scene.h"

namespace fp::test {
namespace {

using ::testing::ElementsAre;

struct Listener {
    std::vector<std::string>* log;
    std::string name;
    void Hear(int value) { log->push_back(name + std::to_string(value)); }
    void Other(int value) { log->push_back(name + "-other" + std::to_string(value)); }
};

TEST(EventTest, CallsInSubscriptionOrderAndRemovesByObjectAndMember) {
    std::vector<std::string> log;
    Listener a{&log, "a"}, b{&log, "b"};
    Event<void(int)> event;
    event.Add(&a, &Listener::Hear);
    event.Add(&b, &Listener::Hear);
    // The same object may subscribe twice with different members, and each entry is removed on its
    // own.
    event.Add(&a, &Listener::Other);
    event.Invoke(1);
    event.Remove(&a, &Listener::Hear);
    event.Remove(&b, &Listener::Other);  // never added: nothing happens
    event.Invoke(2);
    EXPECT_THAT(log, ElementsAre("a1", "b1", "a-other1", "b2", "a-other2"));
}

TEST(EventTest, ChangesDuringACallTakeEffectOnTheNextCall) {
    Event<void()> event;
    std::vector<std::string> log;
    struct Once {
        Event<void()>* event;
        std::vector<std::string>* log;
        void Fire() {
            // Removes the entry that is running at this moment, so the event must cope with a
            // change to its list in the middle of a call.
            event->Remove(this, &Once::Fire);  // a one-shot handler unsubscribes itself first
            log->push_back("once");
            event->Add([this] { log->push_back("added"); });
        }
    } once{&event, &log};
    event.Add(&once, &Once::Fire);
    event.Add([&] { log.push_back("after"); });
    event.Invoke();
    EXPECT_THAT(log, ElementsAre("once", "after"));
    event.Invoke();
    // The second call no longer has the one-shot handler. The function it added was appended, so
    // it runs after the older subscriber.
    EXPECT_THAT(log, ElementsAre("once", "after", "after", "added"));
}

TEST(EventTest, ResultIsTheLastSubscribersAndFalseWhenEmpty) {
    Event<bool(int)> event;
    EXPECT_FALSE(event.Invoke(5));
    event.Add([](int v) { return v > 100; });
    event.Add([](int v) { return v > 3; });
    // For 5 the first subscriber says false and the second true, and the last answer wins.
    EXPECT_TRUE(event.Invoke(5));
    event.Add([](int) { return false; });
    // Both earlier subscribers accept 500, but the newest one returns false.
    EXPECT_FALSE(event.Invoke(500));
}

TEST(EventTest, HandlersOfDestroyedComponentsAreSkipped) {
    Scene scene;
    struct Hearer : Component {
        int heard = 0;
        void Hear() { ++heard; }
    };
    Event<void()> event;
    auto& h = scene.CreateEntity("h").AddComponent<Hearer>();
    event.Add(&h, &Hearer::Hear);
    event.Invoke();
    EXPECT_EQ(h.heard, 1);
    scene.Destroy(h.entity());
    // The component is really gone only after this step, and the event still holds its
    // subscription.
    scene.Step(1);
    event.Invoke();  // must not touch freed memory (the sanitizer would say so)
    SUCCEED();
}

TEST(EventTest, RemoveOwnerDropsThatOwnersFunctions) {
    Event<void()> event;
    int mine = 0, theirs = 0;
    int ownerA = 0, ownerB = 0;
    // The owner is only an address used as a key, so a plain int will do.
    event.Add([&] { ++mine; }, &ownerA);
    event.Add([&] { ++theirs; }, &ownerB);
    event.RemoveOwner(&ownerA);
    event.Invoke();
    EXPECT_EQ(mine, 0);
    EXPECT_EQ(theirs, 1);
}

TEST(CallbackTest, AssigningReplacesTheEarlierHandlerAndEmptyDoesNothing) {
    Callback<int(int)> slot;
    // With no handler, the result is the zero value of the return type.
    EXPECT_EQ(slot.Invoke(3), 0);
    slot = [](int v) { return v + 1; };
    slot = [](int v) { return v * 10; };
    // 3 * 10 = 30 shows that only the second handler ran.
    EXPECT_EQ(slot.Invoke(3), 30);
    slot.Reset();
    EXPECT_FALSE(slot);
}

}  // namespace
}  // namespace fp::test
