/*
 * Runs the digging: while the shovel is carried, LateUpdate tests its blade against the drop
 * target every frame, and on meeting a roof it starts IDig once. Each pass of IDig tilts the pivot
 * down and back up, then calls Touched on the roof, which fades or hides a layer according to its
 * own count of digs. The ninth dig reports the job to the current manager, so IDig reads
 * m_JobCounter only after Touched has returned. m_enabled and b_Dig are the gates between the two:
 * the first says a carry is on, the second that this carry already has its digging loop.
 */
#include "houses/house3/game_3_2_shovel.h"

#include "effects/effect_clock.h"
#include "engine/anim/particle_emitter.h"
#include "engine/core/game_object.h"
#include "houses/common/pivot_turn.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "input/touch_item_control.h"
#include "scene/game_manager.h"
#include "scene/game_trace.h"
#include "scene/scene_manager.h"
#include "sound/sound_manager.h"

// ---------------------------------------------------------------- the snow on the roof

void G32_SnowRooth::RegisterMethods(engine::MethodBuilder<G32_SnowRooth>& m) {
    // Spawn starts the routine by this name, so the two strings must stay the same.
    m.Routine("ISpawn", &G32_SnowRooth::ISpawn);
}

// Never switches a layer on: ISpawn has to activate the object before it fades it.
void G32_SnowRooth::Layer(size_t i, float alpha, bool off) {
    if (i >= m_Renders.size() || !m_Renders[i]) return;
    m_Renders[i]->color = {1, 1, 1, alpha};
    if (off) m_Renders[i]->gameObject().SetActive(false);
}

void G32_SnowRooth::Init_AtStart() {
    // Stopped before the layers are hidden, or a spawn fade still running could show them again.
    StopAllRoutines();
    for (size_t i = 0; i < m_Renders.size(); ++i) Layer(i, 0, true);
    i_touch_counter = 0;
    gameObject().SetActive(false);
}

void G32_SnowRooth::Spawn() {
    i_touch_counter = 0;
    gameObject().SetActive(true);
    StartRoutine("ISpawn");
}

// Brings the layers in one after another from index 0 up, so three layers at 0.5 seconds each take
// about 1.5 seconds.
engine::Routine G32_SnowRooth::ISpawn() {
    for (size_t i = 0; i < m_Renders.size(); ++i) {
        if (!m_Renders[i]) continue;
        m_Renders[i]->gameObject().SetActive(true);
        const EffectClock clock(*this, f_SpawnTime);
        for (float t = 0; t < 1; t = clock.Progress()) {
            Layer(i, t);
            co_await engine::NextFrame();
        }
        // The loop ends as soon as progress reaches 1, without drawing that value; this write
        // makes the layer fully opaque.
        Layer(i, 1);
    }
}

void G32_SnowRooth::Touched() {
    ++i_touch_counter;
    // Further digs change nothing and can't report the job again. Without this, dig 10 would work
    // out layer -1.
    if (i_touch_counter > 9) return;
    // Three digs a layer, the top one first.
    const size_t layer = static_cast<size_t>(2 - (i_touch_counter - 1) / 3);
    // Dig 1 gives layer 2, step 0 and alpha 0.66; dig 3 gives step 2, so the layer reaches 0 and
    // is switched off; dig 4 starts on layer 1, and dig 9 removes layer 0.
    const int step = (i_touch_counter - 1) % 3;
    static const float kAlpha[3] = {0.66f, 0.33f, 0.0f};
    Layer(layer, kAlpha[step], step == 2);
    GameTrace::Emit("dig", {{"count", i_touch_counter}});
    if (i_touch_counter == 9)
        if (Scene_Manager* sm = Scene_Manager::insta; sm && sm->m_current_manager) sm->m_current_manager->JobComplite();
}

// ---------------------------------------------------------------- the shovel

void G32_Shovel::RegisterMethods(engine::MethodBuilder<G32_Shovel>& m) {
    m.Routine("IDig", &G32_Shovel::IDig);
}

void G32_Shovel::Init_AtStart() {
    G_PawTool::Init_AtStart();
    b_Dig = false;
    m_Rooth = nullptr;
    if (m_Pivot_tr) m_Pivot_tr->SetRotation(engine::Quat::EulerZ(v_Pivot_Z_angle.x));
    if (m_Snow_PS) m_Snow_PS->Stop();
}

