/*
 * Drives the event dispatcher through one event and reads the result as text. A listener made by
 * the fixture appends its letter to a shared string, and a post hands that string back and empties
 * it, so an expectation shows who was called and in what order since the last post. The cases
 * change the list between posts and in the middle of one, and let listeners throw, get null
 * arguments or lose their owner.
 */
#include "Scripts/EventSystem/EventDispatcherExtension.h"
#include "Tests/Scripts/GameTest.h"

namespace Borvane {
namespace {

constexpr EventID Coins = EventID::CoinChanged;

class EventBus : public GameTest {
protected:
    /// Registers a listener that notes its letter and then acts.
    EventCallback Listen(char letter, Callback<> action = {}) {
        EventCallback listener = [this, letter, action](Component&, const EventParam&) {
            heard += letter;
            action();
        };
        RegisterListener(Coins, listener);
        return listener;
    }

    std::string Post() {
        PostEvent(EventDispatcher::I(), Coins);
        return std::exchange(heard, {});
    }

    std::string heard;
};

TEST_F(EventBus, EachRegistrationIsCalledAndRemovedOnItsOwn) {
    const EventCallback a = Listen('a');
    Listen('b');
    RegisterListener(Coins, a);
    EXPECT_EQ(Post(), "aba");

    RemoveListener(Coins, a);
    // A callback that was never registered changes nothing. Of the two entries for a, only the
    // first has gone, which leaves "ba" and not "ab".
    RemoveListener(Coins, [](Component&, const EventParam&) {});
    EXPECT_EQ(Post(), "ba");
    EXPECT_THAT(log, testing::IsEmpty());
}

TEST_F(EventBus, ListenersMayComeAndGoDuringAPost) {
    EventCallback a, b, d;
    a = Listen('a');
    b = Listen('b', [&] {
        // Runs while the post is at b: a has had its call, d has not and is skipped, and n has to
        // wait for the next post. Hence "abce" now and "cen" after it.
        for (const EventCallback& leaving : {a, b, d}) RemoveListener(Coins, leaving);
        Listen('n');
    });
    Listen('c');
    d = Listen('d');
    Listen('e');
    EXPECT_EQ(Post(), "abce");
    EXPECT_EQ(Post(), "cen");

    Listen('x', [] { EventDispatcher::I().ClearAllListener(); });
    Listen('y');
    EXPECT_EQ(Post(), "cenx");
}

TEST_F(EventBus, ListenerThatThrowsIsDroppedAndTheOthersStillRun) {
    const EventCallback a = Listen('a');
    Listen('b', [] { throw std::runtime_error("ouch"); });
    const EventCallback c = Listen('c');
    EXPECT_EQ(Post(), "abc");
    EXPECT_EQ(Post(), "ac");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Error when PostEvent : CoinChanged, message : ouch"));

    // By the second removal of c the event has no listener left, and only then is the miss logged.
    for (const EventCallback& listener : {a, c, c}) RemoveListener(Coins, listener);
    EXPECT_EQ(Logged("RemoveListener, event : CoinChanged, no listener found"), 1);
}

TEST_F(EventBus, MisuseIsLoggedAndIgnored) {
    Listen('a');
    EventDispatcher::I().PostEvent(Coins, nullptr);
    PostEvent(EventDispatcher::I(), EventID::None);
    RegisterListener(EventID::None, nullptr);
    RemoveListener(EventID::None, nullptr);

    EXPECT_EQ(heard, "");
    for (const char* line : {"PostEvent, event CoinChanged, sender = null !!", "PostEvent, event = None !!",
                             "AddListener, event None, callback = null !!", "RemoveListener, event = None !!"})
        EXPECT_EQ(Logged(line), 1) << line;
}

TEST_F(EventBus, ListenerOfADestroyedObjectIsSilentUntilItIsSweptAway) {
    SceneObject& owner = SceneObject::Create("Owner");
    RegisterListener(Coins, {&owner, [this](Component&, const EventParam&) { heard += 'a'; }});
    owner.Destroy();
    EXPECT_EQ(Post(), "");
    // A destroyed owner mutes its listener, but the entry still counts until the sweep.
    EXPECT_EQ(EventDispatcher::I().ListenerCount(), 1);
    EventDispatcher::I().RemoveRedundancies();
    EXPECT_EQ(EventDispatcher::I().ListenerCount(), 0);
}

} // namespace
} // namespace Borvane
