// Walks the game's flow through its buttons and checks the screen-manager base.
#include "engine/audio/audio_source.h"
#include "input/g_following_item.h"
#include "input/touch_item_control.h"
#include "scene/button_base.h"
#include "scene/ui_button_move.h"
#include "scene/ui_manager.h"
#include "scene_fixture.h"
#include "sound/sound_manager.h"

namespace {
class FlowTest : public GameSceneTest {
protected:
    // Runs until the named section is current and the child has control.
    bool ReachControl(const std::string& section, double limit = 12) {
        const double t0 = world.time().time;
        while (world.time().time - t0 < limit) {
            // Both conditions are needed, since a section becomes current before the child gets
            // control. The check comes before the frame, so a state already reached costs no time.
            if (CurrentSectionName() == section && ChildHasControl()) return true;
            Frames(1);
        }
        return false;
    }
    // Presses a button once its slide has brought it on screen.
    void PressWhenOnScreen(UI_Button_Move* slide, double limit = 5) {
        const double t0 = world.time().time;
        while (!slide->OnScreen() && world.time().time - t0 < limit) Frames(1);
        // A failed ASSERT leaves just this helper, not the calling test: the press is skipped and
        // the test runs on to its next check.
        ASSERT_TRUE(slide->OnScreen()) << slide->gameObject().name;
        slide->m_Button->ButtonPressed();
    }
    // k counts from 0, one less than the house number in the section table. Returns null when the
    // child or its button component is absent, so callers must check.
    ButtonBase* HouseButton(int k) {
        engine::GameObject* o =
            sm->m_Choose_Section->transform().Find("m_Slider/m_Minigames_" + std::to_string(k))
                ? &sm->m_Choose_Section->transform()
                       .Find("m_Slider/m_Minigames_" + std::to_string(k))
                       ->gameObject()
                : nullptr;
        return o ? o->GetComponent<ButtonBase>() : nullptr;
    }
};
}  // namespace

