// The log and the plane of screen 6-2. Dropped on the log, the plane sets
// itself at the start of the first stroke; from then on it follows the
// finger along the stroke, never backwards and only while the finger stays
// near it in height, the planed strip growing behind it and a shaving curling
// up in front, which falls off at the stroke's end. After the last stroke it
// flies back and leaves.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "input/g_following_item.h"
#include "scene/game_obj_base.h"

namespace engine {
class SpriteRenderer;
}

// One stroke along the log, a plain record.
class CLine {
public:
    engine::Transform* m_Point1 = nullptr;
    engine::Transform* m_Point2 = nullptr;
    float m_Distance = 0;
    engine::Transform* m_Mask = nullptr;
    float f_Mask_scale = 1;

    void Init();
};

class G62_Brevno : public GameObj_Base {
    ENGINE_CLASS(G62_Brevno, GameObj_Base)
public:
    std::vector<CLine> m_Lines;

    void Init() override;
    void Init_AtStart() override;
};

class G62_Shaving : public GameObj_Base {
    ENGINE_CLASS(G62_Shaving, GameObj_Base)
public:
    float f_FallTime = 0.75f;
    engine::Vec3 m_RespPoint{};
    const engine::AudioClip* a_Fall = nullptr;

    void Init() override;
    void Init_AtStart() override;
    void Fall();
    engine::Routine IFall();
};

class G62_Rubanok : public G_Following_Item {
    ENGINE_CLASS(G62_Rubanok, G_Following_Item)
public:
    engine::SpriteRenderer* m_Sprite = nullptr;
    G62_Brevno* m_Brevno = nullptr;
    int i_current_line = 0;
    bool b_from_right_to_left = false;
    float f_Touch_Max_Offset = 0.25f;
    engine::Vec3 v_Mask_Start_Scale{};
    engine::Vec3 v_Mask_End_Scale{};
    G62_Shaving* m_Shavings_Right = nullptr;
    G62_Shaving* m_Shavings_Left = nullptr;

    void Init_AtStart() override;
    void ItemFree() override;
    void On_Resp() override;
    void On_Screen() override;
    void On_Target_Position() override;
    void OnGesture(const CGesture& gesture) override;
    void SetLine_Prms();
    void DrawLine(engine::Vec3 _pos);
    void NextLine();
    engine::Routine IEndCurrentLine(float _t);
    engine::Routine IToNextLine();

    // Stops the plane's loop, paused or not (a paused channel counts as not playing).
    void LoopStop();
    // The stroke being planed, or nullptr.
    const CLine* CurrentLine() const;

private:
    G62_Shaving* ActiveShaving() const { return b_from_right_to_left ? m_Shavings_Right : m_Shavings_Left; }
    void PlaceAt(float f);
    void LoopPause();
    void LoopPlay();
    bool onLog_ = false;  // the plane's glide is onto the log, not back home
};
