// Screen 4-1, the jerboa's ears of grain: ears sway in the field, the jerboa
// hops in and the paw brings a basket. Each tap on an ear shakes it and sends
// one of its seeds flying into the basket. After the tenth seed a gust of
// wind bends the ears, tips the basket over and scatters the seeds on the
// ground; the jerboa is sad and thinks of a house, and Next leads on.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "scene/game_manager.h"

class G12_Lapa;
class G31_Rabbit;
class G33_Basket;
class G41_Spica;
class SpriteObjAnimation;
namespace engine {
class AudioClip;
}

class Game_4_1_manager : public Game_Manager {
    ENGINE_CLASS(Game_4_1_manager, Game_Manager)
public:
    G12_Lapa* m_Lapa = nullptr;
    G31_Rabbit* m_Jerboa = nullptr;
    SpriteObjAnimation* m_Wind = nullptr;
    std::vector<G41_Spica*> m_Spicas;
    std::vector<float> m_Spices_Z;
    engine::Vec3 v_Angle_Z{-20, 0, 1};
    G33_Basket* m_Basket = nullptr;
    float f_Basket_Z_angle = -60;
    engine::Vec2 v_Seeds_Y{-0.68f, -0.73f};
    float f_Seeds_Rot_Speed = 10;
    engine::Quat q_Seeds_rot{};
    std::vector<engine::Vec3> v_Seeds_old_pos;
    std::vector<engine::Vec3> v_Seeds_new_pos;
    const engine::AudioClip* a_Wing_sound = nullptr;
    const engine::AudioClip* a_Seeds_sound = nullptr;
    // Where the Next button slides in: off screen and on screen, from the right anchor.
    engine::Vec3 v_NextOffset{1.5f, -1.0f, 0};
    // Spilt seeds lie in front of the tipped basket at this sorting order (0 keeps theirs).
    int i_Seeds_Order = 0;

    // Seeds sent at which the wind comes.
    static constexpr int kSeedsForWind = 10;

    static void RegisterMethods(engine::MethodBuilder<Game_4_1_manager>& m);

    void Init() override;
    void Init_AtStart() override;
    void JobComplite() override;
    void BackButton() override;
    void DisableManager() override;
    bool StepHint(IdleGesture& out) override;

    // An ear that still answers a tap, for hints and bots; nullptr when none.
    G41_Spica* ReadyEar() const;

    engine::Routine IActivate() override;
    engine::Routine IWind();

private:
    void ShowTapHelp();
};
