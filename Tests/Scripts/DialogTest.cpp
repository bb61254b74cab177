/*
 * Opens the message, loading, connection and settings dialogs on a test canvas and works them
 * through taps and direct calls. The tests check which buttons appear, what runs and how often,
 * which dialog lies on top, and whether time is counted in game time or real time. Time scale is
 * set to 0 where a dialog has to keep working, or has to wait, while the game is paused. The
 * settings tests also need a save, so they use a fixture of their own.
 */
#include "Scripts/SoundSystem/SoundManager.h"
#include "Scripts/UISystem/UI/AlwaysOnTop/ForceNotifyDialog.h"
#include "Scripts/UISystem/UI/AlwaysOnTop/ProgressLoadingDialog.h"
#include "Scripts/UISystem/UI/Popup/NotifyDialog.h"
#include "Tests/Scripts/SaveTest.h"
#include "Tests/Scripts/ScreenTest.h"

namespace Borvane {
namespace {

using testing::ElementsAre, testing::HasSubstr;
using Dialogs = ScreenTest;
using Settings = WithScreens<SaveTest>;

TEST_F(Dialogs, MessageShowsTheButtonsThatItsListAsksFor) {
    int runs = 0;
    const auto action = [&] { ++runs; };
    // The list holds the message, whether to offer Confirm, the action and whether to offer Close;
    // what is left out falls back to no action and a visible Close. An action of the wrong type,
    // as in "Odd", leaves a Confirm that just closes.
    const struct {
        Parameters list;
        bool hasConfirm, hasClose;
        const char* tapped;
        int runs;
    } cases[] = {
        {{"Shop?", true, action}, true, true, "Confirm", 1},
        {{"Sorry", true}, true, true, "Confirm", 0},
        {{"Shop?", true, action}, true, true, "Close", 0},
        {{"Must", true, action, false}, true, false, "Confirm", 1},
        {{"Odd", true, "no action"}, true, true, "Confirm", 0},
        {{"No more cats!"}, false, true, "Close", 0},
    };
    for (const auto& message : cases) {
        // The loop variable is a reference into the array, so the subtraction gives the row's
        // index; a copy would break it.
        SCOPED_TRACE(&message - cases);
        Open("NotifyDialog", message.list);
        EXPECT_EQ(TextOf("NotifyDialog/Message"), message.list.Required<std::string>(0));
        EXPECT_EQ(IsShown("Confirm"), message.hasConfirm);
        EXPECT_EQ(IsShown("Close"), message.hasClose);
        TapOn(message.tapped);
        EXPECT_FALSE(CanvasManager::IsPopupShown());
        // The counter is read and reset together, so each row starts from 0.
        EXPECT_EQ(std::exchange(runs, 0), message.runs);
    }
}

TEST_F(Dialogs, ActionRunsOnceAndBeforeTheMessageClosesEvenIfItFails) {
    std::vector<bool> wasOpen;
    const auto action = [&] {
        // The state is noted before the throw, so the list tells both how often the action ran and
        // that the message was still open then.
        wasOpen.push_back(CanvasManager::IsPopupShown());
        throw std::runtime_error("no shop");
    };
    const auto dialog = Open<NotifyDialog>("NotifyDialog", {"Shop?", true, action});
    TapOn("Confirm");
    // This second confirm, called directly, must not run the action again.
    dialog->OnClickButtonConfirm().Forget();
    EXPECT_THAT(wasOpen, ElementsAre(true));
    EXPECT_FALSE(IsShown("NotifyDialog"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no shop")));
}

TEST_F(Dialogs, EachCoversWhatIsBelowIt) {
    // The first message stays open below the covers, so a tap that went through a cover would
    // close it.
    Open("NotifyDialog", {"First"});
    for (const char* cover : {"LoadingDialog", "ProgressLoadingDialog"}) {
        const auto screen = Open(cover);
        TapOn("Close");
        EXPECT_TRUE(IsShown("NotifyDialog")) << cover;
        Await(screen->Hide());
    }

    // This message has no Close button, so the tap must reach neither it nor the message beneath.
    Open("NotifyDialog", {"Second", true, nullptr, false});
    TapOn("Close");
    EXPECT_EQ(TextOf("Message"), "Second");
    TapOn("Confirm");
    EXPECT_EQ(TextOf("Message"), "First");
}

TEST_F(Dialogs, LoadingCountsItsDotsInRealTimeAndStaysOnTop) {
    Time::SetScale(0);
    const auto loading = Open("LoadingDialog");
    // Text is padded to a constant width, and the fourth second starts over at one dot. The
    // seconds pass although the time scale is 0.
    for (const char* text : {"Loading.  ", "Loading.. ", "Loading...", "Loading.  "}) {
        EXPECT_EQ(TextOf("WaitText"), text);
        RunFor(1);
    }
    // Although it is opened later, the progress dialog is placed before the loading dialog among
    // the siblings.
    EXPECT_TRUE(Open("ProgressLoadingDialog")->Object().ComesBefore(loading->Object()));
}

TEST_F(Dialogs, ProgressEasesAfterItsTargetAndClosesOnceThere) {
    const auto dialog = Open<ProgressLoadingDialog>("ProgressLoadingDialog");
    const auto bar = canvas->Find("ProgressBar")->GetComponent<Slider>();
    for (int step = 0; step < 5; ++step) ProgressLoadingDialog::percent() += 0.2f;
    RunFor(1);
    // The bar closes 2% of the remaining gap at each of 50 steps a second: after one second
    // 0.98^50, about 0.36, is left, so it stands near 0.64.
    EXPECT_NEAR(bar->Value(), 1 - std::pow(0.98, 50), 0.01);

    Time::SetScale(0);
    EXPECT_FALSE(RunUntil([&] { return dialog->IsLoadingFinished(); }, 10));
    Time::SetScale(1);
    // Only game time counts, so the paused 10 seconds add nothing. The gap is about 0.00115 after
    // 6.7 seconds and 0.00085 after 7, and the dialog finishes between the two.
    RunFor(5.7);
    EXPECT_FALSE(dialog->IsLoadingFinished());
    RunFor(0.3);
    EXPECT_TRUE(dialog->IsLoadingFinished());
    EXPECT_FALSE(IsShown("ProgressLoadingDialog"));
    // The target is shared by the whole class, so it has to return to 0 before the next loading.
    EXPECT_EQ(ProgressLoadingDialog::percent(), 0);
    EXPECT_EQ(bar->Value(), 0);
}

TEST_F(Dialogs, ConnectionNoticeWorksAboveAllScreensWhileTheGameIsPaused) {
    const auto notice = Instantiate("ForceNotifyDialog", canvas)->GetComponent<ForceNotifyDialog>();
    // Starting as the first sibling puts the notice below the rest, so Show has to raise it above
    // the loading dialog.
    notice->Object().SetSiblingIndex(0);
    Open("LoadingDialog");
    Time::SetScale(0);
    for (const char* text : {"No internet connection.", "Still none."}) {
        ASSERT_FALSE(IsShown("ForceNotifyDialog"));
        Await(notice->Show(text));
        EXPECT_EQ(TextOf("Message"), text);
        TapOn("Close");
        // A second tap during the closing must do no harm. The notice is still visible after 0.35
        // seconds, and the next turn of the loop expects it gone and able to show again.
        TapOn("Close");
        RunFor(0.35);
        EXPECT_TRUE(IsShown("ForceNotifyDialog"));
        RunFrames(3);
    }
}

TEST_F(Settings, SwitchesShowTheRecordAndApplyAtOnce) {
    Instantiate("SoundManager");
    GameSave& save = LoadSave();
    save.SetSoundOn(false);
    SoundManager::I().PlaySound("music_main");
    const auto music = World::FindAny<AudioSource>();

    Open("SettingDialog");
    EXPECT_TRUE(IsShown("Sound/Off") && IsShown("Music/On"));
    TapOn("Sound/Switch");
    // The record, the manager's flag and the playing source must agree as soon as the switch is
    // tapped, without closing the dialog.
    EXPECT_TRUE(save.SoundOn() && SoundManager::I().soundOn && music->IsPlaying());
    TapOn("Music/Switch");
    EXPECT_FALSE(save.MusicOn() || music->IsPlaying());
    TapOn("Close");
    EXPECT_FALSE(CanvasManager::IsPopupShown());

    // The first visit left sound on and music off, so now each switch is tried in its other
    // direction; the music resumes without a new PlaySound.
    Open("SettingDialog");
    TapOn("Sound/Switch");
    TapOn("Music/Switch");
    EXPECT_FALSE(save.SoundOn() || SoundManager::I().soundOn);
    EXPECT_TRUE(save.MusicOn() && music->IsPlaying());
}

} // namespace
} // namespace Borvane
