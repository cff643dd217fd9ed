/*
 * Runs a wall tool through a cycle of travelling, loading, rubbing and reloading, with two
 * subclasses that show the load in different ways. On_Screen or ItemFree hands a list of points to
 * StartMove; CalculatePoint then starts Mover for one leg, and Mover calls CalculatePoint again
 * until the list runs out. At the end the tool becomes takeable or, once m_end is set, reports to
 * the manager. While the tool is held, LateUpdate marks cells and drains the load through the
 * subclass's Load and SetLoad.
 */
#include "houses/house5/game_5_2_1_tools.h"

#include <algorithm>
#include <cmath>

#include "effects/effect_clock.h"
#include "engine/anim/particle_emitter.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "input/find.h"
#include "scene/game_manager.h"
#include "scene/scene_manager.h"
#include "sound/sound_manager.h"

// CalculatePoint starts Mover by this name, so the two strings have to stay the same.
void G51_WallTool::RegisterMethods(engine::MethodBuilder<G51_WallTool>& m) {
    m.Routine("Mover", &G51_WallTool::Mover);
}

void G51_WallTool::Init() {
    G_Following_Item::Init();
    LayGrid();
    if (m_Bucket) v_Bucket_def_pos = m_Bucket->LocalPosition();
}

// x is for the tool and y for its load: with a base of 40, held orders of {4, 5} give 44 and 45.
void G51_WallTool::SetOrders(engine::Vec2 orders) {
    if (m_BrushRender) m_BrushRender->sortingOrder = i_Order_Base + static_cast<int>(orders.x);
    if (engine::SpriteRenderer* load = LoadRender()) load->sortingOrder = i_Order_Base + static_cast<int>(orders.y);
}

void G51_WallTool::Init_AtStart() {
    // A path or bucket slide still running would go on moving things after they are put back.
    StopAllRoutines();
    G_Following_Item::Init_AtStart();
    if (m_Brush_point) m_Brush_point->SetLocalPosition(v_Brush_point);
    ResetGrid();
    if (m_Brush_PS) {
        m_Brush_PS->Stop();
        m_Brush_PS->Clear();
    }
    transform().SetPosition(m_Spawn_Point);
    transform().SetLocalScale({1, 1, 1});
    m_end = false;
    b_work = false;
    point2tr = nullptr;
    _pointNum = 0;
    if (m_Bucket) {
        // The world place is not kept here; the local position and scale set next put the bucket
        // back under the tool wherever a slide had left it.
        m_Bucket->SetParent(&transform(), false);
        m_Bucket->SetLocalPosition(v_Bucket_def_pos);
        m_Bucket->SetLocalScale({1, 1, 1});
    }
    SetOrders(RestOrders());
    gameObject().SetActive(false);
}

void G51_WallTool::On_Screen() {
    G_Following_Item::On_Screen();
    NewRespPoint(transform().Position());
    b_work = true;
    b_mayTaken = false;
    m_enabled = false;
    if (m_Bucket && m_Bucket_parent) m_Bucket->SetParent(m_Bucket_parent, true);
    // Both directions of IBusketGetAway are measured from this place, so it is stored before the
    // tool can be taken.
    if (m_Bucket) bucketHome_ = m_Bucket->Position();
    StartMove(m_points1);
}

void G51_WallTool::StartMove(std::vector<engine::Transform*> _points) {
    m_points0 = std::move(_points);
    EnableCollider(false);
    b_mayTaken = false;
    _pointNum = 0;
    CalculatePoint();
}

// Begins the leg from the current point to the next, or ends the path. Three points take three
// calls: two start Mover, and the third finds no next point. A null next point ends the path too.
void G51_WallTool::CalculatePoint() {
    if (_pointNum < static_cast<int>(m_points0.size()) && m_points0[static_cast<size_t>(_pointNum)])
        point1 = m_points0[static_cast<size_t>(_pointNum)]->Position();
    else
        point1 = transform().Position();
    // On a reload this is the moment the tool is down at the bucket, so it keeps its held orders
    // on the way there.
    if (_pointNum == 1) SetOrders(RestOrders());
    ++_pointNum;
    if (_pointNum < static_cast<int>(m_points0.size()) && m_points0[static_cast<size_t>(_pointNum)]) {
        point2tr = m_points0[static_cast<size_t>(_pointNum)];
        if (gameObject().ActiveInHierarchy()) StartRoutine("Mover");
        return;
    }
    transform().SetLocalScale({1, 1, 1});
    if (m_end) {
        // The bucket goes back under the tool without a jump, so it travels along when the tool
        // leaves.
        if (m_Bucket) m_Bucket->SetParent(&transform(), true);
        if (Game_Manager* gm = Manager()) gm->Complite(ManagerString(), true);
        return;
    }
    EnableCollider(true);
    b_mayTaken = true;
}

engine::Routine G51_WallTool::Mover() {
    engine::Transform* to = point2tr;
    if (!to) co_return;
    const engine::Vec3 from = point1;
    // t_TimeMove is time per unit of distance, which keeps the speed equal on long and short legs:
    // at 0.15, a leg of 2 units takes 0.3.
    const EffectClock clock(*this, (from - to->Position()).Magnitude() * t_TimeMove);
    for (float t = 0; t < 1; t = clock.Progress()) {
        transform().SetPosition(engine::Vec3::Lerp(from, to->Position(), t));
        co_await engine::NextFrame();
    }
    transform().SetPosition(to->Position());
    // The check has to come before CalculatePoint, which moves point2tr on to the next point; the
    // other way round the load point would be missed.
    VerifyPoint();
    CalculatePoint();
}

