/*
 * Carries a plane along a log one stroke at a time and keeps the planed strip, shaving and sound
 * in step with it. A drop on the log starts a glide to the first stroke's start; SetLine_Prms then
 * arms the stroke, OnGesture filters the finger's moves, and DrawLine turns them into a fraction
 * from 0 to 1 that PlaceAt applies to plane and mask alike. Near the end IEndCurrentLine finishes
 * the stroke, and NextLine either glides to the next start or reports the job and releases the
 * plane. m_enabled decides whether gestures count, and i_current_line says which stroke they act
 * on.
 */
#include "houses/house6/game_6_2_plane.h"

#include <algorithm>
#include <cmath>

#include "effects/effect_clock.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "input/touch_item_control.h"
#include "scene/game_manager.h"
#include "scene/scene_manager.h"
#include "sound/sound_manager.h"

namespace {

// Depth is left out because the plane keeps its own z while it moves along points that may lie at
// another.
float Flat(engine::Vec3 a, engine::Vec3 b) {
    return engine::Vec2{a.x - b.x, a.y - b.y}.Magnitude();
}

}  // namespace

// ------------------------------------------------------------------ log

void CLine::Init() {
    // The full width has to be read before the first stroke, since SetLine_Prms sets the mask's x
    // scale to 0.
    if (m_Mask) f_Mask_scale = m_Mask->LocalScale().x;
    // World length including z, so both points should share a depth to agree with Flat. It stays 0
    // if a point is missing, and DrawLine then ignores the stroke.
    if (m_Point1 && m_Point2) m_Distance = (m_Point2->Position() - m_Point1->Position()).Magnitude();
}

void G62_Brevno::Init() {
    GameObj_Base::Init();
    for (CLine& l : m_Lines) l.Init();
}

void G62_Brevno::Init_AtStart() {
    for (CLine& l : m_Lines)
        if (l.m_Mask) l.m_Mask->gameObject().SetActive(false);
}

// ------------------------------------------------------------------ shaving

void G62_Shaving::Init() {
    GameObj_Base::Init();
    // Kept relative to the parent, so it holds wherever the plane has moved to.
    m_RespPoint = transform().LocalPosition();
}

// After a fall the shaving hangs outside the plane, so it goes back under m_parent before
// m_RespPoint, a position in that parent's space, is applied. Stopping the routines first keeps a
// running fall from moving or hiding it later.
void G62_Shaving::Init_AtStart() {
    StopAllRoutines();
    transform().SetLocalScale({0, 0, 0});
    if (m_parent && transform().Parent() != m_parent) transform().SetParent(m_parent, false);
    transform().SetLocalPosition(m_RespPoint);
    gameObject().SetActive(false);
}

// An inactive shaving is left alone. Keeping the world position while changing parent prevents a
// jump at the moment it comes loose.
void G62_Shaving::Fall() {
    if (!gameObject().ActiveInHierarchy()) return;
    // It leaves the plane: the plane goes on to its next stroke without it.
    if (engine::Transform* section = m_parent ? m_parent->Parent() : nullptr) transform().SetParent(section, true);
    StartRoutine(IFall(), "IFall");
}

engine::Routine G62_Shaving::IFall() {
    if (SoundManager::insta && a_Fall) SoundManager::insta->PlaySound(a_Fall, this);
    const engine::Vec3 from = transform().Position();
    // m_Offset.y serves as the world height to land on, not as a distance: with -4.4 the shaving
    // drops straight down to y = -4.4 from any height.
    const engine::Vec3 to{from.x, m_Offset.y, from.z};
    const EffectClock clock(*this, f_FallTime);
    for (float t = 0; t < 1; t = clock.Progress()) {
        transform().SetPosition(engine::Vec3::Lerp(from, to, t));
        transform().SetLocalEulerZ(200 * t);
        co_await engine::NextFrame();
    }
    // The loop ends without drawing t = 1, so the landing place is set here.
    transform().SetPosition(to);
    gameObject().SetActive(false);
}

// ------------------------------------------------------------------ plane

void G62_Rubanok::Init_AtStart() {
    StopAllRoutines();
    G_Following_Item::Init_AtStart();
    transform().SetPosition(m_Spawn_Point);
    if (m_Sprite) m_Sprite->flipX = false;
    m_Brevno = nullptr;
    i_current_line = 0;
    onLog_ = false;
    gameObject().SetActive(false);
}

// The place the plane has reached becomes its return point, and from here on it can be picked up.
void G62_Rubanok::On_Screen() {
    G_Following_Item::On_Screen();
    NewRespPoint(transform().Position());
    b_mayTaken = true;
    EnableCollider(true);
}

// Gives nullptr before a log is chosen and once the index has passed the last stroke; NextLine
// uses the latter to see that the log is done.
const CLine* G62_Rubanok::CurrentLine() const {
    if (!m_Brevno || i_current_line < 0 || i_current_line >= static_cast<int>(m_Brevno->m_Lines.size())) return nullptr;
    return &m_Brevno->m_Lines[static_cast<size_t>(i_current_line)];
}

