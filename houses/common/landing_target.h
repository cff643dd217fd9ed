// A drop target that takes things in: each glides to its mouth (m_Point0),
// then to a landing point of its own inside (m_Point2, drawn at random from
// those still free in m_Points2list), and rides along with it. The harvest
// basket of 3-3 and 4-1 and the milk crate of 5-3 are such targets; each has
// its own rule for a thing that comes when no point is left.
#pragma once

#include <vector>

#include "input/g_following_item.h"

class G_Landing_Target : public G_Following_Item {
    ENGINE_CLASS(G_Landing_Target, G_Following_Item)
public:
    engine::Transform* m_Point0 = nullptr;
    std::vector<engine::Transform*> m_Point2;
    std::vector<engine::Transform*> m_Points2list;
    std::vector<engine::Transform*> m_Childs;

protected:
    // Empty, every landing point free again: how a visit starts.
    void ClearLandings();
    // A free landing point drawn at random (one draw, halves to the even
    // index), no longer free; null, and no draw, when none is left.
    engine::Transform* TakeLanding();
};
