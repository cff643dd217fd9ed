/*
 * Makes ice bricks with a mould and a pail, each keeping a state that decides what its next drop
 * or arrival means. The mould is dropped on its place, the pail dips in the hole and fills it
 * through WorkSetup and Work, the same pair of calls then fades the ice in, and a touch sends the
 * brick to its resting place. Both report their steps to the manager through JobComplite. The
 * thermometer plays a timed fall of its own and reports with Complite.
 */
#include "houses/house2/game_2_2_items.h"

#include <cmath>
#include <string>

#include "effects/effect_clock.h"
#include "effects/time_scale.h"
#include "engine/anim/particle_emitter.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/layers.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "input/g_helper.h"
#include "input/touch_item_control.h"
#include "pieces/g13_panel_right_side.h"
#include "scene/game_manager.h"
#include "scene/scene_manager.h"
#include "scene/ui_button_move.h"
#include "sound/sound_manager.h"

namespace {

int Layer(const char* name) {
    return engine::Layers::NameToLayer(name);
}

TouchItemControl* Controller() {
    return Scene_Manager::insta ? Scene_Manager::insta->m_itemController : nullptr;
}

// Seconds per world unit that make a move from `from` to `to` last `seconds`.
float FactorFor(engine::Vec3 from, engine::Vec3 to, float seconds) {
    const float d = (to - from).Magnitude();
    // With 5 units to go in 0.25 seconds the factor is 0.05; a move over almost no distance gets a
    // tiny factor instead of a division by zero.
    return d > 1e-4f ? seconds / d : 1e-4f;
}

void Play(const engine::AudioClip* clip, engine::Component* who) {
    if (clip && SoundManager::insta) SoundManager::insta->PlaySound(clip, who);
}

}  // namespace

// ---- the mould ----

void G22_Form_For_Brix::Init() {
    G_Following_Item::Init();
    workRenders_.clear();
    if (m_Work)
        for (engine::SpriteRenderer* r : m_Work->GetComponentsInChildren<engine::SpriteRenderer>(true))
            workRenders_.push_back(r);
}

void G22_Form_For_Brix::CarriedInFront(bool front) {
    for (engine::SpriteRenderer* r : workRenders_)
        r->sortingLayer = front ? engine::SortingLayer::Front : engine::SortingLayer::Default;
}

void G22_Form_For_Brix::Init_AtStart() {
    G_Following_Item::Init_AtStart();
    StopAllRoutines();
    if (m_Icon) m_Icon->SetActive(true);
    if (m_Work) m_Work->SetActive(false);
    if (m_IceBrix) m_IceBrix->SetActive(false);
    gameObject().layer = Layer("Item");
    transform().SetRotation(engine::Quat::Identity());
    // The height the water climbs: a range of -1 to 0.5 gives 1.5, and Work(0.4) then sets the
    // water at -1 + 0.6 = -0.4.
    f_Water_Y = v_Water_Y_range.y - v_Water_Y_range.x;
    if (m_Sprite_Water) m_Sprite_Water->gameObject().SetActive(false);
    if (m_Sprite_Ice) m_Sprite_Ice->gameObject().SetActive(false);
    b_OnGesture = false;
    m_enabled = false;
    m_Helper = nullptr;
    e_State = EState::none;
    CarriedInFront(false);
}

void G22_Form_For_Brix::ItemCarriedOn() {
    m_Resp_Point = transform().Position();
    m_First_Resp_Point = m_Resp_Point;
    b_mayTaken = true;
    EnableCollider(true);
}

void G22_Form_For_Brix::Taken() {
    G_Following_Item::Taken();
    if (Game_Manager* gm = Manager()) gm->ItemTaken();
    if (m_Icon) m_Icon->SetActive(false);
    if (m_Work) m_Work->SetActive(true);
    CarriedInFront(true);
}

