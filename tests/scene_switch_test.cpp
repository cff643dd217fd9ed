// Scenario tests of screen switching on the headless clock.
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider_3d.h"
#include "engine/physics/physics_3d.h"
#include "engine/render/camera.h"
#include "input/c_finger.h"
#include "input/fingers_manager.h"
#include "input/touch_item_control.h"
#include "pieces/g13_panel_right_side.h"
#include "scene/button_base.h"
#include "scene/fade_script.h"
#include "scene/ui_button_move.h"
#include "scene/ui_manager.h"
#include "scene_fixture.h"
#include "effects/star_burst.h"
#include "engine/anim/particle_emitter.h"
#include "engine/render/sprite_renderer.h"

namespace {
// Counts the recorded "ad" events whose "call" field matches, over everything since the recorder
// was created or last cleared. A test that wants the ads of one switch has to call trace.Clear()
// before that switch.
int CountAd(const TraceRecorder& tr, const std::string& call) {
    int n = 0;
    for (const TraceEvent& e : tr.OfKind("ad"))
        if (e.Str("call") == call) ++n;
    return n;
}
}  // namespace

// Follows the opening on the game clock: covered on the first frame, music at 0.75 s, control at
// 1.0 s. The opening uncovers for a full second, unlike the 0.75 s of an ordinary switch.
TEST_F(GameSceneTest, StartUpFadesInTheMainMenuOverOneSecond) {
    Build();
    Frames(1);
    // The screen opens covered, the main menu already prepared underneath.
    EXPECT_NEAR(sm->m_fader->m_Color.a, 1.0f, 0.05f);
    EXPECT_EQ(CurrentSectionName(), "m_MainMenu");
    EXPECT_TRUE(sm->m_MainMenu->ActiveSelf());
    EXPECT_FALSE(ChildHasControl());
    auto sw = trace.OfKind("switch");
    ASSERT_EQ(sw.size(), 1u);
    // The first switch has no section to leave, so "from" must hold a real null rather than an
    // empty name.
    EXPECT_TRUE(std::holds_alternative<TraceNull>(*sw[0].Get("from")));
    EXPECT_EQ(sw[0].Str("to"), "m_MainMenu");
    EXPECT_EQ(sm->lastTrack, EMusic::mainMenu);

    // One frame plus 0.9 s is still short of the one-second fade, so control must be withheld
    // here. What is left is about 0.08 s, which is why the wait that follows has to stay under 0.2
    // s.
    Seconds(0.9);
    EXPECT_FALSE(ChildHasControl());
    const double t = RunUntilControl();
    auto ctl = trace.OfKind("control");
    ASSERT_EQ(ctl.size(), 1u);
    EXPECT_EQ(ctl[0].Str("section"), "m_MainMenu");
    // The tolerance of 1.5 / 60 is 0.025 s, one and a half frames at 60 per second, because events
    // can only fall on frame boundaries.
    EXPECT_NEAR(ctl[0].t - trace.OfKind("enter")[0].t, 1.0, 1.5 / 60);
    EXPECT_LT(t, 0.2);
    EXPECT_FLOAT_EQ(sm->m_fader->m_Color.a, 0.0f);
    // No interstitial at start-up; the banner is shown once the client has started.
    EXPECT_EQ(CountAd(trace, "InterstitialShow"), 0);
    EXPECT_EQ(CountAd(trace, "BannerShow"), 1);
    // The main-menu music starts at the end of its ramp.
    auto music = trace.OfKind("music");
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0].Str("group"), "mainMenu");
    EXPECT_NEAR(music[0].t - sw[0].t, 0.75, 1.5 / 60);
    EXPECT_TRUE(sm->m_sound_manager->m_Sound_Loop->IsPlaying());  // birdsong
    // Every section but the current one is off.
    for (const SectionRow& r : Scene_Manager::Sections())
        EXPECT_EQ((sm->*r.scene)->ActiveSelf(), std::string(r.field) == "m_MainMenu") << r.field;
}

