/*
 * Runs a column of item buttons: marks the right ones, slides them in or out one after another and
 * passes a right press on to the current screen manager. Both ButtonsMoveOnScreen forms block the
 * column, mark the buttons and start IMoveButtons, which lifts the block after a slide in. A right
 * press comes back through ButtonPressed, which does not lift the block the button has set.
 */
#include "scene/ui_panel_for_items.h"

#include <algorithm>

#include "engine/core/world.h"
#include "scene/game_manager.h"
#include "scene/scene_manager.h"
#include "scene/ui_panel_button.h"

void UI_Panel_for_Items::RegisterMethods(engine::MethodBuilder<UI_Panel_for_Items>& m) {
    m.Method("Activate_Button", &UI_Panel_for_Items::Activate_Button);
    m.Method("BlockButtons", &UI_Panel_for_Items::BlockButtons);
}

void UI_Panel_for_Items::Init() {
    GameObj_Base::Init();
    for (UI_Panel_Button* b : m_Buttons)
        if (b) b->Init(this);
    const Scene_Manager* sm = Scene_Manager::insta;
    // v_X_offset.x counts from the anchor of the chosen side, or from x = 0 without one.
    const engine::Transform* anchor = sm ? (b_Side_right ? sm->m_AnchorRight : sm->m_AnchorLeft) : nullptr;
    const float ax = anchor ? anchor->Position().x : 0.0f;
    m_Start_Pos = {ax + v_X_offset.x, transform().Position().y};
}

void UI_Panel_for_Items::Init_AtStart() {
    StopAllRoutines();
    BlockButtons(true);
    transform().SetPosition({m_Start_Pos.x, m_Start_Pos.y, 0});
    for (UI_Panel_Button* b : m_Buttons)
        if (b) b->Init_AtStart();
}

// Goes by place in m_Buttons; a number outside the list, such as -1, leaves no right button.
void UI_Panel_for_Items::Activate_Button(int _num) {
    for (size_t i = 0; i < m_Buttons.size(); ++i)
        if (m_Buttons[i]) m_Buttons[i]->Button_Actived(static_cast<int>(i) == _num);
}

void UI_Panel_for_Items::Activate_Buttons(const std::vector<int>& _nums) {
    for (size_t i = 0; i < m_Buttons.size(); ++i)
        if (m_Buttons[i])
            m_Buttons[i]->Button_Actived(std::find(_nums.begin(), _nums.end(), static_cast<int>(i)) !=
                                         _nums.end());
}

void UI_Panel_for_Items::BlockButtons(bool value) {
    for (UI_Panel_Button* b : m_Buttons)
        if (b) b->m_enabled = !value;
}

void UI_Panel_for_Items::ButtonsMoveOnScreen(bool value, int _activated_num, float _delay) {
    BlockButtons(true);
    Activate_Button(_activated_num);
    StopRoutine("IMoveButtons");
    if (gameObject().ActiveInHierarchy()) StartRoutine(IMoveButtons(value, _delay), "IMoveButtons");
}

void UI_Panel_for_Items::ButtonsMoveOnScreen(bool value, const std::vector<int>& _activated_nums,
                                             float _delay) {
    BlockButtons(true);
    Activate_Buttons(_activated_nums);
    StopRoutine("IMoveButtons");
    if (gameObject().ActiveInHierarchy()) StartRoutine(IMoveButtons(value, _delay), "IMoveButtons");
}

// With four buttons 0.25 apart the slides start at 0, 0.25, 0.5 and 0.75, and the block is lifted
// at 1 second. The last button may still be moving then; its own b_takes holds presses off until
// it arrives.
engine::Routine UI_Panel_for_Items::IMoveButtons(bool value, float _delay) {
    if (_delay > 0) co_await engine::WaitSeconds(_delay);
    for (size_t i = 0; i < m_Buttons.size(); ++i)
        if (m_Buttons[i]) m_Buttons[i]->ButtonMoveOn(value, f_time_offset_Button * static_cast<float>(i));
    co_await engine::WaitSeconds(f_time_offset_Button * static_cast<float>(m_Buttons.size()));
    if (value) BlockButtons(false);
}

// _num is the button's own i_button_number, which need not equal its place in m_Buttons.
void UI_Panel_for_Items::ButtonPressed(int _num) {
    for (size_t i = 0; i < m_Buttons.size(); ++i)
        if (m_Buttons[i]) m_Buttons[i]->ButtonMoveOn(false, f_time_offset_Button * static_cast<float>(i));
    Scene_Manager* sm = Scene_Manager::insta;
    if (sm && sm->m_current_manager) sm->m_current_manager->Panel_Button_Pressed(_num);
}
