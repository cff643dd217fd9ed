#include "app/bots/game_6_1_bot.h"

#include <cmath>

#include "app/bots/bot_registry.h"
#include "app/driver.h"
#include "engine/core/game_object.h"
#include "houses/house6/game_6_1_bees.h"
#include "houses/house6/game_6_1_honey.h"
#include "houses/house6/game_6_1_manager.h"
#include "scene/scene_manager.h"

namespace app {
namespace {

Game_6_1_manager* Manager() {
    Scene_Manager* sm = Scene_Manager::insta;
    return sm ? dynamic_cast<Game_6_1_manager*>(sm->m_Game_6_1_manager) : nullptr;
}

// Radians the finger goes round the ring each frame: a steady child's circle.
constexpr float kCircleStep = 0.16f;
constexpr double kDragTime = 0.7;

}  // namespace

void Game_6_1_Bot::Start(Driver& /*d*/) {
    down_ = false;
    angle_ = 1.5707963f;
}

BotStatus Game_6_1_Bot::Step(Driver& d) {
    Game_6_1_manager* m = Manager();
    if (!m || !m->m_Smoker || !m->m_HoneyBucket || !m->m_Bee_Spawner) {
        failure = "screen 6-1 is not built";
        return BotStatus::Failed;
    }
    const auto& toScreen = d.hooks().worldToScreen;
    if (!toScreen) {
        failure = "no camera to place the finger";
        return BotStatus::Failed;
    }
    auto screen = [&](engine::Vec3 w) { return toScreen(w).value_or(engine::Vec2{}); };
    auto lift = [&] {
        if (down_) d.Up();
        down_ = false;
    };
    if (ButtonOnScreen(d, "m_Next_Button")) {
        lift();
        return TapButtonWhenOn(d, "m_Next_Button") ? BotStatus::Completed : BotStatus::Running;
    }

    // Bees: hold the smoker and keep the finger on the first bee still coming.
    G61_Smoker* smoker = m->m_Smoker;
    if (smoker->m_enabled && down_) {
        for (G61_Bee* bee : m->m_Bee_Spawner->m_Bees)
            if (bee && bee->gameObject().ActiveInHierarchy() && bee->b_ToHive) {
                d.Move(screen(bee->transform().Position()));
                return BotStatus::Running;
            }
        // No bee to smoke now: wait for the next wave with the smoker in hand,
        // and let go once the bees are over.
        if (m->m_Bee_Waves.size() >= 3 && m->m_JobCounter >= m->m_Bee_Waves[2].z) lift();
        return BotStatus::Running;
    }
    if (smoker->gameObject().ActiveInHierarchy() && smoker->b_mayTaken && !smoker->b_followed &&
        m->m_Bee_Spawner->FirstActiveBee()) {
        lift();
        d.Down(screen(smoker->transform().Position()));
        down_ = true;
        return BotStatus::Running;
    }

    // Roofs: tap each hive that asks for it.
    for (G61_Hive* h : m->Hives())
        if (h && h->b_OnGesture) {
            lift();
            d.Tap(screen(h->transform().Position() + engine::Vec3{0, 0.9f, 0}));
            return BotStatus::Running;
        }

    // The crank: circle the ring clockwise while a comb is in the drum.
    G61_HonetBucket* bucket = m->m_HoneyBucket;
    G2_Arrows* arrows = bucket->m_Arrows;
    if (bucket->m_Sota && arrows && arrows->gameObject().ActiveInHierarchy() && arrows->m_enabled) {
        const engine::Vec3 c = arrows->transform().Position();
        const float r = 1.15f;
        const engine::Vec2 p = screen({c.x + r * std::cos(angle_), c.y + r * std::sin(angle_), 0});
        if (!down_) {
            d.Down(p);
            down_ = true;
        } else {
            d.Move(p);
        }
        angle_ -= kCircleStep;
        return BotStatus::Running;
    }
    if (down_ && !smoker->m_enabled) lift();

    // Combs: drag the next full one into the drum.
    if (!bucket->m_Sota && bucket->gameObject().ActiveInHierarchy() && bucket->b_OnScreen) {
        bool busy = false;
        for (G61_Sota* s : m->m_Sotas)
            if (s && s->m_state != G61_Sota::EState::full && s->m_state != G61_Sota::EState::empty) busy = true;
        for (G61_Sota* s : m->m_Sotas) {
            if (busy || !s || s->m_state != G61_Sota::EState::full || !s->b_mayTaken || s->b_followed) continue;
            const engine::Vec3 drum = bucket->m_Sota_Point_2 ? bucket->m_Sota_Point_2->Position()
                                                             : bucket->transform().Position();
            d.Drag(screen(s->transform().Position()), screen(drum), kDragTime);
            return BotStatus::Running;
        }
    }

    // The honey: the hint at the tap waits for a tap.
    if (m->m_JobCounter == 18 && !m->IsRoutineRunning("ICameraScale") && !bucket->IsRoutineRunning("IHoneyFlow")) {
        d.Tap(screen(bucket->transform().Position()));
        return BotStatus::Running;
    }
    return BotStatus::Running;
}

void RegisterBot_Game_6_1() {
    RegisterBot("m_Game_6_1", [](const BotContext&) { return std::make_unique<Game_6_1_Bot>(); });
}

}  // namespace app
