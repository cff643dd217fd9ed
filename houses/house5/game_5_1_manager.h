// Screen 5-1: the cow walks in from the right; the child drags three armfuls
// of hay to her mouth, one at a time while she chews, then three empty pails
// under her udder, each filling with milk and going back to its place. The
// full pails leave, the cow turns sad and dreams of a barn, and the Next
// button leads on to the wall.
#pragma once

#include <vector>

#include "engine/core/routine.h"
#include "scene/idle_help.h"
#include "scene/game_manager.h"

class G51_Cow;
class G51_Seno;
class G51_Bidon;
class G51_Vimya;

class Game_5_1_manager : public Game_Manager {
    ENGINE_CLASS(Game_5_1_manager, Game_Manager)
public:
    G51_Cow* m_Cow = nullptr;
    std::vector<G51_Seno*> m_Senos;
    std::vector<G51_Bidon*> m_Bidons;
    bool b_Seno_on_screen = false;
    bool b_Bidons_on_screen = false;
    // The ends of the help hand's drag, placed on the item to take and its target each time it shows.
    engine::Transform* m_Help_From = nullptr;
    engine::Transform* m_Help_To = nullptr;
    G51_Vimya* m_Vimya = nullptr;  // the udder, where the pail hint ends

    static void RegisterMethods(engine::MethodBuilder<Game_5_1_manager>& m);

    void Init_AtStart() override;
    void BackButton() override;
    void ItemTaken() override;
    void ItemOnResp() override;
    void Event1_On_Screen() override;
    void JobComplite() override;
    void Complite(std::string _string, bool _value) override;
    bool StepHint(IdleGesture& out) override;

    // The drag of the current stage (0 hay to the mouth, 1 a pail under the
    // udder) from an item the child may take now; false when none waits.
    bool HintDrag(int _index, engine::Vec3& from, engine::Vec3& to) const;
    void ShowHint(int _index);

    engine::Routine IActivate() override;
    engine::Routine IDelayedBidonsOff();
};
