#include "houses/house5/game_5_3_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "houses/house5/game_5_1_cow.h"
#include "houses/house5/game_5_3_items.h"
#include "input/find.h"
#include "input/fingers_manager.h"
#include "input/touch_item_control.h"
#include "scene/scene_manager.h"

void Game_5_3_manager::RegisterMethods(engine::MethodBuilder<Game_5_3_manager>& m) {
    m.Routine("IZaborOnScreen", &Game_5_3_manager::IZaborOnScreen);
    m.Routine("IBidonsComplite", &Game_5_3_manager::IBidonsComplite);
    m.Routine("IZaborComplite", &Game_5_3_manager::IZaborComplite);
    m.Routine("IWin", &Game_5_3_manager::IWin);
}

void Game_5_3_manager::Init_AtStart() {
    Game_Manager::Init_AtStart();
    if (m_Box_for_bidon) m_Box_for_bidon->Init_AtStart();
    if (m_Zabor) m_Zabor->Init_AtStart();
    if (m_Cow) {
        m_Cow->gameObject().SetActive(true);
        m_Cow->Init_AtStart();
        m_Cow->CloseMouth();
    }
    for (G53_Bidon* c : m_Bidons)
        if (c) c->Init_AtStart();
    if (m_Open_Door) m_Open_Door->SetActive(false);
    m_IdleHelp.Reset();
}

engine::Routine Game_5_3_manager::IActivate() {
    co_await engine::WaitSeconds(0.5);
    if (m_Box_for_bidon) m_Box_for_bidon->Item_Move_On_Screen();
    co_await engine::WaitSeconds(1);
    EnableDragging();
}

void Game_5_3_manager::BackButton() {
    m_Playing = false;
    StopRoutines({"IActivate", "IZaborOnScreen", "IBidonsComplite", "IZaborComplite", "IWin"});
    Game_Manager::BackButton();
}

void Game_5_3_manager::ItemTaken() {
    m_IdleHelp.Progress();
}

void Game_5_3_manager::ItemFree() {
    if (m_Playing && m_IdleHelp.Miss()) ShowHint();
}

void Game_5_3_manager::Event1_On_Screen() {
    // The crate's arrival shows how the churns go in; the fence piece's arrival shows where it goes.
    if (m_JobCounter == 0 || m_JobCounter == 5) ShowHint();
}

void Game_5_3_manager::Event2_Off_Screen() {
    if (m_JobCounter == 5 && m_Playing) StartRoutine("IZaborOnScreen");
}

void Game_5_3_manager::JobComplite() {
    Game_Manager::JobComplite();
    m_IdleHelp.Progress();
    if (!m_Playing) return;
    if (m_JobCounter == 5) {
        if (m_Cow) m_Cow->Muu();
        StartRoutine("IBidonsComplite");
    }
    if (m_JobCounter == 6) StartRoutine("IZaborComplite");
}

void Game_5_3_manager::Complite(std::string _string, bool /*_value*/) {
    if (_string == "_cow" && m_Playing) StartRoutine("IWin");
}

engine::Routine Game_5_3_manager::IZaborOnScreen() {
    co_await engine::WaitSeconds(0.5);
    if (m_Zabor) m_Zabor->Item_Move_On_Screen();
}

engine::Routine Game_5_3_manager::IBidonsComplite() {
    co_await engine::WaitSeconds(0.5);
    if (m_Box_for_bidon) m_Box_for_bidon->Item_Move_Off_Screen();
}

engine::Routine Game_5_3_manager::IZaborComplite() {
    co_await engine::WaitSeconds(0.5);
    if (m_Open_Door) m_Open_Door->SetActive(true);
    if (m_Cow) m_Cow->Spawn();
}

engine::Routine Game_5_3_manager::IWin() {
    co_await engine::WaitSeconds(0.5);
    if (m_Cow) {
        // She has gone in at her new door.
        if (Scene_Manager::insta) Scene_Manager::insta->ItemPlaced(m_Cow->transform().Position(), ESound::s_None);
        m_Cow->gameObject().SetActive(false);
    }
    FinishGame();
}

void Game_5_3_manager::FinishGame() {
    Game_Manager::FinishGame();
    CelebrateHouse();
}

engine::Routine Game_5_3_manager::IFinishGame() {
    co_await engine::WaitSeconds(0.5);
    if (Scene_Manager::insta) Scene_Manager::insta->FinalSalut();
    co_await engine::WaitSeconds(time_finish);
    BackButton();
}

void Game_5_3_manager::ShowHint() {
    if (!Fingers_Manager::insta || m_Help_Fingers.empty() || !m_Help_From || !m_Help_To) return;
    G_Following_Item* item = nullptr;
    engine::Vec3 to{};
    if (m_JobCounter < 5) {
        for (G53_Bidon* c : m_Bidons)
            if (!item && c && c->gameObject().ActiveInHierarchy() && c->b_mayTaken) item = c;
        if (!m_Box_for_bidon || !m_Box_for_bidon->b_OnScreen) return;
        to = m_Box_for_bidon->m_Point0 ? m_Box_for_bidon->m_Point0->Position() : m_Box_for_bidon->transform().Position();
    } else if (m_JobCounter == 5) {
        if (m_Zabor && m_Zabor->gameObject().ActiveInHierarchy() && m_Zabor->b_mayTaken) item = m_Zabor;
        if (!m_Zabor_Mark) return;
        to = m_Zabor_Mark->Position();
    }
    if (!item) return;
    House5_PlaceDragHint(*item, to, *m_Help_From, *m_Help_To);
    m_IdleHelp.Progress();
    Fingers_Manager::insta->StartFinger(m_Help_Fingers[m_JobCounter < 5 ? 0 : m_Help_Fingers.size() - 1]);
}

void Game_5_3_manager::Update() {
    if (!m_Playing || m_JobCounter >= 6) return;
    TouchItemControl* c = Scene_Manager::insta ? Scene_Manager::insta->m_itemController : nullptr;
    const bool waiting = c && c->gameObject().ActiveInHierarchy() && !c->b_Block && !c->m_follow_Target;
    if (m_IdleHelp.Tick(Find::dt, waiting)) ShowHint();
}
