#include "Tools/Playtest/RandomPlayer.h"

#include "Engine/Platform/Screen.h"
#include "Engine/UI/Control.h"
#include "RavloSDK/Modules/RavloSupport.h"
#include "RavloSDK/Networld/RavloHttpSupport.h"
#include "Tools/Playtest/Bot.h"
#include "Tools/Playtest/Onlooker.h"
#include "Tools/Playtest/Phone.h"
#include "Tools/Playtest/Scoreboard.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace Playtest {

using namespace Engine;
using Kind = PointerEvent::Kind;

namespace {

/// The most that an answer is held back, and how long after the faults end the last of those comes.
constexpr float MostLatency = 40;
constexpr double SettlingTime = MostLatency + 5;

/// How long the game may take to log in again once the faults have stopped: the longest wait between two logins,
/// with a probe and a login.
constexpr double LoginPatience = 90;

/// The ways out of what may cover the menu, the most specific first.
constexpr std::string_view WaysOut[] = {"Ad/Close",
                                        "Store/Cancel",
                                        "Offerwall/Close",
                                        "ForceNotifyDialog/Close",
                                        "NotifyDialog/Close",
                                        "ReviveDialog/Close",
                                        "ResultDialog/Close",
                                        "ApartmentRewardDialog/Claim",
                                        "Close"};

/// The answers that a struggling back-end gives, with a weight each.
struct BadAnswer {
    Backend::Fault::Kind kind;
    int status;
    int weight;
};
constexpr BadAnswer BadAnswers[] = {
    {Backend::Fault::Fail, 401, 3},     {Backend::Fault::Fail, 500, 3},    {Backend::Fault::Fail, 503, 1},
    {Backend::Fault::Truncate, 200, 3}, {Backend::Fault::Mistype, 200, 3}, {Backend::Fault::Substitute, 200, 1},
    {Backend::Fault::Refuse, 200, 1},
};

/// The open screens and what can be tapped, for a report.
std::string Sight() {
    std::string sight = ReadState()["screens"].dump();
    for (const Ref<SceneObject>& object : ShownLabelsAndControls())
        if (object->GetComponent<Control>() && !TapObstacle(*object)) sight += " " + NameOf(*object);
    return sight;
}

bool PlayIsTappable() {
    for (const Ref<SceneObject>& play : FindShown("MainUI/Play"))
        if (!TapObstacle(*play)) return true;
    return false;
}

} // namespace

RandomPlayer::RandomPlayer(Phone& phone, std::uint64_t seed)
    : phone(phone), bot(std::make_unique<Bot>(phone, seed)), random(seed) {}

RandomPlayer::~RandomPlayer() = default;

RandomPlayer::Tally RandomPlayer::Play(double seconds) {
    tally = {};
    hasPlayed = true;
    const double end = phone.Uptime() + seconds;
    while (phone.Uptime() < end) {
        EndSpans(false);
        // In a round the player mostly plays it; elsewhere it pokes at what it sees.
        const int move = random.Integer(0, 99);
        if (ReadState()["playing"].get<bool>() && move < 50) {
            bot->Play(random.Integer(1, 12), random.Range(0, 0.08f));
            ++tally.rounds;
        } else if (move < 50) {
            TapSomething();
        } else if (move < 58) {
            Tap(random.Range(0, Screen::Size().x), random.Range(0, Screen::Size().y));
        } else if (move < 64) {
            Drag();
        } else if (move < 66) {
            ++tally.focusChanges;
            phone.SetFocus(false);
            Rest(random.Range(0.1f, 8));
            phone.SetFocus(true);
        } else if (move < 69) {
            ++tally.outages;
            phone.SetOnline(false);
            offlineUntil = phone.Uptime() + random.Range(0.5f, 25);
        } else if (move < 79) {
            Fault();
        } else {
            Rest(random.Range(0.05f, 3));
        }
        CheckBalances();
    }
    EndSpans(true);
    return tally;
}

double RandomPlayer::GoHome(double patience) {
    EndSpans(true);
    phone.ClearFaults();
    phone.SetFocus(true);
    // What was sent while the back-end struggled is answered late, and may yet bring up a notice.
    Rest(SettlingTime);
    const double start = phone.Uptime();
    while (!PlayIsTappable()) {
        if (phone.Uptime() - start > patience)
            throw std::runtime_error(fmt::format("the main menu is out of reach after {} s: {}", patience, Sight()));
        bool tapped = false;
        for (const std::string_view name : WaysOut) {
            for (const Ref<SceneObject>& way : FindShown(name)) {
                if (TapObstacle(*way)) continue;
                phone.Tap(VisibleArea(*way)->Center());
                tapped = true;
                break;
            }
            if (tapped) break;
        }
        Rest(tapped ? 0.5 : 1);
        CheckBalances();
    }
    const double seconds = phone.Uptime() - start;
    if (hasPlayed) CheckServer();
    return seconds;
}

