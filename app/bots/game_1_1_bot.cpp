#include "app/bots/game_1_1_bot.h"

#include <cmath>
#include <limits>

#include "app/bots/bot_kit.h"
#include "app/bots/bot_registry.h"
#include "app/driver.h"
#include "engine/core/game_object.h"
#include "houses/house1/game_1_1_banan.h"
#include "houses/house1/game_1_1_manager.h"
#include "houses/house1/game_1_1_monkey.h"
#include "scene/scene_manager.h"

namespace app {
namespace {

// The finger rests a little above the monkey's feet, inside its touch zone.
constexpr float kFingerY = -2.6f;

}  // namespace

void Game_1_1_Bot::Start(Driver& d) {
    (void)d;
    down_ = false;
    Game_1_1_manager* m = CurrentManager<Game_1_1_manager>();
    fingerX_ = m && m->m_Monkey ? m->m_Monkey->transform().Position().x : 0;
}

BotStatus Game_1_1_Bot::Step(Driver& d) {
    Game_1_1_manager* m = CurrentManager<Game_1_1_manager>();
    if (!m || !m->m_Monkey) {
        failure = "screen 1-1 has no monkey";
        return BotStatus::Failed;
    }
    if (ButtonOnScreen(d, "m_Next_Button")) {
        if (down_) {
            d.Up();
            down_ = false;
        }
        return TapButtonWhenOn(d, "m_Next_Button") ? BotStatus::Completed : BotStatus::Running;
    }
    const float monkeyX = m->m_Monkey->transform().Position().x;
    // Keep still while a catch is on its way into the basket: turning about would shake it loose.
    bool catching = false;
    const g_11_Banan* target = nullptr;
    float lowest = std::numeric_limits<float>::max();
    for (const g_11_Banan* b : m->m_Bananas) {
        if (!b || !b->gameObject().ActiveInHierarchy()) continue;
        if (b->e_State == g_11_Banan::EState::busket_0 || b->e_State == g_11_Banan::EState::basket_In)
            catching = true;
        if (b->e_State != g_11_Banan::EState::fall) continue;
        const float y = b->transform().Position().y;
        // Above the basket still: one that is lower is lost anyway.
        if (y > -2.4f && y < lowest) {
            lowest = y;
            target = b;
        }
    }
    if (!catching) fingerX_ = target ? target->transform().Position().x : monkeyX;
    const auto screen = ToScreen(d, {fingerX_, kFingerY, 0});
    if (!screen) {
        failure = "no camera to place the finger";
        return BotStatus::Failed;
    }
    if (!down_) {
        d.Down(*screen);
        down_ = true;
    } else {
        d.Move(*screen);
    }
    return BotStatus::Running;
}

void RegisterBot_Game_1_1() {
    RegisterBot("m_Game_1_1", [](const BotContext&) { return std::make_unique<Game_1_1_Bot>(); });
}

}  // namespace app
