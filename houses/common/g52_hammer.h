// The hammer. The child drops it on a pinned nail (G52_Gvozd on the
// "Target2" layer); it glides onto the nail and strikes it i_Kick_count
// times, each blow a raise and a strike of its working picture, and flies
// back. Dropped anywhere else, or on a nail already driven in, it flies back
// at once and reports ItemFree.
//
// Scene data: the hammer's object on the "Item" layer with a 2D collider
// and a Rigidbody2D (gravity 0); its origin is the striking face, which is
// what glides onto the nail; m_Kick_Point a child there; m_Icon the hammer
// at rest, m_Work the hammer while striking, with m_Work_tr the part that is
// lifted and scaled (pivot at the hand, so a turn swings the head);
// m_RayMask the "Target2" layer and e_NeedTarget the nails' marker kind;
// a_WorkScaleCurve (0: lowered scale, 1: raised); m_Kick_PS a one-shot
// burst; a_Work_Sound one blow.
#pragma once

#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "input/g_following_item.h"

namespace engine {
class ParticleEmitter;
}
class G52_Gvozd;

class G52_Hammer : public G_Following_Item {
    ENGINE_CLASS(G52_Hammer, G_Following_Item)
public:
    engine::Transform* m_Kick_Point = nullptr;
    engine::GameObject* m_Icon = nullptr;
    engine::GameObject* m_Work = nullptr;
    engine::Transform* m_Work_tr = nullptr;
    engine::Vec3 v_Work_def_pos{};
    engine::AnimationCurve a_WorkScaleCurve = engine::AnimationCurve::Linear(0, 1, 1, 1.25f);
    float f_KickHalfTime = 0.5f;
    engine::ParticleEmitter* m_Kick_PS = nullptr;
    G52_Gvozd* m_Gvozd = nullptr;
    // Degrees the head swings up at the top of a blow (0: a straight lift).
    float f_Kick_Angle = 0;

    static void RegisterMethods(engine::MethodBuilder<G52_Hammer>& m);

    void Init() override;
    void Init_AtStart() override;
    void Taken() override;
    void ItemFree() override;
    void On_Resp() override;
    void On_Screen() override;
    void On_Target_Position() override;

    engine::Routine IWork();

private:
    void Pose(float scale, engine::Vec3 localPos, float degrees);
    void ShowWork(bool work);
};
