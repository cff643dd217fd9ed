/*
 * Drops a hanging piece and can hang it up again. Init records the local pose, Complite stops the
 * sway and starts IFallDown, and Init_AtStart undoes the fall, so Init has to come first.
 */
#include "houses/house1/game_1_2_leaf.h"

#include "effects/effect_clock.h"
#include "effects/sin_rotate.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "sound/sound_manager.h"

void G12_Leaf::RegisterMethods(engine::MethodBuilder<G12_Leaf>& m) {
    m.Routine("IFallDown", &G12_Leaf::IFallDown);
}

void G12_Leaf::Init() {
    GameObj_Base::Init();
    v_Resp_Pos = transf->LocalPosition();
    v_Resp_Rot = transf->LocalRotation();
    v_Resp_Scale = transf->LocalScale();
}

void G12_Leaf::Init_AtStart() {
    // A fall still running would overwrite the restored pose on its next frame. The parent comes
    // back before the pose, since the saved values are local to m_parent.
    StopAllRoutines();
    if (transf->Parent() != m_parent) transf->SetParent(m_parent);
    transf->SetLocalPosition(v_Resp_Pos);
    transf->SetLocalRotation(v_Resp_Rot);
    transf->SetLocalScale(v_Resp_Scale);
    if (m_SinRotate) m_SinRotate->SetEnabled(true);
}

void G12_Leaf::Complite() {
    if (m_SinRotate) m_SinRotate->SetEnabled(false);
    if (gameObject().ActiveInHierarchy()) StartRoutine("IFallDown");
}

engine::Routine G12_Leaf::IFallDown() {
    if (SoundManager::insta && a_Fall_sound) SoundManager::insta->PlaySound(a_Fall_sound, this);
    if (m_parent && m_parent->Parent()) transf->SetParent(m_parent->Parent(), true);
    // Read after the change of parent, because the fall is animated in the new parent's space.
    const engine::Vec3 p = transf->LocalPosition();
    const engine::Vec3 from{p.x, p.y, p.z + m_Offset.z};
    const engine::Vec3 to = from + engine::Vec3{m_Offset.x, m_Offset.y, from.z};
    const float spin = world().random().Range(v_Fall_Z_Angle.x, v_Fall_Z_Angle.y);
    const engine::Quat rot0 = transf->LocalRotation();
    const EffectClock clock(*this, f_Fall_Time);
    for (float t = 0; t < 1; t = clock.Progress()) {
        transf->SetLocalPosition(engine::Vec3::Lerp(from, to, t));
        transf->SetLocalRotation(rot0 * engine::Quat::EulerZ(spin * t));
        co_await engine::NextFrame();
    }
    // The loop ends once t reaches 1 without drawing that step, so the exact end pose is set here.
    transf->SetLocalPosition(to);
    transf->SetLocalRotation(rot0 * engine::Quat::EulerZ(spin));
    transf->SetLocalScale({1, 1, 1});
}
