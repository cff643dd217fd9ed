#include "houses/common/pivot_turn.h"

#include "effects/effect_clock.h"
#include "engine/core/transform.h"

engine::Routine TurnPivotZ(const engine::Component* owner, engine::Transform* pivot, float fromDeg, float toDeg,
                           float seconds) {
    if (!owner || !pivot) co_return;
    // Both poses turn about z only, so turning the angle is the rotations' interpolation.
    const EffectClock clock(*owner, seconds);
    for (float t = 0; t < 1; t = clock.Progress()) {
        pivot->SetRotation(engine::Quat::EulerZ(fromDeg + (toDeg - fromDeg) * t));
        co_await engine::NextFrame();
    }
    pivot->SetRotation(engine::Quat::EulerZ(toDeg));
}