TEST_F(GameSceneTest, BannerShownAtOnceWhenTheClientAlreadyExists) {
    ZarnAds::Reset();
    ASSERT_TRUE(ZarnAds::Init());  // made earlier in the run, as the logo screen does
    // Init() leaves its own events in the trace. Clearing them makes the zero count of "Starting"
    // below mean that the scene did not start the client a second time.
    trace.Clear();
    sm = &BuildGameScene(world, {});
    Frames(1);
    EXPECT_EQ(CountAd(trace, "Starting"), 0);
    EXPECT_EQ(CountAd(trace, "BannerShow"), 1);
}

// Timeline checked here: the cover runs from 0 to 0.75 s, the sections change places in the
// covered middle, and the uncovering ends with control at 1.5 s.
TEST_F(GameSceneTest, SwitchCoversUncoversAndHandsOverControlInOrder) {
    StartGame();
    RunUntilControl();
    trace.Clear();
    sm->SwitchScene(sm->m_MainMenu, sm->m_Choose_Section);
    const double t0 = world.time().time;
    EXPECT_FALSE(ChildHasControl());
    EXPECT_TRUE(sm->IsRoutineRunning("IAudioFade"));  // another "house": the music fades out

    // Covered in 0.75 s: the old section is still there under the fader until then.
    Seconds(0.7);
    EXPECT_TRUE(sm->m_MainMenu->ActiveSelf());
    EXPECT_FALSE(sm->m_Choose_Section->ActiveSelf());
    const double dt = RunUntilControl();
    EXPECT_FALSE(sm->m_MainMenu->ActiveSelf());
    EXPECT_TRUE(sm->m_Choose_Section->ActiveSelf());
    EXPECT_EQ(CurrentSectionName(), "m_Choose_Section");
    // The whole switch is allowed two frames of slack, since both halves round to a frame and the
    // errors can add up.
    EXPECT_NEAR(world.time().time - t0, 1.5, 2.0 / 60);
    (void)dt;

    auto enter = trace.OfKind("enter");
    auto control = trace.OfKind("control");
    ASSERT_EQ(enter.size(), 1u);
    ASSERT_EQ(control.size(), 1u);
    EXPECT_NEAR(enter[0].t - t0, 0.75, 1.5 / 60);
    EXPECT_NEAR(control[0].t - enter[0].t, 0.75, 1.5 / 60);
    // One interstitial, requested in the covered middle.
    auto ads = trace.OfKind("ad");
    ASSERT_EQ(CountAd(trace, "InterstitialShow"), 1);
    for (const TraceEvent& e : ads)
        if (e.Str("call") == "InterstitialShow") {
            // The request may share the timestamp of the "enter" event but must not come later, or
            // the ad would appear over a section that is already being uncovered.
            EXPECT_LE(e.t, enter[0].t);
        }
    EXPECT_EQ(sm->lastTrack, EMusic::choose);
    // This counter belongs to the world's services and not to the trace, so trace.Clear() did not
    // reset it: one call from start-up plus one from this switch gives 2.
    EXPECT_EQ(world.headlessServices().releaseCalls, 2);  // once per middle, start-up included
}

