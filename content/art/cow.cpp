/*
 * Paints a cow and a thought bubble out of simple shapes and hands them out as sprites, together
 * with the animator controller that plays the cow's poses. Each pose function fills a Pose and
 * passes it to Make, which names the picture and has Draw paint it. Draw works from back to front,
 * with y up from the ground line, so its order decides what hides what. Controller calls the pose
 * functions itself and ties their pictures to states and triggers.
 */
#include "content/art/cow.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace cow_art {
namespace {

using engine::Canvas;
using engine::Color;
using engine::Paint;
using engine::Rect;
using engine::Vec2;

enum class Mouth { Smile, Open, Chew0, Chew1, Frown, Calm };
enum class Eyes { Open, Blink, Content, Sad };

struct Pose {
    float swing[4] = {0, 0, 0, 0};  // foot shift of near-front, far-front, near-hind, far-hind
    float lift[4] = {0, 0, 0, 0};
    Mouth mouth = Mouth::Smile;
    Eyes eyes = Eyes::Open;
    // Moves the head with its face, ears and horns; the neck's front corners follow in full and
    // the collar's front end by half.
    float headDy = 0;
    float earDroop = 0;
    float tail = 0;
};

const Color kHide = Color::Hex(0xFBF8F1);
const Color kHideFar = Color::Hex(0xDDD7CB);
const Color kLine = Color::Hex(0x5E5850);
const Color kPatch = Color::Hex(0x2E2A28);
const Color kPink = Color::Hex(0xF7B4C1);
const Color kPinkDark = Color::Hex(0xC9798A);
const Color kHoof = Color::Hex(0x4C3B31);

// The cow's pictures are large; this density keeps them sharp on a tall screen
// at a little over half the memory of the default.
constexpr float kDensity = 100;

// The wide line in the outline colour goes first and the narrower one over it, which leaves a rim
// of (0.42 - 0.33) / 2 = 0.045 on each side. The hoof's bottom sits at `lift`, so a lift of 0
// stands on the ground line.
void Leg(Canvas& c, Vec2 hip, float swing, float lift, Color hide) {
    const Vec2 foot{hip.x + swing, 0.24f + lift};
    c.Line(hip, foot, 0.42f, kLine);
    c.Line(hip, foot, 0.33f, hide);
    c.RoundRect(Rect{foot.x - 0.2f, lift, 0.4f, 0.26f}, 0.07f, Paint::Solid(kHoof));
}

// `inward` is +1 when the middle of the face lies to the eye's right, -1 to its left.
void Eye(Canvas& c, Vec2 at, Eyes eyes, float inward) {
    switch (eyes) {
        case Eyes::Open:
            c.Circle(at, 0.105f, Paint::Solid(kPatch));
            c.Circle({at.x + 0.035f, at.y + 0.04f}, 0.035f, Paint::Solid(Color::White()));
            break;
        case Eyes::Blink:
            c.Line({at.x - 0.1f, at.y}, {at.x + 0.1f, at.y}, 0.05f, kPatch);
            break;
        case Eyes::Content:
            c.Line({at.x - 0.1f, at.y - 0.03f}, {at.x, at.y + 0.05f}, 0.05f, kPatch);
            c.Line({at.x, at.y + 0.05f}, {at.x + 0.1f, at.y - 0.03f}, 0.05f, kPatch);
            break;
        case Eyes::Sad: {
            c.Circle({at.x, at.y - 0.02f}, 0.095f, Paint::Solid(kPatch));
            c.Circle({at.x + 0.03f, at.y + 0.01f}, 0.032f, Paint::Solid(Color::White()));
            // Brows raised towards the middle of the face.
            const float in = inward;
            // The sign mirrors the brow: with `inward` 1 it climbs from 0.12 left of the eye to
            // 0.1 right of it, with -1 the other way round.
            c.Line({at.x - 0.12f * in, at.y + 0.13f}, {at.x + 0.1f * in, at.y + 0.22f}, 0.045f, kPatch);
            break;
        }
    }
}

void Draw(Canvas& c, const Pose& p) {
    // The far legs and the tail, behind the body.
    Leg(c, {2.1f, 1.4f}, p.swing[1], p.lift[1], kHideFar);
    Leg(c, {4.15f, 1.4f}, p.swing[3], p.lift[3], kHideFar);
    // The widest tail shift used here is 0.1, which puts the tuft's right edge at 4.72 + 0.1 +
    // 0.09 = 4.91, still inside the picture's width of 5.0.
    const Vec2 tailEnd{4.72f + p.tail, 1.5f};
    c.Line({4.35f, 2.45f}, tailEnd, 0.1f, kLine);
    c.Ellipse({tailEnd.x, tailEnd.y - 0.1f}, {0.09f, 0.17f}, Paint::Solid(kPatch));

    // Body with its patches.
    c.RoundRect(Rect{1.25f, 1.05f, 3.25f, 1.62f}, 0.72f, Paint::Solid(kHide).WithOutline(kLine, 0.05f));
    c.Ellipse({2.45f, 2.1f}, {0.46f, 0.36f}, Paint::Solid(kPatch));
    c.Ellipse({3.55f, 1.55f}, {0.42f, 0.3f}, Paint::Solid(kPatch));
    c.Ellipse({4.0f, 2.32f}, {0.28f, 0.2f}, Paint::Solid(kPatch));
    c.Ellipse({1.85f, 1.42f}, {0.2f, 0.14f}, Paint::Solid(kPatch));

    // The udder, just in front of the hind legs.
    c.Ellipse({kUdder.x, kUdder.y + 0.08f}, {0.38f, 0.23f}, Paint::Solid(kPink).WithOutline(kPinkDark, 0.04f));
    for (float dx : {-0.2f, 0.0f, 0.2f})
        c.Line({kUdder.x + dx, kUdder.y - 0.02f}, {kUdder.x + dx * 1.15f, kUdder.y - 0.2f}, 0.09f, kPinkDark);

    // The near legs.
    Leg(c, {1.8f, 1.4f}, p.swing[0], p.lift[0], kHide);
    Leg(c, {3.85f, 1.4f}, p.swing[2], p.lift[2], kHide);

    // Neck and head; the head sinks a little when she is sad.
    const Vec2 h{1.02f, 2.62f + p.headDy};
    // The two front corners move with the head and the two at the shoulder stay on the body, so
    // the neck stretches instead of coming loose.
    c.Polygon({{0.85f, 1.85f + p.headDy}, {1.95f, 1.3f}, {2.2f, 2.6f}, {1.25f, 3.0f + p.headDy}},
              Paint::Solid(kHide));
    // Ears (the far one first) and small horns.
    const float d = p.earDroop;
    // Outer corners drop by `d`, inner ones don't: at the sad droop of 0.22 the upper tip goes
    // from 0.5 above the head's centre to 0.28.
    c.Polygon({{h.x - 0.35f, h.y + 0.32f}, {h.x - 0.92f, h.y + 0.5f - d}, {h.x - 0.9f, h.y + 0.3f - d},
               {h.x - 0.4f, h.y + 0.16f}},
              Paint::Solid(kHideFar).WithOutline(kLine, 0.04f));
    // The horns start inside the head's ellipse, which is painted after them and hides their lower
    // ends.
    c.Line({h.x - 0.18f, h.y + 0.48f}, {h.x - 0.3f, h.y + 0.8f}, 0.13f, Color::Hex(0xE9D7AE));
    c.Line({h.x + 0.22f, h.y + 0.48f}, {h.x + 0.34f, h.y + 0.82f}, 0.13f, Color::Hex(0xE9D7AE));
    c.Ellipse(h, {0.56f, 0.6f}, Paint::Solid(kHide).WithOutline(kLine, 0.05f));
    c.Ellipse({h.x + 0.2f, h.y + 0.36f}, {0.24f, 0.13f}, Paint::Solid(kPatch));
    c.Polygon({{h.x + 0.38f, h.y + 0.3f}, {h.x + 0.98f, h.y + 0.44f - d}, {h.x + 1.0f, h.y + 0.24f - d},
               {h.x + 0.45f, h.y + 0.12f}},
              Paint::Solid(kHide).WithOutline(kLine, 0.04f));
    c.Polygon({{h.x + 0.5f, h.y + 0.26f}, {h.x + 0.9f, h.y + 0.36f - d}, {h.x + 0.9f, h.y + 0.28f - d},
               {h.x + 0.52f, h.y + 0.18f}},
              Paint::Solid(kPink));
    Eye(c, {h.x - 0.22f, h.y + 0.1f}, p.eyes, 1);
    Eye(c, {h.x + 0.2f, h.y + 0.13f}, p.eyes, -1);
    if (p.eyes == Eyes::Sad) {
        const Color tear = Color::Hex(0x7CC4F2);
        c.Circle({h.x - 0.27f, h.y - 0.12f}, 0.055f, Paint::Solid(tear));
        c.Polygon({{h.x - 0.27f, h.y - 0.01f}, {h.x - 0.32f, h.y - 0.11f}, {h.x - 0.22f, h.y - 0.11f}},
                  Paint::Solid(tear));
    }

    // The muzzle, nostrils and mouth.
    const Vec2 mz{h.x - 0.42f, h.y - 0.5f};
    c.Ellipse(mz, {0.46f, 0.34f}, Paint::Solid(kPink).WithOutline(kPinkDark, 0.045f));
    c.Ellipse({mz.x - 0.2f, mz.y + 0.08f}, {0.065f, 0.045f}, Paint::Solid(kPinkDark));
    c.Ellipse({mz.x + 0.14f, mz.y + 0.1f}, {0.065f, 0.045f}, Paint::Solid(kPinkDark));
    // With headDy 0 this is (0.60, 1.96), next to kMouth at (0.5, 1.95). kMouth is a constant and
    // doesn't follow the head, so a change to the head's place here needs one there too.
    const Vec2 m{mz.x, mz.y - 0.16f};
    const Color lips = Color::Hex(0x7A2E3C);
    const Color hay = Color::Hex(0xE6C04A);
    switch (p.mouth) {
        case Mouth::Smile:
            c.Line({m.x - 0.17f, m.y + 0.04f}, {m.x, m.y - 0.03f}, 0.05f, lips);
            c.Line({m.x, m.y - 0.03f}, {m.x + 0.17f, m.y + 0.04f}, 0.05f, lips);
            break;
        case Mouth::Calm:
            c.Line({m.x - 0.12f, m.y}, {m.x + 0.12f, m.y}, 0.05f, lips);
            break;
        case Mouth::Frown:
            c.Line({m.x - 0.16f, m.y - 0.05f}, {m.x, m.y + 0.02f}, 0.05f, lips);
            c.Line({m.x, m.y + 0.02f}, {m.x + 0.16f, m.y - 0.05f}, 0.05f, lips);
            break;
        case Mouth::Open:
            c.Ellipse({m.x, m.y - 0.03f}, {0.19f, 0.16f}, Paint::Solid(Color::Hex(0x5A1E2A)));
            c.Ellipse({m.x + 0.02f, m.y - 0.1f}, {0.11f, 0.06f}, Paint::Solid(Color::Hex(0xE0707F)));
            break;
        case Mouth::Chew0:
        case Mouth::Chew1: {
            // The two chewing frames share their drawing and differ by `j`: the second moves the
            // mouth 0.05 to the right, doubles its half height from 0.05 to 0.10 and spreads two
            // of the straws further apart.
            const float j = p.mouth == Mouth::Chew0 ? 0.0f : 0.05f;
            c.Ellipse({m.x + j, m.y - 0.01f}, {0.13f, 0.05f + j}, Paint::Solid(Color::Hex(0x5A1E2A)));
            c.Line({m.x - 0.05f, m.y}, {m.x - 0.42f, m.y - 0.16f - j}, 0.05f, hay);
            c.Line({m.x - 0.02f, m.y + 0.02f}, {m.x - 0.38f, m.y + 0.12f + j}, 0.05f, hay);
            c.Line({m.x, m.y - 0.02f}, {m.x - 0.3f, m.y - 0.3f}, 0.045f, hay);
            break;
        }
    }
    // Collar and bell.
    c.Line({1.16f, 1.98f + p.headDy * 0.5f}, {1.68f, 1.62f}, 0.12f, Color::Hex(0xC8413B));
    c.Circle({1.42f, 1.62f}, 0.15f, Paint::Solid(Color::Hex(0xF2C230)).WithOutline(Color::Hex(0xB8891A), 0.04f));
    c.Circle({1.42f, 1.53f}, 0.04f, Paint::Solid(Color::Hex(0x6B4E12)));
}

// Pivot {0, 0} is the picture's lower left corner. The Pose is captured by value, so the drawing
// doesn't depend on the caller's local, which is gone once the pose function returns.
const engine::Sprite& Make(const std::string& name, const Pose& p) {
    return engine::Art::Compose("cow:" + name, kSize, {0, 0}, [p](Canvas& c) { Draw(c, p); }, kDensity);
}

Pose Face(Mouth mouth, Eyes eyes) {
    Pose p;
    p.mouth = mouth;
    p.eyes = eyes;
    return p;
}

}  // namespace

