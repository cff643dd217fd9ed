/*
 * Runs the garden in three stages told apart by m_JobCounter: sowing up to 9 jobs, covering up to
 * 18, watering up to 27. IActivate brings in the packet. When a stage's count is reached,
 * ItemOnResp sends its tool away, Event2_Off_Screen starts the routine that brings the next one,
 * and Event1_On_Screen opens that tool's targets. The job that completes the watering starts the
 * bear and the finish. StepDrag works out the drag still to do, for both the help hand and the
 * idle hint.
 */
#include "houses/house6/game_6_4_manager.h"

#include "effects/move_point_to_point.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "houses/common/g31_earth_hole.h"
#include "houses/house6/game_6_3_manager.h"
#include "houses/house6/game_6_4_garden.h"
#include "houses/house6/game_6_4_seed_package.h"
#include "input/fingers_manager.h"
#include "input/touch_item_control.h"
#include "pieces/g31_rabbit.h"
#include "scene/idle_help.h"
#include "scene/scene_manager.h"
#include "scene/ui_button_move.h"
#include "scene/ui_manager.h"
#include "sound/sound_manager.h"

namespace {

// Help hands: the packet to a hole, the hose to a flower, the spade to a heap.
constexpr size_t kHelpSow = 0;
// These follow the order in which the section builds the hands, not the order of the stages; hand
// 1 is the one given the extra point to stay on.
constexpr size_t kHelpWater = 1;
constexpr size_t kHelpCover = 2;

}  // namespace

void Game_6_4_manager::RegisterMethods(engine::MethodBuilder<Game_6_4_manager>& m) {
    // StartRoutine finds these by string, so a name here and in its call must change together.
    m.Routine("IDelayerShovel", &Game_6_4_manager::IDelayerShovel);
    m.Routine("IDelayerShlang", &Game_6_4_manager::IDelayerShlang);
    m.Routine("IDelayedShlangComplited", &Game_6_4_manager::IDelayedShlangComplited);
    m.Routine("IDelayerBear", &Game_6_4_manager::IDelayerBear);
}

void Game_6_4_manager::Init_AtStart() {
    Game_Manager::Init_AtStart();
    // The pits stay untouchable until the spade arrives in Event1_On_Screen, so nothing can be
    // covered during the sowing.
    for (G64_Pit* pit : m_Pits)
        if (pit && pit->m_Collider) pit->m_Collider->SetEnabled(false);
    for (G64_Flower* flower : m_Flowers)
        if (flower) flower->gameObject().SetActive(false);
    b_Seed_Package = b_Shovel = b_Shlang = false;
    carried_ = false;
    for (engine::GameObject* o : {m_Reel, m_Hose_Line})
        if (o) o->SetActive(false);
    // The bear comes at the end: until then it is not there at all.
    if (m_Bear) m_Bear->gameObject().SetActive(false);
    ShowChosenCabin();
}

void Game_6_4_manager::ShowChosenCabin() {
    // The cabin wears the window and door picked on the screen before; the
    // first of each when the game was started here.
    const auto* built = Scene_Manager::insta
                            ? dynamic_cast<const Game_6_3_manager*>(Scene_Manager::insta->m_Game_6_3_manager)
                            : nullptr;
    // Gives the index of the first active object, or 0 when the list is missing or nothing in it
    // is active.
    auto chosen = [](const std::vector<engine::GameObject*>* there) {
        if (there)
            for (size_t i = 0; i < there->size(); ++i)
                if ((*there)[i] && (*there)[i]->ActiveSelf()) return i;
        return size_t{0};
    };
    // The choice carries over by index, so the cabin's lists must keep the same order as those of
    // the screen before.
    const size_t window = chosen(built ? &built->m_Windows : nullptr);
    const size_t door = chosen(built ? &built->m_Doors : nullptr);
    for (size_t i = 0; i < m_Cabin_Windows.size(); ++i)
        if (m_Cabin_Windows[i]) m_Cabin_Windows[i]->SetActive(i == window);
    for (size_t i = 0; i < m_Cabin_Doors.size(); ++i)
        if (m_Cabin_Doors[i]) m_Cabin_Doors[i]->SetActive(i == door);
}

engine::Routine Game_6_4_manager::IActivate() {
    // Dragging opens 1.5 seconds after the start, which leaves the packet a second to come in.
    co_await engine::WaitSeconds(0.5);
    if (m_Seed_Package) m_Seed_Package->Item_Move_On_Screen();
    co_await engine::WaitSeconds(1);
    ShowHelp();
    EnableDragging();
}

