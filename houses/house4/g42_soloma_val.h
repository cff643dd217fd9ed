// A roll of straw on screen 4-2. It rolls in from beyond the right edge; the
// child rubs it left and right with a finger (it follows the finger within a
// short range) until it has grown into a firm roll and sits back in the
// middle. The scissors then cut a bale out of it along its cutting line; the
// loose straw falls away, the bale settles and jumps onto the side panel,
// where it stays as an icon. It is worked by gestures, never carried.
#pragma once

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "input/g_following_item.h"

namespace engine {
class AudioClip;
class ParticleEmitter;
class Camera;
class SpriteRenderer;
}  // namespace engine
class MovePointToPoint;
class scr_Rotation_by_Distance;

class G42_SolomaVal : public G_Following_Item {
    ENGINE_CLASS(G42_SolomaVal, G_Following_Item)
public:
    engine::GameObject* m_Icon = nullptr;
    engine::GameObject* m_Work = nullptr;
    engine::GameObject* m_Kontur = nullptr;
    engine::GameObject* m_Hided_Item = nullptr;
    engine::SpriteRenderer* m_Hided_item_render = nullptr;
    engine::GameObject* m_Cutted_Item = nullptr;
    engine::Vec3 m_cutted_resp_pos{};
    MovePointToPoint* m_Mover = nullptr;
    scr_Rotation_by_Distance* m_Rotator = nullptr;
    engine::Transform* m_Ball_tr = nullptr;
    engine::Vec3 v_ScaleStart{0.6f, 0.6f, 1};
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
    const engine::AudioClip* a_SolomaVal_Spawn = nullptr;
    // How far beyond the right anchor the roll starts, besides the anchor's own 0.25:
    // the roll's half width, so it comes in from wholly off the screen.
    float f_Spawn_Outside = 0;
    // Loose straw flying from under the roll while it is rolled.
    engine::ParticleEmitter* m_Rub_PS = nullptr;
    // The bale's size on the panel against its size on the field.
    float f_Icon_Scale = 0.35f;

    // Length of the glide back to the middle once the roll is firm.
    static constexpr float kCentreTime = 0.1f;
    // How near the middle a firm roll must be to count as rolled back.
    static constexpr float kCentreTolerance = 0.1f;
    // The reveal of the cut bale, then the pause before it goes onto the panel.
    static constexpr float kRevealTime = 0.75f;
    static constexpr float kRevealPause = 1.25f;

    static void RegisterMethods(engine::MethodBuilder<G42_SolomaVal>& m);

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
    void WorkComplite() override;
    void DefaultParent() override;

    // Rubbing progress, 0 to 1.
    float Progress() const;
    // Ready for rubbing: rolled in and not yet firm.
    bool Working() const { return m_enabled; }

    engine::Routine IBallMaked();
    engine::Routine IHide_Hidden();

private:
    void StopRubSound();
    // Rolling one way (1 left, 2 right): its sound loop and the flying straw.
    void StartRub(int _slide, const engine::AudioClip* _clip);
    engine::Routine IShrinkToIcon(float _time);
};
