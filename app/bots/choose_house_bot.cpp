/*
 * Brings one house of a strip within reach and taps it, doing a single thing per Step: wait, swipe
 * or tap. Each call finds the house again and measures its place on the screen, so the swipe count
 * is the only progress carried between calls. A swipe returns Running to ask for another look, the
 * tap completes the bot, and a failed Step leaves its reason in failure.
 */
#include "app/bots/choose_house_bot.h"

#include <string>

#include "app/bots/bot_registry.h"
#include "app/driver.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "scene/slider_objects.h"

namespace app {

BotStatus Choose_House_Bot::Step(Driver& d) {
    if (house_ < 1 || house_ > 6) {
        failure = "no house " + std::to_string(house_) + " to choose";
        return BotStatus::Failed;
    }
    // Object names count from 0, so house 1 is m_Minigames_0 and house 6 is m_Minigames_5.
    const std::string ref = "m_Minigames_" + std::to_string(house_ - 1);
    engine::GameObject* houseObj = d.Find(ref);
    if (!houseObj) {
        failure = "house " + ref + " not found";
        return BotStatus::Failed;
    }
    // Wait for a slide under way to end before looking again.
    if (const auto* strip = houseObj->GetComponentInParent<Slider_objects>(); strip && strip->Sliding())
        return BotStatus::Running;
    const auto p = d.ScreenPointOf(*houseObj);
    if (!p) {
        failure = "no camera to place " + ref;
        return BotStatus::Failed;
    }
    const float w = static_cast<float>(d.world().services().ScreenWidth());
    const float h = static_cast<float>(d.world().services().ScreenHeight());
    if (p->x > 0.12f * w && p->x < 0.88f * w) {
        // A little above its foot, on the house itself.
        d.Tap({p->x, p->y + 0.1f * h});
        return BotStatus::Completed;
    }
    // Counted before the test: six swipes are made, and the seventh attempt fails and reports 6.
    if (++swipes_ > 6) {
        failure = "swiped " + std::to_string(swipes_ - 1) + " times and house " + std::to_string(house_) +
                  " is still off screen";
        return BotStatus::Failed;
    }
    // Moving the finger left brings houses from the right into view.
    const bool houseOnTheRight = p->x >= 0.88f * w;
    const float y = 0.25f * h;
    const engine::Vec2 a{houseOnTheRight ? 0.75f * w : 0.25f * w, y};
    const engine::Vec2 b{houseOnTheRight ? 0.25f * w : 0.75f * w, y};
    d.Drag(a, b, 0.25);
    d.Wait(0.1);
    return BotStatus::Running;
}

void RegisterBot_Choose_Section() {
    // The house number is passed on unchecked; Step rejects what lies outside 1 to 6.
    RegisterBot("m_Choose_Section",
                [](const BotContext& c) { return std::make_unique<Choose_House_Bot>(c.house); });
}

}  // namespace app
