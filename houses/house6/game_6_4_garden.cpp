/*
 * Runs the digging and watering of the garden. A spade dropped on an open pit goes through a chain
 * of moves, in which On_Target_Position picks the next leg from e_State, and its stroke sets the
 * pit's heap of dirt sliding. The hose works by the frame instead: while it is carried, it probes
 * the point under its nozzle and waters the flower found there. Pit and flower each report one
 * finished job to the current manager, whose job counter then decides whether a returning tool may
 * be taken again. A last small class stretches the hose's line between two points.
 */
#include "houses/house6/game_6_4_garden.h"

#include <algorithm>
#include <cmath>

#include "effects/effect_clock.h"
#include "effects/sprite_obj_animation.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/sprite_renderer.h"
#include "houses/common/tool_drop.h"
#include "input/g_helper.h"
#include "scene/game_manager.h"
#include "scene/scene_manager.h"
#include "sound/sound_manager.h"

namespace {

Game_Manager* CurrentManager() {
    return Scene_Manager::insta ? Scene_Manager::insta->m_current_manager : nullptr;
}

// Takeable again at rest unless this was its last job.
bool MayBeTakenAgain(const G_Following_Item& item) {
    const Game_Manager* gm = CurrentManager();
    // With no current manager the item stays takeable; it is held back just when the counter
    // equals the item's own i_Need_Jobs_Counter.
    return !(gm && gm->m_JobCounter == item.i_Need_Jobs_Counter);
}

}  // namespace

// ------------------------------------------------------------------ the pit

void G64_Pit::RegisterMethods(engine::MethodBuilder<G64_Pit>& m) {
    m.Routine("IDirtSlide", &G64_Pit::IDirtSlide);
}

void G64_Pit::Init() {
    GameObj_Base::Init();
    // Init_AtStart puts the dirt back here and the slide starts from here, so this must be
    // recorded before either runs.
    if (m_Dirt) m_Dirt_Resp_Point = m_Dirt->Position();
}

void G64_Pit::Init_AtStart() {
    StopAllRoutines();
    covered_ = false;
    if (m_Dirt) m_Dirt->SetPosition(m_Dirt_Resp_Point);
    if (m_Collider) m_Collider->SetEnabled(false);
}

void G64_Pit::Touched() {
    // A touch during the slide is ignored, so one slide counts one job. covered_ is not tested
    // here: the spade's ItemFree turns covered pits away, and a new caller must do the same or the
    // job counts twice.
    if (gameObject().ActiveInHierarchy() && !IsRoutineRunning("IDirtSlide"))
        StartRoutine(IDirtSlide(), "IDirtSlide");
}

engine::Routine G64_Pit::IDirtSlide() {
    // Without the dirt or its end point nothing moves, the pit stays uncovered and no job is
    // counted.
    if (!m_Dirt || !m_Dirt_On_point) co_return;
    const engine::Vec3 to = m_Dirt_On_point->Position();
    const EffectClock clock(*this, f_Dirt_time);
    for (float t = 0; t < 1; t = clock.Progress()) {
        m_Dirt->SetPosition(engine::Vec3::Lerp(m_Dirt_Resp_Point, to, t) +
                            engine::Vec3{0, m_Y_curve.Evaluate(t), 0});
        co_await engine::NextFrame();
    }
    // The loop ends once t reaches 1, before that last position is drawn, so the dirt is set
    // exactly on its end point here, without the curve's lift.
    m_Dirt->SetPosition(to);
    // Set before JobComplite, so whatever the manager does in answer already finds the pit
    // covered.
    covered_ = true;
    if (m_Collider) m_Collider->SetEnabled(false);
    if (Scene_Manager::insta) Scene_Manager::insta->ItemPlaced(m_Dirt->Position(), ESound::s_Magic_1);
    if (Game_Manager* gm = CurrentManager()) gm->JobComplite();
}

// ------------------------------------------------------------------ the spade

void G64_Shovel::RegisterMethods(engine::MethodBuilder<G64_Shovel>& m) {
    m.Routine("IDig", &G64_Shovel::IDig);
}

void G64_Shovel::Init_AtStart() {
    // A stroke left running would use m_Pit after it is cleared below, so the routines are stopped
    // first.
    StopAllRoutines();
    G_Following_Item::Init_AtStart();
    e_State = EState::none;
    m_Pit = nullptr;
    transform().SetPosition(m_Spawn_Point);
    if (m_Pivot_tr) {
        v_Pivot_def_pos = m_Pivot_tr->LocalPosition();
        m_Pivot_tr->SetLocalRotation(engine::Quat::EulerZ(v_Pivot_Z_angle.x));
    }
}