void G62_Rubanok::ItemFree() {
    m_enabled = false;
    bool hit = Verify(transform().Position());
    // Where the finger is counts as much as where the plane is.
    if (!hit)
        if (Scene_Manager* sm = Scene_Manager::insta; sm && sm->m_itemController)
            hit = Verify(sm->m_itemController->transform().Position());
    // A hit alone is not enough: the target must carry a G62_Brevno whose first stroke has a start
    // point. Otherwise the drop counts as a miss and takes the base class's release path.
    G62_Brevno* log = hit && m_target ? m_target->gameObject().GetComponent<G62_Brevno>() : nullptr;
    if (!log || log->m_Lines.empty() || !log->m_Lines[0].m_Point1) {
        G_Following_Item::ItemFree();
        if (Game_Manager* gm = Manager()) gm->ItemFree();
        return;
    }
    m_Brevno = log;
    i_current_line = 0;
    // Set before the glide starts, because On_Target_Position does nothing without it.
    onLog_ = true;
    StartRoutine(I_Item_Move_To_Target_Position(log->m_Lines[0].m_Point1->Position(), f_follow_ToResp_speed,
                                                transform().Rotation()),
                 "I_Item_Move_To_Target_Position");
}

void G62_Rubanok::On_Target_Position() {
    if (!onLog_) return;
    onLog_ = false;
    if (Game_Manager* gm = Manager()) gm->Complite("rubanok", false);
    if (SoundManager* snd = SoundManager::insta; snd && a_Work_Sound) {
        // Started and paused at once, so the loop is ready but silent until the first accepted
        // push.
        snd->PlaySoundLoop(a_Work_Sound, this);
        LoopPause();
    }
    SetLine_Prms();
}

// The loop channel is shared, so the clip is compared first and another sound's loop is left
// running.
void G62_Rubanok::LoopPause() {
    SoundManager* snd = SoundManager::insta;
    if (!snd || !snd->m_Sound_Loop || !a_Work_Sound) return;
    engine::AudioSource& loop = *snd->m_Sound_Loop;
    if (loop.Clip().get() == a_Work_Sound && loop.IsPlaying()) loop.Pause();
}

// Runs on every accepted push, so a loop that is already playing is left as it is; a paused one
// resumes where it stopped.
void G62_Rubanok::LoopPlay() {
    SoundManager* snd = SoundManager::insta;
    if (!snd || !snd->m_Sound_Loop || !a_Work_Sound) return;
    engine::AudioSource& loop = *snd->m_Sound_Loop;
    if (loop.Clip().get() == a_Work_Sound && loop.IsPaused())
        loop.UnPause();
    else if (!loop.IsPlaying())
        snd->PlaySoundLoop(a_Work_Sound, this);
}

void G62_Rubanok::LoopStop() {
    SoundManager* snd = SoundManager::insta;
    if (!snd || !snd->m_Sound_Loop) return;
    engine::AudioSource& loop = *snd->m_Sound_Loop;
    if (a_Work_Sound && loop.Clip().get() == a_Work_Sound && loop.IsPaused()) loop.UnPause();
    snd->StopSoundLoop();
}

void G62_Rubanok::SetLine_Prms() {
    const CLine* line = CurrentLine();
    if (!line || !line->m_Point1 || !line->m_Point2) return;
    // The start's side of x = 0 gives the direction: a start at 3.6 means right to left, one at
    // -4.6 left to right. This must come before ActiveShaving, which picks by that direction.
    const bool flipped = !(line->m_Point1->Position().x > 0);
    if (m_Sprite) m_Sprite->flipX = flipped;
    b_from_right_to_left = !flipped;
    if (G62_Shaving* s = ActiveShaving()) {
        s->Init_AtStart();
        s->gameObject().SetActive(true);
    }
    // From the first stroke on, every gesture reaches the plane wherever the finger is.
    if (i_current_line == 0)
        if (Scene_Manager* sm = Scene_Manager::insta; sm && sm->m_itemController) sm->m_itemController->m_follow_Item = this;
    if (line->m_Mask) {
        const engine::Vec3 s = line->m_Mask->LocalScale();
        v_Mask_Start_Scale = {0, s.y, s.z};
        v_Mask_End_Scale = {line->f_Mask_scale, s.y, s.z};
        line->m_Mask->SetLocalScale(v_Mask_Start_Scale);
        line->m_Mask->gameObject().SetActive(true);
    }
    // Gestures are let in last, once direction, shaving and mask are ready.
    m_enabled = true;
}

