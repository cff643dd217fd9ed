/*
 * Leads the harvest from melting snow to celebration. IActivate fades the snow, sends the paw for
 * its item and then allows dragging; from there the carrots drive the screen by calling ItemTaken,
 * SetPosition and JobComplite. When m_JobCounter reaches i_Carrots, JobComplite starts
 * IDelayedHand, which times the paw, the rabbit and FinishGame. The same counter silences the
 * hints and tells Lapa_OnScreen when the basket may go.
 */
#include "houses/house3/game_3_3_manager.h"

#include "effects/effect_clock.h"
#include "effects/move_point_to_point.h"
#include "engine/anim/animator.h"
#include "engine/anim/particle_emitter.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "houses/common/g33_basket.h"
#include "houses/house3/game_3_3_carrot.h"
#include "input/fingers_manager.h"
#include "input/touch_item_control.h"
#include "pieces/g12_lapa.h"
#include "pieces/g31_rabbit.h"
#include "scene/idle_help.h"
#include "scene/scene_manager.h"
#include "scene/ui_button_move.h"
#include "scene/ui_manager.h"

void Game_3_3_manager::RegisterMethods(engine::MethodBuilder<Game_3_3_manager>& m) {
    m.Routine("IDelayedHand", &Game_3_3_manager::IDelayedHand);
}

void Game_3_3_manager::Init_AtStart() {
    Game_Manager::Init_AtStart();
    // IActivate leaves the snow transparent and switched off, so both are undone for a new round.
    if (m_Snow) {
        m_Snow->color = engine::Color::White();
        m_Snow->gameObject().SetActive(true);
    }
    if (m_Lapa) m_Lapa->DefaultAllItems();
    if (m_Dirt_PS) {
        m_Dirt_PS->Stop();
        m_Dirt_PS->Clear();
    }
}

void Game_3_3_manager::ActivateControl() {
    m_Playing = true;
    StartRoutine("IActivate");
}

// With the default 2 second melt and the two pauses, dragging starts about 4 seconds after
// activation.
engine::Routine Game_3_3_manager::IActivate() {
    // The snow melts off the garden.
    const EffectClock clock(*this, f_snow_time);
    for (float t = 0; t < 1; t = clock.Progress()) {
        if (m_Snow) m_Snow->color = {1, 1, 1, curve_Snow.Evaluate(t)};
        co_await engine::NextFrame();
    }
    if (m_Snow) {
        m_Snow->color = {1, 1, 1, 0};
        m_Snow->gameObject().SetActive(false);
    }
    co_await engine::WaitSeconds(1);
    if (m_Lapa) m_Lapa->NextItem();
    co_await engine::WaitSeconds(1);
    EnableFreshDragging();
}

void Game_3_3_manager::ItemTaken() {
    // The child acts: the hand that showed how has done its work.
    if (Fingers_Manager::insta) Fingers_Manager::insta->HideFingers();
}

// Returns the first match in list order. The parent test rules out carrots already in the basket,
// which hang under it.
G33_Carrot* Game_3_3_manager::CarrotInBed() const {
    for (G33_Carrot* c : m_Carrots)
        if (c && c->gameObject().ActiveInHierarchy() && c->b_mayTaken && !c->b_followed &&
            c->transform().Parent() == c->m_parent)
            return c;
    return nullptr;
}

bool Game_3_3_manager::HelpPath(engine::Vec3& from, engine::Vec3& to) const {
    G33_Carrot* c = CarrotInBed();
    // On failure from and to are left unwritten, so callers must check the result before using
    // them.
    if (!c || !m_Basket || !m_Basket->gameObject().ActiveInHierarchy()) return false;
    const engine::Vec3 at = c->transform().Position();
    from = at;
    if (c->m_col) from = from + engine::Vec3{c->m_col->offset.x, c->m_col->offset.y, 0};
    // The carried carrot rides m_ItemOffset from the finger: lifted here, it is over the basket's middle.
    const engine::Vec3 basket = m_Basket->transform().Position() + engine::Vec3{0, 0.7f, 0};
    // The last term repeats the collider offset added to the start. With that offset 0.35 up and
    // m_ItemOffset 0.55 up, the path ends 0.7 - 0.55 + 0.35 = 0.5 above the basket's position.
    to = basket - c->m_ItemOffset + (from - at);
    return true;
}

void Game_3_3_manager::Event1_On_Screen() {
    // The demonstration is given only while no carrot is in yet.
    if (m_JobCounter != 0) return;
    engine::Vec3 from, to;
    if (HelpPath(from, to)) StartHelpDrag(0, from, to);
}

bool Game_3_3_manager::StepHint(IdleGesture& out) {
    if (m_JobCounter >= i_Carrots || !DraggingEnabled()) return false;
    engine::Vec3 from, to;
    if (!HelpPath(from, to)) return false;
    out = IdleGesture::Drag(from, to);
    return true;
}

// All carrots share this one emitter, so it is moved first and then played.
void Game_3_3_manager::SetPosition(engine::Vec3 pos) {
    if (!m_Dirt_PS) return;
    m_Dirt_PS->transform().SetPosition(pos);
    m_Dirt_PS->Play();
}

void Game_3_3_manager::JobComplite() {
    Game_Manager::JobComplite();
    // Compared after the base call, so that the job just reported is included. After BackButton
    // has cleared m_Playing, a late carrot can't start the ending.
    if (!m_Playing || m_JobCounter != i_Carrots) return;
    StartRoutine("IDelayedHand");
    if (m_Rabbit) m_Rabbit->Complite();
}

engine::Routine Game_3_3_manager::IDelayedHand() {
    if (m_Lapa) m_Lapa->GetHandOn(true);
    co_await engine::WaitSeconds(1);
    if (m_Rabbit) m_Rabbit->Spawn();
    const float walk = m_Rabbit && m_Rabbit->m_Mover ? m_Rabbit->m_Mover->f_move_time : 0.0f;
    // The extra 0.05 seconds let the walk end before the cheer. With a walk of 2.2 seconds,
    // FinishGame comes about 4.25 seconds after the routine starts.
    co_await engine::WaitSeconds(walk + 0.05f);
    if (m_Rabbit) m_Rabbit->Happy();
    co_await engine::WaitSeconds(1);
    FinishGame();
}

void Game_3_3_manager::Lapa_OnScreen() {
    // The paw has come for the basket: it takes it, carrots and all.
    if (m_JobCounter == i_Carrots && m_Lapa) m_Lapa->TakeItem(true);
}

void Game_3_3_manager::FinishGame() {
    Game_Manager::FinishGame();
    CelebrateHouse();
}

void Game_3_3_manager::BackButton() {
    m_Playing = false;
    // Left running, these could enable dragging or finish the game after the child has gone back.
    StopRoutines({"IActivate", "IDelayedHand"});
    if (UI_Manager::insta) Retract(UI_Manager::insta->but_Next);
    Game_Manager::BackButton();
}

void Game_3_3_manager::DisableManager() {
    if (m_Rabbit && m_Rabbit->m_Animator) m_Rabbit->m_Animator->StopPlayback();
}
