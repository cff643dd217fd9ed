/*
 * Draws a penguin in several poses and builds two animator controllers, one for fishing and one
 * for walking. Each pose function fills a PoseSetup and passes it to Pose, which names the sprite
 * and runs Draw in its callback. Draw layers the parts from back to front: feet, flippers, body,
 * face, beak, scarf, and frost last. The controllers refer to those sprites by address, are built
 * on first use and are then shared by all callers.
 */
#include "content/art/penguin.h"

#include <cmath>
#include <string>

#include "engine/core/math.h"

namespace penguin_art {
namespace {

using engine::Canvas;
using engine::Color;
using engine::Paint;
using engine::Vec2;

constexpr float kCx = kWidth * 0.5f;

// What a pose may change; the defaults give the standing penguin, so each pose function sets only
// what differs.
struct PoseSetup {
    float flipperL = -20;  // degrees from hanging straight down; positive lifts it outwards
    float flipperR = -20;
    float footL = 0;  // lift of each foot
    float footR = 0;
    bool eyesShut = false;
    bool cold = false;
    float beakOpen = 0;
};

Vec2 Rot(Vec2 v, float deg) {
    // Positive degrees turn anticlockwise in this y-up picture: (1, 0) turned by 90 becomes (0,
    // 1).
    const float a = deg * engine::mathf::kDeg2Rad;
    return {v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a)};
}

// A flipper hangs from the shoulder; `side` is -1 for the left one.
void Flipper(Canvas& c, float side, float lift, Color col) {
    const Vec2 shoulder{kCx + side * 0.5f, 1.25f};
    const float turn = side * lift;  // lifting the left one turns it clockwise
    std::vector<Vec2> pts;
    const Vec2 shape[] = {{-0.13f, 0.05f}, {0.13f, 0.05f}, {0.1f, -0.35f}, {0.02f, -0.72f}, {-0.1f, -0.4f}};
    for (Vec2 p : shape) {
        // Corners are turned while still relative to the shoulder, and the shoulder is added
        // afterwards. Adding it first would swing the flipper round the picture's corner. `side`
        // flips the angle, so equal lifts turn the two flippers in opposite directions.
        const Vec2 r = Rot({p.x, p.y}, -turn);
        pts.push_back({shoulder.x + r.x, shoulder.y + r.y});
    }
    c.Polygon(pts, Paint::Solid(col));
}

void Draw(Canvas& c, const PoseSetup& s) {
    // The cold palette swaps the two main colours here; `belly` also fills the face patches, so
    // belly and face change together.
    const Color black = s.cold ? Color::Hex(0x2E4566) : Color::Hex(0x1E2230);
    const Color belly = s.cold ? Color::Hex(0xDDEEFF) : Color::Hex(0xFFFFFF);
    const Color orange = Color::Hex(0xFF9F1C);
    // Feet under the body.
    c.Ellipse({kCx - 0.3f, 0.1f + s.footL}, {0.26f, 0.1f}, Paint::Solid(orange));
    c.Ellipse({kCx + 0.3f, 0.1f + s.footR}, {0.26f, 0.1f}, Paint::Solid(orange));
    // Both shoulders lie inside the body ellipse, which is painted next and hides the flippers'
    // roots.
    Flipper(c, -1, s.flipperL, black);
    Flipper(c, 1, s.flipperR, black);
    // Body and head in one round shape, the belly in front.
    c.Ellipse({kCx, 1.0f}, {0.62f, 0.92f}, Paint::Solid(black));
    c.Ellipse({kCx, 0.86f}, {0.46f, 0.7f}, Paint::VerticalGradient(belly, Color::Hex(0xE6ECF5)));
    // The face patch.
    c.Ellipse({kCx - 0.15f, 1.5f}, {0.2f, 0.22f}, Paint::Solid(belly));
    c.Ellipse({kCx + 0.15f, 1.5f}, {0.2f, 0.22f}, Paint::Solid(belly));
    // Eyes.
    for (float side : {-1.0f, 1.0f}) {
        const Vec2 e{kCx + side * 0.16f, 1.55f};
        if (s.eyesShut) {
            // Two short strokes meet at a raised middle, so a shut eye reads as a smile.
            c.Line({e.x - 0.08f, e.y - 0.02f}, {e.x, e.y + 0.05f}, 0.04f, black);
            c.Line({e.x, e.y + 0.05f}, {e.x + 0.08f, e.y - 0.02f}, 0.04f, black);
        } else {
            c.Circle(e, 0.075f, Paint::Solid(Color::Hex(0x141414)));
            // The glint is shifted the same way in both eyes, not mirrored, as if lit from one
            // side.
            c.Circle({e.x + 0.025f, e.y + 0.03f}, 0.025f, Paint::Solid(Color::White()));
        }
    }
    // Rosy cheeks, or pale ones with cold.
    const Color cheek = s.cold ? Color(0.7f, 0.85f, 1, 0.8f) : Color(1, 0.55f, 0.6f, 0.6f);
    c.Ellipse({kCx - 0.3f, 1.36f}, {0.07f, 0.045f}, Paint::Solid(cheek));
    c.Ellipse({kCx + 0.3f, 1.36f}, {0.07f, 0.045f}, Paint::Solid(cheek));
    // Beak.
    c.Polygon({{kCx - 0.13f, 1.42f}, {kCx + 0.13f, 1.42f}, {kCx, 1.27f - s.beakOpen}}, Paint::Solid(orange));
    if (s.beakOpen > 0)
        c.Polygon({{kCx - 0.09f, 1.36f}, {kCx + 0.09f, 1.36f}, {kCx, 1.3f - s.beakOpen * 1.6f}},
                  Paint::Solid(Color::Hex(0xE07A00)));
    // A blue scarf with a hanging end.
    const Color scarf = Color::Hex(0x2F80ED), stripe = Color::Hex(0xBFE0FF);
    // The band covers heights 1.12 to 1.28 and is painted after the beak, so it lies over any part
    // of the beak that reaches down into it.
    c.RoundRect({kCx - 0.55f, 1.12f, 1.1f, 0.16f}, 0.08f, Paint::Solid(scarf));
    c.Polygon({{kCx + 0.18f, 1.18f}, {kCx + 0.38f, 1.18f}, {kCx + 0.44f, 0.78f}, {kCx + 0.26f, 0.8f}},
              Paint::Solid(scarf));
    c.Line({kCx + 0.27f, 0.9f}, {kCx + 0.42f, 0.89f}, 0.04f, stripe);
    if (s.cold) {
        // Chattering marks and frost about the head.
        c.Line({kCx - 0.85f, 1.7f}, {kCx - 0.7f, 1.62f}, 0.04f, Color::Hex(0x8FC8FF));
        c.Line({kCx - 0.88f, 1.5f}, {kCx - 0.72f, 1.5f}, 0.04f, Color::Hex(0x8FC8FF));
        c.Line({kCx + 0.85f, 1.7f}, {kCx + 0.7f, 1.62f}, 0.04f, Color::Hex(0x8FC8FF));
        c.Line({kCx + 0.88f, 1.5f}, {kCx + 0.72f, 1.5f}, 0.04f, Color::Hex(0x8FC8FF));
        // An icicle that starts at 1.27, the tip of the closed beak. It has to follow the scarf,
        // which fills the same heights and would hide it.
        c.Polygon({{kCx - 0.05f, 1.27f}, {kCx + 0.05f, 1.27f}, {kCx, 1.12f}}, Paint::Solid(Color(0.85f, 0.95f, 1, 0.9f)));
    }
}

// The setup is copied into the callback, so the caller's local may go away. The name does not
// include the setup's values, so each different setup needs a name of its own.
const engine::Sprite& Pose(const char* name, PoseSetup setup) {
    return engine::Art::Compose(std::string("penguin:") + name, {kWidth, kHeight}, {0.5f, 0},
                                [setup](Canvas& c) { Draw(c, setup); });
}

}  // namespace