// A release ends in one of three ways. A frozen mould swaps to its brick and flies to the point
// that ItemControllerTouched has set; a drop off target goes home as an icon; a good drop glides
// to the target, or to its G_Helper if it has one, and On_Target_Position finishes the placing.
void G22_Form_For_Brix::ItemFree() {
    if (e_State == EState::ice) {
        G_Following_Item::ItemFree();
        if (m_Work) m_Work->SetActive(false);
        if (m_IceBrix) m_IceBrix->SetActive(true);
        return;
    }
    if (!VerifyDrop(transform().Position())) {
        G_Following_Item::ItemFree();
        Helps_Off();
        if (m_Icon) m_Icon->SetActive(true);
        if (m_Work) m_Work->SetActive(false);
        CarriedInFront(false);
        return;
    }
    m_Helper = m_target->gameObject().GetComponent<G_Helper>();
    const engine::Vec3 at = m_Helper ? m_Helper->transform().Position() : m_target->transform().Position();
    if (gameObject().ActiveInHierarchy())
        StartRoutine(I_Item_Move_To_Target_Position(at, f_Activated_speed, transform().Rotation()),
                     "I_Item_Move_To_Target_Position");
}

void G22_Form_For_Brix::On_Target_Position() {
    // On its own layer the pail's drop test finds it, and the hand cannot pick it up again.
    gameObject().layer = Layer("Target2");
    if (m_Helper) {
        // The place is taken: its helper and collider go off, so that a later drop test no longer
        // hits it.
        m_Helper->m_enabled = false;
        if (auto* c = m_Helper->gameObject().GetComponent<engine::Collider2D>()) c->SetEnabled(false);
        const engine::Vec3 p = m_Helper->transform().Position();
        transform().SetPosition({p.x, p.y, transform().Position().z});
    }
    e_State = EState::placed;
    EnableCollider(true);
    Helps_Off();
    CarriedInFront(false);
    if (m_Panel) m_Panel->RemoveItem(this);
    if (Scene_Manager::insta) Scene_Manager::insta->ItemPlaced(transform().Position(), ESound::s_Magic_1);
    if (Game_Manager* gm = Manager()) gm->JobComplite();
}

// Handles both kinds of return. In the none state the mould is a tool that can be taken again; in
// the ice state the brick has arrived, which counts as a job and ends its use, so it lets go of
// the controller and loses its collider.
void G22_Form_For_Brix::On_Resp() {
    if (e_State == EState::none) {
        // Back in its slot it rides with the panel again.
        if (m_Panel && m_Panel->gameObject().ActiveInHierarchy())
            transform().SetParent(&m_Panel->transform(), true);
        if (Game_Manager* gm = Manager()) gm->ItemFree();
    } else if (e_State == EState::ice) {
        if (TouchItemControl* c = Controller(); c && c->m_follow_Item == this) c->m_follow_Item = nullptr;
        if (Game_Manager* gm = Manager()) gm->JobComplite();
        EnableCollider(false);
        b_mayTaken = false;
    }
}

// Opens a stage before Work runs it: the water is put at its lowest point, or the ice made fully
// clear, before the sprite is switched on, so that no old level shows.
void G22_Form_For_Brix::WorkSetup(bool _value) {
    if (!_value) return;
    if (e_State == EState::placed && m_Sprite_Water) {
        engine::Transform& w = m_Sprite_Water->transform();
        const engine::Vec3 p = w.LocalPosition();
        w.SetLocalPosition({p.x, v_Water_Y_range.x, p.z});
        m_Sprite_Water->gameObject().SetActive(true);
    } else if (e_State == EState::water && m_Sprite_Ice) {
        m_Sprite_Ice->color.a = 0;
        m_Sprite_Ice->gameObject().SetActive(true);
    }
}

// The value runs from 0 to 1 through the current stage, and reaching 1 moves the state on. Send 1
// just once per stage: after placed has become water, another Work(1) would take the ice branch
// and freeze the mould at once.
void G22_Form_For_Brix::Work(float value) {
    if (e_State == EState::placed) {
        if (m_Sprite_Water) {
            engine::Transform& w = m_Sprite_Water->transform();
            const engine::Vec3 p = w.LocalPosition();
            w.SetLocalPosition({p.x, value >= 1 ? v_Water_Y_range.y : v_Water_Y_range.x + f_Water_Y * value, p.z});
        }
        if (value >= 1) {
            e_State = EState::water;
            // This flag also tells the pail that the mould is full: G22_Vedro::ItemFree does not
            // pour into a mould with m_enabled set.
            m_enabled = true;
            if (Scene_Manager::insta)
                Scene_Manager::insta->ItemPlaced(transform().Position() + engine::Vec3{0, 0, -0.5f}, ESound::s_Magic_1);
        }
    } else if (e_State == EState::water) {
        if (m_Sprite_Ice) m_Sprite_Ice->color.a = value >= 1 ? 1 : value;
        gameObject().layer = Layer("Item");
        if (value >= 1) e_State = EState::ice;
    }
}