void G62_Rubanok::OnGesture(const CGesture& gesture) {
    if (!m_enabled) return;
    // Lifting the finger just silences the plane; it stays put and the stroke can go on from
    // there.
    if (gesture.phase == TouchPhase::Ended || gesture.phase == TouchPhase::Canceled) {
        LoopPause();
        return;
    }
    engine::Camera* cam = engine::Camera::MainOf(world());
    const engine::Vec3 w = cam ? cam->ScreenToWorldPoint({gesture.endPoint.x, gesture.endPoint.y, 0})
                               : engine::Vec3{gesture.endPoint.x, gesture.endPoint.y, 0};
    const engine::Vec3 here = transform().Position();
    const engine::Vec3 p{w.x, w.y, here.z};
    // Going right to left with the plane at x = 2, a finger at 1 pulls it on, while one at 2.5
    // merely pauses the sound.
    const bool ahead = b_from_right_to_left ? p.x <= here.x : p.x >= here.x;
    if (ahead && std::fabs(p.y - here.y) <= f_Touch_Max_Offset)
        DrawLine(p);
    else
        LoopPause();
}

// One fraction drives both plane and mask, so the strip's edge keeps up with the plane. Both
// points must exist, which SetLine_Prms checks before enabling gestures.
void G62_Rubanok::PlaceAt(float f) {
    const CLine* line = CurrentLine();
    if (!line) return;
    const engine::Vec3 a = line->m_Point1->Position(), b = line->m_Point2->Position();
    const engine::Vec3 at = engine::Vec3::Lerp(a, b, f);
    transform().SetPosition({at.x, at.y, transform().Position().z});
    if (line->m_Mask) line->m_Mask->SetLocalScale(engine::Vec3::Lerp(v_Mask_Start_Scale, v_Mask_End_Scale, f));
}

void G62_Rubanok::DrawLine(engine::Vec3 _pos) {
    const CLine* line = CurrentLine();
    if (!line || line->m_Distance <= 0) return;
    LoopPlay();
    const engine::Vec3 start = line->m_Point1->Position();
    const float a = Flat(start, transform().Position());
    const float b = Flat(start, _pos);
    // The plane closes part of the gap to the finger per call. On a stroke of 8.2 with a = 2, b =
    // 4 and a frame of 0.05 s, k is 0.1, d is 2.2 and f about 0.27. The cap at 1 stops a long
    // frame from overshooting the finger.
    const float k = std::min(1.0f, 2 * world().time().deltaTime);
    const float d = a + (b - a) * k;
    const float f = std::clamp(d / line->m_Distance, 0.0f, 1.0f);
    PlaceAt(f);
    if (G62_Shaving* s = ActiveShaving()) s->transform().SetLocalScale({f, f, f});
    if (f >= 0.95f) StartRoutine(IEndCurrentLine(f), "IEndCurrentLine");
}

// Completes the stroke without the finger. A whole stroke would take 0.1 s at this rate, so the
// last 0.05 is usually over in a frame; PlaceAt(1) then makes the end exact.
engine::Routine G62_Rubanok::IEndCurrentLine(float _t) {
    LoopPause();
    m_enabled = false;
    if (G62_Shaving* s = ActiveShaving()) {
        s->transform().SetLocalScale({1, 1, 1});
        s->Fall();
    }
    float t = _t;
    while (t < 1) {
        PlaceAt(t);
        co_await engine::NextFrame();
        t += world().time().deltaTime / 0.1f;
    }
    PlaceAt(1);
    NextLine();
}

void G62_Rubanok::NextLine() {
    ++i_current_line;
    if (CurrentLine()) {
        StartRoutine(IToNextLine(), "IToNextLine");
        return;
    }
    // Reported before the plane is released, so the job is counted by the time On_Resp compares
    // the counter.
    if (Game_Manager* gm = Manager()) gm->JobComplite();
    const engine::Vec3 p = transform().Position();
    transform().SetPosition({p.x, p.y, m_Spawn_Point.z});
    LoopStop();
    G_Following_Item::ItemFree();
}

// m_enabled is still false from the stroke's end, so gestures cannot disturb the glide;
// SetLine_Prms turns it on again.
engine::Routine G62_Rubanok::IToNextLine() {
    const CLine* line = CurrentLine();
    if (!line) co_return;
    const engine::Vec3 from = transform().Position();
    const engine::Vec3 s = line->m_Point1->Position();
    const engine::Vec3 to{s.x, s.y, from.z};
    const EffectClock clock(*this, 0.15f);
    for (float t = 0; t < 1; t = clock.Progress()) {
        transform().SetPosition(engine::Vec3::Lerp(from, to, t));
        co_await engine::NextFrame();
    }
    transform().SetPosition(to);
    SetLine_Prms();
}

// Reached after a missed drop as well as after the last stroke; the job count tells them apart,
// and a plane still needed can be taken again.
void G62_Rubanok::On_Resp() {
    G_Following_Item::On_Resp();
    Game_Manager* gm = Manager();
    if (gm && gm->m_JobCounter == i_Need_Jobs_Counter)
        Item_Move_Off_Screen();
    else
        b_mayTaken = true;
}
