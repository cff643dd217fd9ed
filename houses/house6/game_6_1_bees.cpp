/*
 * Runs the bees' waves and the smoker that ends them. The spawner wakes sleeping bees from a fixed
 * pool and gives each a free spot on the screen edge and a hive. A bee flies there and hovers
 * until the held smoker, which looks for one bee each frame, has used up its health. It then
 * reports a job, flies back to its spawn point and goes inactive, ready for another wave. The
 * manager's item counter goes up at spawn and down at that return, so the two must stay paired.
 */
#include "houses/house6/game_6_1_bees.h"

#include <cmath>

#include "effects/local_move.h"
#include "effects/sprite_obj_animation.h"
#include "engine/anim/particle_emitter.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "houses/house6/game_6_1_honey.h"
#include "input/find.h"
#include "input/touch_item_control.h"
#include "scene/game_manager.h"
#include "scene/scene_manager.h"
#include "sound/sound_manager.h"

namespace {

Game_Manager* CurrentManager() {
    return Scene_Manager::insta ? Scene_Manager::insta->m_current_manager : nullptr;
}

// Zero counts as positive, so the result can multiply a scale without flattening it.
float Sign(float v) {
    return v < 0 ? -1.0f : 1.0f;
}

}  // namespace

// ------------------------------------------------------------------ bee

void G61_Bee::Init() {
    GameObj_Base::Init();
    // Kept because smoke uses i_Health up and a pooled bee must start its next flight with the
    // full amount.
    i_health_def = i_Health;
    // x is the mover's speed on the way in, y the doubled speed for the flight home.
    if (m_LocMover) v_MoverSpeed = {m_LocMover->_Speed, 2 * m_LocMover->_Speed};
}

void G61_Bee::Init_AtStart() {
    m_enabled = false;
    b_ToHive = false;
    m_TargetHive = nullptr;
}

// Works from the absolute x scale, so the same sign twice gives the same facing instead of
// flipping back.
void G61_Bee::Face(float sign) {
    if (!m_LocMover) return;
    const engine::Vec3 s = m_LocMover->transform().LocalScale();
    m_LocMover->transform().SetLocalScale({sign * std::fabs(s.x), s.y, s.z});
}

void G61_Bee::Spawn(engine::Vec3 _pos, G61_Hive* _targetHive) {
    v_Spawn_point = _pos;
    transform().SetPosition(_pos);
    m_TargetHive = _targetHive;
    i_Health = i_health_def;
    const float hx = _targetHive && _targetHive->m_Bee_point ? _targetHive->m_Bee_point->Position().x : 0;
    // A bee from x = -5 to a hive at x = 2 gets Sign(-7) = -1; Hitted swaps the operands, gets +1
    // and so turns it round.
    Face(Sign(_pos.x - hx));
    if (m_LocMover) {
        // The last flight may have left the doubled speed here, so it is put back before the mover
        // starts.
        m_LocMover->_Speed = v_MoverSpeed.x;
        m_LocMover->Spawn();
    }
    b_ToHive = true;
    m_enabled = true;
    gameObject().SetActive(true);
    if (m_Animator) m_Animator->PlayAnimation();
    if (Game_Manager* gm = CurrentManager()) gm->ItemCounter(1);
}

// Counts only while the bee is coming or hovering. With the default health of 10 the tenth touch
// drives it off, and later touches on the fleeing bee are ignored.
void G61_Bee::Touched() {
    if (!b_ToHive || !m_enabled) return;
    --i_Health;
    if (i_Health <= 0) Hitted();
}

void G61_Bee::Hitted() {
    if (Scene_Manager::insta) Scene_Manager::insta->ItemPlaced(transform().Position(), ESound::s_Magic_1);
    const float hx = m_TargetHive && m_TargetHive->m_Bee_point ? m_TargetHive->m_Bee_point->Position().x : 0;
    Face(Sign(hx - v_Spawn_point.x));
    // Cleared before the report: the job may send the next wave, which looks for bees still coming.
    b_ToHive = false;
    if (m_LocMover) m_LocMover->_Speed = v_MoverSpeed.y;
    if (Game_Manager* gm = CurrentManager()) gm->JobComplite();
}

void G61_Bee::Complite() {
    m_enabled = false;
    if (Game_Manager* gm = CurrentManager()) gm->ItemCounter(-1);
    gameObject().SetActive(false);
}

