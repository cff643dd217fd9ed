// Help that comes back. A child who stops (or keeps failing) for a while sees
// the hint of the step in front of them again, drawn as the gesture the step
// needs, and it goes away at the child's next press. Every screen manager
// gets one (SectionBuild::AddManager puts it beside the manager); a screen
// opts in by answering Game_Manager::StepHint with the current step's gesture.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

class Game_Manager;

// The gesture a step asks for, in world points.
struct IdleGesture {
    enum class Kind {
        Tap,        // a tap on `a`
        Hold,       // a finger held on `a`
        HoldSlide,  // a held finger sliding between `a` and `b` (steering)
        Drag,       // press on `a`, drag to `b`, lift
        DragHold,   // press on `a`, drag to `b` and stay pressed there (a tool that works while held)
        Rub,        // rubbing to and fro between `a` and `b`
        Circle,     // circling round `a`, radius |b.x|: counter-clockwise, clockwise when b.x < 0
    };
    Kind kind = Kind::Tap;
    engine::Vec3 a{};
    engine::Vec3 b{};

    static IdleGesture TapOn(engine::Vec3 at) { return {Kind::Tap, at, {}}; }
    static IdleGesture HoldOn(engine::Vec3 at) { return {Kind::Hold, at, {}}; }
    static IdleGesture HoldSlide(engine::Vec3 from, engine::Vec3 to) { return {Kind::HoldSlide, from, to}; }
    static IdleGesture Drag(engine::Vec3 from, engine::Vec3 to) { return {Kind::Drag, from, to}; }
    static IdleGesture DragHold(engine::Vec3 from, engine::Vec3 to) { return {Kind::DragHold, from, to}; }
    static IdleGesture Rub(engine::Vec3 from, engine::Vec3 to) { return {Kind::Rub, from, to}; }
    static IdleGesture Circle(engine::Vec3 centre, float radius, bool clockwise = false) {
        return {Kind::Circle, centre, {clockwise ? -radius : radius, 0, 0}};
    }
};

const char* ToString(IdleGesture::Kind k);

// The figure finger's path for a drag that ends in a hold: along to `to`,
// then a little to and fro there with the finger still down.
std::vector<engine::Vec3> DragHoldPath(engine::Vec3 from, engine::Vec3 to);

class Idle_Help : public engine::Component {
    ENGINE_CLASS(Idle_Help, engine::Component)
public:
    // Seconds without progress before the hint shows again: the one setting for every screen.
    static constexpr float kIdleSeconds = 7.0f;
    // After a release the hint waits this long, so it never lands on a drop under way.
    static constexpr float kAfterRelease = 1.5f;

    Game_Manager* m_Manager = nullptr;

    void Update() override;
    void OnDisable() override;
    // Starts the wait over: the child made progress that is not a job (a step changed).
    void Progress();
    bool Showing() const { return shown_; }

private:
    void Show(const IdleGesture& g);
    void Hide();
    engine::Transform& Point(size_t i);
    float idle_ = 0;
    float sinceRelease_ = 1e9f;
    int jobs_ = -1;
    bool shown_ = false;
    bool figureLoopBefore_ = true;
    std::vector<engine::Transform*> points_;
};
