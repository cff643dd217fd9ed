/*
 * Carries the scissors along a cutting line as a chain of glides. ItemFree looks for a line and
 * starts the glide to its first point; On_Target_Position, run at each arrival, starts the next
 * glide until the points run out, then counts the job and sends the scissors home. The state, the
 * line and the point index carry the progress from one arrival to the next.
 */
#include "houses/house4/g42_scissors.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "scene/game_manager.h"
#include "scene/game_trace.h"
#include "scene/scene_manager.h"
#include "sound/sound_manager.h"

namespace {

float Flat(engine::Vec3 a, engine::Vec3 b) {
    return engine::Vec2{a.x - b.x, a.y - b.y}.Magnitude();
}

}  // namespace

void G42_Scissors::Init_AtStart() {
    G_CuttingTool::Init_AtStart();
    m_Kontur = nullptr;
    // A job count never equals -1, so before a cut is finished On_Resp lets the scissors be taken
    // again.
    i_Need_Jobs_Counter = -1;
}

G42_Kontur* G42_Scissors::FindLine() {
    // The line under the tips, or under the finger: a child aims with either.
    if (!VerifyDrop(CutPoint()) || !m_target) return nullptr;
    G42_Kontur* k = m_target->gameObject().GetComponent<G42_Kontur>();
    // A line without points is refused, since ItemFree goes straight to point 0.
    return k && !k->m_points.empty() ? k : nullptr;
}

void G42_Scissors::GlideTo(engine::Vec3 _to, float _factor) {
    if (!gameObject().ActiveInHierarchy()) return;
    // The glide moves the scissors' own point; the tips must end on the line.
    const engine::Vec3 tips = CutPoint() - transform().Position();
    StartRoutine(I_Item_Move_To_Target_Position(_to - tips, std::max(_factor, 1e-4f), transform().Rotation()),
                 "I_Item_Move_To_Target_Position");
}

void G42_Scissors::ItemFree() {
    G42_Kontur* line = FindLine();
    if (!line) {
        G_Following_Item::ItemFree();
        if (Game_Manager* gm = Manager()) gm->ItemFree();
        return;
    }
    m_Kontur = line;
    i_Kontur_point = 0;
    e_State = EState::toPoint0;
    GameTrace::Emit("cut_line", {{"item", gameObject().name}, {"line", line->gameObject().name}});
    const engine::Vec3 to = line->m_points[0]->Position();
    // Under half a unit the distance itself is the factor, so a near drop snaps on: 0.2 units take
    // 0.04 seconds, while 2 units take 1.
    GlideTo(to, std::min(kToLineFactor, Flat(CutPoint(), to)));
}

void G42_Scissors::On_Target_Position() {
    if (!m_Kontur) return;
    const int count = static_cast<int>(m_Kontur->m_points.size());
    if (e_State == EState::toPoint0) {
        StartCutting();
        ++i_Kontur_point;
        if (SoundManager::insta && a_Work_Sound) SoundManager::insta->PlaySoundLoop(a_Work_Sound, this);
    } else if (e_State == EState::toPoint2) {
        ++i_Kontur_point;
    } else {
        return;
    }
    if (i_Kontur_point < count) {
        const engine::Vec3 to = m_Kontur->m_points[static_cast<size_t>(i_Kontur_point)]->Position();
        // The factor grows with the distance, so the time grows with its square: a step of 1 unit
        // takes 0.75 seconds, one of 2 units takes 3.
        GlideTo(to, Flat(CutPoint(), to) * f_cutting_Speed);
        return;
    }
    // The whole line is cut.
    G42_Kontur* line = m_Kontur;
    StopCutting();
    if (SoundManager::insta) SoundManager::insta->StopSoundLoop();
    if (Scene_Manager::insta) Scene_Manager::insta->ItemPlaced(line->transform().Position(), ESound::s_Magic_1);
    Game_Manager* gm = Manager();
    if (gm) gm->JobComplite();
    // Read after the job is counted, so On_Resp keeps the scissors untakable while the count stays
    // at this value.
    if (gm) i_Need_Jobs_Counter = gm->m_JobCounter;
    // The base version is called on purpose: this class's own would find the line still under the
    // tips and start cutting again.
    G_Following_Item::ItemFree();
}

void G42_Scissors::On_Resp() {
    Game_Manager* gm = Manager();
    if (!gm || i_Need_Jobs_Counter != gm->m_JobCounter) b_mayTaken = true;
}
