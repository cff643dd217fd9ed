// Something the child rolls by rubbing: it rolls in from beyond the right
// edge and waits; then the drag controller hands it every gesture, wherever
// the finger is, and it follows the finger left and right within its range,
// growing (and sinking to keep its foot on the ground) with every step that
// moves it. Grown full and back at its middle it glides there and tells its
// screen through Rolled(). The snowballs of 2-3 and the straw rolls of 4-2.
#pragma once

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "input/g_following_item.h"

namespace engine {
class AudioClip;
class Camera;
class ParticleEmitter;
}  // namespace engine
class MovePointToPoint;

class G_Rub_Roll_Item : public G_Following_Item {
    ENGINE_CLASS(G_Rub_Roll_Item, G_Following_Item)
public:
    engine::GameObject* m_Icon = nullptr;
    engine::GameObject* m_Work = nullptr;
    MovePointToPoint* m_Mover = nullptr;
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
    // The picture turns by f_Rotation_Speed with every step that moves it (its
    // rolling-in spin stops once it is ready); otherwise its turner keeps
    // turning it by the distance rolled and it stands upright once rolled.
    bool b_Turns_By_Steps = true;
    engine::Transform* m_Panel_parent = nullptr;
    int i_Slide = -1;
    // Played as it rolls in.
    const engine::AudioClip* a_Roll_In = nullptr;
    // How far beyond the right anchor it starts, besides the anchor's own 0.25.
    float f_Spawn_Outside = 0;
    // Bits flying from under it while it is rolled (may be none).
    engine::ParticleEmitter* m_Rub_PS = nullptr;

    // Length of the glide back to the middle once rolled.
    static constexpr float kCentreTime = 0.1f;
    // How near the middle a rolled one must be to count as rolled back.
    static constexpr float kCentreTolerance = 0.1f;

    void Init() override;
    void ItemCarriedOn() override;
    using G_Following_Item::Spawn;
    void Spawn() override;
    using G_Following_Item::Complite;
    void Complite() override;
    void OnGesture(const CGesture& gesture) override;
    void ItemFree() override;
    void DefaultParent() override;

    // How far the rolling has come: 0 at the start, 1 full grown.
    float Progress() const;
    // Ready for rubbing: rolled in and not yet rolled.
    bool Working() const { return m_enabled; }

protected:
    // The reset both screens make on entry (each adds its own around it).
    void ResetRoll();
    // Its middle, where it settles.
    virtual float RestX() const = 0;
    // The routine, registered under the screen's own name, that runs IRollToRest.
    virtual const char* RestRoutine() const = 0;
    // The turner that spins the picture.
    virtual void Turning(bool on) = 0;
    // Rolled and settled at its middle.
    virtual void Rolled() = 0;

    engine::Routine IRollToRest();

private:
    void StopRub();
    // Rolling one way (1 left, 2 right): its sound loop and the flying bits.
    void StartRub(int _slide, const engine::AudioClip* _clip);
};
