#include "content/art/rabbit.h"

#include <cmath>
#include <string>
#include <vector>
#include "content/art/art_kit.h"

namespace rabbit_art {
namespace {

using engine::Canvas;
using engine::Color;
using engine::Paint;
using engine::Vec2;

constexpr float kW = 2.3f;
constexpr float kCx = 1.1f;  // the feet, where the pivot is
using art_kit::kDeg;
using art_kit::TurnedEllipse;

const Color kFur = Color::Hex(0xC9A27E);
const Color kFurDark = Color::Hex(0xA9825F);
const Color kLine = Color::Hex(0x5E4130);
const Color kCream = Color::Hex(0xF6E9D8);
const Color kPink = Color::Hex(0xF2A0B2);
const Color kEye = Color::Hex(0x2B1D16);

enum class Face { Calm, Smile, Sad, Cheer };

struct Pose {
    float backFoot = -0.2f, frontFoot = 0.2f;  // x of the feet from the pivot
    float backLift = 0, frontLift = 0;         // feet off the ground
    float armBack = 20, armFront = 20;         // degrees from hanging straight down, forwards
    float earBack = 12, earFront = 2;          // degrees each ear leans back from upright
    float earBend = 0;                         // 0 upright .. 1 drooping down behind
    float headDy = 0, headDx = 0;
    float bodyDy = 0;
    float armLen = 0.46f;
    Face face = Face::Calm;
};

Paint Fur(Color c) {
    return Paint::Solid(c).WithOutline(kLine, 0.045f);
}

// An arc of a circle as round-ended strokes, angles in degrees.
void Arc(Canvas& c, Vec2 centre, float r, float from, float to, float width, Color col) {
    const int n = 10;
    Vec2 prev{centre.x + r * std::cos(from * kDeg), centre.y + r * std::sin(from * kDeg)};
    for (int i = 1; i <= n; ++i) {
        const float a = (from + (to - from) * static_cast<float>(i) / n) * kDeg;
        const Vec2 p{centre.x + r * std::cos(a), centre.y + r * std::sin(a)};
        c.Line(prev, p, width, col);
        prev = p;
    }
}

// A limb from `at`, `len` long, turned `deg` forwards from hanging down, ending in a round paw.
void Arm(Canvas& c, Vec2 at, float len, float deg, Color fur) {
    const float a = deg * kDeg;
    const Vec2 end{at.x + len * std::sin(a), at.y - len * std::cos(a)};
    c.Line(at, end, 0.2f, kLine);
    c.Line(at, end, 0.12f, fur);
    c.Circle(end, 0.11f, Fur(fur));
}

// An ear from its base on the head, leaning back by `deg`, bent down by `bend`.
void Ear(Canvas& c, Vec2 base, float deg, float bend, Color fur, bool inner) {
    const float lean = deg + bend * 95.0f;
    const float a = lean * kDeg;
    const Vec2 dir{-std::sin(a), std::cos(a)};
    const float len = 0.46f - bend * 0.06f;
    const Vec2 centre{base.x + dir.x * len, base.y + dir.y * len};
    TurnedEllipse(c, centre, {0.15f, 0.52f - bend * 0.06f}, lean, Fur(fur));
    if (inner) {
        const Vec2 in{base.x + dir.x * (len + 0.04f), base.y + dir.y * (len + 0.04f)};
        TurnedEllipse(c, in, {0.07f, 0.37f - bend * 0.05f}, lean, Paint::Solid(kPink));
    }
}

void Draw(Canvas& c, const Pose& p) {
    // The shadow on the ground.
    c.Ellipse({kCx, 0.06f}, {0.62f, 0.07f}, Paint::Solid(Color(0.2f, 0.15f, 0.1f, 0.22f)));

    const float by = p.bodyDy;
    const Vec2 head{kCx + 0.14f + p.headDx, 1.8f + by + p.headDy};

    // The far side: ear, leg and arm, a shade darker.
    Ear(c, {head.x - 0.2f, head.y + 0.3f}, p.earBack, p.earBend, kFurDark, false);
    TurnedEllipse(c, {kCx + p.backFoot * 0.5f - 0.06f, 0.4f + p.backLift * 0.6f + by * 0.5f}, {0.19f, 0.3f},
                  -p.backFoot * 40, Fur(kFurDark));
    c.Ellipse({kCx + p.backFoot, 0.13f + p.backLift}, {0.27f, 0.11f}, Fur(kFurDark));
    Arm(c, {kCx - 0.05f, 1.22f + by}, p.armLen, p.armBack, kFurDark);

    // The cotton tail behind the body, the body and its belly.
    c.Circle({kCx - 0.5f, 0.72f + by}, 0.19f, Fur(Color::White()));
    c.Ellipse({kCx - 0.04f, 0.88f + by}, {0.47f, 0.57f}, Fur(kFur));
    c.Ellipse({kCx + 0.12f, 0.82f + by}, {0.27f, 0.4f}, Paint::Solid(kCream));

    // The near leg and foot.
    TurnedEllipse(c, {kCx + p.frontFoot * 0.5f + 0.02f, 0.4f + p.frontLift * 0.6f + by * 0.5f},
                  {0.2f, 0.31f}, -p.frontFoot * 40, Fur(kFur));
    c.Ellipse({kCx + p.frontFoot + 0.02f, 0.13f + p.frontLift}, {0.29f, 0.12f}, Fur(kFur));
    c.Ellipse({kCx + p.frontFoot - 0.06f, 0.12f + p.frontLift}, {0.12f, 0.05f}, Paint::Solid(kCream));

    // The near ear, then the head over the ears' roots.
    Ear(c, {head.x + 0.04f, head.y + 0.36f}, p.earFront, p.earBend, kFur, true);
    c.Circle(head, 0.49f, Fur(kFur));
    c.Ellipse({head.x + 0.3f, head.y - 0.13f}, {0.23f, 0.17f}, Paint::Solid(kCream));
    c.Ellipse({head.x + 0.49f, head.y - 0.03f}, {0.08f, 0.06f}, Paint::Solid(kPink).WithOutline(kLine, 0.02f));
    c.Line({head.x + 0.3f, head.y - 0.05f}, {head.x + 0.62f, head.y + 0.0f}, 0.018f, kLine);
    c.Line({head.x + 0.3f, head.y - 0.1f}, {head.x + 0.63f, head.y - 0.14f}, 0.018f, kLine);
    c.Circle({head.x + 0.06f, head.y - 0.16f}, 0.09f, Paint::Solid(Color(0.95f, 0.5f, 0.6f, 0.45f)));

    // Eyes and mouth tell the mood.
    const Vec2 eye{head.x + 0.2f, head.y + 0.1f};
    const Vec2 mouth{head.x + 0.4f, head.y - 0.2f};
    switch (p.face) {
        case Face::Calm:
            c.Ellipse(eye, {0.075f, 0.1f}, Paint::Solid(kEye));
            c.Circle({eye.x + 0.025f, eye.y + 0.035f}, 0.028f, Paint::Solid(Color::White()));
            Arc(c, {mouth.x, mouth.y + 0.05f}, 0.06f, 200, 340, 0.022f, kLine);
            break;
        case Face::Smile:
            Arc(c, {eye.x, eye.y - 0.03f}, 0.075f, 20, 160, 0.035f, kEye);
            Arc(c, {mouth.x - 0.02f, mouth.y + 0.06f}, 0.09f, 195, 345, 0.026f, kLine);
            c.Rectangle({mouth.x + 0.0f, mouth.y - 0.06f, 0.07f, 0.05f}, Paint::Solid(Color::White()));
            break;
        case Face::Sad:
            c.Ellipse({eye.x, eye.y - 0.02f}, {0.07f, 0.07f}, Paint::Solid(kEye));
            c.Circle({eye.x + 0.02f, eye.y + 0.0f}, 0.022f, Paint::Solid(Color::White()));
            c.Line({eye.x - 0.1f, eye.y + 0.16f}, {eye.x + 0.08f, eye.y + 0.1f}, 0.026f, kLine);
            Arc(c, {mouth.x - 0.01f, mouth.y - 0.06f}, 0.07f, 30, 150, 0.024f, kLine);
            // A small tear.
            c.Ellipse({eye.x - 0.02f, eye.y - 0.17f}, {0.035f, 0.05f}, Paint::Solid(Color::Hex(0x8FD3FF)));
            break;
        case Face::Cheer:
            Arc(c, {eye.x, eye.y - 0.03f}, 0.075f, 20, 160, 0.035f, kEye);
            c.Ellipse({mouth.x, mouth.y - 0.02f}, {0.08f, 0.08f}, Paint::Solid(Color::Hex(0x7A2E2E)));
            c.Ellipse({mouth.x, mouth.y - 0.06f}, {0.05f, 0.03f}, Paint::Solid(kPink));
            break;
    }

    // The near arm in front of everything.
    Arm(c, {kCx + 0.16f, 1.2f + by}, p.armLen, p.armFront, kFur);
}

const engine::Sprite& Picture(const std::string& name, const Pose& pose) {
    return engine::Art::Compose("rabbit:" + name, {kW, kHeight}, {kCx / kW, 0},
                                [pose](Canvas& c) { Draw(c, pose); });
}

}  // namespace

const engine::Sprite& Stand() {
    return Picture("stand", Pose{});
}

const engine::Sprite& Walk(int frame) {
    Pose p;
    p.face = Face::Smile;
    p.earBack = 18;
    p.earFront = 8;
    switch (frame & 3) {
        case 0:  // near foot forward, far foot pushing off
            p.frontFoot = 0.34f;
            p.backFoot = -0.3f;
            p.backLift = 0.05f;
            p.armFront = -25;
            p.armBack = 45;
            break;
        case 1:  // passing: the far foot swings through, the body rises
            p.frontFoot = 0.05f;
            p.backFoot = 0.0f;
            p.backLift = 0.16f;
            p.bodyDy = 0.04f;
            p.armFront = 10;
            p.armBack = 15;
            p.earBack = 22;
            p.earFront = 12;
            break;
        case 2:  // far foot forward, near foot pushing off
            p.frontFoot = -0.3f;
            p.backFoot = 0.32f;
            p.frontLift = 0.05f;
            p.armFront = 45;
            p.armBack = -25;
            break;
        default:  // passing the other way
            p.frontFoot = 0.0f;
            p.backFoot = 0.04f;
            p.frontLift = 0.16f;
            p.bodyDy = 0.04f;
            p.armFront = 15;
            p.armBack = 10;
            p.earBack = 22;
            p.earFront = 12;
            break;
    }
    return Picture("walk" + std::to_string(frame & 3), p);
}

const engine::Sprite& IdleHappy() {
    Pose p;
    p.face = Face::Smile;
    p.armFront = 35;
    p.earFront = -4;
    p.earBack = 10;
    return Picture("happy", p);
}

const engine::Sprite& IdleSad() {
    Pose p;
    p.face = Face::Sad;
    p.earBend = 1;
    p.earBack = 8;
    p.earFront = 0;
    p.headDy = -0.1f;
    p.headDx = 0.04f;
    p.armFront = 5;
    p.armBack = 0;
    p.backFoot = -0.12f;
    p.frontFoot = 0.14f;
    return Picture("sad", p);
}

const engine::Sprite& Cheer(int frame) {
    Pose p;
    p.face = Face::Cheer;
    p.armLen = 0.64f;
    p.earFront = -6;
    p.earBack = 6;
    if ((frame & 1) == 0) {
        p.armFront = 122;
        p.armBack = 205;
        p.backFoot = -0.25f;
        p.frontFoot = 0.25f;
    } else {
        p.armFront = 105;
        p.armBack = 225;
        p.frontLift = 0.08f;
        p.backLift = 0.08f;
        p.headDy = 0.04f;
    }
    return Picture("cheer" + std::to_string(frame & 1), p);
}

}  // namespace rabbit_art
