#pragma once

#include "Engine/Scene/SceneObject.h"

#include <nlohmann/json_fwd.hpp>

#include <iosfwd>

namespace Playtest {

class Bot;
class Phone;
class RandomPlayer;

/// Carries out the commands that README.md describes. Points are in pixels of a screenshot, from its upper-left corner.
class Interpreter {
public:
    explicit Interpreter(Phone& phone);
    ~Interpreter();

    /// Answers each command with one line of JSON, until `quit` or the end. False if any of them failed.
    bool Run(std::istream& script, std::ostream& answers);

    using Json = nlohmann::ordered_json;
    /// Carries out one command.
    Json Answer(std::string_view line);

private:
    class Words;

    void Wait(Words& words, Json& answer);
    void Until(Words& words, Json& answer);
    void Gone(Words& words, Json& answer);
    void Tap(Words& words, Json& answer);
    void Drag(Words& words, Json& answer);
    void Text(Words& words, Json& answer);
    void Expect(Words& words, Json& answer);
    void Dump(Words& words, Json& answer);
    void State(Words& words, Json& answer);
    void PlayBot(Words& words, Json& answer);
    void Wander(Words& words, Json& answer);
    void Home(Words& words, Json& answer);
    void Focus(Words& words, Json& answer);
    void Network(Words& words, Json& answer);
    void Shot(Words& words, Json& answer);
    void Quit(Words& words, Json& answer);

    void AwaitShown(Words& words, bool wanted, Json& answer);
    Engine::Vec2 AimAt(const std::string& name);

    Phone& phone;
    /// It keeps what it has learnt of the jump from one command to the next.
    std::unique_ptr<Bot> bot;
    std::unique_ptr<RandomPlayer> randomPlayer;
};

} // namespace Playtest
