// Help fingers: the animated hands that show a child with no text to read
// what to do. One hand of each kind (touch, slide, figure) lives under this
// manager; screens and items start a hint with StartFinger, and every
// screen switch hides them all.
#pragma once

#include "input/c_finger_prms.h"
#include "base/game_obj_base.h"

class C_Finger;
class C_FingerSlide;
class C_FingerFigure;

class Fingers_Manager : public GameObj_Base {
    ENGINE_CLASS(Fingers_Manager, GameObj_Base)
public:
    static Fingers_Manager* insta;
    C_Finger* m_Finger_Touch = nullptr;
    C_FingerSlide* m_Finger_Slide = nullptr;
    C_FingerFigure* m_Finger_Figure = nullptr;

    ~Fingers_Manager() override;
    void OnDestroy() override;
    void Init() override;
    void Init_AtStart() override { HideFingers(); }
    // Starts the finger the record names; other fingers keep running. A touch
    // with no point, a slide or figure with fewer than two, or none, shows nothing.
    void StartFinger(const CFingerPrms& _prm);
    // Switches the three hands off, which also unregisters them from the touch reader.
    void HideFingers();
};

// Builds the manager and its three hands under the parent: a pointing hand
// with a soft shadow, a lifted and a pressing picture for the slide and figure
// hands, a glow where the touch hand asks for a tap.
Fingers_Manager& BuildFingersManager(engine::GameObject& parent);
