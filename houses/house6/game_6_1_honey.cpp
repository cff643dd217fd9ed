/*
 * Carries the honey from the hives to the jar. A tapped hive slides its m_Rooth aside and reports
 * a job. A comb dragged to the extractor drops into it in two moves and switches the crank arrows
 * on; each good turn of the finger there advances the extractor, which drives the handle and the
 * comb's honey together. When the turns are complete the comb rises out, flies home empty and
 * reports its own job. HoneyFlow later runs the honey into the jar. The comb's m_state links these
 * steps, and the manager hears of each stage as it ends.
 */
#include "houses/house6/game_6_1_honey.h"

#include <cmath>

#include "effects/effect_clock.h"
#include "effects/sin_color_blinker.h"
#include "effects/time_scale.h"
#include "engine/anim/particle_emitter.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "input/input_class.h"
#include "input/touch_item_control.h"
#include "scene/game_manager.h"
#include "scene/scene_manager.h"
#include "sound/sound_manager.h"

namespace {

TouchItemControl* Controller() {
    return Scene_Manager::insta ? Scene_Manager::insta->m_itemController : nullptr;
}

// Leaves z out, so the shifts in depth used for layering do not lengthen a flight.
float FlatDistance(engine::Vec3 a, engine::Vec3 b) {
    return engine::Vec2{a.x - b.x, a.y - b.y}.Magnitude();
}

}  // namespace

// ------------------------------------------------------------------ hive

void G61_Hive::Init_AtStart() {
    // Puts the hive back to its closed look. The scale effect is stopped before its starting scale
    // is restored, so it cannot write over it.
    G_Following_Item::Init_AtStart();
    b_OnGesture = false;
    if (m_TimeScale) {
        m_TimeScale->Stop_Immediately();
        m_TimeScale->transform().SetLocalScale(m_TimeScale->v_inited_Scale);
    }
    if (m_Blinker) m_Blinker->Stop();
    if (m_Rooth && m_rooth_point_1) {
        m_Rooth->SetPosition(m_rooth_point_1->Position());
        m_Rooth->SetRotation(m_rooth_point_1->LocalRotation());
    }
}

// One tap per opening: the flag is cleared first, so a second gesture during the slide does
// nothing. Whoever sets b_OnGesture decides when the hive listens.
void G61_Hive::OnGesture(const CGesture& /*gesture*/) {
    if (!b_OnGesture) return;
    b_OnGesture = false;
    if (SoundManager::insta && a_Work_Sound) SoundManager::insta->PlaySound(a_Work_Sound, this);
    // The hive is tapped, not dragged, so the controller must let go of it.
    if (TouchItemControl* c = Controller()) c->m_follow_Item = nullptr;
    EnableCollider(false);
    // The tapped hive has answered; the others go on asking.
    if (m_Blinker) m_Blinker->Stop();
    StartRoutine(IRoothSlide(true), "IRoothSlide");
}

// Slides m_Rooth between its two points, forwards or back depending on _open, and reports a job
// either way. Both ends are read once at the start. If m_Rooth or a point is missing it ends
// without a report.
engine::Routine G61_Hive::IRoothSlide(bool _open) {
    if (!m_Rooth || !m_rooth_point_1 || !m_rooth_point_2) co_return;
    const engine::Transform* a = _open ? m_rooth_point_1 : m_rooth_point_2;
    const engine::Transform* b = _open ? m_rooth_point_2 : m_rooth_point_1;
    const engine::Vec3 p1 = a->Position(), p2 = b->Position();
    const float z1 = a->LocalEulerZ(), z2 = b->LocalEulerZ();
    float t = 0;
    while (t < 1) {
        m_Rooth->SetPosition(engine::Vec3::Lerp(p1, p2, t));
        // The angle is blended as a plain number: from 10 to 50 degrees, t = 0.5 gives 30.
        m_Rooth->SetEulerZ(z1 + (z2 - z1) * t);
        co_await engine::NextFrame();
        // A time of zero or less finishes after one frame instead of dividing by it.
        t += f_RoothTime > 0 ? world().time().deltaTime / f_RoothTime : 1.0f;
    }
    // The loop leaves before drawing t = 1, so the end is set exactly here.
    m_Rooth->SetPosition(p2);
    m_Rooth->SetEulerZ(z2);
    if (Game_Manager* gm = Manager()) gm->JobComplite();
}

// ------------------------------------------------------------------ comb

