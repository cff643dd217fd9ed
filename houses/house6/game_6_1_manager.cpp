/*
 * Runs the screen as a chain of stages keyed to m_JobCounter: JobComplite compares the new count
 * with fixed marks and spawns a bee wave or starts the routine of the next stage. The routines
 * bring the props in and out, unlock the hives and combs, and show a help finger once the child
 * can act. Event2_Off_Screen links the bees to the hives, and StartHoney, called by name from a
 * help finger, begins the pour. StepHint reads the same count together with the item flags to find
 * the gesture that is due.
 */
#include "houses/house6/game_6_1_manager.h"

#include "effects/effect_clock.h"
#include "effects/move_point_to_point.h"
#include "effects/sin_color_blinker.h"
#include "effects/time_scale.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "houses/house6/game_6_1_bees.h"
#include "houses/house6/game_6_1_honey.h"
#include "input/find.h"
#include "input/fingers_manager.h"
#include "input/touch_item_control.h"
#include "engine/anim/animator.h"
#include "pieces/g31_rabbit.h"
#include "pieces/g_11_progress_bar.h"
#include "scene/scene_manager.h"
#include "scene/ui_button_move.h"
#include "scene/ui_manager.h"
#include "sound/sound_manager.h"

namespace {

// Job counts at which the stages after the bees end.
constexpr int kRoofsDone = 15;
// The marks carry on from the last bee wave, which the builder ends at 12: three roofs make 15,
// three combs 18 and the pour 19. Another number of bees or hives shifts all of them.
constexpr int kCombsDone = 18;
constexpr int kHoneyDone = 19;

TouchItemControl* Controller() {
    return Scene_Manager::insta ? Scene_Manager::insta->m_itemController : nullptr;
}

void StartFinger(const CFingerPrms& f) {
    if (Fingers_Manager::insta) Fingers_Manager::insta->StartFinger(f);
}

}  // namespace

// StartRoutine and the help finger's _function find their targets by these strings, so a renamed
// method needs its string changed in both places. IZoom is absent because it takes arguments and
// is started from a routine object instead.
void Game_6_1_manager::RegisterMethods(engine::MethodBuilder<Game_6_1_manager>& m) {
    m.Method("StartHoney", &Game_6_1_manager::StartHoney);
    m.Routine("IActivate", &Game_6_1_manager::IActivate);
    m.Routine("IBeesComplite", &Game_6_1_manager::IBeesComplite);
    m.Routine("IDelayedBeesComplited", &Game_6_1_manager::IDelayedBeesComplited);
    m.Routine("IDelayedRoothsComplited", &Game_6_1_manager::IDelayedRoothsComplited);
    m.Routine("ICameraScale", &Game_6_1_manager::ICameraScale);
    m.Routine("IHoneyEnd", &Game_6_1_manager::IHoneyEnd);
}

const std::vector<G61_Hive*>& Game_6_1_manager::Hives() const {
    // A static empty list gives the returned reference something lasting to refer to when there is
    // no spawner.
    static const std::vector<G61_Hive*> none;
    return m_Bee_Spawner ? m_Bee_Spawner->m_Hives : none;
}

void Game_6_1_manager::Init_AtStart() {
    Game_Manager::Init_AtStart();
    if (UI_Manager::insta && UI_Manager::insta->but_Next) UI_Manager::insta->but_Next->NewOffset({1.5f, -1.0f, 0});
    if (m_Progress_Bar) {
        m_Progress_Bar->Init_AtStart();
        m_Progress_Bar->SetIcon(m_Progress_Icon);
    }
    if (m_Smoker) m_Smoker->Init_AtStart();
    if (m_HoneyBucket) m_HoneyBucket->Init_AtStart();
    // The zoom leaves the map enlarged if the child goes away before IHoneyEnd has shrunk it, so a
    // new visit has to start from the small scale.
    if (m_Map_tr) m_Map_tr->SetLocalScale(v_Map_start_scale);
    i_bee_counter = 0;
    honey_started_ = false;
}

