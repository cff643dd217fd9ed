// The things of screen 2-2: a brick mould that is placed on its outline,
// filled, frozen and broken to free its brick; the pail that is dipped in
// the hole and poured into a mould; the hole; the thermometer whose column
// drops with the cold; and a group of particle bursts played together.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "input/g_following_item.h"
#include "scene/game_obj_base.h"

namespace engine {
// These types appear here only behind pointers, so forward declarations are enough and the header
// pulls in none of their own headers.
class SpriteRenderer;
class ParticleEmitter;
class TextLabel;
class AudioClip;
}  // namespace engine
class G_Helper;
class G13_Panel_RightSide;
class UI_Button_Move;
class TimeScale;
class Game_Manager;

// The manager drives the freezing from outside: it calls WorkSetup(true) once on each mould, then
// Work with a rising value, and ends with Work(1).
class G22_Form_For_Brix : public G_Following_Item {
    ENGINE_CLASS(G22_Form_For_Brix, G_Following_Item)
public:
    // The manager hints at a tap only for a mould in state ice that also has b_OnGesture set.
    enum class EState : int { none = 0, placed = 1, water = 2, ice = 3 };

    engine::GameObject* m_Icon = nullptr;
    engine::GameObject* m_Work = nullptr;
    engine::GameObject* m_IceBrix = nullptr;
    G_Helper* m_Helper = nullptr;
    G13_Panel_RightSide* m_Panel = nullptr;
    engine::Transform* m_Point_Water = nullptr;
    engine::SpriteRenderer* m_Sprite_Water = nullptr;
    engine::SpriteRenderer* m_Sprite_Ice = nullptr;
    // Local heights of the water inside m_Work. The scene puts the low end in x and the high end
    // in y.
    engine::Vec2 v_Water_Y_range{};
    float f_Water_Y = 0;
    EState e_State = EState::none;

    void Init() override;
    void Init_AtStart() override;
    void ItemCarriedOn() override;
    void Taken() override;
    void On_Resp() override;
    void ItemFree() override;
    void On_Target_Position() override;
    void WorkSetup(bool _value) override;
    void Work(float value) override;
    void ItemControllerTouched() override;

private:
    // While carried the mould is drawn over the panel; placed, among the scene.
    void CarriedInFront(bool front);
    std::vector<engine::SpriteRenderer*> workRenders_;
};

// Holds no logic, only two anchors that the scene sets 0.25 above and 0.7 below the centre of the
// hole.
class G22_Prorub : public engine::Component {
    ENGINE_CLASS(G22_Prorub, engine::Component)
public:
    engine::Transform* m_Point_0 = nullptr;
    engine::Transform* m_Point_2 = nullptr;
};

class G22_Vedro : public G_Following_Item {
    ENGINE_CLASS(G22_Vedro, G_Following_Item)
public:
    // The manager can point a finger at the pail only in none (drag it to the hole) and in watered
    // (drag it to a mould). In every other state it places no pail hint.
    enum class EState : int {
        none = 0,
        toIceHole0_1 = 1,
        toIceHole2 = 2,
        toIceHole0_2 = 3,
        watered = 4,
        toForm = 5,
        flow = 6
    };

    std::vector<engine::SpriteRenderer*> m_renderers;
    engine::Transform* m_Water_tr = nullptr;
    engine::Vec2 v_Water_Y_range{};
    engine::GameObject* PS_Water = nullptr;
    engine::Transform* m_Pivot_tr = nullptr;
    engine::Vec2 v_Pivot_Z_angle{0, 65};
    // Three durations for the pour. The scene replaces these defaults with 0.3, 1.1 and 0.3.
    engine::Vec3 f_FlowWaterTime{0.25f, 1, 0.25f};
    EState e_State = EState::none;
    G22_Prorub* m_IceHole = nullptr;
    G22_Form_For_Brix* m_Form_Brix = nullptr;
    const engine::AudioClip* a_Flow_Water = nullptr;
    // The mask group of the hole that hides the dipped part.
    int i_Hole_Mask_Group = 1;

    static void RegisterMethods(engine::MethodBuilder<G22_Vedro>& m);

    void Init_AtStart() override;
    void ItemCarriedOn() override;
    void Taken() override;
    void ItemFree() override;
    void On_Resp() override;
    void On_Target_Position() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    engine::Routine IFlowWaterToForm();

private:
    void SetWater(float full);  // 0 empty, 1 full
    void Masked(bool inHole);
    void FlyBack();
    bool DropFits(ETarget kind);
};

class G22_Termometr : public GameObj_Base {
    ENGINE_CLASS(G22_Termometr, GameObj_Base)
public:
    UI_Button_Move* m_UI_Move = nullptr;
    engine::TextLabel* m_Text = nullptr;
    engine::Vec2 v_Text_Range{};
    engine::Vec2 v_Text_Y_pos{};
    TimeScale* m_TextScale = nullptr;
    engine::Transform* m_Line = nullptr;
    engine::SpriteRenderer* m_Render = nullptr;
    // The scene gives 1 and 0.22 here, so the column ends at about a fifth of its starting scale.
    engine::Vec2 v_Scale_Range{1, 1};
    engine::Color m_Color_start{};
    engine::Color m_Color_end{};
    engine::Color m_Color_40{};
    engine::GameObject* m_minus40 = nullptr;
    float f_time_scale = 2;
    // The scene points this at the manager of screen 2-2, whose Complite starts the snow and the
    // freezing when it gets "Thermo" with true.
    Game_Manager* m_game_manager = nullptr;
    const engine::AudioClip* a_Temperature_down = nullptr;

    static void RegisterMethods(engine::MethodBuilder<G22_Termometr>& m);

    void Init_AtStart() override;
    using GameObj_Base::Spawn;
    // Called by the manager when the off-screen event arrives with twelve jobs done.
    void Spawn() override;
    using GameObj_Base::Complite;
    // Called by the manager once every mould has had its final Work(1), and before the panel is
    // sent in again.
    void Complite() override;
    engine::Routine ISetScale();

private:
    void Show(float t);
};

class G22_PS_mass : public GameObj_Base {
    ENGINE_CLASS(G22_PS_mass, GameObj_Base)
public:
    // Not owned here: these are components on child objects, which the scene adds to the list.
    std::vector<engine::ParticleEmitter*> m_PS;
    // The manager moves this object to the broken mould first and then calls Play. The emitters
    // simulate in world space, so pieces still flying from an earlier burst do not jump along with
    // the group.
    void Play();
};
