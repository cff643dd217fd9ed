// A snowball of screen 2-3. It rolls in from the right and waits; then the
// drag controller hands it every gesture, wherever the finger is, and the
// ball follows the finger left and right within its rolling range, turning
// and growing with every step that moves it. Full grown and back at its
// middle it settles, and the manager has it fly onto the side panel.
#pragma once

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "input/g_following_item.h"

namespace engine {
class Camera;
}
class MovePointToPoint;
class scr_Local_Rotation;

class G23_SnowBall : public G_Following_Item {
    ENGINE_CLASS(G23_SnowBall, G_Following_Item)
public:
    engine::GameObject* m_Icon = nullptr;
    engine::GameObject* m_Work = nullptr;
    MovePointToPoint* m_Mover = nullptr;
    scr_Local_Rotation* m_Rotator = nullptr;
    engine::Transform* m_Ball_tr = nullptr;
    engine::Vec3 v_ScaleStart{0.3f, 0.3f, 1};
    engine::Vec3 v_ScaleEnd{1, 1, 1};
    engine::Vec3 gesturePoint{};
    engine::Camera* m_Camera = nullptr;
    engine::Vec3 m_BallPoint{};
    float m_BallPointL = 0;
    float m_BallPointR = 0;
    engine::Vec2 m_X_Slide_Range{-0.5f, 0.5f};
    int m_cut_numbers = 0;
    int m_need_cut_numbers = 300;
    float f_Y_Down_Point = -0.5f;
    float f_Y_down_delta = 0;
    float f_move_speed = 2;
    float f_Rotation_Speed = 10;
    engine::Transform* m_Panel_parent = nullptr;
    int i_Slide = -1;

    static void RegisterMethods(engine::MethodBuilder<G23_SnowBall>& m);

    void Init() override;
    void Init_AtStart() override;
    void ItemCarriedOn() override;
    using G_Following_Item::Spawn;
    void Spawn() override;
    using G_Following_Item::Complite;
    void Complite() override;
    void OnGesture(const CGesture& gesture) override;
    void ItemFree() override;
    void On_Resp() override;
    void DefaultParent() override;

    engine::Routine IGoToZeroPoint();

    // How far the rolling has come: 0 at the start, 1 full grown.
    float Grown() const;

private:
    void Roll(float newX, int slide, const engine::AudioClip* sound, float turn);
};
