/*
 * Keeps a fixed pool of fish swimming across the water and lets the hook take one. The manager
 * scatters a first group, then a routine that restarts itself sends in more from the sides. A
 * fish's inactive game object marks it as free: Spawn activates it, and Init_AtStart puts it back
 * once it has crossed. The hook detector reports one catch or one miss to the penguin, then stays
 * deaf until its next Spawn.
 */
#include "houses/house2/game_2_1_fish.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "houses/house2/game_2_1_pinguin.h"
#include "input/find.h"
#include "scene/scene_manager.h"

namespace {

// The x of the left and right screen anchors, times a factor.
engine::Vec2 AnchorRange(float factor) {
    // Without anchors the edges fall back to -8.9 and 8.9, so a factor of 1.2 gives -10.68 to
    // 10.68.
    Scene_Manager* sm = Scene_Manager::insta;
    const float l = sm && sm->m_AnchorLeft ? sm->m_AnchorLeft->Position().x : -8.9f;
    const float r = sm && sm->m_AnchorRight ? sm->m_AnchorRight->Position().x : 8.9f;
    return {factor * l, factor * r};
}

}  // namespace

void G21_Fish::Init() {
    GameObj_Base::Init();
    v_X_range_game = AnchorRange(1.2f);
}

void G21_Fish::Init_AtStart() {
    if (m_parent) transf->SetParent(m_parent, true);
    transf->SetLocalRotation(engine::Quat{});
    m_enabled = false;
    gameObject().SetActive(false);
}

// The position is local to m_Spawn_tr, so the parent is set first. The sign of x picks the
// direction: right of zero swims left, zero or less swims right.
void G21_Fish::Spawn(engine::Vec3 _pos) {
    if (m_Spawn_tr) transf->SetParent(m_Spawn_tr, true);
    transf->SetLocalPosition(_pos);
    if (m_render) m_render->flipX = _pos.x <= 0;
    const float speed = world().random().Range(v_SpeedRange.x, v_SpeedRange.y);
    f_speed = {_pos.x > 0 ? -speed : speed, 0, 0};
    gameObject().SetActive(true);
    m_enabled = true;
}

void G21_Fish::LateUpdate() {
    if (!m_enabled) return;
    transf->SetLocalPosition(transf->LocalPosition() + f_speed * Find::dt);
    const float x = transf->LocalPosition().x;
    // Only the edge ahead is tested, so a fish that enters exactly on one limit isn't sent back at
    // once.
    if ((f_speed.x < 0 && x < v_X_range_game.x) || (f_speed.x > 0 && x > v_X_range_game.y)) Init_AtStart();
}

void Game_2_1_Fish_manager::RegisterMethods(engine::MethodBuilder<Game_2_1_Fish_manager>& m) {
    m.Method("FirstSpawn", &Game_2_1_Fish_manager::FirstSpawn);
    m.Method("StopSpawn", &Game_2_1_Fish_manager::StopSpawn);
    m.Routine("IStartSpawn", &Game_2_1_Fish_manager::IStartSpawn);
}

void Game_2_1_Fish_manager::Init() {
    GameObj_Base::Init();
    v_X_range_first = AnchorRange(0.85f);
    v_X_range_game = AnchorRange(1.2f);
}

void Game_2_1_Fish_manager::Init_AtStart() {
    StopSpawn();
    for (G21_Fish* f : m_Fishes)
        if (f) f->Init_AtStart();
}

void Game_2_1_Fish_manager::Spawn() {
    FirstSpawn();
    StartRoutine("IStartSpawn");
}

void Game_2_1_Fish_manager::FirstSpawn() {
    for (int i = 0; i < i_First_Fishes; ++i) SpawnFish(false);
}

// Only the spawner stops; fish already in the water swim on.
void Game_2_1_Fish_manager::Complite() {
    StopSpawn();
}

void Game_2_1_Fish_manager::StopSpawn() {
    StopRoutine("IStartSpawn");
}

engine::Routine Game_2_1_Fish_manager::IStartSpawn() {
    const float wait = world().random().Range(v_Spawn_Time.x, v_Spawn_Time.y);
    co_await engine::WaitSeconds(wait);
    SpawnFish(true);
    // Restarted under the same name, so StopSpawn can end the chain during any wait.
    StartRoutine("IStartSpawn");
}

void Game_2_1_Fish_manager::SpawnFish(bool _inGame) {
    engine::Random& rnd = world().random();
    float x;
    if (!_inGame)
        x = rnd.Range(v_X_range_first.x, v_X_range_first.y);
    else
        x = rnd.Value() < 0.5f ? v_X_range_game.y : v_X_range_game.x;
    const float y = rnd.Range(v_Y_range.x, v_Y_range.y);
    const engine::Vec3 pos{x, y, f_z + 0.1f * y};
    m_fish_temp.clear();
    for (G21_Fish* f : m_Fishes)
        if (f && !f->gameObject().ActiveSelf()) m_fish_temp.push_back(f);
    // With no free fish this spawn is skipped. The check must stay ahead of the index, as size() -
    // 1 would wrap round on an empty list.
    if (m_fish_temp.empty()) return;
    // Rounding over size - 1 keeps the index in bounds: with three free fish, a value of 0.6 gives
    // 1.2 and picks index 1.
    const auto index = static_cast<size_t>(
        std::lround(rnd.Value() * static_cast<float>(m_fish_temp.size() - 1)));
    m_fish_temp[index]->Spawn(pos);
}

void G21_FishHookDetector::Init_AtStart() {
    m_enabled = false;
}

void G21_FishHookDetector::Spawn() {
    m_enabled = true;
}

void G21_FishHookDetector::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!m_enabled || !m_pinguin) return;
    engine::GameObject& o = other.gameObject();
    if (o.tag == "Target") {
        G21_Fish* fish = o.GetComponent<G21_Fish>();
        // A fish whose centre is higher than the hook is ignored, and the detector stays on for
        // the next touch.
        if (!fish || o.transform().Position().y > transform().Position().y) return;
        m_enabled = false;
        m_pinguin->Catch(fish);
    } else if (o.tag == "Finish") {
        m_enabled = false;
        m_pinguin->FailCatch();
    }
}
