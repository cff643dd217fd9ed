#include "app/bots/game_1_2_bot.h"

#include "app/bots/bot_registry.h"
#include "app/driver.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"
#include "houses/house1/game_1_2_line.h"
#include "houses/house1/game_1_2_manager.h"
#include "houses/house1/game_1_2_tools.h"
#include "pieces/g12_lapa.h"
#include "scene/scene_manager.h"

namespace app {
namespace {

Game_1_2_manager* Manager() {
    Scene_Manager* sm = Scene_Manager::insta;
    return sm ? dynamic_cast<Game_1_2_manager*>(sm->m_Game_1_2_manager) : nullptr;
}

// Seconds a drag takes: an unhurried child's swipe.
constexpr double kDragTime = 0.6;

}  // namespace

BotStatus Game_1_2_Bot::Step(Driver& d) {
    if (ButtonOnScreen(d, "m_Next_Button"))
        return TapButtonWhenOn(d, "m_Next_Button") ? BotStatus::Completed : BotStatus::Running;
    Game_1_2_manager* m = Manager();
    if (!m || !m->m_Lapa) {
        failure = "screen 1-2 has no paw";
        return BotStatus::Failed;
    }
    auto* tool = dynamic_cast<G12_Axe*>(m->m_Lapa->GetCurrentItem());
    G12_Line* line = m->CurrentLine();
    if (!tool || !line || !tool->gameObject().ActiveInHierarchy() || !tool->b_mayTaken || tool->b_followed ||
        tool->e_State != G12_Axe::EState::none)
        return BotStatus::Running;
    const auto& toScreen = d.hooks().worldToScreen;
    if (!toScreen) {
        failure = "no camera to place the finger";
        return BotStatus::Failed;
    }
    // Touch the middle of the tool's collider. The carried tool keeps where
    // it was touched and is lifted by m_ItemOffset, so the finger is lifted
    // where that puts the tool's cutting point over the line.
    const engine::Vec3 at = tool->transform().Position();
    engine::Vec3 grab = at;
    if (tool->m_col) grab = grab + engine::Vec3{tool->m_col->offset.x, tool->m_col->offset.y, 0};
    const engine::Vec3 cut = tool->m_Cut_Point ? tool->m_Cut_Point->Position() - at : engine::Vec3{};
    const engine::Vec3 drop = line->transform().Position() - cut - tool->m_ItemOffset + (grab - at);
    const auto from = toScreen(grab);
    const auto to = toScreen(drop);
    if (!from || !to) {
        failure = "no camera to place the finger";
        return BotStatus::Failed;
    }
    d.Drag(*from, *to, kDragTime);
    return BotStatus::Running;
}

void RegisterBot_Game_1_2() {
    RegisterBot("m_Game_1_2", [](const BotContext&) { return std::make_unique<Game_1_2_Bot>(); });
}

}  // namespace app
