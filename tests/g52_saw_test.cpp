// The saw and its marked cuts on their own, with a recording manager: a drop
// on a cut runs the saw through the cut's points at the stated speeds and
// frees the piece, drops beside it fly back and leave the cut available, a
// piece that stays reports its cut before the saw's job, and the finger
// counts as well as the teeth.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/sin_move.h"
#include "engine/anim/particle_emitter.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/layers.h"
#include "carpentry_fixture.h"
#include "houses/common/g52_saw.h"
#include "input/g_helper.h"

namespace {

using engine::Vec3;
using State = G52_Saw::EState;

class SawTest : public CarpentryTest {
protected:
    G52_Saw* saw = nullptr;

    void SetUp() override {
        CarpentryTest::SetUp();
        engine::GameObject& o = Make("saw", &section);
        o.transform().SetLocalPosition({-5, -3, 0});
        o.layer = engine::Layers::NameToLayer("Item");
        o.AddComponent<engine::CircleCollider2D>().radius = 0.5f;
        saw = &o.AddComponent<G52_Saw>();
        saw->e_NeedTarget = ETarget::t1;
        saw->i_Need_Jobs_Counter = 99;  // takeable after every job unless a test says otherwise
        saw->m_Cut_Point = &Make("teeth", &o).transform();
        engine::GameObject& blade = Make("blade", &o);
        saw->m_Saw_Mover = &blade.AddComponent<SinMove_Forward>();
        saw->m_Saw_Mover->yAmpl = 0.3f;
        saw->m_Saw_Mover->ySpeed = 20;
        saw->m_Dust_PS = &Make("dust", &o).AddComponent<engine::ParticleEmitter>();
        saw->m_Dust_PS->playOnEnable = false;
        saw->m_Saw_Mover->Init();
        saw->Init();
        saw->Init_AtStart();
        saw->NewRespPoint({-5, -3, 0});
        saw->transform().SetPosition({-5, -3, 0});
        saw->Activate();
    }

    // A piece whose cut runs through `points` (world), its target a box at `at`.
    G52_WoodPiece& MakePiece(Vec3 at, std::vector<Vec3> points, bool falls = true,
                             ETarget kind = ETarget::t1) {
        engine::GameObject& o = Make("piece", &section);
        o.transform().SetPosition(at);
        o.tag = "Target";
        o.layer = engine::Layers::NameToLayer("Target");
        auto& box = o.AddComponent<engine::BoxCollider2D>();
        box.size = {1, 1};
        box.isTrigger = true;
        o.AddComponent<scr_Target_Marker>().e_Target = kind;
        auto& piece = o.AddComponent<G52_WoodPiece>();
        piece.m_Collider = &box;
        piece.b_Fall = falls;
        piece.m_Offset = {0, -4, 0};
        for (size_t i = 0; i < points.size(); ++i) {
            engine::GameObject& p = Make(("p" + std::to_string(i)).c_str(), &o);
            p.transform().SetPosition(points[i]);
            piece.m_points.push_back(&p.transform());
        }
        engine::GameObject& helperObj = Make("helper", &o);
        piece.m_Helper = &helperObj.AddComponent<G_Helper>();
        piece.m_Helper->Init();
        piece.m_Helper->Init_AtStart();
        if (!falls) {
            piece.m_Hole = &Make("hole", &o);
            piece.m_Hole->SetActive(false);
        }
        piece.Init();
        piece.Init_AtStart();
        saw->m_Help_Obj.push_back(piece.m_Helper);
        return piece;
    }

    // Picks the saw up and lets it go with its teeth at `teeth`.
    void DropAt(Vec3 teeth) {
        saw->Taken();
        saw->transform().SetPosition(teeth);
        saw->ItemFree();
    }

