// The insect panel of screen 6-2: a close-up of the log's bark pops up, and
// bark beetles peep out of its holes in waves, each wave at holes of its own
// (never the last hole of the wave before), until the child has caught them
// all with taps.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/physics/physics_2d.h"
#include "input/touch_receiver.h"
#include "scene/game_obj_base.h"
#include "sound/sound_manager.h"

namespace engine {
class AudioClip;
class BoxCollider2D;
class Camera;
}  // namespace engine
class TimeScale;
class Local_move;
class SpriteObjAnimation;

class G31_Bug : public GameObj_Base {
    ENGINE_CLASS(G31_Bug, GameObj_Base)
public:
    engine::BoxCollider2D* m_Collider = nullptr;
    TimeScale* m_time_scale = nullptr;
    Local_move* m_localMove = nullptr;
    SpriteObjAnimation* m_Fly_Animator = nullptr;
    engine::GameObject* g_Fly = nullptr;
    engine::GameObject* g_Die = nullptr;
    const engine::AudioClip* a_Spawn = nullptr;
    const engine::AudioClip* a_Kill = nullptr;
    int b_Ready = 0;  // 0 appearing, 1 can be caught, 2 caught

    using GameObj_Base::Spawn;

    void Init_AtStart() override;
    void Spawn(engine::Transform* _spawn);
    void Killed();
    engine::Routine I_Ready_for_Killing();
    engine::Routine IKilled();
};

class Game_62_Bugs_Manager : public GameObj_Base {
    ENGINE_CLASS(Game_62_Bugs_Manager, GameObj_Base)
public:
    std::vector<G31_Bug*> m_bugs;

    void Init() override;
    void Init_AtStart() override;
    void SpawnBug(engine::Transform* _spawnPoint);
};

class Game_62_Popup_Panel_game : public TouchReceiver {
    ENGINE_CLASS(Game_62_Popup_Panel_game, TouchReceiver)
public:
    Game_62_Bugs_Manager* m_Bugs_manager = nullptr;
    ESound a_On_Sound = ESound::Panel_On_Screen;
    ESound a_Off_Sound = ESound::Panel_Off_Screen;
    engine::Camera* m_Camera = nullptr;
    TimeScale* m_TimeScale = nullptr;
    std::vector<engine::Transform*> m_resp_points;
    std::vector<bool> b_resp_enable;
    std::vector<int> i_waves_bug_num;
    int i_current_wave = 0;
    int i_current_bugs = 0;
    int i_last_resp = -1;
    float f_prestart_time = 1;
    float f_middle_Bug_delay = 0.15f;
    float w_bug_delay = 0.15f;
    int m_BugMask = 1 << 14;
    engine::RaycastHit2D hitInfo{};

    void Init() override;
    void Init_AtStart() override;
    using GameObj_Base::Spawn;
    void Spawn() override;
    void OnGesture(const CGesture& gesture) override;
    int GetFreeRespPoint();
    void KillBug();
    // The wave is caught: the next one after a pause, or the job after the last.
    void WaveOver();
    void DisablePanel();
    engine::Routine IDelayStart();
    engine::Routine IGenerate();
};
