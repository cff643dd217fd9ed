/*
 * Sows seeds from a packet into a hole, with the seeds drawn from a pool built beforehand. The
 * packet's ItemFree looks for an open hole and glides there; On_Target_Position then starts
 * IDropSeedsToHole, which tips the packet, asks the pool for one seed after another, tips back,
 * completes the hole and reports the job. Each seed runs its own fall in IMove. The pool's
 * f_SeedFallTime serves both the fall and the packet's wait, which keeps the two in step. The
 * functions at the end draw the pictures and put the objects together.
 */
#include "houses/common/game_3_1_seeds_manager.h"

#include <cmath>

#include "effects/effect_clock.h"
#include "engine/core/game_object.h"
#include "houses/common/pivot_turn.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/art.h"
#include "engine/render/sprite_renderer.h"
#include "houses/common/g31_earth_hole.h"
#include "input/touch_item_control.h"
#include "scene/game_manager.h"
#include "scene/game_trace.h"
#include "scene/scene_manager.h"
#include "scene/section_build.h"
#include "scene/section_builders.h"
#include "sound/sound_manager.h"

// ---------------------------------------------------------------- a seed

void G31_Seed::Spawn(engine::Vec3 _point1, engine::Vec3 _point2, float _time) {
    // Moved before it is shown, so a reused seed never flashes up where it last lay.
    transform().SetPosition(_point1);
    const int deg = world().random().Range(0, 359);  // whole degrees 0..358
    transform().SetLocalRotation(engine::Quat::EulerZ(static_cast<float>(deg)));
    gameObject().SetActive(true);
    StartRoutine(IMove(_point1, _point2, _time), "IMove");
}

engine::Routine G31_Seed::IMove(engine::Vec3 _point1, engine::Vec3 _point2, float _time) {
    // Turn and colour are read once at the start. Each frame works from these values, so nothing
    // builds up and the colour's own red, green and blue survive the fade.
    const engine::Quat q = transform().LocalRotation();
    const engine::Color c = m_Render ? m_Render->color : engine::Color::White();
    const float a = world().random().Range(v_AngleRange.x, v_AngleRange.y);
    const EffectClock clock(*this, _time);
    for (float t = 0; t < 1; t = clock.Progress()) {
        // With a = 180 a quarter of the fall has turned the seed 45 degrees from its random start.
        transform().SetLocalRotation(q * engine::Quat::EulerZ(a * t));
        if (m_Render) m_Render->color = {c.r, c.g, c.b, curve_Alfa.Evaluate(t)};
        transform().SetPosition(engine::Vec3::Lerp(_point1, _point2, t));
        co_await engine::NextFrame();
    }
    // The loop leaves before drawing progress 1, so the final turn, alpha and place are set here.
    // The seed stays active and goes on lying in the hole.
    transform().SetLocalRotation(q * engine::Quat::EulerZ(a));
    if (m_Render) m_Render->color = {c.r, c.g, c.b, curve_Alfa.Evaluate(1)};
    transform().SetPosition(_point2);
}

// ---------------------------------------------------------------- the pool

void Game_3_1_seeds_manager::Init_AtStart() {
    // Switching a seed off is also what gives it back to the pool.
    for (G31_Seed* s : m_Seeds)
        if (s) s->gameObject().SetActive(false);
}

void Game_3_1_seeds_manager::SpawnSeed(engine::Vec3 _point1, engine::Vec3 _point2) {
    for (G31_Seed* s : m_Seeds) {
        // The object's own active flag is the only record of use. Landed seeds keep it set, so
        // they aren't taken for a new fall until they are switched off; when no seed is idle the
        // call does nothing.
        if (!s || s->gameObject().ActiveSelf()) continue;
        s->Spawn(_point1, _point2, f_SeedFallTime);
        return;
    }
}

// ---------------------------------------------------------------- the packet

void G31_SeedsPackage::RegisterMethods(engine::MethodBuilder<G31_SeedsPackage>& m) {
    // On_Target_Position starts the routine by this name, so the two strings have to match.
    m.Routine("IDropSeedsToHole", &G31_SeedsPackage::IDropSeedsToHole);
}

void G31_SeedsPackage::Init_AtStart() {
    G_PawTool::Init_AtStart();
    m_Hole = nullptr;
    sowing_ = false;
    // v_Pivot_Z_angle.x is the upright angle; a reset in mid-pour would otherwise leave the packet
    // tipped.
    if (m_Pivot_tr) m_Pivot_tr->SetRotation(engine::Quat::EulerZ(v_Pivot_Z_angle.x));
}

