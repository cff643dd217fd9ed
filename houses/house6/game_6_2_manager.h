// Screen 6-2, the bear's timber yard. After a tap to start, a close-up of the
// log's bark pops up and bark beetles peep out of its holes in waves; the
// child catches each with a tap. The panel closes, the plane comes, and the
// child drops it on the log and pushes it along stroke after stroke until
// the whole face is planed; then the screen moves on to 6-3 by itself.
#pragma once

#include "engine/core/routine.h"
#include "scene/game_manager.h"
#include "scene/idle_help.h"

namespace engine {
class AudioClip;
}
class Game_62_Popup_Panel_game;
class G62_Rubanok;

class Game_6_2_manager : public Game_Manager {
    ENGINE_CLASS(Game_6_2_manager, Game_Manager)
public:
    Game_62_Popup_Panel_game* m_PanelPopup = nullptr;
    G62_Rubanok* m_Rubanok = nullptr;
    const engine::AudioClip* a_Start_sound = nullptr;

    static void RegisterMethods(engine::MethodBuilder<Game_6_2_manager>& m);

    void Init_AtStart() override;
    void StartGame() override;
    void BackButton() override;
    void Event1_On_Screen() override;
    void Event2_Off_Screen() override;
    void JobComplite() override;
    void Complite(std::string _string, bool _value) override;
    void ItemTaken() override;
    // The gesture of the step the child is at, for the hint that comes back to a waiting child.
    bool StepHint(IdleGesture& out) override;

    engine::Routine IActivate() override;
    engine::Routine IDelayedPopUpPanel();
    engine::Routine IBugsKilled();
    engine::Routine IRubanokComplited();

    // Whether StartGame has run on this visit.
    bool Started() const { return started_; }

private:
    // The push along the stroke being planed, from the plane to the stroke's end.
    void ShowPushHint();
    bool started_ = false;
};
