// Sowing: a packet of seeds the child drags over a hole (G31_SeedsPackage),
// which glides onto it, tips over and lets its seeds fall one by one from a
// pool (Game_3_1_seeds_manager, G31_Seed) into the hole (G31_EarthHole),
// then tips back and flies home. Used by 3-1, and by 6-4 with its own look.
//
// Configured from a builder:
//
//   SeedDispenserSetup d;               // the pool of falling seeds
//   d.count = 27;                       // one per seed sown, or later seeds do not show
//   d.seed = &my_art::Seed();           // the picture of one seed (a bulb, a grain...)
//   d.order = 2;                        // between a hole's inside and its lip
//   d.fallTime = 0.7f;                  // seconds a seed falls, and between seeds
//   Game_3_1_seeds_manager& pool = BuildSeedDispenser(b, root, d);
//   manager.m_all_GameObj.push_back(&pool);  // seeds are cleared at each entry
//
//   SeedsPackageSetup p;                // the packet
//   p.pos = {hw + 4, pawY, -3.4f};      // made off screen, where the paw picks it up
//   p.offset = {-1.1f, -0.6f, -0.4f};   // in the paw's hand
//   p.picture = &my_art::Packet();      // pivot at its bottom middle; it tips about it
//   p.size = {0.95f, 1.3f};             // for the finger's collider and the mouth
//   p.kind = ETarget::t1;               // the holes' marker kind
//   p.jobsToStop = 9;                   // i_Need_Jobs_Counter: not takeable at this count
//   G31_SeedsPackage& packet = BuildSeedsPackage(b, root, pool, p);
//   paw.m_items.push_back(...entry for &packet...); manager.m_Items.push_back(&packet);
//
// The packet reports to the current manager: Event1_On_Screen when the paw
// has left it, ItemTaken when the child picks it up, JobComplite for each
// hole sown, Taken when it touches the paw's open hand (the manager then
// lets the paw take it: m_Lapa->TakeItem(true)).
#pragma once

#include <string>
#include <vector>

#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "houses/common/paw_tool.h"
#include "scene/game_obj_base.h"

namespace engine {
class GameObject;
class Sprite;
class SpriteRenderer;
}  // namespace engine
class G31_EarthHole;
class SectionBuild;

class G31_Seed : public GameObj_Base {
    ENGINE_CLASS(G31_Seed, GameObj_Base)
public:
    engine::SpriteRenderer* m_Render = nullptr;
    engine::Vec2 v_AngleRange{180, 360};
    engine::AnimationCurve curve_Alfa = engine::AnimationCurve::Constant(1);

    using GameObj_Base::Spawn;
    void Spawn(engine::Vec3 _point1, engine::Vec3 _point2, float _time);
    engine::Routine IMove(engine::Vec3 _point1, engine::Vec3 _point2, float _time);
};

class Game_3_1_seeds_manager : public GameObj_Base {
    ENGINE_CLASS(Game_3_1_seeds_manager, GameObj_Base)
public:
    std::vector<G31_Seed*> m_Seeds;
    float f_SeedFallTime = 1;

    void Init_AtStart() override;
    // The first free seed falls from _point1 to _point2; none free: nothing shows.
    void SpawnSeed(engine::Vec3 _point1, engine::Vec3 _point2);
};

class G31_SeedsPackage : public G_PawTool {
    ENGINE_CLASS(G31_SeedsPackage, G_PawTool)
public:
    Game_3_1_seeds_manager* m_Seed_manager = nullptr;
    engine::Transform* m_Seeds_Point = nullptr;
    int i_Seed_Count = 3;
    G31_EarthHole* m_Hole = nullptr;
    engine::Transform* m_Pivot_tr = nullptr;
    engine::Vec2 v_Pivot_Z_angle{0, 65};
    float f_RotateTime = 0.25f;
    // Radius around the drop point in which holes are looked for.
    float f_DropRadius = 0.1f;
    // Seconds per world unit of the glide onto a hole.
    float f_GlideToHole = 0.25f;

    static void RegisterMethods(engine::MethodBuilder<G31_SeedsPackage>& m);

    void Init_AtStart() override;
    void Taken() override;
    void ItemFree() override;
    using G_Following_Item::Verify;
    bool Verify(engine::Vec3 _ver_Point) override;
    void On_Target_Position() override;
    void On_Resp() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    // Whether it is on its way to a hole or sowing one.
    bool Sowing() const { return sowing_; }

    engine::Routine IDropSeedsToHole();

private:
    bool sowing_ = false;
};

struct SeedDispenserSetup {
    std::string name = "m_Seed_manager";
    int count = 27;
    const engine::Sprite* seed = nullptr;  // a small striped seed when empty
    int order = 2;
    float fallTime = 1;
    engine::Vec2 angleRange{180, 360};
};

struct SeedsPackageSetup {
    std::string name = "m_SeedsPackage";
    engine::Vec3 pos{};
    engine::Vec3 offset{};                     // m_Offset: its place in the paw's hand
    const engine::Sprite* picture = nullptr;   // pivot at its bottom middle; a seed packet when empty
    engine::Vec2 size{0.95f, 1.3f};
    engine::Vec3 carryOffset{0, 0.25f, 0};     // m_ItemOffset: lifted a little above the finger
    ETarget kind = ETarget::t1;
    int jobsToStop = 9;
    int order = 60;
    const engine::AudioClip* takeSound = nullptr;  // a_Work_Sound, when picked up
    const engine::AudioClip* seedSound = nullptr;  // a_Work_Sound_2, each seed
};

Game_3_1_seeds_manager& BuildSeedDispenser(SectionBuild& b, engine::GameObject& parent,
                                           const SeedDispenserSetup& s);
G31_SeedsPackage& BuildSeedsPackage(SectionBuild& b, engine::GameObject& parent, Game_3_1_seeds_manager& pool,
                                    const SeedsPackageSetup& s);
// The default pictures.
const engine::Sprite& SeedPicture();
const engine::Sprite& SeedPacketPicture(engine::Vec2 size);