// A quarter turn per frame drives the legs. Frame 0 has no foot shifted and the first pair lifted
// 0.13; frame 1 shifts the pairs 0.3 in opposite directions, with no foot lifted; frame 2 lifts
// the second pair; frame 3 is frame 1 with the shifts swapped. Frames outside 0 to 3 are clamped
// to the nearest end.
const engine::Sprite& Walk(int frame) {
    frame = std::clamp(frame, 0, 3);
    const float a = static_cast<float>(frame) * 1.5707963f;
    const float s = 0.3f * std::sin(a);
    // Cutting the cosine at zero, with the sign flipped for the other pair, keeps the two pairs
    // from being in the air together.
    const float lift = 0.13f * std::max(0.0f, std::cos(a));
    const float liftB = 0.13f * std::max(0.0f, -std::cos(a));
    Pose p;
    // Diagonal pairs step together: near-front with far-hind, far-front with near-hind.
    p.swing[0] = s, p.swing[3] = s, p.lift[0] = lift, p.lift[3] = lift;
    p.swing[1] = -s, p.swing[2] = -s, p.lift[1] = liftB, p.lift[2] = liftB;
    // Adding 0.8 puts the tail out of step with the legs: at frame 0, where the feet aren't
    // shifted, it is already 0.12 * sin(0.8) = 0.086 to the side.
    p.tail = 0.12f * std::sin(a + 0.8f);
    return Make("walk" + std::to_string(frame), p);
}