    bool AtRest() const { return !saw->b_followed && !saw->IsRoutineRunning("I_FollowToRespPoint"); }
};

TEST_F(SawTest, ADropOnTheCutRunsAlongItsPointsFreesThePieceWhichFallsAndTheSawFliesBack) {
    G52_WoodPiece& piece = MakePiece({2, 1, 0}, {{2, 1.3f, 0}, {2, 1.1f, 0}, {2, 0.9f, 0}, {2, 0.7f, 0}});
    saw->f_cutting_Speed = 10;
    saw->i_Need_Jobs_Counter = 5;
    DropAt({2.1f, 1, 0});
    EXPECT_EQ(saw->e_State, State::toPoint0);
    EXPECT_EQ(saw->m_WoodPiece, &piece);

    // Each point reached in turn; the blade saws and the dust flies only while cutting.
    std::vector<int> reached;
    std::vector<float> misses;
    for (int i = 0; i < 4; ++i) {
        SecondsUntil([&] { return saw->i_WoodPiece_point > i || saw->e_State == State::none; }, 5);
        reached.push_back(saw->i_WoodPiece_point);
        if (saw->e_State != State::none) {
            misses.push_back(Flat(saw->transform().Position(), piece.m_points[static_cast<size_t>(i)]->Position()));
            EXPECT_TRUE(saw->m_enabled);
            EXPECT_TRUE(saw->m_Dust_PS->IsPlaying());
            EXPECT_TRUE(saw->m_Saw_Mover->m_enabled);
        }
    }
    EXPECT_EQ(reached, (std::vector<int>{1, 2, 3, 4}));
    for (float d : misses) EXPECT_LT(d, 1e-4f);
    // The cut is done: reported once, the piece is no target and falls to its floor.
    EXPECT_EQ(saw->e_State, State::none);
    EXPECT_EQ(manager->Count("JobComplite"), 1);
    EXPECT_EQ(manager->m_JobCounter, 1);
    EXPECT_FALSE(piece.m_Collider->Enabled());
    EXPECT_FALSE(piece.m_Helper->m_enabled);
    EXPECT_FALSE(saw->m_Dust_PS->IsPlaying());
    EXPECT_FALSE(saw->m_Saw_Mover->m_enabled);
    EXPECT_EQ(saw->m_Saw_Mover->transform().LocalPosition(), saw->m_Saw_def_pos);
    EXPECT_EQ(manager->Count("desk:true"), 0) << "a falling piece is not a board";
    const double fall = SecondsUntil([&] { return !piece.gameObject().ActiveSelf(); }, 3);
    EXPECT_NEAR(fall, piece.f_FallTime, 2 * kFrame);
    EXPECT_NEAR(piece.transform().Position().y, -4, 1e-4);
    EXPECT_NEAR(piece.transform().Position().x, 2, 1e-4);

    SecondsUntil([&] { return AtRest(); }, 5);
    EXPECT_EQ(Flat(saw->transform().Position(), saw->m_Resp_Point), 0);
    EXPECT_EQ(manager->Count("ItemOnResp"), 1);
    EXPECT_TRUE(saw->b_mayTaken) << "1 job done, 5 needed to lay it down";
    // Dropped on the cut piece's place again, it finds nothing and flies back.
    DropAt({2, 1, 0});
    EXPECT_EQ(saw->e_State, State::none);
    EXPECT_EQ(manager->Count("ItemFree"), 1);

    // Entering the screen again puts the piece back, whole and available.
    piece.Init_AtStart();
    EXPECT_TRUE(piece.gameObject().ActiveSelf());
    EXPECT_TRUE(piece.m_Collider->Enabled());
    EXPECT_EQ(piece.transform().Position(), (Vec3{2, 1, 0}));
}

TEST_F(SawTest, DropsBesideTheCutFlyBackAndLeaveItToBeCutLater) {
    G52_WoodPiece& piece = MakePiece({2, 1, 0}, {{2, 1.2f, 0}, {2, 0.8f, 0}});
    G52_WoodPiece& other = MakePiece({-2, 1, 0}, {{-2, 1.2f, 0}, {-2, 0.8f, 0}}, true, ETarget::t2);
    struct Case {
        const char* what;
        Vec3 teeth;
    };
    const Case misses[] = {
        {"a little beside the target", {2.9f, 1, 0}},
        {"over empty ground", {0, -2, 0}},
        {"on a cut of another kind", {-2, 1, 0}},
    };
    int expectedFree = 0;
    for (const Case& c : misses) {
        SCOPED_TRACE(c.what);
        saw->Taken();
        piece.m_Helper->gameObject().SetActive(true);  // shown while carried
        saw->transform().SetPosition(c.teeth);
        saw->ItemFree();
        EXPECT_EQ(saw->e_State, State::none);
        EXPECT_FALSE(piece.m_Helper->gameObject().ActiveSelf()) << "the hints go with a miss";
        EXPECT_EQ(manager->Count("ItemFree"), ++expectedFree);
        SecondsUntil([&] { return AtRest(); }, 5);
        EXPECT_EQ(Flat(saw->transform().Position(), saw->m_Resp_Point), 0);
        EXPECT_TRUE(saw->b_mayTaken);
        EXPECT_TRUE(piece.m_Collider->Enabled());
        EXPECT_TRUE(other.m_Collider->Enabled());
    }
    EXPECT_EQ(manager->Count("JobComplite"), 0);
    DropAt({2, 1, 0});
    SecondsUntil([&] { return manager->m_JobCounter == 1; }, 5);
    EXPECT_EQ(manager->m_JobCounter, 1);
    EXPECT_FALSE(piece.m_Collider->Enabled());
}

TEST_F(SawTest, TheApproachAndEachLegTakeTheStatedTimes) {
    struct Case {
        const char* what;
        float approach;  // distance from the drop to the first point
        float leg;       // length of the one leg
        float speed;
        double approachSeconds, legSeconds;
    };
    const Case cases[] = {
        {"short approach: d squared", 0.3f, 0.2f, 10, 0.09, 0.4},
        {"long approach: half d", 2.0f, 1.0f, 1, 1.0, 1.0},
        {"at the bound", 0.5f, 0.5f, 2, 0.25, 0.5},
    };
    float y = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The target box lies around the drop point; the path starts `approach` to its right.
        G52_WoodPiece& piece =
            MakePiece({0, y, 0}, {{c.approach, y, 0}, {c.approach, y - c.leg, 0}});
        saw->f_cutting_Speed = c.speed;
        DropAt({0, y, 0});
        const double a = SecondsUntil([&] { return saw->e_State == State::toPoint2; }, 5);
        EXPECT_NEAR(a, c.approachSeconds, kFrame + 1e-6);
        const double l = SecondsUntil([&] { return saw->e_State == State::none; }, 15);
        EXPECT_NEAR(l, c.legSeconds, kFrame + 1e-6);
        EXPECT_FALSE(piece.m_Collider->Enabled());
        SecondsUntil([&] { return AtRest(); }, 8);
        y -= 2.5f;
    }
    EXPECT_EQ(manager->m_JobCounter, 3);
}