void RandomPlayer::TapSomething() {
    const auto shown = ShownLabelsAndControls();
    if (shown.empty()) return Rest(0.1);
    // Mostly what works, as a player would find it, and now and then anything at all.
    std::vector<Ref<SceneObject>> candidates;
    const bool anything = random.Integer(0, 4) == 0;
    for (const Ref<SceneObject>& object : shown)
        if (anything || (object->GetComponent<Control>() && !TapObstacle(*object))) candidates.push_back(object);
    if (candidates.empty()) return Rest(0.1);
    const Rect area = VisibleArea(*candidates[random.Integer(0, static_cast<int>(candidates.size()) - 1)]).value();
    Tap(random.Range(area.min.x, area.max.x), random.Range(area.min.y, area.max.y));
}

void RandomPlayer::Tap(float x, float y) {
    ++tally.taps;
    phone.Touch({Kind::Press, {x, y}});
    if (random.Integer(0, 3) == 0) Rest(random.Range(0, 1.5f));
    phone.Touch({Kind::Release, {x, y}});
    Rest(random.Range(0, 0.6f));
}

void RandomPlayer::Drag() {
    ++tally.drags;
    const Vec2 size = Screen::Size();
    const Vec2 from{random.Range(0, size.x), random.Range(0, size.y)},
        to{random.Range(0, size.x), random.Range(0, size.y)};
    phone.Drag(from, to);
}

void RandomPlayer::Fault() {
    ++tally.faults;
    if (random.Integer(0, 4) == 0) {
        // Slower than the client waits, so that its requests time out.
        phone.SetLatency(random.Range(5, MostLatency));
        slowUntil = phone.Uptime() + random.Range(5, 60);
        return;
    }
    int total = 0;
    for (const BadAnswer& answer : BadAnswers) total += answer.weight;
    int pick = random.Integer(0, total - 1);
    const BadAnswer* answer = BadAnswers;
    while (pick >= answer->weight) pick -= answer++->weight;
    phone.Inject({.kind = answer->kind,
                  .count = random.Integer(1, 6),
                  .status = answer->status,
                  .body = "<html><body>Bad gateway</body></html>"});
}

void RandomPlayer::Rest(double seconds) {
    phone.RunUntil([] { return false; }, seconds);
}

void RandomPlayer::EndSpans(bool all) {
    if (offlineUntil >= 0 && (all || phone.Uptime() >= offlineUntil)) {
        phone.SetOnline(true);
        offlineUntil = -1;
    }
    if (slowUntil >= 0 && (all || phone.Uptime() >= slowUntil)) {
        phone.SetLatency(0);
        slowUntil = -1;
    }
}

void RandomPlayer::CheckServer() {
    if (!phone.RunUntil([] { return Ravlo::RavloSupport::IsLoggeds(); }, LoginPatience))
        throw std::runtime_error(
            fmt::format("the game is still logged out {} s after the faults ended", LoginPatience));

    // Asked past the account, whose balance is what is being checked.
    const Task<Ravlo::WebRequest> asked = Ravlo::RavloHttpSupport::SendRequest("/api/v1/user/money", "GET", "");
    if (!phone.RunUntil([&] { return asked.IsDone(); }, Ravlo::DefaultTimeout + 1) || asked.Result().IsError())
        throw std::runtime_error("the back-end does not tell the balance");
    const int server = nlohmann::json::parse(asked.Result().text)["data"].get<int>();
    const int shown = ReadState()["diamonds"].get<int>();
    if (shown != server)
        throw std::runtime_error(fmt::format("the game shows {} diamonds, and the back-end holds {}", shown, server));
}

void RandomPlayer::CheckBalances() const {
    const auto state = ReadState();
    const int coins = state["coins"].get<int>(), diamonds = state["diamonds"].get<int>();
    if (coins < 0 || diamonds < 0)
        throw std::runtime_error(fmt::format("a balance is below 0: {} coins, {} diamonds", coins, diamonds));
}

} // namespace Playtest
