// The honey side of screen 6-1: hives whose roofs slide open at a tap, the
// honeycomb frames the child drags from them into the extractor, the
// extractor with its crank turned by circling the ring of arrows, and the jar
// the honey flows into.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/physics/physics_2d.h"
#include "input/g_following_item.h"
#include "input/touch_receiver.h"

namespace engine {
// Only pointers to these types are held here, so forward declarations are enough; code that calls
// into them needs their full headers.
class Camera;
class ParticleEmitter;
class SpriteRenderer;
}  // namespace engine
class TimeScale;
class SinColorBlinkers;
class G61_HonetBucket;
class G61_Banka;

// When the bees are gone, the manager's IBeesComplite sets b_OnGesture and enables the collider.
// From then on StepHint takes a set b_OnGesture as the sign that this roof still waits for its
// tap.
class G61_Hive : public G_Following_Item {
    ENGINE_CLASS(G61_Hive, G_Following_Item)
public:
    engine::Transform* m_Bee_point = nullptr;
    TimeScale* m_TimeScale = nullptr;
    SinColorBlinkers* m_Blinker = nullptr;
    engine::Transform* m_Rooth = nullptr;
    // Point 1 repeats the closed roof's local position and point 2 holds the open pose, tilt
    // included. Both sit beside the roof under the same parent, so they follow the hive when it
    // pulses or zooms.
    engine::Transform* m_rooth_point_1 = nullptr;
    engine::Transform* m_rooth_point_2 = nullptr;
    float f_RoothTime = 1;

    void Init_AtStart() override;
    void OnGesture(const CGesture& gesture) override;
    engine::Routine IRoothSlide(bool _open);
};

class G61_Sota : public G_Following_Item {
    ENGINE_CLASS(G61_Sota, G_Following_Item)
public:
    // The manager reads two of these states: full combs are the ones it unlocks and hints at, and
    // a comb in toBucket2 keeps its b_mayTaken while the others are locked.
    enum class EState : int { full = 0, toBucket1 = 1, toBucket2 = 2, fromBucket = 3, empty = 4 };

    engine::Vec3 m_ItemOffset_2{};
    engine::Transform* m_Honey = nullptr;
    engine::Transform* m_Honey_Point_1 = nullptr;
    // It lies one honey height below point 1, so between the two points the honey sinks by its
    // full height behind the mask window.
    engine::Transform* m_Honey_Point_2 = nullptr;
    SinColorBlinkers* m_Blinker = nullptr;
    EState m_state = EState::full;
    G61_HonetBucket* m_honey_bucket = nullptr;
    engine::Vec3 m_Item_Point{};
    engine::Vec3 m_Resp_Point_2{};
    engine::Vec3 v_itemcontroller_pos{};
    // Its pictures and the sorting orders they take in the hive and out of it:
    // in its slot the comb sits behind the hive's front, on its way in front of everything.
    std::vector<engine::SpriteRenderer*> m_Renders;
    int i_order_in_slot = 0;
    int i_order_out = 0;

    static void RegisterMethods(engine::MethodBuilder<G61_Sota>& m);
    void Init() override;
    void Init_AtStart() override;
    void Activate() override;
    void Taken() override;
    void ItemFree() override;
    void On_Resp() override;
    void On_Target_Position() override;
    void Work(float value) override;
    void WorkComplite() override;

    engine::Routine ITaken();
    engine::Routine I_FollowToRespPoint_2();

private:
    void Order(int base);
};

class G2_Arrows : public TouchReceiver {
    ENGINE_CLASS(G2_Arrows, TouchReceiver)
public:
    engine::Camera* m_Camera = nullptr;
    // The builder sets this to the extractor, which in turn keeps the ring in m_Arrows, so the two
    // are wired both ways.
    G_Following_Item* m_target_script = nullptr;
    engine::Transform* m_Sprite = nullptr;
    engine::SpriteRenderer* m_SpriteRender = nullptr;
    bool m_Slided = false;
    float f_rot_speed = -1;
    engine::Quat q_rot_speed{};
    bool b_Use_Scale = true;
    engine::Vec3 f_scale{1, 0.5f, 1};
    bool b_decrise = true;
    float f_current_scale = 1;
    engine::Vec3 v_start_scale{1, 1, 1};
    engine::Vec2 m_lastGesturePos{111, 111};
    // Bit 13, the value 8192, selects the layer on which the builder puts the ring's circles. If
    // that layer number changes, this mask has to change with it, or it no longer selects the
    // ring.
    int m_ArrowCollidersMask = 1 << 13;
    engine::RaycastHit2D hitInfo{};

    void Init() override;
    void Init_AtStart() override;
    void OnGesture(const CGesture& gesture) override;
    void StartRotation();
    void EndRotation();
    void ReinitScale();
    void SetRotationSpeed(float _speed);

private:
    engine::Vec2 WorldPoint(engine::Vec2 screen);
    bool OnRing(engine::Vec2 p);
};

class G61_HonetBucket : public G_Following_Item {
    ENGINE_CLASS(G61_HonetBucket, G_Following_Item)
public:
    engine::Transform* m_Sota_Point_1 = nullptr;
    engine::Transform* m_Sota_Point_2 = nullptr;
    engine::GameObject* m_HoneyMask = nullptr;
    engine::Transform* m_Handle = nullptr;
    float f_Handle_angle = 1080;
    int i_nums_of_rotate = 0;
    // The builder raises this to 120, so the default of 36 does not hold on this screen.
    int i_Rotates_needs = 36;
    G2_Arrows* m_Arrows = nullptr;
    // While this is set, StepHint asks for circling instead of another comb, so it has to be null
    // again before the next drag can be hinted.
    G61_Sota* m_Sota = nullptr;
    engine::SpriteRenderer* m_Cap = nullptr;
    engine::ParticleEmitter* m_Honey_PS = nullptr;
    G61_Banka* m_Banka = nullptr;
    bool b_sound_enable = false;
    int i_false_counter = 0;
    int i_false_counterMax = 4;

    static void RegisterMethods(engine::MethodBuilder<G61_HonetBucket>& m);
    void Init() override;
    void Init_AtStart() override;
    void On_Screen() override;
    void WorkSetup(bool value) override;
    void WorkCancel() override;
    void SotaInside(G61_Sota* _sota);
    // The manager's StartHoney calls this at most once between two runs of its Init_AtStart, and
    // only at job count 18. The closing routine starts when the count then reaches 19.
    void HoneyFlow();
    engine::Routine IHoneyFlow();

private:
    void CrankSoundOff();
};

class G61_Banka : public G_Following_Item {
    ENGINE_CLASS(G61_Banka, G_Following_Item)
public:
    // The index is the fill level: the builder adds the jar pictures in order from level 0 up.
    std::vector<engine::GameObject*> m_Bankas;
    int i_counter = 0;

    void Init() override;
    void Init_AtStart() override;
    void Item_Move_On_Screen() override;
    void SetBanka();
    void BankaNext();
};