void G61_Sota::RegisterMethods(engine::MethodBuilder<G61_Sota>& m) {
    m.Routine("ITaken", &G61_Sota::ITaken);
    m.Routine("I_FollowToRespPoint_2", &G61_Sota::I_FollowToRespPoint_2);
}

// Works out the comb's stations from where it was placed. With the slot at (1, 0, 0), m_ItemOffset
// (0, 2, 0) and m_ItemOffset_2 (0, 0.5, 0), the point over the slot is (1, 2, 0) and the held
// point (1, 2.5, -1).
void G61_Sota::Init() {
    G_Following_Item::Init();
    const engine::Vec3 slot = transform().Position();
    m_Resp_Point = slot;
    m_Spawn_Point = slot;
    m_Item_Point = slot + m_ItemOffset;
    m_Resp_Point_2 = m_Item_Point + m_ItemOffset_2 + engine::Vec3{0, 0, -1};
}

// Gives the pictures consecutive orders, so their own stacking survives the move: base 20 with
// three renderers gives 20, 21, 22. A null entry still uses up its number.
void G61_Sota::Order(int base) {
    for (size_t i = 0; i < m_Renders.size(); ++i)
        if (m_Renders[i]) m_Renders[i]->sortingOrder = base + static_cast<int>(i);
}

void G61_Sota::Init_AtStart() {
    // Any flight still running would go on moving the comb after the reset below.
    StopAllRoutines();
    G_Following_Item::Init_AtStart();
    if (m_Honey && m_Honey_Point_1) {
        m_Honey->SetLocalPosition(m_Honey_Point_1->LocalPosition());
        m_Honey->gameObject().SetActive(true);
    }
    if (m_Blinker) m_Blinker->Stop();
    transform().SetPosition(m_Resp_Point);
    Order(i_order_in_slot);
    m_state = EState::full;
    m_honey_bucket = nullptr;
    gameObject().SetActive(false);
}

void G61_Sota::Activate() {
    m_state = EState::full;
    G_Following_Item::Activate();
    if (m_Blinker) m_Blinker->Play();
}

// Only begins the lift. The base class's Taken waits until ITaken is through, and the finger's
// position is stored now so that the lift can follow its movement.
void G61_Sota::Taken() {
    if (SoundManager::insta && a_Work_Sound) SoundManager::insta->PlaySound(a_Work_Sound, this);
    if (TouchItemControl* c = Controller()) v_itemcontroller_pos = c->transform().Position();
    if (m_Blinker) m_Blinker->Stop();
    Order(i_order_out);
    if (Game_Manager* gm = Manager()) gm->ItemTaken();
    // ItemFree stops the lift by this same name, so the two strings must match.
    StartRoutine(ITaken(), "ITaken");
}

engine::Routine G61_Sota::ITaken() {
    co_await engine::WaitSeconds(0.1);
    engine::Vec3 from = transform().Position();
    from.z -= 1;
    transform().SetPosition(from);
    TouchItemControl* c = Controller();
    const EffectClock clock(*this, 0.1f);
    for (float t = 0; t < 1; t = clock.Progress()) {
        // How far the finger has gone since the grab: from (2, 1) to (2.5, 1.2) shifts the comb by
        // (0.5, 0.2) while it rises, so it does not lag behind.
        const engine::Vec3 moved = c ? c->transform().Position() - v_itemcontroller_pos : engine::Vec3{};
        transform().SetPosition(engine::Vec3::Lerp(from, m_Resp_Point_2, t) + engine::Vec3{moved.x, moved.y, 0});
        co_await engine::NextFrame();
    }
    // Measured again because the finger may have moved during the last frame's wait.
    const engine::Vec3 moved = c ? c->transform().Position() - v_itemcontroller_pos : engine::Vec3{};
    transform().SetPosition(m_Resp_Point_2 + engine::Vec3{moved.x, moved.y, 0});
    G_Following_Item::Taken();
}