const engine::Sprite& Happy() {
    return Make("happy", Face(Mouth::Smile, Eyes::Open));
}

const engine::Sprite& HappyBlink() {
    return Make("blink", Face(Mouth::Smile, Eyes::Blink));
}

const engine::Sprite& Sad() {
    Pose p = Face(Mouth::Frown, Eyes::Sad);
    p.headDy = -0.18f;
    p.earDroop = 0.22f;
    p.tail = -0.08f;
    return Make("sad", p);
}

const engine::Sprite& Open() {
    Pose p = Face(Mouth::Open, Eyes::Open);
    p.headDy = 0.05f;
    return Make("open", p);
}

const engine::Sprite& Chew(int frame) {
    return Make(frame == 0 ? "chew0" : "chew1",
                Face(frame == 0 ? Mouth::Chew0 : Mouth::Chew1, Eyes::Content));
}

const engine::Sprite& Milked() {
    Pose p = Face(Mouth::Calm, Eyes::Content);
    p.tail = 0.1f;
    return Make("milked", p);
}

std::shared_ptr<const engine::AnimatorController> Controller() {
    // Built on the first call and then shared: later calls return the same controller, so a change
    // to it shows in whatever uses it.
    static std::shared_ptr<const engine::AnimatorController> shared = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        // Fourteen open-eyed frames and one blink make a loop of fifteen, so the blink is short
        // and rare without a timer. The list holds addresses, which relies on the sprites
        // outliving the controller.
        std::vector<const engine::Sprite*> idle(14, &Happy());
        idle.push_back(&HappyBlink());
        c->AddState("idleHappy")
            .With(engine::Motion::Squash(0.012f, 2.6f))
            .ShowFrames(idle, 0.2f)
            .SpriteOn("m_Body");
        c->AddState("walk")
            .With(engine::Motion::Bob(0.05f, 0.28f))
            .ShowFrames({&Walk(0), &Walk(1), &Walk(2), &Walk(3)}, 0.14f)
            .SpriteOn("m_Body");
        c->AddState("idleSad").With(engine::Motion::Squash(0.01f, 3.4f)).ShowSprite(&Sad()).SpriteOn("m_Body");
        c->AddState("idleOpen").With(engine::Motion::Bob(0.03f, 0.5f)).ShowSprite(&Open()).SpriteOn("m_Body");
        c->AddState("eat")
            .With(engine::Motion::Bob(0.02f, 0.36f))
            .ShowFrames({&Chew(0), &Chew(1)}, 0.18f)
            .SpriteOn("m_Body");
        c->AddState("milk").With(engine::Motion::Squash(0.015f, 1.4f)).ShowSprite(&Milked()).SpriteOn("m_Body");
        // Each trigger is its state's name with an underscore in front, and as any-state
        // transitions they can fire from whichever state is playing. Renaming a state means
        // changing it in both lists.
        c->AddAnyStateTransition("walk", "_walk");
        c->AddAnyStateTransition("idleHappy", "_idleHappy");
        c->AddAnyStateTransition("idleSad", "_idleSad");
        c->AddAnyStateTransition("idleOpen", "_idleOpen");
        c->AddAnyStateTransition("eat", "_eat");
        c->AddAnyStateTransition("milk", "_milk");
        return c;
    }();
    return shared;
}

