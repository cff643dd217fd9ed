// The animal whose house is being built, on the screens where it walks in
// and reacts: the rabbit, the jerboa and the bear are all this one class.
// It walks in from beyond the left edge (the walk time grows with the
// screen's width, so the pace stays the same), stands happily, turns sad
// with a think bubble showing what it wishes for, and cheers. Screen
// managers decide when: Spawn (walk in), Sad, Happy, and Complite (stop
// walking, happy idle; the mover calls it on arrival).
//
// Its look, animations and walking sound are scene data. A builder makes one
// with BuildAnimalCharacter and an AnimalLook:
//
//   AnimalLook look;                       // the drawings, made of shapes
//   look.name = "jerboa";                  // names the shared animator controller
//   look.stand = &jerboa_art::Stand();     // before the walk (the default state)
//   look.walk = {&jerboa_art::Walk(0), ...};   // the walk cycle, looped
//   look.idleHappy = ...; look.idleSad = ...; look.cheer = {...};
//   look.steps = BankClip("hops");         // looped while walking
//   look.thought = &engine::Art::Emoji("🏠", 1.2f);  // inside the think bubble
//   AnimalPlacement at;                    // where it stands, how long it walks
//   at.stand = {-4.5f, -3.2f, 0}; at.walkTime = 2.0f; at.order = 10;
//   G31_Rabbit& jerboa = BuildAnimalCharacter(b, root, "m_Jerboa", look, at);
//   manager.m_Jerboa = &jerboa;
//
// The object is named after the manager's field; its picture is the child
// "body" (the animator's sprite and motion target), the bubble the child
// "m_Think_Bubble", and the walk's two points lie beside it in the parent
// ("<field>_point1", "<field>_point2"). Animator states: "stand" (entry),
// "walk", "idle_happy", "idle_sad", "happy" (cheer hops, then idle_happy);
// triggers "_walk", "_idleHappy", "_idleSad", "_happy".
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "base/game_obj_base.h"

namespace engine {
class Animator;
class AnimatorController;
class AudioClip;
class GameObject;
class Sprite;
}  // namespace engine
class MovePointToPoint;
class SectionBuild;
class TimeScale;

class G31_Rabbit : public GameObj_Base {
    ENGINE_CLASS(G31_Rabbit, GameObj_Base)
public:
    engine::Animator* m_Animator = nullptr;
    MovePointToPoint* m_Mover = nullptr;
    TimeScale* m_Think_Bubble = nullptr;
    const engine::AudioClip* a_Move_sound = nullptr;
    // How far beyond the left screen edge the walk starts (the builder adds the picture's
    // half width, so the animal is wholly off screen).
    float f_EntryOutside = 0.35f;

    // The aspect ratio walk times were tuned for (a little above 16:9).
    static constexpr float kTunedAspect = 1.77875f;

    static void RegisterMethods(engine::MethodBuilder<G31_Rabbit>& m);

    void Init() override;
    void Init_AtStart() override;
    void Spawn() override;
    using GameObj_Base::Spawn;
    void Complite() override;
    using GameObj_Base::Complite;
    void Sad();
    void Happy();

    engine::Routine ISad();

private:
    float sceneMoveTime_ = -1;  // the scene's walk time, before the screen-shape factor
};

// The look of one animal: its pictures for each state and its footsteps.
struct AnimalLook {
    std::string name;  // names the controller, which every screen of the animal shares
    const engine::Sprite* stand = nullptr;
    std::vector<const engine::Sprite*> walk;
    float walkFrameTime = 0.11f;
    float walkBob = 0.06f;  // a small bounce per step
    const engine::Sprite* idleHappy = nullptr;
    const engine::Sprite* idleSad = nullptr;
    std::vector<const engine::Sprite*> cheer;
    float cheerHop = 0.35f;
    int cheerHops = 4;
    const engine::AudioClip* steps = nullptr;
    const engine::Sprite* bubble = nullptr;   // the think bubble; a plain cloud when empty
    const engine::Sprite* thought = nullptr;  // drawn inside the bubble
    engine::Vec2 thoughtOffset{0, 0};         // from the bubble's centre
    float height = 2.6f;                      // of the pictures, for the bubble's place
};

struct AnimalPlacement {
    engine::Vec3 stand{};       // where it stands after the walk (world, the feet)
    float walkTime = 2.0f;      // seconds, on a screen of the tuned shape
    int order = 10;             // sorting order of the picture
    float scale = 1;            // of the whole animal
    engine::Vec2 bubbleAt{0.9f, 0};  // bubble's pivot, from the top of the head
};

// The four-trigger controller of an animal's look, made once per look name.
std::shared_ptr<const engine::AnimatorController> AnimalController(const AnimalLook& look);

G31_Rabbit& BuildAnimalCharacter(SectionBuild& b, engine::GameObject& parent, const std::string& field,
                                 const AnimalLook& look, const AnimalPlacement& at);