void G64_Shovel::On_Screen() {
    G_Following_Item::On_Screen();
    NewRespPoint(transform().Position());
    if (m_Pivot_tr) m_Pivot_tr->SetLocalPosition(v_Pivot_def_pos);
    b_mayTaken = true;
    EnableCollider(true);
}

void G64_Shovel::Taken() {
    G_Following_Item::Taken();
    // Off while the spade is carried; a drop that misses turns it on again in ItemFree.
    EnableCollider(false);
}

void G64_Shovel::MoveTo(engine::Vec3 _to) {
    // Takes x and y from the goal but keeps the spade's own depth, so the z of the pit's points
    // does not matter.
    const engine::Vec3 at{_to.x, _to.y, transform().Position().z};
    if (gameObject().ActiveInHierarchy())
        StartRoutine(I_Item_Move_To_Target_Position(at, 0.25f, transform().Rotation()),
                     "I_Item_Move_To_Target_Position");
}

void G64_Shovel::ItemFree() {
    Helps_Off();
    // The digging point decides what was hit, not the spade's origin, which is used only when no
    // such point is set.
    const engine::Vec3 tip = m_Dig_Point ? m_Dig_Point->Position() : transform().Position();
    G64_Pit* pit = nullptr;
    if (VerifyToolDrop(*this, tip) && m_target) {
        pit = m_target->gameObject().GetComponentInParent<G64_Pit>();
        // A covered pit is no target any more.
        if (pit && (pit->Covered() || !pit->m_Point_0 || !pit->m_Point_2)) pit = nullptr;
    }
    // On a miss the item is let go at once. On a hit the base ItemFree waits until the spade has
    // come back out of the pit, at the end of Point_20.
    if (!pit) {
        Helps_Off();
        EnableCollider(true);
        G_Following_Item::ItemFree();
        if (Game_Manager* gm = CurrentManager()) gm->ItemFree();
        return;
    }
    // Must stay set for the whole dig, since IDig and On_Target_Position read the pit's points
    // through it.
    m_Pit = pit;
    // Its hint is not shown again.
    for (G_Helper* h : m_Help_Obj)
        if (h && h->m_Tarket_Marker == m_target) {
            h->m_enabled = false;
            break;
        }
    // The state is set before the move starts, because On_Target_Position reads it on arrival to
    // choose the next leg.
    e_State = EState::toPoint_0;
    MoveTo(pit->m_Point_0->Position());
}

void G64_Shovel::On_Target_Position() {
    // An arrival with no pit belongs to no dig, so there is no next leg to choose.
    if (!m_Pit) return;
    switch (e_State) {
        case EState::toPoint_0: {
            const engine::Vec3 p = m_Pit->m_Point_0->Position();
            transform().SetPosition({p.x, p.y, transform().Position().z});
            e_State = EState::Point_02;
            MoveTo(m_Pit->m_Point_2->Position());
            break;
        }
        case EState::Point_02: {
            const engine::Vec3 p = m_Pit->m_Point_2->Position();
            transform().SetPosition({p.x, p.y, transform().Position().z});
            // The state stays Point_02 during the stroke; IDig itself switches it to Point_20 when
            // the spade is ready to leave.
            if (gameObject().ActiveInHierarchy()) StartRoutine(IDig(), "IDig");
            break;
        }
        case EState::Point_20: {
            const engine::Vec3 p = m_Pit->m_Point_0->Position();
            transform().SetPosition({p.x, p.y, m_Resp_Point.z});
            // State and pit are cleared before the base ItemFree, so whatever that call sets off
            // finds no dig in progress.
            e_State = EState::none;
            m_Pit = nullptr;
            G_Following_Item::ItemFree();
            break;
        }
        case EState::none:
            break;
    }
}