const engine::Sprite& Stand() {
    return Pose("stand", {});
}

const engine::Sprite& Waddle(int frame) {
    PoseSetup s;
    // Only 0 gives the first frame; any other number gives the second. The frames swap the left
    // and right values, so the steps mirror each other.
    if (frame == 0) {
        s.footL = 0.12f;
        s.flipperL = 5;
        s.flipperR = -30;
        return Pose("waddle0", s);
    }
    s.footR = 0.12f;
    s.flipperL = -30;
    s.flipperR = 5;
    return Pose("waddle1", s);
}

const engine::Sprite& Fishing() {
    PoseSetup s;
    s.flipperR = 75;
    return Pose("fishing", s);
}

const engine::Sprite& PullUp() {
    PoseSetup s;
    s.flipperR = 120;
    s.flipperL = 40;
    s.beakOpen = 0.06f;
    return Pose("pull", s);
}

const engine::Sprite& Cold() {
    PoseSetup s;
    s.cold = true;
    s.flipperL = -5;
    s.flipperR = -5;
    return Pose("cold", s);
}

const engine::Sprite& Happy() {
    PoseSetup s;
    s.eyesShut = true;
    s.flipperL = 110;
    s.flipperR = 110;
    s.beakOpen = 0.08f;
    return Pose("happy", s);
}