void G32_Shovel::ItemCarriedOn() {
    b_Dig = false;
    if (m_Snow_PS) m_Snow_PS->Stop();
    G_PawTool::ItemCarriedOn();
}

// Calls G_Following_Item directly, so anything G_PawTool adds to Taken does not run here. Setting
// m_enabled is what lets LateUpdate look for a roof.
void G32_Shovel::Taken() {
    G_Following_Item::Taken();
    EnableCollider(false);
    if (Game_Manager* gm = Manager()) gm->ItemTaken();
    m_enabled = true;
}

// Does not stop IDig. A stroke under way still finishes and counts on the roof; only then does the
// loop see m_enabled cleared and end.
void G32_Shovel::ItemFree() {
    m_enabled = false;
    b_Dig = false;
    G_Following_Item::ItemFree();
}

void G32_Shovel::On_Resp() {
    G_Following_Item::On_Resp();
    Game_Manager* gm = Manager();
    // With jobs still to do the shovel can be picked up again; once they are done, or when there
    // is no manager, digging stops and it can't be taken.
    if (gm && gm->m_JobCounter < i_Need_Jobs_Counter) {
        m_enabled = false;
        b_mayTaken = true;
    } else {
        StopRoutine("IDig");
        b_mayTaken = false;
    }
}

void G32_Shovel::LateUpdate() {
    // b_Dig holds back a second IDig while the blade stays over the roof.
    if (!m_enabled || b_Dig) return;
    // Counted since start-up, never reset: only the very first carried frames are skipped.
    ++i_frame_counter;
    // With the default of 10, nine frames are skipped and the tenth is the first that can dig.
    if (i_frame_counter < i_frame_counter_max) return;
    const engine::Vec3 blade = m_Shovel_Point ? m_Shovel_Point->Position() : transform().Position();
    if (!VerifyDrop(blade) || !m_target) return;
    auto* roof = m_target->gameObject().GetComponent<G32_SnowRooth>();
    if (!roof) return;
    b_Dig = true;
    m_Rooth = roof;
    StartRoutine("IDig");
}

engine::Routine G32_Shovel::IDig() {
    for (;;) {
        // The y part is a swing added to the resting angle x, not an end angle: {0, -40} tilts
        // from 0 to -40 and back.
        const float r0 = v_Pivot_Z_angle.x, r1 = v_Pivot_Z_angle.x + v_Pivot_Z_angle.y;
        if (SoundManager::insta && a_Work_Sound) SoundManager::insta->PlaySound(a_Work_Sound, this);
        const engine::RoutineHandle down = StartRoutine(TurnPivotZ(this, m_Pivot_tr, r0, r1, f_RotateTime), "ITilt");
        co_await engine::WaitRoutine(down);
        if (m_Snow_PS) m_Snow_PS->Play();
        const engine::RoutineHandle up = StartRoutine(TurnPivotZ(this, m_Pivot_tr, r1, r0, f_RotateTime), "ITilt");
        co_await engine::WaitRoutine(up);
        // The dig counts at the end of the upstroke, so at 0.15 seconds a tilt the roof loses a
        // step about every 0.3 seconds.
        if (m_Rooth) m_Rooth->Touched();
        Game_Manager* gm = Manager();
        const int count = gm ? gm->m_JobCounter : 0;
        // Goes on only while jobs remain and the shovel is still carried. If it was let go early,
        // the routine just ends, as the release has already been handled.
        if (count != i_Need_Jobs_Counter && m_enabled) continue;
        if (count == i_Need_Jobs_Counter) {
            // The roof is clear: the shovel goes home even from the child's hand. Taking it
            // out of the hand first, or it would stay a child of the finger after its flight.
            Scene_Manager* sm = Scene_Manager::insta;
            if (sm && sm->m_itemController && sm->m_itemController->_fol_Item == this)
                sm->m_itemController->ItemFree();
            else
                G_Following_Item::ItemFree();
        }
        co_return;
    }
}

void G32_Shovel::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!HandTouched(other)) return;
    b_mayTaken = false;
    if (Game_Manager* gm = Manager()) gm->Taken();
}
