// What every screen of the cow's house does for a small child beyond its own
// steps: a drop counts where the finger is as well as where the carried item
// is, and the hint of the current step comes back when the child has done
// nothing for a while or keeps missing.
#pragma once

#include "engine/core/math.h"

class G_Following_Item;

namespace engine {
class Transform;
}

// Where the finger that carries items is now (world units); false when there is no drag controller.
bool House5_FingerPoint(engine::Vec3& out);

// The item's own drop test at its position, then at the finger.
bool House5_VerifyDrop(G_Following_Item& item);

// Puts the ends of a drag hint where a finger takes the item (the middle of
// its collider) and where it lets go so that the carried item lands on `target`.
void House5_PlaceDragHint(const G_Following_Item& item, engine::Vec3 target, engine::Transform& from,
                          engine::Transform& to);

// Counts idle time and misses for one screen; the screen asks it each frame
// whether to show its current hint again.
class House5_IdleHelp {
public:
    float f_idle_time = 7;  // seconds without progress before the hint returns
    int i_misses = 2;       // misses in a row before the hint returns

    void Reset() { idle_ = 0, misses_ = 0; }
    // Something moved on (a take, a job): the child is busy.
    void Progress() { idle_ = 0; }
    // A drop that went back; true when the hint should show now.
    bool Miss() {
        idle_ = 0;
        if (++misses_ < i_misses) return false;
        misses_ = 0;
        return true;
    }
    // A frame passed; `waiting` is whether the child could act and is not.
    // True when the hint should show now.
    bool Tick(float dt, bool waiting) {
        if (!waiting) {
            idle_ = 0;
            return false;
        }
        idle_ += dt;
        if (idle_ < f_idle_time) return false;
        idle_ = 0;
        return true;
    }
    float Idle() const { return idle_; }

private:
    float idle_ = 0;
    int misses_ = 0;
};