// Ends in one of two flights: into the extractor, or home. The extractor must have its first point
// and hold no comb. Only the flight home reports ItemFree to the manager; the other reports when
// the comb is inside.
void G61_Sota::ItemFree() {
    // Let go before the lift was over: the flight home takes over from it.
    StopRoutine("ITaken");
    b_mayTaken = false;
    bool hit = Verify(transform().Position());
    // Where the finger is counts as much as where the comb is.
    if (!hit)
        if (TouchItemControl* c = Controller()) hit = Verify(c->transform().Position());
    G61_HonetBucket* bucket = hit && m_target ? m_target->gameObject().GetComponent<G61_HonetBucket>() : nullptr;
    if (bucket && bucket->m_Sota_Point_1 && !bucket->m_Sota) {
        m_honey_bucket = bucket;
        // Set before the move starts, because On_Target_Position reads the state to know which leg
        // has ended.
        m_state = EState::toBucket1;
        StartRoutine(I_Item_Move_To_Target_Position(bucket->m_Sota_Point_1->Position(), 0.25f, transform().Rotation()),
                     "I_Item_Move_To_Target_Position");
        return;
    }
    StartRoutine(I_FollowToRespPoint_2(), "I_FollowToRespPoint_2");
    if (Game_Manager* gm = Manager()) gm->ItemFree();
}

// Runs the comb's trip as a chain: toBucket1 leads to toBucket2, where it stays during the
// cranking; WorkComplite sets fromBucket, and that leg ends in empty and the flight home. Each leg
// snaps x and y to its point.
void G61_Sota::On_Target_Position() {
    G61_HonetBucket* b = m_honey_bucket;
    if (!b || !b->m_Sota_Point_1 || !b->m_Sota_Point_2) return;
    switch (m_state) {
        case EState::toBucket1: {
            m_state = EState::toBucket2;
            const engine::Vec3 p1 = b->m_Sota_Point_1->Position();
            transform().SetPosition({p1.x, p1.y, transform().Position().z});
            // Into the drum: behind its front from here on.
            Order(i_order_in_slot);
            StartRoutine(I_Item_Move_To_Target_Position(b->m_Sota_Point_2->Position(), 0.25f, transform().Rotation()),
                         "I_Item_Move_To_Target_Position");
            break;
        }
        case EState::toBucket2: {
            const engine::Vec3 p2 = b->m_Sota_Point_2->Position();
            transform().SetPosition({p2.x, p2.y, transform().Position().z});
            if (Scene_Manager::insta) Scene_Manager::insta->ItemPlaced(transform().Position(), ESound::s_Magic_1);
            if (Game_Manager* gm = Manager()) gm->Complite("sota", false);
            // Hands the comb over to the extractor, which from now on calls Work and finally
            // WorkComplite.
            b->SotaInside(this);
            break;
        }
        case EState::fromBucket: {
            const engine::Vec3 p1 = b->m_Sota_Point_1->Position();
            transform().SetPosition({p1.x, p1.y + m_Offset.y, transform().Position().z + m_Offset.z});
            // Must be set before the flight home, since On_Resp uses it to tell an emptied comb
            // from one that missed the extractor.
            m_state = EState::empty;
            StartRoutine(I_FollowToRespPoint_2(), "I_FollowToRespPoint_2");
            break;
        }
        default:
            break;
    }
}

// Takes the cranked share from 0 to 1: at 0.25 the honey is a quarter of the way from its first
// point to its second.
void G61_Sota::Work(float value) {
    if (m_Honey && m_Honey_Point_1 && m_Honey_Point_2)
        m_Honey->SetLocalPosition(
            engine::Vec3::Lerp(m_Honey_Point_1->LocalPosition(), m_Honey_Point_2->LocalPosition(), value));
}

// Called by the extractor after the last turn. The comb is drawn in front again and lifted
// m_Offset.y above the first point.
void G61_Sota::WorkComplite() {
    if (SoundManager::insta && a_Work_Sound) SoundManager::insta->PlaySound(a_Work_Sound, this);
    if (m_Honey) m_Honey->gameObject().SetActive(false);
    m_state = EState::fromBucket;
    Order(i_order_out);
    if (!m_honey_bucket || !m_honey_bucket->m_Sota_Point_1) return;
    const engine::Vec3 p1 = m_honey_bucket->m_Sota_Point_1->Position();
    StartRoutine(I_Item_Move_To_Target_Position({p1.x, p1.y + m_Offset.y, p1.z}, 1.0f, transform().Rotation()),
                 "I_Item_Move_To_Target_Position");
}

