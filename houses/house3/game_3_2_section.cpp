// The rabbit's garden under snow for screen 3-2: a white meadow, a snowy
// fence and birch, snow falling; the dashed outline of the rabbit's house
// in the middle, its five parts on the side panel; the snow that settles on
// the roof in three layers; the paw and its snow shovel at the right.
#include <string>
#include <vector>

#include "content/art/garden.h"
#include "content/art/snow_house.h"
#include "engine/anim/particle_emitter.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/layers.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/sprite_renderer.h"
#include "houses/common/assembly_site.h"
#include "houses/house1/game_1_3_house_item.h"
#include "houses/house3/game_3_2_manager.h"
#include "houses/house3/game_3_2_shovel.h"
#include "houses/house3/garden_scene.h"
#include "houses/house3/rabbit_look.h"
#include "pieces/g12_lapa.h"
#include "pieces/g31_rabbit.h"
#include "scene/idle_help.h"
#include "scene/scene_manager.h"
#include "scene/section_build.h"
#include "scene/section_builders.h"

using namespace garden_order;
namespace art = snow_house_art;

namespace {

// Sorting orders of the house, back to front.
// The chimney stands on the roof in front of its snow.
enum HouseOrder : int { kOutline = 0, kGlow = 2, kWalls = 6, kRoof = 8, kWindow = 10, kDoor = 11, kRoofSnow = 14, kChimney = 18 };

struct Part {
    const char* name;
    const engine::Sprite& work;
    engine::Vec2 at;
    float z;
    int order;
    engine::Vec2 size;
    bool round;
};

void HouseParts(SectionBuild& b, engine::GameObject& root, Game_3_2_manager& m, engine::Vec3 house) {
    m.m_House_Outline = &b.Art(root, "m_House_Outline", art::Outline(), house + engine::Vec3{0, 0, 0.4f}, kOutline);
    AssemblySiteBuilder site(b, root, m);
    site.placeSound = SectionBuild::Sound("hammer");
    site.glowOrder = kGlow;
    engine::GameObject& ghosts = b.Object(root, "m_Outlines");
    ghosts.SetActive(false);  // the house's own dashed outline shows the places
    const Part parts[] = {
        {"m_Walls", art::Walls(), art::kWallsAt, 0.0f, kWalls, {3.6f, 2.25f}, false},
        {"m_Roof", art::Roof(), art::kRoofAt, 0.0f, kRoof, {4.8f, 1.9f}, false},
        {"m_Door", art::Door(), art::kDoorAt, -0.3f, kDoor, {0.9f, 1.45f}, true},
        {"m_Window", art::Window(), art::kWindowAt, -0.3f, kWindow, {0.85f, 0.85f}, true},
        {"m_Chimney", art::Chimney(), art::kChimneyAt, -0.2f, kChimney, {0.62f, 1.3f}, false},
    };
    for (const Part& p : parts) {
        const engine::Vec3 at{house.x + p.at.x, house.y + p.at.y, house.z + p.z};
        G13_HouseItem& item = site.Part(p.name, p.work, art::Icon(p.work, p.name), p.order, {p.size, p.round},
                                        {at, 0}, ETarget::t1, ghosts);
        m.m_Items_HouseParts.push_back(&item);
    }
}

void RoofSnow(SectionBuild& b, engine::GameObject& root, Game_3_2_manager& m, engine::Vec3 house) {
    const engine::Vec3 at{house.x + art::kRoofEaves.x, house.y + art::kRoofEaves.y, house.z - 0.4f};
    engine::GameObject& o = b.DropTarget(root, "m_SnowRooth", at, {ETarget::t2, {5.2f, 2.9f}, 0});
    // The box covers the roof and its pile of snow, centred over them.
    if (auto* box = o.GetComponent<engine::BoxCollider2D>()) box->offset = {0, 1.1f};
    auto& roof = o.AddComponent<G32_SnowRooth>();
    for (int i = 0; i < 3; ++i)
        roof.m_Renders.push_back(&b.ArtRenderer(o, "m_Renders_" + std::to_string(i), art::RoofSnow(i),
                                                {0, 0, -0.01f * static_cast<float>(i)}, kRoofSnow + i));
    m.m_SnowRooth = &roof;
    o.SetActive(false);
}

void Shovel(SectionBuild& b, engine::GameObject& root, Game_3_2_manager& m, G12_Lapa& paw, float pawY) {
    ItemSetup setup;
    setup.target = ETarget::t2;
    setup.box = {1.3f, 2.6f};
    setup.colliderOffset = {0, -0.95f};
    setup.carryOffset = {0, 0.3f, 0};
    setup.backSpeed = 0.1f;
    setup.take = ESound::s_Item_Taken;
    setup.kinematic = false;  // a dynamic body: it must touch the paw's open hand
    auto& shovel = b.DraggableItem<G32_Shovel>(root, "m_Shovel", {b.HalfWidth() + 4, pawY, -3.4f}, setup);
    engine::GameObject& o = shovel.gameObject();
    engine::GameObject& pivot = b.Object(o, "m_Pivot_tr");
    shovel.m_Pivot_tr = &pivot.transform();
    b.Art(pivot, "picture", art::Shovel(), {}, kHeld);
    shovel.m_Shovel_Point = &b.Object(pivot, "m_Shovel_Point", {0, -art::kShovelBlade + 0.25f, 0}).transform();
    shovel.m_Offset = {-0.55f, 0.9f, -0.4f};
    shovel.i_Need_Jobs_Counter = m.i_Parts + 1;
    shovel.a_Work_Sound = SectionBuild::Sound("snow_crunch");
    // Snow thrown off the blade by each dig.
    auto& spray = GardenBurst(b, pivot, "m_Snow_PS", {0, -art::kShovelBlade + 0.3f, -0.2f},
                              garden_art::Snowflake(), 14, 120, 60, kHeld + 1);
    shovel.m_Snow_PS = &spray;
    m.m_Shovel = &shovel;
    m.m_Items.push_back(&shovel);
    paw.m_items.push_back(GardenPawEntry(shovel, "shovel"));
}

}  // namespace

