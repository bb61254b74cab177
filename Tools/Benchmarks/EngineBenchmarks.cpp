/*
 * Times engine frames, and the making of a template's objects, without a display. Each benchmark
 * builds a fresh Bench and fills its scene before the timed loop, so that the setup stays out of
 * the figure. The frame benchmarks then share MeasureFrames, while the instantiating one runs a
 * loop of its own.
 */
#include "Apps/Installation/Installation.h"
#include "Apps/Setup/GameSetup.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Template.h"
#include "Engine/Tasks/Wait.h"
#include "Scripts/Components.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Engine;

/// A Runtime on the game's content. It has no display, so its frames build their vertices and rasterise nothing.
struct Bench {
    // The body runs after the members are made, so the Runtime already exists when the components
    // are registered.
    Bench() { Borvane::RegisterComponents(); }

    void MeasureFrames(benchmark::State& state) {
        for ([[maybe_unused]] auto frame : state) {
            runtime.Simulate(1.0 / 60);
            runtime.Draw();
        }
        // Read once after the loop, so this counts the batches of the last frame only.
        state.counters["drawCalls"] = static_cast<double>(Renderer::Get().Batches().size());
    }

    // Declared before the Runtime, which is built from it, and therefore also destroyed after it.
    SimulatedClock clock{{}};
    Runtime runtime{Apps::InstalledOptions(clock, std::filesystem::temp_directory_path() / "borvane-benchmarks")};
};

void FrameOfATower(benchmark::State& state) {
    Bench bench;
    constexpr float BlockHeight = 0.8f;
    for (int floor = 0; floor < state.range(); ++floor) {
        SceneObject& block = SceneObject::Create("Block");
        // The tower grows downwards from 0: with 20 floors the last block is at y -15.2.
        block.transform.SetPosition({0, -floor * BlockHeight, 15});
        block.AddComponent<SpriteRenderer>().sprite = Sprite::Load("Blocks/Tofu.Block");
    }
    SceneObject::Create("Camera").AddComponent<Camera>();
    bench.MeasureFrames(state);
}
BENCHMARK(FrameOfATower)->Arg(20)->Arg(2000);

void FrameOfTheSplash(benchmark::State& state) {
    Bench bench;
    Instantiate("SplashScreen");
    bench.MeasureFrames(state);
}
BENCHMARK(FrameOfTheSplash);

Task<> TickForEver() {
    while (true) co_await NextFrame();
}

void FrameOfTasks(benchmark::State& state) {
    Bench bench;
    // Nothing keeps the tasks; each goes on by itself and waits for the next frame again, so a
    // frame resumes all 100.
    for (int task = 0; task < state.range(); ++task) TickForEver().Forget();
    bench.MeasureFrames(state);
}
BENCHMARK(FrameOfTasks)->Arg(100);

void InstantiateTheSplash(benchmark::State& state) {
    Bench bench;
    for ([[maybe_unused]] auto round : state) {
        Instantiate("SplashScreen")->Destroy();
        // The step of zero seconds is inside the loop, so its cost is part of each round's figure.
        bench.runtime.Simulate(0);
    }
}
BENCHMARK(InstantiateTheSplash);

} // namespace
