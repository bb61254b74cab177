/*
 * Turns each line of a script into one call of a handler and one JSON answer. Answer cuts the line
 * up through Words, which the handler consumes from left to right while it writes its results into
 * the answer. Errors travel up to Answer as exceptions, so a failed command is reported and the
 * script goes on. Handlers that wait do so by running frames of the phone; between commands the
 * game stands still.
 */
#include "Tools/Playtest/Interpreter.h"

#include "Engine/Core/ParseNumber.h"
#include "Engine/Platform/Screen.h"
#include "Engine/UI/Control.h"
#include "Tools/Playtest/Bot.h"
#include "Tools/Playtest/Onlooker.h"
#include "Tools/Playtest/Phone.h"
#include "Tools/Playtest/RandomPlayer.h"
#include "Tools/Playtest/Scoreboard.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <iostream>

namespace Playtest {

using namespace Engine;

namespace {

constexpr double DefaultPatience = 60;
/// How long a tap waits for a control that is still sliding or springing into place.
constexpr double SettlingTime = 1;

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

/// Between a screenshot's rows, which count from the top, and the screen's.
Vec2 Flipped(Vec2 point) {
    // The same sum works both ways: on a screen 1000 high, 200 becomes 800, and 800 becomes 200
    // again.
    return {point.x, Screen::Size().y - point.y};
}

/// Of several, the one in front.
SceneObject& TheShown(const std::string& name) {
    const auto shown = FindShown(name);
    if (shown.empty()) Fail("{} is not shown", name);
    // A label outside any control has an obstacle too, so when nothing can be tapped the last one
    // found is taken.
    const auto tappable = std::ranges::find_if(shown, [](const auto& object) { return !TapObstacle(*object); });
    return tappable == shown.end() ? *shown.back() : **tappable;
}

std::string TextOfShown(const std::string& name) {
    if (auto text = TextOf(TheShown(name))) return *std::move(text);
    Fail("{} has no label", name);
}

} // namespace

/// What is left of a command line. A word with spaces in it stands in double quotes.
class Interpreter::Words {
public:
    // Cutting off the end also removes the \r of a Windows line. For a blank line npos + 1 is 0,
    // which leaves nothing.
    explicit Words(std::string_view line) : rest(line.substr(0, line.find_last_not_of(" \t\r") + 1)) { SkipSpaces(); }

    bool AtEnd() const { return rest.empty(); }
    // A minus counts, so that Number rejects it instead of its being looked up as a name. A name
    // that starts with a digit needs quotes.
    bool AtNumber() const { return !AtEnd() && (std::isdigit(static_cast<unsigned char>(rest[0])) || rest[0] == '-'); }

    std::string Word() {
        if (AtEnd()) Fail("an argument is missing");
        const bool quoted = rest.starts_with('"');
        // `quoted` counts as 0 or 1. In "Buy now" 5 the closing quote is at 8, so 7 characters
        // from 1 on are taken and 9 are dropped. Without a closing quote the word is all that is
        // left.
        const std::size_t end = std::min(quoted ? rest.find('"', 1) : rest.find_first_of(" \t"), rest.size());
        std::string word(rest.substr(quoted, end - quoted));
        rest.remove_prefix(std::min(end + 1, rest.size()));
        SkipSpaces();
        return word;
    }

    double Number() {
        const std::string word = Word();
        const double number = TryParseNumber<double>(word).value_or(-1);
        if (!std::isfinite(number) || number < 0) Fail("expected a number of 0 or more, not \"{}\"", word);
        return number;
    }

    Vec2 Point() {
        const double x = Number();
        return Flipped({x, Number()});
    }

    bool OnOrOff() {
        const std::string word = Word();
        if (word != "on" && word != "off") Fail("expected on or off, not \"{}\"", word);
        return word == "on";
    }

