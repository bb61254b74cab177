/*
 * Checks how long coroutines wait, where their errors go and what ends them. Worker supplies tasks
 * and routines that belong to a component, while Outcome() turns the end of any Task<int> into
 * text that can be compared. Shared counters show how far a coroutine came and, by their use
 * count, whether its locals were freed.
 */
#include "Engine/Tasks/CompletionSource.h"
#include "Engine/Tasks/Wait.h"
#include "Tests/Support/RuntimeTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using Tasks = Testing::RuntimeTest;

struct Worker : Component {
    // Adds one tick a frame. The coroutine holds its own share of the counter, so a use count of 1
    // in a test means that it is gone.
    Task<int> Count(std::shared_ptr<int> ticks) {
        for (; *ticks < 100; ++*ticks) co_await NextFrame();
        co_return *ticks;
    }
    Routine CountWhileActive(std::shared_ptr<int> ticks) {
        for (;; ++*ticks) co_await NextFrame();
    }
    // The condition reads the component itself, so it must not be asked again once that is
    // destroyed.
    Task<> WaitForOwnField() {
        co_await Until([this] { return IsRunning() && !IsEnabled(); });
    }
    // Cancels itself through its own handle, then runs on to the next co_await, where it ends, so
    // survivors stays 0. Restart(2) starts Restart(1), which starts Restart(0), which starts
    // nothing: three starts.
    Routine Restart(int times) {
        co_await NextFrame();
        ++starts;
        running.Cancel();
        if (times > 0) running = Restart(times - 1);
        co_await NextFrame();
        ++survivors;
    }
    Routine Fail() {
        co_await NextFrame();
        throw std::runtime_error("routine failed");
    }

    Routine running;
    int starts = 0;
    int survivors = 0;
};

Worker& NewWorker() {
    return SceneObject::Create("Worker").AddComponent<Worker>();
}

Task<> Sleep(Wait wait) {
    co_await wait;
}

// Takes the text by value, as a reference could dangle by the time the coroutine goes on.
Task<int> Fail(std::string message) {
    co_await NextFrame();
    throw std::runtime_error(message);
}

Task<std::string> Outcome(Task<int> task) {
    try {
        co_return std::to_string(co_await task);
    } catch (const std::exception& error) {
        co_return error.what();
    } catch (const TaskCancelled&) {
        co_return "cancelled";
    }
}

TEST_F(Tasks, WaitsLastAsLongAsTheySay) {
    // Pairs a wait with its length in frames, at 60 frames a second. Seconds(0) still takes a
    // frame, but a condition that already holds takes none.
    const std::pair<Wait, int> cases[] = {
        {NextFrame(), 1},
        {Frames(3), 3},
        {Seconds(0), 1},
        {Seconds(1), 60},
        {RealSeconds(2), 120},
        {EndOfFrame(), 1},
        {Until([] { return true; }), 0},
    };
    for (const auto& [wait, frames] : cases) {
        const auto start = Time::FrameCount();
        Await(Sleep(wait));
        EXPECT_EQ(Time::FrameCount() - start, frames);
    }
}

TEST_F(Tasks, TimeScaleZeroStopsOnlyGameTime) {
    Time::SetScale(0);
    const Task<> game = Sleep(Seconds(0.5)), step = Sleep(NextPhysicsStep()), real = Sleep(RealSeconds(0.5));
    RunFor(5);
    EXPECT_TRUE(real.IsDone());
    EXPECT_FALSE(game.IsDone());
    EXPECT_FALSE(step.IsDone());

    Time::SetScale(2);
    // At double speed 0.25 real seconds make the 0.5 game seconds that are waited for.
    RunFor(0.25);
    EXPECT_TRUE(game.IsDone());
    EXPECT_TRUE(step.IsDone());
}

TEST_F(Tasks, ErrorReachesTheAwaiterOrElseTheLog) {
    EXPECT_EQ(Await(Outcome(Fail("awaited"))), "awaited");
    EXPECT_THROWS_SAYING(Await(Sleep(Until([frame = Time::FrameCount()] {
                             return Time::FrameCount() == frame ? false : throw std::runtime_error("condition");
                         }))),
                         "condition");

    Fail("forgotten").Forget();
    Worker& worker = NewWorker();
    worker.running = worker.Fail();
    RunFrames(2);
    EXPECT_THAT(TakeErrors(), testing::UnorderedElementsAre("forgotten", "routine failed"));
}

TEST_F(Tasks, DestroyingAComponentCancelsItsTasksAndFreesTheirLocals) {
    Worker& worker = NewWorker();
    const auto ticks = std::make_shared<int>(0);
    const Task<std::string> outcome = Outcome(worker.Count(ticks));
    worker.WaitForOwnField().Forget();
    RunFrames(3);

    worker.Object().Destroy();
    EXPECT_EQ(Await(outcome), "cancelled");
    RunFrames(2);
    EXPECT_EQ(*ticks, 3);
    EXPECT_EQ(ticks.use_count(), 1);
    EXPECT_EQ(Scheduler::Get().TaskCount(), 0u);
}

TEST_F(Tasks, DeactivationStopsRoutinesButNotTasks) {
    Worker& worker = NewWorker();
    const auto taskTicks = std::make_shared<int>(0), routineTicks = std::make_shared<int>(0);
    worker.Count(taskTicks).Forget();
    worker.CountWhileActive(routineTicks);
    RunFrames(2);

    worker.Object().SetActive(false);
    // Activating the object again does not revive the routine: it stays at 2, while the task goes
    // on to 2 + 3.
    worker.Object().SetActive(true);
    RunFrames(3);
    EXPECT_EQ(*taskTicks, 5);
    EXPECT_EQ(*routineTicks, 2);
}

TEST_F(Tasks, RoutineCanReplaceItself) {
    Worker& worker = NewWorker();
    worker.running = worker.Restart(2);
    RunFrames(10);
    EXPECT_EQ(worker.starts, 3);
    EXPECT_EQ(worker.survivors, 0);
}

TEST_F(Tasks, CompletionSourceKeepsItsFirstOutcomeForEveryAwaiter) {
    const CompletionSource<int> source;
    const auto first = Outcome(source.GetTask()), second = Outcome(source.GetTask());
    EXPECT_TRUE(source.TrySetResult(7));
    EXPECT_FALSE(source.TrySetResult(8));
    // No frame runs in between, so the awaiters must have gone on within TrySetResult() itself.
    EXPECT_THAT((std::vector{first.Result(), second.Result(), Outcome(source.GetTask()).Result()}),
                ElementsAre("7", "7", "7"));
}

TEST_F(Tasks, NoneOutlivesTheRuntime) {
    const auto ticks = std::make_shared<int>(0);
    const Task<std::string> waiting = Outcome(NewWorker().Count(ticks));
    Outcome(CompletionSource<int>().GetTask()).Forget();
    Relaunch();
    // Outcome() would turn a cancelled Count() into "cancelled", but here it is cancelled itself,
    // so its own result throws.
    EXPECT_THROW(waiting.Result(), TaskCancelled);
    EXPECT_EQ(ticks.use_count(), 1);
}

} // namespace
} // namespace Engine
