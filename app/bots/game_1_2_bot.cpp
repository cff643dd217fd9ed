/*
 * Repeats one move, the current tool dragged onto the current line, until the Next button shows
 * and is tapped. The manager supplies the line and its paw the tool, both read anew on each Step,
 * so the bot keeps no state and follows the game from job to job. A tool or line that is not ready
 * means Running and another try.
 */
#include "app/bots/game_1_2_bot.h"

#include "app/bots/bot_kit.h"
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

// Seconds a drag takes: an unhurried child's swipe.
constexpr double kDragTime = 0.6;

}  // namespace

BotStatus Game_1_2_Bot::Step(Driver& d) {
    if (ButtonOnScreen(d, "m_Next_Button"))
        return TapButtonWhenOn(d, "m_Next_Button") ? BotStatus::Completed : BotStatus::Running;
    Game_1_2_manager* m = CurrentManager<Game_1_2_manager>();
    if (!m || !m->m_Lapa) {
        failure = "screen 1-2 has no paw";
        return BotStatus::Failed;
    }
    // A null current item stays null through the cast, so having no tool means waiting, not
    // failure. A tool in a state other than none is left alone.
    auto* tool = dynamic_cast<G12_Axe*>(m->m_Lapa->GetCurrentItem());
    G12_Line* line = m->CurrentLine();
    if (!tool || !line || !ItemTakeable(*tool) || tool->e_State != G12_Axe::EState::none)
        return BotStatus::Running;
    // The tool's cutting point comes down on the line.
    const engine::Vec3 cut = tool->m_Cut_Point ? tool->m_Cut_Point->Position() : tool->transform().Position();
    if (!DragItemOnto(d, *tool, line->transform().Position(), cut, kDragTime)) {
        failure = "no camera to place the finger";
        return BotStatus::Failed;
    }
    return BotStatus::Running;
}

void RegisterBot_Game_1_2() {
    RegisterBot("m_Game_1_2", [](const BotContext&) { return std::make_unique<Game_1_2_Bot>(); });
}

}  // namespace app
