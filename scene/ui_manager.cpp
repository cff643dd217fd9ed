/*
 * Builds the shared side buttons and sends them on and off the screen as a group. BuildUI_Manager
 * stores each button's sliding part in UI_Manager, whose methods pass their calls on to it and
 * skip a null one. Init_AtStart has to come before the first UI_GetOn, since it sets the points
 * the slides move between. The rate button is checked anew at each group call, so a rating given
 * during the run hides it at the next one.
 */
#include "scene/ui_manager.h"

#include <iterator>
#include <memory>

#include "content/art/menu_buttons.h"
#include "engine/anim/animator.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/sprite_renderer.h"
#include "scene/button_base.h"
#include "scene/scene_manager.h"
#include "scene/section_build.h"
#include "scene/ui_button_move.h"
#include "services/platform_extras.h"
#include "sound/sound_manager.h"
#include "sound/sound_tables.h"

UI_Manager* UI_Manager::insta = nullptr;
UI_Manager* UI_Manager::mc_this = nullptr;

// A world that goes away destroys its components without OnDestroy.
UI_Manager::~UI_Manager() {
    OnDestroy();
}

// Can run twice, from the engine and from the destructor; the comparisons make the second run
// harmless and leave another manager's pointers alone.
void UI_Manager::OnDestroy() {
    if (insta == this) insta = nullptr;
    if (mc_this == this) mc_this = nullptr;
}

void UI_Manager::Init() {
    GameObj_Base::Init();
    insta = this;
    gameObject().SetActive(true);
    // insta follows the latest manager, while mc_this keeps the first until that one is destroyed.
    if (!mc_this) mc_this = this;
    // The main menu asks the extras for the rate value from the first frame on.
    ZarnExtra::Init();
}

// Once the user has rated the app the rate button is gone for the run.
bool UI_Manager::RateHidden() const {
    // Without the extras there is no value to ask for, so the button stays.
    IZarnExtra* extras = ZarnExtra::getInstance();
    return extras && extras->GetRateValue() > 0;
}

void UI_Manager::Init_AtStart() {
    if (but_Exit) but_Exit->Init_AtStart();
    if (but_Rate) {
        if (!RateHidden())
            but_Rate->Init_AtStart();
        else
            but_Rate->gameObject().SetActive(false);
    }
    for (UI_Button_Move* b : {but_Site, but_Play, but_Next, but_BackToMenu, m_ProgressBar})
        if (b) b->Init_AtStart();
}

void UI_Manager::UI_GetOn() {
    if (but_Exit) but_Exit->GetOn();
    if (but_Site) but_Site->GetOn();
    if (but_Rate) {
        if (RateHidden())
            but_Rate->gameObject().SetActive(false);
        else
            but_Rate->GetOn();
    }
    if (but_Play) but_Play->GetOn();
}

// Takes the back button along although UI_GetOn leaves it out; that one comes on through
// UI_BackToMenu. Next and the progress bar are not touched here.
void UI_Manager::UI_GetAway() {
    if (SoundManager::insta) SoundManager::insta->PlaySound(ESound::s_SideButton_Off, this);
    if (but_Exit) but_Exit->GetAway();
    if (but_Site) but_Site->GetAway();
    if (but_Rate) {
        if (RateHidden())
            but_Rate->gameObject().SetActive(false);
        else
            but_Rate->GetAway();
    }
    if (but_Play) but_Play->GetAway();
    if (but_BackToMenu) but_BackToMenu->GetAway();
}

void UI_Manager::UI_BackToMenu(bool value) {
    if (!but_BackToMenu) return;
    if (value)
        but_BackToMenu->GetOn();
    else
        but_BackToMenu->GetAway();
}

// ------------------------------------------------------------------ building