engine::Routine Game_6_1_manager::IActivate() {
    co_await engine::WaitSeconds(0.25);
    if (UI_Manager::insta && UI_Manager::insta->m_ProgressBar) UI_Manager::insta->m_ProgressBar->GetOn();
    SpawnWave(0);
    co_await engine::WaitSeconds(1.5);
    if (m_Smoker) m_Smoker->Item_Move_On_Screen();
}

void Game_6_1_manager::SpawnWave(size_t k) {
    // An index past the last wave spawns nothing.
    if (m_Bee_Spawner && k < m_Bee_Waves.size()) m_Bee_Spawner->Spawn(m_Bee_Waves[k].x, m_Bee_Waves[k].y);
}

void Game_6_1_manager::Event1_On_Screen() {
    // The first hint belongs to the untouched screen only; once a job is done, this event changes
    // nothing.
    if (m_JobCounter != 0) return;
    if (!m_Help_Fingers.empty() && m_Bee_Spawner) {
        if (G61_Bee* bee = m_Bee_Spawner->FirstActiveBee()) {
            CFingerPrms& f = m_Help_Fingers[0];
            // The builder leaves the second point null because the bee to aim at is known only
            // now. The resize makes sure that index 1 exists before it is written.
            if (f._points.size() < 2) f._points.resize(2, nullptr);
            f._points[1] = &bee->transform();
            StartFinger(f);
        }
    }
    if (TouchItemControl* c = Controller()) {
        c->m_follow_Item = nullptr;
        c->Initilization();
    }
}

void Game_6_1_manager::Event2_Off_Screen() {
    // The emptiness test has to come first, since back() on an empty vector is undefined. The
    // count must match the last wave's mark exactly, so a smoker that leaves early does not open
    // the hive stage.
    if (!m_Bee_Waves.empty() && m_JobCounter == m_Bee_Waves.back().z) StartRoutine("IBeesComplite");
}

void Game_6_1_manager::JobComplite() {
    // The base call comes first, because the tests below work on the count as it stands after it.
    Game_Manager::JobComplite();
    IdleProgress();
    // With fewer than three waves this is 0, which turns off both the progress value and the bee
    // stages. With the builder's waves it is 12, so the third job sets the bar to 3 / 12 = 0.25.
    const int last = m_Bee_Waves.size() >= 3 ? m_Bee_Waves[2].z : 0;
    if (m_Progress_Bar && last > 0 && m_JobCounter >= 0 && m_JobCounter <= last)
        m_Progress_Bar->SetValue(static_cast<float>(m_JobCounter) / static_cast<float>(last));
    // The marks are tested for equality, so each stage starts on the job that reaches its number:
    // 3 and 7 bring the next waves, 12 ends the bees, then 15, 18 and 19 follow. A count that
    // jumped over a mark would skip that stage.
    if (m_Bee_Waves.size() >= 3 && m_JobCounter == m_Bee_Waves[0].z)
        SpawnWave(1);
    else if (m_Bee_Waves.size() >= 3 && m_JobCounter == m_Bee_Waves[1].z)
        SpawnWave(2);
    else if (m_Bee_Waves.size() >= 3 && m_JobCounter == last)
        StartRoutine("IDelayedBeesComplited");
    else if (m_JobCounter == kRoofsDone)
        StartRoutine("IDelayedRoothsComplited");
    else if (m_JobCounter == kCombsDone)
        StartRoutine("ICameraScale");
    else if (m_JobCounter == kHoneyDone)
        StartRoutine("IHoneyEnd");
}

