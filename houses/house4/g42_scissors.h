// The scissors of screen 4-2 and the cutting line they follow. The paw brings
// the scissors; the child drops their tips on the dashed line round the bale
// (shown while the scissors are held) and they glide to its first point and
// snip along it point by point by themselves, chaff flying. Then they fly
// back to where the paw left them and lie still until the paw's open hand
// comes for them.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "input/g_following_item.h"

namespace engine {
class ParticleEmitter;
}

// A cutting line: its points in order. Its object carries the drop target.
class G42_Kontur : public engine::Component {
    ENGINE_CLASS(G42_Kontur, engine::Component)
public:
    std::vector<engine::Transform*> m_points;
};

class G42_Scissors : public G_Following_Item {
    ENGINE_CLASS(G42_Scissors, G_Following_Item)
public:
    enum class EState : int { none = 0, toPoint0 = 1, toPoint2 = 2 };

    engine::Transform* m_Cut_Point = nullptr;
    engine::Transform* m_Blade = nullptr;
    engine::ParticleEmitter* m_Dust_PS = nullptr;
    engine::Vec2 m_Angles{52, 5};
    float f_CutSpeed = 250;
    float f_Angle_offset = 0;
    G42_Kontur* m_Kontur = nullptr;
    int i_Kontur_point = 0;
    EState e_State = EState::none;
    float f_cutting_Speed = 0.75f;

    // Length of the flight into the paw's hand.
    static constexpr float kToHandTime = 0.2f;
    // The longest glide factor onto the line's first point, in seconds per world unit.
    static constexpr float kToLineFactor = 0.5f;

    void Init() override;
    void Init_AtStart() override;
    void ItemCarriedOn() override;
    void Taken() override;
    void ItemFree() override;
    void On_Target_Position() override;
    void On_Resp() override;
    void LateUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    // The blade's turn away from open at a game time: a triangle wave.
    float SnipAt(double time) const;
    // Where the tips are, in the world.
    engine::Vec3 CutPoint() const;

    engine::Routine IFollowToHand(engine::Vec3 _targetPos);

private:
    // The line under the tips or the finger that lets go.
    G42_Kontur* FindLine();
    void GlideTo(engine::Vec3 _to, float _factor);
    void StopCutting();
    bool toHand_ = false;
};
