// The gesture record: where a press began, where the pointer is now, its
// phase and, once released, whether it was a tap or a swipe. InputClass owns
// the only one and reuses it for every dispatch; a receiver reads it during
// its call and keeps no reference to it.
#pragma once

#include "engine/core/math.h"

// Touch phases as the platform numbers them. Only began, moved and ended are
// produced from the pointer.
enum class TouchPhase : int { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

class CGesture {
public:
    // longTap exists for receivers that name it; classification never makes one.
    enum class EType : int { none = 0, tap = 1, longTap = 2, doubleTap = 3, swipe = 4 };

    engine::Vec2 startPoint{};
    engine::Vec2 endPoint{};
    float timeTap = 0;
    int tapCount = 0;
    EType type = EType::none;
    float minTouchDistance = 25;
    TouchPhase phase = TouchPhase::Began;
    engine::Vec2 deltaPos{};

    CGesture() = default;
    CGesture(engine::Vec2 start, engine::Vec2 end, float time, int count)
        : startPoint(start), endPoint(end), timeTap(time), tapCount(count) {
        SetType();
    }

    // An ended press that moved at most minTouchDistance (inclusive) is a
    // tap, a longer one a swipe; any other phase is none. True for a tap.
    bool SetType() {
        if (phase == TouchPhase::Ended) {
            const engine::Vec2 d = endPoint - startPoint;
            // Squared compare keeps 25.0 exactly a tap without a square root's rounding.
            if (d.SqrMagnitude() <= minTouchDistance * minTouchDistance) {
                type = EType::tap;
                return true;
            }
            type = EType::swipe;
            return false;
        }
        type = EType::none;
        return false;
    }
};