void G22_Form_For_Brix::ItemControllerTouched() {
    if (e_State != EState::ice || !b_OnGesture) return;
    b_OnGesture = false;  // it breaks once
    Play(a_Work_Sound, this);
    Game_Manager* gm = Manager();
    if (gm) gm->SetPosition(transform().Position());
    // The manager gets the present position before it is asked for the resting place; without a
    // manager the brick goes to m_First_Resp_Point. The new point and depth must be set before
    // ItemFree, which starts the flight.
    const engine::Vec3 rest = gm ? gm->GetVector3() : m_First_Resp_Point;
    NewRespPoint(rest);
    const engine::Vec3 p = transform().Position();
    transform().SetPosition({p.x, p.y, rest.z});
    ItemFree();
}

// ---- the pail ----

void G22_Vedro::RegisterMethods(engine::MethodBuilder<G22_Vedro>& m) {
    m.Routine("IFlowWaterToForm", &G22_Vedro::IFlowWaterToForm);
}

void G22_Vedro::SetWater(float full) {
    if (!m_Water_tr) return;
    const engine::Vec3 p = m_Water_tr->LocalPosition();
    m_Water_tr->SetLocalPosition({p.x, engine::mathf::Lerp(v_Water_Y_range.x, v_Water_Y_range.y, full), p.z});
}

// While the pail dips it is drawn only outside the hole's mask group, so the part of it over the
// mask vanishes as if sunk.
void G22_Vedro::Masked(bool inHole) {
    for (engine::SpriteRenderer* r : m_renderers) {
        if (!r) continue;
        r->maskInteraction = inHole ? engine::MaskMode::VisibleOutside : engine::MaskMode::None;
        r->maskGroup = i_Hole_Mask_Group;
    }
}

void G22_Vedro::Init_AtStart() {
    G_Following_Item::Init_AtStart();
    StopAllRoutines();
    Masked(false);
    if (PS_Water) PS_Water->SetActive(false);
    SetWater(0);
    if (m_Pivot_tr) m_Pivot_tr->SetLocalEulerZ(v_Pivot_Z_angle.x);
    e_State = EState::none;
    m_IceHole = nullptr;
    m_Form_Brix = nullptr;
}

void G22_Vedro::ItemCarriedOn() {
    m_Resp_Point = transform().Position();
    b_mayTaken = true;
    EnableCollider(true);
    if (Game_Manager* gm = Manager()) gm->Event1_On_Screen();
}

void G22_Vedro::Taken() {
    G_Following_Item::Taken();
    Play(a_Work_Sound, this);
    if (Game_Manager* gm = Manager()) gm->ItemTaken();
    m_enabled = false;
}

// The drop counts if either the pail or the finger carrying it is over the target; the finger is
// looked up only after the pail's own position has failed. ItemFree reads m_target right after a
// true result.
bool G22_Vedro::DropFits(ETarget kind) {
    engine::Vec3 finger{};
    return Verify(transform().Position(), m_RayMask, kind) ||
           (CarriedFingerPoint(finger) && Verify(finger, m_RayMask, kind));
}

void G22_Vedro::FlyBack() {
    G_Following_Item::ItemFree();
    if (Game_Manager* gm = Manager()) gm->ItemFree();
}

// An empty pail can go to the hole and a watered one to a mould; any other release flies back. A
// miss leaves the state alone, so a filled pail keeps its water for another try. The new state is
// set before the move starts, because On_Target_Position chooses its step by it.
void G22_Vedro::ItemFree() {
    if (!gameObject().ActiveInHierarchy()) return;
    const engine::Vec3 from = transform().Position();
    if (e_State == EState::none && DropFits(e_NeedTarget)) {
        m_IceHole = m_target->gameObject().GetComponentInParent<G22_Prorub>();
        if (m_IceHole && m_IceHole->m_Point_0) {
            e_State = EState::toIceHole0_1;
            const engine::Vec3 to = m_IceHole->m_Point_0->Position();
            StartRoutine(I_Item_Move_To_Target_Position(to, FactorFor(from, to, 0.25f), transform().Rotation()),
                         "I_Item_Move_To_Target_Position");
            return;
        }
    } else if (e_State == EState::watered && DropFits(e_NeedTarget_2)) {
        m_Form_Brix = m_target->gameObject().GetComponent<G22_Form_For_Brix>();
        if (m_Form_Brix && !m_Form_Brix->m_enabled && m_Form_Brix->m_Point_Water) {
            e_State = EState::toForm;
            const engine::Vec3 to = m_Form_Brix->m_Point_Water->Position();
            StartRoutine(I_Item_Move_To_Target_Position(to, FactorFor(from, to, 0.25f), transform().Rotation()),
                         "I_Item_Move_To_Target_Position");
            return;
        }
    }
    FlyBack();
}