TEST_F(FlowTest, WalkEveryHouseFromTheMainMenuAndBackToTheHouseChoice) {
    StartGame();
    ASSERT_TRUE(ReachControl("m_MainMenu"));
    PressWhenOnScreen(UI_Manager::insta->but_Play);
    ASSERT_TRUE(ReachControl("m_Choose_Section"));

    for (int house = 1; house <= 6; ++house) {
        SCOPED_TRACE("house " + std::to_string(house));
        // Cleared for each house so that the events below belong to this house alone.
        trace.Clear();
        ButtonBase* hb = HouseButton(house - 1);
        ASSERT_NE(hb, nullptr);
        hb->ButtonPressed();
        std::vector<std::string> expected;
        // The table's own order is the expected order of play, so a section added to a house is
        // covered without changing this test.
        for (const SectionRow& r : Scene_Manager::Sections())
            if (r.house == house) expected.push_back(r.field);
        for (const std::string& section : expected) {
            ASSERT_TRUE(ReachControl(section)) << section;
            PressWhenOnScreen(UI_Manager::insta->but_Next);
        }
        ASSERT_TRUE(ReachControl("m_Choose_Section"));
        // Each screen of the house was entered once, in table order, and the last one celebrated.
        std::vector<std::string> entered;
        for (const TraceEvent& e : trace.OfKind("enter")) entered.push_back(e.Str("section"));
        // The press on the last screen leads back to the house choice, which is therefore the
        // final entry.
        expected.push_back("m_Choose_Section");
        EXPECT_EQ(entered, expected);
        EXPECT_EQ(trace.OfKind("salut").size(), 1u);
        ASSERT_EQ(trace.OfKind("finish").size(), 1u);
        // The last element is the house choice, so the one before it is the house's last screen:
        // with three screens the list has four entries and index 2 is the third screen.
        EXPECT_EQ(trace.OfKind("finish")[0].Str("section"), expected[expected.size() - 2]);
        // One interstitial per switch.
        int ads = 0;
        // The comparison adds 1 for an InterstitialShow and 0 for other advertising calls.
        for (const TraceEvent& e : trace.OfKind("ad")) ads += e.Str("call") == "InterstitialShow";
        EXPECT_EQ(ads, static_cast<int>(trace.OfKind("switch").size()));
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(FlowTest, BackButtonLeavesForTheManagersBackTarget) {
    StartGame("m_Game_2_2");
    ASSERT_TRUE(ReachControl("m_Game_2_2"));
    SoundManager* snd = sm->m_sound_manager;
    const engine::AudioClip* clip = snd->ClipFor(ESound::s_Pers_Trebble);
    // All three loop channels are started so that each can be seen to stop below.
    snd->PlaySoundLoop(clip);
    snd->PlaySoundLoop_2(clip);
    snd->PlaySoundLoop_3(clip);
    PressWhenOnScreen(UI_Manager::insta->but_BackToMenu);
    // The button's call comes after its press animation, so frames are run until it is recorded,
    // at most 120.
    for (int i = 0; i < 120 && trace.OfKind("button").empty(); ++i) Frames(1);
    ASSERT_EQ(trace.OfKind("button").size(), 1u);
    ASSERT_NE(clip, nullptr);
    // Blocked from the call on: nothing can be caught any more, and the loops stop at once.
    EXPECT_TRUE(sm->m_itemController->b_Block);
    EXPECT_FALSE(ChildHasControl());
    for (engine::AudioSource* loop : {snd->m_Sound_Loop, snd->m_Sound_Loop_2, snd->m_Sound_Loop_3}) {
        EXPECT_FALSE(loop->IsPlaying());
        EXPECT_EQ(loop->Clip(), nullptr);
    }
    Seconds(0.7);
    EXPECT_TRUE(sm->m_itemController->b_Block);
    EXPECT_FALSE(ChildHasControl());
    auto sw = trace.OfKind("switch");
    // The trace was not cleared, so this one is the start-up's switch into m_Game_2_2. The second
    // must come between 0.7 and 1.5 s after the button's call.
    ASSERT_EQ(sw.size(), 1u);  // the switch waits time_back after the call
    Seconds(0.8);
    sw = trace.OfKind("switch");
    ASSERT_EQ(sw.size(), 2u);
    EXPECT_EQ(sw[1].Str("from"), "m_Game_2_2");
    EXPECT_EQ(sw[1].Str("to"), "m_Choose_Section");
    ASSERT_TRUE(ReachControl("m_Choose_Section"));
    // From the house choice back goes to the main menu.
    PressWhenOnScreen(UI_Manager::insta->but_BackToMenu);
    ASSERT_TRUE(ReachControl("m_MainMenu"));
}

TEST_F(FlowTest, ButtonCallComesAfterThePressAnimationAndADoublePressReactsOnce) {
    StartGame("m_Game_4_3");
    ASSERT_TRUE(ReachControl("m_Game_4_3"));
    UI_Button_Move* next = UI_Manager::insta->but_Next;
    while (!next->OnScreen()) Frames(1);
    trace.Clear();
    const double t0 = world.time().time;
    next->m_Button->ButtonPressed();
    Frames(3);
    next->m_Button->ButtonPressed();  // restarts the animation but makes no second call
    for (int i = 0; i < 120 && trace.OfKind("button").empty(); ++i) Frames(1);
    auto b = trace.OfKind("button");
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].Str("name"), "m_Next_Button");
    EXPECT_EQ(b[0].Str("function"), "NextButton");
    // Just a lower bound, because the second press restarted the animation; the next test pins the
    // exact delay for a single press.
    EXPECT_GE(b[0].t - t0, 0.7 - 1e-6);
    // Leaves time for a late second call to show itself.
    Seconds(1);
    EXPECT_EQ(trace.OfKind("button").size(), 1u);
}