void Game_6_1_manager::Complite(std::string _string, bool _value) {
    if (_string == "smoker" && _value) {
        if (m_Smoker) m_Smoker->Item_Move_Off_Screen();
    } else if (_string == "sota") {
        // True unlocks the combs that are still full, so an emptied one cannot be taken again
        // through here. False locks the others while one is being worked on, but passes over a
        // comb in toBucket2.
        for (G61_Sota* s : m_Sotas) {
            if (!s) continue;
            if (_value && s->m_state == G61_Sota::EState::full) s->b_mayTaken = true;
            if (!_value && s->m_state != G61_Sota::EState::toBucket2) s->b_mayTaken = false;
        }
        IdleProgress();
        // A comb in the extractor waits for the crank: show how to turn it.
        if (!_value) StartFinger(m_Crank_Finger);
    }
}

// Keeps the buzzing loop in step with the number of bees: silence, one bee or many. The loop is
// changed only when the count crosses between these, so going from 2 to 3 leaves it playing, while
// 2 to 1 stops the swarm and starts the single bee.
void Game_6_1_manager::ItemCounter(int _num) {
    const int before = i_bee_counter;
    i_bee_counter += _num;
    SoundManager* snd = SoundManager::insta;
    // The count is already updated here, so it stays right even without a sound manager.
    if (!snd) return;
    if (i_bee_counter <= 0) {
        // The loop is stopped only on the way down from a positive count, so a further call at
        // zero does not touch whatever loop plays then.
        if (before > 0) snd->StopSoundLoop();
    } else if (i_bee_counter == 1) {
        if (before != 1) {
            if (before >= 2) snd->StopSoundLoop();
            if (a_Bee_one) snd->PlaySoundLoop(a_Bee_one, this);
        }
    } else if (before <= 1) {
        if (before == 1) snd->StopSoundLoop();
        if (a_Bee_many) snd->PlaySoundLoop(a_Bee_many, this);
    }
}

void Game_6_1_manager::ItemTaken() {
    IdleProgress();
}

engine::Routine Game_6_1_manager::IDelayedBeesComplited() {
    co_await engine::WaitSeconds(1);
    // After the last bee the smoker may still be in the child's hand; the controller then has to
    // let go of it.
    if (m_Smoker && m_Smoker->m_enabled)
        if (TouchItemControl* c = Controller()) c->ItemFree();
}

// Takes two seconds in all before the hives accept a tap: the bar leaves, then the hives pulse and
// blink, and only then are the combs and colliders switched on.
engine::Routine Game_6_1_manager::IBeesComplite() {
    co_await engine::WaitSeconds(0.25);
    if (UI_Manager::insta && UI_Manager::insta->m_ProgressBar) UI_Manager::insta->m_ProgressBar->GetAway();
    co_await engine::WaitSeconds(0.75);
    for (G61_Hive* h : Hives()) {
        if (!h) continue;
        if (h->m_TimeScale) h->m_TimeScale->StartScale();
        if (h->m_Blinker) h->m_Blinker->Play();
    }
    co_await engine::WaitSeconds(1);
    // The combs appear while the roofs are still shut and cannot be used yet: their Activate waits
    // for IDelayedRoothsComplited.
    for (G61_Sota* s : m_Sotas)
        if (s) s->gameObject().SetActive(true);
    for (G61_Hive* h : Hives()) {
        if (!h) continue;
        h->b_OnGesture = true;
        h->EnableCollider(true);
    }
    IdleProgress();
    if (m_Help_Fingers.size() > 1) StartFinger(m_Help_Fingers[1]);
}

engine::Routine Game_6_1_manager::IDelayedRoothsComplited() {
    co_await engine::WaitSeconds(0.25);
    if (m_HoneyBucket) m_HoneyBucket->Item_Move_On_Screen();
    co_await engine::WaitSeconds(1.25);
    // A comb taken before the extractor stands there would have nowhere to go.
    while (m_HoneyBucket && !m_HoneyBucket->b_OnScreen) co_await engine::NextFrame();
    for (G61_Sota* s : m_Sotas)
        if (s) s->Activate();
    co_await engine::WaitSeconds(0.65);
    IdleProgress();
    // The hand drags the first comb into the drum.
    if (m_Help_Fingers.size() > 2 && !m_Help_Fingers[2]._points.empty() && !m_Sotas.empty() && m_Sotas[0])
        m_Help_Fingers[2]._points[0]->SetPosition(m_Sotas[0]->transform().Position());
    StartHelpFinger(2);
}