// Each arrival picks the next leg: from m_Point_0 to m_Point_2, back to m_Point_0, then home. The
// mask is on for just the two legs to and from m_Point_2, and the water level jumps to full
// between them.
void G22_Vedro::On_Target_Position() {
    switch (e_State) {
        case EState::toIceHole0_1:
            Play(a_Work_Sound_2, this);
            e_State = EState::toIceHole2;
            Masked(true);
            if (m_IceHole && m_IceHole->m_Point_2)
                StartRoutine(I_Item_Move_To_Target_Position(m_IceHole->m_Point_2->Position(), f_Activated_speed,
                                                            transform().Rotation()),
                             "I_Item_Move_To_Target_Position");
            break;
        case EState::toIceHole2:
            e_State = EState::toIceHole0_2;
            SetWater(1);
            if (m_IceHole && m_IceHole->m_Point_0)
                StartRoutine(I_Item_Move_To_Target_Position(m_IceHole->m_Point_0->Position(), f_Activated_speed,
                                                            transform().Rotation()),
                             "I_Item_Move_To_Target_Position");
            break;
        case EState::toIceHole0_2:
            e_State = EState::watered;
            Masked(false);
            if (Scene_Manager::insta && m_IceHole)
                Scene_Manager::insta->ItemPlaced(m_IceHole->transform().Position() + engine::Vec3{0, 0, -0.5f},
                                                 ESound::s_Magic_1);
            if (Game_Manager* gm = Manager()) gm->JobComplite();
            G_Following_Item::ItemFree();
            break;
        case EState::toForm:
            e_State = EState::flow;
            StartRoutine("IFlowWaterToForm");
            break;
        default:
            break;
    }
}

engine::Routine G22_Vedro::IFlowWaterToForm() {
    const float r1 = v_Pivot_Z_angle.x;
    // The y field is the turn, not the end angle: x 10 and y 50 tilt the pail from 10 to 60
    // degrees.
    const float r2 = r1 + v_Pivot_Z_angle.y;
    {
        const EffectClock tilt(*this, f_FlowWaterTime.x);
        for (float t = 0; t < 1; t = tilt.Progress()) {
            if (m_Pivot_tr) m_Pivot_tr->SetLocalEulerZ(engine::mathf::Lerp(r1, r2, t));
            co_await engine::NextFrame();
        }
    }
    if (m_Pivot_tr) m_Pivot_tr->SetLocalEulerZ(r2);
    if (m_Form_Brix) m_Form_Brix->WorkSetup(true);
    if (SoundManager::insta && a_Flow_Water) SoundManager::insta->PlaySoundLoop(a_Flow_Water, this);
    if (PS_Water) PS_Water->SetActive(true);
    {
        // Pail and mould share one clock so that their levels mirror each other: at t 0.25 the
        // pail is at 0.75 and the mould at 0.25.
        const EffectClock pour(*this, f_FlowWaterTime.y);
        for (float t = 0; t < 1; t = pour.Progress()) {
            SetWater(1 - t);
            if (m_Form_Brix) m_Form_Brix->Work(t);
            co_await engine::NextFrame();
        }
    }
    SetWater(0);
    if (PS_Water) PS_Water->SetActive(false);
    if (SoundManager::insta) SoundManager::insta->StopSoundLoop();
    // The loop ends before it hands over a full 1, so it is this call that turns the mould's state
    // from placed to water.
    if (m_Form_Brix) m_Form_Brix->Work(1);
    {
        const EffectClock back(*this, f_FlowWaterTime.z);
        for (float t = 0; t < 1; t = back.Progress()) {
            if (m_Pivot_tr) m_Pivot_tr->SetLocalEulerZ(engine::mathf::Lerp(r2, r1, t));
            co_await engine::NextFrame();
        }
    }
    if (m_Pivot_tr) m_Pivot_tr->SetLocalEulerZ(r1);
    // The pail is empty again, so its next drop must be for the hole. The job is reported before
    // the flight home because On_Resp looks at the manager's counter when the pail arrives.
    e_State = EState::none;
    m_Form_Brix = nullptr;
    if (Game_Manager* gm = Manager()) gm->JobComplite();
    G_Following_Item::ItemFree();
}

