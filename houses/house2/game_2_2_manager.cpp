/*
 * Runs the ice brick game as stages keyed to m_JobCounter: at 4 the pail is sent for, at 12 the
 * pouring is over and the cold can begin, at 16 the panel leaves and Next appears. The other
 * pieces report in through overridden Game_Manager callbacks, which either act at once or start a
 * routine that waits out an animation. The freezing routine fills m_Form_brix_resps, and
 * GetVector3 later hands those points out one at a time. CurrentHint decides what the child can do
 * now and serves both the finger on screen and the idle hint, so a change to the stages must be
 * made there too.
 */
#include "houses/house2/game_2_2_manager.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/anim/particle_emitter.h"
#include "engine/physics/collider_2d.h"
#include "houses/house2/game_2_2_items.h"
#include "input/find.h"
#include "input/g_helper.h"
#include "input/touch_item_control.h"
#include "pieces/g12_lapa.h"
#include "pieces/g13_panel_right_side.h"
#include "scene/idle_help.h"
#include "scene/scene_manager.h"
#include "scene/ui_button_move.h"
#include "scene/ui_manager.h"

namespace {

// Gives null for a null item and for an item of another class, so the result has to be tested
// before use.
G22_Form_For_Brix* Form(G_Following_Item* item) {
    return dynamic_cast<G22_Form_For_Brix*>(item);
}

}  // namespace

// StartRoutine is called with these strings, so a renamed entry must be renamed in the calls below
// as well.
void Game_2_2_manager::RegisterMethods(engine::MethodBuilder<Game_2_2_manager>& m) {
    m.Routine("IActivate", &Game_2_2_manager::IActivate);
    m.Routine("IDelayedFormBrix", &Game_2_2_manager::IDelayedFormBrix);
    m.Routine("IDelayedHand", &Game_2_2_manager::IDelayedHand);
    m.Routine("IIcedBrix", &Game_2_2_manager::IIcedBrix);
    m.Routine("IDelayedFinish", &Game_2_2_manager::IDelayedFinish);
}

void Game_2_2_manager::Init_AtStart() {
    Game_Manager::Init_AtStart();
    m_Form_brix_resps.clear();
    for (engine::Collider2D* c : m_Outline_Targets)
        if (c) c->SetEnabled(true);
    // Undoes the hiding done at the fourth job, so the outlines are there again when the screen is
    // played anew.
    for (engine::GameObject* o : m_Outlines)
        if (o) o->SetActive(true);
    if (m_Panel) {
        // The scene takes this panel from Scene_Manager rather than building its own, so it is
        // pointed at this manager before it is reset.
        m_Panel->m_GameManager = this;
        m_Panel->Init_AtStart();
    }
    if (UI_Manager::insta && UI_Manager::insta->but_Next) UI_Manager::insta->but_Next->NewOffset({1.5f, -1.0f, 0});
    if (m_Lapa) m_Lapa->DefaultAllItems();
    // The moulds are hidden and their helpers switched off before the panel receives them. In the
    // other order this loop would switch off moulds already in the panel's hands.
    for (G_Following_Item* f : m_Items_Form_brix) {
        if (!f) continue;
        f->gameObject().SetActive(false);
        f->Helps_Off();
    }
    if (m_Panel) m_Panel->SetItems(m_Items_Form_brix);
    if (m_PS_Snow) {
        // Stop only ends the emission. Flakes already in the air live for five to six seconds, so
        // Clear is needed to remove them.
        m_PS_Snow->Stop();
        m_PS_Snow->Clear();
    }
}

engine::Routine Game_2_2_manager::IActivate() {
    if (m_Panel) m_Panel->StartMove(true);
    co_await engine::WaitSeconds(1);
    // A leftover item here would make CurrentHint return false, because it gives no hint while the
    // hand holds something.
    if (Scene_Manager::insta && Scene_Manager::insta->m_itemController)
        Scene_Manager::insta->m_itemController->m_follow_Item = nullptr;
    EnableDragging();
    ShowHint(0);
}

void Game_2_2_manager::JobComplite() {
    Game_Manager::JobComplite();
    if (m_Panel) m_Panel->UnBlockItems(true);
    if (m_Watcher) m_Watcher->SetTrigger("_happy");
    // The stages are matched with ==, so each starts on the one call that finds its exact count.
    // Of the sixteen jobs, the first four place moulds, the next eight are two for each mould, and
    // the last four free the bricks.
    if (m_JobCounter == kFormsPlaced) {
        for (engine::GameObject* o : m_Outlines)
            if (o) o->SetActive(false);
        StartRoutine("IDelayedFormBrix");
    }
    if (m_JobCounter == kPoursDone) StartRoutine("IDelayedHand");
    if (m_JobCounter == kBricksDone) StartRoutine("IDelayedFinish");
}

void Game_2_2_manager::ItemFree() {
    if (m_Panel) m_Panel->UnBlockItems(true);
}

