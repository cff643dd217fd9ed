/*
 * Draws a bear in several poses with one shared painter and packs the pictures, timings and step
 * sound into an AnimalLook. Each pose function fills in a Pose, and Make turns it into a named
 * sprite by running Draw over it. Look then gathers the addresses of those sprites. To change the
 * bear's build, edit Draw, which alters every pose at once; to change a single gesture, edit its
 * Pose.
 */
#include "content/art/bear.h"

#include "content/audio/sound_bank.h"

namespace bear_art {
namespace {

using engine::Canvas;
using engine::Color;
using engine::Paint;
using engine::Vec2;

const Color kFur = Color::Hex(0x8A5A2E);
const Color kFurDark = Color::Hex(0x6A4121);
const Color kFurLight = Color::Hex(0xA36D3B);
const Color kMuzzle = Color::Hex(0xE2BE91);
const Color kBelly = Color::Hex(0xC99A66);
const Color kInnerEar = Color::Hex(0xE6A88C);
const Color kDark = Color::Hex(0x2A1A10);
const Color kCheek = Color(0.95f, 0.55f, 0.5f, 0.45f);

enum class Face { Happy, Calm, Sad };

// Limbs are round-ended strokes, so a pose is only where each paw goes.
struct Pose {
    // Hands are absolute canvas positions, mirrored about x = 1.25, whereas Draw centres the body
    // on kWidth. If kWidth changes, the hands in every pose have to be moved too.
    Vec2 leftHand{0.42f, 0.98f};
    Vec2 rightHand{2.08f, 0.98f};
    float leftFootLift = 0;
    float rightFootLift = 0;
    float headDrop = 0;  // a sad bear hangs its head
    float earDroop = 0;
    Face face = Face::Calm;
};

void Paw(Canvas& c, Vec2 from, Vec2 to, float width) {
    c.Line(from, to, width, kFurDark);
    c.Line(from, to, width * 0.78f, kFur);
    c.Circle(to, width * 0.3f, Paint::Solid(kFurLight));
}

void Draw(Canvas& c, const Pose& p) {
    const float cx = kWidth * 0.5f;
    // Legs first, behind the body; a lifted foot is a step.
    for (int side = 0; side < 2; ++side) {
        const float x = side == 0 ? cx - 0.42f : cx + 0.42f;
        const float lift = side == 0 ? p.leftFootLift : p.rightFootLift;
        // Lifting moves only the lower end, so the leg gets shorter while its top stays at 0.75,
        // hidden by the body painted later.
        c.Line({x, 0.75f}, {x, 0.26f + lift}, 0.56f, kFurDark);
        c.Line({x, 0.75f}, {x, 0.26f + lift}, 0.46f, kFur);
        c.Ellipse({x, 0.17f + lift}, {0.33f, 0.17f}, Paint::Solid(kFurDark));
        c.Ellipse({x, 0.19f + lift}, {0.2f, 0.1f}, Paint::Solid(kMuzzle));
    }
    // Body and belly.
    c.Ellipse({cx, 1.12f}, {0.86f, 0.8f}, Paint::Solid(kFurDark));
    c.Ellipse({cx, 1.13f}, {0.8f, 0.74f}, Paint::VerticalGradient(kFurLight, kFur));
    c.Ellipse({cx, 1.02f}, {0.5f, 0.52f}, Paint::Solid(kBelly));
    // Arms from the shoulders.
    Paw(c, {cx - 0.6f, 1.5f}, p.leftHand, 0.44f);
    Paw(c, {cx + 0.6f, 1.5f}, p.rightHand, 0.44f);
    // Head with its big round ears.
    const float hy = 2.22f - p.headDrop;
    // Drooping ears go down by the full amount and outwards by half: 0.08 lowers them by 0.08 and
    // spreads them by 0.04. They come before the head, which covers their inner edges.
    for (int side = -1; side <= 1; side += 2) {
        const Vec2 ear{cx + static_cast<float>(side) * (0.5f + p.earDroop * 0.5f), hy + 0.5f - p.earDroop};
        c.Circle(ear, 0.3f, Paint::Solid(kFurDark));
        c.Circle(ear, 0.25f, Paint::Solid(kFur));
        c.Circle(ear, 0.14f, Paint::Solid(kInnerEar));
    }
    c.Circle({cx, hy}, 0.66f, Paint::Solid(kFurDark));
    c.Circle({cx, hy + 0.01f}, 0.61f, Paint::VerticalGradient(kFurLight, kFur));
    // Muzzle, nose, eyes and cheeks.
    c.Ellipse({cx, hy - 0.2f}, {0.33f, 0.24f}, Paint::Solid(kMuzzle));
    c.Ellipse({cx, hy - 0.1f}, {0.12f, 0.085f}, Paint::Solid(kDark));
    c.Circle({cx - 0.03f, hy - 0.075f}, 0.025f, Paint::Solid(Color(1, 1, 1, 0.7f)));
    c.Line({cx, hy - 0.16f}, {cx, hy - 0.24f}, 0.035f, kDark);
    // The features of the face are placed relative to hy, so a dropped head takes them all along.
    const float eyeY = hy + 0.14f;
    for (int side = -1; side <= 1; side += 2) {
        const float ex = cx + static_cast<float>(side) * 0.24f;
        if (p.face == Face::Happy) {
            // Closed, smiling eyes.
            c.Line({ex - 0.08f, eyeY - 0.01f}, {ex, eyeY + 0.05f}, 0.045f, kDark);
            c.Line({ex, eyeY + 0.05f}, {ex + 0.08f, eyeY - 0.01f}, 0.045f, kDark);
        } else {
            c.Circle({ex, eyeY}, 0.085f, Paint::Solid(kDark));
            c.Circle({ex - 0.025f, eyeY + 0.03f}, 0.028f, Paint::Solid(Color::White()));
        }
        if (p.face == Face::Sad) {
            // Brows rising towards the middle.
            const float s = static_cast<float>(side);
            // Multiplying by the side mirrors the brow, keeping its higher end towards the nose on
            // both eyes.
            c.Line({ex - s * 0.04f, eyeY + 0.19f}, {ex + s * 0.1f, eyeY + 0.12f}, 0.04f, kDark);
        }
        c.Circle({cx + static_cast<float>(side) * 0.42f, hy - 0.1f}, 0.09f, Paint::Solid(kCheek));
    }
    const float my = hy - 0.3f;
    if (p.face == Face::Sad) {
        c.Line({cx - 0.12f, my - 0.04f}, {cx, my + 0.01f}, 0.035f, kDark);
        c.Line({cx, my + 0.01f}, {cx + 0.12f, my - 0.04f}, 0.035f, kDark);
        // A single tear, under the eye on the right of the picture only.
        c.Ellipse({cx + 0.27f, eyeY - 0.16f}, {0.04f, 0.065f}, Paint::Solid(Color::Hex(0x7CC8F2)));
    } else {
        // This is the depth of the mouth: 0.06 puts the corners 0.024 above my and the middle
        // 0.036 below it.
        const float smile = p.face == Face::Happy ? 0.06f : 0.035f;
        c.Line({cx - 0.13f, my + smile * 0.4f}, {cx, my - smile * 0.6f}, 0.035f, kDark);
        c.Line({cx, my - smile * 0.6f}, {cx + 0.13f, my + smile * 0.4f}, 0.035f, kDark);
    }
}

// The pose is not part of the name, so every distinct pose needs a name of its own or it would
// share another's picture. The painter keeps a copy because the callers' poses are locals.
const engine::Sprite& Make(const char* name, const Pose& pose) {
    return engine::Art::Compose(std::string("bear:") + name, {kWidth, kHeight}, {0.5f, 0},
                                [pose](Canvas& c) { Draw(c, pose); });
}

}  // namespace

const engine::Sprite& Idle() {
    return Make("idle", Pose{});
}

// Frame 0 lifts the left foot; any other number gives the opposite step.
const engine::Sprite& Walk(int frame) {
    Pose p;
    p.face = Face::Calm;
    // The arm on the side of the lifted foot swings back.
    if (frame == 0) {
        p.leftFootLift = 0.16f;
        p.leftHand = {0.5f, 0.92f};
        p.rightHand = {1.98f, 1.06f};
        return Make("walk0", p);
    }
    p.rightFootLift = 0.16f;
    p.leftHand = {0.52f, 1.06f};
    p.rightHand = {2.0f, 0.92f};
    return Make("walk1", p);
}

const engine::Sprite& Happy() {
    Pose p;
    p.face = Face::Happy;
    p.leftHand = {0.4f, 1.15f};
    p.rightHand = {2.1f, 1.15f};
    return Make("happy", p);
}

const engine::Sprite& Sad() {
    Pose p;
    p.face = Face::Sad;
    // The head sinks from 2.22 to 2.12, and the hands come in and down in front of the belly.
    p.headDrop = 0.1f;
    p.earDroop = 0.08f;
    p.leftHand = {0.85f, 0.9f};
    p.rightHand = {1.65f, 0.9f};
    return Make("sad", p);
}

const engine::Sprite& Cheer() {
    Pose p;
    p.face = Face::Happy;
    p.leftHand = {0.12f, 2.25f};
    p.rightHand = {2.38f, 2.25f};
    return Make("cheer", p);
}

const engine::Sprite& Shadow() {
    return engine::Art::Ellipse("bear:shadow", {2.0f, 0.36f}, Paint::Solid(Color(0.1f, 0.15f, 0.05f, 0.28f)));
}

AnimalLook Look() {
    AnimalLook look;
    look.name = "bear";
    // The look holds addresses, not copies, so the sprites these functions return must outlive it.
    look.stand = &Idle();
    look.walk = {&Walk(0), &Walk(1)};
    look.walkFrameTime = 0.26f;
    look.walkBob = 0.07f;
    look.idleHappy = &Happy();
    look.idleSad = &Sad();
    // The happy picture serves as the second cheering frame, so the arms go from raised to
    // lowered.
    look.cheer = {&Cheer(), &Happy()};
    look.cheerHop = 0.3f;
    look.steps = SoundBank::Effect("bear_steps").get();
    look.thought = &engine::Art::Emoji("🏠", 1.2f);
    look.height = kHeight;
    return look;
}

}  // namespace bear_art
