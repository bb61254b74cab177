/*
 * Checks small helpers against the engine's own types: random draws from a list, walks over child
 * objects, a stretched rectangle, time stamps and waits shared by coroutines. The cases do not
 * depend on one another, and each builds the list, objects or routines it needs.
 */
#include "Scripts/Extensions/DateTimeExtensions.h"
#include "Scripts/Extensions/ListExtension.h"
#include "Scripts/Extensions/RectTransformExtension.h"
#include "Scripts/Extensions/TransformExtension.h"
#include "Scripts/ObjectPool/PooledObject.h"
#include "Scripts/Utilities/Yielders.h"
#include "Tests/Scripts/GameTest.h"

namespace Borvane {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre, testing::Key;
using Extensions = GameTest;

TEST_F(Extensions, RandomReachesEveryElementAndCanRemoveIt) {
    std::vector list{1, 2, 3};
    std::set<int> seen;
    // With even odds, 50 draws miss one of the three values about five times in a billion runs.
    for (int draw = 0; draw < 50; ++draw) seen.insert(ListExtension::Random(list));
    EXPECT_THAT(seen, ElementsAre(1, 2, 3));

    while (!list.empty()) EXPECT_EQ(seen.erase(ListExtension::Random(list, true)), 1);
    // Each removing draw gave a value not drawn before, since erase found it in the set; the
    // emptied list then throws.
    EXPECT_THROW(ListExtension::Random(list), std::out_of_range);
}

TEST_F(Extensions, ChildrenAreWalkedAndDeleted) {
    SceneObject& root = Spawn(R"({"name": "Root", "PooledObject": {}, "children": [
        {"name": "A", "PooledObject": {}, "children": [{"name": "B", "PooledObject": {}}]}, {"name": "C"}]})");
    const auto a = root.Find("A")->GetComponent<PooledObject>(), b = root.Find("B")->GetComponent<PooledObject>();

    // The root carries the component too but is not among the results.
    EXPECT_THAT(TransformExtension::GetAllChildsRecursively<PooledObject>(root), ElementsAre(a, b));
    EXPECT_THAT(TransformExtension::GetAllChildsAndPathRecursively<PooledObject>(root),
                ElementsAre(Key("Root"), Key("Root/A")));
    TransformExtension::DeleteAllChild(root);
    EXPECT_EQ(root.ChildCount(), 0);
}

TEST_F(Extensions, FullScreenRectangleFillsItsParent) {
    SceneObject& panel = Spawn(R"({"position": [5, 6], "rotation": 30, "scale": 2,
        "RectTransform": {"anchors": "TopLeft", "position": [10, 20], "size": [30, 40]}})");
    RectTransformExtension::SetFullScreen(RectTransform::Of(panel));

    const Rect parent = Rect::FromSize({-50, -100}, {100, 200});
    EXPECT_EQ(RectTransform::Of(panel).AreaWithin(parent).Size(), parent.Size());
    EXPECT_EQ(RectTransform::Of(panel).OffsetMin(), Vec2(0));
    EXPECT_EQ(panel.transform.LocalMatrix(), Mat4(1));
}

TEST_F(Extensions, TimeStampIsCutTowardsZero) {
    EXPECT_EQ(DateTimeExtensions::ToTimeStamp(DateTime(1900ms)), 1);
    // Rounding down would give -2 here.
    EXPECT_EQ(DateTimeExtensions::ToTimeStamp(DateTime(-1900ms)), -1);
}

Task<> Count(int* count) {
    // The count rises after a wait has ended, so it stays 0 for the first two seconds.
    for (;; ++*count) co_await Yielders::GetRealtime(2);
}

TEST_F(Extensions, SharedWaitServesSeveralRoutinesUntilTheyAreStopped) {
    // With game time stopped, only waits in real time can end.
    Time::SetScale(0);
    int first = 0, second = 0;
    const Routine handle = Yielders::Run(Count(&first));
    Yielders::Run(Count(&second)).Forget();

    RunFor(2.1);
    Yielders::Stop(handle);
    RunFor(2.1);
    // Both routines write to locals of this case, so they must be stopped before it returns. The
    // second has counted at 2 s and 4 s; still running, it would reach 3 by 6.3 s.
    Yielders::StopAll();
    RunFor(2.1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
}

} // namespace
} // namespace Borvane
