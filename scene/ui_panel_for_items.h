// A column of item buttons at a screen side. The buttons slide in one after
// another; the active one (the right choice) reports its number to the
// screen manager when pressed, and all slide away.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "base/game_obj_base.h"

class UI_Panel_Button;

class UI_Panel_for_Items : public GameObj_Base {
    ENGINE_CLASS(UI_Panel_for_Items, GameObj_Base)
public:
    bool b_Side_right = true;
    engine::Vec2 v_X_offset{-0.35f, 0.35f};
    engine::Vec2 m_Start_Pos{};
    std::vector<UI_Panel_Button*> m_Buttons;
    float f_time_offset_Button = 0.25f;

    static void RegisterMethods(engine::MethodBuilder<UI_Panel_for_Items>& m);
    void Init() override;
    void Init_AtStart() override;
    void Activate_Button(int _num);
    void Activate_Buttons(const std::vector<int>& _nums);
    void BlockButtons(bool value);
    void ButtonsMoveOnScreen(bool value, int _activated_num, float _delay);
    void ButtonsMoveOnScreen(bool value, const std::vector<int>& _activated_nums, float _delay);
    void ButtonPressed(int _num);

private:
    engine::Routine IMoveButtons(bool value, float _delay);
};
