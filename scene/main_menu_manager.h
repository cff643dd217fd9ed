// Manager of the main menu: birdsong, the side buttons sliding in, and the
// play button switching to the house choice.
#pragma once

#include "scene/game_manager.h"

namespace engine {
class AudioClip;
}

class Main_Menu_manager : public Game_Manager {
    ENGINE_CLASS(Main_Menu_manager, Game_Manager)
public:
    const engine::AudioClip* a_Birds_sound = nullptr;

    static void RegisterMethods(engine::MethodBuilder<Main_Menu_manager>& m);
    void Init_AtStart() override;
    void ActivateControl() override;
    void PlayGame();
    void ExitGame();
    void SiteLink();
    void ScoreLink();
    engine::Routine IPlayGame();
};
