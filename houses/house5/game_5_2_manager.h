// Screen 5-2, the start of the cow's building work: the cow stands sadly by
// the broken wall of her barn and a toolbox waits; a tap on it (or on the
// hand pointing at it) starts the work, and the screen moves on to the wall.
#pragma once

#include "engine/core/routine.h"
#include "scene/game_manager.h"

namespace engine {
class AudioClip;
}

class G51_Cow;

class Game_5_2_manager : public Game_Manager {
    ENGINE_CLASS(Game_5_2_manager, Game_Manager)
public:
    const engine::AudioClip* a_Play_sound = nullptr;
    // The cow by her broken barn, sad and dreaming of it whole.
    G51_Cow* m_Cow = nullptr;

    void Init_AtStart() override;
    void StartGame() override;
    void BackButton() override;

    engine::Routine IActivate() override;
    engine::Routine INextGameDelayed() override;
};