void G51_WallTool::VerifyPoint() {
    if (m_end || !point2tr || point2tr != LoadPoint()) return;
    if (SoundManager::insta && a_Work_Sound) SoundManager::insta->PlaySound(a_Work_Sound, this);
    SetLoad(1);
}

void G51_WallTool::Taken() {
    G_Following_Item::Taken();
    EnableCollider(false);
    m_enabled = true;
    if (SoundManager::insta) SoundManager::insta->PlaySoundLoop(a_Work_Sound_2, this);
    SetOrders(HeldOrders());
    if (Game_Manager* gm = Manager()) gm->ItemTaken();
    // A slide back that is still running is stopped first, or two routines would pull the bucket
    // to different places.
    StopRoutine("IBusketGetAway");
    StartRoutine(IBusketGetAway(true), "IBusketGetAway");
}

engine::Routine G51_WallTool::IBusketGetAway(bool _away) {
    if (!m_Bucket) co_return;
    // Between its place and the place beside it, from wherever a cut-short slide left it.
    const engine::Vec3 from = m_Bucket->Position();
    const engine::Vec3 to = _away ? bucketHome_ + engine::Vec3{kBucketAside, 0, 0} : bucketHome_;
    const EffectClock clock(*this, kBucketAsideTime);
    for (float t = 0; t < 1; t = clock.Progress()) {
        m_Bucket->SetPosition(engine::Vec3::Lerp(from, to, t));
        co_await engine::NextFrame();
    }
    m_Bucket->SetPosition(to);
}

void G51_WallTool::ItemFree() {
    G_Following_Item::ItemFree();
    if (SoundManager::insta) SoundManager::insta->StopSoundLoop();
    StopRoutine("IBusketGetAway");
    if (gameObject().ActiveInHierarchy()) StartRoutine(IBusketGetAway(false), "IBusketGetAway");
    m_enabled = false;
    Game_Manager* gm = Manager();
    // LateUpdate reports a job before the tool goes back, so the count already includes it here.
    // Any other count means one more reload.
    if (gm && gm->m_JobCounter == i_Need_Jobs_Counter) {
        m_end = true;
        b_mayTaken = false;
        StartMove(m_points2);
        return;
    }
    StartMove(m_points1);
}

bool G51_WallTool::VerifyPoint(engine::Vec3 _pos) {
    return OverTarget(_pos, m_WallMask);
}

void G51_WallTool::LateUpdate() {
    if (!b_work || !m_enabled || !m_Brush_point) return;
    const engine::Vec3 edge = m_Brush_point->Position();
    if (!VerifyPoint(edge)) return;
    int column = 0, row = 0;
    CellOf(edge, column, row);
    // A cell that Mark turns down costs no load. At a step of 0.05 a full load lasts for about 20
    // new cells.
    if (!Mark(column, row, edge)) return;
    SetLoad(std::clamp(Load() - LoadStep(), 0.0f, 1.0f));
    Game_Manager* gm = Manager();
    if (m_cells_free <= i_target_cells) {
        // The job ends first: the manager then takes the tool from the child, and
        // it leaves. Reporting the empty load first would send it to reload
        // instead, and the screen would wait for it for ever.
        b_work = false;
        if (gm) gm->JobComplite();
        return;
    }
    // False stands for a load used up; CalculatePoint sends true once the finished tool is back at
    // its rest.
    if (Load() <= 0 && gm) gm->Complite(ManagerString(), false);
}

// ---- trowel

void G51_Kelma::Init() {
    G51_WallTool::Init();
    if (m_shtukaturka) {
        m_shtuk_color = m_shtukaturka->color;
        m_shtukaturka->SetEnabled(false);
    }
}

void G51_Kelma::Init_AtStart() {
    G51_WallTool::Init_AtStart();
    HideLoad();
}

// The amount is kept in the picture's own alpha, and a hidden picture counts as empty.
float G51_Kelma::Load() const {
    return m_shtukaturka && m_shtukaturka->Enabled() ? m_shtukaturka->color.a : 0;
}

void G51_Kelma::SetLoad(float _value) {
    if (!m_shtukaturka) return;
    m_shtukaturka->SetEnabled(true);
    m_shtukaturka->color = m_shtuk_color.WithAlpha(_value);
}

void G51_Kelma::HideLoad() {
    if (m_shtukaturka) m_shtukaturka->SetEnabled(false);
}

// ---- roller

void G51_Brush::Init() {
    G51_WallTool::Init();
    if (m_kraska) m_kraska_color = m_kraska->color;
}

void G51_Brush::Init_AtStart() {
    G51_WallTool::Init_AtStart();
    SetLoad(1);
}

// Full shows the paint colour, empty shows white, and 0.5 lies halfway between. The amount has its
// own field, so Load need not work it out from the blend.
void G51_Brush::SetLoad(float _value) {
    f_kraska_current = std::clamp(_value, 0.0f, 1.0f);
    if (m_kraska) m_kraska->color = engine::Color::Lerp(engine::Color::White(), m_kraska_color, f_kraska_current);
}
