// Owner of every screen section of the game scene. It prepares every
// component once at start-up, opens the first screen and performs every
// change of screen behind a full-screen fade, so the child never sees a
// half-built screen and cannot press a button while a switch runs. It also
// owns the objects all screens share: fader, drag controller, star bursts,
// celebration, side panel, back and next buttons and the three anchors.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "sound/sound_manager.h"

class xCorrection;
class GameObj_Base;
class Game_Manager;
class SpriteObjAnimation;
class UI_Manager;
class Fingers_Manager;
class FadeScript;
class InputClass;
class Find;
class TouchItemControl;
class Game_LevelEndSalut;
class G13_Panel_RightSide;
class ButtonBase;

class Scene_Manager;

// One row of the section table.
struct SectionRow {
    const char* field;  // the section field's name, also its root's name
    engine::GameObject* Scene_Manager::*scene;
    Game_Manager* Scene_Manager::*manager;
    int house;  // 0: main menu and house choice, which belong to no house
    EMusic music;
    const char* next;  // field of the section that follows; nullptr: chosen house or celebration
};

class Scene_Manager : public engine::Component {
    ENGINE_CLASS(Scene_Manager, engine::Component)
public:
    static Scene_Manager* insta;

    std::vector<xCorrection*> _corr;
    std::vector<GameObj_Base*> _GOs;
    std::vector<Game_Manager*> _scenes;
    std::vector<SpriteObjAnimation*> _sprite_anims;
    SoundManager* m_sound_manager = nullptr;
    UI_Manager* m_UI_manager = nullptr;
    Fingers_Manager* m_Fingers_manager = nullptr;
    engine::Transform* m_AnchorLeft = nullptr;
    engine::Transform* m_AnchorRight = nullptr;
    engine::Transform* m_AnchorCenterUp = nullptr;
    FadeScript* m_fader = nullptr;
    float fadeStartEnd = 1;
    float fadeMiddle = 0.75f;
    InputClass* m_InputClass = nullptr;
    Find* m_Find = nullptr;
    TouchItemControl* m_itemController = nullptr;
    Game_Manager* m_current_manager = nullptr;
    Game_LevelEndSalut* m_FinalSalut = nullptr;
    engine::GameObject* m_Stars_PS_Fullscreen = nullptr;
    engine::GameObject* m_Stars_PS_Local = nullptr;
    std::vector<engine::GameObject*> m_Stars_PS_Item_Place;
    G13_Panel_RightSide* m_SidePanel = nullptr;

    engine::GameObject* m_MainMenu = nullptr;
    Game_Manager* m_MainMenu_manager = nullptr;
    engine::GameObject* m_Choose_Section = nullptr;
    Game_Manager* m_ChooseSelect_manager = nullptr;
    engine::GameObject* m_Game_1_1 = nullptr;
    Game_Manager* m_Game_1_1_manager = nullptr;
    engine::GameObject* m_Game_1_2 = nullptr;
    Game_Manager* m_Game_1_2_manager = nullptr;
    engine::GameObject* m_Game_1_3 = nullptr;
    Game_Manager* m_Game_1_3_manager = nullptr;
    engine::GameObject* m_Game_2_1 = nullptr;
    Game_Manager* m_Game_2_1_manager = nullptr;
    engine::GameObject* m_Game_2_2 = nullptr;
    Game_Manager* m_Game_2_2_manager = nullptr;
    engine::GameObject* m_Game_2_3 = nullptr;
    Game_Manager* m_Game_2_3_manager = nullptr;
    engine::GameObject* m_Game_3_1 = nullptr;
    Game_Manager* m_Game_3_1_manager = nullptr;
    engine::GameObject* m_Game_3_2 = nullptr;
    Game_Manager* m_Game_3_2_manager = nullptr;
    engine::GameObject* m_Game_3_3 = nullptr;
    Game_Manager* m_Game_3_3_manager = nullptr;
    engine::GameObject* m_Game_4_1 = nullptr;
    Game_Manager* m_Game_4_1_manager = nullptr;
    engine::GameObject* m_Game_4_2 = nullptr;
    Game_Manager* m_Game_4_2_manager = nullptr;
    engine::GameObject* m_Game_4_3 = nullptr;
    Game_Manager* m_Game_4_3_manager = nullptr;
    engine::GameObject* m_Game_5_1 = nullptr;
    Game_Manager* m_Game_5_1_manager = nullptr;
    engine::GameObject* m_Game_5_2_0 = nullptr;
    Game_Manager* m_Game_5_2_0_manager = nullptr;
    engine::GameObject* m_Game_5_2_1 = nullptr;
    Game_Manager* m_Game_5_2_1_manager = nullptr;
    engine::GameObject* m_Game_5_2_2 = nullptr;
    Game_Manager* m_Game_5_2_2_manager = nullptr;
    engine::GameObject* m_Game_5_3 = nullptr;
    Game_Manager* m_Game_5_3_manager = nullptr;
    engine::GameObject* m_Game_6_1 = nullptr;
    Game_Manager* m_Game_6_1_manager = nullptr;
    engine::GameObject* m_Game_6_2 = nullptr;
    Game_Manager* m_Game_6_2_manager = nullptr;
    engine::GameObject* m_Game_6_3 = nullptr;
    Game_Manager* m_Game_6_3_manager = nullptr;
    engine::GameObject* m_Game_6_4 = nullptr;
    Game_Manager* m_Game_6_4_manager = nullptr;

