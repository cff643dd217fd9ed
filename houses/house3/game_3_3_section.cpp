// The rabbit's garden in spring for screen 3-3: the finished log house at
// the back, the bed with ten carrots in two rows under a blanket of snow
// that melts, the paw with the basket at the right, the puff of earth of a
// pulled carrot, and the rabbit who walks in at the end.
#include <string>

#include "content/art/garden.h"
#include "content/art/snow_house.h"
#include "engine/anim/particle_emitter.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/sprite_renderer.h"
#include "houses/common/g33_basket.h"
#include "houses/house3/game_3_3_carrot.h"
#include "houses/house3/game_3_3_manager.h"
#include "houses/house3/garden_scene.h"
#include "houses/house3/rabbit_look.h"
#include "pieces/g12_lapa.h"
#include "pieces/g31_rabbit.h"
#include "scene/scene_manager.h"
#include "scene/section_build.h"
#include "scene/section_builders.h"

using namespace garden_order;

namespace {

// Sorting orders of the harvest: the basket's back, the carrots in the bed and in the basket,
// the snow over the bed, the basket's rim, a carrot in the hand, the puff of earth.
enum HarvestOrder : int { kMound = -65, kBasket = 40, kCarrot = 50, kSnowCover = 56, kRim = 60, kCarried = 66, kDirt = 68 };

void FinishedHouse(SectionBuild& b, engine::GameObject& root, engine::Vec3 at, float scale) {
    namespace art = snow_house_art;
    engine::GameObject& house = b.Object(root, "rabbit_house", at);
    house.transform().SetLocalScale({scale, scale, 1});
    struct Piece {
        const char* name;
        const engine::Sprite& s;
        engine::Vec2 at;
        int order;
    };
    const Piece pieces[] = {{"walls", art::Walls(), art::kWallsAt, -83}, {"roof", art::Roof(), art::kRoofAt, -82},
                            {"door", art::Door(), art::kDoorAt, -81},    {"window", art::Window(), art::kWindowAt, -81},
                            {"chimney", art::Chimney(), art::kChimneyAt, -81}};
    for (const Piece& p : pieces) b.Art(house, p.name, p.s, {p.at.x, p.at.y, -0.01f}, p.order);
}

void Carrots(SectionBuild& b, engine::GameObject& root, Game_3_3_manager& m, engine::Vec2 bed) {
    engine::GameObject& group = b.Object(root, "m_Carrots", {0, 0, 4});
    const float xs[5] = {-2.8f, -1.4f, 0, 1.4f, 2.8f};
    const float ys[2] = {0.75f, -0.65f};
    ItemSetup setup;
    setup.target = ETarget::t3;
    setup.radius = 0.6f;
    setup.colliderOffset = {0, 0.35f};
    setup.carryOffset = {0, 0.55f, 0};
    setup.backSpeed = 0.15f;
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 5; ++col) {
            const int i = row * 5 + col;
            const engine::Vec3 at{bed.x + xs[col] + (row ? 0.4f : 0), bed.y + ys[row], -0.02f * static_cast<float>(i)};
            b.Art(root, "mound_" + std::to_string(i), garden_art::CarrotMound(), {at.x, at.y - 0.02f, 10}, kMound);
            auto& carrot = b.DraggableItem<G33_Carrot>(group, "m_Carrots_" + std::to_string(i), at, setup);
            carrot.m_Half = &b.Art(carrot.gameObject(), "m_Half", garden_art::CarrotTop(), {}, kCarrot);
            carrot.m_Full = &b.Art(carrot.gameObject(), "m_Full", garden_art::CarrotWhole(), {}, kCarried);
            carrot.m_Full->SetActive(false);
            carrot.m_Offset = {0, -0.05f, -0.6f};
            carrot.a_Work_Sound = SectionBuild::Sound("carrot_pull");
            carrot.a_Work_Sound_2 = SectionBuild::Sound("basket_drop");
            carrot.gameObject().SetActive(true);
            m.m_Carrots.push_back(&carrot);
        }
}

engine::ParticleEmitter& EarthPuff(SectionBuild& b, engine::GameObject& root) {
    const engine::Sprite& crumb =
        engine::Art::Circle("garden:earth_crumb", 0.16f, engine::Paint::Solid(engine::Color::Hex(0x7A4E2A)));
    return GardenBurst(b, root, "m_Dirt_PS", {0, 0, -3}, crumb, 16, 90, 110, kDirt);
}

}  // namespace

engine::GameObject& BuildSection_Game_3_3(SectionBuild& b) {
    engine::GameObject& root = b.BeginSection("m_Game_3_3");
    auto& m =
        b.AddManager<Game_3_3_manager>(root, &Scene_Manager::m_Game_3_3, &Scene_Manager::m_Game_3_3_manager);
    m.m_BackButton_Scene = b.sm.m_Choose_Section;
    m.b_NextButton = false;
    // Long enough for the balloons to cross the screen and be popped before the house choice.
    m.time_finish = 3.5f;
    const float hw = b.HalfWidth();

    BuildGardenScenery(b, root, false);
    FinishedHouse(b, root, {-hw + 2.6f, -0.1f, 14}, 0.5f);
    const engine::Vec2 bed{-1.0f, -2.8f};
    b.Art(root, "m_Bed", garden_art::Bed({7.6f, 3.3f}), {bed.x, bed.y, 12}, kBed);
    Carrots(b, root, m, bed);

    // The snow lying over the garden at first.
    m.m_Snow = &b.ArtRenderer(root, "m_Snow", garden_art::SnowCover({hw * 2 + 2, 7.0f}, 2), {0, -1.7f, -1},
                              kSnowCover);
    m.m_Dirt_PS = &EarthPuff(b, root);

    const float pawY = -1.2f;
    G12_Lapa& paw = BuildGardenPaw(b, root, pawY, 1.3f);
    m.m_Lapa = &paw;
    BasketSetup basket;
    basket.pos = {hw + 4, pawY, -3.4f};
    basket.offset = {-1.3f, -1.45f, -0.4f};  // clear of the paw's palm, and of the bed on a 4:3 screen
    basket.kind = ETarget::t3;
    basket.order = kBasket;
    basket.size = {2.3f, 1.6f};
    G33_Basket& bk = BuildBasket(b, root, basket);
    m.m_Basket = &bk;
    m.m_Items.push_back(&bk);
    paw.m_items.push_back(BasketPawEntry(bk));

    AnimalPlacement at;
    at.stand = {-hw + 1.5f, -2.9f, 1};
    at.walkTime = 2.2f;
    at.order = kRim + 2;
    m.m_Rabbit = &BuildAnimalCharacter(b, root, "m_Rabbit", RabbitLook(), at);

    GardenHelpDrag(b, root, m);
    return root;
}
