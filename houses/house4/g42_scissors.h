// The scissors of screen 4-2 and the cutting line they follow. The paw brings
// the scissors; the child drops their tips on the dashed line round the bale
// (shown while the scissors are held) and they glide to its first point and
// snip along it point by point by themselves, chaff flying. Then they fly
// back to where the paw left them and lie still until the paw's open hand
// comes for them.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "houses/common/cutting_tool.h"

// A cutting line: its points in order. Its object carries the drop target.
class G42_Kontur : public engine::Component {
    ENGINE_CLASS(G42_Kontur, engine::Component)
public:
    std::vector<engine::Transform*> m_points;
};

class G42_Scissors : public G_CuttingTool {
    ENGINE_CLASS(G42_Scissors, G_CuttingTool)
public:
    G42_Kontur* m_Kontur = nullptr;
    int i_Kontur_point = 0;
    float f_cutting_Speed = 0.75f;

    // The longest glide factor onto the line's first point, in seconds per world unit.
    static constexpr float kToLineFactor = 0.5f;

    void Init_AtStart() override;
    void ItemFree() override;
    void On_Target_Position() override;
    void On_Resp() override;

private:
    // The line under the tips or the finger that lets go.
    G42_Kontur* FindLine();
    void GlideTo(engine::Vec3 _to, float _factor);
};