void G31_SeedsPackage::Taken() {
    G_Following_Item::Taken();
    if (SoundManager::insta && a_Work_Sound) SoundManager::insta->PlaySound(a_Work_Sound, this);
    if (Game_Manager* gm = Manager()) gm->ItemTaken();
    m_enabled = false;
}

bool G31_SeedsPackage::Verify(engine::Vec3 _ver_Point) {
    const std::vector<engine::Collider2D*> hits =
        engine::Physics2D::Of(world()).QueryCircle({_ver_Point.x, _ver_Point.y}, f_DropRadius, m_RayMask);
    // Cleared before the first return, so a miss can't leave the target of an earlier drop behind.
    m_target = nullptr;
    if (hits.empty()) return false;
    // The nearest hole by its middle, when the drop point touches more than one.
    engine::Collider2D* best = nullptr;
    float bestDist = 888;
    for (engine::Collider2D* c : hits) {
        if (!c || !c->CompareTag("Target")) continue;
        const engine::Vec3 p = c->transform().Position();
        // Measured in x and y between the drop point and the object's position, not its collider's
        // edge. Of two holes 0.4 and 0.9 away the first is kept, whatever order the query gave
        // them in.
        const float d = engine::Vec2{p.x - _ver_Point.x, p.y - _ver_Point.y}.Magnitude();
        if (d < bestDist) {
            bestDist = d;
            best = c;
        }
    }
    if (!best) return false;
    m_target = best->gameObject().GetComponent<scr_Target_Marker>();
    // Only the nearest hole is asked for its kind; a matching one further off doesn't take its
    // place. On a wrong kind m_target stays set, so the result has to be checked along with it.
    return m_target && m_target->e_Target == e_NeedTarget;
}

void G31_SeedsPackage::ItemFree() {
    // Handed to the paw's open hand: no drop decision, the paw takes it.
    if (toHand_) return;
    // The test is made at the pivot the packet tips about, or at its own origin when it has none.
    const engine::Vec3 at = m_Pivot_tr ? m_Pivot_tr->Position() : transform().Position();
    G31_EarthHole* hole = nullptr;
    if (VerifyDrop(at) && m_target) hole = m_target->gameObject().GetComponent<G31_EarthHole>();
    // Here a set m_enabled means the hole is not to be sown, the reverse of the nail holes in
    // G52_Gvozd. The hole must also offer a point for the packet to glide to.
    if (hole && !hole->m_enabled && hole->m_SeedPackage_Point) {
        m_Hole = hole;
        // Covers the whole stretch from the start of the glide until the packet is upright again.
        sowing_ = true;
        GameTrace::Emit("sow", {{"hole", hole->gameObject().name}});
        StartRoutine(I_Item_Move_To_Target_Position(hole->m_SeedPackage_Point->Position(), f_GlideToHole,
                                                    transform().Rotation()),
                     "I_Item_Move_To_Target_Position");
        return;
    }
    G_Following_Item::ItemFree();
    if (Game_Manager* gm = Manager()) gm->ItemFree();
}

void G31_SeedsPackage::On_Target_Position() {
    StartRoutine("IDropSeedsToHole");
}

engine::Routine G31_SeedsPackage::IDropSeedsToHole() {
    G31_EarthHole* hole = m_Hole;
    const float r0 = v_Pivot_Z_angle.x;
    // The second component is the amount of turn, not the end angle: 10 and 100 tip the packet
    // from 10 to 110 degrees.
    const float r1 = v_Pivot_Z_angle.x + v_Pivot_Z_angle.y;
    const engine::RoutineHandle over = StartRoutine(TurnPivotZ(this, m_Pivot_tr, r0, r1, f_RotateTime), "ITip");
    // No seed leaves before the packet is fully tipped.
    co_await engine::WaitRoutine(over);
    // Without a pool the pour still keeps its rhythm, at one second a seed.
    const float fall = m_Seed_manager ? m_Seed_manager->f_SeedFallTime : 1.0f;
    for (int i = 0; i < i_Seed_Count; ++i) {
        if (SoundManager::insta && a_Work_Sound_2) SoundManager::insta->PlaySound(a_Work_Sound_2, this);
        if (m_Seed_manager && m_Seeds_Point && hole && !hole->m_seeds_Points.empty()) {
            // A hole with fewer landing points than seeds lets the extra seeds land on its last one.
            const size_t k = std::min(static_cast<size_t>(i), hole->m_seeds_Points.size() - 1);
            // Three points and five seeds give the indices 0, 1, 2, 2, 2. The check for an empty
            // list above matters here, as size() - 1 would wrap round to a huge number.
            const engine::Vec3 to = hole->m_seeds_Points[k]->Position();
            const engine::Vec3 mouth = m_Seeds_Point->Position();
            // The start takes its x and y from the packet's mouth but its z from the landing
            // point, so the seed keeps one depth all the way down.
            m_Seed_manager->SpawnSeed({mouth.x, mouth.y, to.z}, to);
        }
        // Waits out the whole fall, so a seed has landed before the next one sets off. Five seeds
        // at 0.4 seconds take 2 seconds.
        co_await engine::WaitSeconds(fall);
    }
    if (Scene_Manager::insta && hole) Scene_Manager::insta->ItemPlaced(hole->transform().Position(), ESound::s_Magic_1);
    const engine::RoutineHandle back = StartRoutine(TurnPivotZ(this, m_Pivot_tr, r1, r0, f_RotateTime), "ITip");
    co_await engine::WaitRoutine(back);
    // The hole is completed before the job is reported, so whatever the report sets off already
    // finds it sown.
    if (hole) hole->Complite();
    sowing_ = false;
    if (Game_Manager* gm = Manager()) gm->JobComplite();
    // Calls the base class, since the packet's own ItemFree would search for a hole once more.
    G_Following_Item::ItemFree();
}