    /// All that is left: as it stands, or as a JSON string if it is one.
    std::string Text() {
        // Emptying `rest` keeps Answer from finding too many arguments. The parse does not throw:
        // 12 is JSON but no string, so it stays as the text 12.
        const std::string_view text = std::exchange(rest, {});
        const Json quoted = Json::parse(text, nullptr, false);
        return quoted.is_string() ? quoted.get<std::string>() : std::string(text);
    }

private:
    void SkipSpaces() { rest.remove_prefix(std::min(rest.find_first_not_of(" \t"), rest.size())); }

    std::string_view rest;
};

// The complement gives the two players different random seeds, both fixed by the phone's.
Interpreter::Interpreter(Phone& phone)
    : phone(phone),
      bot(std::make_unique<Bot>(phone, phone.Seed())),
      randomPlayer(std::make_unique<RandomPlayer>(phone, ~phone.Seed())) {}

Interpreter::~Interpreter() = default;

bool Interpreter::Run(std::istream& script, std::ostream& answers) {
    bool allOk = true;
    for (std::string line; phone.IsRunning() && std::getline(script, line);) {
        const auto start = line.find_first_not_of(" \t\r");
        if (start == std::string::npos || line[start] == '#') continue;
        const Json answer = Answer(line);
        allOk = allOk && answer["ok"].get<bool>();
        // Replaces bad UTF-8, on which dump would otherwise throw, and flushes, so that a reader
        // gets this answer before the next command runs.
        answers << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    }
    phone.Quit();
    return allOk;
}

Interpreter::Json Interpreter::Answer(std::string_view line) {
    static const std::map<std::string, void (Interpreter::*)(Words&, Json&)> commands = {
        {"wait", &Interpreter::Wait},     {"until", &Interpreter::Until}, {"gone", &Interpreter::Gone},
        {"tap", &Interpreter::Tap},       {"drag", &Interpreter::Drag},   {"text", &Interpreter::Text},
        {"expect", &Interpreter::Expect}, {"dump", &Interpreter::Dump},   {"state", &Interpreter::State},
        {"bot", &Interpreter::PlayBot},   {"focus", &Interpreter::Focus}, {"network", &Interpreter::Network},
        {"shot", &Interpreter::Shot},     {"quit", &Interpreter::Quit},   {"wander", &Interpreter::Wander},
        {"home", &Interpreter::Home},
    };

    Json answer = {{"ok", true}};
    try {
        Words words(line);
        const auto command = commands.find(words.Word());
        if (command == commands.end()) Fail("there is no such command");
        (this->*command->second)(words, answer);
        // Checked only after the command has run: `wait 1 2` waits a second and then fails.
        if (!words.AtEnd()) Fail("there are too many arguments");
    } catch (const std::exception& error) {
        answer["ok"] = false;
        answer["command"] = line;
        answer["error"] = error.what();
    }
    return answer;
}

void Interpreter::Wait(Words& words, Json&) {
    // The condition never holds, so the time always runs out and the false result means nothing.
    // `wait 0` runs no frame.
    phone.RunUntil([] { return false; }, words.Number());
}

void Interpreter::Until(Words& words, Json& answer) {
    AwaitShown(words, true, answer);
}

void Interpreter::Gone(Words& words, Json& answer) {
    AwaitShown(words, false, answer);
}

void Interpreter::Tap(Words& words, Json&) {
    phone.Tap(words.AtNumber() ? words.Point() : AimAt(words.Word()));
}

void Interpreter::Drag(Words& words, Json&) {
    // Two declarators are evaluated in order; as arguments of one call, the points could be read
    // in either order.
    const Vec2 from = words.Point(), to = words.Point();
    phone.Drag(from, to);
}

void Interpreter::Text(Words& words, Json& answer) {
    answer["text"] = TextOfShown(words.Word());
}

void Interpreter::Expect(Words& words, Json& answer) {
    // Puts the actual text in the answer first, so that a failure shows both. With nothing after
    // the name, the label must be empty.
    Text(words, answer);
    if (const std::string expected = words.Text(); answer["text"] != expected) Fail("expected \"{}\"", expected);
}

void Interpreter::Dump(Words&, Json& answer) {
    Json& objects = answer["objects"] = Json::array();
    for (const Ref<SceneObject>& object : ShownLabelsAndControls()) {
        const Rect area = *VisibleArea(*object);
        // A rectangle's upper edge is max.y on the screen: with a height of 1000, one from 700 to
        // 900 starts at 100 in the screenshot and is 200 high.
        const IVec2 corner = glm::round(Flipped({area.min.x, area.max.y})), size = glm::round(area.Size());
        objects.push_back({{"name", NameOf(*object)},
                           {"rect", {corner.x, corner.y, size.x, size.y}},
                           {"text", TextOf(*object).value_or("")},
                           {"tappable", object->GetComponent<Control>() && !TapObstacle(*object)}});
    }
}

void Interpreter::State(Words&, Json& answer) {
    answer.update(ReadState());
}

void Interpreter::PlayBot(Words& words, Json& answer) {
    const double blocks = words.Number();
    // Milliseconds in the script, seconds for the bot: 50 becomes 0.05. A lost round still answers
    // ok; only an exception does not.
    const double jitter = words.AtEnd() ? 0 : words.Number() / 1000;
    const Bot::Outcome outcome = bot->Play(static_cast<int>(blocks), jitter);
    answer["landed"] = outcome.landed;
    answer["failed"] = outcome.failed;
    if (outcome.paused) answer["paused"] = true;
}

void Interpreter::Wander(Words& words, Json& answer) {
    const RandomPlayer::Tally tally = randomPlayer->Play(words.Number());
    answer["taps"] = tally.taps;
    answer["drags"] = tally.drags;
    answer["rounds"] = tally.rounds;
    answer["focusChanges"] = tally.focusChanges;
    answer["outages"] = tally.outages;
    answer["faults"] = tally.faults;
}

void Interpreter::Home(Words& words, Json& answer) {
    answer["seconds"] =
        std::round(randomPlayer->GoHome(words.AtEnd() ? DefaultPatience : words.Number()) * 1000) / 1000;
}

void Interpreter::Focus(Words& words, Json&) {
    phone.SetFocus(words.OnOrOff());
}

void Interpreter::Network(Words& words, Json&) {
    phone.SetOnline(words.OnOrOff());
}

void Interpreter::Shot(Words& words, Json&) {
    phone.SaveScreenshot(words.Word());
}

void Interpreter::Quit(Words&, Json&) {
    phone.Quit();
}

void Interpreter::AwaitShown(Words& words, bool wanted, Json& answer) {
    const std::string name = words.Word();
    const double patience = words.AtEnd() ? DefaultPatience : words.Number();
    const double start = phone.Uptime();
    // Waiting for it to be shown ends once the list is not empty (false != true), waiting for it
    // to be gone once it is (true != false).
    if (!phone.RunUntil([&] { return FindShown(name).empty() != wanted; }, patience))
        Fail("{} is {} shown after {} s", name, wanted ? "not" : "still", patience);
    answer["seconds"] = std::round((phone.Uptime() - start) * 1000) / 1000;
}

// Runs at least one frame, until the middle moves less than a pixel in one or SettlingTime is
// over. The name is looked up each time, since the object may go or be replaced meanwhile. The
// result is in screen coordinates, so it needs no Flipped.
Vec2 Interpreter::AimAt(const std::string& name) {
    const auto middle = [&] { return VisibleArea(TheShown(name)).value_or(Rect()).Center(); };
    const double deadline = phone.Uptime() + SettlingTime;
    for (bool moving = true; moving && phone.Uptime() < deadline;) {
        const Vec2 before = middle();
        phone.Step();
        moving = glm::distance(before, middle()) >= 1;
    }

    // Asked only now, since what lies at the middle can change while things move.
    if (const auto obstacle = TapObstacle(TheShown(name))) Fail("{} cannot be tapped: {}", name, *obstacle);
    return middle();
}

} // namespace Playtest