TEST_F(FlowTest, SingleButtonCallComesExactlyAfterCurveAndPause) {
    StartGame("m_Game_4_3");
    ASSERT_TRUE(ReachControl("m_Game_4_3"));
    UI_Button_Move* next = UI_Manager::insta->but_Next;
    while (!next->OnScreen()) Frames(1);
    trace.Clear();
    const double t0 = world.time().time;
    next->m_Button->ButtonPressed();
    while (trace.OfKind("button").empty()) Frames(1);
    // The tolerance is far below a frame, so a call one frame early or late fails.
    EXPECT_NEAR(trace.OfKind("button")[0].t - t0, 0.7, 1e-4);
    EXPECT_EQ(next->gameObject().transform().LocalScale(), next->m_Button->v_defaultScale);
}

TEST_F(FlowTest, NextButtonDoesNothingOnAScreenThatDoesNotListen) {
    StartGame("m_Game_4_3");
    ASSERT_TRUE(ReachControl("m_Game_4_3"));
    Game_Manager* gm = Current();
    // The flag is read on entry, which is why the section is entered again before the receiver is
    // checked.
    gm->b_NextButton = false;
    // Re-enter the section: the next button no longer sends to it.
    sm->SwitchScene(sm->m_Game_4_3, sm->m_Game_4_3);
    ASSERT_TRUE(ReachControl("m_Game_4_3"));
    EXPECT_EQ(sm->m_Next_Button->m_receiver, nullptr);
    trace.Clear();
    PressWhenOnScreen(UI_Manager::insta->but_Next);
    // Well past the 0.7 s a button needs to make its call, so silence here means that nothing was
    // sent.
    Seconds(4);
    EXPECT_EQ(trace.OfKind("button").size(), 0u);
    EXPECT_EQ(trace.OfKind("switch").size(), 0u);
}

TEST_F(FlowTest, EnteringASectionAgainResetsItsManager) {
    StartGame("m_Game_3_1");
    ASSERT_TRUE(ReachControl("m_Game_3_1"));
    Game_Manager* gm = Current();
    engine::GameObject& itemObj = Make("m_Items_0", sm->m_Game_3_1);
    auto& item = itemObj.AddComponent<G_Following_Item>();
    gm->m_Items.push_back(&item);
    gm->JobComplite();
    gm->JobComplite();
    EXPECT_EQ(gm->m_JobCounter, 2);
    EXPECT_TRUE(gm->m_Playing);
    EXPECT_EQ(trace.OfKind("job").back().Str("section"), "m_Game_3_1");
    EXPECT_EQ(gm->GetVector3(), (engine::Vec3{0, 0, 0}));
    sm->SwitchScene(sm->m_Game_3_1, sm->m_Game_3_1);
    // Long enough for the new entry to have reset the manager, yet before control returns, so
    // m_Playing is still false.
    Seconds(0.8);
    EXPECT_EQ(gm->m_JobCounter, 0);
    EXPECT_FALSE(gm->m_Playing);
    EXPECT_FALSE(itemObj.ActiveSelf());
    EXPECT_EQ(sm->m_current_manager, gm);
}

TEST_F(FlowTest, ManagerWithoutBackAtStartKeepsTheBackButtonOffScreen) {
    StartGame("m_Game_4_2");
    ASSERT_TRUE(ReachControl("m_Game_4_2"));
    // Set while another section is current, so that the first entry into m_Game_4_1 already finds
    // it.
    sm->m_Game_4_1_manager->b_BackButtonAtStart = false;
    sm->SwitchScene(sm->m_Game_4_2, sm->m_Game_4_1);
    ASSERT_TRUE(ReachControl("m_Game_4_1"));
    Seconds(2);
    // The button is active and wired to the manager; it is only its slide onto the screen that is
    // held back.
    EXPECT_TRUE(sm->m_Back_Button->gameObject().ActiveSelf());
    EXPECT_EQ(sm->m_Back_Button->m_receiver, sm->m_Game_4_1_manager);
    EXPECT_FALSE(UI_Manager::insta->but_BackToMenu->OnScreen());
}

