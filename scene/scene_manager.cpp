/*
 * Moves the game from one screen to another behind a fade. SwitchScene blocks input and darkens
 * the screen, SwitchMiddle swaps the screens under cover, and NewEnableControl gives the new
 * manager control after the screen clears; the fader links these stages by calling registered
 * method names. A table of sections supplies managers, music, house numbers and the order of play.
 * The old and new scene pointers, the switching flag and lastTrack carry the state between the
 * stages, so they have to be set before the fade starts.
 */
#include "scene/scene_manager.h"

#include "effects/sprite_obj_animation.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider_3d.h"
#include "effects/find.h"
#include "input/fingers_manager.h"
#include "input/input_class.h"
#include "input/touch_item_control.h"
#include "input/x_correction.h"
#include "scene/g13_panel_right_side.h"
#include "scene/button_base.h"
#include "scene/fade_script.h"
#include "scene/game_level_end_salut.h"
#include "scene/game_manager.h"
#include "base/game_trace.h"
#include "scene/ui_manager.h"
#include "services/zarn_ads.h"
#include "services/zarn_support.h"
#include "sound/sound_manager.h"

Scene_Manager* Scene_Manager::insta = nullptr;

namespace {
using S = Scene_Manager;
// Each row holds the section's name, the members for its scene and manager, its house, its music
// and the name of the next section. House 0 marks the menus, and a null next ends a house. Members
// are stored as pointers to members, so lookups read whatever the manager holds at that moment.
// Rows of a house must stay in playing order, because FirstSectionOfHouse takes the first match.
constexpr std::array<SectionRow, 23> kSections{{
    {"m_MainMenu", &S::m_MainMenu, &S::m_MainMenu_manager, 0, EMusic::mainMenu, "m_Choose_Section"},
    {"m_Choose_Section", &S::m_Choose_Section, &S::m_ChooseSelect_manager, 0, EMusic::choose, nullptr},
    {"m_Game_1_1", &S::m_Game_1_1, &S::m_Game_1_1_manager, 1, EMusic::game1, "m_Game_1_2"},
    {"m_Game_1_2", &S::m_Game_1_2, &S::m_Game_1_2_manager, 1, EMusic::game1, "m_Game_1_3"},
    {"m_Game_1_3", &S::m_Game_1_3, &S::m_Game_1_3_manager, 1, EMusic::game1, nullptr},
    {"m_Game_2_1", &S::m_Game_2_1, &S::m_Game_2_1_manager, 2, EMusic::game2, "m_Game_2_2"},
    {"m_Game_2_2", &S::m_Game_2_2, &S::m_Game_2_2_manager, 2, EMusic::game2, "m_Game_2_3"},
    {"m_Game_2_3", &S::m_Game_2_3, &S::m_Game_2_3_manager, 2, EMusic::game2, nullptr},
    {"m_Game_3_1", &S::m_Game_3_1, &S::m_Game_3_1_manager, 3, EMusic::game3, "m_Game_3_2"},
    {"m_Game_3_2", &S::m_Game_3_2, &S::m_Game_3_2_manager, 3, EMusic::game3, "m_Game_3_3"},
    {"m_Game_3_3", &S::m_Game_3_3, &S::m_Game_3_3_manager, 3, EMusic::game3, nullptr},
    {"m_Game_4_1", &S::m_Game_4_1, &S::m_Game_4_1_manager, 4, EMusic::game4, "m_Game_4_2"},
    {"m_Game_4_2", &S::m_Game_4_2, &S::m_Game_4_2_manager, 4, EMusic::game4, "m_Game_4_3"},
    {"m_Game_4_3", &S::m_Game_4_3, &S::m_Game_4_3_manager, 4, EMusic::game4, nullptr},
    {"m_Game_5_1", &S::m_Game_5_1, &S::m_Game_5_1_manager, 5, EMusic::game5, "m_Game_5_2_0"},
    {"m_Game_5_2_0", &S::m_Game_5_2_0, &S::m_Game_5_2_0_manager, 5, EMusic::game5, "m_Game_5_2_1"},
    {"m_Game_5_2_1", &S::m_Game_5_2_1, &S::m_Game_5_2_1_manager, 5, EMusic::game5, "m_Game_5_2_2"},
    {"m_Game_5_2_2", &S::m_Game_5_2_2, &S::m_Game_5_2_2_manager, 5, EMusic::game5, "m_Game_5_3"},
    {"m_Game_5_3", &S::m_Game_5_3, &S::m_Game_5_3_manager, 5, EMusic::game5, nullptr},
    {"m_Game_6_1", &S::m_Game_6_1, &S::m_Game_6_1_manager, 6, EMusic::game6, "m_Game_6_2"},
    {"m_Game_6_2", &S::m_Game_6_2, &S::m_Game_6_2_manager, 6, EMusic::game6, "m_Game_6_3"},
    {"m_Game_6_3", &S::m_Game_6_3, &S::m_Game_6_3_manager, 6, EMusic::game6, "m_Game_6_4"},
    {"m_Game_6_4", &S::m_Game_6_4, &S::m_Game_6_4_manager, 6, EMusic::game6, nullptr},
}};
}  // namespace

