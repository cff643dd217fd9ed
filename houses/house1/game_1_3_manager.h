// Screen 1-3, the last of the monkey's house: the monkey runs in, and the
// child builds its house from parts on the side panel — eight sticks of the
// frame, nine wall pieces, five roof leaves and the rope that ties them —
// then picks a wall colour, a window and a door. The monkey runs into its
// house, the celebration plays and the game returns to the house choice.
#pragma once

#include <vector>

#include "houses/common/house_assembly.h"
#include "scene/button_base.h"

namespace engine {
class SpriteRenderer;
}
class G13_Monkey;
class TimeScale;

class Game_1_3_manager : public House_Assembly_manager {
    ENGINE_CLASS(Game_1_3_manager, House_Assembly_manager)
public:
    G13_Monkey* m_Monkey = nullptr;
    std::vector<G_Following_Item*> m_Items_Sticks;
    std::vector<G_Following_Item*> m_Items_Puzzles;
    std::vector<G_Following_Item*> m_Items_Leafs;
    std::vector<G_Following_Item*> m_Items_Colors;
    std::vector<G_Following_Item*> m_Items_Windows;
    std::vector<G_Following_Item*> m_Items_Doors;
    std::vector<engine::SpriteRenderer*> m_Puzzles_Walls;
    std::vector<engine::GameObject*> m_Windows_1;
    std::vector<engine::GameObject*> m_Windows_2;
    std::vector<engine::GameObject*> m_Windows_3;
    std::vector<engine::GameObject*> m_Windows_4;
    std::vector<engine::GameObject*> m_Doors;
    G_Following_Item* m_Rope = nullptr;
    TimeScale* m_RopeScale = nullptr;
    int b_Color = 0;

    // Job counts at which a phase ends, and at which the rope may be taken.
    static constexpr int kSticksDone = 8;
    static constexpr int kPuzzlesDone = 17;
    static constexpr int kRopeFree = 22;
    static constexpr int kLeafsDone = 23;

    static void RegisterMethods(engine::MethodBuilder<Game_1_3_manager>& m);

    void Init_AtStart() override;
    void ItemTaken() override;
    void ItemFree() override;
    void JobComplite() override;
    void NextButton() override;
    void FinishGame() override;
    void BackButton() override;
    void DisableManager() override;
    // A part on the panel: its drag to its outline; a choice: a tap on one; then Next.
    bool StepHint(IdleGesture& out) override;

    void RandomizePanelItems();
    using Game_Manager::SetColor;
    void SetColor(CButton_Prm _prm);
    void SetWindow(CButton_Prm _prm);
    void SetDoor(CButton_Prm _prm);

    engine::Routine IActivate() override;
    engine::Routine IDealyedSticksComplited();
    engine::Routine IDealyedPuzzlesComplited();
    engine::Routine IDealyedLeafsComplited();
    engine::Routine INextGameDelayed() override;
};
