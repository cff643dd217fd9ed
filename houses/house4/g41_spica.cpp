/*
 * Turns a tap on the ear into one seed's flight to the basket. The tap closes the ear to gestures,
 * starts the shake, picks a seed at random and runs two routines side by side: one flies the seed,
 * the other opens the ear again after the shake. A seed belongs to the ear just as long as the ear
 * is its parent, and both the count of seeds left and the choice of the next one rest on that.
 * Init must run before Init_AtStart, which puts the seeds back from the poses Init stored.
 */
#include "houses/house4/g41_spica.h"

#include <cmath>

#include "effects/effect_clock.h"
#include "effects/sin_rotate.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "houses/common/g33_basket.h"
#include "input/touch_item_control.h"
#include "scene/game_manager.h"
#include "scene/scene_manager.h"
#include "sound/sound_manager.h"

void G41_Spica::RegisterMethods(engine::MethodBuilder<G41_Spica>& m) {
    m.Routine("IDelayedGestureEnabled", &G41_Spica::IDelayedGestureEnabled);
}

// The stored poses are matched to m_Seeds by index, so an empty slot gets a zero entry instead of
// being skipped.
void G41_Spica::Init() {
    G_Following_Item::Init();
    v_Seeds_resp_pos.clear();
    v_Seeds_resp_rot.clear();
    for (engine::Transform* s : m_Seeds) {
        v_Seeds_resp_pos.push_back(s ? s->LocalPosition() : engine::Vec3{});
        v_Seeds_resp_rot.push_back(s ? engine::Vec3{0, 0, s->LocalEulerZ()} : engine::Vec3{});
        const auto* r = s ? s->gameObject().GetComponent<engine::SpriteRenderer>() : nullptr;
        v_Seeds_order.push_back(r ? r->sortingOrder : 0);
    }
}

void G41_Spica::Init_AtStart() {
    // Routines stop first: a seed still in flight would otherwise go on writing its position after
    // being put back on the ear.
    StopAllRoutines();
    G_Following_Item::Init_AtStart();
    i_seeds = 0;
    for (size_t i = 0; i < m_Seeds.size(); ++i) {
        engine::Transform* s = m_Seeds[i];
        if (!s) continue;
        // The parent comes before the pose, because the stored position and rotation are local to
        // the ear and the seed may by now hang on the basket or on nothing.
        s->SetParent(&transform(), false);
        s->SetLocalPosition(v_Seeds_resp_pos[i]);
        s->SetLocalRotation(engine::Quat::Euler(v_Seeds_resp_rot[i].x, v_Seeds_resp_rot[i].y, v_Seeds_resp_rot[i].z));
        if (i < v_Seeds_order.size())
            if (auto* r = s->gameObject().GetComponent<engine::SpriteRenderer>()) r->sortingOrder = v_Seeds_order[i];
    }
    EnableCollider(true);
    b_OnGesture = true;
}

int G41_Spica::SeedsLeft() const {
    int n = 0;
    // The comparison adds 1 or 0. A seed drops out of the count when its flight takes it over, not
    // when it lands.
    for (const engine::Transform* s : m_Seeds) n += s && s->Parent() == &transform();
    return n;
}

void G41_Spica::ItemControllerTouched() {
    // Closed at once, so a second tap during the shake finds the ear not ready;
    // IDelayedGestureEnabled opens it again.
    b_OnGesture = false;
    if (m_SinAccel) m_SinAccel->Play();
    if (a_Work_Sound && SoundManager::insta) SoundManager::insta->PlaySound(a_Work_Sound, this);
    if (Scene_Manager* sm = Scene_Manager::insta; sm && sm->m_itemController) sm->m_itemController->m_follow_Item = nullptr;

    m_Seeds_temp.clear();
    for (engine::Transform* s : m_Seeds)
        if (s && s->Parent() == &transform()) m_Seeds_temp.push_back(s);
    if (!m_Seeds_temp.empty() && m_Busket) {
        const float r = world().random().Value();
        // The nearest whole number, halves to the even one.
        auto i = static_cast<size_t>(std::nearbyint(r * static_cast<float>(m_Seeds_temp.size() - 1)));
        if (i >= m_Seeds_temp.size()) i = m_Seeds_temp.size() - 1;
        StartRoutine(ISeedToBusket(m_Seeds_temp[i]), "ISeedToBusket");
        // The job is counted as the seed sets off, so the manager's count can run ahead of the
        // seeds that have landed.
        if (Game_Manager* gm = Manager()) gm->JobComplite();
    }
    StartRoutine("IDelayedGestureEnabled");
}