engine::Routine G64_Shovel::IDig() {
    // The dirt starts together with the stroke and runs on its own clock, so neither waits for the
    // other.
    m_Pit->Touched();
    if (a_Work_Sound && SoundManager::insta) SoundManager::insta->PlaySound(a_Work_Sound, this);
    if (m_Pivot_tr) {
        // Turns about z only: the stroke goes from the resting turn to the resting turn plus the extra one.
        const float r1 = v_Pivot_Z_angle.x, r2 = v_Pivot_Z_angle.x + v_Pivot_Z_angle.y;
        const engine::Vec3 p1 = m_Pivot_tr->LocalPosition();
        const engine::Vec3 p2 = p1 + v_Pivot_Offset_Dig;
        // Leg 0 goes down and leg 1 comes back. With v_Pivot_Z_angle {10, -35} the pivot turns
        // from 10 to -25 degrees, then from -25 to 10, and its position goes out by
        // v_Pivot_Offset_Dig and returns.
        for (int leg = 0; leg < 2; ++leg) {
            const float ra = leg == 0 ? r1 : r2, rb = leg == 0 ? r2 : r1;
            const engine::Vec3 pa = leg == 0 ? p1 : p2, pb = leg == 0 ? p2 : p1;
            const EffectClock clock(*this, f_RotateTime);
            for (float t = 0; t < 1; t = clock.Progress()) {
                m_Pivot_tr->SetLocalPosition(engine::Vec3::Lerp(pa, pb, t));
                m_Pivot_tr->SetLocalRotation(engine::Quat::EulerZ(ra + (rb - ra) * t));
                co_await engine::NextFrame();
            }
            m_Pivot_tr->SetLocalPosition(pb);
            m_Pivot_tr->SetLocalRotation(engine::Quat::EulerZ(rb));
        }
    }
    e_State = EState::Point_20;
    MoveTo(m_Pit->m_Point_0->Position());
}

void G64_Shovel::On_Resp() {
    G_Following_Item::On_Resp();
    // Set after the base call so that this answer is the one that stands.
    b_mayTaken = MayBeTakenAgain(*this);
}

// ------------------------------------------------------------------ the flower

void G64_Flower::Init() {
    GameObj_Base::Init();
    v_color_range.clear();
    stageScales_.clear();
    // A missing stage still gets an entry, which keeps the indexes here in step with m_Flowers.
    for (engine::SpriteRenderer* r : m_Flowers)
        stageScales_.push_back(r ? r->transform().LocalScale() : engine::Vec3{1, 1, 1});
    const float n = static_cast<float>(m_Flowers.size());
    float from = 0;
    for (size_t i = 0; i < m_Flowers.size(); ++i) {
        // Splits 0 to 1 into equal shares: four stages get 0-0.25, 0.25-0.5, 0.5-0.75 and 0.75-1.
        // With no stages the loop does not run, so 1 / n is never worked out.
        const float to = from + 1 / n;
        v_color_range.push_back({from, to});
        from = to;
    }
}

void G64_Flower::Init_AtStart() {
    i_WaterCounter = 0;
    for (engine::SpriteRenderer* r : m_Flowers) {
        if (!r) continue;
        r->color = m_Color_zero;
        r->gameObject().SetActive(false);
    }
    if (m_Collider) m_Collider->SetEnabled(true);
}

void G64_Flower::Touched() {
    // In bloom it has had its water; more would count its job again.
    if (InBloom() || i_WaterCounterNeed <= 0) return;
    // Counts calls, not seconds: the hose makes one call a frame, so i_WaterCounterNeed is a
    // number of watered frames.
    ++i_WaterCounter;
    const float f =
        std::clamp(static_cast<float>(i_WaterCounter) / static_cast<float>(i_WaterCounterNeed), 0.0f, 1.0f);
    for (size_t i = 0; i < m_Flowers.size() && i < v_color_range.size(); ++i) {
        engine::SpriteRenderer* stage = m_Flowers[i];
        if (!stage) continue;
        const engine::Vec2 range = v_color_range[i];
        // Neighbouring ranges share an edge. With four stages, f = 0.25 fits stages 0 and 1; the
        // loop runs upward, so stage 1 comes on and switches stage 0 off.
        if (range.x <= f && f <= range.y && !stage->gameObject().ActiveSelf()) {
            stage->gameObject().SetActive(true);
            if (i > 0 && m_Flowers[i - 1] && m_Flowers[i - 1]->gameObject().ActiveSelf())
                m_Flowers[i - 1]->gameObject().SetActive(false);
        }
        // The stage being watered grows a little towards its full size.
        if (stage->gameObject().ActiveSelf() && i < stageScales_.size() && range.y > range.x) {
            // With four stages and a need of 200, call 75 gives f = 0.375, halfway through stage
            // 1: grown is 0.5 and the scale is 0.85 of full size.
            const float grown = std::clamp((f - range.x) / (range.y - range.x), 0.0f, 1.0f);
            stage->transform().SetLocalScale(stageScales_[i] * (0.7f + 0.3f * grown));
        }
    }
    if (f < 1) return;
    // With the collider off the hose's probe no longer finds it, and the stream stops on a
    // following frame.
    if (m_Collider) m_Collider->SetEnabled(false);
    if (!m_Flowers.empty() && m_Flowers.back()) m_Flowers.back()->color = engine::Color::White();
    if (Scene_Manager::insta)
        Scene_Manager::insta->ItemPlaced(transform().Position() + m_Offset, ESound::s_Magic_1);
    if (Game_Manager* gm = CurrentManager()) gm->JobComplite();
}