const std::array<SectionRow, 23>& Scene_Manager::Sections() {
    return kSections;
}

void Scene_Manager::RegisterMethods(engine::MethodBuilder<Scene_Manager>& m) {
    // SwitchMiddle and NewEnableControl are handed to the fader as strings, so renaming either
    // means changing its AddCBFunc call too.
    m.Method("SwitchMiddle", &Scene_Manager::SwitchMiddle);
    m.Method("NewEnableControl", &Scene_Manager::NewEnableControl);
    m.Method("FinalSalut", &Scene_Manager::FinalSalut);
}

void Scene_Manager::OnCreate() {
    insta = this;
}

// A world that goes away destroys its components without OnDestroy.
Scene_Manager::~Scene_Manager() {
    OnDestroy();
}

void Scene_Manager::OnDestroy() {
    // The check keeps a manager that is going away from clearing the pointer of a newer one, and
    // makes a second call from the destructor harmless.
    if (insta == this) insta = nullptr;
}

const SectionRow* Scene_Manager::RowOf(const engine::GameObject* section) const {
    // Null has to be turned away first: a section that was not built leaves its member null, and a
    // null argument would otherwise match that row.
    if (!section) return nullptr;
    for (const SectionRow& r : kSections)
        if (this->*r.scene == section) return &r;
    return nullptr;
}

Game_Manager* Scene_Manager::ManagerOf(const engine::GameObject* section) const {
    const SectionRow* r = RowOf(section);
    return r ? this->*r->manager : nullptr;
}

engine::GameObject* Scene_Manager::SectionByName(std::string_view field) const {
    for (const SectionRow& r : kSections)
        if (field == r.field) return this->*r.scene;
    return nullptr;
}

std::string Scene_Manager::SectionName(const engine::GameObject* section) const {
    const SectionRow* r = RowOf(section);
    return r ? r->field : "";
}

engine::GameObject* Scene_Manager::NextSectionOf(const engine::GameObject* section) const {
    const SectionRow* r = RowOf(section);
    // The result is null at the end of a house, for an unknown section, and also when the next
    // section is named but not built.
    return (r && r->next) ? SectionByName(r->next) : nullptr;
}

engine::GameObject* Scene_Manager::FirstSectionOfHouse(int house) const {
    // The house > 0 test keeps the menus from counting as a house. House 5 gives m_Game_5_1, while
    // 0 or 7 gives null.
    for (const SectionRow& r : kSections)
        if (r.house == house && house > 0) return this->*r.scene;
    return nullptr;
}

