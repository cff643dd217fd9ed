/*
 * Passes each hint record to one of three hands, and builds those hands with pictures drawn in
 * code. StartFinger chooses by kind and number of points, then leaves timing and answers to the
 * hand itself. BuildFingersManager creates the objects, links the parts and ends with all hands
 * hidden; it doesn't set insta, which happens in Init. Hand and shadow pictures share one size and
 * pivot, so both line up on the fingertip.
 */
#include "input/fingers_manager.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/art.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/sprite_renderer.h"
#include "input/c_finger.h"
#include "input/c_finger_common.h"
#include "input/c_finger_figure.h"
#include "input/c_finger_slide.h"

// Null until Init has run, and null again once that manager is gone, so users have to check it.
Fingers_Manager* Fingers_Manager::insta = nullptr;

// A world that goes away destroys its components without OnDestroy.
Fingers_Manager::~Fingers_Manager() {
    OnDestroy();
}

void Fingers_Manager::OnDestroy() {
    // Runs again from the destructor after a normal OnDestroy; the comparison makes the second
    // call harmless and keeps an old manager from wiping the pointer to a newer one.
    if (insta == this) insta = nullptr;
}

void Fingers_Manager::Init() {
    GameObj_Base::Init();
    insta = this;
    gameObject().SetActive(true);
}

void Fingers_Manager::StartFinger(const CFingerPrms& _prm) {
    const std::vector<engine::Transform*>& pts = _prm._points;
    switch (_prm._finger) {
        case EFinger::none:
            break;
        case EFinger::Touch:
            if (!m_Finger_Touch || pts.empty()) break;
            // The two touch forms read different parts of _time: a single spot takes z as its
            // pulse count, several spots take x as the seconds at each.
            if (pts.size() == 1)
                m_Finger_Touch->Start_Finger(pts[0], _prm._senderScript, _prm._function, _prm._time.z);
            else
                m_Finger_Touch->Start_Finger_Double(pts, _prm._time.x, _prm._senderScript, _prm._function);
            break;
        case EFinger::Slide:
            // Only the first two points are used; further ones are ignored.
            if (!m_Finger_Slide || pts.size() < 2) break;
            m_Finger_Slide->Start_Finger(pts[0], pts[1], _prm._time, _prm._senderScript, _prm._function);
            break;
        case EFinger::Figure:
            if (!m_Finger_Figure || pts.size() < 2) break;
            // _time isn't passed on: the figure hand keeps its own t_TimeMove for each segment.
            m_Finger_Figure->Start_Finger(pts, _prm._senderScript, _prm._function);
            break;
    }
}

// Hides without calling any sender, so a hint cut short this way isn't reported as answered.
void Fingers_Manager::HideFingers() {
    if (m_Finger_Touch) m_Finger_Touch->gameObject().SetActive(false);
    if (m_Finger_Slide) m_Finger_Slide->gameObject().SetActive(false);
    if (m_Finger_Figure) m_Finger_Figure->gameObject().SetActive(false);
}

// ------------------------------------------------------------------ the look

