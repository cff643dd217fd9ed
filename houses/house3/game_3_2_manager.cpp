/*
 * Drives the house screen by stages read from m_JobCounter: below i_Parts the child places parts
 * from the panel, at i_Parts the shovel is due, at i_Parts + 1 the roof is dug, and at i_Parts + 2
 * the shovel is back. JobComplite reacts to the first two changes, while ItemOnResp makes the last
 * step itself and calls the paw. Event2_Off_Screen then leads to Next. The help hand and the idle
 * hint share HelpPath, which picks a part or the shovel by the same counter.
 */
#include "houses/house3/game_3_2_manager.h"

#include <cmath>
#include <utility>

#include "engine/anim/animator.h"
#include "engine/anim/particle_emitter.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "houses/house3/game_3_2_shovel.h"
#include "scene/idle_help.h"
#include "input/g_helper.h"
#include "input/touch_item_control.h"
#include "input/fingers_manager.h"
#include "pieces/g12_lapa.h"
#include "pieces/g13_panel_right_side.h"
#include "pieces/g31_rabbit.h"
#include "scene/scene_manager.h"
#include "scene/ui_button_move.h"
#include "scene/ui_manager.h"

void Game_3_2_manager::RegisterMethods(engine::MethodBuilder<Game_3_2_manager>& m) {
    m.Routine("IDealyedHouseComplited", &Game_3_2_manager::IDealyedHouseComplited);
    m.Routine("IDelayedHand", &Game_3_2_manager::IDelayedHand);
    m.Routine("IDelayedFinish", &Game_3_2_manager::IDelayedFinish);
}

void Game_3_2_manager::ShuffleParts() {
    std::vector<G_Following_Item*>& parts = m_Items_HouseParts;
    // Fewer than two parts leave nothing to swap, and for an empty list size() - 1 below would
    // wrap round to a huge number.
    if (parts.size() < 2) return;
    engine::Random& rnd = world().random();
    const float last = static_cast<float>(parts.size() - 1);
    for (int i = 0; i < 5; ++i) {
        // With five parts last is 4, so a value of 0.3 gives 1.2 and index 1, and 0.625 gives 2.5
        // and index 2. A value of 1 still lands on the last part. Both indices may be equal, and
        // that swap changes nothing.
        const auto a = static_cast<size_t>(std::nearbyint(rnd.Value() * last));
        const auto b = static_cast<size_t>(std::nearbyint(rnd.Value() * last));
        std::swap(parts[a], parts[b]);
    }
}

void Game_3_2_manager::Init_AtStart() {
    House_Assembly_manager::Init_AtStart();
    if (m_Lapa) m_Lapa->DefaultAllItems();
    if (m_Snow_PS) m_Snow_PS->Play();
    AssemblyEnter();
    if (m_House_Outline) m_House_Outline->SetActive(true);
    // The shuffle has to come before SetItems, since the panel is given the parts in the order
    // they have here.
    ShuffleParts();
    HideParts(m_Items_HouseParts);
    if (m_Panel) m_Panel->SetItems(m_Items_HouseParts);
}

void Game_3_2_manager::ActivateControl() {
    m_Playing = true;
    StartRoutine("IActivate");
}

engine::Routine Game_3_2_manager::IActivate() {
    if (m_Rabbit) m_Rabbit->Spawn();
    co_await engine::WaitSeconds(1.5);
    if (m_Panel) m_Panel->StartMove(true);
    co_await engine::WaitSeconds(1);
    EnableDragging();
}

void Game_3_2_manager::ItemTaken() {
    // The child acts: the hand that showed how has done its work.
    if (Fingers_Manager::insta) Fingers_Manager::insta->HideFingers();
    if (m_JobCounter <= i_Parts - 1) {
        // The counterpart, UnBlockItems(true), is called both when the part is let go (ItemFree)
        // and when it is placed (JobComplite), so either outcome ends this state.
        if (m_Panel) m_Panel->UnBlockItems(false);
    } else if (m_JobCounter == i_Parts && m_Lapa && !m_Lapa->m_need_Item) {
        m_Lapa->VerifyHandOff();
    }
}

