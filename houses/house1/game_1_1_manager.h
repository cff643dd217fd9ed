// Screen 1-1: bananas drop from three palms and the child steers the monkey
// with a held finger to catch them in its basket. After enough catches the
// weather turns, the monkey is sad in the rain and dreams of a house, and the
// Next button leads on to 1-2.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "scene/game_manager.h"

namespace engine {
class SpriteRenderer;
class ParticleEmitter;
class AudioClip;
}  // namespace engine
class g_11_Monkey;
class g_11_Banan;
class g_11_ProgressBar;
class SinRotateAccelerator;

class Game_1_1_manager : public Game_Manager {
    ENGINE_CLASS(Game_1_1_manager, Game_Manager)
public:
    g_11_Monkey* m_Monkey = nullptr;
    std::vector<engine::Transform*> m_Banan_resp_points;
    std::vector<engine::Transform*> m_resp_point_temp;
    std::vector<SinRotateAccelerator*> m_Banan_Acels;
    std::vector<g_11_Banan*> m_Bananas;
    engine::Vec2 v_Time_Resp_Banan{1, 1};
    float w_resp_banan = 1;
    int i_Need_Bananas = 10;
    // Height of the steering hand of the idle hint: above the sand, inside the monkey's touch zone.
    static constexpr float kHintY = -2.6f;
    g_11_ProgressBar* m_Progress_Bar = nullptr;
    engine::Transform* m_Sea = nullptr;
    engine::Vec3 v_Sea_move_speed{-0.2f, 0, 0};
    int i_frame_count = 0;
    int i_frame_count_max = 50;
    std::vector<engine::Transform*> m_Waves;
    float f_wave_x = 0;
    float f_wave_delta_x = 5.55f;
    engine::SpriteRenderer* m_Sky_Render = nullptr;
    engine::Color m_Sky_Color_grey{0.5f, 0.55f, 0.62f, 1};
    std::vector<engine::Transform*> m_Clouds;
    std::vector<engine::Vec3> m_Clouds_start_pos;
    std::vector<engine::Vec3> m_Clouds_end_pos;
    float f_Clouds_Time = 2;
    engine::ParticleEmitter* m_Rain_ps = nullptr;
    const engine::AudioClip* a_Banan_resp_sound = nullptr;
    const engine::AudioClip* a_Rain_and_Thunder_sound = nullptr;
    // Beach pictures that dim with the sky (to this colour) as the storm comes.
    std::vector<engine::SpriteRenderer*> m_Storm_Dimmed;
    engine::Color m_Storm_Dim_Color{0.72f, 0.74f, 0.8f, 1};

    static void RegisterMethods(engine::MethodBuilder<Game_1_1_manager>& m);

    void Init() override;
    void Init_AtStart() override;
    void ActivateControl() override;
    void JobComplite() override;
    void BackButton() override;
    void DisableManager() override;
    void LateUpdate() override;
    // While bananas are still needed: a held finger steering the monkey.
    bool StepHint(IdleGesture& out) override;

    engine::Routine IStartResp();
    engine::Routine IRespBanan();
    engine::Routine IWin();
    engine::Transform* GetRespPoint();
    void NewWave();
    void Win();
};
