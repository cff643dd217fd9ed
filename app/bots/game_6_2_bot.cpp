/*
 * Taps through the start hint and the beetles, then planes the log with a finger held down across
 * many steps. The manager's job counter picks the stage: 0 for beetles, 2 and above for done.
 * While the plane is enabled, each Step moves the finger to a point ahead of where the plane now
 * is. down_ records whether the finger is pressed, so press and release stay paired.
 */
#include "app/bots/game_6_2_bot.h"

#include "app/bots/bot_kit.h"
#include "app/bots/bot_registry.h"
#include "app/driver.h"
#include "engine/core/game_object.h"
#include "houses/house6/game_6_2_bugs.h"
#include "houses/house6/game_6_2_manager.h"
#include "houses/house6/game_6_2_plane.h"
#include "input/c_finger.h"
#include "input/fingers_manager.h"

namespace app {
namespace {

// How far ahead of the plane the finger pushes, in world units.
constexpr float kLead = 0.8f;
// Where on the plane the finger presses, above its sole.
constexpr float kPress = 0.4f;

}  // namespace

void Game_6_2_Bot::Start(Driver& /*d*/) {
    down_ = false;
}

BotStatus Game_6_2_Bot::Step(Driver& d) {
    auto* m = CurrentManager<Game_6_2_manager>();
    if (!m || !m->m_PanelPopup || !m->m_Rubanok) {
        failure = "screen 6-2 is not built";
        return BotStatus::Failed;
    }
    G62_Rubanok& plane = *m->m_Rubanok;
    // Can be called with the finger already up, when it sends nothing.
    auto lift = [&] {
        if (down_) d.Up();
        down_ = false;
    };
    if (m->m_JobCounter >= 2) {
        // The finger is released before completing, so no touch is left held.
        lift();
        return BotStatus::Completed;
    }
    if (!m->Started()) {
        // The start hint takes the tap.
        Fingers_Manager* f = Fingers_Manager::insta;
        if (f && f->m_Finger_Touch && f->m_Finger_Touch->gameObject().ActiveSelf())
            TapWorld(d, engine::Vec3{0, -1.2f, 0});
        return BotStatus::Running;
    }
    // One beetle per step, and only those whose b_Ready is exactly 1.
    if (m->m_JobCounter == 0) {
        for (G31_Bug* b : m->m_PanelPopup->m_Bugs_manager->m_bugs)
            if (b && b->gameObject().ActiveInHierarchy() && b->b_Ready == 1) {
                TapWorld(d, b->transform().Position() + engine::Vec3{0, 0.25f, 0});
                return BotStatus::Running;
            }
        return BotStatus::Running;
    }
    if (plane.m_enabled) {
        const CLine* line = plane.CurrentLine();
        const engine::Vec3 p = plane.transform().Position();
        const float dir = plane.b_from_right_to_left ? -1.0f : 1.0f;
        // The first step only presses on the plane itself; pushing starts with the next step.
        if (!down_) {
            down_ = true;
            d.Down(ToScreen(d, p + engine::Vec3{0, kPress, 0}).value_or(engine::Vec2{}));
            return BotStatus::Running;
        }
        engine::Vec3 to = p + engine::Vec3{dir * kLead, kPress, 0};
        if (line && line->m_Point2) {
            const float end = line->m_Point2->Position().x;
            // Keeps the finger within 0.3 of the line's end. Going right with the end at 3 and the
            // plane at 2.8, the lead gives 3.6, which is cut to 3.3; going left the same holds
            // with the signs turned.
            if ((dir > 0 && to.x > end + 0.3f) || (dir < 0 && to.x < end - 0.3f)) to.x = end + dir * 0.3f;
        }
        d.Move(ToScreen(d, to).value_or(engine::Vec2{}));
        return BotStatus::Running;
    }
    // The plane is not enabled here, so a finger left from a stroke must come up before the plane
    // can be dragged.
    lift();
    // Once m_Brevno is set the plane is not dragged again.
    if (ItemTakeable(plane) && plane.b_OnScreen && !plane.m_Brevno) {
        // Onto the bark, near where the first stroke begins.
        DragItemTo(d, plane, engine::Vec3{-3.6f, -0.8f, 0}, 0.7);
    }
    return BotStatus::Running;
}

void RegisterBot_Game_6_2() {
    RegisterBot("m_Game_6_2", [](const BotContext&) { return std::make_unique<Game_6_2_Bot>(); });
}

}  // namespace app
