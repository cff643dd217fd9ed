/*
 * Plays the screen as a chain of checks run afresh on every Step: a working straw roll comes
 * first, then lifting the finger, then Next, the scissors, and last the panel's choices and house
 * parts. Most branches return Running, so a step performs at most one action and the next one
 * looks at the manager again. Between steps the bot remembers whether its finger is down, when the
 * stroke began, and which finishing step was already chosen and confirmed.
 */
#include "app/bots/game_4_2_bot.h"

#include <algorithm>
#include <cmath>

#include "app/bots/bot_registry.h"
#include "app/driver.h"
#include "effects/scr_local_rotation.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/layers.h"
#include "houses/house4/g42_scissors.h"
#include "houses/house4/g42_soloma_val.h"
#include "houses/house4/game_4_2_manager.h"
#include "input/g_helper.h"
#include "input/touch_item_control.h"
#include "pieces/g12_lapa.h"
#include "pieces/g13_panel_right_side.h"
#include "scene/scene_manager.h"

namespace app {
namespace {

Game_4_2_manager* Manager() {
    Scene_Manager* sm = Scene_Manager::insta;
    return sm ? dynamic_cast<Game_4_2_manager*>(sm->m_Game_4_2_manager) : nullptr;
}

// Empty both when no camera hook is installed and when the hook finds no point, so callers have
// one case to check.
std::optional<engine::Vec2> Screen(Driver& d, engine::Vec3 w) {
    return d.hooks().worldToScreen ? d.hooks().worldToScreen(w) : std::nullopt;
}

// The exact comparison of x holds only once the panel stands precisely on movePoints.x; a panel at
// rest anywhere else counts as not shown.
bool PanelShown(const G13_Panel_RightSide& p) {
    return p.gameObject().ActiveInHierarchy() && !p.Moving() && !p.Sliding() &&
           p.transform().Position().x == p.movePoints.x;
}

// Seconds of each half of a rubbing stroke, and how far the finger goes either side.
constexpr double kRubHalf = 0.35;
constexpr float kRubReach = 1.0f;
// The choices made: a window style and a door.
constexpr int kChoice[2] = {2, 1};

}  // namespace

// Both step marks go back to -1, below the first finishing step 0, so neither the window nor the
// door counts as tapped.
void Game_4_2_Bot::Start(Driver& d) {
    (void)d;
    fingerDown_ = false;
    choiceStep_ = nextStep_ = -1;
}

BotStatus Game_4_2_Bot::Step(Driver& d) {
    Game_4_2_manager* m = Manager();
    Scene_Manager* sm = Scene_Manager::insta;
    if (!m || !m->m_Panel || !m->m_Lapa || !sm) {
        failure = "screen 4-2 has no manager, panel or paw";
        return BotStatus::Failed;
    }
    const double now = d.world().time().time;

    // Rubbing: one long stroke, left and right of the middle, then the finger rests in the middle.
    G42_SolomaVal* roll = m->CurrentBall();
    // While the roll is working this branch always returns, so no drag or tap can be mixed into
    // the held stroke.
    if (roll && roll->Working() && m->m_JobCounter < Game_4_2_manager::kBalesDone) {
        // Without a rotator the ball's own point serves as the middle of the stroke.
        const float zero = roll->m_Rotator ? roll->m_Rotator->f_Zero_X_pos : roll->m_BallPoint.x;
        const engine::Vec3 at = roll->transform().Position();
        float x = zero;
        if (roll->m_cut_numbers < roll->m_need_cut_numbers) {
            // The side changes with each half of 0.35 s: 0.2 s after the press gives half 0, even,
            // so the finger is left of the middle; 0.5 s gives half 1 and puts it on the right;
            // 0.8 s gives half 2 and left again.
            const int half = static_cast<int>(std::floor((now - strokeAt_) / kRubHalf));
            x = zero + (half % 2 ? kRubReach : -kRubReach);
        }
        auto p = Screen(d, {x, at.y, at.z});
        if (!p) {
            failure = "no camera to place the finger";
            return BotStatus::Failed;
        }
        // The finger is pressed once and only moved afterwards, so all the rubbing belongs to one
        // touch, and the stroke's clock starts at that press.
        if (!fingerDown_) {
            d.Down(*p);
            fingerDown_ = true;
            strokeAt_ = now;
        } else {
            d.Move(*p);
        }
        return BotStatus::Running;
    }
    // The roll has stopped working, so the held finger is released in a step of its own before any
    // tap or drag begins.
    if (fingerDown_) {
        d.Up();
        fingerDown_ = false;
        return BotStatus::Running;
    }

    // Next once the step's choice is made.
    if (m->b_Windows > 0 && choiceStep_ == m->b_Windows - 1 && nextStep_ < m->b_Windows) {
        // With b_Windows at 1 and choiceStep_ at 0, the window is chosen and Next is due; a
        // successful press sets nextStep_ to 1, which closes this branch until b_Windows reaches 2
        // and the door is chosen. The press at 2 ends the bot.
        if (TapButtonWhenOn(d, "m_Next_Button")) {
            nextStep_ = m->b_Windows;
            if (m->b_Windows == 2) return BotStatus::Completed;
        }
        return BotStatus::Running;
    }
    // A new drag waits until the item controller has let go of its target.
    if (sm->m_itemController && sm->m_itemController->m_follow_Target) return BotStatus::Running;

    // The scissors onto the cutting line, lifting the finger where that puts their tips on it.
    auto* scissors = dynamic_cast<G42_Scissors*>(m->m_Lapa->GetCurrentItem());
    if (roll && scissors && m->m_JobCounter % 2 == 0 && m->m_JobCounter < Game_4_2_manager::kBalesDone) {
        // These cases wait here and do not fall through to the panel, as the cut comes before the
        // next house part.
        if (!scissors->gameObject().ActiveInHierarchy() || !scissors->b_mayTaken || scissors->b_followed ||
            scissors->e_State != G42_Scissors::EState::none || roll->m_Help_Obj.empty() || !roll->m_Help_Obj[0])
            return BotStatus::Running;
        const auto* line = roll->m_Help_Obj[0]->gameObject().GetComponent<G42_Kontur>();
        if (!line || line->m_points.empty()) return BotStatus::Running;
        const engine::Vec3 pos = scissors->transform().Position();
        engine::Vec3 grab = pos;
        // The finger takes hold at the collider's offset, which may lie away from the scissors'
        // origin.
        if (scissors->m_col) grab = grab + engine::Vec3{scissors->m_col->offset.x, scissors->m_col->offset.y, 0};
        const engine::Vec3 tips = scissors->CutPoint() - pos;
        // Worked back from the line: taking off the tips' offset gives the origin the scissors
        // need, and the other two terms turn that into a finger position. In x, with the line at
        // 5, tips 2 ahead of the origin, an item offset of 0.5 and a grab point 0.25 from the
        // origin, the finger is lifted at 5 - 2 - 0.5 + 0.25 = 2.75.
        const engine::Vec3 drop = line->transform().Position() - tips - scissors->m_ItemOffset + (grab - pos);
        auto a = Screen(d, grab);
        auto b = Screen(d, drop);
        if (!a || !b) {
            failure = "no camera to place the finger";
            return BotStatus::Failed;
        }
        d.Drag(*a, *b, 0.6);
        return BotStatus::Running;
    }

    G13_Panel_RightSide& panel = *m->m_Panel;
    if (!PanelShown(panel) || panel.m_Items.empty()) return BotStatus::Running;
    // The first item tells what the panel now offers: windows, doors or house parts.
    G_Following_Item* first = panel.m_Items.front();

    // A finishing choice: a window, then a door.
    for (int step = 0; step < 2; ++step) {
        const auto& list = step == 0 ? m->m_Items_Windows : m->m_Items_Doors;
        if (std::find(list.begin(), list.end(), first) == list.end()) continue;
        // A tap is due only when b_Windows matches this step and the step has no choice yet, so a
        // panel still showing after the tap is not tapped twice.
        if (m->b_Windows != step || choiceStep_ >= step) return BotStatus::Running;
        // The remainder keeps the index inside a short list: choice 2 takes the third of three
        // items, but the first of two. The list is known not to be empty here.
        const size_t pick = static_cast<size_t>(kChoice[step]) % panel.m_Items.size();
        if (auto s = Screen(d, panel.m_Items[pick]->transform().Position())) {
            d.Tap(*s);
            // Marked only after a real tap, so a missing screen point leads to another try on the
            // next step.
            choiceStep_ = step;
        }
        return BotStatus::Running;
    }

    // A house part onto its outline.
    const int itemLayer = engine::Layers::NameToLayer("Item");
    for (G_Following_Item* item : panel.m_Items) {
        // Parts that are held, not yet takeable or off the Item layer are passed over, and the
        // first one left is dragged.
        if (!item || !item->b_mayTaken || item->b_followed || item->gameObject().layer != itemLayer) continue;
        if (item->m_Help_Obj.empty() || !item->m_Help_Obj[0]) continue;
        auto a = Screen(d, item->transform().Position());
        // The part is gripped at its origin, so only its item offset has to be taken off, with no
        // grab term as for the scissors.
        auto b = Screen(d, item->m_Help_Obj[0]->transform().Position() - item->m_ItemOffset);
        if (!a || !b) {
            failure = "no camera to place the finger";
            return BotStatus::Failed;
        }
        d.Drag(*a, *b, 0.45);
        return BotStatus::Running;
    }
    return BotStatus::Running;
}

void RegisterBot_Game_4_2() {
    RegisterBot("m_Game_4_2", [](const BotContext&) { return std::make_unique<Game_4_2_Bot>(); });
}

}  // namespace app