TEST_F(GameSceneTest, MusicFadesOnlyWhenTheHouseChanges) {
    struct Case {
        const char* from;
        const char* to;
        bool fades;
        EMusic after;
    };
    const Case cases[] = {
        {"m_Game_1_1", "m_Game_1_2", false, EMusic::game1},
        {"m_Game_5_1", "m_Game_5_2_0", false, EMusic::game5},
        {"m_Game_5_2_0", "m_Game_5_2_1", false, EMusic::game5},
        {"m_Game_2_2", "m_Game_2_2", false, EMusic::game2},
        {"m_Choose_Section", "m_Choose_Section", false, EMusic::choose},
        {"m_Game_1_3", "m_Choose_Section", true, EMusic::choose},
        {"m_Choose_Section", "m_Game_4_1", true, EMusic::game4},
        {"m_MainMenu", "m_Choose_Section", true, EMusic::choose},
    };
    // Each case gets its own world, platform and recorder, so tracks and events cannot carry over.
    // ZarnAds is reached through static calls, so it has to be reset by hand.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        engine::World w;
        engine::HeadlessPlatform p(w);
        TraceRecorder tr;
        ZarnAds::Reset();
        Scene_Manager& s = BuildGameScene(w, GameSceneOptions{c.from});
        UseStandIns(s);
        s.m_StartScene = s.SectionByName(c.from);
        // 1.2 s outlasts the one-second opening, so the track read next is the settled one. The
        // 1.6 s further down outlasts the 1.5 s switch in the same way.
        p.StepSeconds(1.2);
        const EMusic before = s.lastTrack;
        s.SwitchScene(s.SectionByName(c.from), s.SectionByName(c.to));
        EXPECT_EQ(s.IsRoutineRunning("IAudioFade"), c.fades);
        p.StepSeconds(1.6);
        EXPECT_TRUE(s.ChildHasControl());
        EXPECT_EQ(s.lastTrack, c.after);
        // One entry comes from start-up and one from the switch. A section switched to itself must
        // therefore be entered again too, as with m_Game_2_2, although its music runs on.
        EXPECT_EQ(tr.OfKind("enter").size(), 2u);
        if (!c.fades) {
            EXPECT_EQ(before, c.after);
        }
    }
}

TEST_F(GameSceneTest, StartOptionOpensASectionDirectlyWithTheOpeningFade) {
    Build("m_Game_3_2");
    Frames(1);
    EXPECT_EQ(CurrentSectionName(), "m_Game_3_2");
    EXPECT_TRUE(sm->m_Back_Button->gameObject().ActiveSelf());
    // The wait is measured after one frame has already run, so it comes out about 0.017 s short of
    // a second, which the 0.025 s tolerance absorbs.
    EXPECT_NEAR(RunUntilControl(), 1.0, 1.5 / 60);
    EXPECT_EQ(sm->lastTrack, EMusic::game3);
}

TEST_F(GameSceneTest, UnknownStartSectionFallsBackToTheMainMenu) {
    Build("m_Game_9_9");
    Frames(1);
    EXPECT_EQ(CurrentSectionName(), "m_MainMenu");
}

TEST_F(GameSceneTest, BackButtonStaysOffScreenOnTheMainMenuAndSlidesInElsewhere) {
    StartGame();
    UI_Button_Move* back = UI_Manager::insta->but_BackToMenu;
    // Two seconds cover the one-second opening and leave another second in which a button that
    // wrongly slid in would be seen.
    Seconds(2);
    EXPECT_FALSE(back->OnScreen());
    EXPECT_EQ(sm->m_Back_Button->m_receiver, sm->m_MainMenu_manager);
    sm->SwitchScene(sm->m_MainMenu, sm->m_Choose_Section);
    RunUntilControl();
    Seconds(1.3);
    EXPECT_TRUE(sm->m_Back_Button->gameObject().ActiveSelf());
    EXPECT_TRUE(back->OnScreen());
    EXPECT_EQ(sm->m_Back_Button->m_receiver, sm->m_ChooseSelect_manager);
}

TEST_F(GameSceneTest, MiddleOfASwitchResetsTheSharedPieces) {
    StartGame("m_Game_1_1");
    RunUntilControl();
    // Puts the shared pieces into a used state first, since resetting pieces that were still at
    // their defaults would prove nothing.
    sm->m_itemController->Initilization();
    sm->m_itemController->b_Block = true;
    sm->m_SidePanel->gameObject().SetActive(true);
    sm->m_Fingers_manager->m_Finger_Touch->gameObject().SetActive(true);
    sm->m_CameraTr->SetPosition({3, 1, -10});
    sm->SwitchScene(sm->m_Game_1_1, sm->m_Game_1_2);
    // 0.8 s lies just past the covered middle at 0.75 s, so the reset is seen while the new
    // section is still being uncovered.
    Seconds(0.8);
    EXPECT_FALSE(sm->m_itemController->gameObject().ActiveSelf());
    EXPECT_FALSE(sm->m_itemController->b_Block);
    EXPECT_FALSE(sm->m_SidePanel->gameObject().ActiveSelf());
    EXPECT_FALSE(sm->m_Fingers_manager->m_Finger_Touch->gameObject().ActiveSelf());
    EXPECT_EQ(sm->m_CameraTr->Position(), (engine::Vec3{0, 0, -10}));
}