    engine::GameObject* m_old_Scene = nullptr;
    engine::GameObject* m_new_Scene = nullptr;
    ButtonBase* m_Back_Button = nullptr;
    ButtonBase* m_Next_Button = nullptr;
    EMusic lastTrack = EMusic::none;
    bool m_reclama = false;

    // Not in the shared scene data: the main camera's transform, and the
    // section opened at start-up in place of the main menu (empty: main menu).
    engine::Transform* m_CameraTr = nullptr;
    engine::GameObject* m_StartScene = nullptr;

    static void RegisterMethods(engine::MethodBuilder<Scene_Manager>& m);
    void OnCreate() override;
    ~Scene_Manager() override;
    void OnDestroy() override;
    // The start-up sequence runs when the manager first runs.
    void Start() override;

    void SwitchScene(engine::GameObject* _old, engine::GameObject* _new);
    void BlockControlCollider(bool value);
    void BackGameButton(engine::Component* _script);
    void ItemPlaced(engine::Vec3 _pos, ESound _magic);
    void ItemPlaced(engine::Vec3 _pos, engine::Transform* _parent, ESound _magic);
    void FinalSalut();
    void StartFade(float alpha, float _time);
    void StartFade(float alpha);

    void InitAllSceneManagers();
    void SwitchMiddle();
    void MiddleScene();
    void NewEnableControl();
    void CheckBackButton();
    void SetNewTrack(engine::GameObject* _new);
    void OnZarnAdsStart();
    // Fills the component lists from the built scene, inactive objects included.
    void f_CollectAllObjects();

    // The section table, in table order.
    static const std::array<SectionRow, 23>& Sections();
    // The row of a section root, or nullptr when it is not in the table.
    const SectionRow* RowOf(const engine::GameObject* section) const;
    Game_Manager* ManagerOf(const engine::GameObject* section) const;
    engine::GameObject* SectionByName(std::string_view field) const;
    // The field name of a section root, or "" when it is not in the table.
    std::string SectionName(const engine::GameObject* section) const;
    // Where the section's mini-game moves on to (nullptr: chosen house or celebration).
    engine::GameObject* NextSectionOf(const engine::GameObject* section) const;
    // The first mini-game of house 1..6.
    engine::GameObject* FirstSectionOfHouse(int house) const;

    // True after the current switch handed control over, while the fader's collider is off.
    bool ChildHasControl() const;
    bool SwitchRunning() const { return m_switching; }

private:
    bool m_switching = false;
    bool m_controlGiven = false;
    bool m_blocked = false;  // what was asked of the blocking collider
};
