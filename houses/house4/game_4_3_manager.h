// Screen 4-3, the last of the jerboa's house: the jerboa hops in beside its
// new straw house, the paw brings a basket, and the child carries the seeds
// the wind scattered back into it one by one. While the child hesitates a
// seed still lying about pulses every few seconds. When all are in, the
// jerboa cheers, the house is celebrated and the game returns to the house
// choice.
#pragma once

#include <vector>

#include "engine/core/routine.h"
#include "scene/game_manager.h"

class G12_Lapa;
class G31_Rabbit;
class G33_Basket;
class TimeScale;

class Game_4_3_manager : public Game_Manager {
    ENGINE_CLASS(Game_4_3_manager, Game_Manager)
public:
    G12_Lapa* m_Lapa = nullptr;
    G31_Rabbit* m_Jerboa = nullptr;
    G33_Basket* m_Basket = nullptr;
    engine::Transform* m_Seeds_parent = nullptr;
    std::vector<TimeScale*> m_Seeds_Scale;
    std::vector<TimeScale*> m_Seeds_temp;
    float f_Time_To_Help = 3;
    float w_time_to_help = 3;

    static void RegisterMethods(engine::MethodBuilder<Game_4_3_manager>& m);

    void Init() override;
    void Init_AtStart() override;
    void Event1_On_Screen() override;
    void ItemTaken() override;
    void ItemFree() override;
    void JobComplite() override;
    void FinishGame() override;
    void BackButton() override;
    void DisableManager() override;
    bool StepHint(IdleGesture& out) override;

    // Pulses one seed still lying about; nothing when none is left.
    void RandomHelp();
    // The seeds still lying about, in order.
    std::vector<TimeScale*> SeedsLeft() const;

    engine::Routine IActivate() override;
    engine::Routine IWaitForHelp();
    // The jerboa's cheer first, then the celebration, then back to the house choice.
    engine::Routine IFinishGame() override;

private:
    void ShowDragHelp();
    void Finish();
};
