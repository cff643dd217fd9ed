// The rabbit's garden at the end of summer for screen 3-1: the meadow, the
// fence and a birch, the dug bed with nine holes in three rows, the rabbit
// walking in from the left, the helper paw with the seed packet at the right,
// and the snow that falls at the end.
#include <string>

#include "content/art/garden.h"
#include "content/audio/sound_bank.h"
#include "engine/anim/particle_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "houses/common/g31_earth_hole.h"
#include "houses/common/game_3_1_seeds_manager.h"
#include "houses/house3/game_3_1_manager.h"
#include "houses/house3/garden_scene.h"
#include "houses/house3/rabbit_look.h"
#include "input/c_finger_prms.h"
#include "pieces/g12_lapa.h"
#include "pieces/g31_rabbit.h"
#include "scene/scene_manager.h"
#include "scene/section_build.h"
#include "scene/section_builders.h"

using namespace garden_order;

engine::GameObject& BuildSection_Game_3_1(SectionBuild& b) {
    engine::GameObject& root = b.BeginSection("m_Game_3_1");
    auto& m =
        b.AddManager<Game_3_1_manager>(root, &Scene_Manager::m_Game_3_1, &Scene_Manager::m_Game_3_1_manager);
    m.m_BackButton_Scene = b.sm.m_Choose_Section;
    m.b_NextButton = true;
    const float hw = b.HalfWidth();

    GardenScenery scenery = BuildGardenScenery(b, root, false);
    m.m_Winter_Dimmed = scenery.pictures;

    // The bed and its nine holes, three rows of three.
    const float bedX = -0.3f, bedY = -2.55f;
    engine::GameObject& bed = b.Object(root, "m_Bed", {bedX, bedY, 12});
    m.m_Winter_Dimmed.push_back(&DrawArt(bed, garden_art::Bed({7.6f, 4.4f}), kBed));
    const float xs[3] = {-2.2f, 0.0f, 2.2f};
    const float ys[3] = {1.4f, 0.0f, -1.4f};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            EarthHoleSetup h;
            h.pos = {xs[col], ys[row], -0.1f - 0.05f * static_cast<float>(row)};
            h.kind = ETarget::t1;
            h.order = kHole;  // the rows lie apart: one band of orders serves them all
            m.m_Holes.push_back(&BuildEarthHole(b, bed, "m_Holes_" + std::to_string(row * 3 + col), h));
        }

    // The seeds fall between a hole's inside and its lip.
    SeedDispenserSetup d;
    d.count = 27;
    d.order = kHole + 2;
    d.fallTime = 0.7f;
    Game_3_1_seeds_manager& pool = BuildSeedDispenser(b, root, d);

    // The rabbit stands at the left of the bed.
    AnimalPlacement at;
    at.stand = {-hw + 1.4f, -2.5f, 2};
    at.walkTime = 2.2f;
    at.order = kRabbit;
    at.bubbleAt = {0.7f, -0.4f};
    m.m_Rabbit = &BuildAnimalCharacter(b, root, "m_Rabbit", RabbitLook(), at);

    // The paw brings the packet and comes back for it at the end.
    const float pawY = -0.7f;
    G12_Lapa& paw = BuildGardenPaw(b, root, pawY);
    m.m_Lapa = &paw;
    SeedsPackageSetup p;
    p.pos = {hw + 4, pawY, -3.4f};
    p.offset = {-0.9f, -0.75f, -0.4f};
    p.kind = ETarget::t1;
    p.jobsToStop = m.i_Holes;
    p.order = kHeld;  // over the paw that holds it
    p.takeSound = BankClip("paper_rustle");
    p.seedSound = BankClip("seeds");
    G31_SeedsPackage& packet = BuildSeedsPackage(b, root, pool, p);
    m.m_Package = &packet;
    m.m_Items.push_back(&packet);
    paw.m_items.push_back(GardenPawEntry(packet, "seed packet"));

    m.m_Snow_PS = &BuildSnowfall(b, root, "m_Snow_PS", 45);

    // The help hand drags the packet onto a hole still to sow.
    GardenHelpDrag(b, root, m);
    return root;
}
