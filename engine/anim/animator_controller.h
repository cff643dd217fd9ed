// What an animator can show and how it moves between its states. Built in
// code, immutable once handed to animators, and shared by every animator that
// shows the same kind of character:
//
//   auto c = std::make_shared<engine::AnimatorController>();
//   c->AddState("idle").With(engine::Motion::Bob(0.04f, 1.6f));
//   c->AddState("walk").With(engine::Motion::Hop(0.08f, 0.35f)).With(engine::Motion::Tilt(4, 0.7f));
//   c->AddState("happy").With(engine::Motion::Hop(0.25f, 0.4f, 3)).ShowFrames({cheer});
//   c->AddTransition("idle", "walk", "_walk");
//   c->AddAnyStateTransition("happy", "_happy");
//   c->AddExitTransition("happy", "idle");  // back to idle once the cheer has played
//   animator.SetController(c);
//
// A state shows procedural motions (offsets on top of the object's own pose),
// a sprite swap (one picture or a flip-book of frames), or both.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Sprite;

enum class MotionKind : uint8_t {
    Bob,     // up and down around the pose (amplitude: units)
    Squash,  // x widens while y shrinks, and back (amplitude: fraction of the scale)
    Tilt,    // rocks about z (amplitude: degrees)
    Hop,     // bounces upwards from the pose, one hop per period (amplitude: units)
    Spin,    // turns about z (amplitude: degrees per period; 360 is one turn)
    Pulse,   // grows and shrinks back, never below the pose's size (amplitude: fraction of the scale)
    Shake,   // quick sideways jitter in a figure of eight (amplitude: units)
};

// The part of the pose a motion changes.
struct MotionOffset {
    Vec2 position{};   // added to the local position
    float angle = 0;   // degrees added to the local rotation about z
    Vec2 scale{1, 1};  // multiplies the local scale
};

struct Motion {
    MotionKind kind = MotionKind::Bob;
    float amplitude = 0;
    float period = 1;  // seconds per cycle; 0 or less shows no motion
    int cycles = 0;    // 0 repeats for ever; otherwise the motion settles back after this many
    float phase = 0;   // fraction of a cycle by which the motion starts ahead

    static Motion Bob(float amplitude, float period, int cycles = 0) {
        return {MotionKind::Bob, amplitude, period, cycles};
    }
    static Motion Squash(float amplitude, float period, int cycles = 0) {
        return {MotionKind::Squash, amplitude, period, cycles};
    }
    static Motion Tilt(float degrees, float period, int cycles = 0) {
        return {MotionKind::Tilt, degrees, period, cycles};
    }
    static Motion Hop(float height, float period, int cycles = 0) {
        return {MotionKind::Hop, height, period, cycles};
    }
    static Motion Spin(float degreesPerPeriod, float period, int cycles = 0) {
        return {MotionKind::Spin, degreesPerPeriod, period, cycles};
    }
    static Motion Pulse(float amplitude, float period, int cycles = 0) {
        return {MotionKind::Pulse, amplitude, period, cycles};
    }
    static Motion Shake(float amplitude, float period, int cycles = 0) {
        return {MotionKind::Shake, amplitude, period, cycles};
    }

    // Seconds the motion runs before it settles; 0 when it repeats for ever.
    float Length() const { return cycles > 0 && period > 0 ? period * static_cast<float>(cycles) : 0.0f; }
    // Adds this motion's offset at t seconds into the state to `out`.
    void Accumulate(float t, MotionOffset& out) const;
    bool MovesPosition() const {
        return kind == MotionKind::Bob || kind == MotionKind::Hop || kind == MotionKind::Shake;
    }
    bool MovesRotation() const { return kind == MotionKind::Tilt || kind == MotionKind::Spin; }
    bool MovesScale() const { return kind == MotionKind::Squash || kind == MotionKind::Pulse; }
};

struct AnimatorState {
    std::string name;
    std::vector<Motion> motions;
    // Sprite swap: one frame is a still picture, more are a flip-book.
    std::vector<const Sprite*> frames;
    float frameTime = 0.1f;  // seconds per frame
    bool loopFrames = true;  // false holds the last frame
    // Path (names joined by '/') from the animator's object to the object whose
    // sprite renderer gets the frames; empty is the animator's own object.
    std::string spriteTarget;
    // Seconds of one play-through, the unit of exit times. 0 works it out: the
    // frames of a non-looping flip-book, else the longest settling motion, else
    // the longest motion period, else one second.
    float duration = 0;
    float speed = 1;  // multiplies the animator's speed in this state

    AnimatorState& With(Motion m) {
        motions.push_back(m);
        return *this;
    }
    AnimatorState& ShowSprite(const Sprite* s) {
        frames.assign(1, s);
        return *this;
    }
    AnimatorState& ShowFrames(std::vector<const Sprite*> f, float secondsPerFrame = 0.1f, bool loop = true) {
        frames = std::move(f);
        frameTime = secondsPerFrame;
        loopFrames = loop;
        return *this;
    }
    AnimatorState& SpriteOn(std::string childPath) {
        spriteTarget = std::move(childPath);
        return *this;
    }
    AnimatorState& Duration(float seconds) {
        duration = seconds;
        return *this;
    }
    AnimatorState& Speed(float s) {
        speed = s;
        return *this;
    }

    float PlayLength() const;
    // The frame shown at t seconds into the state, or nullptr for no swap.
    const Sprite* FrameAt(float t) const;
    bool HasSprite() const { return !frames.empty(); }
};

struct AnimatorTransition {
    static constexpr int kAnyState = -1;
    int from = kAnyState;  // a state index, or kAnyState
    int to = -1;           // -1 marks a transition whose states were not found; it never fires
    std::string trigger;   // empty: no trigger needed
    bool hasExitTime = false;
    float exitTime = 1;               // play-throughs of the source state before it may fire (1 = at its end)
    float blendTime = 0;              // seconds over which the old state's motion fades into the new one
    bool canTransitionToSelf = true;  // for any-state transitions: may restart the state it is in
};

class AnimatorController {
public:
    // The first state added is the entry state unless SetEntry names another.
    // The reference stays valid until the next AddState.
    AnimatorState& AddState(std::string name);
    bool SetEntry(std::string_view state);

    // From one state to another when the trigger is set.
    AnimatorTransition& AddTransition(std::string_view from, std::string_view to, std::string trigger);
    // From whatever state the animator is in, when the trigger is set. Any-state
    // transitions are checked before the current state's own.
    AnimatorTransition& AddAnyStateTransition(std::string_view to, std::string trigger);
    // Automatic: once the state has played exitTime play-throughs.
    AnimatorTransition& AddExitTransition(std::string_view from, std::string_view to, float exitTime = 1);

    int FindState(std::string_view name) const;  // -1 when absent
    int StateCount() const { return static_cast<int>(states_.size()); }
    const AnimatorState& State(int index) const { return states_[static_cast<size_t>(index)]; }
    int EntryState() const { return states_.empty() ? -1 : entry_; }
    const std::vector<AnimatorTransition>& Transitions() const { return transitions_; }

private:
    AnimatorTransition& Add(AnimatorTransition t, std::string_view fromName, std::string_view toName);
    std::vector<AnimatorState> states_;
    std::vector<AnimatorTransition> transitions_;  // any-state ones first, each group in the order added
    int entry_ = 0;
};

}  // namespace engine
