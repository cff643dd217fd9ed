/*
 * Plays the screen in phases picked by m_JobCounter: forms go from the panel to their places, then
 * the pail is filled and poured, then forms in the ice state are tapped. The bot keeps no memory
 * of its own; each Step reads the game's state and starts at most one drag or tap, so a move that
 * did not take is tried again. The Next button is looked for before the phases, and its tap alone
 * completes the bot.
 */
#include "app/bots/game_2_2_bot.h"

#include "app/bots/bot_kit.h"
#include "app/bots/bot_registry.h"
#include "app/driver.h"
#include "engine/core/game_object.h"
#include "houses/house2/game_2_2_items.h"
#include "houses/house2/game_2_2_manager.h"
#include "input/g_helper.h"
#include "input/touch_item_control.h"
#include "pieces/g13_panel_right_side.h"
#include "scene/scene_manager.h"

namespace app {

BotStatus Game_2_2_Bot::Step(Driver& d) {
    auto* m = CurrentManager<Game_2_2_manager>();
    Scene_Manager* sm = Scene_Manager::insta;
    if (!m || !m->m_Panel || !m->m_Vedro || !sm) {
        failure = "screen 2-2 has no manager, panel or pail";
        return BotStatus::Failed;
    }
    if (ButtonOnScreen(d, "m_Next_Button"))
        return TapWhenTappable(d, "@m_Next_Button") ? BotStatus::Completed : BotStatus::Running;
    TouchItemControl* hand = sm->m_itemController;
    if (hand && (hand->m_follow_Target || hand->m_follow_Item)) return BotStatus::Running;

    if (m->m_JobCounter < Game_2_2_manager::kFormsPlaced) {
        G13_Panel_RightSide& panel = *m->m_Panel;
        if (panel.Moving() || panel.Sliding() || panel.m_Items.empty()) return BotStatus::Running;
        G_Following_Item* form = panel.m_Items.front();
        if (!form || !CanTakeNow(*form)) return BotStatus::Running;
        // The first enabled helper is the place; with none enabled, nothing is dragged this time.
        for (G_Helper* h : form->m_Help_Obj)
            if (h && h->m_enabled) {
                DragItemTo(d, *form, h->transform().Position());
                break;
            }
        return BotStatus::Running;
    }
    if (m->m_JobCounter < Game_2_2_manager::kPoursDone) {
        G22_Vedro& pail = *m->m_Vedro;
        if (!CanTakeNow(pail) || !m->m_Prorub) return BotStatus::Running;
        // The pail's state tells which half of the trip is due: none goes to the hole, aimed 0.4
        // above its position, and watered goes to a form. In other states the bot waits.
        if (pail.e_State == G22_Vedro::EState::none) {
            DragItemTo(d, pail, m->m_Prorub->transform().Position() + engine::Vec3{0, 0.4f, 0});
        } else if (pail.e_State == G22_Vedro::EState::watered) {
            // List order decides: the first form with m_enabled off gets the water.
            for (G_Following_Item* f : m->m_Items_Form_brix)
                if (f && !f->m_enabled) {
                    DragItemTo(d, pail, f->transform().Position());
                    break;
                }
        }
        return BotStatus::Running;
    }
    for (G_Following_Item* f : m->m_Items_Form_brix) {
        auto* form = dynamic_cast<G22_Form_For_Brix*>(f);
        if (!form || !form->b_OnGesture || form->e_State != G22_Form_For_Brix::EState::ice) continue;
        TapWorld(d, form->transform().Position());
        // One tap per Step, so the next form is picked from fresh state.
        break;
    }
    return BotStatus::Running;
}

void RegisterBot_Game_2_2() {
    RegisterBot("m_Game_2_2", [](const BotContext&) { return std::make_unique<Game_2_2_Bot>(); });
}

}  // namespace app