// InitAllSceneManagers walks these lists, so they must be filled before Start or the components in
// them get no Init. Each manager also receives the game objects found beneath its own section.
void Scene_Manager::f_CollectAllObjects() {
    engine::World& w = world();
    _corr = w.FindComponents<xCorrection>(true);
    _GOs = w.FindComponents<GameObj_Base>(true);
    _scenes = w.FindComponents<Game_Manager>(true);
    _sprite_anims = w.FindComponents<SpriteObjAnimation>(true);
    for (Game_Manager* gm : _scenes)
        gm->m_all_GameObj = gm->gameObject().GetComponentsInChildren<GameObj_Base>(true);
}

void Scene_Manager::Start() {
    // MiddleScene shows an interstitial only when this is true and sets it afterwards, so the
    // opening screen comes up without one.
    m_reclama = false;
    if (m_itemController) m_itemController->gameObject().SetActive(false);
    if (m_FinalSalut) m_FinalSalut->gameObject().SetActive(false);
    if (m_Stars_PS_Fullscreen) m_Stars_PS_Fullscreen->SetActive(false);
    if (m_Stars_PS_Local) m_Stars_PS_Local->SetActive(false);
    // The game opens on a covered screen.
    if (m_fader) {
        m_fader->gameObject().SetActive(true);
        m_fader->Init(1);
    }
    for (const SectionRow& r : kSections)
        if (engine::GameObject* s = this->*r.scene) s->SetActive(false);
    InitAllSceneManagers();

    lastTrack = EMusic::none;
    // With no old scene, SwitchMiddle has nothing to switch off and StartFade picks the
    // fadeStartEnd time.
    m_old_Scene = nullptr;
    m_new_Scene = m_StartScene ? m_StartScene : m_MainMenu;
    m_switching = true;
    m_controlGiven = false;
    GameTrace::Emit("switch", {{"from", nullptr}, {"to", SectionName(m_new_Scene)}});
    // The opening fade covers the making of the shared art and the first screen's.
    world().services().PrepareAssets(gameObject(), true);
    if (m_new_Scene) world().services().PrepareAssets(*m_new_Scene);
    // The screen is already covered, so the middle stage is called directly instead of waiting for
    // a fade to finish.
    SwitchMiddle();

    // When Init returns false there is no start to wait for and the banner step runs right away;
    // otherwise it runs from the callback.
    if (!ZarnAds::Init())
        OnZarnAdsStart();
    else
        ZarnAds::getInstance()->Starting([this] { OnZarnAdsStart(); });
}

void Scene_Manager::InitAllSceneManagers() {
    if (m_Find) m_Find->Init();
    if (m_InputClass) m_InputClass->Init();
    for (xCorrection* c : _corr)
        if (c) c->Init();
    for (GameObj_Base* g : _GOs)
        if (g) g->Init();
    for (Game_Manager* gm : _scenes)
        if (gm) gm->Init();
    // Frame animations are game components too, so they are prepared twice.
    for (SpriteObjAnimation* a : _sprite_anims)
        if (a) a->Init();
    if (m_sound_manager) m_sound_manager->Initwake();
    // ItemPlaced takes an inactive star as a free one, so all of them have to start switched off.
    for (engine::GameObject* star : m_Stars_PS_Item_Place)
        if (star) star->SetActive(false);
    if (m_UI_manager) m_UI_manager->Init_AtStart();
    if (m_Fingers_manager) m_Fingers_manager->Init_AtStart();
}

void Scene_Manager::OnZarnAdsStart() {
    const bool shown = ZarnSupport::BannerShow();
    if (IZarnAds* ads = ZarnAds::getInstance()) ads->BannerSetBackground(shown);
}

