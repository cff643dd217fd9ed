#include "scene/choose_house_manager.h"

#include "scene/scene_manager.h"

void Choose_House_manager::RegisterMethods(engine::MethodBuilder<Choose_House_manager>& m) {
    m.Method("StartGame",
             static_cast<void (Choose_House_manager::*)(CButton_Prm)>(&Choose_House_manager::StartGame));
}

void Choose_House_manager::ActivateControl() {
    m_Playing = true;
}

void Choose_House_manager::StartGame(CButton_Prm _prm) {
    StopRoutine("IStartGame");
    StartRoutine(IStartGame(_prm._int), "IStartGame");
}

engine::Routine Choose_House_manager::IStartGame(int number) {
    Scene_Manager* sm = Scene_Manager::insta;
    engine::GameObject* target = sm ? sm->FirstSectionOfHouse(number) : nullptr;
    if (!target) co_return;
    co_await engine::WaitSeconds(1);
    sm->SwitchScene(sm->m_Choose_Section, target);
}