TEST_F(GameSceneTest, StarBurstTakesTheFirstFreeObjectOrOnlyPlaysTheSound) {
    StartGame();
    auto& pool = sm->m_Stars_PS_Item_Place;
    ASSERT_GE(pool.size(), 2u);
    for (auto* s : pool) EXPECT_FALSE(s->ActiveSelf());
    // Occupying the first slot by hand forces the search on to pool[1]. The burst lands at z -1,
    // one unit nearer the camera than the place it was given.
    pool[0]->SetActive(true);
    trace.Clear();
    sm->ItemPlaced({1, 2, 0}, ESound::s_Magic_1);
    EXPECT_TRUE(pool[1]->ActiveSelf());
    EXPECT_EQ(pool[1]->transform().Position(), (engine::Vec3{1, 2, -1}));
    ASSERT_EQ(trace.OfKind("sound").size(), 1u);
    EXPECT_EQ(trace.OfKind("sound")[0].Str("name"), "s_Magic_1");

    engine::GameObject& holder = Make("holder");
    holder.transform().SetPosition({5, 0, 0});
    sm->ItemPlaced({6, 1, 0}, &holder.transform(), ESound::s_None);
    EXPECT_EQ(pool[2]->transform().Parent(), &holder.transform());
    EXPECT_EQ(pool[2]->transform().Position(), (engine::Vec3{6, 1, -1}));
    // The star sits at x 6 with its holder at 5, an offset of 1. Moving the holder to 7 must carry
    // it to 8, which shows that the given place was taken as a world position and the star then
    // follows its parent.
    holder.transform().SetPosition({7, 0, 0});
    EXPECT_EQ(pool[2]->transform().Position(), (engine::Vec3{8, 1, -1}));
    EXPECT_EQ(trace.OfKind("sound").size(), 1u);  // the sound table has no row for s_None

    // A pool that has run dry still plays the sound.
    for (auto* s : pool) s->SetActive(true);
    const auto before = pool.back()->transform().Position();
    sm->ItemPlaced({-3, -3, 0}, ESound::s_Magic_2_banan);
    // An unchanged position shows that a burst still in use is not taken over when no object is
    // free.
    EXPECT_EQ(pool.back()->transform().Position(), before);
    ASSERT_EQ(trace.OfKind("sound").size(), 2u);
    EXPECT_EQ(trace.OfKind("sound")[1].Str("name"), "s_Magic_2_banan");
}

TEST_F(GameSceneTest, StarBurstsSwitchThemselvesOffAndReturnToThePool) {
    StartGame();
    engine::GameObject& holder = Make("holder");
    sm->ItemPlaced({0, 0, 0}, &holder.transform(), ESound::s_Magic_1);
    engine::GameObject* star = sm->m_Stars_PS_Item_Place[0];
    ASSERT_TRUE(star->ActiveSelf());
    Seconds(4);
    EXPECT_FALSE(star->ActiveSelf());
    // Switching off is not enough: a star left under the holder would go on following its moves
    // and share its lifetime.
    EXPECT_NE(star->transform().Parent(), &holder.transform());
}

TEST_F(GameSceneTest, FaderCallbackToAMissingMethodIsLoggedAsAnError) {
    StartGame();
    RunUntilControl();
    // Callbacks are found by name at run time, so a misspelt one compiles and shows up only in the
    // log. The 0.1 s fade ends well inside the 0.2 s wait.
    sm->m_fader->AddCBFunc(sm, "NoSuchStep");
    sm->m_fader->StartFade(0, 0.1f);
    Seconds(0.2);
    EXPECT_TRUE(log.Contains("NoSuchStep"));
    EXPECT_GE(log.Count(engine::LogLevel::Error), 1);
}

