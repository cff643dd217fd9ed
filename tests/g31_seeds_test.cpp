// The sowing pieces on their own, as another screen would build them: the
// packet's drop test picks the nearer of two overlapping holes and no sown
// hole, and the seed pool shows nothing more (and does not fail) once every
// seed is out.
#include "houses/common/game_3_1_seeds_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "app/cli.h"
#include "app/game_link.h"
#include "engine/physics/collider_2d.h"
#include "headless_fixture.h"
#include "houses/common/g31_earth_hole.h"
#include "scene/scene_manager.h"
#include "scene/section_build.h"

namespace {

class SeedsTest : public HeadlessTest {
protected:
    Game_3_1_seeds_manager* pool = nullptr;
    G31_SeedsPackage* packet = nullptr;
    G31_EarthHole* left = nullptr;
    G31_EarthHole* right = nullptr;

    void SetUp() override {
        app::Options o;
        o.start = "m_Game_1_1";
        std::string why;
        ASSERT_TRUE(app::BuildGame(world, o, why)) << why;
        SectionBuild b(world, *Scene_Manager::insta);
        engine::GameObject& stage = Make("stage");
        SeedDispenserSetup d;
        d.count = 4;
        pool = &BuildSeedDispenser(b, stage, d);
        SeedsPackageSetup p;
        p.kind = ETarget::t4;
        packet = &BuildSeedsPackage(b, stage, *pool, p);
        // Two holes whose targets overlap between x = 0.5 and x = 1.
        EarthHoleSetup h;
        h.kind = ETarget::t4;
        h.radius = 0.75f;
        h.pos = {0.25f, 0, 0};
        left = &BuildEarthHole(b, stage, "left", h);
        h.pos = {1.25f, 0, 0};
        right = &BuildEarthHole(b, stage, "right", h);
        packet->gameObject().SetActive(true);
        for (GameObj_Base* g : {static_cast<GameObj_Base*>(pool), static_cast<GameObj_Base*>(packet),
                                static_cast<GameObj_Base*>(left), static_cast<GameObj_Base*>(right)}) {
            g->Init();
            g->Init_AtStart();
        }
        Frames(1);
    }
    G31_EarthHole* Found(float x) {
        if (!packet->Verify(engine::Vec3{x, 0, 0}) || !packet->m_target) return nullptr;
        return packet->m_target->gameObject().GetComponent<G31_EarthHole>();
    }
};

TEST_F(SeedsTest, TheNearerOfTwoOverlappingHolesIsFoundAndASownOneIsNot) {
    EXPECT_EQ(Found(0.7f), left);
    EXPECT_EQ(Found(0.8f), right);
    EXPECT_EQ(Found(-0.4f), left);
    EXPECT_EQ(Found(3.0f), nullptr);
    // Sown, a hole is no target: the one under it is found instead.
    left->Complite();
    EXPECT_EQ(Found(0.7f), right);
    EXPECT_EQ(Found(-0.4f), nullptr);
    // A packet of another kind finds nothing.
    packet->e_NeedTarget = ETarget::t5;
    EXPECT_EQ(Found(1.25f), nullptr);
}

TEST_F(SeedsTest, AnEmptyPoolShowsNoMoreSeedsAndAnEntryFreesThemAll) {
    for (int i = 0; i < 6; ++i) pool->SpawnSeed({0, 2, 0}, {0, 0, 0});
    int active = 0;
    for (G31_Seed* s : pool->m_Seeds) active += s->gameObject().ActiveSelf();
    EXPECT_EQ(active, 4);
    Seconds(1.2);
    // Each seed has landed where it was sent and stays there.
    for (G31_Seed* s : pool->m_Seeds) {
        EXPECT_TRUE(s->gameObject().ActiveSelf());
        EXPECT_NEAR(s->transform().Position().y, 0, 1e-4f);
    }
    pool->Init_AtStart();
    for (G31_Seed* s : pool->m_Seeds) EXPECT_FALSE(s->gameObject().ActiveSelf());
}

}  // namespace