namespace {

struct SideButtonSpec {
    const char* name;
    menu_buttons::Kind kind;
    float diameter;
    engine::Vec3 pos;     // world; x is replaced by the anchors at entry
    engine::Vec3 offset;  // off-screen and on-screen x from the anchor
    const char* function;
};

// The button object holds the box, press part and slide; the picture sits on a child so it can be
// animated apart from them. The box is a little smaller than the plate: 1.235 for a diameter of
// 1.3. The slide is handed back through the pointer argument.
ButtonBase& SideButton(SectionBuild& b, engine::GameObject& parent, const SideButtonSpec& s,
                       UI_Button_Move** slide) {
    engine::GameObject& o = b.Object(parent, s.name, s.pos);
    engine::GameObject& face = b.Object(o, "face");
    auto& r = face.AddComponent<engine::SpriteRenderer>(menu_buttons::Button(s.kind, s.diameter));
    r.sortingLayer = engine::SortingLayer::UI;
    r.sortingOrder = 10;
    SectionBuild::ButtonBox(o, {s.diameter * 0.95f, s.diameter * 0.95f});
    auto& button = o.AddComponent<ButtonBase>();
    button.a_Sound = NamedClip("pop");
    button.m_function = s.function;
    auto& move = o.AddComponent<UI_Button_Move>();
    move.m_Button = &button;
    move.m_Offset = s.offset;
    move.b_X = true;
    move.b_startAtEndPos = true;
    *slide = &move;
    return button;
}

}  // namespace

UI_Manager& BuildUI_Manager(SectionBuild& b, engine::GameObject& parent, Scene_Manager& sm) {
    using K = menu_buttons::Kind;
    // Heights are counted from the top or bottom edge. With a half height of 5, site stands at y
    // -4.1 and rate at -2.6, which leaves 0.2 between two plates of 1.3.
    const float hh = b.HalfHeight();
    engine::GameObject& uiObj = b.Object(parent, "m_UI_manager");
    auto& ui = uiObj.AddComponent<UI_Manager>();
    sm.m_UI_manager = &ui;

    // Play is big and alone on the right; exit sits apart in the top corner,
    // where the back button is on every other screen; site and rate wait low on the left.
    const SideButtonSpec menu[] = {
        {"but_Play", K::Play, 2.7f, {0, -0.6f, -1}, {3.2f, -2.4f, 0}, "PlayGame"},
        {"but_Exit", K::Exit, 1.3f, {0, hh - 0.9f, -1}, {-1.5f, 1.0f, 0}, "ExitGame"},
        {"but_Site", K::Site, 1.3f, {0, -hh + 0.9f, -1}, {-1.5f, 1.0f, 0}, "SiteLink"},
        {"but_Rate", K::Rate, 1.3f, {0, -hh + 2.4f, -1}, {-1.5f, 1.0f, 0}, "ScoreLink"},
    };
    // Same order as menu: the index pairs each spec with the pointer it fills.
    UI_Button_Move** slots[] = {&ui.but_Play, &ui.but_Exit, &ui.but_Site, &ui.but_Rate};
    for (size_t i = 0; i < std::size(menu); ++i) SideButton(b, uiObj, menu[i], slots[i]);

    // Play breathes gently while it waits for the child.
    auto pulse = std::make_shared<engine::AnimatorController>();
    pulse->AddState("idle").With(engine::Motion::Pulse(0.06f, 1.3f));
    engine::GameObject& playFace = ui.but_Play->gameObject().transform().Find("face")->gameObject();
    playFace.AddComponent<engine::Animator>().SetController(pulse);

    // Shares the top left corner with exit, resting 0.9 from the anchor where exit rests 1.0 from
    // it, so the two would overlap if both were on screen.
    ButtonBase& back = SideButton(
        b, uiObj, {"m_Back_Button", K::Back, 1.3f, {0, hh - 0.9f, -1}, {-1.5f, 0.9f, 0}, "BackButton"},
        &ui.but_BackToMenu);
    sm.m_Back_Button = &back;
    ButtonBase& next = SideButton(
        b, uiObj, {"m_Next_Button", K::Next, 1.3f, {0, -hh + 1.1f, -1}, {1.5f, -1.1f, 0}, "NextButton"},
        &ui.but_Next);
    sm.m_Next_Button = &next;

    // Gets no box or press part here, and slides down instead of sideways: from 1.5 above the
    // upper anchor to 0.8 below it.
    engine::GameObject& bar = b.Object(uiObj, "m_ProgressBar", {0, 0, -1});
    auto& barMove = bar.AddComponent<UI_Button_Move>();
    barMove.m_Offset = {1.5f, -0.8f, 0};
    barMove.b_Y = true;
    barMove.b_startAtEndPos = true;
    ui.m_ProgressBar = &barMove;
    return ui;
}
