/*
 * Works out what a state shows at a given time and builds the state and transition tables that
 * animators read. Accumulate, PlayLength and FrameAt depend only on the time passed in and the
 * state's settings, so playback progress stays in each animator. Names become indices as soon as a
 * transition or entry is added, so the states must be added first. A wrong name is logged rather
 * than thrown.
 */
#include "engine/anim/animator_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace engine {

void Motion::Accumulate(float t, MotionOffset& out) const {
    if (period <= 0.0f || amplitude == 0.0f) return;
    const float length = Length();
    if (length > 0.0f && t >= length) {
        // Settled: every cyclic motion is back at its rest; a spin keeps its whole turns.
        if (kind == MotionKind::Spin) out.angle += amplitude * static_cast<float>(cycles);
        return;
    }
    // Counts cycles, not seconds: 0.8 seconds into a period of 1.6 is 0.5. A phase of 0.25 starts
    // a sine motion at its peak.
    const float u = t / period + phase;
    const float twoPi = 2.0f * mathf::kPi;
    const float s = std::sin(twoPi * u);
    switch (kind) {
        case MotionKind::Bob:
            out.position.y += amplitude * s;
            break;
        case MotionKind::Hop:
            // Half the sine's frequency with its negative half folded up: the peak is at u = 0.5
            // and the object touches its pose at every whole u.
            out.position.y += amplitude * std::fabs(std::sin(mathf::kPi * u));
            break;
        case MotionKind::Shake:
            out.position.x += amplitude * s;
            out.position.y += 0.5f * amplitude * std::sin(2.0f * twoPi * u);
            break;
        case MotionKind::Tilt:
            out.angle += amplitude * s;
            break;
        case MotionKind::Spin:
            out.angle += amplitude * u;
            break;
        case MotionKind::Squash:
            out.scale.x *= 1.0f + amplitude * s;
            out.scale.y *= 1.0f - amplitude * s;
            break;
        case MotionKind::Pulse: {
            // The cosine term runs from 0 to 2 and is halved, so an amplitude of 0.2 takes the
            // scale from 1 to 1.2 at mid-cycle and back.
            const float k = 1.0f + amplitude * 0.5f * (1.0f - std::cos(twoPi * u));
            out.scale.x *= k;
            out.scale.y *= k;
            break;
        }
    }
}

// The result must stay above zero, because animators divide by it.
float AnimatorState::PlayLength() const {
    if (duration > 0.0f) return duration;
    if (!loopFrames && frames.size() > 1 && frameTime > 0.0f)
        return frameTime * static_cast<float>(frames.size());
    float settling = 0, longestPeriod = 0;
    for (const Motion& m : motions) {
        settling = std::max(settling, m.Length());
        if (m.period > 0.0f) longestPeriod = std::max(longestPeriod, m.period);
    }
    // A settling motion outranks an endless one: three hops of 0.4 seconds beside an endless tilt
    // of 2 seconds give 1.2.
    if (settling > 0.0f) return settling;
    if (longestPeriod > 0.0f) return longestPeriod;
    return 1.0f;
}

const Sprite* AnimatorState::FrameAt(float t) const {
    if (frames.empty()) return nullptr;
    if (frames.size() == 1 || frameTime <= 0.0f) return frames.front();
    const auto n = static_cast<long long>(frames.size());
    // Negative times count as zero, so the index can't be negative. At 0.95 seconds with 0.1 per
    // frame this is 9; of four frames, looping shows index 1 and holding shows index 3.
    auto i = static_cast<long long>(std::floor(std::max(0.0f, t) / frameTime));
    i = loopFrames ? i % n : std::min(i, n - 1);
    return frames[static_cast<size_t>(i)];
}

AnimatorState& AnimatorController::AddState(std::string name) {
    if (FindState(name) >= 0)
        Log::Warning("animator controller: state '" + name + "' added twice; the first one wins");
    // A duplicate is still appended and returned, but FindState stops at the first match, so its
    // name never leads to it.
    states_.push_back(AnimatorState{});
    states_.back().name = std::move(name);
    return states_.back();
}

bool AnimatorController::SetEntry(std::string_view state) {
    const int i = FindState(state);
    if (i < 0) {
        Log::Error("animator controller: no entry state '" + std::string(state) + "'");
        return false;
    }
    entry_ = i;
    return true;
}

int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

AnimatorTransition& AnimatorController::Add(AnimatorTransition t, std::string_view fromName,
                                            std::string_view toName) {
    t.to = FindState(toName);
    // Noted before the lookup below, since a missing source state also yields -1, the same value
    // as kAnyState.
    const bool anyState = t.from == AnimatorTransition::kAnyState;
    if (!anyState) t.from = FindState(fromName);
    if (t.to < 0 || (!anyState && t.from < 0)) {
        Log::Error("animator controller: transition '" + std::string(anyState ? "any state" : fromName) +
                   "' -> '" + std::string(toName) + "' names a missing state");
        // The entry is stored all the same, so the caller gets a reference it can set fields on.
        t.to = -1;
    }
    if (t.trigger.empty() && !t.hasExitTime)
        Log::Warning("animator controller: transition to '" + std::string(toName) +
                     "' has neither a trigger nor an exit time; it never fires");
    if (anyState) {
        auto firstOwn =
            std::find_if(transitions_.begin(), transitions_.end(),
                         [](const AnimatorTransition& x) { return x.from != AnimatorTransition::kAnyState; });
        // Goes behind the any-state transitions already there and ahead of the others. Adding a
        // transition can invalidate references returned earlier, so finish setting one up before
        // adding the next.
        return *transitions_.insert(firstOwn, std::move(t));
    }
    transitions_.push_back(std::move(t));
    return transitions_.back();
}

AnimatorTransition& AnimatorController::AddTransition(std::string_view from, std::string_view to,
                                                      std::string trigger) {
    AnimatorTransition t;
    // Any value other than kAnyState will do here; Add replaces it with the index found for the
    // source name.
    t.from = 0;
    t.trigger = std::move(trigger);
    return Add(std::move(t), from, to);
}

AnimatorTransition& AnimatorController::AddAnyStateTransition(std::string_view to, std::string trigger) {
    AnimatorTransition t;
    t.trigger = std::move(trigger);
    return Add(std::move(t), {}, to);
}

AnimatorTransition& AnimatorController::AddExitTransition(std::string_view from, std::string_view to,
                                                          float exitTime) {
    AnimatorTransition t;
    t.from = 0;
    t.hasExitTime = true;
    t.exitTime = exitTime;
    return Add(std::move(t), from, to);
}

}  // namespace engine
