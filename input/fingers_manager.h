// Help-finger manager: shows the animated hands that tell the child what to
// do. This is the shape the screen switch relies on; the fingers themselves
// come with their own component.
#pragma once

#include "engine/core/math.h"
#include "scene/game_obj_base.h"

// One help-finger hint of a screen (scene data of a manager).
struct CFingerPrms {
    engine::Vec3 v_start{};
    engine::Vec3 v_end{};
};

class Fingers_Manager : public GameObj_Base {
    ENGINE_CLASS(Fingers_Manager, GameObj_Base)
public:
    static Fingers_Manager* insta;
    engine::GameObject* m_Finger_Touch = nullptr;
    engine::GameObject* m_Finger_Slide = nullptr;
    engine::GameObject* m_Finger_Figure = nullptr;

    void OnDestroy() override {
        if (insta == this) insta = nullptr;
    }
    void Init() override;
    void Init_AtStart() override { HideFingers(); }
    void HideFingers();
};
