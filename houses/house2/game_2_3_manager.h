// Screen 2-3, the last of the penguin's house: the igloo is built from ice
// blocks on the side panel and bound with three ropes, then given a window
// and a door. The penguin walks in and thinks of a snowman; the child rolls
// three snowballs to full size, which fly onto the panel, and then puts the
// snowman together. The penguin walks happily home and the house is done.
#pragma once

#include <vector>

#include "houses/common/house_assembly.h"
#include "scene/button_base.h"

class G23_Pinguin;
class TimeScale;

class Game_2_3_manager : public House_Assembly_manager {
    ENGINE_CLASS(Game_2_3_manager, House_Assembly_manager)
public:
    G23_Pinguin* m_Pinguin = nullptr;
    std::vector<G_Following_Item*> m_Items_IceBrix;  // the blocks, then the three ropes
    std::vector<G_Following_Item*> m_Ropes;
    std::vector<TimeScale*> m_RopesScale;
    std::vector<G_Following_Item*> m_Items_Windows;
    std::vector<G_Following_Item*> m_Items_Doors;
    std::vector<engine::GameObject*> m_Windows;
    std::vector<engine::GameObject*> m_Doors;
    int b_Windows = 0;
    std::vector<G_Following_Item*> m_Items_SnowBalls;
    int i_current_snowball = 0;
    bool b_TakeBall = false;
    std::vector<G_Following_Item*> m_Items_SnowManParts;

    // Job counts at which the stages change.
    static constexpr int kBlocksDone = 10;
    static constexpr int kRopesDone = 13;
    static constexpr int kWindowNext = 14;
    static constexpr int kDoorNext = 15;
    static constexpr int kBallsDone = 18;
    static constexpr int kSnowmanDone = 29;

    static void RegisterMethods(engine::MethodBuilder<Game_2_3_manager>& m);

    void Init_AtStart() override;
    void ItemTaken() override;
    void ItemFree() override;
    void JobComplite() override;
    void NextButton() override;
    void Taken() override;
    void Complite(std::string _string, bool _value) override;
    void FinishGame() override;
    void BackButton() override;
    void DisableManager() override;
    bool StepHint(IdleGesture& out) override;

    void RandomizePanelItems();
    void SetWindow(CButton_Prm _prm);
    void SetDoor(CButton_Prm _prm);

    engine::Routine IActivate() override;
    engine::Routine IDealyedIceBrixComplited();
    engine::Routine IDealyedSnowBallsComplited();
    engine::Routine IWin();
    engine::Routine INextGameDelayed() override;

    // The snowball being rolled, or none.
    G_Following_Item* CurrentSnowBall() const;
};