namespace {
// What a tap at the object's screen point would press: the first box on the camera ray.
engine::GameObject* HitAt(engine::World& w, const engine::GameObject& target) {
    engine::Camera* cam = engine::Camera::MainOf(w);
    if (!cam) return nullptr;
    // Projects the target's centre to the screen and casts a ray back through that point, so
    // whatever box lies in front of the target is returned instead of it. Null means no main
    // camera or nothing within 1000 units.
    const engine::Vec3 sp = cam->WorldToScreenPoint(target.transform().Position());
    engine::RaycastHit hit;
    if (!engine::Physics3D::Of(w).Cast(cam->ScreenPointToRay({sp.x, sp.y}), 1000,
                                       engine::Physics3D::kAllLayers, &hit))
        return nullptr;
    return &hit.collider->gameObject();
}
}  // namespace

TEST_F(GameSceneTest, FaderBoxCatchesTapsFromTheSwitchUntilTheUncovering) {
    StartGame("m_Game_4_3");
    RunUntilControl();
    engine::GameObject& next = sm->m_Next_Button->gameObject();
    while (!UI_Manager::insta->but_Next->OnScreen()) Frames(1);
    EXPECT_EQ(HitAt(world, next), &next);
    sm->SwitchScene(sm->m_Game_4_3, sm->m_Game_1_2);
    // No frame has run since SwitchScene, so the box must be up as soon as the call returns. At
    // 1.4 s of the 1.5 s switch it still has to catch the tap.
    EXPECT_EQ(HitAt(world, next), &sm->m_fader->gameObject());
    Seconds(1.4);
    EXPECT_EQ(HitAt(world, next), &sm->m_fader->gameObject());
    RunUntilControl();
    // Asks only that the fader is out of the way. What the ray meets instead depends on the new
    // section, and it may be nothing.
    EXPECT_NE(HitAt(world, next), &sm->m_fader->gameObject());
    // A manager that blocks control blocks the taps too.
    sm->BlockControlCollider(true);
    EXPECT_FALSE(ChildHasControl());
    EXPECT_EQ(HitAt(world, next), &sm->m_fader->gameObject());
    sm->BlockControlCollider(false);
    EXPECT_TRUE(ChildHasControl());
}

// A burst pops past its size, fades, throws sparks and is gone within 0.7 s,
// so bursts never pile up over a screen where parts go in every second.
TEST_F(GameSceneTest, StarBurstPopsFadesAndIsGoneWithinTheMomentItLasts) {
    StartGame();
    sm->ItemPlaced({0, 0, 0}, ESound::s_None);
    engine::GameObject* star = sm->m_Stars_PS_Item_Place[0];
    auto* burst = star->GetComponent<StarBurst>();
    ASSERT_NE(burst, nullptr);
    Frames(1);
    EXPECT_GT(burst->m_Sparks->ParticleCount(), 0);
    float biggest = 0;
    const double t0 = world.time().time;
    // The two-second limit keeps the loop from hanging on a star that stays on. Such a star then
    // fails the 0.75 s check below.
    while (star->ActiveSelf() && world.time().time - t0 < 2) {
        biggest = std::max(biggest, burst->m_Star->transform().LocalScale().x);
        Frames(1);
    }
    EXPECT_GT(biggest, 1.2f);
    EXPECT_LE(world.time().time - t0, 0.75);
    EXPECT_LT(burst->m_Star->color.a, 0.2f);
    // The next burst of the same object starts fresh.
    sm->ItemPlaced({1, 0, 0}, ESound::s_None);
    Frames(1);
    EXPECT_TRUE(star->ActiveSelf());
    EXPECT_GT(burst->m_Star->color.a, 0.9f);
}
