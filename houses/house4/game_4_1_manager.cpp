/*
 * Runs the screen from the entrance to the wind. Taps on the ears count jobs through JobComplite,
 * and when the count reaches kSeedsForWind the IWind routine takes over: it shuts off touch, bends
 * the ears, tips the basket, scatters its seeds and shows the way on. The help hand and the idle
 * hint both ask ReadyEar for an ear to point at. Leaving stops the wind, and disabling the screen
 * lets each ear gather its own seeds again.
 */
#include "houses/house4/game_4_1_manager.h"

#include <cmath>

#include "effects/effect_clock.h"
#include "effects/sin_rotate.h"
#include "effects/sprite_obj_animation.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "houses/common/g33_basket.h"
#include "houses/house4/g41_spica.h"
#include "houses/house4/jerboa.h"
#include "input/input_class.h"
#include "input/touch_item_control.h"
#include "pieces/g12_lapa.h"
#include "scene/idle_help.h"
#include "scene/scene_manager.h"
#include "scene/ui_button_move.h"
#include "scene/ui_manager.h"
#include "sound/sound_manager.h"

namespace {

TouchItemControl* Controller() {
    return Scene_Manager::insta ? Scene_Manager::insta->m_itemController : nullptr;
}

// Turns the short way round: from 350 to 10 degrees the difference is 20, so halfway gives 360 and
// not 180. An ear's angle may be read on either side of zero.
float LerpAngle(float a, float b, float t) {
    return a + engine::mathf::DeltaAngle(a, b) * t;
}

}  // namespace

void Game_4_1_manager::RegisterMethods(engine::MethodBuilder<Game_4_1_manager>& m) {
    m.Routine("IWind", &Game_4_1_manager::IWind);
}

void Game_4_1_manager::Init() {
    m_Spices_Z.assign(m_Spicas.size(), 0.0f);
    // One frame's turn of a scattering seed: IWind multiplies it in once per frame, so the spin
    // goes by frames and not by seconds.
    q_Seeds_rot = engine::Quat::EulerZ(f_Seeds_Rot_Speed);
}

void Game_4_1_manager::Init_AtStart() {
    Game_Manager::Init_AtStart();
    if (UI_Manager::insta && UI_Manager::insta->but_Next) UI_Manager::insta->but_Next->NewOffset(v_NextOffset);
    if (m_Lapa) m_Lapa->DefaultAllItems();
    if (m_Wind) m_Wind->gameObject().SetActive(false);
}

// The waits add up to 2.5 seconds before dragging is enabled; the tap hint comes after that, so it
// does not ask for a tap too early.
engine::Routine Game_4_1_manager::IActivate() {
    co_await engine::WaitSeconds(0.5);
    JerboaSpawn(m_Jerboa);
    co_await engine::WaitSeconds(1);
    if (m_Lapa) m_Lapa->NextItem();
    co_await engine::WaitSeconds(1);
    EnableFreshDragging();
    ShowTapHelp();
}

G41_Spica* Game_4_1_manager::ReadyEar() const {
    for (G41_Spica* ear : m_Spicas)
        if (ear && ear->b_OnGesture && ear->SeedsLeft() > 0) return ear;
    return nullptr;
}

void Game_4_1_manager::ShowTapHelp() {
    if (m_Help_Fingers.empty() || m_Help_Fingers[0]._points.empty() || !m_Help_Fingers[0]._points[0]) return;
    G41_Spica* ear = ReadyEar();
    // Once the count is reached the wind is due, and a hint to tap would mislead.
    if (!ear || m_JobCounter >= kSeedsForWind) return;
    // The hand taps the ear's head, where its seeds are.
    engine::Vec3 at = ear->transform().Position();
    if (!ear->m_Seeds.empty() && ear->m_Seeds[0]) at = ear->m_Seeds[0]->Position();
    m_Help_Fingers[0]._points[0]->SetPosition(at);
    StartHelpFinger(0);
}

bool Game_4_1_manager::StepHint(IdleGesture& out) {
    // From here on there are no more ears to tap, so the base class chooses the hint.
    if (m_JobCounter >= kSeedsForWind) return Game_Manager::StepHint(out);
    G41_Spica* ear = ReadyEar();
    if (!ear || !DraggingEnabled()) return false;
    out = IdleGesture::TapOn(!ear->m_Seeds.empty() && ear->m_Seeds[0] ? ear->m_Seeds[0]->Position()
                                                                      : ear->transform().Position());
    return true;
}

void Game_4_1_manager::JobComplite() {
    Game_Manager::JobComplite();
    // Tested for equality, so the wind starts at the one job that reaches the number and a later
    // job would not start it again.
    if (m_JobCounter == kSeedsForWind) StartRoutine("IWind");
}

