/*
 * Builds and runs an animal that walks in from the left, then idles, turns sad or cheers.
 * BuildAnimalCharacter wires the picture, mover, animator and think bubble together; Init fits the
 * walk to the screen, and Init_AtStart returns everything to the start of the walk, so it has to
 * come after Init. From then on the methods mostly fire animator triggers, and the controller from
 * AnimalController turns each trigger into a state. The mover ends the walk by calling Complite.
 */
#include "pieces/g31_rabbit.h"

#include <cmath>
#include <map>
#include <mutex>

#include "effects/move_point_to_point.h"
#include "effects/time_scale.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/art.h"
#include "engine/render/sprite_renderer.h"
#include "scene/scene_manager.h"
#include "scene/section_build.h"
#include "scene/section_builders.h"
#include "sound/sound_manager.h"

namespace {

// These must match the trigger names in AnimalController; Init_AtStart goes through them to clear
// any left pending.
const char* const kTriggers[] = {"_walk", "_idleHappy", "_idleSad", "_happy"};

// A cloud of thought: puffs rising from the pivot at the bottom-left to a
// wide cloud up and to the right, so it opens towards the middle of the screen.
const engine::Sprite& DefaultBubble() {
    using engine::Color;
    using engine::Paint;
    return engine::Art::Compose("animal:think_bubble", {3.2f, 2.9f}, {0.04f, 0.0f}, [](engine::Canvas& c) {
        const Paint p = Paint::Solid(Color::White()).WithOutline(Color::Hex(0x8899AA), 0.06f);
        c.Circle({0.14f, 0.16f}, 0.12f, p);
        c.Circle({0.42f, 0.5f}, 0.19f, p);
        c.Circle({0.8f, 0.92f}, 0.27f, p);
        const engine::Vec2 o{1.85f, 1.9f};
        // Eight puffs 45 degrees apart on a flattened ring round o: i = 2 puts one straight above,
        // at (1.85, 2.48).
        for (int i = 0; i < 8; ++i) {
            const float a = static_cast<float>(i) * 0.785398f;
            c.Circle({o.x + 0.95f * std::cos(a), o.y + 0.58f * std::sin(a)}, 0.42f, p);
        }
        // Painted last and without an outline, to cover the lines of the puffs inside the cloud.
        c.Ellipse(o, {1.18f, 0.78f}, Paint::Solid(Color::White()));
    });
}

// Where the thought sits in the default bubble, from its pivot.
constexpr engine::Vec2 kBubbleCentre{1.85f - 0.04f * 3.2f, 1.9f};

}  // namespace

void G31_Rabbit::RegisterMethods(engine::MethodBuilder<G31_Rabbit>& m) {
    m.Method("Sad", &G31_Rabbit::Sad);
    m.Method("Happy", &G31_Rabbit::Happy);
    // Sad starts the routine by this name, so the two strings have to agree.
    m.Routine("ISad", &G31_Rabbit::ISad);
}

void G31_Rabbit::Init() {
    GameObj_Base::Init();
    if (!m_Mover) return;
    // A second Init (a rebuilt scene on a new screen shape) scales the scene's
    // time, not the last result.
    if (sceneMoveTime_ < 0) sceneMoveTime_ = m_Mover->f_move_time;
    // Puts the scene's own time back first, which also leaves it in force when the screen has no
    // size.
    m_Mover->f_move_time = sceneMoveTime_;
    const engine::AppServices& s = world().services();
    if (s.ScreenWidth() > 0 && s.ScreenHeight() > 0) {
        const float aspect = static_cast<float>(s.ScreenWidth()) / static_cast<float>(s.ScreenHeight());
        // A wider screen means a longer way, so the time grows with the aspect: 2 seconds become
        // about 1.5 at 4:3, where 1.333 / 1.77875 is 0.75.
        m_Mover->f_move_time = sceneMoveTime_ * aspect / kTunedAspect;
    }
    Scene_Manager* sm = Scene_Manager::insta;
    if (m_Mover->m_Point1 && sm && sm->m_AnchorLeft) {
        const engine::Vec3 p = m_Mover->m_Point1->Position();
        // Only x changes, so the walk keeps its height. With the left edge at -8.9 and
        // f_EntryOutside at 1.65, it starts at -10.55.
        m_Mover->m_Point1->SetPosition({sm->m_AnchorLeft->Position().x - f_EntryOutside, p.y, p.z});
    }
}