TEST_F(SawTest, APieceThatStaysShowsItsCutAndReportsItBeforeTheSawsJob) {
    G52_WoodPiece& board = MakePiece({1, -1, 0}, {{1.4f, -1, 0}, {0.6f, -1, 0}}, false);
    saw->f_cutting_Speed = 1;
    saw->i_Need_Jobs_Counter = 1;  // its last job: it stays at rest afterwards
    DropAt({1, -1, 0});
    SecondsUntil([&] { return manager->m_JobCounter == 1; }, 5);
    const std::vector<std::string>& order = manager->calls;
    ASSERT_GE(order.size(), 2u);
    EXPECT_EQ(order[0], "desk:true");
    EXPECT_EQ(order[1], "JobComplite");
    EXPECT_TRUE(board.gameObject().ActiveSelf());
    EXPECT_TRUE(board.m_Hole->ActiveSelf());
    EXPECT_EQ(board.transform().Position(), (Vec3{1, -1, 0}));
    EXPECT_FALSE(board.m_Collider->Enabled());
    SecondsUntil([&] { return AtRest(); }, 8);
    EXPECT_FALSE(saw->b_mayTaken) << "the counter it waits for is reached";
}

TEST_F(SawTest, TheFingerOverTheCutCountsWhenTheTeethAreBesideIt) {
    G52_WoodPiece& piece = MakePiece({2, 1, 0}, {{2, 1.2f, 0}, {2, 0.8f, 0}});
    finger.transform().SetPosition({2.2f, 0.9f, 0});
    saw->Taken();
    saw->transform().SetParent(&finger.transform(), true);  // carried by the finger
    saw->transform().SetPosition({4, -1, 0});
    saw->ItemFree();
    EXPECT_EQ(saw->e_State, State::toPoint0);
    EXPECT_EQ(saw->m_WoodPiece, &piece);
}

}  // namespace
