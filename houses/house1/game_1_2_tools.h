// The two cutting tools of screen 1-2. The paw brings a tool; the child drops
// its cutting point on the glowing line, the tool glides to the line's start
// and runs along it with its blade swinging and dust flying, the piece behind
// the line falls, and the tool flies back to where the paw left it. After its
// last job it lies still until the paw's open hand comes for it.
#pragma once

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "input/g_following_item.h"

namespace engine {
class ParticleEmitter;
class AudioClip;
}  // namespace engine
class G12_Line;

class G12_Axe : public G_Following_Item {
    ENGINE_CLASS(G12_Axe, G_Following_Item)
public:
    enum class EState : int { none = 0, toPoint0 = 1, toPoint2 = 2 };

    engine::Transform* m_Cut_Point = nullptr;
    engine::Transform* m_Blade = nullptr;
    engine::ParticleEmitter* m_Dust_PS = nullptr;
    engine::Vec2 m_Angles{52, 5};
    float f_CutSpeed = 250;
    float f_Angle_offset = 0;
    G12_Line* m_Line = nullptr;
    EState e_State = EState::none;
    const engine::AudioClip* a_Cutting_Sound = nullptr;

    // Length of the glide from the drop onto the line's start.
    static constexpr float kToLineTime = 0.25f;
    // Length of the flight into the paw's hand.
    static constexpr float kToHandTime = 0.2f;

    void Init() override;
    void Init_AtStart() override;
    void ItemCarriedOn() override;
    void Taken() override;
    void ItemFree() override;
    void On_Target_Position() override;
    void On_Resp() override;
    void LateUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    engine::Routine IFollowToHand(engine::Vec3 _targetPos);

private:
    void StopDust();
    bool toHand_ = false;
};

// Behaves exactly like the axe; a class of its own so scenes and traces tell the tools apart.
class G12_Scissors : public G12_Axe {
    ENGINE_CLASS(G12_Scissors, G12_Axe)
public:
    using EState = G12_Axe::EState;
};