void G22_Vedro::On_Resp() {
    G_Following_Item::On_Resp();
    Game_Manager* gm = Manager();
    b_mayTaken = !gm || gm->m_JobCounter != i_Need_Jobs_Counter;
}

void G22_Vedro::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.CompareTag("GameController")) return;
    m_enabled = false;
    EnableCollider(false);
    other.SetEnabled(false);
    b_mayTaken = false;
    // Letting go may start the flight home, so that routine is stopped after the release and not
    // before; the pail then stays where it is and the manager carries on in Taken.
    if (TouchItemControl* c = Controller()) c->ItemFree();
    StopRoutine("I_FollowToRespPoint");
    b_followed = false;
    if (Game_Manager* gm = Manager()) gm->Taken();
}

// ---- the thermometer ----

void G22_Termometr::RegisterMethods(engine::MethodBuilder<G22_Termometr>& m) {
    m.Routine("ISetScale", &G22_Termometr::ISetScale);
}

void G22_Termometr::Show(float t) {
    if (m_Line) {
        const engine::Vec3 s = m_Line->LocalScale();
        m_Line->SetLocalScale({s.x, engine::mathf::Lerp(v_Scale_Range.x, v_Scale_Range.y, t), s.z});
    }
    if (m_Render) m_Render->color = engine::Color::Lerp(m_Color_start, m_Color_end, t);
    if (m_Text) {
        m_Text->color = engine::Color::Lerp(m_Color_start, m_Color_40, t);
        // The range holds sizes without a sign, as the minus is added here: from 5 to 40 at t 0.5
        // the value is 22.5, which lround takes to 23, shown as -23.
        m_Text->text = "-" + std::to_string(std::lround(engine::mathf::Lerp(v_Text_Range.x, v_Text_Range.y, t)));
        engine::Transform& tr = m_Text->transform();
        const engine::Vec3 p = tr.LocalPosition();
        tr.SetLocalPosition({p.x, engine::mathf::Lerp(v_Text_Y_pos.x, v_Text_Y_pos.y, t), p.z});
    }
}

void G22_Termometr::Init_AtStart() {
    StopAllRoutines();
    if (m_UI_Move) m_UI_Move->AtEndPos();
    Show(0);
    if (m_minus40) m_minus40->SetActive(false);
}

void G22_Termometr::Spawn() {
    if (gameObject().ActiveInHierarchy()) StartRoutine("ISetScale");
}

void G22_Termometr::Complite() {
    if (m_UI_Move) m_UI_Move->GetAway();
}

engine::Routine G22_Termometr::ISetScale() {
    if (m_UI_Move) m_UI_Move->GetOn();
    // Waits for the move onto the screen plus half a second: 1.5 seconds with an f_MoveTime.x of
    // 1, and just 0.5 without m_UI_Move.
    co_await engine::WaitSeconds((m_UI_Move ? m_UI_Move->f_MoveTime.x : 0) + 0.5f);
    Play(a_Temperature_down, this);
    {
        const EffectClock drop(*this, f_time_scale);
        for (float t = 0; t < 1; t = drop.Progress()) {
            Show(t);
            co_await engine::NextFrame();
        }
    }
    Show(1);
    if (m_minus40) m_minus40->SetActive(true);
    if (m_TextScale) m_TextScale->StartScale();
    co_await engine::WaitSeconds(1);
    if (m_game_manager) m_game_manager->Complite("Thermo", true);
}

// Starts the listed emitters together and passes over empty entries.
void G22_PS_mass::Play() {
    for (engine::ParticleEmitter* p : m_PS)
        if (p) p->Play();
}
