/*
 * Keeps the house choice lively while it waits for a tap, then leads to the chosen house.
 * ActivateControl readies the slider, starts the IRandomChoose loop and may show the help finger.
 * A house's button calls StartGame by name, and IStartGame ends the shaking, locks the slider,
 * plays the house's touch effects and switches section.
 */
#include "scene/choose_house_manager.h"

#include <cmath>

#include "engine/core/world.h"
#include "input/fingers_manager.h"
#include "scene/global.h"
#include "scene/mini_game_house.h"
#include "scene/scene_manager.h"
#include "scene/slider_objects.h"

void Choose_House_manager::RegisterMethods(engine::MethodBuilder<Choose_House_manager>& m) {
    // The cast picks the overload taking the button's parameters, since the inherited StartGame is
    // visible under the same name.
    m.Method("StartGame",
             static_cast<void (Choose_House_manager::*)(CButton_Prm)>(&Choose_House_manager::StartGame));
    m.Method("HelpFinger", &Choose_House_manager::HelpFinger);
    m.Routine("IRandomChoose", &Choose_House_manager::IRandomChoose);
}

void Choose_House_manager::Init_AtStart() {
    Game_Manager::Init_AtStart();
    i_last_random = nullptr;
}

void Choose_House_manager::ActivateControl() {
    m_Playing = true;
    if (m_Slider) m_Slider->Initilization();
    // Stopped first so that coming back to the screen does not leave two shake loops running.
    StopRoutine("IRandomChoose");
    StartRoutine("IRandomChoose");
    if (!Global::b_ChooseMenu_HelpFinger && !m_Help_Fingers.empty() && Fingers_Manager::insta)
        Fingers_Manager::insta->StartFinger(m_Help_Fingers[0]);
}

void Choose_House_manager::HelpFinger() {
    Global::b_ChooseMenu_HelpFinger = true;
}

void Choose_House_manager::StartGame(CButton_Prm _prm) {
    // One house per visit: a second tap while the first is starting changes nothing.
    if (IsRoutineRunning("IStartGame")) return;
    StartRoutine(IStartGame(_prm._int), "IStartGame");
}

std::vector<MiniGame_House*> Choose_House_manager::HousesOnScreen() const {
    std::vector<MiniGame_House*> out;
    Scene_Manager* sm = Scene_Manager::insta;
    if (!sm || !sm->m_AnchorLeft || !sm->m_AnchorRight) return out;
    const float left = sm->m_AnchorLeft->Position().x;
    const float right = sm->m_AnchorRight->Position().x;
    for (MiniGame_House* h : m_Minigames) {
        if (!h) continue;
        const float x = h->transform().Position().x;
        if (x > left && x < right) out.push_back(h);
    }
    return out;
}

engine::Routine Choose_House_manager::IRandomChoose() {
    co_await engine::WaitSeconds(w_random_choose_delay);
    if (m_Slider && m_Slider->m_enabled) {
        m_minigames_temp = HousesOnScreen();
        const size_t n = m_minigames_temp.size();
        // Two houses are needed because the loop below rejects the last pick: with a single house
        // already picked it would never end.
        if (n >= 2) {
            MiniGame_House* pick = nullptr;
            do {
                const float r = world().random().Value();
                // Scaling by n - 1 keeps the index in range: with 4 houses, r = 0.4 gives 1.2,
                // rounded to 1, and r = 1 gives 3.
                pick = m_minigames_temp[static_cast<size_t>(std::lround(r * static_cast<float>(n - 1)))];
            } while (pick == i_last_random);
            i_last_random = pick;
            pick->Shake();
        }
    }
    // The loop goes on by starting itself again, even after a round without a shake, and ends once
    // the object is inactive.
    if (gameObject().ActiveInHierarchy()) StartRoutine("IRandomChoose");
}

engine::Routine Choose_House_manager::IStartGame(int number) {
    StopRoutine("IRandomChoose");
    Scene_Manager* sm = Scene_Manager::insta;
    // A number outside 1 to 6 gives no target, so the slider stays usable and no switch follows.
    engine::GameObject* target =
        (sm && number >= 1 && number <= 6) ? sm->FirstSectionOfHouse(number) : nullptr;
    // No more swipes once a house is on its way: the strip stays where the child chose.
    if (target && m_Slider) m_Slider->m_enabled = false;
    for (MiniGame_House* h : m_Minigames) {
        if (h && h->i_number_game == number) {
            h->Touched();
            break;
        }
    }
    // Leaves time for the touch effects. The routine still counts as running, so StartGame ignores
    // further taps meanwhile.
    co_await engine::WaitSeconds(1);
    if (target && sm) sm->SwitchScene(sm->m_Choose_Section, target);
}
