/*
 * Runs the sowing screen as a chain of short routines joined by events. ActivateControl starts
 * ISeeds, which brings the rabbit and the packet and then allows dragging; JobComplite compares
 * m_JobCounter with i_Holes and, at the last hole, has the paw reach out. Once the packet is taken
 * and the off-screen event arrives, IDelayedFinish plays the snow, starts IWinter beside itself
 * and shows Next. m_Playing guards the steps that finish the screen, so events arriving after Back
 * start nothing.
 */
#include "houses/house3/game_3_1_manager.h"

#include "effects/effect_clock.h"
#include "engine/anim/animator.h"
#include "engine/anim/particle_emitter.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "houses/common/g31_earth_hole.h"
#include "houses/common/game_3_1_seeds_manager.h"
#include "scene/idle_help.h"
#include "input/touch_item_control.h"
#include "input/fingers_manager.h"
#include "pieces/g12_lapa.h"
#include "pieces/g31_rabbit.h"
#include "scene/scene_manager.h"
#include "scene/ui_button_move.h"
#include "scene/ui_manager.h"

void Game_3_1_manager::RegisterMethods(engine::MethodBuilder<Game_3_1_manager>& m) {
    m.Routine("ISeeds", &Game_3_1_manager::ISeeds);
    m.Routine("IDelayedHand", &Game_3_1_manager::IDelayedHand);
    m.Routine("IDelayedFinish", &Game_3_1_manager::IDelayedFinish);
    m.Routine("IWinter", &Game_3_1_manager::IWinter);
}

void Game_3_1_manager::Init_AtStart() {
    Game_Manager::Init_AtStart();
    if (m_Snow_PS) {
        m_Snow_PS->Stop();
        m_Snow_PS->Clear();
    }
    if (UI_Manager::insta && UI_Manager::insta->but_Next) UI_Manager::insta->but_Next->NewOffset(v_NextOffset);
    if (m_Lapa) m_Lapa->DefaultAllItems();
    // IWinter leaves these pictures in m_Winter_Color, so a new visit has to put them back to
    // white.
    for (engine::SpriteRenderer* r : m_Winter_Dimmed)
        if (r) r->color = engine::Color::White();
}

void Game_3_1_manager::ActivateControl() {
    m_Playing = true;
    StartRoutine("ISeeds");
}

engine::Routine Game_3_1_manager::ISeeds() {
    if (m_Rabbit) m_Rabbit->Spawn();
    co_await engine::WaitSeconds(0.75);
    if (m_Lapa) m_Lapa->NextItem();
    co_await engine::WaitSeconds(0.75);
    EnableFreshDragging();
}

void Game_3_1_manager::ItemTaken() {
    // The child acts: the hand that showed how has done its work.
    if (Fingers_Manager::insta) Fingers_Manager::insta->HideFingers();
    if (m_Lapa && !m_Lapa->m_need_Item) m_Lapa->VerifyHandOff();
}

void Game_3_1_manager::Event1_On_Screen() {
    // Help belongs to the first sowing only; once a hole is sown, this event no longer brings the
    // hand.
    if (m_JobCounter == 0) ShowHelp();
}

G31_EarthHole* Game_3_1_manager::FreeHole() const {
    for (G31_EarthHole* h : m_Holes)
        if (h && !h->m_enabled) return h;
    return nullptr;
}

bool Game_3_1_manager::HelpPath(engine::Vec3& from, engine::Vec3& to) const {
    G31_EarthHole* hole = FreeHole();
    if (!m_Package || !hole) return false;
    engine::Vec3 grab{};
    // The finger takes the packet at its collider's offset, not at its origin. The same grab is
    // added to both ends, so it shifts the path without changing its length: packet x 5, hole x 2,
    // grab 0.5 and no item offset give a drag from 5.5 to 2.5.
    if (m_Package->m_col) grab = {m_Package->m_col->offset.x, m_Package->m_col->offset.y, 0};
    from = m_Package->transform().Position() + grab;
    // The carried packet rides m_ItemOffset above the finger: lifted here, its foot is on the hole.
    to = hole->transform().Position() - m_Package->m_ItemOffset + grab;
    return true;
}