// ------------------------------------------------------------------ the hose

void G64_Shlang::Init_AtStart() {
    StopAllRoutines();
    G_Following_Item::Init_AtStart();
    StreamOff();
    transform().SetPosition(m_Spawn_Point);
}

void G64_Shlang::StreamOff() {
    if (m_Animator) {
        m_Animator->StopAnimation();
        m_Animator->gameObject().SetActive(false);
    }
    // b_has_flower tells that this hose started the loop. StreamOff runs on each dry frame of a
    // carry, and without the test it would keep stopping a second loop begun elsewhere.
    if (b_has_flower && SoundManager::insta) SoundManager::insta->StopSoundLoop_2();
    b_has_flower = false;
}

void G64_Shlang::On_Screen() {
    G_Following_Item::On_Screen();
    NewRespPoint(transform().Position());
    b_has_flower = false;
    b_mayTaken = true;
    EnableCollider(true);
}

void G64_Shlang::Taken() {
    G_Following_Item::Taken();
    EnableCollider(false);
    m_enabled = true;
    m_flower_collider = nullptr;
}

void G64_Shlang::ItemFree() {
    m_enabled = false;
    // LateUpdate does nothing once m_enabled is false, so the stream has to be stopped here.
    StreamOff();
    EnableCollider(true);
    G_Following_Item::ItemFree();
}

void G64_Shlang::On_Resp() {
    G_Following_Item::On_Resp();
    b_mayTaken = MayBeTakenAgain(*this);
}

bool G64_Shlang::Verify1(engine::Vec3 _point) {
    // The zero direction makes this a probe of a single point rather than a sweep.
    hitInfo = engine::Physics2D::Of(world()).CastRay({_point.x, _point.y}, {0, 0}, 3.1f, m_RayMask);
    if (!hitInfo || !hitInfo.collider->CompareTag("Target")) return false;
    // Found through the parents, so the collider may sit on a child of the flower. m_Flower is
    // fresh only after a true result; the early return leaves the old one in place.
    m_Flower = hitInfo.collider->gameObject().GetComponentInParent<G64_Flower>();
    return m_Flower != nullptr;
}

void G64_Shlang::LateUpdate() {
    if (!m_enabled) return;
    const engine::Vec3 at = m_Water_Point ? m_Water_Point->Position() : transform().Position();
    if (!Verify1(at)) {
        StreamOff();
        return;
    }
    // Starts picture and sound on the change from dry to wet only; passing straight from one
    // flower to another keeps them running.
    if (!b_has_flower) {
        if (m_Animator) {
            m_Animator->gameObject().SetActive(true);
            m_Animator->PlayAnimation();
        }
        // The second loop: the bear's steps start on the first while the last flower is still being watered.
        if (a_Work_Sound && SoundManager::insta) SoundManager::insta->PlaySoundLoop_2(a_Work_Sound, this);
    }
    // Set before Touched, which may count the last job, so a StreamOff set off from there would
    // still stop the loop.
    b_has_flower = true;
    m_Flower->Touched();
}

// ------------------------------------------------------------------ the hose line

void G64_HoseLine::LateUpdate() {
    if (!m_From || !m_To) return;
    const engine::Vec3 a = m_From->Position(), b = m_To->Position();
    const float dx = b.x - a.x, dy = b.y - a.y;
    transform().SetPosition({a.x, a.y, transform().Position().z});
    // From (0, 0) to (3, 4) the line turns about 53 degrees and its x scale becomes 5. This fits a
    // picture one unit long along x with its origin at the starting end; 57.29578 turns radians
    // into degrees.
    transform().SetRotation(engine::Quat::EulerZ(std::atan2(dy, dx) * 57.29578f));
    transform().SetLocalScale({std::sqrt(dx * dx + dy * dy), 1, 1});
}
