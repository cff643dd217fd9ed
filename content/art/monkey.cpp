/*
 * Draws a monkey in several poses and builds the animator controller that plays them. Each pose
 * function fills a Pose, and Make wraps it in a named sprite whose callback runs Draw and then an
 * optional extra painter for tears or emoji. Draw works from back to front: tail, far limbs, body,
 * near limbs, head, then face, so moving a call changes what hides what. Controller gathers the
 * finished sprites into states once and shares the result. Coordinates are world units with y up
 * and the feet near zero.
 */
#include "content/art/monkey.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace monkey_art {
namespace {

using engine::Canvas;
using engine::Color;
using engine::Paint;
using engine::Vec2;

constexpr float kW = 2.6f;
// The middle of the picture, in line with the 0.5 pivot that Make passes, so the monkey stands
// over its pivot.
constexpr float kCx = kW * 0.5f;

const Color kFur = Color::Hex(0x9A6440);
const Color kFurFar = Color::Hex(0x7E5033);
const Color kLine = Color::Hex(0x5A341C);
const Color kFace = Color::Hex(0xF6D7AE);
const Color kDark = Color::Hex(0x3B2214);
const Color kMouth = Color::Hex(0x8E2F22);

enum class Mouth { Smile, Grin, Open, Frown };

// What differs between poses; the defaults give the standing one. In the arrays index 0 is the
// near limb and 1 the far one, matching `hips` and `shoulders` in Draw. A hand with positive y is
// above its shoulder.
struct Pose {
    // Feet: x shift from under the hip and lift, for the near and far leg.
    float footDx[2] = {0, 0};
    float footLift[2] = {0, 0};
    // Hands: where each arm ends, from its shoulder.
    Vec2 hand[2] = {{-0.12f, -0.42f}, {0.12f, -0.42f}};
    Mouth mouth = Mouth::Smile;
    bool brows = false;  // raised in the middle: worried
    float headDy = 0;
    float bodyDx = 0;
};

// A limb: an outlined round-ended stroke.
void Limb(Canvas& c, Vec2 a, Vec2 b, float width, Color fur) {
    // The dark line goes first and is 0.07 wider, so 0.035 of it shows along each side once the
    // fur covers the middle.
    c.Line(a, b, width + 0.07f, kLine);
    c.Line(a, b, width, fur);
}

// Points along a circle's arc, from a0 to a1 (radians).
std::vector<Vec2> Arc(Vec2 centre, Vec2 radii, float a0, float a1, int steps) {
    // Both ends are included, giving steps + 1 points, and `steps` must be at least 1 because it
    // divides. The two radii may differ, which makes the arc elliptical. With y up, negative
    // angles lie in the lower half.
    std::vector<Vec2> pts;
    for (int i = 0; i <= steps; ++i) {
        const float a = a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(steps);
        pts.push_back({centre.x + radii.x * std::cos(a), centre.y + radii.y * std::sin(a)});
    }
    return pts;
}

void Stroke(Canvas& c, const std::vector<Vec2>& pts, float width, Color col) {
    // Starting at 1 pairs each point with the one before it, so a list of fewer than two points
    // draws nothing.
    for (size_t i = 1; i < pts.size(); ++i) c.Line(pts[i - 1], pts[i], width, col);
}

void Leg(Canvas& c, Vec2 hip, float dx, float lift, Color fur) {
    const Vec2 foot{hip.x + dx, 0.12f + lift};
    // The limb stops 0.08 above the foot's centre, inside the ellipse drawn next, which hides the
    // end of the leg.
    Limb(c, hip, {foot.x + 0.04f, foot.y + 0.08f}, 0.2f, fur);
    // The foot points the way the monkey looks (left).
    c.Ellipse({foot.x - 0.08f, foot.y}, {0.2f, 0.11f}, Paint::Solid(kFace).WithOutline(kLine, 0.04f));
}

void Draw(Canvas& c, const Pose& p) {
    // Hips, shoulders, tail, body and head are all placed from this x, so shifting the body
    // carries the whole figure along.
    const float x = kCx + p.bodyDx;
    const Vec2 hips[2] = {{x - 0.16f, 0.62f}, {x + 0.2f, 0.62f}};
    const Vec2 shoulders[2] = {{x - 0.3f, 1.18f}, {x + 0.28f, 1.2f}};

    // The tail curls up behind, on the right.
    const std::vector<Vec2> tail = [x] {
        std::vector<Vec2> pts{{x + 0.35f, 0.62f}, {x + 0.75f, 0.5f}, {x + 1.0f, 0.75f}};
        // Runs anticlockwise from the lower right, over the top and down to the left side. It
        // starts near the last of the three points above, so the joined line has no visible jump.
        const std::vector<Vec2> curl = Arc({x + 0.88f, 1.15f}, {0.26f, 0.4f}, -0.6f, 3.6f, 10);
        pts.insert(pts.end(), curl.begin(), curl.end());
        return pts;
    }();
    // The whole outline is laid before any fur. Painting both colours segment by segment would let
    // each new outline cut a dark band across the fur at the joint before it.
    Stroke(c, tail, 0.17f, kLine);
    Stroke(c, tail, 0.1f, kFur);

    // Far leg and arm behind the body.
    Leg(c, hips[1], p.footDx[1], p.footLift[1], kFurFar);
    Limb(c, shoulders[1], shoulders[1] + p.hand[1], 0.17f, kFurFar);
    c.Circle(shoulders[1] + p.hand[1], 0.1f, Paint::Solid(kFace).WithOutline(kLine, 0.035f));

    // The body with its light belly.
    c.Ellipse({x, 0.9f}, {0.42f, 0.48f}, Paint::Solid(kFur).WithOutline(kLine, 0.05f));
    c.Ellipse({x - 0.08f, 0.84f}, {0.26f, 0.34f}, Paint::Solid(kFace));

    Leg(c, hips[0], p.footDx[0], p.footLift[0], kFur);
    Limb(c, shoulders[0], shoulders[0] + p.hand[0], 0.18f, kFur);
    c.Circle(shoulders[0] + p.hand[0], 0.11f, Paint::Solid(kFace).WithOutline(kLine, 0.035f));

    // The head: ears, a round head, the heart-shaped face and the muzzle.
    const Vec2 h{x - 0.08f, 1.68f + p.headDy};
    for (const Vec2 ear : {Vec2{h.x - 0.5f, h.y + 0.02f}, Vec2{h.x + 0.5f, h.y + 0.04f}}) {
        c.Circle(ear, 0.19f, Paint::Solid(kFur).WithOutline(kLine, 0.05f));
        c.Circle(ear, 0.1f, Paint::Solid(kFace));
    }
    // Comes after the ears so that it covers their inner sides and they seem to grow from behind
    // the head.
    c.Circle(h, 0.47f, Paint::Solid(kFur).WithOutline(kLine, 0.05f));
    // Two circles form the upper lobes of the face and the wide ellipse below joins them into a
    // muzzle; having no outlines, they merge into one patch.
    c.Circle({h.x - 0.14f, h.y + 0.08f}, 0.19f, Paint::Solid(kFace));
    c.Circle({h.x + 0.12f, h.y + 0.08f}, 0.19f, Paint::Solid(kFace));
    c.Ellipse({h.x - 0.02f, h.y - 0.17f}, {0.3f, 0.2f}, Paint::Solid(kFace));

    // Eyes with a glint, and worried brows when sad.
    for (const float ex : {h.x - 0.15f, h.x + 0.11f}) {
        c.Circle({ex, h.y + 0.09f}, 0.065f, Paint::Solid(kDark));
        c.Circle({ex + 0.02f, h.y + 0.12f}, 0.022f, Paint::Solid(Color::White()));
    }
    if (p.brows) {
        c.Line({h.x - 0.26f, h.y + 0.24f}, {h.x - 0.08f, h.y + 0.3f}, 0.035f, kLine);
        c.Line({h.x + 0.22f, h.y + 0.24f}, {h.x + 0.04f, h.y + 0.3f}, 0.035f, kLine);
    }
    // The nostrils.
    c.Circle({h.x - 0.06f, h.y - 0.08f}, 0.02f, Paint::Solid(kLine));
    c.Circle({h.x + 0.02f, h.y - 0.08f}, 0.02f, Paint::Solid(kLine));

    const Vec2 m{h.x - 0.02f, h.y - 0.2f};
    switch (p.mouth) {
        case Mouth::Smile:
            // The angles add up to about -3.14, which makes the arc even about straight down, so
            // both corners sit at the same height. Frown does the same about straight up with 0.6
            // + 2.54.
            Stroke(c, Arc({m.x, m.y + 0.06f}, {0.13f, 0.09f}, -2.6f, -0.54f, 8), 0.035f, kLine);
            break;
        case Mouth::Grin: {
            // Half a turn through the bottom; the polygon's closing edge becomes the straight
            // upper lip.
            const std::vector<Vec2> grin = Arc({m.x, m.y + 0.05f}, {0.16f, 0.13f}, -3.14159f, 0, 10);
            c.Polygon(grin, Paint::Solid(kMouth).WithOutline(kLine, 0.03f));
            break;
        }
        case Mouth::Open:
            c.Ellipse({m.x, m.y - 0.02f}, {0.08f, 0.09f}, Paint::Solid(kMouth).WithOutline(kLine, 0.03f));
            break;
        case Mouth::Frown:
            // Corners down: the arc of a smile turned over.
            Stroke(c, Arc({m.x, m.y - 0.1f}, {0.13f, 0.09f}, 0.6f, 2.54f, 8), 0.04f, kLine);
            break;
    }
}

// `extra` runs after Draw, so it paints over the monkey. The callback holds copies of the pose and
// painter and needs nothing from the caller's frame. The picture is 0.6 taller than kHeight to
// leave room for emoji above the head. Give each new pose its own name.
const engine::Sprite& Make(const char* name, const Pose& p, std::function<void(Canvas&)> extra = nullptr) {
    return engine::Art::Compose(std::string("monkey:") + name, {kW, kHeight + 0.6f}, {0.5f, 0},
                                [p, extra](Canvas& c) {
                                    Draw(c, p);
                                    if (extra) extra(c);
                                });
}

// A tear drop, its point up.
void Tear(Canvas& c, Vec2 at, float size) {
    // The base corners fall inside the circle drawn next (0.8 across and 0.2 up is within radius
    // 1), so the two shapes join without a step.
    c.Polygon({{at.x, at.y + size * 1.6f}, {at.x - size * 0.8f, at.y + size * 0.2f}, {at.x + size * 0.8f, at.y + size * 0.2f}},
              Paint::Solid(Color::Hex(0x64B5F6)));
    c.Circle(at, size, Paint::Solid(Color::Hex(0x64B5F6)));
    c.Circle({at.x - size * 0.35f, at.y + size * 0.2f}, size * 0.3f, Paint::Solid(Color(1, 1, 1, 0.8f)));
}

}  // namespace