void Scene_Manager::SwitchScene(engine::GameObject* _old, engine::GameObject* _new) {
    // Switches are not queued; a second one takes over the fader of the first.
    if (m_switching)
        engine::Log::Warning("switch to '" + SectionName(_new) + "' requested while a switch to '" +
                             SectionName(m_new_Scene) + "' is under way");
    // Blocking comes before anything else changes, so no press gets through while the scenes are
    // being exchanged. The early return in BlockControlCollider concerns unblocking only.
    BlockControlCollider(true);
    m_switching = true;
    m_controlGiven = false;
    if (m_sound_manager) m_sound_manager->SoundFading(true);
    m_old_Scene = _old;
    m_new_Scene = _new;
    GameTrace::Emit("switch", {{"from", SectionName(_old)}, {"to", SectionName(_new)}});
    // The covered half of the switch gives the new screen's art time to be made.
    if (_new) world().services().PrepareAssets(*_new);
    // This is the same comparison SetNewTrack makes later, so a track is prepared only if it will
    // be started. From m_Game_1_1 to m_Game_1_2 both rows hold game1 and nothing is prepared.
    if (const SectionRow* next = RowOf(_new); next && m_sound_manager && next->music != lastTrack)
        m_sound_manager->PrepareTrack(next->music);
    // The callback is registered before the fade begins, so the fader already knows what to call
    // when the screen is covered.
    if (m_fader) m_fader->AddCBFunc(this, "SwitchMiddle");
    StartFade(1);

    const SectionRow* ro = RowOf(_old);
    const SectionRow* rn = RowOf(_new);
    // Music carries on within a house: m_Game_2_1 to m_Game_2_2 skips the audio fade. The menus
    // share house 0, which the > 0 test excludes, so going from m_MainMenu to m_Choose_Section
    // does fade.
    const bool sameHouse = ro && rn && ro->house > 0 && ro->house == rn->house;
    if (_old == _new || sameHouse) return;
    if (m_sound_manager) StartRoutine(m_sound_manager->IAudioFade(false), "IAudioFade");
}

void Scene_Manager::SwitchMiddle() {
    if (m_CameraTr) m_CameraTr->SetPosition({0, 0, -10});
    if (m_Stars_PS_Fullscreen) {
        const float z = m_Stars_PS_Fullscreen->transform().Position().z;
        m_Stars_PS_Fullscreen->transform().SetPosition({0, 0, z});
    }
    // The UI is taken under this object before the old scene goes inactive; if it were still
    // parented inside that scene, it would disappear along with it.
    if (m_UI_manager) m_UI_manager->transform().SetParent(&transform());
    if (m_SidePanel) m_SidePanel->gameObject().SetActive(false);
    CheckBackButton();
    if (m_old_Scene) {
        // The manager is disabled while its scene is still active, so its own clean-up does not
        // run on an inactive object.
        if (m_current_manager) m_current_manager->DisableManager();
        m_old_Scene->SetActive(false);
    }
    if (m_FinalSalut) m_FinalSalut->Off_Objects();
    MiddleScene();
    if (m_sound_manager) {
        m_sound_manager->SoundFading(false);
        m_sound_manager->SetDefaulVolume();
    }
    if (m_new_Scene) {
        // Activation first, so the manager prepares active objects.
        m_new_Scene->SetActive(true);
        if (Game_Manager* gm = ManagerOf(m_new_Scene)) {
            GameTrace::Emit("enter", {{"section", SectionName(m_new_Scene)}});
            gm->Init_AtStart();
        }
    }
    // The second callback belongs to the clearing fade. Until it runs, m_switching stays true and
    // the fader's collider keeps blocking.
    if (m_fader) m_fader->AddCBFunc(this, "NewEnableControl");
    StartFade(0);
    SetNewTrack(m_new_Scene);
}

void Scene_Manager::MiddleScene() {
    if (m_reclama) ZarnSupport::InterstitialShow(nullptr);
    m_reclama = true;
    if (m_itemController) {
        // The followed item is dropped because it may belong to the screen just left, and the
        // block is lifted so the next screen starts with a fresh controller.
        m_itemController->m_follow_Item = nullptr;
        m_itemController->gameObject().SetActive(false);
        m_itemController->b_Block = false;
    }
    if (m_Fingers_manager) m_Fingers_manager->HideFingers();
    world().services().ReleaseUnusedAssets();
}

