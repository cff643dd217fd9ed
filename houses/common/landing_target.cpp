/*
 * Hands out landing points, striking each from the free list until ClearLandings refills it from
 * m_Point2.
 */
#include "houses/common/landing_target.h"

#include <cmath>
#include <cstddef>

#include "engine/core/random.h"
#include "engine/core/world.h"

void G_Landing_Target::ClearLandings() {
    m_Childs.clear();
    m_Points2list = m_Point2;
}

engine::Transform* G_Landing_Target::TakeLanding() {
    if (m_Points2list.empty()) return nullptr;
    const float r = world().random().Value();
    const auto last = static_cast<float>(m_Points2list.size() - 1);
    // With four points free, r = 0.5 gives 1.5 and index 2; with two free it gives 0.5 and index
    // 0.
    size_t i = static_cast<size_t>(std::nearbyint(r * last));
    if (i >= m_Points2list.size()) i = m_Points2list.size() - 1;
    engine::Transform* p = m_Points2list[i];
    m_Points2list.erase(m_Points2list.begin() + static_cast<std::ptrdiff_t>(i));
    return p;
}