void Game_3_2_manager::ItemFree() {
    if (m_Panel) m_Panel->UnBlockItems(true);
}

void Game_3_2_manager::JobComplite() {
    Game_Manager::JobComplite();
    // Done before the m_Playing test, so the panel is released even when a part settles after
    // Back.
    if (m_Panel) m_Panel->UnBlockItems(true);
    if (!m_Playing) return;
    if (m_JobCounter == i_Parts) {
        if (m_House_Outline) m_House_Outline->SetActive(false);
        StartRoutine("IDealyedHouseComplited");
        if (m_Rabbit) m_Rabbit->Complite();
    } else if (m_JobCounter == i_Parts + 1) {
        if (m_Rabbit) m_Rabbit->Happy();
        if (Scene_Manager::insta && m_SnowRooth)
            Scene_Manager::insta->ItemPlaced(m_SnowRooth->transform().Position(), ESound::s_Magic_1);
    }
}

engine::Routine Game_3_2_manager::IDealyedHouseComplited() {
    if (m_Panel) m_Panel->StartMove(false);
    // Waits out the panel's own move time and a little more, so the roof snow starts once the
    // panel has had time to leave.
    co_await engine::WaitSeconds((m_Panel ? m_Panel->f_MoveTime : 0.5f) + 0.05f);
    if (m_SnowRooth) m_SnowRooth->Spawn();
    const float layers = m_SnowRooth ? static_cast<float>(m_SnowRooth->m_Renders.size()) : 3.0f;
    // One spawn time for each layer plus half a second: three layers at 0.5 make 2 seconds. Only
    // then does the snowfall stop and the paw bring the next item.
    co_await engine::WaitSeconds((m_SnowRooth ? m_SnowRooth->f_SpawnTime : 0.5f) * layers + 0.5f);
    if (m_Snow_PS) m_Snow_PS->Stop();
    if (m_Lapa) m_Lapa->NextItem();
}

void Game_3_2_manager::Event1_On_Screen() {
    // Before the house stands this event shows nothing; at i_Parts the help is the shovel's.
    if (m_JobCounter == i_Parts) ShowHelp();
}

G_Following_Item* Game_3_2_manager::NextPart() const {
    if (!m_Panel) return nullptr;
    // Goes by the panel's order, which is the shuffled one, and passes over parts that are
    // inactive or may not be taken.
    for (G_Following_Item* item : m_Panel->m_Items)
        if (item && item->gameObject().ActiveInHierarchy() && item->b_mayTaken) return item;
    return nullptr;
}

bool Game_3_2_manager::HelpPath(engine::Vec3& from, engine::Vec3& to) const {
    G_Following_Item* item = m_JobCounter < i_Parts ? NextPart() : m_Shovel;
    if (!item) return false;
    const engine::Vec3 at = item->transform().Position();
    from = at;
    if (item->m_col) from = from + engine::Vec3{item->m_col->offset.x, item->m_col->offset.y, 0};
    // A carried item rides m_ItemOffset from the finger, and keeps where it was taken.
    if (item == m_Shovel) {
        if (!m_SnowRooth) return false;
        const engine::Vec3 blade = m_Shovel->m_Shovel_Point ? m_Shovel->m_Shovel_Point->Position() : at;
        // Solves for the finger position that puts the blade, not the shovel's origin, 0.9 above
        // the roof object. With the roof at y 2, the blade 1 below the finger and an item offset
        // of 0.3, the finger goes to 2.9 + 1 - 0.3 = 3.6; carried there, the blade is at 3.6 + 0.3
        // - 1 = 2.9.
        to = m_SnowRooth->transform().Position() + engine::Vec3{0, 0.9f, 0} - (blade - from) - item->m_ItemOffset;
        return true;
    }
    if (item->m_Help_Obj.empty() || !item->m_Help_Obj[0]) return false;
    // Adding from - at keeps the grab point's distance from the part's origin, so the origin, not
    // the finger, ends on the target.
    to = item->m_Help_Obj[0]->transform().Position() - item->m_ItemOffset + (from - at);
    return true;
}