std::shared_ptr<const engine::AnimatorController> FishingController() {
    // The lambda runs once, on the first call, and later calls return the same controller.
    static std::shared_ptr<const engine::AnimatorController> shared = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddState("idleFish").With(engine::Motion::Squash(0.025f, 1.8f)).ShowSprite(&Fishing()).SpriteOn("body");
        // Two motions are set on one state, a tilt and a hop. There is no exit transition from
        // here, so the pose is left by a trigger.
        c->AddState("catchUp")
            .With(engine::Motion::Tilt(6, 0.5f, 1))
            .With(engine::Motion::Hop(0.12f, 0.25f, 1))
            .ShowSprite(&PullUp())
            .SpriteOn("body");
        c->AddState("catchDown").With(engine::Motion::Squash(0.06f, 0.3f, 1)).ShowSprite(&Fishing()).SpriteOn("body");
        c->AddState("freeze")
            .With(engine::Motion::Shake(0.04f, 0.16f))
            .ShowSprite(&Cold())
            .SpriteOn("body");
        c->AddAnyStateTransition("idleFish", "_idleFish");
        c->AddAnyStateTransition("catchUp", "_catchUp");
        c->AddAnyStateTransition("catchDown", "_catchDown");
        c->AddAnyStateTransition("freeze", "_freeze");
        // Once the catch has come down the penguin goes back to waiting without a trigger, and
        // both states show the same fishing sprite.
        c->AddExitTransition("catchDown", "idleFish");
        return c;
    }();
    return shared;
}

std::shared_ptr<const engine::AnimatorController> WalkController() {
    static std::shared_ptr<const engine::AnimatorController> shared = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddState("idle").With(engine::Motion::Squash(0.025f, 1.8f)).ShowSprite(&Stand()).SpriteOn("body");
        // The timings belong together: two frames of 0.25 make 0.5, the figure given to the tilt,
        // while the bob gets the time of one frame. Change them together to keep the steps and the
        // sway in time.
        c->AddState("walk")
            .With(engine::Motion::Tilt(9, 0.5f))
            .With(engine::Motion::Bob(0.05f, 0.25f))
            .ShowFrames({&Waddle(0), &Waddle(1)}, 0.25f)
            .SpriteOn("body");
        c->AddState("idleHappy").With(engine::Motion::Hop(0.1f, 0.6f)).ShowSprite(&Stand()).SpriteOn("body");
        c->AddState("happy").With(engine::Motion::Hop(0.3f, 0.4f, 3)).ShowSprite(&Happy()).SpriteOn("body");
        // No transition here leads back to plain idle; after the happy hops the penguin settles in
        // idleHappy, which shows the standing sprite with a livelier motion.
        c->AddAnyStateTransition("walk", "_walk");
        c->AddAnyStateTransition("idleHappy", "_idleHappy");
        c->AddAnyStateTransition("happy", "_happy");
        c->AddExitTransition("happy", "idleHappy");
        return c;
    }();
    return shared;
}

}  // namespace penguin_art
