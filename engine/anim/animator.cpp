/*
 * Steps a state machine over a shared controller and lays the current state's motion and picture
 * on scene objects. Within a frame, AnimatorPoses first takes the motion off, LateUpdate then
 * advances the clocks and lets at most one transition fire, and ShowPose finally writes the state
 * that results, so a state entered this frame is already drawn. Each write to a transform or
 * sprite is remembered next to the value it replaced, and that value goes back only while the
 * object still holds exactly what was written. Targets are found again by path before their stored
 * pointers are used.
 */
#include "engine/anim/animator.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

namespace {
// The picture of an object, if it has a sprite renderer.
bool PictureOf(GameObject& obj, const Sprite*& current) {
    // False means there is no renderer and leaves current as it was; a renderer with no sprite
    // gives true and a null current.
    auto* r = obj.GetComponent<SpriteRenderer>();
    if (r) current = r->sprite;
    return r != nullptr;
}
void SetPicture(GameObject& obj, const Sprite* sprite) {
    if (auto* r = obj.GetComponent<SpriteRenderer>()) r->sprite = sprite;
}
}  // namespace

// Takes every playing animator's motion off at the start of a frame and puts it
// back at the end, after all late updates: the frame's game code, whatever its
// order, sees and moves only the base pose, and what is drawn (and what tests and
// the driver read between frames) carries the motion.
class AnimatorPoses : public System {
public:
    std::vector<Animator*> animators;  // enabled ones, in the order they were enabled
    void BeginFrame(World&) override {
        for (size_t i = 0; i < animators.size(); ++i) animators[i]->RestorePose();
    }
    void EndFrame(World&) override {
        for (size_t i = 0; i < animators.size(); ++i) animators[i]->ShowPose();
    }
};

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    RestorePose();
    // Rebind repeats both restores, which by then find nothing owned and no slots left.
    RestoreSprites(nullptr);
    controller_ = std::move(controller);
    Rebind();
}

void Animator::Record(TriggerEvent::Kind kind, std::string_view trigger, std::string_view state) {
    // With a limit of 0 the loop below would never end its test and would pop from an empty deque.
    // Elsewhere the loop also trims a history that became too long because historyLimit was
    // lowered.
    if (historyLimit == 0) return;
    while (history_.size() >= historyLimit) history_.pop_front();
    history_.push_back(TriggerEvent{kind, std::string(trigger), std::string(state), world().time().time});
}

void Animator::SetTrigger(std::string_view name) {
    Record(TriggerEvent::Kind::Set, name, CurrentStateName());
    // Setting a trigger twice before it is consumed stores it once and fires one transition,
    // though the history records both calls.
    if (!IsTriggerSet(name)) triggers_.emplace_back(name);
}

void Animator::ResetTrigger(std::string_view name) {
    Record(TriggerEvent::Kind::Reset, name, CurrentStateName());
    auto it = std::find(triggers_.begin(), triggers_.end(), name);
    if (it != triggers_.end()) triggers_.erase(it);
}

bool Animator::IsTriggerSet(std::string_view name) const {
    return std::find(triggers_.begin(), triggers_.end(), name) != triggers_.end();
}

// Reads the history, not triggers_: consumed and reset triggers are included, repeats are kept,
// and events dropped by historyLimit are gone.
std::vector<std::string> Animator::TriggersSet() const {
    std::vector<std::string> out;
    for (const TriggerEvent& e : history_)
        if (e.kind == TriggerEvent::Kind::Set) out.push_back(e.trigger);
    return out;
}

void Animator::Rebind() {
    RestorePose();
    RestoreSprites(nullptr);
    triggers_.clear();
    previous_ = -1;
    stateTime_ = 0;
    current_ = controller_ ? controller_->EntryState() : -1;
    playing_ = current_ >= 0;
}

// Keeps current_, stateTime_ and the sprite slots, so the picture stays as last written; a running
// blend is dropped.
void Animator::StopPlayback() {
    RestorePose();
    previous_ = -1;
    playing_ = false;
}

bool Animator::Play(std::string_view state) {
    const int i = controller_ ? controller_->FindState(state) : -1;
    if (i < 0) return false;
    // No blend time means a cut. Playing the state it is already in restarts that state at time
    // zero, and waiting triggers stay set.
    Enter(i, 0);
    return true;
}

std::string_view Animator::CurrentStateName() const {
    if (!controller_ || current_ < 0) return {};
    return controller_->State(current_).name;
}

double Animator::NormalizedTime() const {
    if (!controller_ || current_ < 0) return 0;
    // PlayLength is positive even for an empty state, so this can't divide by zero. The result
    // grows past 1: 2.4 seconds in a state of 0.8 seconds gives 3.
    return stateTime_ / controller_->State(current_).PlayLength();
}

void Animator::OnEnable() {
    // Each enabling starts over at the entry state and drops triggers set before it.
    Rebind();
    auto* poses = world().GetSystem<AnimatorPoses>();
    if (!poses) poses = &world().AddSystem<AnimatorPoses>();
    poses->animators.push_back(this);
}

