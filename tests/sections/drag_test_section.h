// A small screen used only by tests: two items that belong on two targets of
// different kinds, an item parked on layer 2 where the hand cannot take it,
// a hint object per target and a help finger over the first item. It takes
// the place of the first mini-game of house 1 in the game scene, so the real
// scene switch, touch reader and drag controller drive it.
#pragma once

#include <vector>

#include "input/g_following_item.h"
#include "scene/game_manager.h"

class G_Helper;
class Scene_Manager;

// Takes the drop test of a typical tool: over a fitting target it glides
// there and reports the job; anywhere else it flies back and may be taken
// again once home.
class Test_Drag_Item : public G_Following_Item {
    ENGINE_CLASS(Test_Drag_Item, G_Following_Item)
public:
    int placed = 0;

    void Taken() override;
    void ItemFree() override;
    void On_Target_Position() override;
    void On_Resp() override;
};

class Test_Drag_Manager : public Game_Manager {
    ENGINE_CLASS(Test_Drag_Manager, Game_Manager)
public:
    int taken = 0, freed = 0, onResp = 0, onScreen = 0, offScreen = 0, hintAnswered = 0;
    bool showHint = true;

    static void RegisterMethods(engine::MethodBuilder<Test_Drag_Manager>& m);

    void Init_AtStart() override;
    void ActivateControl() override;
    void ItemTaken() override { ++taken; }
    void ItemFree() override { ++freed; }
    void ItemOnResp() override { ++onResp; }
    void Event1_On_Screen() override { ++onScreen; }
    void Event2_Off_Screen() override { ++offScreen; }
    void HintAnswered() { ++hintAnswered; }
};

struct DragTestSection {
    engine::GameObject* root = nullptr;
    Test_Drag_Manager* manager = nullptr;
    std::vector<Test_Drag_Item*> items;  // 0 fits target 0 (t1), 1 fits target 1 (t2)
    Test_Drag_Item* locked = nullptr;    // on layer 2
    std::vector<engine::GameObject*> targets;
    std::vector<G_Helper*> helpers;  // one per target, shown while its item is carried
};

// Builds the section into the world, puts it in the slot of m_Game_1_1 and
// makes it the start section. Call after BuildGameScene, before the first frame.
DragTestSection BuildDragTestSection(Scene_Manager& sm);
