/*
 * Runs both cutting stages off one job counter, which indexes the leaf lines first and the timber
 * lines after them. ActivateControl starts the zoom that brings the first tool, ItemTaken and
 * ItemFree show and hide the current line, and JobComplite starts a closing routine when the last
 * line of a stage is cut. Those routines send the tool off, move the map, and then either bring
 * the next tool or show the Next button.
 */
#include "houses/house1/game_1_2_manager.h"

#include <cmath>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "houses/house1/drifting_sea.h"
#include "houses/house1/game_1_2_leaf.h"
#include "houses/house1/game_1_2_line.h"
#include "houses/house1/game_1_2_tools.h"
#include "input/find.h"
#include "input/fingers_manager.h"
#include "input/g_following_item.h"
#include "input/touch_item_control.h"
#include "pieces/g12_lapa.h"
#include "scene/idle_help.h"
#include "scene/scene_manager.h"
#include "scene/ui_button_move.h"
#include "scene/ui_manager.h"

// ActivateControl and JobComplite start these routines by name, so the strings must match theirs.
// IMoveMap takes arguments and is started from a routine object instead, with its name given at
// that point so BackButton can stop it.
void Game_1_2_manager::RegisterMethods(engine::MethodBuilder<Game_1_2_manager>& m) {
    m.Routine("ILeafScale", &Game_1_2_manager::ILeafScale);
    m.Routine("IDealyedAllLeafsComplited", &Game_1_2_manager::IDealyedAllLeafsComplited);
    m.Routine("IDealyedAllTimbersComplited", &Game_1_2_manager::IDealyedAllTimbersComplited);
}

void Game_1_2_manager::Init_AtStart() {
    Game_Manager::Init_AtStart();
    if (m_Map_tr) {
        m_Map_tr->SetLocalPosition(v_Map_start_pos);
        m_Map_tr->SetLocalScale(v_Map_start_scale);
    }
    for (engine::Transform* w : m_Waves)
        if (w) w->gameObject().SetActive(false);
    // The wave position and the sea are reset before the two NewWave calls, which work from
    // f_wave_x.
    f_wave_x = 0;
    if (m_Sea) m_Sea->SetLocalPosition({0, -1, 0});
    i_frame_count = 0;
    if (m_Lapa) m_Lapa->DefaultAllItems();
    NewWave();
    NewWave();
    RandomizeLeafsLine();
}

void Game_1_2_manager::RandomizeLeafsLine() {
    const size_t n = m_Lines_Leaf.size();
    // The guard also keeps n - 1 from wrapping round on an empty list.
    if (n > 1) {
        engine::Random& rnd = world().random();
        const float last = static_cast<float>(n - 1);
        // Five random swaps vary the cutting order from visit to visit. Scaling by n - 1 keeps the
        // rounded index inside the list: with five lines a value of 0.6 gives lround(2.4) = 2.
        // When a and b coincide, the swap changes nothing.
        for (int i = 0; i < 5; ++i) {
            const size_t a = static_cast<size_t>(std::lround(rnd.Value() * last));
            const size_t b = static_cast<size_t>(std::lround(rnd.Value() * last));
            std::swap(m_Lines_Leaf[a], m_Lines_Leaf[b]);
        }
    }
    for (G12_Line* l : m_Lines_Leaf)
        if (l) l->gameObject().SetActive(false);
    for (G12_Line* l : m_Lines_Timbers)
        if (l) l->gameObject().SetActive(false);
}

void Game_1_2_manager::ActivateControl() {
    m_Playing = true;
    StartRoutine("ILeafScale");
}

engine::Routine Game_1_2_manager::IMoveMap(engine::Vec3 pos0, engine::Vec3 pos1, engine::Vec3 scale0,
                                           engine::Vec3 scale1) {
    // Without a map the routine ends at once, so a stage waiting on it still goes on.
    if (!m_Map_tr) co_return;
    const float time = v_Ortho_timer.y;
    float t = 0;
    while (t < 1) {
        m_Map_tr->SetLocalPosition(engine::Vec3::Lerp(pos0, pos1, t));
        m_Map_tr->SetLocalScale(engine::Vec3::Lerp(scale0, scale1, t));
        co_await engine::NextFrame();
        // Progress is a share of the whole move: with a time of 1.2 and a frame of 0.06 it grows
        // by 0.05. A time of zero or less steps by 1, which ends the loop after one frame and
        // avoids the division.
        t += time > 0 ? Find::dt / time : 1.0f;
    }
    // The loop stops without drawing t at 1 or beyond, so the exact end view is set here.
    m_Map_tr->SetLocalPosition(pos1);
    m_Map_tr->SetLocalScale(scale1);
}

// Dragging is enabled only after the zoom has ended and the paw has been told to bring the first
// tool.
engine::Routine Game_1_2_manager::ILeafScale() {
    co_await engine::WaitSeconds(v_Ortho_timer.x);
    const engine::RoutineHandle zoom = StartRoutine(
        IMoveMap(v_Map_start_pos, v_Map_leaf_pos, v_Map_start_scale, v_Map_leaf_scale), "IMoveMap");
    co_await engine::WaitRoutine(zoom);
    if (m_Lapa) m_Lapa->NextItem();
    EnableDragging();
}

G12_Line* Game_1_2_manager::CurrentLine() const {
    const int leafs = static_cast<int>(m_Lines_Leaf.size());
    const int timbers = static_cast<int>(m_Lines_Timbers.size());
    if (m_JobCounter < 0) return nullptr;
    if (m_JobCounter < leafs) return m_Lines_Leaf[static_cast<size_t>(m_JobCounter)];
    if (m_JobCounter < leafs + timbers) return m_Lines_Timbers[static_cast<size_t>(m_JobCounter - leafs)];
    return nullptr;
}