// Flies home in two legs, first to the point over the slot and then down into it, so the drawing
// order can change between them. The collider stays off until the comb has landed.
engine::Routine G61_Sota::I_FollowToRespPoint_2() {
    PlayItemSound(a_ToResp);
    b_followed = true;
    EnableCollider(false);
    Order(i_order_out);
    const engine::Vec3 from = transform().Position();
    const engine::Vec3 mid = m_Item_Point + engine::Vec3{0, 0, -1};
    {
        // The clock gets the distance times f_follow_ToResp_speed, so a larger factor gives a
        // larger value: 4 units at 0.1 give 0.4.
        const EffectClock clock(*this, FlatDistance(from, mid) * f_follow_ToResp_speed);
        for (float t = 0; t < 1; t = clock.Progress()) {
            transform().SetPosition(engine::Vec3::Lerp(from, mid, t));
            co_await engine::NextFrame();
        }
    }
    // Down into the slot, behind the hive's front again.
    Order(i_order_in_slot);
    {
        const EffectClock clock(*this, 0.1f);
        for (float t = 0; t < 1; t = clock.Progress()) {
            transform().SetPosition(engine::Vec3::Lerp(m_Item_Point, m_Resp_Point, t));
            co_await engine::NextFrame();
        }
    }
    transform().SetPosition(m_Resp_Point);
    EnableCollider(true);
    On_Resp();
    b_followed = false;
}

// An empty comb is finished: it stays locked and reports its job. A full one came back unused, so
// it can be taken and blinks again.
void G61_Sota::On_Resp() {
    G_Following_Item::On_Resp();
    Game_Manager* gm = Manager();
    if (m_state == EState::empty) {
        b_mayTaken = false;
        if (gm) {
            gm->JobComplite();
            gm->Complite("sota", true);
        }
    } else if (m_state == EState::full) {
        b_mayTaken = true;
        if (m_Blinker) m_Blinker->Play();
    }
}

// ------------------------------------------------------------------ crank arrows

void G2_Arrows::Init() {
    TouchReceiver::Init();
    m_Camera = engine::Camera::MainOf(world());
    if (m_Sprite && !m_SpriteRender) m_SpriteRender = m_Sprite->gameObject().GetComponent<engine::SpriteRenderer>();
    // A turn per accepted gesture, not per second, so the arrows' pace follows how often gestures
    // come in.
    q_rot_speed = engine::Quat::EulerZ(f_rot_speed);
    v_start_scale = {f_scale.x, f_scale.x, f_scale.x};
}

void G2_Arrows::Init_AtStart() {
    if (m_Sprite) m_Sprite->SetLocalScale(v_start_scale);
    m_Slided = false;
    m_enabled = true;
    f_current_scale = f_scale.x;
}

// With no camera to convert by, the point comes back unchanged.
engine::Vec2 G2_Arrows::WorldPoint(engine::Vec2 screen) {
    if (!m_Camera) m_Camera = engine::Camera::MainOf(world());
    if (!m_Camera) return screen;
    const engine::Vec3 w = m_Camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    return {w.x, w.y};
}

bool G2_Arrows::OnRing(engine::Vec2 p) {
    hitInfo = engine::Physics2D::Of(world()).CastRay(p, {0, 0}, 0.1f, m_ArrowCollidersMask);
    return static_cast<bool>(hitInfo);
}

// Turns finger movement around the centre into crank steps. The first point on the ring only
// starts the slide, as a turn needs two points; leaving the ring ends it, and the finger must
// touch the ring again to go on.
void G2_Arrows::OnGesture(const CGesture& gesture) {
    if (!m_enabled) return;
    TouchReceiver::OnGesture(gesture);
    if (gesture.type == CGesture::EType::none) {
        const engine::Vec2 p = WorldPoint(gesture.endPoint);
        if (!m_Slided) {
            if (OnRing(p)) {
                m_Slided = true;
                m_lastGesturePos = p;
            }
            return;
        }
        if (!OnRing(p)) {
            m_Slided = false;
            if (m_target_script) m_target_script->WorkSetup(false);
            return;
        }
        const engine::Vec3 c3 = transform().Position();
        const engine::Vec2 c{c3.x, c3.y};
        const engine::Vec2 a = p - c;
        const engine::Vec2 b = m_lastGesturePos - c;
        // The z of the turn from the new point back to the last: positive when the finger went clockwise.
        const float z = a.x * b.y - a.y * b.x;
        m_lastGesturePos = p;
        const bool good = f_rot_speed < 0 ? z > 0 : z < 0;
        if (good)
            StartRotation();
        else if (m_target_script)
            m_target_script->WorkSetup(false);
        return;
    }
    // The finger lifted: a swipe as the rule has it, and a short lift too,
    // so the crank never keeps sounding with no finger on the screen.
    if ((gesture.type == CGesture::EType::swipe || gesture.type == CGesture::EType::tap ||
         gesture.type == CGesture::EType::doubleTap) &&
        m_Slided) {
        m_Slided = false;
        if (m_target_script) {
            // The first call adds one more miss, which may not be enough to silence the crank;
            // WorkCancel cuts the sound at once.
            m_target_script->WorkSetup(false);
            m_target_script->WorkCancel();
        }
    }
}

