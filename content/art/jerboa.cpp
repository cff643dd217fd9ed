#include "content/art/jerboa.h"

#include <cmath>
#include <string>
#include <vector>
#include "content/art/art_kit.h"

namespace jerboa_art {
namespace {

using engine::Canvas;
using engine::Color;
using engine::Paint;
using engine::Vec2;

// The canvas: the long tail reaches far behind, so the feet sit right of the middle.
constexpr float kFeetX = 3.0f;
constexpr float kW = kFeetX + kFrontReach;
using art_kit::kDeg;
using art_kit::TurnedEllipse;

const Color kFur = Color::Hex(0xE0A75E);
const Color kFurDark = Color::Hex(0xC18543);
const Color kLine = Color::Hex(0x6B4424);
const Color kBelly = Color::Hex(0xFBEEDA);
const Color kPink = Color::Hex(0xF4A8B5);
const Color kEye = Color::Hex(0x24160D);

enum class Face { Calm, Smile, Sad, Cheer };

struct Pose {
    float lift = 0;        // the body above its standing height
    float lean = 0;        // degrees the body tips forward
    float knee = 1;        // 1 folded under the body .. 0 stretched back
    float footDx = 0;      // the feet forward of the pivot
    float footLift = 0;    // the feet off the ground
    float tail = 0;        // degrees the tail swings up
    float ears = 0;        // 0 upright .. 1 drooping back
    float arms = 0;        // 0 at the chest .. 1 raised
    Face face = Face::Calm;
};

Paint Fur(Color c) {
    return Paint::Solid(c).WithOutline(kLine, 0.04f);
}

Vec2 Turn(Vec2 p, Vec2 about, float deg) {
    const float a = deg * kDeg, ca = std::cos(a), sa = std::sin(a);
    const Vec2 d = p - about;
    return {about.x + d.x * ca - d.y * sa, about.y + d.x * sa + d.y * ca};
}

// A stroke with an outline: the line colour under, the fill on top.
void Limb(Canvas& c, Vec2 a, Vec2 b, float width, Color fill) {
    c.Line(a, b, width + 0.08f, kLine);
    c.Line(a, b, width, fill);
}

void Draw(Canvas& c, const Pose& p) {
    const float fx = kFeetX + p.footDx, fy = 0.05f + p.footLift;
    // The body: an egg tipped forward, its rump low at the back.
    const Vec2 hip{kFeetX - 0.35f, 0.75f + p.lift};
    const Vec2 body = Turn({hip.x + 0.3f, hip.y + 0.45f}, hip, -p.lean);
    const float bodyDeg = 58 - p.lean;

    // The tail: a long thin sweep behind, rising to a tufted end.
    {
        const Vec2 root = Turn({hip.x - 0.35f, hip.y + 0.05f}, hip, -p.lean);
        Vec2 prev = root;
        const int n = 14;
        Vec2 end = root;
        for (int i = 1; i <= n; ++i) {
            const float t = static_cast<float>(i) / n;
            const float x = root.x - 2.2f * t;
            const float y = root.y - 0.35f * std::sin(t * 3.1f) + (0.55f + p.tail * 0.02f) * t * t;
            end = {x, y};
            c.Line(prev, end, 0.11f - 0.04f * t, kLine);
            prev = end;
        }
        prev = root;
        for (int i = 1; i <= n; ++i) {
            const float t = static_cast<float>(i) / n;
            const Vec2 q{root.x - 2.2f * t, root.y - 0.35f * std::sin(t * 3.1f) + (0.55f + p.tail * 0.02f) * t * t};
            c.Line(prev, q, 0.06f - 0.025f * t, kFurDark);
            prev = q;
        }
        // The tuft: black, then a white tip.
        TurnedEllipse(c, {end.x + 0.08f, end.y}, {0.28f, 0.13f}, 10, Paint::Solid(Color::Hex(0x2A2320)));
        TurnedEllipse(c, {end.x - 0.12f, end.y + 0.02f}, {0.16f, 0.1f}, 10, Paint::Solid(Color::Hex(0xFFFFFF)).WithOutline(Color::Hex(0x2A2320), 0.03f));
    }

    // The far hind leg, a shade darker, then the body, then the near leg over it.
    auto hindLeg = [&](float dx, Color fill) {
        const Vec2 thigh{hip.x + 0.05f + dx, hip.y - 0.05f};
        const Vec2 heel{hip.x - 0.35f + dx + (1 - p.knee) * -0.25f, std::fmax(fy + 0.08f, hip.y - 0.55f - (1 - p.knee) * 0.2f)};
        const Vec2 toe{fx + 0.45f + dx, fy};
        TurnedEllipse(c, thigh, {0.42f, 0.3f}, 35 - p.lean, Fur(fill));
        Limb(c, {thigh.x - 0.1f, thigh.y - 0.1f}, heel, 0.13f, fill);
        Limb(c, heel, {fx + dx, fy + 0.02f}, 0.11f, fill);
        Limb(c, {fx + dx, fy + 0.02f}, toe, 0.12f, fill);
    };
    hindLeg(-0.12f, kFurDark);
    TurnedEllipse(c, body, {0.72f, 0.5f}, bodyDeg, Fur(kFur));
    TurnedEllipse(c, Turn({body.x + 0.18f, body.y - 0.05f}, body, 0), {0.5f, 0.3f}, bodyDeg, Paint::Solid(kBelly));
    hindLeg(0.05f, kFur);

    // The head on top of the body, a little forward.
    const Vec2 head = Turn({hip.x + 0.72f, hip.y + 1.2f}, hip, -p.lean * 0.6f);
    // Ears: long ovals from the top of the head, leaning back; drooping when sad.
    const float earLean = 18 + p.ears * 70;
    for (int k = 0; k < 2; ++k) {
        const float off = k == 0 ? -0.12f : 0.08f;
        const float deg = earLean + (k == 0 ? 12 : 0);
        const Vec2 base{head.x + off, head.y + 0.3f};
        const Vec2 mid = Turn({base.x, base.y + 0.58f}, base, deg);
        TurnedEllipse(c, mid, {0.27f, 0.62f}, deg, Fur(k == 0 ? kFurDark : kFur));
        TurnedEllipse(c, Turn({mid.x + 0.02f, mid.y + 0.03f}, mid, 0), {0.15f, 0.46f}, deg, Paint::Solid(kPink));
    }
    c.Circle(head, 0.46f, Fur(kFur));
    // The muzzle, pointed forward, and a pale cheek.
    TurnedEllipse(c, {head.x + 0.36f, head.y - 0.1f}, {0.26f, 0.2f}, -10, Fur(kFur));
    c.Ellipse({head.x + 0.12f, head.y - 0.18f}, {0.22f, 0.15f}, Paint::Solid(kBelly));
    c.Circle({head.x + 0.6f, head.y - 0.06f}, 0.07f, Paint::Solid(kPink).WithOutline(kLine, 0.02f));
    // Whiskers.
    for (int k = -1; k <= 1; ++k)
        c.Line({head.x + 0.55f, head.y - 0.12f}, {head.x + 0.95f, head.y - 0.1f + 0.09f * static_cast<float>(k)}, 0.015f, kLine);
    // The big dark eye: shut in a smile when cheering.
    const Vec2 eye{head.x + 0.2f, head.y + 0.08f};
    if (p.face == Face::Cheer) {
        for (int i = 0; i < 6; ++i) {
            const float a0 = (200 + 28 * i) * kDeg, a1 = (200 + 28 * (i + 1)) * kDeg;
            c.Line({eye.x + 0.12f * std::cos(a0), eye.y + 0.1f + 0.12f * std::sin(a0)},
                   {eye.x + 0.12f * std::cos(a1), eye.y + 0.1f + 0.12f * std::sin(a1)}, 0.05f, kEye);
        }
    } else {
        c.Ellipse(eye, {0.13f, p.face == Face::Sad ? 0.12f : 0.15f}, Paint::Solid(kEye));
        c.Circle({eye.x + 0.04f, eye.y + 0.06f}, 0.045f, Paint::Solid(Color::Hex(0xFFFFFF)));
        if (p.face == Face::Sad)  // a brow that slants down at the outside, and a tear
        {
            c.Line({eye.x - 0.14f, eye.y + 0.2f}, {eye.x + 0.12f, eye.y + 0.26f}, 0.035f, kLine);
            c.Ellipse({eye.x + 0.02f, eye.y - 0.24f}, {0.05f, 0.08f}, Paint::Solid(Color::Hex(0x7EC8F2)));
        }
    }
    // The mouth under the muzzle.
    const Vec2 mouth{head.x + 0.42f, head.y - 0.27f};
    if (p.face == Face::Sad)
        c.Line({mouth.x - 0.1f, mouth.y - 0.02f}, {mouth.x + 0.06f, mouth.y + 0.02f}, 0.03f, kLine);
    else
        for (int i = 0; i < 4; ++i) {
            const float a0 = (200 + 35 * i) * kDeg, a1 = (200 + 35 * (i + 1)) * kDeg;
            c.Line({mouth.x + 0.09f * std::cos(a0), mouth.y + 0.07f + 0.09f * std::sin(a0)},
                   {mouth.x + 0.09f * std::cos(a1), mouth.y + 0.07f + 0.09f * std::sin(a1)}, 0.03f, kLine);
        }
    // Tiny forepaws at the chest, or raised in a cheer.
    const Vec2 shoulder{head.x - 0.05f, head.y - 0.55f};
    for (int k = 0; k < 2; ++k) {
        const float dx = k == 0 ? -0.06f : 0.06f;
        const Vec2 hand = p.arms > 0 ? Vec2{shoulder.x + 0.3f + dx, shoulder.y + 0.35f * p.arms}
                                     : Vec2{shoulder.x + 0.28f + dx, shoulder.y - 0.12f};
        Limb(c, {shoulder.x + dx, shoulder.y}, hand, 0.07f, k == 0 ? kFurDark : kFur);
        c.Circle(hand, 0.06f, Paint::Solid(kPink));
    }
    // A blush when happy.
    if (p.face == Face::Smile || p.face == Face::Cheer)
        c.Ellipse({head.x + 0.2f, head.y - 0.2f}, {0.1f, 0.05f}, Paint::Solid(Color(0.95f, 0.5f, 0.5f, 0.45f)));
}

const engine::Sprite& Picture(const char* name, const Pose& p) {
    return engine::Art::Compose(std::string("jerboa:") + name, {kW, kHeight}, {kFeetX / kW, 0},
                                [p](Canvas& c) { Draw(c, p); });
}

}  // namespace

const engine::Sprite& Stand() {
    return Picture("stand", Pose{});
}

const engine::Sprite& Walk(int frame) {
    Pose p;
    switch (frame & 3) {
        case 0:  // crouched, gathering for the hop
            p.lift = -0.12f;
            p.lean = 8;
            p.knee = 1;
            p.tail = -4;
            return Picture("walk0", p);
        case 1:  // pushing off: the legs stretch back
            p.lift = 0.12f;
            p.lean = 22;
            p.knee = 0.1f;
            p.footDx = -0.35f;
            p.tail = 6;
            return Picture("walk1", p);
        case 2:  // in the air, the feet tucked
            p.lift = 0.32f;
            p.lean = 14;
            p.knee = 0.7f;
            p.footLift = 0.3f;
            p.footDx = 0.05f;
            p.tail = 12;
            return Picture("walk2", p);
        default:  // landing, the feet reaching forward
            p.lift = 0.06f;
            p.lean = -4;
            p.knee = 0.6f;
            p.footDx = 0.3f;
            p.footLift = 0.04f;
            p.tail = 2;
            return Picture("walk3", p);
    }
}

const engine::Sprite& IdleHappy() {
    Pose p;
    p.face = Face::Smile;
    p.tail = 6;
    return Picture("idle_happy", p);
}

const engine::Sprite& IdleSad() {
    Pose p;
    p.face = Face::Sad;
    p.lift = -0.1f;
    p.lean = -6;
    p.ears = 1;
    p.tail = -10;
    return Picture("idle_sad", p);
}

const engine::Sprite& Cheer(int frame) {
    Pose p;
    p.face = Face::Cheer;
    p.arms = 1;
    if (frame & 1) {
        p.lift = 0.3f;
        p.footLift = 0.25f;
        p.knee = 0.5f;
        p.tail = 14;
    } else {
        p.lift = -0.05f;
        p.tail = 4;
    }
    return Picture(frame & 1 ? "cheer1" : "cheer0", p);
}

}  // namespace jerboa_art
