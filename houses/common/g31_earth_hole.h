// A hole dug in a garden bed, waiting to be sown (3-1, and the flower bed of
// 6-4). Its object carries the drop target (a collider tagged "Target" with a
// marker of the sowing item's kind); a sown hole switches its collider off,
// so nothing can sow it twice, and shows its covering of earth.
//
// Configured from a builder with BuildEarthHole and an EarthHoleSetup:
//
//   EarthHoleSetup h;
//   h.pos = {x, y, 5};                 // the hole's middle, local to the parent
//   h.kind = ETarget::t1;              // the e_NeedTarget of the seed packet
//   h.order = 0;                       // hole at order, what falls in at +2, its lip at +4
//   h.packageOffset = {1.0f, 0.25f};   // where the packet stands while sowing it
//   h.back = &my_art::Hole();          // optional pictures: inside, front lip, earth when sown
//   G31_EarthHole& hole = BuildEarthHole(b, bed, "m_Holes_0", h);
//   manager.m_all_GameObj.push_back(&hole);   // entered with the screen
//
// m_seeds_Points are where the seeds (or bulbs) land: three across its floor
// by default (h.seedPoints to choose others).
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "input/scr_target_marker.h"
#include "scene/game_obj_base.h"

namespace engine {
class Collider2D;
class GameObject;
class Sprite;
}  // namespace engine
class SectionBuild;
class TimeScale;

class G31_EarthHole : public GameObj_Base {
    ENGINE_CLASS(G31_EarthHole, GameObj_Base)
public:
    engine::Collider2D* m_Collider = nullptr;
    engine::Transform* m_SeedPackage_Point = nullptr;
    std::vector<engine::Transform*> m_seeds_Points;
    // Shown when sown (earth over the seeds), hidden at entry; may be empty.
    TimeScale* m_Sown = nullptr;

    void Init_AtStart() override;
    void Complite() override;
    using GameObj_Base::Complite;
};

struct EarthHoleSetup {
    engine::Vec3 pos{};
    ETarget kind = ETarget::t1;
    int order = 0;
    float radius = 0.75f;                      // of the target: generous for small fingers
    engine::Vec2 size{1.3f, 0.55f};            // of the hole's picture
    engine::Vec2 packageOffset{0.95f, 0.3f};   // where the packet stands, from the middle
    std::vector<engine::Vec2> seedPoints;      // empty: three across the floor
    const engine::Sprite* back = nullptr;      // the dark inside
    const engine::Sprite* front = nullptr;     // the lip of earth in front
    const engine::Sprite* sown = nullptr;      // the covering when sown
};

G31_EarthHole& BuildEarthHole(SectionBuild& b, engine::GameObject& parent, const std::string& name,
                              const EarthHoleSetup& s);
// The default pictures: a hole in brown earth, and its covering with a little mound.
const engine::Sprite& EarthHoleBack(engine::Vec2 size);
const engine::Sprite& EarthHoleFront(engine::Vec2 size);
const engine::Sprite& EarthHoleSown(engine::Vec2 size);
