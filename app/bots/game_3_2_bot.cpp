/*
 * Works in phases set by m_JobCounter against i_Parts: below it parts are dragged to their places,
 * at it the shovel is put to work, above it the digging is over. A part's drag is one call within
 * a Step, but the shovel's press outlasts the Step that makes it; holding_ sends later Steps to
 * the waiting branch, which is where the finger is lifted.
 */
#include "app/bots/game_3_2_bot.h"

#include "app/bots/bot_kit.h"
#include "app/bots/bot_registry.h"
#include "app/driver.h"
#include "engine/core/game_object.h"
#include "houses/house3/game_3_2_manager.h"
#include "houses/house3/game_3_2_shovel.h"
#include "input/g_helper.h"
#include "pieces/g13_panel_right_side.h"

namespace app {
namespace {

constexpr double kDragTime = 0.6;

}  // namespace

BotStatus Game_3_2_Bot::Step(Driver& d) {
    Game_3_2_manager* m = CurrentManager<Game_3_2_manager>();
    if (!m || !m->m_Shovel || !m->m_SnowRooth) {
        failure = "screen 3-2 has no shovel or roof";
        return BotStatus::Failed;
    }
    G32_Shovel& shovel = *m->m_Shovel;
    // Tested before the Next button and the parts, so that no other touch starts while the finger
    // is down.
    if (holding_) {
        // Keep the finger down while the shovel digs; lift once it has gone home by itself.
        heldFor_ += 1.0 / 60;
        // Each held Step adds 1/60 and asks for one frame, so the limit of 20 is about 1200 Steps;
        // it keeps a shovel that never finishes from holding the bot for ever.
        if (m->m_JobCounter > m->i_Parts || !shovel.m_enabled || heldFor_ > 20) {
            d.Up();
            holding_ = false;
        } else {
            d.Frames(1);
        }
        return BotStatus::Running;
    }
    if (ButtonOnScreen(d, "m_Next_Button"))
        return TapButtonWhenOn(d, "m_Next_Button") ? BotStatus::Completed : BotStatus::Running;
    if (m->m_JobCounter < m->i_Parts) {
        G_Following_Item* part = m->NextPart();
        if (!part || !CanTakeNow(*part) || part->m_Help_Obj.empty() || !part->m_Help_Obj[0])
            return BotStatus::Running;
        if (m->m_Panel && (m->m_Panel->Moving() || m->m_Panel->Sliding())) return BotStatus::Running;
        if (!DragItemOnto(d, *part, part->m_Help_Obj[0]->transform().Position(), kDragTime)) {
            failure = "no camera to place the finger";
            return BotStatus::Failed;
        }
        return BotStatus::Running;
    }
    if (m->m_JobCounter != m->i_Parts || !CanTakeNow(shovel) || !m->m_SnowRooth->gameObject().ActiveSelf())
        return BotStatus::Running;
    // The blade comes down on the middle of the roof's snow, and the finger stays there.
    const engine::Vec3 roof = m->m_SnowRooth->transform().Position() + engine::Vec3{0, 0.9f, 0};
    const engine::Vec3 blade = shovel.m_Shovel_Point ? shovel.m_Shovel_Point->Position() : shovel.transform().Position();
    const auto from = ToScreen(d, GrabPoint(shovel));
    const auto to = ToScreen(d, FingerFor(shovel, roof, blade));
    // Both points are checked before the press, so a failure here leaves no finger down.
    if (!from || !to) {
        failure = "no camera to place the finger";
        return BotStatus::Failed;
    }
    d.Down(*from);
    // 0.6 times 60 gives 36 moves. The press already stands at the start, so i runs from 1 and t
    // from 1/36 to 1, ending on the target.
    const int steps = static_cast<int>(kDragTime * 60);
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        d.Move({from->x + (to->x - from->x) * t, from->y + (to->y - from->y) * t});
    }
    holding_ = true;
    heldFor_ = 0;
    return BotStatus::Running;
}

void RegisterBot_Game_3_2() {
    RegisterBot("m_Game_3_2", [](const BotContext&) { return std::make_unique<Game_3_2_Bot>(); });
}

}  // namespace app
