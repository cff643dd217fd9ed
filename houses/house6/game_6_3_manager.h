// Screen 6-3, the bear's cabin: the child drags the footing and the log
// walls from the side panel onto their places, then the roof and, last, the
// chimney, each of which waits (glowing on the panel) until the parts before
// it are in. The panel leaves and the saw comes to cut the window and the
// door out of the wall. Then the panel offers windows (a tap puts one in the
// wall) and, after Next, doors; the second Next leads to the garden, 6-4.
#pragma once

#include <vector>

#include "houses/common/house_assembly.h"
#include "scene/button_base.h"

class TimeScale;
class G_Following_Item;
class G52_Saw;
class G52_WoodPiece;

class Game_6_3_manager : public House_Assembly_manager {
    ENGINE_CLASS(Game_6_3_manager, House_Assembly_manager)
public:
    std::vector<G_Following_Item*> m_Items_HouseParts;
    G_Following_Item* m_Rooth = nullptr;
    TimeScale* m_RoothScale = nullptr;
    G_Following_Item* m_Dimohod = nullptr;
    TimeScale* m_DimohodScale = nullptr;
    G52_Saw* m_Saw = nullptr;
    std::vector<G_Following_Item*> m_Items_Windows;
    std::vector<G_Following_Item*> m_Items_Doors;
    std::vector<engine::GameObject*> m_Windows;
    std::vector<engine::GameObject*> m_Doors;
    int b_Windows = 0;

    // The wall pieces the saw cuts out and the openings behind them: shown from the saw's stage on.
    engine::GameObject* m_CutSite = nullptr;
    std::vector<G52_WoodPiece*> m_CutPieces;
    // Where the help hands start and end; placed when each hint starts.
    engine::Transform* m_Help_From = nullptr;
    engine::Transform* m_Help_To = nullptr;

    // Job counts: the roof may be taken, the chimney may be taken, the parts are done, the cuts are done.
    static constexpr int kRoofFree = 4;
    static constexpr int kChimneyFree = 5;
    static constexpr int kPartsDone = 6;
    static constexpr int kCutsDone = 8;

    static void RegisterMethods(engine::MethodBuilder<Game_6_3_manager>& m);

    void Init_AtStart() override;
    void NextButton() override;
    void BackButton() override;
    void ItemTaken() override;
    void ItemFree() override;
    void Event1_On_Screen() override;
    void JobComplite() override;
    // The gesture the step waits for: a part or the saw dragged to its place, a tap on a choice or on Next.
    bool StepHint(IdleGesture& out) override;

    void RandomizePanelItems();
    void SetWindow(CButton_Prm _prm);
    void SetDoor(CButton_Prm _prm);

    engine::Routine IActivate() override;
    engine::Routine IDealyedHousePartsComplited();
    engine::Routine IDealyedSawComplited();
    engine::Routine INextGameDelayed() override;

private:
    // Shows help hand 0 (a part to its place) or 1 (the saw to the first piece).
    void ShowHelp(int _index);
    // The tool of the step and where the finger takes it and lets it go; false when nothing waits.
    bool StepDrag(int _index, G_Following_Item*& _tool, engine::Vec3& _from, engine::Vec3& _to) const;
    static void ShowOne(const std::vector<engine::GameObject*>& _variants, int _number);
    void FreeClosingPiece(G_Following_Item* _piece, TimeScale* _halo);
};