// Moves the extractor and scales the map together, so both arrive in the same frame. ICameraScale
// and IHoneyEnd use it in opposite directions.
engine::Routine Game_6_1_manager::IZoom(engine::Vec3 bucketFrom, engine::Vec3 bucketTo, engine::Vec3 mapFrom,
                                        engine::Vec3 mapTo) {
    float t = 0;
    const float time = v_Ortho_timer.y;
    while (t < 1) {
        if (m_HoneyBucket) m_HoneyBucket->transform().SetPosition(engine::Vec3::Lerp(bucketFrom, bucketTo, t));
        if (m_Map_tr) m_Map_tr->SetLocalScale(engine::Vec3::Lerp(mapFrom, mapTo, t));
        co_await engine::NextFrame();
        // A duration of zero or less adds a full 1, which ends the loop after one frame and avoids
        // the division. With a duration of 1 second and frames of 0.02, the move takes about 50
        // frames.
        t += time > 0 ? world().time().deltaTime / time : 1.0f;
    }
    // The last t used in the loop is below 1, so the exact end values have to be set here.
    if (m_HoneyBucket) m_HoneyBucket->transform().SetPosition(bucketTo);
    if (m_Map_tr) m_Map_tr->SetLocalScale(mapTo);
}

engine::Routine Game_6_1_manager::ICameraScale() {
    co_await engine::WaitSeconds(v_Ortho_timer.x);
    if (m_Banka) m_Banka->Item_Move_On_Screen();
    // The position is read after the wait, so the zoom starts from where the extractor really
    // stands.
    const engine::Vec3 p = m_HoneyBucket ? m_HoneyBucket->transform().Position() : engine::Vec3{};
    const engine::RoutineHandle zoom =
        StartRoutine(IZoom(p, p + v_HoneyBucket_offset, v_Map_start_scale, v_Map_honey_scale), "IZoom");
    co_await engine::WaitRoutine(zoom);
    co_await engine::WaitSeconds(0.25);
    if (m_Help_Fingers.size() > 3) StartFinger(m_Help_Fingers[3]);
}

void Game_6_1_manager::StartHoney() {
    // The hint answers any tap; only the first one after the zoom pours.
    if (honey_started_ || m_JobCounter != kCombsDone) return;
    // The flag is raised before the pour begins, so a second tap on the hint finds it set and
    // starts neither sound nor flow again.
    honey_started_ = true;
    IdleProgress();
    if (SoundManager::insta && a_Honey_Flow) SoundManager::insta->PlaySoundLoop(a_Honey_Flow, this);
    if (m_HoneyBucket) m_HoneyBucket->HoneyFlow();
}

engine::Routine Game_6_1_manager::IHoneyEnd() {
    if (SoundManager::insta) SoundManager::insta->StopSoundLoop();
    co_await engine::WaitSeconds(0.25);
    if (m_Banka) m_Banka->Item_Move_Off_Screen();
    co_await engine::WaitSeconds(v_Ortho_timer.x);
    // The bear sets off before the zoom back, so the two overlap. The builder gives its walk 2.4
    // seconds against 1.5 for the zoom and pause, which is why the loop below still has to wait.
    if (m_Bear) m_Bear->Spawn();
    const engine::Vec3 p = m_HoneyBucket ? m_HoneyBucket->transform().Position() : engine::Vec3{};
    const engine::RoutineHandle zoom =
        StartRoutine(IZoom(p, p - v_HoneyBucket_offset, v_Map_honey_scale, v_Map_start_scale), "IZoom");
    co_await engine::WaitRoutine(zoom);
    co_await engine::WaitSeconds(0.5);
    // Its arrival turns it happy; sad before that, it would end the screen smiling.
    while (m_Bear && m_Bear->m_Mover && m_Bear->m_Mover->IsMoving()) co_await engine::NextFrame();
    if (m_Bear) m_Bear->Sad();
    co_await engine::WaitSeconds(1);
    ShowNext();
}