G_Following_Item* Game_6_4_manager::CurrentTool() const {
    // The bounds are strict: at 8 jobs the packet is still current, at 9 it is already the spade,
    // even while the packet is leaving. At 27 no tool is left.
    if (m_JobCounter < kSown) return m_Seed_Package;
    if (m_JobCounter < kCovered) return m_Shovel;
    if (m_JobCounter < kWatered) return m_Shlang;
    return nullptr;
}

bool Game_6_4_manager::StepDrag(engine::Vec3& _from, engine::Vec3& _to, size_t& _help) const {
    G_Following_Item* tool = CurrentTool();
    // A tool that is not active yet gives no drag, so neither hand nor hint points at it.
    if (!tool || !tool->gameObject().ActiveInHierarchy()) return false;
    engine::Vec3 to{};
    engine::Vec3 toolPoint = tool->transform().Position();
    bool found = false;
    if (m_JobCounter < kSown) {
        _help = kHelpSow;
        for (G31_EarthHole* hole : m_Holes)
            if (hole && !hole->m_enabled) {
                to = hole->transform().Position();
                found = true;
                break;
            }
        if (m_Seed_Package->m_Pivot_tr) toolPoint = m_Seed_Package->m_Pivot_tr->Position();
    } else if (m_JobCounter < kCovered) {
        _help = kHelpCover;
        for (G64_Pit* pit : m_Pits)
            if (pit && !pit->Covered()) {
                to = pit->transform().Position();
                found = true;
                break;
            }
        if (m_Shovel->m_Dig_Point) toolPoint = m_Shovel->m_Dig_Point->Position();
    } else {
        _help = kHelpWater;
        for (G64_Flower* flower : m_Flowers)
            if (flower && !flower->InBloom()) {
                // Half a unit up from the flower's foot, since its touch box stands above its
                // origin.
                to = flower->transform().Position() + engine::Vec3{0, 0.5f, 0};
                found = true;
                break;
            }
        if (m_Shlang->m_Water_Point) toolPoint = m_Shlang->m_Water_Point->Position();
    }
    if (!found) return false;
    // The finger presses on the tool's collider and ends where that brings the tool's working point on the
    // place.
    engine::Vec3 grab{};
    // The press point is the collider's offset from the tool. For example, with the place at y -2,
    // the working point 1.15 below the tool, an item offset of 0.4 and a collider offset of 0.55,
    // the finger ends at -2 + 1.15 - 0.4 + 0.55 = -0.7.
    if (tool->m_col) grab = {tool->m_col->offset.x, tool->m_col->offset.y, 0};
    _from = tool->transform().Position() + grab;
    _to = to - (toolPoint - tool->transform().Position()) - tool->m_ItemOffset + grab;
    return true;
}

void Game_6_4_manager::ShowHelp() {
    engine::Vec3 from{}, to{};
    size_t help = kHelpSow;
    if (!StepDrag(from, to, help)) return;
    // All the hands share these points, so they are placed before the hand starts.
    if (m_Help_From) m_Help_From->SetPosition(from);
    if (m_Help_To) m_Help_To->SetPosition(to);
    if (m_Help_Stay) m_Help_Stay->SetPosition(to + engine::Vec3{0.02f, 0, 0});
    StartHelpFinger(help);
}

bool Game_6_4_manager::StepHint(IdleGesture& out) {
    Scene_Manager* sm = Scene_Manager::insta;
    G_Following_Item* tool = CurrentTool();
    const bool carried = sm && sm->m_itemController && sm->m_itemController->m_follow_Target;
    // No hint while the tool cannot be taken yet or while anything is already in the hand.
    if (!m_Playing || !tool || !tool->b_mayTaken || tool->b_followed || carried) return false;
    engine::Vec3 from{}, to{};
    size_t help = kHelpSow;
    if (!StepDrag(from, to, help)) return false;
    // The hose is held over the flower, not let go there.
    out = help == kHelpWater ? IdleGesture::HoldSlide(from, to) : IdleGesture::Drag(from, to);
    return true;
}

void Game_6_4_manager::Update() {
    Scene_Manager* sm = Scene_Manager::insta;
    const bool carried = sm && sm->m_itemController && sm->m_itemController->m_follow_Target;
    // The hint has been followed: a hand showing the drag again beside a child watering for a while only
    // distracts.
    if (carried && !carried_ && Fingers_Manager::insta) Fingers_Manager::insta->HideFingers();
    // Keeping last frame's state makes the hands hide once, on the frame an item is picked up, not
    // throughout the carrying.
    carried_ = carried;
}