const engine::Sprite& Idle() {
    return Make("idle", Pose{});
}

const engine::Sprite& Run(int frame) {
    // A stride: near foot ahead and far foot behind, the feet passing with one
    // lifted, then the other way round; the arms swing against the legs.
    Pose p;
    p.mouth = Mouth::Grin;
    // The mask wraps the frame number, so 4 shows frame 0 again and -1 shows frame 3. The name
    // below uses the same mask to keep picture and name together.
    switch (frame & 3) {
        case 0:
            // The monkey faces left, so a negative shift is a step forward. The near foot leads
            // here while the near hand swings back.
            p.footDx[0] = -0.3f, p.footDx[1] = 0.28f;
            p.footLift[1] = 0.06f;
            p.hand[0] = {0.2f, -0.36f}, p.hand[1] = {-0.3f, -0.3f};
            break;
        case 1:
            p.footDx[0] = -0.05f, p.footDx[1] = 0.05f;
            p.footLift[1] = 0.22f;
            p.hand[0] = {0.05f, -0.42f}, p.hand[1] = {-0.1f, -0.4f};
            p.headDy = 0.03f;
            break;
        case 2:
            p.footDx[0] = 0.28f, p.footDx[1] = -0.3f;
            p.footLift[0] = 0.06f;
            p.hand[0] = {-0.32f, -0.28f}, p.hand[1] = {0.2f, -0.36f};
            break;
        default:
            p.footDx[0] = 0.05f, p.footDx[1] = -0.05f;
            p.footLift[0] = 0.22f;
            p.hand[0] = {-0.1f, -0.4f}, p.hand[1] = {0.05f, -0.42f};
            p.headDy = 0.03f;
            break;
    }
    static const char* kNames[4] = {"run0", "run1", "run2", "run3"};
    return Make(kNames[frame & 3], p);
}