void Game_6_1_manager::BackButton() {
    // Leaving: nothing of this visit may go on to bring its buttons or loops onto the next screen.
    StopAllRoutines();
    if (UI_Manager::insta) Retract(UI_Manager::insta->m_ProgressBar);
    Game_Manager::BackButton();
}

void Game_6_1_manager::DisableManager() {
    if (m_Bear && m_Bear->m_Animator && m_Bear->gameObject().ActiveInHierarchy()) m_Bear->m_Animator->StopPlayback();
    // The bar is shared: the next screen that counts starts from its own icon.
    if (m_Progress_Bar) m_Progress_Bar->SetIcon(nullptr);
}

// Fills out and returns true when a gesture fits the present step; false means that nothing can be
// shown at this moment, for example while the smoker is held. The stages are tested in rising
// order of the count: at 13 the bees are over and the first hive still waiting for a tap is
// chosen.
bool Game_6_1_manager::StepHint(IdleGesture& out) {
    const int last = m_Bee_Waves.size() >= 3 ? m_Bee_Waves[2].z : 0;
    if (m_JobCounter < last) {
        // The smoker lies ready and a bee is coming.
        if (!m_Smoker || !m_Smoker->b_mayTaken || m_Smoker->m_enabled || !m_Bee_Spawner) return false;
        for (G61_Bee* bee : m_Bee_Spawner->m_Bees)
            if (bee && bee->gameObject().ActiveSelf() && bee->b_ToHive) {
                // The smoke needs a moment on the bee: the hand keeps the smoker there, it does not lift.
                // It goes where the bee hovers, which a bee still flying in reaches while the hand shows.
                const engine::Transform* hover = bee->m_TargetHive ? bee->m_TargetHive->m_Bee_point : nullptr;
                out = IdleGesture::HoldSlide(m_Smoker->transform().Position(),
                                             hover ? hover->Position() : bee->transform().Position());
                return true;
            }
        return false;
    }
    if (m_JobCounter < kRoofsDone) {
        for (G61_Hive* h : Hives())
            if (h && h->b_OnGesture) {
                out = IdleGesture::TapOn(h->transform().Position() + engine::Vec3{0, 0.9f, 0});
                return true;
            }
        return false;
    }
    if (m_JobCounter < kCombsDone) {
        // A comb in the extractor is tested before the free ones, because it has to be emptied
        // before another can go in.
        if (m_HoneyBucket && m_HoneyBucket->m_Sota && m_HoneyBucket->m_Arrows) {
            out = IdleGesture::Circle(m_HoneyBucket->m_Arrows->transform().Position(), 1.15f, true);
            return true;
        }
        if (!m_HoneyBucket || !m_HoneyBucket->b_OnScreen || !m_HoneyBucket->m_Sota_Point_2) return false;
        for (G61_Sota* s : m_Sotas)
            if (s && s->b_mayTaken && !s->b_followed && s->m_state == G61_Sota::EState::full) {
                out = IdleGesture::Drag(s->transform().Position(), m_HoneyBucket->m_Sota_Point_2->Position());
                return true;
            }
        return false;
    }
    // While ICameraScale runs the extractor is still moving and a tap spot would be out of place,
    // and after the first pour the tap has no more effect.
    if (m_JobCounter == kCombsDone && !honey_started_ && !IsRoutineRunning("ICameraScale") && m_HoneyBucket) {
        out = IdleGesture::TapOn(m_HoneyBucket->transform().Position() + engine::Vec3{0, 0.2f, 0});
        return true;
    }
    return Game_Manager::StepHint(out);
}
