// A cutting tool the paw brings (the axe and scissors of 1-2, the scissors of
// 4-2): dropped on a line it glides there and runs along it by itself, its
// blade swinging and dust flying; then it flies back to where the paw left it
// and, once the paw's open hand touches it, moves into the hand. What a line
// is, and how the tool runs along it, is each tool's own.
#pragma once

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "houses/common/paw_tool.h"

namespace engine {
class GameObject;
class ParticleEmitter;
class Sprite;
}  // namespace engine
class SectionBuild;

class G_CuttingTool : public G_PawTool {
    ENGINE_CLASS(G_CuttingTool, G_PawTool)
public:
    enum class EState : int { none = 0, toPoint0 = 1, toPoint2 = 2 };

    engine::Transform* m_Cut_Point = nullptr;
    engine::Transform* m_Blade = nullptr;
    engine::ParticleEmitter* m_Dust_PS = nullptr;
    // x: the blade open (degrees about z); y: closed.
    engine::Vec2 m_Angles{52, 5};
    // Degrees a second the blade swings while cutting.
    float f_CutSpeed = 250;
    float f_Angle_offset = 0;
    EState e_State = EState::none;

    // Length of the flight into the paw's hand.
    static constexpr float kToHandTime = 0.2f;

    void Init() override;
    void Init_AtStart() override;
    void Taken() override;
    void LateUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    // The blade's turn away from open at a game time: a triangle wave.
    float SnipAt(double time) const;
    // Where the cutting point is, in the world.
    engine::Vec3 CutPoint() const;

    engine::Routine IFollowToHand(engine::Vec3 _targetPos);

protected:
    // Arrived on the line's start: the blade swings and the dust flies.
    void StartCutting();
    // The blade open and still, the dust stopped.
    void StopCutting();
};

// The dust or chips a cutting tool throws up while it cuts (its m_Dust_PS): a
// looping spray upwards that falls back and fades.
struct CutDustSetup {
    float rate = 28;                   // bits a second
    engine::Vec2 lifetime{0.35f, 0.6f};  // seconds
    engine::Vec2 speed{1.0f, 2.2f};      // world units a second
    float spread = 70;                 // degrees round straight up
    engine::Vec2 spin{-200, 200};        // degrees a second
    float gravity = -6;
    int order = 0;
    const engine::Sprite* bit = nullptr;  // the emitter's own dot when empty
};
engine::ParticleEmitter& BuildCutDust(SectionBuild& b, engine::GameObject& tool, const CutDustSetup& s);
