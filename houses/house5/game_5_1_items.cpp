/*
 * Carries the hay and the milk pails from spawn to use. A release enters through ItemFree: with no
 * usable target the item goes back through the base class and the manager is told; otherwise the
 * item controller is blocked and a glide starts, whose end is handled in On_Target_Position. Hay
 * then feeds the cow and returns to its hidden spawn state, while a pail runs IDoyka, which fills
 * it, sends it home and lifts the block. A pail's job counts only when it arrives home full.
 */
#include "houses/house5/game_5_1_items.h"

#include "engine/anim/particle_emitter.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "houses/house5/game_5_1_cow.h"
#include "input/find.h"
#include "input/touch_item_control.h"
#include "scene/game_manager.h"
#include "scene/scene_manager.h"
#include "sound/sound_manager.h"

namespace {

// Does nothing without a scene manager or controller, so callers need no checks of their own.
void BlockController(bool value) {
    if (Scene_Manager::insta && Scene_Manager::insta->m_itemController)
        Scene_Manager::insta->m_itemController->b_Block = value;
}

}  // namespace

// ---- hay

void G51_Seno::Init_AtStart() {
    // Routines stop before the reset, or a glide still under way could move the hay off its spawn
    // point again.
    StopAllRoutines();
    BackToSpawn();
}

// Leaves routines alone, because On_Target_Position calls this from inside the running glide;
// Init_AtStart stops them itself beforehand.
void G51_Seno::BackToSpawn() {
    G_Following_Item::Init_AtStart();
    m_Cow = nullptr;
    transform().SetPosition(m_Spawn_Point);
    gameObject().SetActive(false);
}

void G51_Seno::Taken() {
    // Only the sound and the report: the cow opens her mouth for it.
    PlayItemSound(a_Take);
    if (Game_Manager* gm = Manager()) gm->ItemTaken();
}

void G51_Seno::ItemFree() {
    G51_Cow* cow = nullptr;
    if (VerifyDrop(transform().Position()) && m_target) cow = m_target->gameObject().GetComponent<G51_Cow>();
    // A cow without a mouth point, or one still eating, counts as a miss, just like a drop beside
    // her.
    if (!cow || !cow->m_Mouth || cow->IsEating()) {
        G_Following_Item::ItemFree();
        if (Game_Manager* gm = Manager()) gm->ItemFree();
        return;
    }
    m_Cow = cow;
    // Nothing else may be picked up from the drop on: a second portion
    // arriving while she chews would be eaten twice over.
    BlockController(true);
    // Only x and y come from the mouth; the hay keeps its own depth. At 0.25 seconds per unit, a
    // glide of 2 units takes half a second.
    const engine::Vec3 mouth = cow->m_Mouth->Position();
    StartRoutine(I_Item_Move_To_Target_Position({mouth.x, mouth.y, transform().Position().z}, kToMouthSpeed,
                                                transform().Rotation()),
                 "I_Item_Move_To_Target_Position");
}

void G51_Seno::On_Resp() {
    G_Following_Item::On_Resp();
    b_mayTaken = true;
}

void G51_Seno::On_Screen() {
    G_Following_Item::On_Screen();
    EnableCollider(true);
    b_mayTaken = true;
}

void G51_Seno::On_Target_Position() {
    // The order matters: BackToSpawn clears m_Cow and moves the hay, so feeding her and reporting
    // the place of the drop must both come first.
    if (m_Cow) m_Cow->Eating();
    if (Scene_Manager::insta) Scene_Manager::insta->ItemPlaced(transform().Position(), ESound::s_Magic_1);
    // Eaten: back where it came from, off. (This runs inside its own glide, which the switch-off ends.)
    BackToSpawn();
}

// ---- milk pail

void G51_Bidon::RegisterMethods(engine::MethodBuilder<G51_Bidon>& m) {
    // The name must match the string given to StartRoutine and to IsRoutineRunning in IsFilling.
    m.Routine("IDoyka", &G51_Bidon::IDoyka);
}

void G51_Bidon::SetMilk(float y) {
    if (!m_Milk) return;
    engine::Vec3 p = m_Milk->LocalPosition();
    p.y = y;
    m_Milk->SetLocalPosition(p);
}