void G31_Rabbit::Init_AtStart() {
    // Ends an ISad still waiting from an earlier visit, which would otherwise show the bubble in
    // the new one.
    StopAllRoutines();
    // The mover stops before the position is set below, or it could carry the animal away from the
    // start again.
    if (m_Mover) m_Mover->Stop();
    if (m_Animator) {
        // A trigger still pending would fire from any state and pull the animal out of "stand"
        // after the reset.
        for (const char* t : kTriggers) m_Animator->ResetTrigger(t);
        m_Animator->StopPlayback();
        m_Animator->Rebind();
    }
    if (m_Mover && m_Mover->m_Point1) transform().SetPosition(m_Mover->m_Point1->Position());
    if (m_Think_Bubble) {
        // The scaling is stopped first, so that a pop still running can't overwrite the zero
        // scale.
        m_Think_Bubble->Stop_Immediately();
        m_Think_Bubble->transform().SetLocalScale({0, 0, 0});
        m_Think_Bubble->gameObject().SetActive(false);
    }
}

void G31_Rabbit::Spawn() {
    gameObject().SetActive(true);
    // The footsteps loop until Complite stops them on arrival.
    if (SoundManager::insta && a_Move_sound) SoundManager::insta->PlaySoundLoop(a_Move_sound, this);
    if (m_Mover) m_Mover->Play(true, false);
    if (m_Animator) m_Animator->SetTrigger("_walk");
}

void G31_Rabbit::Complite() {
    if (SoundManager::insta) SoundManager::insta->StopSoundLoop();
    if (m_Animator) m_Animator->SetTrigger("_idleHappy");
}

void G31_Rabbit::Sad() {
    StartRoutine("ISad");
}

void G31_Rabbit::Happy() {
    if (m_Animator) m_Animator->SetTrigger("_happy");
}

engine::Routine G31_Rabbit::ISad() {
    // The sad pose comes a quarter of a second after the call and the bubble a second later, 1.25
    // seconds in all.
    co_await engine::WaitSeconds(0.25);
    if (m_Animator) m_Animator->SetTrigger("_idleSad");
    co_await engine::WaitSeconds(1);
    if (SoundManager::insta) SoundManager::insta->PlaySound(ESound::s_Think_Cloud, this);
    if (m_Think_Bubble) m_Think_Bubble->StartScale();
}

// The look counts only on the first call for its name; a later look with the same name gets the
// controller already made, with the first one's pictures. The static map keeps each controller for
// the rest of the run.
std::shared_ptr<const engine::AnimatorController> AnimalController(const AnimalLook& look) {
    static std::mutex lock;
    static std::map<std::string, std::shared_ptr<const engine::AnimatorController>> made;
    // Held through the whole build, so two threads asking for one name can't both make it.
    const std::lock_guard<std::mutex> guard(lock);
    // A new name gets an empty slot here, which the next line tells from a finished one; the slot
    // is filled only at the end.
    auto& slot = made[look.name];
    if (slot) return slot;
    auto c = std::make_shared<engine::AnimatorController>();
    // Pictures go to the child "body"; the motions move it too, so the
    // animal's own object stays where the mover puts it.
    auto& stand = c->AddState("stand");
    stand.SpriteOn("body").With(engine::Motion::Squash(0.015f, 2.2f));
    // A missing picture leaves the state with its motion alone; the other states do the same.
    if (look.stand) stand.ShowSprite(look.stand);
    auto& walk = c->AddState("walk");
    // One hop lasts two pictures: 0.22 seconds at the default frame time of 0.11.
    walk.SpriteOn("body").With(engine::Motion::Hop(look.walkBob, look.walkFrameTime * 2));
    if (!look.walk.empty()) walk.ShowFrames(look.walk, look.walkFrameTime);
    auto& happy = c->AddState("idle_happy");
    happy.SpriteOn("body").With(engine::Motion::Squash(0.03f, 1.5f)).With(engine::Motion::Bob(0.03f, 1.5f));
    if (look.idleHappy) happy.ShowSprite(look.idleHappy);
    auto& sad = c->AddState("idle_sad");
    sad.SpriteOn("body").With(engine::Motion::Tilt(2.5f, 2.6f)).With(engine::Motion::Squash(0.02f, 2.6f));
    if (look.idleSad) sad.ShowSprite(look.idleSad);
    auto& cheer = c->AddState("happy");
    cheer.SpriteOn("body").With(engine::Motion::Hop(look.cheerHop, 0.45f, look.cheerHops));
    // Half of the hop's 0.45 seconds, so two pictures pass in each hop.
    if (!look.cheer.empty()) cheer.ShowFrames(look.cheer, 0.225f);
    // Starting from any state lets a screen call the reactions in whatever order it likes.
    c->AddAnyStateTransition("walk", "_walk");
    c->AddAnyStateTransition("idle_happy", "_idleHappy");
    c->AddAnyStateTransition("idle_sad", "_idleSad");
    c->AddAnyStateTransition("happy", "_happy");
    // After its hops of joy the animal stays pleased.
    c->AddExitTransition("happy", "idle_happy");
    slot = c;
    return slot;
}

