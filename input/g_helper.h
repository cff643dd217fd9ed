// A hint object: an outline or glow at the place where a carried item
// belongs. The item shows it when picked up while it is still wanted
// (m_enabled), and hides it when put down; a screen clears m_enabled once
// the place is filled.
#pragma once

#include "base/game_obj_base.h"

class scr_Target_Marker;
class TimeScale;
class SinColorBlinker;
class SinColorBlinkers;

class G_Helper : public GameObj_Base {
    ENGINE_CLASS(G_Helper, GameObj_Base)
public:
    bool b_Collect = false;
    scr_Target_Marker* m_Tarket_Marker = nullptr;
    TimeScale* m_TimeScale = nullptr;
    SinColorBlinker* m_Blinker = nullptr;
    SinColorBlinkers* m_Blinkers = nullptr;

    // Wanted again, back under its own parent, hidden.
    void Init_AtStart() override;
    // Shows the hint: popped in by its scale pulse if it has one, then blinking.
    void Spawn() override;
    using GameObj_Base::Spawn;
};
