#include "app/bots/game_2_1_bot.h"

#include <cmath>

#include "app/bots/bot_kit.h"
#include "app/bots/bot_registry.h"
#include "app/driver.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "houses/house2/game_2_1_fish.h"
#include "houses/house2/game_2_1_manager.h"
#include "houses/house2/game_2_1_pinguin.h"
#include "scene/scene_manager.h"

namespace app {
namespace {

// Whether a cast now would bring the hook onto a swimming fish from above.
bool CastWouldCatch(const Game_2_1_manager& m) {
    const G21_Pinguin& p = *m.m_Pinguin;
    if (!p.m_Fishing_Rod || !p.m_Fishing_Hook || !m.m_Fish_manager) return false;
    const float a = p.m_Fishing_Rod->EulerZ() * engine::mathf::kDeg2Rad;
    const engine::Vec2 dir{std::cos(a), std::sin(a)};
    const float speed = p.f_Catch_speed * p.f_X_koef;
    const engine::Vec3 hook = p.m_Fishing_Hook->transform().Position();
    if (dir.y > -0.2f || speed <= 0) return false;
    for (const G21_Fish* f : m.m_Fish_manager->m_Fishes) {
        if (!f || !f->m_enabled || !f->gameObject().ActiveInHierarchy()) continue;
        const engine::Vec3 fp = f->transform().Position();
        // The hook meets the top of the fish a little above its middle.
        const float meetY = fp.y + 0.3f;
        const float t = (meetY - hook.y) / (dir.y * speed);
        if (t <= 0.05f) continue;
        const float hookX = hook.x + dir.x * speed * t;
        const float fishX = fp.x + f->f_speed.x * t;
        if (std::fabs(hookX - fishX) < 0.22f) return true;
    }
    return false;
}

}  // namespace

void Game_2_1_Bot::Start(Driver& d) {
    (void)d;
    readySince_ = -1;
}

BotStatus Game_2_1_Bot::Step(Driver& d) {
    Game_2_1_manager* m = CurrentManager<Game_2_1_manager>();
    if (!m || !m->m_Pinguin) {
        failure = "screen 2-1 has no penguin";
        return BotStatus::Failed;
    }
    if (ButtonOnScreen(d, "m_Next_Button"))
        return TapWhenTappable(d, "@m_Next_Button") ? BotStatus::Completed : BotStatus::Running;
    G21_Pinguin& p = *m->m_Pinguin;
    if (!p.m_enabled || m->m_JobCounter >= m->i_Need_Fish) {
        readySince_ = -1;
        return BotStatus::Running;
    }
    const double now = d.world().time().time;
    if (readySince_ < 0) readySince_ = now;
    // A child does not wait for ever: after a while it casts anyway.
    if (CastWouldCatch(*m) || now - readySince_ > 6) {
        // Anywhere on the water, clear of the buttons.
        if (!TapWorld(d, {0, -1.5f, 0})) {
            failure = "no camera to place the finger";
            return BotStatus::Failed;
        }
        readySince_ = -1;
    }
    return BotStatus::Running;
}

void RegisterBot_Game_2_1() {
    RegisterBot("m_Game_2_1", [](const BotContext&) { return std::make_unique<Game_2_1_Bot>(); });
}

}  // namespace app