void G61_Bee::LateUpdate() {
    if (!m_enabled) return;
    const engine::Vec3 p = transform().Position();
    if (b_ToHive) {
        if (!m_TargetHive || !m_TargetHive->m_Bee_point) return;
        const engine::Vec3 h = m_TargetHive->m_Bee_point->Position();
        const engine::Vec2 d{h.x - p.x, h.y - p.y};
        const float len = d.Magnitude();
        float step = f_FlySpeed * Find::dt;
        // Slows to half speed for the last quarter unit. The clamp below then lands the bee
        // exactly on the point when the step is longer than the way left.
        if (len < 0.25f) step *= 0.5f;
        // Hovering: a bee at its point stays there instead of jittering across it.
        if (len <= 1e-4f) return;
        if (step > len) step = len;
        transform().SetPosition({p.x + d.x / len * step, p.y + d.y / len * step, p.z});
        return;
    }
    const engine::Vec2 d{v_Spawn_point.x - p.x, v_Spawn_point.y - p.y};
    const float len = d.Magnitude();
    // Home is a radius, not a point. Leaving here also keeps len at 0.2 or more for the division
    // below.
    if (len < 0.2f) {
        Complite();
        return;
    }
    const float step = 2 * f_FlySpeed * Find::dt;
    transform().SetPosition({p.x + d.x / len * step, p.y + d.y / len * step, p.z});
}

// ------------------------------------------------------------------ spawner

void Game_6_1_Bee_spawner::Init() {
    GameObj_Base::Init();
    Scene_Manager* sm = Scene_Manager::insta;
    if (!sm || !sm->m_AnchorLeft || !sm->m_AnchorRight) return;
    const engine::Vec3 l = sm->m_AnchorLeft->Position();
    const engine::Vec3 r = sm->m_AnchorRight->Position();
    // The rect holds four bounds, not a size. Anchors at (-6, 3) and (6, 3) give left -6.2, top
    // 3.2, right 6.2 and lower bound 2.
    rect_Spawn_range = {l.x - 0.2f, l.y + 0.2f, r.x + 0.2f, l.y - 1};
}

void Game_6_1_Bee_spawner::Init_AtStart() {
    for (G61_Bee* b : m_Bees)
        if (b) {
            b->Init_AtStart();
            b->gameObject().SetActive(false);
        }
    _z = 0;
}

// A fleeing bee is still active until it gets home, so it is found here as well.
G61_Bee* Game_6_1_Bee_spawner::FirstActiveBee() const {
    for (G61_Bee* b : m_Bees)
        if (b && b->gameObject().ActiveSelf()) return b;
    return nullptr;
}