void G2_Arrows::StartRotation() {
    if (m_Sprite) m_Sprite->SetLocalRotation(m_Sprite->LocalRotation() * q_rot_speed);
    // The last step needed runs EndRotation inside this call, so this object may already be
    // inactive in the lines that follow.
    if (m_target_script) m_target_script->WorkSetup(true);
    f_current_scale -= f_scale.z * world().time().deltaTime;
    if (b_Use_Scale && m_Sprite) m_Sprite->SetLocalScale({f_current_scale, f_current_scale, f_current_scale});
}

// Closes the ring for input: the flag stops further gestures and the input class drops this
// controller. Init_AtStart sets the flag again.
void G2_Arrows::EndRotation() {
    m_enabled = false;
    if (m_target_script) m_target_script->WorkComplite();
    if (InputClass::insta) InputClass::insta->RemoveController(this);
    gameObject().SetActive(false);
}

void G2_Arrows::ReinitScale() {
    v_start_scale = {f_scale.x, f_scale.x, f_scale.x};
    m_lastGesturePos = {111, 111};
    if (m_Sprite) m_Sprite->SetLocalScale(v_start_scale);
}

// The sign picks the direction OnGesture accepts, clockwise for a negative speed, and the picture
// is flipped to match.
void G2_Arrows::SetRotationSpeed(float _speed) {
    f_rot_speed = _speed;
    q_rot_speed = engine::Quat::EulerZ(_speed);
    f_current_scale = f_scale.x;
    if (m_SpriteRender) m_SpriteRender->flipX = _speed >= 0;
}

// ------------------------------------------------------------------ extractor

void G61_HonetBucket::RegisterMethods(engine::MethodBuilder<G61_HonetBucket>& m) {
    m.Method("HoneyFlow", &G61_HonetBucket::HoneyFlow);
    m.Routine("IHoneyFlow", &G61_HonetBucket::IHoneyFlow);
}

void G61_HonetBucket::Init() {
    G_Following_Item::Init();
    // Only x is changed, so it comes to rest at x = 0 whatever its placed position; the jar does
    // the same.
    m_Resp_Point = {0, m_Resp_Point.y, m_Resp_Point.z};
}

void G61_HonetBucket::Init_AtStart() {
    StopAllRoutines();
    G_Following_Item::Init_AtStart();
    transform().SetPosition(m_Spawn_Point);
    if (m_Handle) m_Handle->SetLocalRotation(engine::Quat::Identity());
    if (m_Arrows) m_Arrows->gameObject().SetActive(false);
    if (m_Cap) m_Cap->color = engine::Color::White();
    if (m_Honey_PS) {
        m_Honey_PS->Stop();
        m_Honey_PS->Clear();
    }
    if (m_HoneyMask) m_HoneyMask->SetActive(false);
    m_Sota = nullptr;
    b_sound_enable = false;
    i_nums_of_rotate = 0;
    i_false_counter = 0;
    gameObject().SetActive(false);
}

void G61_HonetBucket::On_Screen() {
    G_Following_Item::On_Screen();
    EnableCollider(true);
}

// Starts a fresh count for this comb. The arrows are reset before Initilization, so they begin
// with no slide in progress.
void G61_HonetBucket::SotaInside(G61_Sota* _sota) {
    m_Sota = _sota;
    i_nums_of_rotate = 0;
    b_sound_enable = false;
    i_false_counter = 0;
    if (m_HoneyMask) m_HoneyMask->SetActive(true);
    if (m_Arrows) {
        m_Arrows->Init_AtStart();
        m_Arrows->Initilization();
    }
}

// StopSoundLoop names no sound, so it is called only while the flag says the loop is the crank's
// own.
void G61_HonetBucket::CrankSoundOff() {
    if (b_sound_enable && SoundManager::insta) SoundManager::insta->StopSoundLoop();
    b_sound_enable = false;
}

