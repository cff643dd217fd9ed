// Screen 5-2-1: the broken wall of the cow's barn. Four brick panels come on
// the side panel and the child drops each into the hole; the whole wall
// stands again. Then the trowel comes with its bucket of plaster, and the
// child rubs plaster over the wall, the trowel going back to its bucket
// whenever its load runs out or it is let go; then the roller does the same
// with paint. The painted wall leads straight on to the carpentry screen.
#pragma once

#include <vector>

#include "engine/core/routine.h"
#include "houses/common/house_assembly.h"
#include "scene/idle_help.h"

class G13_Panel_RightSide;
class G_Helper;
class G51_Kelma;
class G51_Brush;
class G51_WallTool;

class Game_5_2_1_manager : public House_Assembly_manager {
    ENGINE_CLASS(Game_5_2_1_manager, House_Assembly_manager)
public:
    engine::GameObject* m_Wall_old = nullptr;
    std::vector<G_Following_Item*> m_Items_Puzzles;
    std::vector<G_Helper*> m_Puzzle_Helpers;
    engine::GameObject* m_Wall_new = nullptr;
    G51_Kelma* m_Kelma = nullptr;
    G51_Brush* m_Brush = nullptr;
    // The faint outlines of the hole's places, shown until the wall stands.
    engine::GameObject* m_Puzzle_Outlines = nullptr;
    // The ends of the help hand: a drag for a panel, a rub over the wall for a tool.
    engine::Transform* m_Help_From = nullptr;
    engine::Transform* m_Help_To = nullptr;
    std::vector<engine::Transform*> m_Help_Rub;

    static void RegisterMethods(engine::MethodBuilder<Game_5_2_1_manager>& m);

    void Init_AtStart() override;
    void BackButton() override;
    void Event2_Off_Screen() override;
    void JobComplite() override;
    void Complite(std::string _string, bool _value) override;
    void Update() override;
    bool StepHint(IdleGesture& out) override;

    void RandomizePanelItems();
    // The tool of the current stage, or null before the wall stands and after both jobs.
    G51_WallTool* CurrentTool() const;
    // The hint of the current stage: a panel into the hole, or a tool rubbed over the wall.
    void ShowHint();
    // The panel to place now and the drag that places it; false when none waits.
    bool PieceDrag(engine::Vec3& from, engine::Vec3& to) const;

    engine::Routine IActivate() override;
    engine::Routine IPuzzlesComplited();
    engine::Routine IFinish();

private:
    bool toolHintShown_ = false;
};