namespace {

using engine::Art;
using engine::Canvas;
using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

constexpr const char* kHandEmoji = "👆";
constexpr float kHandHeight = 1.35f;
// Room around the glyph for the blurred shadow.
constexpr float kPad = 0.12f;
// Where the fingertip sits in the glyph, as a fraction from its bottom-left.
constexpr Vec2 kTip{0.42f, 0.97f};
// Base of the drawing order within the UI layer: glow at 999, shadow at 1000, hand at 1002.
constexpr int kOrder = 1000;

// The width follows the glyph's own proportions, and padding is added on both sides: a square
// glyph gives 1.35 + 0.24 = 1.59 each way.
Vec2 HandSize() {
    const auto glyph = Art::EmojiGlyph(kHandEmoji);
    const float w = kHandHeight * static_cast<float>(glyph->width) / static_cast<float>(glyph->height);
    return {w + 2 * kPad, kHandHeight + 2 * kPad};
}

// Turns the fingertip's place in the bare glyph into a fraction of the padded picture. For a
// square glyph x is (0.12 + 0.42 * 1.35) / 1.59, about 0.43, and y about 0.90. With this pivot the
// object's position is the fingertip, so placing a hand on a spot points at it.
Vec2 HandPivot() {
    const Vec2 s = HandSize();
    return {(kPad + kTip.x * (s.x - 2 * kPad)) / s.x, (kPad + kTip.y * (s.y - 2 * kPad)) / s.y};
}

const engine::Sprite& HandSprite() {
    return Art::Compose("help_hand", HandSize(), HandPivot(), [](Canvas& c) {
        const Vec2 s = c.Size();
        c.Emoji(kHandEmoji, s / 2, kHandHeight);
    });
}

// The glyph smeared over a small disc: tinted black it reads as a soft shadow.
const engine::Sprite& ShadowSprite() {
    return Art::Compose("help_hand_shadow", HandSize(), HandPivot(), [](Canvas& c) {
        const auto glyph = Art::EmojiGlyph(kHandEmoji);
        const Vec2 s = c.Size();
        const float w = s.x - 2 * kPad, h = s.y - 2 * kPad;
        constexpr int kTaps = 12;
        // The rings have radii 0.054 and 0.108, both below the padding of 0.12, so the smear isn't
        // cut off at the picture's edge. A larger blur needs a larger kPad.
        for (int ring = 1; ring <= 2; ++ring) {
            const float r = kPad * 0.45f * static_cast<float>(ring);
            for (int i = 0; i < kTaps; ++i) {
                const float a = engine::mathf::kPi * 2 * static_cast<float>(i) / kTaps;
                c.Draw(*glyph, {kPad + r * std::cos(a), kPad + r * std::sin(a), w, h}, 0, 0.14f);
            }
        }
    });
}

// A warm glow where the hand asks for a tap: stacked discs fade out to the rim.
const engine::Sprite& GlowSprite() {
    return Art::Compose("help_glow", {1.3f, 1.3f}, {0.5f, 0.5f}, [](Canvas& c) {
        // Many faint discs, so the falloff shows no steps.
        constexpr int kSteps = 40;
        for (int i = 0; i < kSteps; ++i) {
            // Squaring crowds the discs towards the middle: halfway through, f is 0.5 and the
            // radius 0.1625, not 0.325. More discs overlap there, which makes the centre the
            // brightest part.
            const float f = 1 - static_cast<float>(i) / kSteps;
            c.Circle({0.65f, 0.65f}, 0.65f * f * f, engine::Paint::Solid(Color::Hex(0xFFF3B0, 0.035f)));
        }
        c.Circle({0.65f, 0.65f}, 0.28f, engine::Paint::Stroke(Color::Hex(0xFFFFFF, 0.5f), 0.035f));
    });
}

GameObject& Child(GameObject& parent, const char* name, Vec3 local) {
    GameObject& o = parent.world().CreateObject(name, &parent.transform());
    o.transform().SetLocalPosition(local);
    return o;
}

void AddSprite(GameObject& o, const engine::Sprite& s, Color color, int order) {
    auto& r = o.AddComponent<engine::SpriteRenderer>(s);
    r.color = color;
    r.sortingLayer = engine::SortingLayer::UI;
    r.sortingOrder = order;
}

// The hand with its shadow. A lifted hand stands higher, a little larger,
// over a fainter shadow that falls farther away.
void AddHand(GameObject& parent, bool lifted) {
    GameObject& shadow =
        Child(parent, "shadow", lifted ? Vec3{0.2f, -0.3f, 0.01f} : Vec3{0.07f, -0.09f, 0.01f});
    AddSprite(shadow, ShadowSprite(), Color(0, 0, 0, lifted ? 0.2f : 0.3f), kOrder);
    // The lifted hand moves up from the object's origin while the origin stays on the target, so
    // swapping the two pictures looks like a press on the same spot.
    GameObject& hand = Child(parent, "hand", lifted ? Vec3{-0.04f, 0.16f, 0} : Vec3{});
    if (lifted) hand.transform().SetLocalScale({1.06f, 1.06f, 1});
    AddSprite(hand, HandSprite(), Color::White(), kOrder + 2);
}

void AddGlow(GameObject& parent) {
    GameObject& glow = Child(parent, "glow", {0, 0, 0.02f});
    AddSprite(glow, GlowSprite(), Color::White(), kOrder - 1);
}

}  // namespace

Fingers_Manager& BuildFingersManager(engine::GameObject& parent) {
    GameObject& root = Child(parent, "m_Fingers_manager", {});
    auto& fm = root.AddComponent<Fingers_Manager>();
    const Vec3 front{0, 0, finger_detail::kHandZ};

    GameObject& touch = Child(root, "m_Finger_Touch", front);
    AddGlow(touch);
    AddHand(touch, false);
    fm.m_Finger_Touch = &touch.AddComponent<C_Finger>();
    // The hands go away once the child has done what they showed.
    fm.m_Finger_Touch->m_AutoDisable = true;

    GameObject& slide = Child(root, "m_Finger_Slide", front);
    GameObject& slideOff = Child(slide, "_fingerOff", {});
    AddHand(slideOff, true);
    GameObject& slideOn = Child(slide, "_fingerOn", {});
    // The glow belongs to the pressed picture alone, so it lights up when the hand presses and
    // goes out when it lifts.
    AddGlow(slideOn);
    AddHand(slideOn, false);
    auto& fs = slide.AddComponent<C_FingerSlide>();
    fs._fingerOff = &slideOff;
    fs._fingerOn = &slideOn;
    fs.m_AutoDisable = true;
    slideOn.SetActive(false);
    fm.m_Finger_Slide = &fs;

    GameObject& figure = Child(root, "m_Finger_Figure", front);
    GameObject& figureOff = Child(figure, "_fingerOff", {});
    AddHand(figureOff, true);
    GameObject& figureOn = Child(figure, "_fingerOn", {});
    AddGlow(figureOn);
    AddHand(figureOn, false);
    // There is no m_AutoDisable to set here: FigureEnd hides this hand by itself.
    auto& ff = figure.AddComponent<C_FingerFigure>();
    ff._fingerOff = &figureOff;
    ff._fingerOn = &figureOn;
    // Start with the lifted picture, as only one of the two may show; Start_Finger resets them
    // itself only when m_BreakLoop is on.
    figureOn.SetActive(false);
    fm.m_Finger_Figure = &ff;

    // Nothing shows until a screen asks for a hint.
    fm.HideFingers();
    return fm;
}
