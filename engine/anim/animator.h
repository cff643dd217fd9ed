// Plays an AnimatorController on a scene object: named triggers move it
// between states; each state shows procedural motions and/or a sprite swap.
//
// Triggers work as game code written for a component engine expects: a set
// trigger stays set until a transition consumes it or it is reset. Any-state
// transitions are checked first, then the current state's own, in the order
// they were added; at most one transition fires per frame. The animator steps
// in LateUpdate, after the frame's updates and timed routines, so a trigger set
// there shows in the same frame. A trigger that no transition can take from
// the current state waits and fires later; controllers give each trigger the
// game sets an any-state transition (or one from every state it can be set in).
//
// Pose ownership. A motion is an offset on top of the motion target's own
// local pose (the animator's object, or the child named by motionTarget), and
// it is on the transform only between frames: the animator takes it off when a
// frame begins and puts it back when the frame ends, after every late update.
// So all game code in a frame (movers, oscillators, code that places, moves or
// turns the object, absolutely or relatively, in any order) reads and writes the
// base pose, while what is drawn, and what tests and tools read between frames,
// carries the motion. Only the parts of the pose the motions change (position,
// rotation, scale) are touched. A part changed between frames by someone else
// becomes the new base. On leaving the state, StopPlayback, Rebind, disabling or
// destruction the base pose is written back exactly.
//
// Sprite swaps set the SpriteRenderer's sprite every frame while their state
// plays and put back the picture the object had before when a state without a
// swap follows (a picture the animator did not set it leaves alone). An object
// without a SpriteRenderer is skipped.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/core/component.h"
#include "engine/core/methods.h"

namespace engine {

class GameObject;

struct TriggerEvent {
    enum class Kind : uint8_t { Set, Reset, Consumed };
    Kind kind = Kind::Set;
    std::string trigger;
    std::string state;  // the state the animator was in; for Consumed, the state entered
    double time = 0;    // game time
};

class Animator : public Component {
    ENGINE_CLASS(Animator, Component)
public:
    // Multiplies the passing of time in every state; 0 holds the animation.
    float speed = 1;
    // Path (names joined by '/') from this object to the object that moves; empty
    // is this object. Takes effect on the next frame; the old target is put back.
    std::string motionTarget;
    // The newest trigger events kept by TriggerHistory.
    size_t historyLimit = 256;

    // Binds the controller and starts at its entry state (triggers cleared).
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* Controller() const { return controller_.get(); }

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    // Every set, reset and consumed trigger, oldest first.
    const std::deque<TriggerEvent>& TriggerHistory() const { return history_; }
    // The names of the triggers set, oldest first.
    std::vector<std::string> TriggersSet() const;
    void ClearHistory() { history_.clear(); }

    // Back to the entry state with every trigger cleared and the pose and
    // pictures put back; playback runs again.
    void Rebind();
    // Takes the motion off (the base pose is back at once) and freezes the
    // state's time and picture. Triggers still work: the next transition that
    // fires, Play or Rebind starts playback again.
    void StopPlayback();
    void StartPlayback() { playing_ = controller_ != nullptr; }
    bool IsPlaying() const { return playing_; }
    // Jumps straight to a state (no trigger needed); false if there is none of that name.
    bool Play(std::string_view state);

    // Empty without a controller.
    std::string_view CurrentStateName() const;
    int CurrentState() const { return current_; }
    // Seconds in the current state (after speeds), and that over its play length.
    double StateTime() const { return stateTime_; }
    double NormalizedTime() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    friend class AnimatorPoses;
    struct Channels {
        bool position = false, rotation = false, scale = false;
    };
    struct SpriteSlot {
        std::string path;
        GameObject* object = nullptr;  // only trusted when the path still resolves to it
        const Sprite* original = nullptr;
        const Sprite* written = nullptr;
    };

    void Enter(int state, float blendTime);
    bool TryTransitions();
    void Record(TriggerEvent::Kind kind, std::string_view trigger, std::string_view state);
    GameObject* Resolve(std::string_view path) const;
    Channels Needed() const;
    MotionOffset Offset() const;
    void ShowPose();  // the current state's pose and picture, at the end of the frame
    void ApplyPose();
    void RestorePose();
    void ApplySprites();
    void RestoreSprites(const std::string* keep);

    std::shared_ptr<const AnimatorController> controller_;
    int current_ = -1;
    double stateTime_ = 0;
    int previous_ = -1;  // the state fading out, while a blend runs
    double previousTime_ = 0;
    double blendElapsed_ = 0, blendTime_ = 0;
    bool playing_ = false;
    std::vector<std::string> triggers_;
    std::deque<TriggerEvent> history_;

    Transform* target_ = nullptr;  // the transform whose base pose is held, trusted only
    std::string targetPath_;       // while this path still resolves to it
    Channels owned_;
    Vec3 basePosition_{}, writtenPosition_{};
    Quat baseRotation_{}, writtenRotation_{};
    Vec3 baseScale_{1, 1, 1}, writtenScale_{1, 1, 1};
    std::vector<SpriteSlot> sprites_;
};

}  // namespace engine