void Game_3_1_manager::ShowHelp() {
    engine::Vec3 from, to;
    if (HelpPath(from, to)) StartHelpDrag(0, from, to);
}

bool Game_3_1_manager::StepHint(IdleGesture& out) {
    // With every hole sown there is no drag left to show, so the base class decides on the hint.
    if (!m_Package || m_JobCounter >= i_Holes) return Game_Manager::StepHint(out);
    // Only while the packet lies still where the child can take it.
    if (!DraggingEnabled() || !m_Package->gameObject().ActiveInHierarchy() || !m_Package->b_mayTaken ||
        m_Package->b_followed || m_Package->Sowing() || m_Package->transform().Parent() != m_Package->m_parent)
        return false;
    engine::Vec3 from, to;
    if (!HelpPath(from, to)) return false;
    out = IdleGesture::Drag(from, to);
    return true;
}

void Game_3_1_manager::JobComplite() {
    Game_Manager::JobComplite();
    // A sowing that ends after Back was pressed must not bring the end of the screen.
    if (!m_Playing) return;
    // The base call above comes first because this test needs the count with the present job in
    // it. Equality lets only the job that reaches i_Holes call the paw.
    if (m_JobCounter == i_Holes) StartRoutine("IDelayedHand");
}

engine::Routine Game_3_1_manager::IDelayedHand() {
    co_await engine::WaitSeconds(0.25);
    if (m_Lapa) m_Lapa->GetHandOn(true);
}

void Game_3_1_manager::Taken() {
    if (m_Lapa) m_Lapa->TakeItem(true);
}

void Game_3_1_manager::Event2_Off_Screen() {
    // The count tells the final departure from an earlier one: an off-screen event with holes
    // still to sow must not end the screen.
    if (m_Playing && m_JobCounter == i_Holes) StartRoutine("IDelayedFinish");
}

engine::Routine Game_3_1_manager::IDelayedFinish() {
    if (m_Snow_PS) m_Snow_PS->Play();
    // IWinter is started, not awaited, so the greying runs during the waits below. With the
    // default 2 seconds it is done about half a second before Next appears at 2.5.
    StartRoutine("IWinter");
    co_await engine::WaitSeconds(1);
    if (m_Rabbit) m_Rabbit->Sad();
    co_await engine::WaitSeconds(1.5);
    ShowNext();
}

engine::Routine Game_3_1_manager::IWinter() {
    // The garden greys as the snow comes.
    const EffectClock clock(*this, f_Winter_Time);
    // The first pass has t = 0 and paints plain white; halfway, a red target of 0.78 gives 0.89.
    // The loop ends without painting t = 1, which is why the exact final colour is set after it.
    for (float t = 0; t < 1; t = clock.Progress()) {
        const engine::Color c = engine::Color::Lerp(engine::Color::White(), m_Winter_Color, t);
        for (engine::SpriteRenderer* r : m_Winter_Dimmed)
            if (r) r->color = c;
        co_await engine::NextFrame();
    }
    for (engine::SpriteRenderer* r : m_Winter_Dimmed)
        if (r) r->color = m_Winter_Color;
}

void Game_3_1_manager::BackButton() {
    // Stopping the routines is not enough: a late JobComplite or Event2_Off_Screen could start one
    // again, and both check this flag.
    m_Playing = false;
    StopRoutines({"ISeeds", "IDelayedHand", "IDelayedFinish", "IWinter"});
    Game_Manager::BackButton();
}

void Game_3_1_manager::DisableManager() {
    if (m_Rabbit && m_Rabbit->m_Animator) m_Rabbit->m_Animator->StopPlayback();
}
