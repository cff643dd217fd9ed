// Screen 6-2 played through the real pointer: the tap that starts it, the
// beetle waves and their holes, taps that catch nothing, the plane dropped
// beside and on the log, pushed along each stroke (never backwards, never
// from too far above or below), the strokes' ends and directions, the move
// on to 6-3 by itself, Back at each stage and a fresh screen after it.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "app/bots/bot.h"
#include "effects/time_scale.h"
#include "engine/audio/audio_source.h"
#include "engine/render/sprite_renderer.h"
#include "houses/house6/game_6_2_bugs.h"
#include "houses/house6/game_6_2_manager.h"
#include "houses/house6/game_6_2_plane.h"
#include "input/c_finger.h"
#include "input/c_finger_slide.h"
#include "input/fingers_manager.h"
#include "engine/core/transform.h"
#include "scene/button_base.h"
#include "scene/idle_help.h"
#include "input/input_class.h"
#include "input/touch_item_control.h"
#include "mini_game_fixture.h"
#include "sound/sound_manager.h"

namespace {

class Game62Test : public MiniGameTest {
protected:
    Game_6_2_manager* m = nullptr;
    Game_62_Popup_Panel_game* panel = nullptr;
    G62_Rubanok* plane = nullptr;

    void Enter() {
        m = MiniGameTest::Enter<Game_6_2_manager>("m_Game_6_2");
        ASSERT_NE(m, nullptr);
        panel = m->m_PanelPopup;
        plane = m->m_Rubanok;
        ASSERT_NO_FATAL_FAILURE(StartBot("m_Game_6_2", {6}));
    }
    // Taps where the start hint is, once it shows, and waits for the panel to take taps.
    void Start() {
        ASSERT_TRUE(Until([] { return Fingers_Manager::insta->m_Finger_Touch->gameObject().ActiveSelf(); }, 3));
        app::TapWorld(driver, {0, -1.2f, 0});
        ASSERT_TRUE(m->Started());
        ASSERT_TRUE(Until([this] { return InputClass::insta->IsRegistered(panel); }, 3));
    }
    std::vector<G31_Bug*> Catchable() const {
        std::vector<G31_Bug*> out;
        for (G31_Bug* b : panel->m_Bugs_manager->m_bugs)
            if (b->gameObject().ActiveSelf() && b->b_Ready == 1) out.push_back(b);
        return out;
    }
    void TapBug(const G31_Bug& b) { app::TapWorld(driver, b.transform().Position() + engine::Vec3{0, 0.25f, 0}); }
    // Until the plane lies on the log at the first stroke's start, ready to be pushed.
    bool PlaneOnLog() {
        return BotUntil([this] { return m->m_JobCounter == 1 && ItemReady(); }, 30) && DropOnLog();
    }
    // On screen, and the hand that carries it switched on.
    bool ItemReady() const {
        return app::ItemTakeable(*plane) && plane->b_OnScreen && InputClass::insta->IsRegistered(sm->m_itemController);
    }
    bool DropOnLog() {
        FingerDrop(*plane, {-3.6f, -0.8f, 0}, 0.6);
        return Until([this] { return plane->m_enabled; }, 4);
    }
    engine::Vec3 PlanePos() const { return plane->transform().Position(); }
    const engine::AudioSource& Loop1() const { return *SoundManager::insta->m_Sound_Loop; }
    bool PlaneSounds() const { return Loop1().IsPlaying() && Loop1().Clip().get() == plane->a_Work_Sound; }
};

// The whole screen by its bot, and on to 6-3 with nothing pressed.
TEST_F(Game62Test, BotPlaysTheScreenAndItMovesOnByItself) {
    Enter();
    ASSERT_TRUE(BotUntil([this] { return m->m_JobCounter == 2; }, 60));
    for (const CLine& l : plane->m_Brevno->m_Lines) {
        EXPECT_TRUE(l.m_Mask->gameObject().ActiveSelf());
        EXPECT_FLOAT_EQ(l.m_Mask->LocalScale().x, l.f_Mask_scale);
    }
    EXPECT_FALSE(Loop1().IsPlaying());
    EXPECT_FALSE(Loop1().IsPaused()) << "the plane's loop is stopped, not left paused";
    EXPECT_TRUE(driver.WaitSection("m_Game_6_3", 10));
}

// Nothing comes before the start; a tap starts it once and the panel opens.
TEST_F(Game62Test, ATapStartsTheInsectsOnce) {
    Enter();
    Seconds(3);
    EXPECT_FALSE(panel->gameObject().ActiveSelf());
    Start();
    EXPECT_TRUE(panel->gameObject().ActiveSelf());
    const int sounds = Sounds("pop");
    m->StartGame();
    Frames(10);
    EXPECT_EQ(Sounds("pop"), sounds);
}

// Each wave takes holes of its own, never the last hole of the wave before;
// taps beside an insect, outside the panel or on one still appearing or
// already caught change nothing; the last catch of a wave sparkles and the
// next wave comes a pause later; the last wave reports the job.
TEST_F(Game62Test, WavesUseFreshHolesAndOnlyReadyInsectsAreCaught) {
    Enter();
    Start();
    int lastHoleBefore = -1;
    for (size_t wave = 0; wave < panel->i_waves_bug_num.size(); ++wave) {
        const int n = panel->i_waves_bug_num[wave];
        ASSERT_TRUE(Until([&] { return static_cast<int>(Catchable().size()) == n; }, 4)) << wave;
        std::set<engine::Vec3, bool (*)(const engine::Vec3&, const engine::Vec3&)> holes(
            [](const engine::Vec3& a, const engine::Vec3& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
        for (G31_Bug* b : Catchable()) holes.insert(b->transform().LocalPosition());
        EXPECT_EQ(static_cast<int>(holes.size()), n) << "wave " << wave << " used a hole twice";
        if (lastHoleBefore >= 0) {
            const engine::Vec3 lh = panel->m_resp_points[static_cast<size_t>(lastHoleBefore)]->LocalPosition();
            for (G31_Bug* b : Catchable()) {
                const engine::Vec3 at = b->transform().LocalPosition() - b->m_Offset;
                EXPECT_FALSE(std::fabs(at.x - lh.x) < 1e-3f && std::fabs(at.y - lh.y) < 1e-3f) << wave;
            }
        }
        lastHoleBefore = panel->i_last_resp;
        // Taps that catch nothing.
        app::TapWorld(driver, {7.5f, -4, 0});
        app::TapWorld(driver, {1.15f, 0.5f, 0});
        Frames(2);
        EXPECT_EQ(static_cast<int>(Catchable().size()), n);
        const int magic = Sounds("s_Magic_1");
        std::vector<G31_Bug*> bugs = Catchable();
        for (size_t i = 0; i < bugs.size(); ++i) {
            TapBug(*bugs[i]);
            EXPECT_EQ(bugs[i]->b_Ready, 2);
            if (i == 0) {
                TapBug(*bugs[0]);  // caught already
                EXPECT_EQ(panel->i_current_bugs, n - 1);
            }
        }
        EXPECT_EQ(Sounds("s_Magic_1"), magic + 1) << wave;
        if (wave + 1 < panel->i_waves_bug_num.size()) {
            EXPECT_EQ(m->m_JobCounter, 0);
            Seconds(panel->f_prestart_time - 0.1);
            EXPECT_TRUE(Catchable().empty());
        }
    }
    EXPECT_EQ(m->m_JobCounter, 1);
}

// An insect still growing out of its hole cannot be caught yet.
TEST_F(Game62Test, AnAppearingInsectIsNotCaught) {
    Enter();
    Start();
    G31_Bug* appearing = nullptr;
    ASSERT_TRUE(Until(
        [&] {
            for (G31_Bug* b : panel->m_Bugs_manager->m_bugs)
                if (b->gameObject().ActiveSelf() && b->b_Ready == 0) appearing = b;
            return appearing != nullptr;
        },
        4));
    TapBug(*appearing);
    EXPECT_NE(appearing->b_Ready, 2);
    EXPECT_EQ(panel->i_current_bugs, panel->i_waves_bug_num[0]);
}

// Dropped beside the log, the plane flies back and can be taken again.
TEST_F(Game62Test, PlaneDroppedBesideTheLogFliesBack) {
    Enter();
    ASSERT_TRUE(BotUntil([this] { return m->m_JobCounter == 1 && ItemReady(); }, 30));
    const engine::Vec3 rest = plane->m_Resp_Point;
    FingerDrop(*plane, {-3, 3.5f, 0}, 0.5);
    ASSERT_TRUE(Until([this] { return ItemReady() && !plane->b_followed; }, 5));
    EXPECT_EQ(PlanePos(), rest);
    EXPECT_EQ(plane->m_Brevno, nullptr);
    EXPECT_TRUE(DropOnLog());
}

// The plane follows a finger ahead of it; a finger behind it or too far above
// does not move it and pauses its sound; at 95 % the stroke ends by itself
// within 0.1 s, and the next stroke runs the other way with the other shaving.
TEST_F(Game62Test, PlaneFollowsOnlyAFingerAheadAndNearItsHeight) {
    Enter();
    ASSERT_TRUE(PlaneOnLog());
    const CLine& first = plane->m_Brevno->m_Lines[0];
    ASSERT_LT(first.m_Point1->Position().x, 0);
    EXPECT_TRUE(plane->m_Sprite->flipX);
    EXPECT_FALSE(plane->b_from_right_to_left);
    EXPECT_TRUE(plane->m_Shavings_Left->gameObject().ActiveSelf());
    EXPECT_FALSE(plane->m_Shavings_Right->gameObject().ActiveSelf());
    EXPECT_FALSE(PlaneSounds());
    const engine::Vec3 p0 = PlanePos();
    // Behind it.
    driver.Down(ScreenOf(p0 + engine::Vec3{-1.5f, 0.4f, 0}));
    for (int i = 0; i < 20; ++i) driver.Move(ScreenOf(p0 + engine::Vec3{-1.5f - 0.01f * i, 0.4f, 0}));
    EXPECT_EQ(PlanePos(), p0);
    EXPECT_FALSE(PlaneSounds());
    driver.Up();
    // Ahead of it but far above.
    driver.Down(ScreenOf(p0 + engine::Vec3{1.5f, 2.0f, 0}));
    for (int i = 0; i < 20; ++i) driver.Move(ScreenOf(p0 + engine::Vec3{1.5f + 0.05f * i, 2.0f, 0}));
    EXPECT_EQ(PlanePos(), p0);
    driver.Up();
    // Ahead and on it: it follows, sounding, and pauses when the finger lifts.
    driver.Down(ScreenOf(p0 + engine::Vec3{0, 0.4f, 0}));
    for (int i = 1; i <= 20; ++i) driver.Move(ScreenOf(p0 + engine::Vec3{0.1f * i, 0.4f, 0}));
    EXPECT_GT(PlanePos().x, p0.x + 0.3f);
    EXPECT_TRUE(PlaneSounds());
    EXPECT_GT(first.m_Mask->LocalScale().x, 0);
    driver.Up();
    EXPECT_FALSE(PlaneSounds());
    EXPECT_TRUE(Loop1().IsPaused());
    // Pushed on until the stroke ends by itself.
    const float end = first.m_Point2->Position().x;
    driver.Down(ScreenOf(PlanePos() + engine::Vec3{0, 0.4f, 0}));
    double endAt = -1;
    for (int i = 0; i < 600 && plane->i_current_line == 0; ++i) {
        if (endAt < 0 && !plane->m_enabled) endAt = world.time().time;
        driver.Move(ScreenOf(engine::Vec3{std::fmin(PlanePos().x + 1.0f, end + 0.3f), PlanePos().y + 0.4f, 0}));
    }
    driver.Up();
    ASSERT_GE(endAt, 0);
    EXPECT_EQ(plane->i_current_line, 1);
    EXPECT_FLOAT_EQ(first.m_Mask->LocalScale().x, first.f_Mask_scale);
    ASSERT_TRUE(Until([this] { return plane->m_enabled; }, 1));
    // The second stroke starts at the right and runs right to left.
    const CLine& second = plane->m_Brevno->m_Lines[1];
    EXPECT_GT(second.m_Point1->Position().x, 0);
    EXPECT_FALSE(plane->m_Sprite->flipX);
    EXPECT_TRUE(plane->b_from_right_to_left);
    EXPECT_TRUE(plane->m_Shavings_Right->gameObject().ActiveSelf());
    EXPECT_NEAR(PlanePos().x, second.m_Point1->Position().x, 1e-3f);
}

// From 95 % of a stroke the plane runs on to its end by itself within 0.1 s.
TEST_F(Game62Test, StrokeEndsByItselfFromNinetyFivePercent) {
    Enter();
    ASSERT_TRUE(PlaneOnLog());
    const CLine& first = plane->m_Brevno->m_Lines[0];
    const engine::Vec3 a = first.m_Point1->Position();
    const float end = first.m_Point2->Position().x;
    driver.Down(ScreenOf(PlanePos() + engine::Vec3{0, 0.4f, 0}));
    float f = 0;
    for (int i = 0; i < 600 && plane->m_enabled; ++i) {
        f = (PlanePos().x - a.x) / first.m_Distance;
        driver.Move(ScreenOf(engine::Vec3{end + 0.3f, PlanePos().y + 0.4f, 0}));
    }
    ASSERT_FALSE(plane->m_enabled);
    EXPECT_LT(f, 0.95f) << "it ran on by itself, not pushed to the end";
    const double t0 = world.time().time;
    ASSERT_TRUE(Until([this] { return plane->i_current_line == 1; }, 1));
    EXPECT_LE(world.time().time - t0, 0.1 + 1.5 / 60);
    driver.Up();
}

// A child who waits is shown the step again: a tap on a beetle that can be
// caught, then the push of the plane along its stroke.
TEST_F(Game62Test, HintOfTheStepComesBackAfterIdling) {
    Enter();
    Start();
    ASSERT_TRUE(Until([this] { return !Catchable().empty(); }, 4));
    IdleGesture g;
    ASSERT_TRUE(m->StepHint(g));
    EXPECT_EQ(g.kind, IdleGesture::Kind::Tap);
    Fingers_Manager& fingers = *Fingers_Manager::insta;
    fingers.HideFingers();
    Seconds(Idle_Help::kIdleSeconds + 1);
    EXPECT_TRUE(fingers.m_Finger_Touch->gameObject().ActiveSelf());
    ASSERT_TRUE(PlaneOnLog());
    ASSERT_TRUE(m->StepHint(g));
    EXPECT_EQ(g.kind, IdleGesture::Kind::Drag);
    EXPECT_GT(g.b.x, g.a.x) << "along the first stroke, left to right";
    fingers.HideFingers();
    Seconds(Idle_Help::kIdleSeconds + 2);
    EXPECT_TRUE(fingers.m_Finger_Slide->gameObject().ActiveSelf());
}

// Back before the start, among the insects and while planing: the house
// choice, nothing sounding, and a fresh screen from the first wave on.
TEST_F(Game62Test, BackAtEachStageThenAFreshScreen) {
    Enter();
    for (int stage = 0; stage < 3; ++stage) {
        bot->Start(driver);
        if (stage == 1) Start();
        if (stage == 2) {
            ASSERT_TRUE(PlaneOnLog());
        }
        ASSERT_TRUE(PressBack()) << stage;
        ASSERT_TRUE(driver.WaitSection("m_Choose_Section", 5)) << stage;
        ASSERT_TRUE(driver.WaitControl(5));
        EXPECT_FALSE(Loop1().IsPlaying()) << stage;
        EXPECT_FALSE(Loop1().IsPaused()) << stage;
        ASSERT_TRUE(SwitchTo("m_Game_6_2"));
        EXPECT_EQ(m->m_JobCounter, 0);
        EXPECT_FALSE(m->Started());
        EXPECT_FALSE(panel->gameObject().ActiveSelf());
        EXPECT_EQ(panel->i_current_wave, 0);
        EXPECT_FALSE(plane->gameObject().ActiveSelf());
        for (G31_Bug* b : panel->m_Bugs_manager->m_bugs) EXPECT_FALSE(b->gameObject().ActiveSelf());
        for (const CLine& l : driver.Find("m_Brevno")->GetComponent<G62_Brevno>()->m_Lines)
            EXPECT_FALSE(l.m_Mask->gameObject().ActiveSelf()) << stage;
        Seconds(2);
        EXPECT_FALSE(panel->gameObject().ActiveSelf()) << "the insects wait for the tap again";
    }
}

}  // namespace

namespace {

// Each screen shape: the flowers of the meadow stay clear of the plane
// resting at the right, so none peeks out from under it, and the sun clear of
// the back button.
class Game62Shapes : public Game62Test, public ::testing::WithParamInterface<engine::Vec2> {};

TEST_P(Game62Shapes, NoFlowerLiesUnderTheRestingPlaneNorTheSunBehindTheBackButton) {
    const engine::Vec2 size = GetParam();
    ScreenSize(static_cast<int>(size.x), static_cast<int>(size.y));
    Enter();
    ASSERT_TRUE(BotUntil([this] { return m->m_JobCounter == 1 && ItemReady() && !plane->b_followed; }, 30));
    Seconds(0.5);
    MiniGameTest::Shot("6_2", std::to_string(static_cast<int>(size.x)) + "x" +
                                  std::to_string(static_cast<int>(size.y)) + "_plane_resting");
    auto bounds = [&](const std::string& ref) {
        const engine::GameObject* o = driver.Find(ref);
        EXPECT_NE(o, nullptr) << ref;
        return o ? o->GetComponent<engine::SpriteRenderer>()->WorldBounds() : engine::Rect{};
    };
    auto apart = [](const engine::Rect& a, const engine::Rect& b) {
        return a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
    };
    const engine::Rect rest = plane->m_Sprite->WorldBounds();
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(apart(bounds("@flower_" + std::to_string(i)), rest)) << "flower " << i << " under the plane";
    // Nor does the sun hide behind the back button.
    const engine::Rect back = sm->m_Back_Button->transform().Find("face")->gameObject()
                                  .GetComponent<engine::SpriteRenderer>()->WorldBounds();
    EXPECT_TRUE(apart(bounds("@sun"), back));
}

INSTANTIATE_TEST_SUITE_P(Sizes, Game62Shapes,
                         ::testing::Values(engine::Vec2{1024, 768}, engine::Vec2{1280, 720},
                                           engine::Vec2{2400, 1080}));

}  // namespace
