// Progress of a timed effect read from the game clock. Summing float frame
// times drifts (sixty sixtieths fall short of one), which would end a
// one-second move a frame late; measuring from the start does not.
#pragma once

#include "engine/core/component.h"
#include "engine/core/world.h"

class EffectClock {
public:
    EffectClock(const engine::Component& owner, float duration)
        : world_(&owner.world()), start_(owner.world().time().time), duration_(duration) {}
    // 0 at the start, 1 or more once the duration has passed; a duration of 0 or less is over at once.
    float Progress() const {
        if (duration_ <= 0) return 1.0f;
        // The same tolerance as timed waits, so a move and a wait of equal length end on the same frame.
        return static_cast<float>((world_->time().time - start_ + 1e-7) / duration_);
    }

private:
    engine::World* world_;
    double start_;
    float duration_;
};