void G31_SeedsPackage::On_Resp() {
    G_Following_Item::On_Resp();
    Game_Manager* gm = Manager();
    // Only ever gives the packet back to the child. At the needed job count, or without a manager,
    // b_mayTaken stays as it was.
    if (gm && i_Need_Jobs_Counter != gm->m_JobCounter) b_mayTaken = true;
}

void G31_SeedsPackage::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!HandTouched(other)) return;
    // Locked before the release below, so the child can't pick the packet up again while the paw
    // has it.
    b_mayTaken = false;
    if (Scene_Manager* sm = Scene_Manager::insta; sm && sm->m_itemController) {
        // Lets go only when the finger holds this very packet; another item being dragged stays in
        // hand.
        if (sm->m_itemController->_fol_Item == this) sm->m_itemController->ItemFree();
    }
    if (Game_Manager* gm = Manager()) gm->Taken();
}

// ---------------------------------------------------------------- pictures and builders

const engine::Sprite& SeedPicture() {
    using engine::Color;
    using engine::Paint;
    // The ellipse sits at the centre of the 0.28 by 0.18 picture and the pivot is there too, so a
    // falling seed spins about its own middle.
    return engine::Art::Compose("seeds:seed", {0.28f, 0.18f}, {0.5f, 0.5f}, [](engine::Canvas& c) {
        c.Ellipse({0.14f, 0.09f}, {0.13f, 0.085f},
                  Paint::Solid(Color::Hex(0xE9D19A)).WithOutline(Color::Hex(0x7A5A2A), 0.02f));
        c.Line({0.05f, 0.09f}, {0.23f, 0.09f}, 0.016f, Color::Hex(0x9C7A3E));
    });
}

const engine::Sprite& SeedPacketPicture(engine::Vec2 size) {
    using engine::Color;
    using engine::Paint;
    // The size is part of the picture's name because the whole drawing depends on it. The pivot is
    // the middle of the bottom edge, which the collider and the mouth in BuildSeedsPackage count
    // on.
    return engine::Art::Compose(
        engine::Art::SizedName("seeds:packet", size), size, {0.5f, 0}, [size](engine::Canvas& c) {
            const float w = size.x, h = size.y;
            const Color edge = Color::Hex(0x8A6A3A);
            c.RoundRect({w * 0.04f, h * 0.02f, w * 0.92f, h * 0.84f}, w * 0.06f,
                        Paint::VerticalGradient(Color::Hex(0xFFF3D6), Color::Hex(0xF2DDAE)).WithOutline(edge, 0.03f));
            // The folded top and its zigzag tear line.
            c.Rectangle({w * 0.04f, h * 0.8f, w * 0.92f, h * 0.16f}, Paint::Solid(Color::Hex(0xE6C98E)).WithOutline(edge, 0.03f));
            // Six teeth, each 0.147 of the width, run from 0.06 to 0.942 and so stay inside the
            // folded band, which spans 0.04 to 0.96.
            for (int i = 0; i < 6; ++i) {
                const float x0 = w * (0.06f + 0.147f * static_cast<float>(i));
                c.Line({x0, h * 0.78f}, {x0 + w * 0.073f, h * 0.74f}, 0.02f, edge);
                c.Line({x0 + w * 0.073f, h * 0.74f}, {x0 + w * 0.147f, h * 0.78f}, 0.02f, edge);
            }
            // A window with a sprout on it.
            c.RoundRect({w * 0.16f, h * 0.2f, w * 0.68f, h * 0.46f}, w * 0.08f,
                        Paint::Solid(Color::Hex(0xBFE6A8)).WithOutline(Color::Hex(0x5E8E3E), 0.02f));
            // Drawn from back to front: the soil, the stem rising out of it, then two leaves whose
            // inner ends meet over the stem at half the width.
            c.Ellipse({w * 0.5f, h * 0.26f}, {w * 0.26f, h * 0.06f}, Paint::Solid(Color::Hex(0x8A5A33)));
            c.Line({w * 0.5f, h * 0.27f}, {w * 0.5f, h * 0.5f}, 0.04f, Color::Hex(0x3E8E2E));
            c.Ellipse({w * 0.38f, h * 0.52f}, {w * 0.13f, h * 0.06f}, Paint::Solid(Color::Hex(0x5DBB3F)));
            c.Ellipse({w * 0.62f, h * 0.56f}, {w * 0.13f, h * 0.06f}, Paint::Solid(Color::Hex(0x5DBB3F)));
        });
}