// Takes sleeping bees in pool order until both requests are met. If the pool has too few of a
// size, the wave is simply smaller.
void Game_6_1_Bee_spawner::Spawn(int _bee_small, int _bee_big) {
    m_bee_temp.clear();
    for (G61_Bee* b : m_Bees) {
        if (!b || b->gameObject().ActiveSelf()) continue;
        if (!b->b_Big && _bee_small > 0) {
            --_bee_small;
            m_bee_temp.push_back(b);
        } else if (b->b_Big && _bee_big > 0) {
            --_bee_big;
            m_bee_temp.push_back(b);
        }
    }
    m_hives_temp.clear();
    // Each hive goes in twice and an entry is erased once used, so one wave sends at most two bees
    // to a hive: three hives give six places.
    for (int twice = 0; twice < 2; ++twice)
        for (G61_Hive* h : m_Hives)
            if (h) m_hives_temp.push_back(h);
    engine::Random& rnd = world().random();
    for (G61_Bee* b : m_bee_temp) {
        // More bees than two a hive: the rest of the wave stays home.
        if (m_hives_temp.empty()) break;
        const float last = static_cast<float>(m_hives_temp.size() - 1);
        // Rounding keeps the index between 0 and the last entry: with six entries a Value of 0.4
        // gives 0.4 * 5 = 2. The first and last entries get about half the chance of the others.
        const size_t index = static_cast<size_t>(std::nearbyint(rnd.Value() * last));
        G61_Hive* hive = m_hives_temp[index];
        // Spawn activates the bee, so the next call for a position already avoids this one.
        b->Spawn(GetBeeRandomPosition(), hive);
        m_hives_temp.erase(m_hives_temp.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

engine::Vec3 Game_6_1_Bee_spawner::GetBeeRandomPosition() {
    // A new depth on each call, -0.01, -0.02 and so on, so bees of a round do not share a z.
    // Init_AtStart starts it over.
    _z -= 0.01f;
    engine::Random& rnd = world().random();
    const engine::Rect& r = rect_Spawn_range;
    const float yLo = std::fmin(r.y, r.height), yHi = std::fmax(r.y, r.height);
    engine::Vec3 p{};
    // Bounded, though a free spot is found at once in practice: the edges are long and the bees few.
    for (int tries = 0; tries < 200; ++tries) {
        const float v = rnd.Value();
        // Roughly a third each for the top, left and right edges.
        if (v < 0.34f)
            p = {rnd.Range(r.x, r.width), r.y, _z};
        else if (v < 0.67f)
            p = {r.x, rnd.Range(yLo, yHi), _z};
        else
            p = {r.width, rnd.Range(yLo, yHi), _z};
        bool crowded = false;
        for (G61_Bee* b : m_Bees) {
            if (!b || !b->gameObject().ActiveSelf()) continue;
            const engine::Vec3 q = b->transform().Position();
            // Crowded means closer than 0.2 on both axes. If all 200 tries fail, the last spot is
            // used anyway.
            if (std::fabs(q.x - p.x) < 0.2f && std::fabs(q.y - p.y) < 0.2f) {
                crowded = true;
                break;
            }
        }
        if (!crowded) break;
    }
    return p;
}

// ------------------------------------------------------------------ smoker

void G61_Smoker::Init_AtStart() {
    G_Following_Item::Init_AtStart();
    transform().SetPosition(m_Spawn_Point);
    StopSmoke();
    gameObject().SetActive(false);
}

void G61_Smoker::StopSmoke() {
    if (m_Smoke_Animator) {
        m_Smoke_Animator->StopAnimation();
        m_Smoke_Animator->gameObject().SetActive(false);
    }
    if (m_Smoke_PS) m_Smoke_PS->Stop();
}

void G61_Smoker::On_Screen() {
    G_Following_Item::On_Screen();
    // Where it came to rest on screen becomes the place it returns to when let go.
    NewRespPoint(transform().Position());
    EnableCollider(true);
    b_mayTaken = true;
}

void G61_Smoker::Taken() {
    G_Following_Item::Taken();
    if (m_Smoke_Animator) {
        m_Smoke_Animator->gameObject().SetActive(true);
        m_Smoke_Animator->PlayAnimation();
    }
    if (m_Smoke_PS) m_Smoke_PS->Play();
    if (SoundManager::insta && a_Work_Sound) SoundManager::insta->PlaySoundLoop_2(a_Work_Sound, this);
    // Lets LateUpdate look for bees; ItemFree turns it off again, so a smoker lying down harms
    // none.
    m_enabled = true;
    if (Game_Manager* gm = CurrentManager()) gm->ItemTaken();
}

void G61_Smoker::ItemFree() {
    G_Following_Item::ItemFree();
    m_enabled = false;
    StopSmoke();
    if (SoundManager::insta) SoundManager::insta->StopSoundLoop_2();
    if (Game_Manager* gm = CurrentManager()) gm->ItemFree();
}

void G61_Smoker::On_Resp() {
    G_Following_Item::On_Resp();
    Game_Manager* gm = CurrentManager();
    // The job is checked only once the smoker is back, so the last bee may flee while it is still
    // held. Until the counter equals the needed number it can be picked up again.
    if (gm && gm->m_JobCounter == i_Need_Jobs_Counter)
        gm->Complite("smoker", true);
    else
        b_mayTaken = true;
}

void G61_Smoker::LateUpdate() {
    if (!m_enabled) return;
    const engine::Vec3 k = m_Kick_Point ? m_Kick_Point->Position() : transform().Position();
    engine::Physics2D& physics = engine::Physics2D::Of(world());
    // The direction is zero, so the cast stays at the nozzle's own spot. One hit a frame means one
    // bee loses one health point a frame.
    engine::RaycastHit2D hit = physics.CastRay({k.x, k.y}, {0, 0}, 3.1f, m_Bee_Mask);
    // A child puts the finger on the bee rather than the nozzle: the smoke reaches a bee there too.
    if (!hit)
        if (Scene_Manager* sm = Scene_Manager::insta; sm && sm->m_itemController) {
            const engine::Vec3 f = sm->m_itemController->transform().Position();
            hit = physics.CastRay({f.x, f.y}, {0, 0}, 3.1f, m_Bee_Mask);
        }
    if (!hit) return;
    if (G61_Bee* bee = hit.collider->gameObject().GetComponent<G61_Bee>()) bee->Touched();
}
