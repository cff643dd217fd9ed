/*
 * Plays screen 6-4 a small step at a time, picking the tool from the manager's m_JobCounter: the
 * seed packet below kSown, the shovel below kCovered, the hose below kWatered. The first two
 * stages hand a whole drag to DragItemOnto and then wait while an item follows the finger. The
 * hose stage presses the finger itself and keeps it down from one Step to the next, so holding_
 * and finger_ carry its state. Completed comes only from that held stage, after the finger is
 * lifted.
 */
#include "app/bots/game_6_4_bot.h"

#include "app/bots/bot_kit.h"
#include "app/bots/bot_registry.h"
#include "app/driver.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"
#include "houses/common/g31_earth_hole.h"
#include "houses/house6/game_6_4_garden.h"
#include "houses/house6/game_6_4_manager.h"
#include "houses/house6/game_6_4_seed_package.h"
#include "input/touch_item_control.h"
#include "scene/scene_manager.h"

namespace app {
namespace {

// ItemTakeable alone is not enough here: a tool with either routine still running is left alone
// until the routine ends.
bool Resting(const G_Following_Item& item) {
    return ItemTakeable(item) && !item.IsRoutineRunning("I_FollowToRespPoint") &&
           !item.IsRoutineRunning("I_Item_Move_To_Target_Position");
}

// World units the finger moves a frame while watering.
constexpr float kStep = 0.2f;

}  // namespace

void Game_6_4_Bot::Start(Driver& d) {
    (void)d;
    holding_ = false;
}

BotStatus Game_6_4_Bot::Step(Driver& d) {
    Game_6_4_manager* m = CurrentManager<Game_6_4_manager>();
    Scene_Manager* sm = Scene_Manager::insta;
    if (!m || !sm || !m->m_Seed_Package || !m->m_Shovel || !m->m_Shlang) {
        failure = "screen 6-4 has no manager or tools";
        return BotStatus::Failed;
    }
    const int jobs = m->m_JobCounter;
    // Checked before the m_follow_Target test below: with the hose following the finger, that test
    // would return early and the finger would stop moving.
    if (holding_) {
        // Watering: the water from flower to flower, each until it blooms.
        G64_Flower* next = nullptr;
        for (G64_Flower* f : m->m_Flowers)
            if (f && !f->InBloom()) {
                next = f;
                break;
            }
        // An empty list, or one with all flowers in bloom, leaves next null.
        if (!next || jobs >= Game_6_4_manager::kWatered) {
            d.Up();
            holding_ = false;
            return BotStatus::Completed;
        }
        const engine::Vec3 water = m->m_Shlang->m_Water_Point->Position();
        const engine::Vec3 over = next->transform().Position() + engine::Vec3{0, 0.5f, 0};
        // A finger glides there, no faster than a child's.
        const engine::Vec3 want = FingerFor(*m->m_Shlang, over, water);
        // The target is worked out afresh each Step from where the water is now. From 1 unit away
        // the step is scaled by 0.2; within 0.2 the finger lands exactly on the target, which also
        // keeps a zero length out of the division.
        const engine::Vec3 step = want - finger_;
        const float len = step.Magnitude();
        finger_ = len > kStep ? finger_ + step * (kStep / len) : want;
        if (auto s = ToScreen(d, finger_)) d.Move(*s);
        return BotStatus::Running;
    }
    if (sm->m_itemController && sm->m_itemController->m_follow_Target) return BotStatus::Running;

    if (jobs < Game_6_4_manager::kSown) {
        G64_Seed_Package& packet = *m->m_Seed_Package;
        if (!Resting(packet) || packet.Sowing()) return BotStatus::Running;
        for (G31_EarthHole* hole : m->m_Holes)
            if (hole && !hole->m_enabled) {
                // The packet is aimed by its pivot when it has one, otherwise by its own position.
                const engine::Vec3 tip =
                    packet.m_Pivot_tr ? packet.m_Pivot_tr->Position() : packet.transform().Position();
                DragItemOnto(d, packet, hole->transform().Position(), tip, 0.45);
                break;
            }
        return BotStatus::Running;
    }
    if (jobs < Game_6_4_manager::kCovered) {
        G64_Shovel& spade = *m->m_Shovel;
        if (!Resting(spade) || spade.e_State != G64_Shovel::EState::none) return BotStatus::Running;
        for (G64_Pit* pit : m->m_Pits)
            if (pit && !pit->Covered() && pit->m_Collider && pit->m_Collider->Enabled()) {
                DragItemOnto(d, spade, pit->transform().Position(), spade.m_Dig_Point->Position(), 0.45);
                break;
            }
        return BotStatus::Running;
    }
    if (jobs < Game_6_4_manager::kWatered) {
        G64_Shlang& hose = *m->m_Shlang;
        if (!Resting(hose) || m->m_Flowers.empty() || !m->m_Flowers[0]->gameObject().ActiveInHierarchy())
            return BotStatus::Running;
        finger_ = GrabPoint(hose);
        // holding_ is set only once the press has been placed; without a screen point the next
        // Step tries again.
        if (auto s = ToScreen(d, finger_)) {
            d.Down(*s);
            holding_ = true;
        }
    }
    return BotStatus::Running;
}

void RegisterBot_Game_6_4() {
    RegisterBot("m_Game_6_4", [](const BotContext&) { return std::make_unique<Game_6_4_Bot>(); });
}

}  // namespace app
