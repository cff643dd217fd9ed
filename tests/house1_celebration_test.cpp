// The monkey's finished hut during the celebration: the fireworks burst in
// the corners beside it, and no spark crosses its roof or frame, on every
// screen shape (the hut stands left of the middle, so 4:3 leaves its left
// corner narrow).
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/particle_emitter.h"
#include "engine/render/art.h"
#include "engine/render/sprite_renderer.h"
#include "houses/common/house_item.h"
#include "houses/house1/game_1_3_manager.h"
#include "mini_game_fixture.h"
#include "scene/game_level_end_salut.h"

namespace {

class House1CelebrationTest : public MiniGameTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

// Whether the world point lies on the part's picture: leaves as the ellipse
// inside their box, sticks as their box.
bool OnPart(const G_Following_Item& part, engine::Vec3 p, bool ellipse) {
    const auto* item = dynamic_cast<const G13_HouseItem*>(&part);
    if (!item || !item->m_Work || !item->m_Work->ActiveInHierarchy()) return false;
    const auto* r = item->m_Work->GetComponent<engine::SpriteRenderer>();
    if (!r || !r->sprite) return false;
    const engine::Vec3 local = item->m_Work->transform().InverseTransformPoint(p);
    const engine::Vec2 size = r->sprite->Size();
    const engine::Vec2 pivot = r->sprite->Pivot();
    const float u = (local.x / size.x + pivot.x) * 2 - 1, v = (local.y / size.y + pivot.y) * 2 - 1;
    return ellipse ? u * u + v * v < 1 : u > -1 && u < 1 && v > -1 && v < 1;
}

TEST_P(House1CelebrationTest, NoFireworkSparkCrossesTheFinishedHut) {
    ScreenSize(GetParam().first, GetParam().second);
    auto* m = Enter<Game_1_3_manager>("m_Game_1_3");
    ASSERT_NE(m, nullptr);
    Game_LevelEndSalut& salut = *sm->m_FinalSalut;
    const int before = salut.SpawnCount();
    RunBot("m_Game_1_3", 200, [&] { return salut.SpawnCount() > before; });
    ASSERT_GT(salut.SpawnCount(), before) << "the monkey never went home";

    int sparks = 0;
    std::string over;
    const double t0 = world.time().time;
    while (world.time().time - t0 < 6 && over.empty()) {
        Frames(1);
        for (engine::GameObject* go : salut.m_ParticlesGo) {
            if (!go->ActiveInHierarchy()) continue;
            for (const auto& spark : go->GetComponent<engine::ParticleEmitter>()->Particles()) {
                ++sparks;
                for (const auto* list : {&m->m_Items_Leafs, &m->m_Items_Sticks})
                    for (const G_Following_Item* part : *list)
                        if (OnPart(*part, spark.position, list == &m->m_Items_Leafs) && over.empty())
                            over = part->gameObject().name + " at x " + std::to_string(spark.position.x) +
                                   ", y " + std::to_string(spark.position.y);
            }
        }
    }
    EXPECT_GT(sparks, 0) << "no firework burst";
    EXPECT_EQ(over, "") << "a spark over the hut";
}

INSTANTIATE_TEST_SUITE_P(Sizes, House1CelebrationTest,
                         ::testing::Values(std::pair{1280, 720}, std::pair{1024, 768}, std::pair{2400, 1080}));

}  // namespace