engine::Routine G41_Spica::IDelayedGestureEnabled() {
    // The small extra time lets the shake end first; without an accelerator it is the whole wait.
    co_await engine::WaitSeconds((m_SinAccel ? m_SinAccel->f_time_work : 0) + 0.05f);
    ++i_seeds;
    // With i_max_seeds at 2, the first tap makes i_seeds 1 and the ear opens again; the second
    // makes it 2 and the ear stays closed until Init_AtStart.
    if (i_seeds < i_max_seeds) b_OnGesture = true;
}

engine::Routine G41_Spica::ISeedToBusket(engine::Transform* _seed) {
    G33_Basket* basket = m_Busket;
    if (!_seed || !basket || !basket->m_Point0) co_return;
    // The world pose is kept, so the seed does not jump as it changes parent. It joins the
    // basket's list before it flies, so whoever empties the basket also finds seeds still on their
    // way.
    _seed->SetParent(&basket->transform(), true);
    basket->m_Childs.push_back(_seed);
    const float spin = static_cast<float>(world().random().Range(270, 360));
    const engine::Vec3 mouth0 = basket->m_Point0->Position();
    // The start takes the mouth's depth, so the flight runs in the basket's plane and its length
    // is measured in x and y alone.
    engine::Vec3 from{_seed->Position().x, _seed->Position().y, mouth0.z};
    engine::Quat rot = _seed->Rotation();
    const float dist = engine::Vec2{from.x - mouth0.x, from.y - mouth0.y}.Magnitude();
    {
        // The first leg lasts by distance: 3 units at 0.5 take 1.5 seconds. The second leg lasts
        // v_seed_drop_times.y however long it is.
        const EffectClock clock(*this, dist * v_seed_drop_times.x);
        for (float t = 0; t < 1; t = clock.Progress()) {
            _seed->SetRotation(rot * engine::Quat::EulerZ(spin * t));
            // The mouth is read every frame: the seed finds the basket wherever it is.
            _seed->SetPosition(engine::Vec3::Lerp(from, basket->m_Point0->Position(), t));
            co_await engine::NextFrame();
        }
    }
    // The loop ends without drawing t = 1, so the end pose is set by hand here and after the
    // second leg.
    _seed->SetRotation(rot * engine::Quat::EulerZ(spin));
    _seed->SetPosition(basket->m_Point0->Position());
    from = _seed->Position();
    const engine::Vec3 to = basket->GetPoint2();
    // The second leg turns on from where the first ended, so a spin of 300 degrees makes 600 over
    // the whole flight.
    rot = _seed->Rotation();
    {
        const EffectClock clock(*this, v_seed_drop_times.y);
        for (float t = 0; t < 1; t = clock.Progress()) {
            _seed->SetRotation(rot * engine::Quat::EulerZ(spin * t));
            _seed->SetPosition(engine::Vec3::Lerp(from, to, t));
            co_await engine::NextFrame();
        }
    }
    _seed->SetRotation(rot * engine::Quat::EulerZ(spin));
    _seed->SetPosition(to);
    if (a_Work_Sound_2 && SoundManager::insta) SoundManager::insta->PlaySound(a_Work_Sound_2, this);
    if (Scene_Manager::insta) Scene_Manager::insta->ItemPlaced(basket->transform().Position(), ESound::s_None);
}