void Scene_Manager::NewEnableControl() {
    // The flag must be cleared before the unblocking call, which returns early during a switch and
    // would leave the collider on.
    m_switching = false;
    BlockControlCollider(false);
    m_controlGiven = true;
    if (!m_new_Scene) return;
    if (Game_Manager* gm = m_new_Scene->GetComponent<Game_Manager>()) {
        GameTrace::Emit("control", {{"section", SectionName(m_new_Scene)}});
        gm->ActivateControl();
    }
}

void Scene_Manager::CheckBackButton() {
    if (m_Back_Button) m_Back_Button->gameObject().SetActive(m_new_Scene != m_MainMenu);
}

void Scene_Manager::SetNewTrack(engine::GameObject* _new) {
    const SectionRow* r = RowOf(_new);
    // A section outside the table has no track of its own, so the current music and lastTrack stay
    // as they are.
    if (!r) return;
    if (r->music != lastTrack) {
        if (m_sound_manager) m_sound_manager->StartTrack(r->music, lastTrack);
        lastTrack = r->music;
    }
}

void Scene_Manager::BlockControlCollider(bool value) {
    // While a switch runs the fader holds every button (a strip's slide that
    // ends under it must not let go); it lets go when it hands control over.
    if (!value && m_switching) return;
    // The wish is remembered separately so that ChildHasControl can still answer when there is no
    // fader or it has no collider.
    m_blocked = value;
    if (m_fader && m_fader->m_collider) m_fader->m_collider->SetEnabled(value);
}

void Scene_Manager::BackGameButton(engine::Component* _script) {
    if (!m_Back_Button) return;
    m_Back_Button->m_receiver = _script;
    m_Back_Button->gameObject().SetActive(true);
}

void Scene_Manager::ItemPlaced(engine::Vec3 _pos, ESound _magic) {
    ItemPlaced(_pos, nullptr, _magic);
}

void Scene_Manager::ItemPlaced(engine::Vec3 _pos, engine::Transform* _parent, ESound _magic) {
    // The stars work as a pool: the first inactive one is used and the loop stops. If all are
    // showing, no star appears, but the sound still plays.
    for (engine::GameObject* star : m_Stars_PS_Item_Place) {
        if (!star || star->ActiveSelf()) continue;
        if (_parent) star->transform().SetParent(_parent);
        // The position is set after the parent, so it holds in world space whatever the parent's
        // own position. With the camera at z -10, one unit less brings the star nearer: an item at
        // z 2 gets its star at z 1.
        star->transform().SetPosition(_pos + engine::Vec3{0, 0, -1});
        star->SetActive(true);
        break;
    }
    if (m_sound_manager) m_sound_manager->PlayVaried(_magic, this);
}

void Scene_Manager::FinalSalut() {
    if (!m_FinalSalut) return;
    GameTrace::Emit("salut");
    m_FinalSalut->gameObject().SetActive(true);
    m_FinalSalut->Initilization();
    m_FinalSalut->SpawnEffect(0.25f, 15, 5);
}

void Scene_Manager::StartFade(float alpha, float _time) {
    if (m_fader) m_fader->StartFade(alpha, _time);
}

void Scene_Manager::StartFade(float alpha) {
    // A missing scene at either end means the game is starting or ending and uses fadeStartEnd; a
    // switch between two screens uses fadeMiddle.
    StartFade(alpha, (!m_old_Scene || !m_new_Scene) ? fadeStartEnd : fadeMiddle);
}

bool Scene_Manager::ChildHasControl() const {
    if (!m_controlGiven) return false;
    // The collider's real state is preferred to m_blocked, since it is what actually stops
    // presses. After control is given, a later BlockControlCollider(true) makes this false until
    // it is lifted again.
    if (m_fader && m_fader->m_collider) return !m_fader->m_collider->Enabled();
    return !m_blocked;
}
