/*
 * Sows the holes one drag at a time: the manager names the free hole, and the packet is carried so
 * that its pivot, not its own position, lands there. Progress lives in the game alone, so each
 * Step decides afresh, with the Next button checked first.
 */
#include "app/bots/game_3_1_bot.h"

#include "app/bots/bot_kit.h"
#include "app/bots/bot_registry.h"
#include "app/driver.h"
#include "engine/core/game_object.h"
#include "houses/common/g31_earth_hole.h"
#include "houses/common/game_3_1_seeds_manager.h"
#include "houses/house3/game_3_1_manager.h"

namespace app {
namespace {

constexpr double kDragTime = 0.6;

}  // namespace

BotStatus Game_3_1_Bot::Step(Driver& d) {
    if (ButtonOnScreen(d, "m_Next_Button"))
        return TapButtonWhenOn(d, "m_Next_Button") ? BotStatus::Completed : BotStatus::Running;
    Game_3_1_manager* m = CurrentManager<Game_3_1_manager>();
    if (!m || !m->m_Package) {
        failure = "screen 3-1 has no seed packet";
        return BotStatus::Failed;
    }
    G31_SeedsPackage& packet = *m->m_Package;
    G31_EarthHole* hole = m->FreeHole();
    // Having no free hole is no failure: the bot waits here until Next appears.
    if (!hole || !CanTakeNow(packet) || packet.Sowing()) return BotStatus::Running;
    // Without a pivot the packet's own position is used.
    const engine::Vec3 foot = packet.m_Pivot_tr ? packet.m_Pivot_tr->Position() : packet.transform().Position();
    if (!DragItemOnto(d, packet, hole->transform().Position(), foot, kDragTime)) {
        failure = "no camera to place the finger";
        return BotStatus::Failed;
    }
    return BotStatus::Running;
}

void RegisterBot_Game_3_1() {
    RegisterBot("m_Game_3_1", [](const BotContext&) { return std::make_unique<Game_3_1_Bot>(); });
}

}  // namespace app