const engine::Sprite& Catch() {
    Pose p;
    p.mouth = Mouth::Open;
    // Positive y puts both hands above the shoulders, reaching up.
    p.hand[0] = {-0.2f, 0.42f}, p.hand[1] = {0.2f, 0.44f};
    return Make("catch", p, [](Canvas& c) {
        // Wide eyes of surprise: two sparkles over the head.
        c.Emoji("✨", {kCx - 0.6f, kHeight + 0.25f}, 0.45f);
    });
}

const engine::Sprite& Happy() {
    Pose p;
    p.mouth = Mouth::Grin;
    p.hand[0] = {-0.32f, 0.36f}, p.hand[1] = {0.34f, 0.34f};
    return Make("happy", p, [](Canvas& c) {
        c.Emoji("💛", {kCx - 0.85f, kHeight + 0.2f}, 0.45f, -15);
        c.Emoji("💛", {kCx + 0.75f, kHeight + 0.3f}, 0.38f, 15);
    });
}

const engine::Sprite& Sad() {
    Pose p;
    p.mouth = Mouth::Frown;
    p.brows = true;
    p.headDy = -0.08f;
    // Arms hugged round the body against the cold.
    p.hand[0] = {0.34f, -0.2f}, p.hand[1] = {-0.3f, -0.2f};
    return Make("sad", p, [](Canvas& c) {
        // Placed in picture coordinates under the left eye, not relative to the head, so a change
        // to headDy above means moving the tear by hand.
        Tear(c, {kCx - 0.3f, 1.5f}, 0.05f);
        c.Emoji("💦", {kCx + 0.8f, kHeight + 0.25f}, 0.45f, 0);
    });
}

