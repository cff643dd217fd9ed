// Screen 1-2: the view zooms in on the palms and the helper paw brings the
// first tool; the child drags it onto the glowing line of each leaf in turn
// and the tool cuts along it. After the last leaf the banana bunch drops, the
// paw takes the tool back, the view slides down to the trunks and the paw
// brings the second tool for the timber. After the last trunk the paw takes
// that tool too, the view zooms out and the Next button leads on to 1-3.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "scene/game_manager.h"

class G12_Lapa;
class G12_Line;
class G12_Leaf;

class Game_1_2_manager : public Game_Manager {
    ENGINE_CLASS(Game_1_2_manager, Game_Manager)
public:
    engine::Vec2 v_Ortho_timer{1, 1};
    engine::Transform* m_Map_tr = nullptr;
    engine::Vec3 v_Map_start_pos{1, 1, 1};
    engine::Vec3 v_Map_leaf_pos{0, 0, 0};
    engine::Vec3 v_Map_start_scale{1, 1, 1};
    engine::Vec3 v_Map_leaf_scale{1.2f, 1.2f, 1.2f};
    engine::Transform* m_Sea = nullptr;
    engine::Vec3 v_Sea_move_speed{-0.2f, 0, 0};
    int i_frame_count = 0;
    int i_frame_count_max = 50;
    std::vector<engine::Transform*> m_Waves;
    float f_wave_x = 0;
    float f_wave_delta_x = 5.55f;
    G12_Lapa* m_Lapa = nullptr;
    std::vector<G12_Line*> m_Lines_Leaf;
    G12_Leaf* m_Bananas = nullptr;
    std::vector<G12_Line*> m_Lines_Timbers;
    // Where the help hand starts and ends its drag: moved to hold the tool
    // and bring its cutting point onto the first line before it shows.
    engine::Transform* m_Help_From = nullptr;
    engine::Transform* m_Help_Target = nullptr;

    static void RegisterMethods(engine::MethodBuilder<Game_1_2_manager>& m);

    void Init_AtStart() override;
    void ActivateControl() override;
    void Event1_On_Screen() override;
    void ItemTaken() override;
    void ItemFree() override;
    void JobComplite() override;
    void BackButton() override;
    void Taken() override;
    void LateUpdate() override;
    // While a tool waits at the paw: its drag onto the current line.
    bool StepHint(IdleGesture& out) override;

    void RandomizeLeafsLine();
    void NewWave();
    // The line the current job cuts, or nullptr once every line is cut.
    G12_Line* CurrentLine() const;

    engine::Routine ILeafScale();
    engine::Routine IDealyedAllLeafsComplited();
    engine::Routine IDealyedAllTimbersComplited();

private:
    // Moves the map from one view to another over v_Ortho_timer.y.
    engine::Routine IMoveMap(engine::Vec3 pos0, engine::Vec3 pos1, engine::Vec3 scale0, engine::Vec3 scale1);
};
