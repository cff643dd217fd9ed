// The animal character on its own: built by its builder into a running game
// and driven as the screens drive it. The walk's time and start follow the
// screen's shape; the walk loops footsteps until arrival, then the animal is
// happy; sad shows the bubble later with its sound; a sad asked for mid-walk
// is overtaken by the arrival; a new entry puts everything back.
#include "pieces/g31_rabbit.h"

#include <gtest/gtest.h>

#include <string>

#include "app/cli.h"
#include "app/game_link.h"
#include "effects/move_point_to_point.h"
#include "effects/time_scale.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/art.h"
#include "engine/render/sprite_renderer.h"
#include "headless_fixture.h"
#include "base/game_trace.h"
#include "scene/scene_manager.h"
#include "scene/section_build.h"
#include "scene/section_builders.h"
#include "sound/sound_manager.h"

namespace {

class RabbitTest : public HeadlessTest {
protected:
    TraceRecorder trace;
    G31_Rabbit* rabbit = nullptr;
    engine::GameObject* stage = nullptr;

    // Builds the whole game at the given screen size, lets it run until the world clock reaches 3
    // seconds, then adds the animal on a stage of its own. The walk argument is the time before
    // scaling, so tests read the real duration from the mover's f_move_time. The default 1280x720
    // is 16:9, the same shape as the first case in the table below.
    void Build(int w = 1280, int h = 720, float walk = 2.0f) {
        platform.SetScreenSize(w, h);
        app::Options o;
        o.width = w;
        o.height = h;
        o.start = "m_Game_1_1";
        std::string why;
        ASSERT_TRUE(app::BuildGame(world, o, why)) << why;
        while (world.time().time < 3) Frames(1);
        SectionBuild b(world, *Scene_Manager::insta);
        stage = &Make("stage");
        AnimalLook look;
        look.name = "test_animal";
        look.stand = &engine::Art::Emoji("🐇", 2);
        look.walk = {&engine::Art::Emoji("🐇", 2), &engine::Art::Emoji("🐰", 2)};
        look.steps = BankClip("steps");
        look.height = 2;
        AnimalPlacement at;
        at.stand = {-3, -2, 0};
        at.walkTime = walk;
        rabbit = &BuildAnimalCharacter(b, *stage, "m_Rabbit", look, at);
        // Init comes before Init_AtStart on purpose: Init works out the scaled walk time, and
        // Init_AtStart then puts the animal at the walk's first point. The bubble and the mover
        // are separate pieces, and here the test initialises them itself.
        rabbit->Init();
        rabbit->m_Think_Bubble->Init();
        rabbit->m_Mover->Init();
        rabbit->Init_AtStart();
    }
    std::string State() const { return std::string(rabbit->m_Animator->CurrentStateName()); }
    // Only the latest loop event counts, since each one records a switch on or off. With no loop
    // event yet the footsteps count as off. The "on" value must hold a bool, because std::get
    // throws on any other type.
    bool LoopOn() const {
        auto loops = trace.OfKind("loop");
        if (loops.empty()) return false;
        const TraceValue* on = loops.back().Get("on");
        return on && std::get<bool>(*on);
    }
    // Counts over the whole recording, not since the last check, so a test expecting 1 also proves
    // the sound did not play earlier or twice.
    int ThinkSounds() const {
        int n = 0;
        for (const TraceEvent& e : trace.OfKind("sound")) n += e.Str("name") == "s_Think_Cloud";
        return n;
    }
};

}  // namespace

