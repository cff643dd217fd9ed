// Moves one scene object horizontally once at start-up so a layout made for
// a 16:9 screen fits other shapes: either pulls x towards the centre on
// narrower screens, or snaps x to a screen edge or the centre.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

class xCorrection : public engine::Component {
    ENGINE_CLASS(xCorrection, engine::Component)
public:
    enum EAnchor : int {
        UpperLeft = 0,
        UpperCenter = 1,
        UpperRight = 2,
        MiddleLeft = 3,
        MiddleCenter = 4,
        MiddleRight = 5,
        LowerLeft = 6,
        LowerCenter = 7,
        LowerRight = 8,
    };

    float f_offset = 0;
    bool useAspectScale = true;
    EAnchor m_Anchor = UpperLeft;

    // The aspect the layout was authored for.
    static constexpr float kDesignAspect = 1.77875f;

    void Init();
    virtual void XposCorrection();
    void XposCorrection2();

    // The main camera's view of a screen pixel (origin bottom-left) as a world point.
    static engine::Vec3 ScreenToWorldPoint(engine::World& world, engine::Vec2 screen);
};