void Game_2_2_manager::ItemTaken() {
    // The panel is blocked while something is carried; ItemFree and JobComplite both release it,
    // whichever way the carry ends.
    if (m_Panel) m_Panel->UnBlockItems(false);
    if (m_JobCounter == kFormsPlaced && m_Lapa && !m_Lapa->m_need_Item) m_Lapa->VerifyHandOff();
}

void Game_2_2_manager::Event1_On_Screen() {
    if (m_JobCounter == kFormsPlaced) ShowHint(1);
}

void Game_2_2_manager::ItemOnResp() {
    // Count 5 comes only once, after the first job with the pail, so the pouring hint is started
    // here for the first mould and not for the later ones.
    if (m_JobCounter == kFormsPlaced + 1) ShowHint(2);
}

void Game_2_2_manager::Taken() {
    if (m_Lapa) m_Lapa->TakeItem(true);
}

void Game_2_2_manager::Event2_Off_Screen() {
    // The count keeps the thermometer away when the same event comes at any other stage.
    if (m_JobCounter == kPoursDone && m_Termometr) m_Termometr->Spawn();
}

void Game_2_2_manager::Complite(std::string _string, bool _value) {
    if (_string == "Thermo" && _value) {
        if (m_PS_Snow) m_PS_Snow->Play();
        StartRoutine("IIcedBrix");
    } else if (_string == "panel_R" && _value && m_JobCounter == kPoursDone) {
        for (G_Following_Item* f : m_Items_Form_brix)
            if (f) f->b_OnGesture = true;
    }
}

// Hands out the stored points from the highest down and removes each one. With heights 1, 3, 3 and
// -2 the calls give the first 3, the second 3, 1, -2, and after that a zero vector.
engine::Vec3 Game_2_2_manager::GetVector3() {
    if (m_Form_brix_resps.empty()) return {};
    auto best = m_Form_brix_resps.begin();
    for (auto it = m_Form_brix_resps.begin(); it != m_Form_brix_resps.end(); ++it)
        if (it->y > best->y) best = it;
    // Copied before the erase, which invalidates the iterator.
    const engine::Vec3 p = *best;
    m_Form_brix_resps.erase(best);
    return p;
}

// Does not move the manager: it puts the burst at pos plus the burst's own offset and plays it.
void Game_2_2_manager::SetPosition(engine::Vec3 pos) {
    if (!m_PS_BrockenForm) return;
    m_PS_BrockenForm->transform().SetPosition(pos + m_PS_BrockenForm->m_Offset);
    m_PS_BrockenForm->Play();
}

engine::Routine Game_2_2_manager::IDelayedFormBrix() {
    if (m_Panel) m_Panel->StartMove(false);
    co_await engine::WaitSeconds(1);
    if (m_Lapa) m_Lapa->NextItem();
}

engine::Routine Game_2_2_manager::IDelayedHand() {
    co_await engine::WaitSeconds(0.25);
    if (m_Lapa) m_Lapa->GetHandOn(true);
}

// Waits, freezes all moulds in step, collects their points, and then swaps the thermometer for the
// panel. The job count stays at 12 throughout, which Complite relies on when the panel reports.
engine::Routine Game_2_2_manager::IIcedBrix() {
    co_await engine::WaitSeconds(1.25);
    for (G_Following_Item* f : m_Items_Form_brix)
        if (f) f->WorkSetup(true);
    float t = 0;
    while (t < 1) {
        for (G_Following_Item* f : m_Items_Form_brix)
            if (f) f->Work(t);
        co_await engine::NextFrame();
        // With f_time_ice = 2 and a frame of 0.02 s, t grows by 0.01, so freezing takes about 100
        // frames. A time of zero or less adds 1 and ends the loop after one frame.
        t += f_time_ice > 0 ? Find::dt / f_time_ice : 1.0f;
    }
    m_Form_brix_resps.clear();
    for (G_Following_Item* f : m_Items_Form_brix) {
        if (!f) continue;
        // The loop leaves as soon as t reaches 1 without passing that value on, so the end state
        // is set here.
        f->Work(1);
        m_Form_brix_resps.push_back(f->GetFirstRespPoint());
    }
    if (m_Termometr) m_Termometr->Complite();
    co_await engine::WaitSeconds(1.5);
    // The empty panel comes for the bricks; the moulds answer a touch once it is in.
    if (m_Panel) m_Panel->StartMove(true);
    co_await engine::WaitSeconds(1.5);
    ShowHint(3);
}

engine::Routine Game_2_2_manager::IDelayedFinish() {
    // Into the slots in the order they lie, so none jumps past another.
    std::vector<G_Following_Item*> bricks = m_Items_Form_brix;
    // Sorts a copy from the highest to the lowest, so m_Items_Form_brix keeps its own order for
    // the next Init_AtStart. Heights -1, 2 and 0.5 become 2, 0.5 and -1.
    std::stable_sort(bricks.begin(), bricks.end(), [](G_Following_Item* a, G_Following_Item* b) {
        return a && b && a->transform().Position().y > b->transform().Position().y;
    });
    if (m_Panel) {
        m_Panel->SetItems(bricks);
        m_Panel->StartMove(false);
    }
    co_await engine::WaitSeconds(1);
    ShowNext();
}