engine::Routine Game_4_1_manager::IWind() {
    // The controller goes before the first wait, so no more seeds can be tapped off while the wind
    // is coming.
    if (InputClass::insta)
        if (TouchItemControl* c = Controller()) InputClass::insta->RemoveController(c);
    co_await engine::WaitSeconds(1);
    if (m_Wind) m_Wind->PlayAnimation();
    if (a_Wing_sound && SoundManager::insta) SoundManager::insta->PlaySound(a_Wing_sound, this);
    m_Spices_Z.assign(m_Spicas.size(), 0.0f);
    for (size_t i = 0; i < m_Spicas.size(); ++i) {
        G41_Spica* ear = m_Spicas[i];
        if (!ear) continue;
        // The sway stops before the angle is read: it would otherwise fight the bending, and the
        // ear would come back to an angle it no longer had.
        if (ear->m_SinRot) ear->m_SinRot->Stop();
        m_Spices_Z[i] = ear->transform().EulerZ();
    }
    // v_Angle_Z holds the lean in x and the length of a phase in z. Bending, scattering and
    // straightening take one phase each, so a phase of 1 second makes 4.5 in all with the waits.
    const float phase = v_Angle_Z.z;
    // Moves all the ears for one frame: forward from their stored angles to the lean, or back from
    // the lean to those angles.
    auto lean = [&](float t, bool back) {
        for (size_t i = 0; i < m_Spicas.size(); ++i)
            if (G41_Spica* ear = m_Spicas[i]) {
                const float a = back ? LerpAngle(v_Angle_Z.x, m_Spices_Z[i], t) : LerpAngle(m_Spices_Z[i], v_Angle_Z.x, t);
                ear->transform().SetRotation(engine::Quat::EulerZ(a));
            }
    };
    // The ears bend and the basket tips over.
    {
        const EffectClock clock(*this, phase);
        for (float t = 0; t < 1; t = clock.Progress()) {
            lean(t, false);
            if (m_Basket) m_Basket->transform().SetRotation(engine::Quat::EulerZ(LerpAngle(0, f_Basket_Z_angle, t)));
            co_await engine::NextFrame();
        }
    }
    if (a_Seeds_sound && SoundManager::insta) SoundManager::insta->PlaySound(a_Seeds_sound, this);
    // The clock's loop ends without drawing t = 1, so the full lean and tilt are set here, and
    // later phases close in the same way.
    lean(1, false);
    if (m_Basket) m_Basket->transform().SetRotation(engine::Quat::EulerZ(f_Basket_Z_angle));
    JerboaSad(m_Jerboa);
    // The seeds spill out and scatter on the ground.
    std::vector<engine::Transform*> seeds = m_Basket ? m_Basket->m_Childs : std::vector<engine::Transform*>{};
    v_Seeds_old_pos.clear();
    v_Seeds_new_pos.clear();
    for (engine::Transform* s : seeds) {
        // Freed from the basket with their world pose kept, since the scatter works in world
        // positions and a parent would still carry them along.
        s->SetParent(nullptr, true);
        // Zero means the seeds keep the order they have.
        if (i_Seeds_Order != 0)
            if (auto* r = s->gameObject().GetComponent<engine::SpriteRenderer>()) r->sortingOrder = i_Seeds_Order;
        const engine::Vec3 p = s->Position();
        v_Seeds_old_pos.push_back(p);
        // Each seed drifts half a unit to the right and gets its own height in the band: from (2,
        // 1) with a band of -3 to -2 it may land at (2.5, -2.4).
        v_Seeds_new_pos.push_back({p.x + 0.5f, world().random().Range(v_Seeds_Y.x, v_Seeds_Y.y), p.z});
    }
    {
        const EffectClock clock(*this, phase);
        for (float t = 0; t < 1; t = clock.Progress()) {
            for (size_t i = 0; i < seeds.size(); ++i) {
                seeds[i]->SetRotation(seeds[i]->Rotation() * q_Seeds_rot);
                seeds[i]->SetPosition(engine::Vec3::Lerp(v_Seeds_old_pos[i], v_Seeds_new_pos[i], t));
            }
            co_await engine::NextFrame();
        }
    }
    for (size_t i = 0; i < seeds.size(); ++i) seeds[i]->SetPosition(v_Seeds_new_pos[i]);
    // The ears straighten; the basket stays tipped, the seeds stay on the ground.
    {
        const EffectClock clock(*this, phase);
        for (float t = 0; t < 1; t = clock.Progress()) {
            lean(t, true);
            co_await engine::NextFrame();
        }
    }
    lean(1, true);
    // The sway starts again just after the ears are back at the angles where it was stopped.
    for (G41_Spica* ear : m_Spicas)
        if (ear && ear->m_SinRot) ear->m_SinRot->Play();
    co_await engine::WaitSeconds(0.5);
    ShowNext();
}

void Game_4_1_manager::BackButton() {
    // Stopped before leaving, or the routine could run on and call ShowNext after the child has
    // gone back.
    StopRoutine("IWind");
    Game_Manager::BackButton();
}

void Game_4_1_manager::DisableManager() {
    JerboaStop(m_Jerboa);
    // The seeds go back to their ears, also those the wind scattered.
    for (G41_Spica* ear : m_Spicas)
        if (ear) ear->Init_AtStart();
}
