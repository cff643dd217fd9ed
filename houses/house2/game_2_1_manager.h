// Screen 2-1, the first of the penguin's house: fishing through the ice.
// The view slides from the camp down to the fishing hole; each touch casts
// the penguin's line, and a fish caught from above lands on the ice and
// counts on the bar. After enough catches the view slides back, the penguin
// shivers with cold and dreams of a house, and Next leads on to 2-2.
#pragma once

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "scene/game_manager.h"

namespace engine {
class Sprite;
}
class Game_2_1_Fish_manager;
class G21_Pinguin;
class g_11_ProgressBar;

class Game_2_1_manager : public Game_Manager {
    ENGINE_CLASS(Game_2_1_manager, Game_Manager)
public:
    Game_2_1_Fish_manager* m_Fish_manager = nullptr;
    G21_Pinguin* m_Pinguin = nullptr;
    engine::Vec2 v_Ortho_timer{1, 1};
    engine::Transform* m_Map_tr = nullptr;
    engine::Vec3 v_Map_start_pos{1, 1, 1};
    engine::Vec3 v_Map_fish_pos{0, 0, 0};
    int i_Need_Fish = 10;
    g_11_ProgressBar* m_Progress_Bar = nullptr;
    // What the bar shows it counts on this screen.
    const engine::Sprite* m_Progress_Icon = nullptr;

    static void RegisterMethods(engine::MethodBuilder<Game_2_1_manager>& m);

    void Init_AtStart() override;
    void ActivateControl() override;
    void JobComplite() override;
    void DisableManager() override;
    void BackButton() override;
    // While the line swings ready: a tap on the water.
    bool StepHint(IdleGesture& out) override;
    void Win();

    engine::Routine ICameraScale();
    engine::Routine IWin();

private:
    // The view slides over v_Ortho_timer.y seconds.
    engine::Routine ISlideMap(engine::Vec3 from, engine::Vec3 to);
};
