/*
 * Takes a dropped tool through a cut in two glides. ItemFree looks for a line under the cutting
 * point and sends the tool to m_Point_0. On_Target_Position then starts the cut toward m_Point_2
 * and, on the second arrival, completes the line, reports the job and releases the tool. m_Line
 * and e_State carry the cut from one arrival to the next.
 */
#include "houses/house1/game_1_2_tools.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "houses/house1/game_1_2_line.h"
#include "scene/game_manager.h"
#include "scene/game_trace.h"
#include "scene/scene_manager.h"
#include "sound/sound_manager.h"

void G12_Axe::Init_AtStart() {
    G_CuttingTool::Init_AtStart();
    m_Line = nullptr;
}

void G12_Axe::ItemFree() {
    G12_Line* line = nullptr;
    if (VerifyDrop(CutPoint()) && m_target) line = m_target->gameObject().GetComponent<G12_Line>();
    // A miss, or a line lacking either end point, takes the ordinary release path, where the
    // manager hides the line again.
    if (!line || !line->m_Point_0 || !line->m_Point_2) {
        G_Following_Item::ItemFree();
        if (Game_Manager* gm = Manager()) gm->ItemFree();
        return;
    }
    m_Line = line;
    e_State = EState::toPoint0;
    GameTrace::Emit("cut_line", {{"item", gameObject().name}, {"line", line->gameObject().name}});
    const engine::Vec3 from = transform().Position();
    const engine::Vec3 to = m_Line->m_Point_0->Position();
    // Depth is left out of the distance. A drop 2 units away gives 0.25 / 2 = 0.125 seconds per
    // unit; a drop almost on the point takes a small fixed value to avoid dividing by zero.
    const float dist = engine::Vec2{to.x - from.x, to.y - from.y}.Magnitude();
    // The glide's speed is given per unit of way; this one takes a fixed time however far.
    const float perUnit = dist > 1e-4f ? kToLineTime / dist : 0.0001f;
    StartRoutine(I_Item_Move_To_Target_Position(to, perUnit, transform().Rotation()),
                 "I_Item_Move_To_Target_Position");
}

void G12_Axe::On_Target_Position() {
    if (!m_Line) return;
    if (e_State == EState::toPoint0) {
        StartCutting();
        if (SoundManager::insta && a_Cutting_Sound) SoundManager::insta->PlaySound(a_Cutting_Sound, this);
        const engine::Vec3 from = transform().Position();
        const engine::Vec3 to = m_Line->m_Point_2->Position();
        const float dist = engine::Vec2{to.x - from.x, to.y - from.y}.Magnitude();
        const float perUnit = dist > 1e-4f ? f_Activated_speed / dist : 0.0001f;
        StartRoutine(I_Item_Move_To_Target_Position(to, perUnit, transform().Rotation()),
                     "I_Item_Move_To_Target_Position");
        return;
    }
    if (e_State != EState::toPoint2) return;
    StopCutting();
    G12_Line* line = m_Line;
    if (Scene_Manager::insta) {
        const engine::Vec3 at =
            line->m_CompliteObj ? line->m_CompliteObj->transform().Position() : transform().Position();
        Scene_Manager::insta->ItemPlaced(at, ESound::s_Magic_1);
    }
    line->Complite();
    // The job is reported before the tool is released, because On_Resp compares the manager's
    // counter with the tool's last job.
    if (Game_Manager* gm = Manager()) gm->JobComplite();
    G_Following_Item::ItemFree();
}

void G12_Axe::On_Resp() {
    G_Following_Item::On_Resp();
    Game_Manager* gm = Manager();
    // The section sets the limit to the leaf lines for the scissors and to all lines for the axe,
    // so each tool locks after its own last cut.
    b_mayTaken = !(gm && gm->m_JobCounter == i_Need_Jobs_Counter);
    // Dragging the tool answered the hand; a child whose first try missed needs it again.
    if (gm && gm->m_JobCounter == 0) gm->Event1_On_Screen();
}