// Takes one crank step, good or bad. Bad steps do not undo progress, they only count towards
// silence: with i_false_counterMax at 3, two misses and then a good step leave the sound running.
void G61_HonetBucket::WorkSetup(bool value) {
    if (!value) {
        ++i_false_counter;
        if (i_false_counter >= i_false_counterMax) CrankSoundOff();
        return;
    }
    // Ignores turns with no comb inside or after the last one, and also keeps a needed count of
    // zero out of the division below.
    if (!m_Sota || i_nums_of_rotate >= i_Rotates_needs) return;
    i_false_counter = 0;
    if (!b_sound_enable) {
        if (SoundManager::insta && a_Work_Sound) SoundManager::insta->PlaySoundLoop(a_Work_Sound, this);
        b_sound_enable = true;
    }
    ++i_nums_of_rotate;
    const float f = static_cast<float>(i_nums_of_rotate) / static_cast<float>(i_Rotates_needs);
    // f_Handle_angle is the turn over the whole job: at 720, step 10 of 50 gives f = 0.2 and the
    // handle stands at -144 degrees.
    if (m_Handle) m_Handle->SetLocalEulerZ(-f_Handle_angle * f);
    m_Sota->Work(f);
    if (i_nums_of_rotate < i_Rotates_needs) return;
    CrankSoundOff();
    G61_Sota* sota = m_Sota;
    // Cleared before the calls below, so a step arriving from them finds no comb, and the
    // extractor can accept the next one.
    m_Sota = nullptr;
    if (m_Arrows) m_Arrows->EndRotation();
    sota->WorkComplite();
    if (m_HoneyMask) m_HoneyMask->SetActive(false);
}

void G61_HonetBucket::WorkCancel() {
    CrankSoundOff();
}

void G61_HonetBucket::HoneyFlow() {
    if (gameObject().ActiveInHierarchy()) StartRoutine(IHoneyFlow(), "IHoneyFlow");
}

// Fades the cap out, lets the honey run while the jar fills in three steps a second apart, then
// fades the cap back. The job is reported last, after about 4 seconds: 0.25 + 0.25 + 3 + 0.25 +
// 0.25.
engine::Routine G61_HonetBucket::IHoneyFlow() {
    const engine::Color clear{1, 1, 1, 0};
    float t = 0;
    while (t < 1) {
        if (m_Cap) m_Cap->color = engine::Color::Lerp(engine::Color::White(), clear, t);
        co_await engine::NextFrame();
        // Four times the frame time makes the fade last a quarter of a second.
        t += 4 * world().time().deltaTime;
    }
    if (m_Cap) m_Cap->color = clear;
    co_await engine::WaitSeconds(0.25);
    if (m_Honey_PS) m_Honey_PS->Play();
    for (int i = 0; i < 3; ++i) {
        co_await engine::WaitSeconds(1);
        if (m_Banka) m_Banka->BankaNext();
    }
    if (m_Honey_PS) m_Honey_PS->Stop();
    co_await engine::WaitSeconds(0.25);
    t = 0;
    while (t < 1) {
        if (m_Cap) m_Cap->color = engine::Color::Lerp(clear, engine::Color::White(), t);
        co_await engine::NextFrame();
        t += 4 * world().time().deltaTime;
    }
    if (m_Cap) m_Cap->color = engine::Color::White();
    if (Game_Manager* gm = Manager()) gm->JobComplite();
}

// ------------------------------------------------------------------ jar

void G61_Banka::Init() {
    G_Following_Item::Init();
    m_Resp_Point = {0, m_Resp_Point.y, m_Resp_Point.z};
}

void G61_Banka::Init_AtStart() {
    StopAllRoutines();
    G_Following_Item::Init_AtStart();
    i_counter = 0;
    SetBanka();
    transform().SetPosition(m_Spawn_Point);
    gameObject().SetActive(false);
}

// Goes back to the first picture before moving in, so a jar filled earlier does not arrive full.
void G61_Banka::Item_Move_On_Screen() {
    i_counter = 0;
    SetBanka();
    G_Following_Item::Item_Move_On_Screen();
}

// Shows the picture whose index equals i_counter and hides the others.
void G61_Banka::SetBanka() {
    for (size_t i = 0; i < m_Bankas.size(); ++i)
        if (m_Bankas[i]) m_Bankas[i]->SetActive(static_cast<int>(i) == i_counter);
}

// Stops at the last picture: with four, the three calls from IHoneyFlow go from 0 to 3 and a
// further one changes nothing.
void G61_Banka::BankaNext() {
    if (i_counter + 1 < static_cast<int>(m_Bankas.size())) ++i_counter;
    SetBanka();
}
