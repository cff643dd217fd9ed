// The steppe of screen 4-3: the jerboa's new straw house stands at the back,
// the seeds the wind blew away lie scattered over the stubble, the jerboa
// hops in beside its house and the paw sets a basket down on the right.
#include <algorithm>
#include <string>

#include "content/art/straw.h"
#include "effects/time_scale.h"
#include "engine/physics/collider_2d.h"
#include "houses/common/g33_basket.h"
#include "houses/house4/g43_seed.h"
#include "houses/house4/game_4_3_manager.h"
#include "houses/house4/house4_scene.h"
#include "houses/house4/jerboa.h"
#include "pieces/g12_lapa.h"
#include "scene/scene_manager.h"
#include "scene/section_build.h"
#include "scene/section_builders.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

enum Order : int {
    kHouse = -60,
    kJerboa = 30,
    kBasket = 40,  // its rim at kBasket + 20
    kSeed = 50,
};

constexpr float kGroundY = -3.3f;

// The house the child built on the last screen, standing further back.
void StrawHouse(SectionBuild& b, GameObject& root) {
    GameObject& h = b.Object(root, "straw_house", {-4.2f, -1.1f, 5});
    h.transform().SetLocalScale({0.62f, 0.62f, 1});
    const Vec2 walls{4.2f, 2.6f}, roof{5.6f, 2.5f}, ridge{1.5f, 1.3f};
    b.Art(h, "walls", straw_art::HouseWalls(walls), {0, walls.y / 2, 0}, kHouse);
    b.Art(h, "door", straw_art::Door(1, {1.0f, 1.55f}), {0.85f, 0.05f, -0.05f}, kHouse + 1);
    b.Art(h, "window", straw_art::Window(1, 1.15f), {-1.1f, 1.45f, -0.05f}, kHouse + 1);
    b.Art(h, "roof", straw_art::HouseRoof(roof), {0, walls.y - 0.2f + roof.y / 2, -0.1f}, kHouse + 2);
    b.Art(h, "ridge", straw_art::HouseRidge(ridge), {0, walls.y + roof.y - 0.6f, -0.15f}, kHouse + 3);
}

// Ten seeds strewn over the ground between the jerboa and the basket.
void Seeds(SectionBuild& b, GameObject& root, Game_4_3_manager& m) {
    GameObject& parent = b.Object(root, "m_Seeds_parent");
    m.m_Seeds_parent = &parent.transform();
    const Vec2 spots[10] = {{-2.6f, -3.1f}, {-1.7f, -4.0f}, {-0.9f, -3.3f}, {-0.2f, -4.3f}, {0.4f, -3.0f},
                            {1.1f, -3.8f},  {1.8f, -4.4f},  {2.3f, -3.2f},  {-3.0f, -4.3f}, {3.0f, -4.0f}};
    ItemSetup setup;
    setup.target = ETarget::t2;
    setup.radius = 0.55f;  // far larger than the grain: small fingers
    setup.carryOffset = {0, 0.7f, 0};
    setup.backSpeed = 0.25f;
    setup.take = ESound::s_Item_Taken;
    static const char* landings[3] = {"seed_in_1", "seed_in_2", "seed_in_3"};
    for (int i = 0; i < 10; ++i) {
        const std::string n = std::to_string(i);
        auto& seed = b.DraggableItem<G43_Seed>(parent, "m_Seeds_" + n, {spots[i].x, spots[i].y, -0.5f}, setup);
        seed.gameObject().transform().SetLocalEulerZ(static_cast<float>((i * 67) % 180) - 90);
        b.Art(seed.gameObject(), "picture", straw_art::Grain(0.5f), {}, kSeed);
        seed.a_Work_Sound_2 = BankClip(landings[i % 3]);
        seed.gameObject().SetActive(true);
        auto& pulse = seed.gameObject().AddComponent<TimeScale>();
        pulse.m_curve = engine::AnimationCurve({{0, 1, 0, 0}, {0.45f, 1.7f, 0, 0}, {1, 1, 0, 0}});
        pulse.m_TimeScale = 0.7f;
        pulse.m_From_One = true;
        m.m_Seeds_Scale.push_back(&pulse);
    }
}

}  // namespace

engine::GameObject& BuildSection_Game_4_3(SectionBuild& b) {
    GameObject& root = b.BeginSection("m_Game_4_3");
    auto& m = b.AddManager<Game_4_3_manager>(root, &Scene_Manager::m_Game_4_3, &Scene_Manager::m_Game_4_3_manager);
    m.m_BackButton_Scene = b.sm.m_Choose_Section;
    // Long enough for the balloons to cross the screen and be popped before the house choice.
    m.time_finish = 3.5f;
    BuildSteppe(b, root);
    StrawHouse(b, root);

    const float basketX = std::min(b.HalfWidth() - 2.2f, 4.6f);
    BasketSetup s;
    s.size = {2.1f, 1.6f};
    s.kind = ETarget::t2;
    s.order = kBasket;
    s.targetSize = {2.8f, 2.6f};  // forgiving: a seed let go near the basket goes in
    s.targetOffset = {0, 0.9f};
    const House4Basket hb = BuildHouse4Basket(b, root, basketX, kGroundY, s);
    m.m_Lapa = hb.paw;
    G33_Basket& basket = *hb.basket;
    m.m_Items.push_back(&basket);
    m.m_Basket = &basket;

    Seeds(b, root, m);
    // Beside its house, and wholly on a narrow screen too.
    m.m_Jerboa = &BuildJerboa(b, root, {std::max(-5.9f, 1.5f - b.HalfWidth()), kGroundY + 0.2f, -1.0f}, kJerboa);
    b.HelpFinger(m, root, EFinger::Slide, {{0, 0, -5}, {0, 0, -5}}, {0.4f, 1.1f, 0.5f});
    return root;
}