G31_Rabbit& BuildAnimalCharacter(SectionBuild& b, engine::GameObject& parent, const std::string& field,
                                 const AnimalLook& look, const AnimalPlacement& at) {
    // Twelve units to the left is only a first guess; Init replaces the x once it knows the left
    // edge of the screen.
    engine::GameObject& p1 = b.Object(parent, field + "_point1", {at.stand.x - 12, at.stand.y, at.stand.z});
    engine::GameObject& p2 = b.Object(parent, field + "_point2", at.stand);
    engine::GameObject& o = b.Object(parent, field, p1.transform().LocalPosition());
    o.transform().SetLocalScale({at.scale, at.scale, 1});
    auto& animal = o.AddComponent<G31_Rabbit>();

    engine::GameObject& body = b.Object(o, "body");
    // The picture chosen here also sets the entry gap below: 2.6 wide with its pivot in the middle
    // at scale 1 gives 0.35 + 1.3 = 1.65.
    const engine::Sprite& picture = look.stand ? *look.stand : engine::Art::Emoji("🐇", look.height);
    DrawArt(body, picture, at.order);
    // The walk starts its gap beyond the edge with the whole animal, not only its middle, off screen:
    // a screen that lets it walk in late must not show half an animal waiting at the edge.
    animal.f_EntryOutside = 0.35f + picture.Size().x * (1 - picture.Pivot().x) * at.scale;

    auto& mover = o.AddComponent<MovePointToPoint>();
    mover.m_Point1 = &p1.transform();
    mover.m_Point2 = &p2.transform();
    mover.f_move_time = at.walkTime;
    mover.m_script_at_end = &animal;
    animal.m_Mover = &mover;

    auto& anim = o.AddComponent<engine::Animator>();
    anim.SetController(AnimalController(look));
    // Has to be the name of the child made above, the one the controller's states draw on.
    anim.motionTarget = "body";
    animal.m_Animator = &anim;
    animal.a_Move_sound = look.steps;

    // A child of the animal, so it moves and scales with it. Its height counts from the feet: 2.6
    // + 0 with the defaults.
    engine::GameObject& think =
        b.Object(o, "m_Think_Bubble", {at.bubbleAt.x, look.height + at.bubbleAt.y, -0.5f});
    auto& pop = think.AddComponent<TimeScale>();
    // Grows from nothing to 1.12 at 0.7 and settles back to 1, which gives the bubble a small
    // bounce.
    pop.m_curve = engine::AnimationCurve({{0, 0, 0, 4}, {0.7f, 1.12f, 0, 0}, {1, 1, 0, 0}});
    pop.m_TimeScale = 0.5f;
    animal.m_Think_Bubble = &pop;
    // The large step in order draws the cloud over the animal, and the thought goes one above the
    // cloud.
    DrawArt(b.Object(think, "bubble"), look.bubble ? *look.bubble : DefaultBubble(), at.order + 30);
    if (look.thought) {
        const engine::Vec2 c = kBubbleCentre + look.thoughtOffset;
        DrawArt(b.Object(think, "thought", {c.x, c.y, -0.1f}), *look.thought, at.order + 31);
    }
    think.SetActive(false);
    return animal;
}