void Game_6_4_manager::ItemOnResp() {
    if (m_JobCounter == kSown && !b_Seed_Package && m_Seed_Package) m_Seed_Package->Item_Move_Off_Screen();
    if (m_JobCounter == kCovered && !b_Shovel && m_Shovel) m_Shovel->Item_Move_Off_Screen();
    if (m_JobCounter == kWatered && !b_Shlang && m_Shlang) m_Shlang->Item_Move_Off_Screen();
}

void Game_6_4_manager::Event2_Off_Screen() {
    // The flag is set before the routine starts, so a repeated event at the same count cannot
    // bring the next tool in twice.
    if (m_JobCounter == kSown && !b_Seed_Package) {
        b_Seed_Package = true;
        StartRoutine("IDelayerShovel");
    } else if (m_JobCounter == kCovered && !b_Shovel) {
        b_Shovel = true;
        StartRoutine("IDelayerShlang");
    } else if (m_JobCounter == kWatered) {
        b_Shlang = true;
        if (m_Hose_Line) m_Hose_Line->SetActive(false);
    }
}

engine::Routine Game_6_4_manager::IDelayerShovel() {
    co_await engine::WaitSeconds(0.5);
    if (m_Shovel) m_Shovel->Item_Move_On_Screen();
}

engine::Routine Game_6_4_manager::IDelayerShlang() {
    co_await engine::WaitSeconds(0.5);
    // The hose line is switched on before the nozzle moves, so it stretches from the reel as the
    // nozzle comes in.
    for (engine::GameObject* o : {m_Reel, m_Hose_Line})
        if (o) o->SetActive(true);
    if (m_Shlang) m_Shlang->Item_Move_On_Screen();
}

void Game_6_4_manager::Event1_On_Screen() {
    // The packet's own arrival, at count 0, matches neither branch; IActivate shows its hand.
    if (m_JobCounter == kSown) {
        // The spade has come: the heaps can be thrown.
        for (G64_Pit* pit : m_Pits)
            if (pit && pit->m_Collider && !pit->Covered()) pit->m_Collider->SetEnabled(true);
        ShowHelp();
    } else if (m_JobCounter == kCovered) {
        for (G64_Flower* flower : m_Flowers)
            if (flower) flower->gameObject().SetActive(true);
        ShowHelp();
    }
}

void Game_6_4_manager::JobComplite() {
    // Read before the base class handles the job: only a job that finds the count at 26 starts the
    // ending, and one arriving at 27 does nothing more.
    const int before = m_JobCounter;
    Game_Manager::JobComplite();
    if (before != kWatered - 1) return;
    StartRoutine("IDelayedShlangComplited");
    StartRoutine("IDelayerBear");
    if (m_Bear) m_Bear->Spawn();
}

engine::Routine Game_6_4_manager::IDelayedShlangComplited() {
    co_await engine::WaitSeconds(1);
    // Still watering: the hose is taken out of the hand.
    Scene_Manager* sm = Scene_Manager::insta;
    // Only the hose is taken away; if the hand is empty or holds something else, nothing happens.
    if (sm && sm->m_itemController && m_Shlang && sm->m_itemController->_fol_Item == m_Shlang)
        sm->m_itemController->ItemFree();
}

engine::Routine Game_6_4_manager::IDelayerBear() {
    co_await engine::WaitSeconds(2);
    // A bear still walking would end its cheer on arrival: it cheers once it stands.
    while (m_Bear && m_Bear->m_Mover && m_Bear->m_Mover->IsMoving()) co_await engine::NextFrame();
    if (m_Bear) m_Bear->Happy();
    if (a_Cheer && SoundManager::insta) SoundManager::insta->PlaySound(a_Cheer, m_Bear);
    FinishGame();
}

void Game_6_4_manager::FinishGame() {
    Game_Manager::FinishGame();
    CelebrateHouse();
}

engine::Routine Game_6_4_manager::IFinishGame() {
    co_await engine::WaitSeconds(0.5);
    if (Scene_Manager::insta) Scene_Manager::insta->FinalSalut();
    // With the section's time_finish of 3.5, the return comes 4 seconds after this routine starts.
    co_await engine::WaitSeconds(time_finish);
    BackButton();
}