Game_3_1_seeds_manager& BuildSeedDispenser(SectionBuild& b, engine::GameObject& parent,
                                           const SeedDispenserSetup& s) {
    engine::GameObject& o = b.Object(parent, s.name);
    auto& pool = o.AddComponent<Game_3_1_seeds_manager>();
    pool.f_SeedFallTime = s.fallTime;
    // The count limits how many seeds can be seen at once, lying ones included. Four holes of
    // three seeds need 12 if none are switched off in between.
    for (int i = 0; i < s.count; ++i) {
        engine::GameObject& so = b.Object(o, "m_Seeds_" + std::to_string(i));
        auto& seed = so.AddComponent<G31_Seed>();
        seed.m_Render = &DrawArt(so, s.seed ? *s.seed : SeedPicture(), s.order);
        seed.v_AngleRange = s.angleRange;
        pool.m_Seeds.push_back(&seed);
        // Built switched off, which is how SpawnSeed knows an idle seed.
        so.SetActive(false);
    }
    return pool;
}

G31_SeedsPackage& BuildSeedsPackage(SectionBuild& b, engine::GameObject& parent, Game_3_1_seeds_manager& pool,
                                    const SeedsPackageSetup& s) {
    engine::GameObject& o = b.Object(parent, s.name, s.pos);
    o.layer = engine::Layers::NameToLayer("Item");
    auto& packet = o.AddComponent<G31_SeedsPackage>();
    packet.m_Seed_manager = &pool;
    packet.m_Offset = s.offset;
    packet.m_ItemOffset = s.carryOffset;
    packet.e_NeedTarget = s.kind;
    // The job count at which On_Resp stops handing the packet back to the child.
    packet.i_Need_Jobs_Counter = s.jobsToStop;
    packet.f_follow_ToResp_speed = 0.12f;  // home in about a second from across the bed
    packet.a_Take = ESound::s_Item_Taken;
    packet.a_Work_Sound = s.takeSound;
    packet.a_Work_Sound_2 = s.seedSound;
    // The paw carries it by its transform: a body keeps its contact with the open hand live.
    auto& rig = o.AddComponent<engine::Rigidbody2D>();
    // Without this the body would pull the packet down while nothing is carrying it; the frozen
    // rotation below keeps contacts from turning it.
    rig.SetGravityScale(0);
    rig.SetFreezeRotation(true);
    auto& col = o.AddComponent<engine::BoxCollider2D>();
    col.isTrigger = true;
    col.size = {s.size.x + 0.5f, s.size.y + 0.4f};  // a finger beside the packet still takes it
    // The origin is at the bottom, so the box is raised by half the height. For a packet of 1 by
    // 1.5 it measures 1.5 by 1.9 and reaches 0.25 past each side and 0.2 past top and bottom.
    col.offset = {0, s.size.y * 0.5f};
    // Picture and mouth hang on this child, so tipping it swings both while the packet's object
    // and its collider stay upright.
    engine::GameObject& pivot = b.Object(o, "m_Pivot_tr");
    packet.m_Pivot_tr = &pivot.transform();
    DrawArt(b.Object(pivot, "picture"), s.picture ? *s.picture : SeedPacketPicture(s.size), s.order);
    // Just under the top edge; as a child of the pivot it moves with the tipping, and
    // IDropSeedsToHole reads its place anew for each seed.
    packet.m_Seeds_Point = &b.Object(pivot, "m_Seeds_Point", {0, s.size.y * 0.95f, 0}).transform();
    o.SetActive(false);
    return packet;
}