void Game_2_2_manager::DisableManager() {
    for (G_Following_Item* f : m_Items_Form_brix)
        if (f) f->Helps_Off();
    if (m_Panel) {
        // Other screens can use the same panel, so it is reset and hidden on leaving.
        m_Panel->Init_AtStart();
        m_Panel->gameObject().SetActive(false);
    }
}

// Picks the stage from the job count, copies that stage's finger into out and moves its points to
// the live objects. It returns false with fewer than four fingers, while something is held, or
// when the stage has nothing ready.
bool Game_2_2_manager::CurrentHint(CFingerPrms& out) {
    if (m_Help_Fingers.size() < 4) return false;
    TouchItemControl* hand = Scene_Manager::insta ? Scene_Manager::insta->m_itemController : nullptr;
    if (hand && (hand->m_follow_Target || hand->m_follow_Item)) return false;
    // The points are pointers to scene transforms, so this moves the real objects, even though p
    // is a copy of the stored hint.
    auto place = [](CFingerPrms& p, size_t i, engine::Vec3 at) {
        if (i < p._points.size() && p._points[i]) p._points[i]->SetPosition(at);
    };
    if (m_JobCounter < kFormsPlaced) {
        if (!m_Panel || m_Panel->Moving() || m_Panel->m_Items.empty()) return false;
        G_Following_Item* form = m_Panel->m_Items.front();
        G_Helper* free = nullptr;
        // The first enabled helper counts as the free place. A null form walks an empty list here
        // and is turned away by the test that follows.
        for (G_Helper* h : form ? form->m_Help_Obj : std::vector<G_Helper*>{})
            if (h && h->m_enabled) {
                free = h;
                break;
            }
        if (!form || !form->b_mayTaken || !free) return false;
        out = m_Help_Fingers[0];
        place(out, 0, form->transform().Position());
        place(out, 1, free->transform().Position());
        return true;
    }
    if (m_JobCounter < kPoursDone) {
        if (!m_Vedro || !m_Vedro->b_mayTaken || m_Vedro->b_followed) return false;
        if (m_Vedro->e_State == G22_Vedro::EState::none) {
            if (!m_Prorub) return false;
            out = m_Help_Fingers[1];
            place(out, 1, m_Prorub->transform().Position());
        } else if (m_Vedro->e_State == G22_Vedro::EState::watered) {
            G_Following_Item* empty = nullptr;
            // A mould whose m_enabled is still false is taken as one waiting for water, and the
            // first in the list wins.
            for (G_Following_Item* f : m_Items_Form_brix)
                if (f && !f->m_enabled) {
                    empty = f;
                    break;
                }
            if (!empty) return false;
            out = m_Help_Fingers[2];
            place(out, 1, empty->transform().Position());
        } else {
            return false;
        }
        // The pail's origin is at its foot, so the finger is lifted to its body: a pail at height
        // -2.4 is pointed at from -1.9.
        place(out, 0, m_Vedro->transform().Position() + engine::Vec3{0, 0.5f, 0});
        return true;
    }
    if (m_JobCounter < kBricksDone) {
        for (G_Following_Item* f : m_Items_Form_brix) {
            auto* form = Form(f);
            if (!form || !form->b_OnGesture || form->e_State != G22_Form_For_Brix::EState::ice) continue;
            out = m_Help_Fingers[3];
            place(out, 0, form->transform().Position());
            return true;
        }
    }
    return false;
}

void Game_2_2_manager::ShowHint(size_t index) {
    CFingerPrms hint;
    // If a hint is found but there is no Fingers_Manager, nothing is shown; the scene's own finger
    // is not tried.
    if (CurrentHint(hint)) {
        if (Fingers_Manager::insta) Fingers_Manager::insta->StartFinger(hint);
        return;
    }
    StartHelpFinger(index);
}

// The base class goes first, and its hint wins. Otherwise a slide with two valid points becomes a
// drag, and anything else a tap on the first point.
bool Game_2_2_manager::StepHint(IdleGesture& out) {
    if (Game_Manager::StepHint(out)) return true;
    if (!DraggingEnabled()) return false;
    CFingerPrms hint;
    if (!CurrentHint(hint) || hint._points.empty() || !hint._points[0]) return false;
    if (hint._finger == EFinger::Slide && hint._points.size() > 1 && hint._points[1])
        out = IdleGesture::Drag(hint._points[0]->Position(), hint._points[1]->Position());
    else
        out = IdleGesture::TapOn(hint._points[0]->Position());
    return true;
}