void Game_3_2_manager::ShowHelp() {
    engine::Vec3 from, to;
    if (!HelpPath(from, to)) return;
    if (m_JobCounter >= i_Parts) {
        // The shovel digs while it is held over the roof: the hand drags it there and stays down.
        if (kHelpDig >= m_Help_Fingers.size()) return;
        const std::vector<engine::Vec3> path = DragHoldPath(from, to);
        std::vector<engine::Transform*>& points = m_Help_Fingers[kHelpDig]._points;
        // The path is copied point for point, so the finger must own exactly as many points as
        // DragHoldPath returns; the section builder sizes it from the same function. On a mismatch
        // no hand is shown.
        if (points.size() != path.size()) return;
        for (size_t i = 0; i < path.size(); ++i)
            if (points[i]) points[i]->SetPosition(path[i]);
        StartHelpFinger(kHelpDig);
        return;
    }
    StartHelpDrag(0, from, to);
}

bool Game_3_2_manager::StepHint(IdleGesture& out) {
    if (m_JobCounter > i_Parts) return Game_Manager::StepHint(out);
    if (!DraggingEnabled()) return false;
    if (m_JobCounter < i_Parts) {
        // A moving or sliding panel carries its parts along, and a path worked out now would start
        // from a place the part has already left.
        if (!m_Panel || m_Panel->Moving() || m_Panel->Sliding()) return false;
        Scene_Manager* sm = Scene_Manager::insta;
        // A part already in the child's hand needs no hint.
        if (sm && sm->m_itemController && sm->m_itemController->_fol_Item) return false;
    } else if (!m_Shovel || !m_Shovel->gameObject().ActiveInHierarchy() || !m_Shovel->b_mayTaken ||
               m_Shovel->b_followed || m_Shovel->m_enabled || m_Shovel->transform().Parent() != m_Shovel->m_parent) {
        return false;
    }
    engine::Vec3 from, to;
    if (!HelpPath(from, to)) return false;
    // A part is dragged and let go, but the shovel has to be held over the roof to dig, hence the
    // different gesture.
    out = m_JobCounter < i_Parts ? IdleGesture::Drag(from, to) : IdleGesture::DragHold(from, to);
    return true;
}

void Game_3_2_manager::ItemOnResp() {
    // Only the return after digging counts. The counter is raised here, not through JobComplite,
    // so with five parts it goes from 6 to 7, and a second call finds 7 and does nothing.
    if (m_JobCounter != i_Parts + 1) return;
    ++m_JobCounter;
    StartRoutine("IDelayedHand");
}

engine::Routine Game_3_2_manager::IDelayedHand() {
    co_await engine::WaitSeconds(0.5);
    if (m_Lapa) m_Lapa->GetHandOn(true);
}

void Game_3_2_manager::Taken() {
    if (m_Lapa) m_Lapa->TakeItem(true);
}

void Game_3_2_manager::Event2_Off_Screen() {
    // At i_Parts + 2 the shovel has already been given back, so earlier off-screen events do not
    // bring Next.
    if (m_Playing && m_JobCounter == i_Parts + 2) StartRoutine("IDelayedFinish");
}

engine::Routine Game_3_2_manager::IDelayedFinish() {
    co_await engine::WaitSeconds(0.5);
    ShowNext();
}

void Game_3_2_manager::BackButton() {
    // JobComplite and Event2_Off_Screen test this flag, so late events cannot restart the routines
    // stopped below.
    m_Playing = false;
    StopRoutines({"IActivate", "IDealyedHouseComplited", "IDelayedHand", "IDelayedFinish"});
    House_Assembly_manager::BackButton();
}

void Game_3_2_manager::DisableManager() {
    House_Assembly_manager::DisableManager();
    if (m_Rabbit && m_Rabbit->m_Animator) m_Rabbit->m_Animator->StopPlayback();
    // Init_AtStart sets the snow falling, and a screen left before the roof is covered never
    // reaches the stop in IDealyedHouseComplited.
    if (m_Snow_PS) m_Snow_PS->Stop();
}