engine::GameObject& BuildSection_Game_3_2(SectionBuild& b) {
    engine::GameObject& root = b.BeginSection("m_Game_3_2");
    auto& m =
        b.AddManager<Game_3_2_manager>(root, &Scene_Manager::m_Game_3_2, &Scene_Manager::m_Game_3_2_manager);
    m.m_BackButton_Scene = b.sm.m_Choose_Section;
    m.b_NextButton = true;
    m.m_Panel = b.sm.m_SidePanel;
    m.v_NextOffset = {1.5f, -1.0f, 0};
    const float hw = b.HalfWidth();

    BuildGardenScenery(b, root, true);
    b.Art(root, "snow_bank", garden_art::SnowCover({hw * 2 + 2, 2.2f}, 1), {0, -4.2f, 11}, kBed);

    // The house stands a little left of the middle, clear of the panel on a 4:3 screen.
    const engine::Vec3 house{-0.9f, -3.2f, 5};
    HouseParts(b, root, m, house);
    RoofSnow(b, root, m, house);

    AnimalPlacement at;
    at.stand = {-hw + 1.4f, -2.9f, 2};
    at.walkTime = 2.2f;
    at.order = kRabbit + 20;
    at.bubbleAt = {0.7f, -0.4f};
    m.m_Rabbit = &BuildAnimalCharacter(b, root, "m_Rabbit", RabbitLook(), at);

    const float pawY = -0.9f;
    G12_Lapa& paw = BuildGardenPaw(b, root, pawY);
    m.m_Lapa = &paw;
    Shovel(b, root, m, paw, pawY);

    m.m_Snow_PS = &BuildSnowfall(b, root, "m_Snow_PS", 40, true);

    // The help hand drags a part to its place; it brings the shovel onto the roof and holds it there.
    GardenHelpDrag(b, root, m);
    const std::vector<engine::Vec3> dig(DragHoldPath({}, {}).size(), engine::Vec3{0, 0, -5});
    b.HelpFinger(m, root, EFinger::Figure, dig, {});
    return root;
}
