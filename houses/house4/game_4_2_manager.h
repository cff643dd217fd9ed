// Screen 4-2, the jerboa's straw: three times a loose roll of straw rolls in
// and the child rubs it left and right until it is firm and back in the
// middle; the paw brings scissors, the child drops them on the bale's
// cutting line and they snip round it; the loose straw falls away, the paw
// takes the scissors back and the bale jumps onto the side panel. Then the
// child builds the straw house from three parts, the jerboa comes to look,
// and the child picks a window and then a door, each confirmed with Next.
#pragma once

#include <vector>

#include "houses/common/house_assembly.h"
#include "scene/button_base.h"

class G12_Lapa;
class G31_Rabbit;
class G42_SolomaVal;

class Game_4_2_manager : public House_Assembly_manager {
    ENGINE_CLASS(Game_4_2_manager, House_Assembly_manager)
public:
    G12_Lapa* m_Lapa = nullptr;
    G31_Rabbit* m_Jerboa = nullptr;
    std::vector<G_Following_Item*> m_Items_SolomaBalls;
    int i_current_snowball = 0;
    bool b_TakeBall = false;
    std::vector<G_Following_Item*> m_Items_HouseParts;
    std::vector<G_Following_Item*> m_Items_Windows;
    std::vector<G_Following_Item*> m_Items_Doors;
    std::vector<engine::GameObject*> m_Windows;
    std::vector<engine::GameObject*> m_Doors;
    int b_Windows = 0;

    // The counts at which the stages change: each roll is cut (odd) and its
    // bale goes onto the panel (even); then the house parts are placed.
    static constexpr int kBalesDone = 6;
    static constexpr int kHouseDone = 9;

    static void RegisterMethods(engine::MethodBuilder<Game_4_2_manager>& m);

    void Init_AtStart() override;
    void Event1_On_Screen() override;
    void ItemTaken() override;
    void ItemFree() override;
    void JobComplite() override;
    using Game_Manager::Complite;
    void Complite(std::string _string, bool _value) override;
    void Taken() override;
    void NextButton() override;
    void BackButton() override;
    void DisableManager() override;

    bool StepHint(IdleGesture& out) override;

    void SetWindow(CButton_Prm _prm);
    void SetDoor(CButton_Prm _prm);

    // The roll being worked, or nullptr.
    G42_SolomaVal* CurrentBall() const;

    engine::Routine IActivate() override;
    engine::Routine IDelayedHand();
    engine::Routine INextBall();
    engine::Routine IBuildHouse();
    engine::Routine IHouseComplited();
    engine::Routine INextGameDelayed() override;

private:
    void ResetRolls();
    void HideAll();
    // The hand asking for the scissors on the cutting line, at their first arrival.
    void ShowScissorsHelp();
    // The panel has left with a bale before the paw had the scissors back.
    bool panelGoneWithBall_ = false;
};
