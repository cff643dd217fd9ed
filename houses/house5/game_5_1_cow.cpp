/*
 * Drives the cow through short named routines that pair an animator trigger with a sound and a
 * wait. Spawn starts the walk and its looping sound, and Complite ends that sound and reports the
 * arrival to the current manager. Eating starts the crunching loop and leaves it to IDelayedEat to
 * stop it and report the job done. Init_AtStart cuts all of this short and puts her back at the
 * start of her walk.
 */
#include "houses/house5/game_5_1_cow.h"

#include "effects/move_point_to_point.h"
#include "effects/time_scale.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "input/touch_item_control.h"
#include "scene/game_manager.h"
#include "scene/scene_manager.h"
#include "sound/sound_manager.h"

namespace {

Game_Manager* Current() {
    return Scene_Manager::insta ? Scene_Manager::insta->m_current_manager : nullptr;
}

void BlockController(bool value) {
    if (Scene_Manager::insta && Scene_Manager::insta->m_itemController)
        Scene_Manager::insta->m_itemController->b_Block = value;
}

}  // namespace

// StartRoutine and IsRoutineRunning find these routines by name, so the strings here must match
// the ones used there.
void G51_Cow::RegisterMethods(engine::MethodBuilder<G51_Cow>& m) {
    m.Routine("ISad", &G51_Cow::ISad);
    m.Routine("IDelayedEat", &G51_Cow::IDelayedEat);
    m.Routine("IMuu", &G51_Cow::IMuu);
}

void G51_Cow::Init() {
    GameObj_Base::Init();
    // A cow that does not start off screen keeps the walking time and start point the scene gave
    // her.
    if (!b_StartPossOffScreen || !m_Mover) return;
    // Init may run again (a second game in one process): scale the scene's time, never the last result.
    if (!moveTimeKept_) {
        sceneMoveTime_ = m_Mover->f_move_time;
        moveTimeKept_ = true;
    }
    const engine::AppServices& s = world().services();
    // The kept time stands when the screen size is not known. Otherwise it grows with the
    // width-to-height ratio: 4 seconds on a 2000 by 1000 screen becomes 4 * 2 / 1.77875, about
    // 4.5.
    m_Mover->f_move_time = sceneMoveTime_;
    if (s.ScreenWidth() > 0 && s.ScreenHeight() > 0)
        m_Mover->f_move_time = sceneMoveTime_ * (static_cast<float>(s.ScreenWidth()) /
                                                 static_cast<float>(s.ScreenHeight())) /
                               1.77875f;
    Scene_Manager* sm = Scene_Manager::insta;
    if (m_Mover->m_Point1 && sm && sm->m_AnchorRight) {
        // Only x follows the right anchor; the point keeps its height and depth. Init_AtStart
        // reads this position when it places the cow.
        engine::Vec3 p = m_Mover->m_Point1->Position();
        p.x = sm->m_AnchorRight->Position().x + 0.7f;
        m_Mover->m_Point1->SetPosition(p);
    }
}

// A trigger sent while the cow is inactive is dropped, not kept for later, which is why Spawn
// activates her before asking for the walk.
void G51_Cow::Trigger(const char* name) {
    if (m_Animator && gameObject().ActiveInHierarchy()) m_Animator->SetTrigger(name);
}

void G51_Cow::Init_AtStart() {
    // A chewing cut short by leaving the screen must not leave its crunching behind.
    if (IsRoutineRunning("IDelayedEat") && SoundManager::insta) SoundManager::insta->StopSoundLoop_2();
    // This comes after the check above, which could no longer tell that she was chewing once the
    // routines had been stopped.
    StopAllRoutines();
    if (m_Mover) m_Mover->Stop();
    if (m_Animator) {
        m_Animator->StopPlayback();
        // Triggers still waiting are cleared, so that an old one does not fire after the reset.
        for (const char* t : kTriggers) m_Animator->ResetTrigger(t);
        m_Animator->Rebind();
    }
    if (m_Mover && m_Mover->m_Point1) transform().SetPosition(m_Mover->m_Point1->Position());
    if (m_Think_Bubble) {
        // The scaling is stopped before the size is set to zero, or a running pulse could
        // overwrite it.
        m_Think_Bubble->Stop_Immediately();
        m_Think_Bubble->transform().SetLocalScale({0, 0, 0});
        m_Think_Bubble->gameObject().SetActive(false);
    }
}

void G51_Cow::Spawn() {
    gameObject().SetActive(true);
    if (m_Mover) m_Mover->Play(m_Mover->m_Point1, m_Mover->m_Point2, true, false);
    Trigger("_walk");
    if (SoundManager::insta) SoundManager::insta->PlaySoundLoop(a_Move_sound, this);
}

void G51_Cow::Complite() {
    if (SoundManager::insta) SoundManager::insta->StopSoundLoop();
    Trigger("_idleHappy");
    if (Game_Manager* gm = Current()) gm->Complite("_cow", true);
}

void G51_Cow::OpenMouth() {
    Trigger("_idleOpen");
}

void G51_Cow::CloseMouth() {
    Trigger("_idleHappy");
}

void G51_Cow::Eating() {
    // The crunching goes on for as long as she chews (the clip is shorter than the chewing).
    if (SoundManager::insta) SoundManager::insta->PlaySoundLoop_2(a_Cow_Eat_Seno_sound, this);
    StartRoutine("IDelayedEat");
}

void G51_Cow::Doyka() {
    if (SoundManager::insta) SoundManager::insta->PlaySound(a_Cow_Doika_sound, this);
    Trigger("_milk");
}

void G51_Cow::Sad() {
    StartRoutine("ISad");
}

void G51_Cow::Muu() {
    StartRoutine("IMuu");
}

engine::Routine G51_Cow::IDelayedEat() {
    BlockController(true);
    Trigger("_eat");
    co_await engine::WaitSeconds(kEatTime);
    if (SoundManager::insta) SoundManager::insta->StopSoundLoop_2();
    Trigger("_idleHappy");
    // The portion is reported only when the chewing is over, and the controller is still blocked
    // while the manager reacts.
    if (Game_Manager* gm = Current()) gm->JobComplite();
    BlockController(false);
}

// The sad pose comes after 0.25 seconds and the bubble 1 second later, 1.25 in all.
engine::Routine G51_Cow::ISad() {
    co_await engine::WaitSeconds(0.25);
    Trigger("_idleSad");
    co_await engine::WaitSeconds(1);
    if (SoundManager::insta) SoundManager::insta->PlaySound(ESound::s_Think_Cloud, this);
    if (m_Think_Bubble) {
        // Init_AtStart leaves the bubble inactive at zero size, so it is switched on before its
        // scaling starts.
        m_Think_Bubble->gameObject().SetActive(true);
        m_Think_Bubble->StartScale();
    }
}

engine::Routine G51_Cow::IMuu() {
    Trigger("_idleOpen");
    if (SoundManager::insta) SoundManager::insta->PlaySound(a_Muu_sound, this);
    // The mouth stays open for a fixed 1.25 seconds, whatever the length of the moo clip.
    co_await engine::WaitSeconds(1.25);
    Trigger("_idleHappy");
}