// The hand shows only before the first cut. G12_Axe::On_Resp calls this again when a tool returns
// with the counter still at 0.
void Game_1_2_manager::Event1_On_Screen() {
    if (m_JobCounter != 0 || m_Help_Fingers.empty() || !Scene_Manager::insta ||
        !Scene_Manager::insta->m_Fingers_manager)
        return;
    // The hand drags the tool from where it lies to whichever leaf comes first this time.
    G12_Line* line = CurrentLine();
    G_Following_Item* tool = m_Lapa ? m_Lapa->GetCurrentItem() : nullptr;
    if (line && tool && m_Help_From && m_Help_Target) {
        // A tool taken where the hand presses is lifted by m_ItemOffset, so the
        // hand ends where that brings the tool onto the line.
        engine::Vec3 grab{};
        if (tool->m_col) grab = {tool->m_col->offset.x, tool->m_col->offset.y, 0};
        m_Help_From->SetPosition(tool->transform().Position() + grab);
        m_Help_Target->SetPosition(line->transform().Position() - tool->m_ItemOffset + grab);
    }
    Scene_Manager::insta->m_Fingers_manager->StartFinger(m_Help_Fingers[0]);
}

void Game_1_2_manager::ItemTaken() {
    if (G12_Line* line = CurrentLine()) line->Spawn();
    if (m_Lapa && !m_Lapa->m_need_Item) m_Lapa->VerifyHandOff();
}

// A missed drop ends here. After a hit the line stays visible during the cut, and its own Complite
// hides it.
void Game_1_2_manager::ItemFree() {
    if (G12_Line* line = CurrentLine()) line->gameObject().SetActive(false);
}

void Game_1_2_manager::Taken() {
    if (m_Lapa) m_Lapa->TakeItem(true);
}

void Game_1_2_manager::JobComplite() {
    Game_Manager::JobComplite();
    // A cut that ends after Back was pressed must not bring the end of the screen.
    if (!m_Playing) return;
    const int leafs = static_cast<int>(m_Lines_Leaf.size());
    const int all = leafs + static_cast<int>(m_Lines_Timbers.size());
    // The counter is compared after the base call. With five leaf and four timber lines, 5 starts
    // the leaf ending and 9 the final one.
    if (m_JobCounter == leafs) StartRoutine("IDealyedAllLeafsComplited");
    if (m_JobCounter == all) StartRoutine("IDealyedAllTimbersComplited");
}

engine::Routine Game_1_2_manager::IDealyedAllLeafsComplited() {
    if (m_Bananas) m_Bananas->Complite();
    co_await engine::WaitSeconds(0.5);
    if (m_Lapa) m_Lapa->GetHandOn(true);
    co_await engine::WaitSeconds(2.75);
    // The leaf scale is passed for both ends, so the view stays zoomed and only slides down.
    const engine::RoutineHandle slide = StartRoutine(
        IMoveMap(v_Map_leaf_pos, v_Map_start_pos, v_Map_leaf_scale, v_Map_leaf_scale), "IMoveMap");
    co_await engine::WaitRoutine(slide);
    if (m_Lapa) m_Lapa->NextItem();
}

engine::Routine Game_1_2_manager::IDealyedAllTimbersComplited() {
    co_await engine::WaitSeconds(0.5);
    if (m_Lapa) m_Lapa->GetHandOn(true);
    co_await engine::WaitSeconds(1);
    // The map's present position serves as both start and end, so only the scale changes while
    // zooming out.
    const engine::Vec3 pos = m_Map_tr ? m_Map_tr->LocalPosition() : v_Map_start_pos;
    const engine::RoutineHandle zoom =
        StartRoutine(IMoveMap(pos, pos, v_Map_leaf_scale, v_Map_start_scale), "IMoveMap");
    co_await engine::WaitRoutine(zoom);
    co_await engine::WaitSeconds(1);
    ShowNext();
}

void Game_1_2_manager::BackButton() {
    // Leaving: the end sequence must not go on to bring the Next button onto
    // the screen the child goes back to.
    m_Playing = false;
    // IMoveMap runs as a routine of its own, so it is listed beside the three that wait on it.
    StopRoutines({"ILeafScale", "IDealyedAllLeafsComplited", "IDealyedAllTimbersComplited", "IMoveMap"});
    Game_Manager::BackButton();
}

void Game_1_2_manager::LateUpdate() {
    StepDriftingSea(m_Sea, v_Sea_move_speed, i_frame_count, i_frame_count_max, m_Waves, f_wave_x,
                    f_wave_delta_x);
}

void Game_1_2_manager::NewWave() {
    PlaceNextWave(m_Waves, f_wave_x, f_wave_delta_x);
}

bool Game_1_2_manager::StepHint(IdleGesture& out) {
    // G12_Scissors derives from G12_Axe, so this cast accepts either tool.
    auto* tool = m_Lapa ? dynamic_cast<G12_Axe*>(m_Lapa->GetCurrentItem()) : nullptr;
    G12_Line* line = CurrentLine();
    if (!tool || !line) return Game_Manager::StepHint(out);
    // A state other than none means a cut is under way; no hint is given then, nor while the tool
    // is held, hidden or not yet takeable.
    if (!DraggingEnabled() || !tool->gameObject().ActiveInHierarchy() || !tool->b_mayTaken ||
        tool->b_followed || tool->e_State != G12_Axe::EState::none)
        return false;
    // The finger counts on the line as well as the blade: the hand ends right on it.
    engine::Vec3 grab = tool->transform().Position();
    if (tool->m_col) grab = grab + engine::Vec3{tool->m_col->offset.x, tool->m_col->offset.y, 0};
    out = IdleGesture::Drag(grab, line->transform().Position());
    return true;
}