std::shared_ptr<const engine::AnimatorController> Controller() {
    // Built on the first call and shared by every later caller, which is why it is handed out as
    // const. It gets sprite addresses, so the sprites must outlive it.
    static std::shared_ptr<const engine::AnimatorController> shared = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddState("idle")
            .With(engine::Motion::Squash(0.03f, 1.6f))
            .ShowSprite(&Idle())
            .SpriteOn("m_Monkey_Body/body");
        c->AddState("run")
            .With(engine::Motion::Hop(0.08f, kRunFrame * 2))
            .ShowFrames(RunFrames(), kRunFrame)
            .SpriteOn("m_Monkey_Body/body");
        // Has no exit transition, unlike collect, so the catch pose is left through a trigger such
        // as "_catch_Off".
        c->AddState("catch")
            .With(engine::Motion::Squash(0.08f, 0.2f, 1))
            .ShowSprite(&Catch())
            .SpriteOn("m_Monkey_Body/body");
        c->AddState("collect")
            .With(engine::Motion::Hop(0.35f, 0.45f, 4))
            .ShowSprite(&Happy())
            .SpriteOn("m_Monkey_Body/body");
        c->AddState("idle_Happy")
            .With(engine::Motion::Hop(0.15f, 0.5f))
            .ShowSprite(&Happy())
            .SpriteOn("m_Monkey_Body/body");
        c->AddState("sad")
            .With(engine::Motion::Shake(0.035f, 0.18f))
            .ShowSprite(&Sad())
            .SpriteOn("m_Monkey_Body/body");
        // State and trigger names are plain strings, so the compiler will not catch a misspelt
        // one. Both "_idle_B" and "_catch_Off" lead to idle.
        c->AddAnyStateTransition("idle", "_idle_B");
        c->AddAnyStateTransition("run", "_run_B");
        c->AddAnyStateTransition("catch", "_catch_On");
        c->AddAnyStateTransition("idle", "_catch_Off");
        c->AddAnyStateTransition("collect", "_collect");
        c->AddAnyStateTransition("sad", "_sad");
        c->AddAnyStateTransition("idle_Happy", "_idle_Happy");
        // After the happy hops the monkey stays pleased until the weather turns.
        c->AddExitTransition("collect", "idle_Happy");
        return c;
    }();
    return shared;
}

// The position in the list is the frame number; the pointers do not own the sprites.
std::vector<const engine::Sprite*> RunFrames() {
    return {&Run(0), &Run(1), &Run(2), &Run(3)};
}

}  // namespace monkey_art