// The pivot is a fraction of the size: 0.08 * 3.4 = 0.27, the x of the smallest circle's centre,
// so the trail starts at the pivot.
const engine::Sprite& BarnBubble() {
    return engine::Art::Compose("cow:barn_bubble", {3.4f, 3.0f}, {0.08f, 0.0f}, [](Canvas& c) {
        const Paint p = Paint::Solid(Color::White()).WithOutline(Color::Hex(0x8899AA), 0.06f);
        c.Circle({0.27f, 0.16f}, 0.13f, p);
        c.Circle({0.55f, 0.5f}, 0.2f, p);
        c.Circle({0.95f, 0.92f}, 0.28f, p);
        const Vec2 o{1.9f, 1.95f};
        for (int i = 0; i < 8; ++i) {
            const float a = static_cast<float>(i) * 0.785398f;
            c.Circle({o.x + 1.0f * std::cos(a), o.y + 0.62f * std::sin(a)}, 0.46f, p);
        }
        // No outline here: this white ellipse covers the circles' outlines in the middle of the
        // cloud and leaves a blank ground for the barn.
        c.Ellipse(o, {1.25f, 0.85f}, Paint::Solid(Color::White()));
        // A little red barn with a white-trimmed door.
        const Color red = Color::Hex(0xC8413B), trim = Color::Hex(0xFFF6E8);
        c.Polygon({{o.x - 0.62f, o.y - 0.55f},
                   {o.x + 0.62f, o.y - 0.55f},
                   {o.x + 0.62f, o.y + 0.15f},
                   {o.x, o.y + 0.62f},
                   {o.x - 0.62f, o.y + 0.15f}},
                  Paint::Solid(red).WithOutline(Color::Hex(0x8A2A25), 0.05f));
        c.Polygon({{o.x - 0.75f, o.y + 0.12f}, {o.x, o.y + 0.72f}, {o.x + 0.75f, o.y + 0.12f}},
                  Paint::Stroke(Color::Hex(0x6B4A3A), 0.1f));
        c.Rectangle(Rect{o.x - 0.26f, o.y - 0.55f, 0.52f, 0.55f}, Paint::Solid(trim));
        c.Rectangle(Rect{o.x - 0.2f, o.y - 0.55f, 0.4f, 0.49f}, Paint::Solid(red));
        c.Line({o.x - 0.2f, o.y - 0.55f}, {o.x + 0.2f, o.y - 0.06f}, 0.05f, trim);
        c.Line({o.x + 0.2f, o.y - 0.55f}, {o.x - 0.2f, o.y - 0.06f}, 0.05f, trim);
        c.Circle({o.x, o.y + 0.28f}, 0.11f, Paint::Solid(trim));
    });
}

}  // namespace cow_art