TEST_F(RabbitTest, WalkTimeAndStartFollowTheScreenShape) {
    struct Case {
        int w, h;
        float expected;
    };
    // The time grows in step with width over height. 2400x1080 is 1.25 times as wide in shape as
    // 1920x1080, and 1.9989 * 1.25 gives 2.4986; 1024x768 is 0.75 times, which gives 1.4991.
    for (const Case c : {Case{1920, 1080, 1.9989f}, Case{2400, 1080, 2.4986f}, Case{1024, 768, 1.4991f}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        // Each case gets its own world and platform, with the screen size set before the game is
        // built, so no anchor or scaled time carries over from the previous shape.
        engine::World fresh;
        engine::HeadlessPlatform plat{fresh};
        plat.SetScreenSize(c.w, c.h);
        app::Options o;
        o.width = c.w;
        o.height = c.h;
        o.start = "m_Game_1_1";
        std::string why;
        ASSERT_TRUE(app::BuildGame(fresh, o, why)) << why;
        SectionBuild b(fresh, *Scene_Manager::insta);
        engine::GameObject& st = fresh.CreateObject("stage");
        AnimalLook look;
        look.name = "test_animal";
        AnimalPlacement at;
        at.walkTime = 2;
        G31_Rabbit& r = BuildAnimalCharacter(b, st, "m_Rabbit", look, at);
        r.Init();
        EXPECT_NEAR(r.m_Mover->f_move_time, c.expected, 1e-3f);
        // A second start-up scales the scene's time again, not the last result.
        r.Init();
        EXPECT_NEAR(r.m_Mover->f_move_time, c.expected, 1e-3f);
        // The walk starts beyond the left edge by 0.35 and the animal's half width: wholly off screen.
        const engine::Sprite* pic = r.transform().Find("body")->gameObject().GetComponent<engine::SpriteRenderer>()->sprite;
        // Size times (1 - pivot) is the distance from the pivot to the picture's right edge. A
        // picture 2 wide with its pivot at 0.5 would give 1, so the start lies 1.35 beyond the
        // screen's edge.
        EXPECT_NEAR(r.f_EntryOutside, 0.35f + pic->Size().x * (1 - pic->Pivot().x), 1e-4f);
        EXPECT_NEAR(r.m_Mover->m_Point1->Position().x,
                    Scene_Manager::insta->m_AnchorLeft->Position().x - r.f_EntryOutside, 1e-4f);
    }
}

TEST_F(RabbitTest, WalksInWithFootstepsThenStandsHappily) {
    Build();
    EXPECT_EQ(State(), "stand");
    EXPECT_EQ(rabbit->transform().Position(), rabbit->m_Mover->m_Point1->Position());
    rabbit->Spawn();
    Frames(2);
    EXPECT_EQ(State(), "walk");
    EXPECT_TRUE(LoopOn());
    // Taken from the mover because the 2 seconds passed to Build have been scaled by the screen's
    // shape.
    const float t = rabbit->m_Mover->f_move_time;
    Seconds(t * 0.5);
    const float x = rabbit->transform().Position().x;
    EXPECT_GT(x, rabbit->m_Mover->m_Point1->Position().x);
    EXPECT_LT(x, rabbit->m_Mover->m_Point2->Position().x);
    EXPECT_TRUE(LoopOn());
    // The extra 0.05 carries the clock just past the arrival, so the exact end position, the
    // silence and the happy idle can all be checked at once.
    Seconds(t * 0.5 + 0.05);
    EXPECT_EQ(rabbit->transform().Position(), rabbit->m_Mover->m_Point2->Position());
    EXPECT_FALSE(LoopOn());
    EXPECT_EQ(State(), "idle_happy");
    // A cheer hops and settles back into the happy idle.
    rabbit->Happy();
    Frames(2);
    EXPECT_EQ(State(), "happy");
    Seconds(3);
    EXPECT_EQ(State(), "idle_happy");
}

TEST_F(RabbitTest, SadShowsTheBubbleWithItsSoundAfterAPause) {
    Build();
    rabbit->Spawn();
    Seconds(rabbit->m_Mover->f_move_time + 0.1);
    rabbit->Sad();
    // These waits bracket two delays counted from Sad: the pose changes between 0.2 and 0.3
    // seconds, and the bubble appears between 1.2 and 1.3.
    Seconds(0.2);
    EXPECT_EQ(State(), "idle_happy");
    Seconds(0.1);
    EXPECT_EQ(State(), "idle_sad");
    Seconds(0.9);
    EXPECT_FALSE(rabbit->m_Think_Bubble->gameObject().ActiveSelf());
    EXPECT_EQ(ThinkSounds(), 0);
    Seconds(0.1);
    EXPECT_TRUE(rabbit->m_Think_Bubble->gameObject().ActiveSelf());
    EXPECT_EQ(ThinkSounds(), 1);
    Seconds(1);
    // The bubble grows after it is switched on, so its full scale of 1 is checked a second later.
    EXPECT_NEAR(rabbit->m_Think_Bubble->transform().LocalScale().x, 1, 1e-3f);
    EXPECT_EQ(State(), "idle_sad");
}

TEST_F(RabbitTest, SadDuringTheWalkIsOvertakenByTheArrival) {
    Build();
    rabbit->Spawn();
    rabbit->Sad();
    // Long enough for the sad pose to take hold, yet well short of the walk of about 2 seconds, so
    // the animal is still moving here.
    Seconds(0.3);
    EXPECT_EQ(State(), "idle_sad");
    Seconds(rabbit->m_Mover->f_move_time);
    EXPECT_EQ(State(), "idle_happy");
    EXPECT_FALSE(LoopOn());
}

TEST_F(RabbitTest, ANewEntryPutsTheAnimalBackOffScreenWithNoBubble) {
    Build();
    rabbit->Spawn();
    rabbit->Sad();
    Seconds(0.6);  // mid-walk, sad pending its bubble
    rabbit->Init_AtStart();
    EXPECT_EQ(State(), "stand");
    EXPECT_EQ(rabbit->transform().Position(), rabbit->m_Mover->m_Point1->Position());
    EXPECT_FALSE(rabbit->m_Think_Bubble->gameObject().ActiveSelf());
    EXPECT_EQ(rabbit->m_Think_Bubble->transform().LocalScale(), (engine::Vec3{0, 0, 0}));
    // A trigger left set would fire after the reset and pull the animator out of "stand", so each
    // one must be cleared, not just the current state.
    for (const char* t : {"_walk", "_idleHappy", "_idleSad", "_happy"})
        EXPECT_FALSE(rabbit->m_Animator->IsTriggerSet(t)) << t;
    // Neither the walk nor the old sad routine comes back.
    Seconds(3);
    // Three seconds outlast both the walk of about 2 and the bubble's delay of about 1.3, so
    // anything still running from the old entry would have shown by now.
    EXPECT_EQ(rabbit->transform().Position(), rabbit->m_Mover->m_Point1->Position());
    EXPECT_FALSE(rabbit->m_Think_Bubble->gameObject().ActiveSelf());
    EXPECT_EQ(ThinkSounds(), 0);
}
