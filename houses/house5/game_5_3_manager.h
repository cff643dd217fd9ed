// Screen 5-3, the end of the cow's house: a crate rolls in, the child puts
// the five churns of milk into it, the cow moos and the crate rolls away;
// then the last fence piece comes, the child sets it in the gap of the
// fence, the cow walks home into her new barn, and the house is celebrated.
#pragma once

#include <vector>

#include "engine/core/routine.h"
#include "scene/idle_help.h"
#include "scene/game_manager.h"

class G51_Cow;
class G53_Box;
class G53_Bidon;
class G53_Zabor;

class Game_5_3_manager : public Game_Manager {
    ENGINE_CLASS(Game_5_3_manager, Game_Manager)
public:
    G53_Box* m_Box_for_bidon = nullptr;
    std::vector<G53_Bidon*> m_Bidons;
    G53_Zabor* m_Zabor = nullptr;
    G51_Cow* m_Cow = nullptr;
    // Where the fence piece goes; the ends of the help hand's drag, placed each time it shows.
    engine::Transform* m_Zabor_Mark = nullptr;
    // The barn's open door, shown as she sets off for it.
    engine::GameObject* m_Open_Door = nullptr;
    engine::Transform* m_Help_From = nullptr;
    engine::Transform* m_Help_To = nullptr;

    static void RegisterMethods(engine::MethodBuilder<Game_5_3_manager>& m);

    void Init_AtStart() override;
    void BackButton() override;
    void FinishGame() override;
    void Event1_On_Screen() override;
    void Event2_Off_Screen() override;
    void JobComplite() override;
    void Complite(std::string _string, bool _value) override;
    bool StepHint(IdleGesture& out) override;

    // The hint of the current stage: a churn into the crate (0) or the fence piece onto its mark (1).
    void ShowHint();
    // The drag the current stage asks for; false when nothing waits for the child.
    bool HintDrag(engine::Vec3& from, engine::Vec3& to) const;

    engine::Routine IActivate() override;
    engine::Routine IZaborOnScreen();
    engine::Routine IBidonsComplite();
    engine::Routine IZaborComplite();
    engine::Routine IWin();
    engine::Routine IFinishGame() override;
};