void G51_Bidon::Init_AtStart() {
    StopAllRoutines();
    G_Following_Item::Init_AtStart();
    e_state = EState::empty;
    m_Vimya = nullptr;
    SetMilk(m_Milk_Y.x);
    if (m_Milk_PS) {
        m_Milk_PS->Stop();
        m_Milk_PS->Clear();
    }
    transform().SetPosition(m_Spawn_Point);
    gameObject().SetActive(false);
}

void G51_Bidon::ItemFree() {
    G51_Vimya* udder = nullptr;
    // A full pail skips the target check, so it can't be milked twice and simply goes home.
    if (e_state == EState::empty && VerifyDrop(transform().Position()) && m_target)
        udder = m_target->gameObject().GetComponent<G51_Vimya>();
    if (!udder || !udder->m_BidonPoint) {
        const engine::Vec3 p = transform().Position();
        // Puts the pail at its resting depth before the base class takes it back: a spawn depth of
        // -1 with an offset of -0.5 gives -1.5, whatever depth it was dropped at.
        transform().SetPosition({p.x, p.y, m_Spawn_Point.z + m_ItemOffset.z});
        G_Following_Item::ItemFree();
        if (Game_Manager* gm = Manager()) gm->ItemFree();
        return;
    }
    BlockController(true);
    m_Vimya = udder;
    const engine::Vec3 at = udder->m_BidonPoint->Position();
    StartRoutine(I_Item_Move_To_Target_Position({at.x, at.y, transform().Position().z}, kToUdderSpeed,
                                                transform().Rotation()),
                 "I_Item_Move_To_Target_Position");
}

void G51_Bidon::On_Target_Position() {
    if (e_state != EState::empty || !m_Vimya || !m_Vimya->m_BidonPoint) return;
    const engine::Vec3 at = m_Vimya->m_BidonPoint->Position();
    transform().SetPosition({at.x, at.y, transform().Position().z});
    StartRoutine("IDoyka");
}

// Progress grows by half of Find::dt, so filling takes about 2 seconds. The squirt timer restarts
// at 0.42 seconds and is cut off at 0.95 of the way, about 1.9 seconds, which gives four sounds,
// near 0.42, 0.84, 1.26 and 1.68.
engine::Routine G51_Bidon::IDoyka() {
    if (m_Vimya && m_Vimya->m_Cow) m_Vimya->m_Cow->Doyka();
    if (m_Milk_PS) m_Milk_PS->Play();
    const engine::Vec3 base = m_Milk ? m_Milk->LocalPosition() : engine::Vec3{};
    const engine::Vec3 from{base.x, m_Milk_Y.x, base.z};
    const engine::Vec3 to{base.x, m_Milk_Y.y, base.z};
    G51_Cow* cow = m_Vimya ? m_Vimya->m_Cow : nullptr;
    float t = 0;
    float squirt = 0;
    while (t < 1) {
        if (m_Milk) m_Milk->SetLocalPosition(engine::Vec3::Lerp(from, to, t));
        co_await engine::NextFrame();
        t += Find::dt * 0.5f;
        // A squirt of milk every so often while the pail fills.
        squirt += Find::dt;
        if (squirt >= kSquirtEvery && t < 0.95f) {
            squirt = 0;
            if (cow && SoundManager::insta) SoundManager::insta->PlaySound(cow->a_Cow_Doika_sound, this);
        }
    }
    if (m_Milk_PS) m_Milk_PS->Stop();
    // The loop ends without drawing the last step, so the exact full level is set here.
    if (m_Milk) m_Milk->SetLocalPosition(to);
    // Must be set before the pail is sent home, since On_Resp reads it to tell a filled pail from
    // one that missed.
    e_state = EState::full;
    if (Scene_Manager::insta) Scene_Manager::insta->ItemPlaced(transform().Position(), ESound::s_None);
    if (Game_Manager* gm = Manager()) gm->Complite("_milk", true);
    G_Following_Item::ItemFree();
    BlockController(false);
}

void G51_Bidon::On_Resp() {
    G_Following_Item::On_Resp();
    // An empty pail came back from a miss and may be tried again; a full one reports its job and
    // isn't made takeable here.
    if (e_state == EState::empty) {
        b_mayTaken = true;
        return;
    }
    if (Game_Manager* gm = Manager()) gm->JobComplite();
}

void G51_Bidon::On_Screen() {
    G_Following_Item::On_Screen();
    EnableCollider(true);
    b_mayTaken = true;
}