void Animator::OnDisable() {
    if (auto* poses = world().GetSystem<AnimatorPoses>()) {
        auto& v = poses->animators;
        // The system calls through these raw pointers. Left in the list, a disabled animator would
        // have its motion put on again at the end of the frame.
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
    RestorePose();
    RestoreSprites(nullptr);
}

void Animator::OnDestroy() {
    RestorePose();
    RestoreSprites(nullptr);
}

void Animator::Enter(int state, float blendTime) {
    // A blend needs a state that is playing to fade from. Only one state fades out at a time, so a
    // transition during a blend replaces the older fading state.
    if (blendTime > 0 && playing_ && current_ >= 0) {
        previous_ = current_;
        previousTime_ = stateTime_;
        blendTime_ = blendTime;
        blendElapsed_ = 0;
    } else {
        previous_ = -1;
    }
    current_ = state;
    stateTime_ = 0;
    playing_ = true;
}

bool Animator::TryTransitions() {
    const AnimatorState& state = controller_->State(current_);
    const double normalized = stateTime_ / state.PlayLength();
    for (const AnimatorTransition& t : controller_->Transitions()) {
        if (t.to < 0) continue;
        const bool anyState = t.from == AnimatorTransition::kAnyState;
        if (!anyState && t.from != current_) continue;
        if (anyState && !t.canTransitionToSelf && t.to == current_) continue;
        // Without this test, a transition with no condition would fire every frame.
        if (t.trigger.empty() && !t.hasExitTime) continue;
        // The small margin lets a sum of frame steps that lands just short count as reached:
        // 0.9999999995 passes for 1. With a play length of 2 seconds, an exit time of 1.5 is
        // reached at 3 seconds.
        if (t.hasExitTime && normalized + 1e-9 < t.exitTime) continue;
        if (!t.trigger.empty()) {
            auto it = std::find(triggers_.begin(), triggers_.end(), t.trigger);
            if (it == triggers_.end()) continue;
            // Consumed only after the other conditions have passed, so a trigger waiting for an
            // exit time stays set.
            triggers_.erase(it);
            Record(TriggerEvent::Kind::Consumed, t.trigger, controller_->State(t.to).name);
        }
        Enter(t.to, t.blendTime);
        return true;
    }
    return false;
}

void Animator::LateUpdate() {
    if (!controller_ || current_ < 0) return;
    if (playing_) {
        const double dt = static_cast<double>(world().time().deltaTime) * std::max(0.0f, speed);
        stateTime_ += dt * std::max(0.0f, controller_->State(current_).speed);
        if (previous_ >= 0) {
            previousTime_ += dt * std::max(0.0f, controller_->State(previous_).speed);
            // The blend follows the animator's speed but not the states' own: at speed 2, a blend
            // of 0.3 seconds takes 0.15.
            blendElapsed_ += dt;
            if (blendElapsed_ >= blendTime_) previous_ = -1;
        }
    }
    // Runs while playback is stopped too, which is how a trigger starts it again through Enter.
    TryTransitions();
}

void Animator::ShowPose() {
    if (!controller_ || current_ < 0 || !playing_) return;
    ApplyPose();
    ApplySprites();
}

// ---------------------------------------------------------------- pose

GameObject* Animator::Resolve(std::string_view path) const {
    if (path.empty()) return &gameObject();
    Transform* t = transform().Find(path);
    return t ? &t->gameObject() : nullptr;
}

// Joins the parts moved by both states during a blend, so a part that only the old state moves
// eases back to its base instead of jumping.
Animator::Channels Animator::Needed() const {
    Channels c;
    auto add = [&](int s) {
        if (s < 0) return;
        for (const Motion& m : controller_->State(s).motions) {
            c.position |= m.MovesPosition();
            c.rotation |= m.MovesRotation();
            c.scale |= m.MovesScale();
        }
    };
    if (playing_ && controller_ && current_ >= 0) {
        add(current_);
        add(previous_);
    }
    return c;
}

MotionOffset Animator::Offset() const {
    MotionOffset now;
    for (const Motion& m : controller_->State(current_).motions)
        m.Accumulate(static_cast<float>(stateTime_), now);
    if (previous_ < 0 || blendTime_ <= 0) return now;
    MotionOffset before;
    for (const Motion& m : controller_->State(previous_).motions)
        m.Accumulate(static_cast<float>(previousTime_), before);
    // The weight goes from 0 to 1 over the blend: 0.1 of 0.4 seconds gives 0.25, so heights of 0.2
    // and 0.6 mix to 0.3. A state without motions contributes the neutral offset.
    const float w = static_cast<float>(std::clamp(blendElapsed_ / blendTime_, 0.0, 1.0));
    MotionOffset out;
    out.position = before.position + (now.position - before.position) * w;
    out.angle = mathf::LerpUnclamped(before.angle, now.angle, w);
    out.scale = before.scale + (now.scale - before.scale) * w;
    return out;
}

void Animator::ApplyPose() {
    GameObject* obj = Resolve(motionTarget);
    Transform* t = obj ? &obj->transform() : nullptr;
    // RestorePose reads the old target_, targetPath_ and owned_, so it has to run before they are
    // replaced.
    if (t != target_) {
        RestorePose();  // puts the old target back if it is still ours
        target_ = t;
        targetPath_ = motionTarget;
        owned_ = {};
    }
    if (!t) return;
    const Channels need = Needed();
    const MotionOffset off = Offset();

    if (need.position) {
        const Vec3 cur = t->LocalPosition();
        // After a RestorePose nothing is owned and the base is taken afresh. If the pose is
        // applied again without one, an unchanged value keeps its base: base 1 plus 0.2 stays 1.2
        // rather than growing to 1.4.
        if (!owned_.position || !(cur == writtenPosition_)) basePosition_ = cur;
        owned_.position = true;
        t->SetLocalPosition(
            {basePosition_.x + off.position.x, basePosition_.y + off.position.y, basePosition_.z});
        // Read back from the transform, so the later exact comparisons use the value it really
        // reports.
        writtenPosition_ = t->LocalPosition();
    } else if (owned_.position) {
        if (t->LocalPosition() == writtenPosition_) t->SetLocalPosition(basePosition_);
        owned_.position = false;
    }

    if (need.rotation) {
        const Quat cur = t->LocalRotation();
        if (!owned_.rotation || !(cur == writtenRotation_)) baseRotation_ = cur;
        owned_.rotation = true;
        // A zero angle writes the base itself, free of rounding from a multiplication. Otherwise
        // the turn is about the object's own z axis.
        t->SetLocalRotation(off.angle == 0.0f ? baseRotation_ : baseRotation_ * Quat::EulerZ(off.angle));
        writtenRotation_ = t->LocalRotation();
    } else if (owned_.rotation) {
        if (t->LocalRotation() == writtenRotation_) t->SetLocalRotation(baseRotation_);
        owned_.rotation = false;
    }

    if (need.scale) {
        const Vec3 cur = t->LocalScale();
        if (!owned_.scale || !(cur == writtenScale_)) baseScale_ = cur;
        owned_.scale = true;
        // Multiplying keeps a mirrored object mirrored: a base x of -1 with an offset of 1.1 gives
        // -1.1.
        t->SetLocalScale({baseScale_.x * off.scale.x, baseScale_.y * off.scale.y, baseScale_.z});
        writtenScale_ = t->LocalScale();
    } else if (owned_.scale) {
        if (t->LocalScale() == writtenScale_) t->SetLocalScale(baseScale_);
        owned_.scale = false;
    }
}

void Animator::RestorePose() {
    if (target_ && (owned_.position || owned_.rotation || owned_.scale)) {
        // Only touch the target if it is still where the animator found it.
        GameObject* obj = Resolve(targetPath_);
        // Compares addresses before following target_, which may point to an object that no longer
        // exists.
        if (obj && &obj->transform() == target_) {
            Transform& t = *target_;
            if (owned_.position && t.LocalPosition() == writtenPosition_) t.SetLocalPosition(basePosition_);
            if (owned_.rotation && t.LocalRotation() == writtenRotation_) t.SetLocalRotation(baseRotation_);
            if (owned_.scale && t.LocalScale() == writtenScale_) t.SetLocalScale(baseScale_);
        }
    }
    owned_ = {};
}

// ---------------------------------------------------------------- sprites

void Animator::ApplySprites() {
    const AnimatorState& state = controller_->State(current_);
    if (!state.HasSprite()) {
        RestoreSprites(nullptr);
        return;
    }
    // Keeps the slot for this path, so consecutive states swapping the same object's picture still
    // return to the one it had before the first swap.
    RestoreSprites(&state.spriteTarget);
    GameObject* obj = Resolve(state.spriteTarget);
    const Sprite* current = nullptr;
    if (!obj || !PictureOf(*obj, current)) return;
    auto slot = std::find_if(sprites_.begin(), sprites_.end(),
                             [&](const SpriteSlot& s) { return s.path == state.spriteTarget; });
    // When the path now leads to another object, the old slot is dropped without a write and the
    // new object's present picture becomes the original.
    if (slot == sprites_.end() || slot->object != obj) {
        if (slot != sprites_.end()) sprites_.erase(slot);
        sprites_.push_back(SpriteSlot{state.spriteTarget, obj, current, current});
        slot = sprites_.end() - 1;
    } else if (current != slot->written) {
        slot->original = current;  // game code changed the picture: that is the one to return to
    }
    const Sprite* frame = state.FrameAt(static_cast<float>(stateTime_));
    if (frame != current) SetPicture(*obj, frame);
    slot->written = frame;
}

void Animator::RestoreSprites(const std::string* keep) {
    for (size_t i = 0; i < sprites_.size();) {
        SpriteSlot& s = sprites_[i];
        if (keep && s.path == *keep) {
            ++i;
            continue;
        }
        GameObject* obj = Resolve(s.path);
        const Sprite* current = nullptr;
        if (obj && obj == s.object && PictureOf(*obj, current) && current == s.written)
            SetPicture(*obj, s.original);
        // The slot goes even when its picture was not put back. The next slot moves into index i,
        // so i must not advance.
        sprites_.erase(sprites_.begin() + static_cast<long>(i));
    }
}

}  // namespace engine
