/*
 * Adds the cutting and the trip to the panel to the rolling done by the base class. The manager
 * hears of "soloma" twice: with false when the roll is firm and back at rest, and with true once
 * the cut bale has been revealed. ItemFree then shrinks the bale as it flies, and On_Resp swaps it
 * for the panel's icon. Init_AtStart undoes what these stages leave behind: visibility, colour,
 * position and scale.
 */
#include "houses/house4/g42_soloma_val.h"

#include "effects/effect_clock.h"
#include "effects/scr_local_rotation.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "scene/game_manager.h"

void G42_SolomaVal::RegisterMethods(engine::MethodBuilder<G42_SolomaVal>& m) {
    m.Routine("IBallMaked", &G42_SolomaVal::IBallMaked);
    m.Routine("IHide_Hidden", &G42_SolomaVal::IHide_Hidden);
}

void G42_SolomaVal::Init() {
    G_Rub_Roll_Item::Init();
    // Stored once, before a reveal has moved the piece; both the reset and the reveal start from
    // it.
    if (m_Cutted_Item) m_cutted_resp_pos = m_Cutted_Item->transform().LocalPosition();
}

void G42_SolomaVal::Init_AtStart() {
    ResetRoll();
    b_mayTaken = false;
    EnableCollider(false);
    if (m_Ball_tr) m_Ball_tr->SetLocalScale(v_ScaleStart);
    if (m_Hided_Item) m_Hided_Item->SetActive(false);
    // Back to full opacity, as IHide_Hidden leaves it at alpha 0.
    if (m_Hided_item_render) m_Hided_item_render->color = engine::Color::White();
    if (m_Cutted_Item) {
        m_Cutted_Item->SetActive(false);
        m_Cutted_Item->transform().SetLocalPosition(m_cutted_resp_pos);
        m_Cutted_Item->transform().SetLocalScale({1, 1, 1});
    }
    if (m_Kontur) m_Kontur->SetActive(false);
}

float G42_SolomaVal::RestX() const {
    // The turner's zero position is where the roll stands unturned, so it wins over the ball's own
    // point.
    return m_Rotator ? m_Rotator->f_Zero_X_pos : m_BallPoint.x;
}

void G42_SolomaVal::Turning(bool on) {
    if (m_Rotator) m_Rotator->Rotation(on);
}

void G42_SolomaVal::Rolled() {
    if (Game_Manager* gm = Manager()) gm->Complite("soloma", false);
}

void G42_SolomaVal::WorkComplite() {
    if (m_Kontur) m_Kontur->SetActive(false);
    // The loose straw and the cut bale appear in the same step in which the worked roll goes, so
    // the place is not left empty for a frame.
    if (m_Hided_Item) m_Hided_Item->SetActive(true);
    if (m_Cutted_Item) m_Cutted_Item->SetActive(true);
    if (m_Work) m_Work->SetActive(false);
    if (gameObject().ActiveInHierarchy()) StartRoutine("IHide_Hidden");
}

engine::Routine G42_SolomaVal::IHide_Hidden() {
    const engine::Vec3 from = m_cutted_resp_pos;
    // The piece slides to the middle of its parent in x and y but keeps its depth, so its layering
    // does not change.
    const engine::Vec3 to{0, 0, m_cutted_resp_pos.z};
    const EffectClock clock(*this, kRevealTime);
    for (float t = 0; t < 1; t = clock.Progress()) {
        // Fade and slide share one clock: at t = 0.25 the straw has alpha 0.75 and the bale has
        // gone a quarter of its way.
        if (m_Hided_item_render) m_Hided_item_render->color = engine::Color(1, 1, 1, 1 - t);
        if (m_Cutted_Item) m_Cutted_Item->transform().SetLocalPosition(engine::Vec3::Lerp(from, to, t));
        co_await engine::NextFrame();
    }
    // The loop leaves once t reaches 1 without drawing it, so the end values are set here.
    if (m_Hided_item_render) m_Hided_item_render->color = engine::Color(1, 1, 1, 0);
    if (m_Cutted_Item) m_Cutted_Item->transform().SetLocalPosition(to);
    if (m_Hided_Item) m_Hided_Item->SetActive(false);
    // With the reveal's 0.75 seconds this makes 2 seconds from the cut to the report.
    co_await engine::WaitSeconds(kRevealPause);
    if (Game_Manager* gm = Manager()) gm->Complite("soloma", true);
}

void G42_SolomaVal::ItemFree() {
    G_Rub_Roll_Item::ItemFree();
    // The bale shrinks on its way, so it lands in its slot at the icon's size.
    const engine::Vec3 p = transform().Position();
    // The speed is time per unit of distance, so a longer way gives a slower shrink: at 0.25, 4
    // units take 1 second.
    const float flight = engine::Vec3{m_Resp_Point.x - p.x, m_Resp_Point.y - p.y, 0}.Magnitude() *
                         f_follow_ToResp_speed;
    if (gameObject().ActiveInHierarchy()) StartRoutine(IShrinkToIcon(flight), "IShrinkToIcon");
}

engine::Routine G42_SolomaVal::IShrinkToIcon(float _time) {
    if (!m_Cutted_Item) co_return;
    engine::Transform& piece = m_Cutted_Item->transform();
    // Starts from the scale the piece has now, so it does not jump if that is not 1.
    const engine::Vec3 from = piece.LocalScale();
    const engine::Vec3 to{f_Icon_Scale, f_Icon_Scale, 1};
    const EffectClock clock(*this, _time);
    for (float t = 0; t < 1; t = clock.Progress()) {
        piece.SetLocalScale(engine::Vec3::Lerp(from, to, t));
        co_await engine::NextFrame();
    }
    piece.SetLocalScale(to);
}

void G42_SolomaVal::On_Resp() {
    // The world pose is kept, so joining the panel does not move the bale.
    if (m_Panel_parent) transform().SetParent(m_Panel_parent, true);
    if (m_Cutted_Item) {
        // Hidden before its scale goes back to 1, so the full-sized bale is not seen on the panel
        // in place of the icon.
        m_Cutted_Item->SetActive(false);
        m_Cutted_Item->transform().SetLocalScale({1, 1, 1});
    }
    if (m_Icon) m_Icon->SetActive(true);
    EnableCollider(false);
    b_mayTaken = false;
    // The manager is told on landing, not when the flight starts.
    if (Game_Manager* gm = Manager()) gm->ItemTaken();
}
