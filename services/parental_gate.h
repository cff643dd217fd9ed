// The grown-ups' gate in front of everything that leaves the game (the
// makers' site, the store's rate page, quitting). It shows a sum of two
// numbers and a number pad; the three digits of the answer must be typed in
// order. Any other press closes it, and so does waiting too long, so a child
// tapping at random does not get through (about one chance in a hundred
// thousand per opening), while a grown-up needs a few seconds. No words: the
// digits and the plus sign are drawn.
//
// Traced as "gate" events with `state`: shown, passed, missed, timeout.
// The `parental_gate` setting turns it off (kiosks); then the call runs at once.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class World;
}  // namespace engine

class ParentalGate : public engine::Component {
    ENGINE_CLASS(ParentalGate, engine::Component)
public:
    static constexpr float kTimeout = 20;  // seconds the gate waits for a press

    // Runs `onPassed` once the grown-up has answered (at once when the gate is off).
    // A gate already open keeps its own call; the new one is dropped.
    static void Ask(engine::World& world, std::function<void()> onPassed);
    static bool Enabled();
    // The gate on screen, or nullptr.
    static ParentalGate* Shown(engine::World& world);

    // The numbers shown and the digits still to type (for tests and tools).
    int m_a = 0, m_b = 0;
    std::string Answer() const { return std::to_string(m_a + m_b); }
    size_t Typed() const { return typed_; }
    // The centre of a pad key, in world units.
    engine::Vec3 KeyPosition(int digit) const;

    void Update() override;

private:
    void Build();
    void Open(std::function<void()> onPassed);
    void Close(const char* why);
    void Press(engine::Vec2 worldPoint);
    void Layout();

    std::function<void()> onPassed_;
    size_t typed_ = 0;
    float waited_ = 0;
    float halfW_ = 6, halfH_ = 5;
    std::vector<engine::GameObject*> keys_;
    std::vector<engine::SpriteRenderer*> question_;  // tens, ones, plus, tens, ones
    std::vector<engine::SpriteRenderer*> slots_;     // what has been typed
    engine::GameObject* timeBar_ = nullptr;
    bool built_ = false;
    bool open_ = false;
    // Closed gates keep their blocker until the finger is off the screen, so
    // the press that closed one does not fall through to a button under it.
    int releasedFrames_ = 0;
};