TEST_F(FlowTest, RoutinesOfAnEarlierVisitEndAtTheNextEntry) {
    StartGame("m_Game_6_1");
    ASSERT_TRUE(ReachControl("m_Game_6_1"));
    PressWhenOnScreen(UI_Manager::insta->but_Next);
    // The press makes its call after 0.7 s, so at 0.8 s the delayed routine has started but has
    // not switched yet.
    Seconds(0.8);
    Game_Manager* gm = Current();
    ASSERT_TRUE(gm->IsRoutineRunning("INextGameDelayed"));
    // A switch to itself before the routine fires: the new visit must not move on.
    sm->SwitchScene(sm->m_Game_6_1, sm->m_Game_6_1);
    ASSERT_TRUE(ReachControl("m_Game_6_1"));
    // Gives a leftover routine time to fire; it would show as a change of section.
    Seconds(3);
    EXPECT_EQ(CurrentSectionName(), "m_Game_6_1");
}

TEST_F(FlowTest, StandardFinishBlocksControlShowsTheStarsAndPlaysTheMagic) {
    StartGame("m_Game_3_3");
    ASSERT_TRUE(ReachControl("m_Game_3_3"));
    Game_Manager* gm = Current();
    ASSERT_TRUE(gm->m_Playing);
    // The second round finishes again without a new entry, which shows that the effect and the
    // sound can be repeated.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        trace.Clear();
        gm->FinishGame();
        EXPECT_FALSE(ChildHasControl());
        EXPECT_FALSE(gm->m_Playing);
        EXPECT_TRUE(sm->m_Stars_PS_Fullscreen->ActiveSelf());
        ASSERT_EQ(trace.OfKind("sound").size(), 1u);
        EXPECT_EQ(trace.OfKind("sound")[0].Str("name"), "s_Magic_1");
        ASSERT_EQ(trace.OfKind("finish").size(), 1u);
        EXPECT_EQ(trace.OfKind("finish")[0].Str("section"), "m_Game_3_3");
        // The star effect puts itself away, so the next finish shows it again.
        Seconds(3);
        EXPECT_FALSE(sm->m_Stars_PS_Fullscreen->ActiveSelf());
        // FinishGame by itself does not leave the screen.
        EXPECT_EQ(CurrentSectionName(), "m_Game_3_3");
    }
}

// The next button belongs to the screen that brought it: Back takes it away
// whether it has arrived or is still sliding in, and the house choice never
// shows it.
TEST_F(FlowTest, BackTakesTheNextButtonAwayWhetherItHasArrivedOrIsStillComing) {
    for (const bool arrived : {true, false}) {
        SCOPED_TRACE(arrived ? "arrived" : "sliding in");
        StartGame("m_Game_4_1");
        ASSERT_TRUE(ReachControl("m_Game_4_1"));
        // Fetched after StartGame in each pass, because that call builds the scene again.
        UI_Button_Move* next = UI_Manager::insta->but_Next;
        if (arrived) {
            while (!next->OnScreen()) Frames(1);
        } else {
            // Makes sure this pass really tests a button still on its way, not one that has
            // arrived.
            ASSERT_FALSE(next->OnScreen());
        }
        // Calls the manager directly, so there is no press animation during which the button could
        // arrive.
        Current()->BackButton();
        ASSERT_TRUE(ReachControl("m_Choose_Section"));
        // A slide that had not been cancelled would have brought the button in by now.
        Seconds(2);
        EXPECT_FALSE(next->OnScreen());
        // Being off screen is also true in mid-slide, so the resting place is checked too.
        EXPECT_EQ(next->transform().LocalPosition(), next->endPos);
    }
}
