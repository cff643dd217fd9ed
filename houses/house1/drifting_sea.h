// The monkey's sea on the beach and on the shore of the clearing: it drifts
// by a constant speed, and every few frames a wave that has passed the right
// edge of the screen is taken back and laid out again on the left; and so
// that the left end of the band never drifts into view on a wide screen, a
// wave is also laid out on the left as soon as the band's left end comes near
// the left edge.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {
class Transform;
}

// A wave strip is this many wave spacings wide.
inline constexpr float kWaveSpan = 5;

// The step after each frame's updates.
void StepDriftingSea(engine::Transform* sea, engine::Vec3 speed, int& frameCount, int frameCountMax,
                     std::vector<engine::Transform*>& waves, float& waveX, float waveDeltaX);
// Lays the first inactive wave out at waveX and moves waveX one spacing on.
void PlaceNextWave(std::vector<engine::Transform*>& waves, float& waveX, float waveDeltaX);
