/*
 * Checks signals, JSON records, log colouring and the random stream through their public calls.
 * The signal tests let listeners write down what they hear, so one string shows who was called, in
 * what order and with which value. The record tests send a default object through writing and
 * reading and compare text with text.
 */
#include "Engine/Core/Random.h"
#include "Engine/Core/Reflection.h"
#include "Tests/Support/RuntimeTest.h"

#include <set>

namespace Engine {
namespace {

struct Listener : Tracked {
    void First(int value) { heard += "a" + std::to_string(value); }
    void Second(int value) { heard += "b" + std::to_string(value); }
    std::string heard;
};

TEST(Signals, HandlersAreRecognisedByObjectAndMethod) {
    Listener one, other;
    Signal<int> signal;
    signal += {&one, &Listener::First};
    signal += {&one, &Listener::Second};
    signal += {&other, &Listener::First};
    // First of one is now in the list twice, and the removal takes the earlier entry. What remains
    // for one is Second, then First, hence "b1a1" and not "a1b1".
    signal += {&one, &Listener::First};
    signal -= {&one, &Listener::First};
    {
        Listener gone;
        // gone dies before the signal fires, so its entry must be skipped.
        signal += {&gone, &Listener::First};
    }
    signal(1);
    EXPECT_EQ(one.heard, "b1a1");
    EXPECT_EQ(other.heard, "a1");
}

TEST(Signals, MayBeChangedOrDestroyedWhileFiring) {
    Listener removed, added, last;
    auto signal = std::make_unique<Signal<int>>();
    *signal += [&](int) {
        *signal -= {&removed, &Listener::First};
        *signal += {&added, &Listener::First};
        // The signal dies while its own call is still running. last must be reached all the same,
        // while added comes too late for this round.
        signal.reset();
    };
    *signal += {&removed, &Listener::First};
    *signal += {&last, &Listener::First};
    (*signal)(1);
    EXPECT_EQ(removed.heard + "," + added.heard + "," + last.heard, ",,a1");
}

enum class Size : std::uint8_t { Small, Size2 = 2 };

struct Item {
    static void Describe(TypeBuilder<Item>& type) { type.Field("size", &Item::size).Field("weight", &Item::weight); }
    Size size = Size::Size2;
    float weight = 2;
};

struct Record {
    static void Describe(TypeBuilder<Record>& type) {
        type.Field("name", &Record::name)
            .Field("time", &Record::time)
            .Field("on", &Record::on)
            .Field("items", &Record::items);
    }
    std::string name = "a \"cat\"";
    std::int64_t time = 1'900'000'000'000;
    bool on = true;
    std::vector<Item> items{{}, {Size::Small, 0.1f}};
};

TEST(Records, AreWrittenInFieldOrderAndReadLeniently) {
    const std::string text =
        R"({"name":"a \"cat\"","time":1900000000000,"on":true,"items":[{"size":2,"weight":2.0},{"size":0,"weight":0.1}]})";
    EXPECT_EQ(ToJson(Record()), text);
    EXPECT_EQ(ToJson(FromJson<Record>(text)), text);
    // An unknown key is skipped and a null leaves the member at its default, so the result is
    // again the whole default record.
    EXPECT_EQ(ToJson(FromJson<Record>(R"({"newer": 1, "name": null})")), text);
    EXPECT_THROWS_SAYING(FromJson<Record>(R"({"items": [{"weight": "x"}]})"), "items[0].weight: expected a number");
    EXPECT_EQ(EnumName(Size::Size2), "Size2");
    EXPECT_EQ(Enumerators<Size>().size(), 2u);
}

TEST(Logs, ColourTagsBecomeTerminalColoursOrVanish) {
    // Holds a real tag, a lone "<", a raw escape character and an unfinished tag. The escape
    // becomes "?" in both modes, so logged text cannot steer the terminal.
    const std::string line = "<color=#FF0000>Lost</color> 1 < 2 \x1b[2J <color=";
    EXPECT_EQ(Log::ForTerminal(line, false), "Lost 1 < 2 ?[2J <color=");
    EXPECT_EQ(Log::ForTerminal(line, true), "\x1b[38;2;255;0;0mLost\x1b[0m 1 < 2 ?[2J <color=");
}

TEST(RandomStreams, GiveThePublishedSequenceAndReachBothEnds) {
    RandomStream stream(1234567);
    EXPECT_EQ(stream.Bits(), 6457827717110365317u);
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw) seen.insert(stream.Integer(-1, 2));
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1, 2));
}

} // namespace
} // namespace Engine
