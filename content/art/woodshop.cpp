/*
 * Builds the timber yard's sprites out of plain shapes painted in code. Each public function hands
 * Art::Compose a name, a canvas size, a pivot given as a fraction of that canvas, and a lambda
 * that paints the picture. Coordinates start at the canvas's lower left corner with y going up,
 * and later shapes cover earlier ones, so the order of the drawing calls is part of the picture.
 * The functions don't depend on one another or on any order of calls; they share the bark and wood
 * colours, and the log and the bark panel also share the furrow pattern.
 */
#include "content/art/woodshop.h"

#include <cmath>
#include <string>
#include "content/art/art_kit.h"

namespace woodshop_art {
namespace {

using namespace art_kit::drawing;

using engine::mathf::kPi;

const Color kBark = Color::Hex(0x6B4424);
const Color kBarkDark = Color::Hex(0x4A2E17);
const Color kBarkLight = Color::Hex(0x8A5C33);
const Color kWood = Color::Hex(0xF1C98A);
const Color kWoodDark = Color::Hex(0xD9A764);
const Color kInk = Color::Hex(0x2B2118);

// Names pictures whose canvas size is fixed, told apart by the variant number. The log, strips and
// panel take their size from the caller, so they go through Art::SizedName instead.
std::string Name(const char* what, int variant = 0) {
    return art_kit::Name("woodshop", what, variant);
}

// Furrows of bark across a rectangle.
void Furrows(Canvas& c, Rect r, float seed) {
    // Rows lie 0.28 apart. Each starts at an offset worked out from its height and the seed, so
    // neighbouring rows don't line up, yet the same rectangle and seed give the same bark. With
    // seed 0.4 and y = 0.5, fmod(4.05, 0.8) shifts the start by 0.05. A rectangle too small for
    // the margins gets no furrows.
    for (float y = r.y + 0.15f; y < r.y + r.height - 0.05f; y += 0.28f) {
        float x = r.x + 0.1f + std::fmod(y * 7.3f + seed, 0.8f);
        while (x < r.x + r.width - 0.3f) {
            const float len = 0.5f + 0.4f * std::fabs(std::sin(x * 3.1f + y * 5.7f + seed));
            // Furrows are 0.5 to 0.9 long with gaps of 0.35, cut off 0.1 before the right side. As
            // the loop stops 0.3 short of that side, even a cut furrow keeps a length of at least
            // 0.2.
            c.Line({x, y}, {std::fmin(x + len, r.x + r.width - 0.1f), y + 0.03f}, 0.06f, kBarkDark);
            x += len + 0.35f;
        }
    }
}

// Indexed by a variant wrapped to kBugVariants, so raising that constant needs as many colours
// here, or the index runs past the array.
const Color kBugShell[3] = {Color::Hex(0x3E6B2F), Color::Hex(0x8C3B2A), Color::Hex(0x35507A)};

}  // namespace

const engine::Sprite& Log(Vec2 size) {
    return Art::Compose(Art::SizedName("woodshop:log", size), size, {0.5f, 0.5f}, [size](Canvas& c) {
        const float r = size.y * 0.5f;
        // The cut end at the right, rings showing.
        c.RoundRect({0, 0, size.x - r * 0.4f, size.y}, r * 0.35f,
                    Paint::VerticalGradient(kBarkLight, kBark).WithOutline(kBarkDark, 0.05f));
        Furrows(c, {0.1f, 0.1f, size.x - r - 0.2f, size.y - 0.2f}, 1.7f);
        // The ellipse reaches half a radius either side of this point, so its right edge stays
        // 0.05 r inside the canvas, while it overlaps the bark's end at size.x - 0.4 r.
        const Vec2 end{size.x - r * 0.55f, r};
        c.Ellipse(end, {r * 0.5f, r * 0.98f}, Paint::Solid(kBarkDark));
        c.Ellipse(end, {r * 0.42f, r * 0.88f}, Paint::Solid(kWood));
        // Rings sit at a quarter, a half and three quarters of the wood's radii; a fourth would
        // fall on its rim.
        for (int i = 1; i < 4; ++i)
            c.Ellipse(end, {r * 0.42f * i / 4.0f, r * 0.88f * i / 4.0f}, Paint::Stroke(kWoodDark, 0.035f));
    });
}

const engine::Sprite& Trestle() {
    return Art::Compose(Name("trestle"), {1.4f, 1.3f}, {0.5f, 0}, [](Canvas& c) {
        const Color leg = Color::Hex(0x9C6A3A);
        c.Line({0.15f, 0.05f}, {0.6f, 1.2f}, 0.16f, leg);
        c.Line({1.25f, 0.05f}, {0.8f, 1.2f}, 0.16f, leg);
        c.RoundRect({0.3f, 1.1f, 0.8f, 0.16f}, 0.05f, Paint::Solid(Color::Hex(0x7E5230)));
    });
}

const engine::Sprite& PlanedStrip(Vec2 size, bool fromRight) {
    // Both directions paint the same strip and differ only in the pivot, so the name has to differ
    // too.
    return Art::Compose(Art::SizedName(fromRight ? "woodshop:strip_r" : "woodshop:strip_l", size), size,
                        {fromRight ? 1.0f : 0.0f, 0.5f}, [size](Canvas& c) {
                            c.RoundRect({0, 0, size.x, size.y}, 0.08f,
                                        Paint::VerticalGradient(Color::Hex(0xFBE3B4), kWood));
                            // Grain along the strip.
                            for (int i = 1; i < 4; ++i) {
                                const float y = size.y * static_cast<float>(i) / 4.0f;
                                c.Line({0.1f, y}, {size.x - 0.1f, y + 0.02f}, 0.025f, Color(0.85f, 0.62f, 0.35f, 0.5f));
                            }
                        });
}

const engine::Sprite& BarkPanel(Vec2 size) {
    return Art::Compose(Art::SizedName("woodshop:panel", size), size, {0.5f, 0.5f}, [size](Canvas& c) {
        c.RoundRect({0, 0, size.x, size.y}, 0.45f,
                    Paint::VerticalGradient(Color::Hex(0xE3B778), Color::Hex(0xC68F4E)).WithOutline(kBarkDark, 0.08f));
        // The frame takes 0.35 from every side, so both dimensions must exceed 0.7. A 4 by 3 panel
        // leaves 3.3 by 2.3 of bark.
        const Rect bark{0.35f, 0.35f, size.x - 0.7f, size.y - 0.7f};
        c.RoundRect(bark, 0.3f, Paint::VerticalGradient(kBarkLight, kBark));
        Furrows(c, bark, 0.4f);
    });
}

const engine::Sprite& LogEnd() {
    return Art::Compose(Name("log_end"), {0.8f, 0.8f}, {0.5f, 0.5f}, [](Canvas& c) {
        c.Circle({0.4f, 0.4f}, 0.39f, Paint::Solid(kBark));
        c.Circle({0.4f, 0.4f}, 0.32f, Paint::Solid(kWood));
        for (int i = 1; i < 3; ++i) c.Circle({0.4f, 0.4f}, 0.32f * i / 3.0f, Paint::Stroke(kWoodDark, 0.03f));
    });
}

const engine::Sprite& Hole() {
    return Art::Compose(Name("hole"), {1.1f, 0.75f}, {0.5f, 0.5f}, [](Canvas& c) {
        c.Ellipse({0.55f, 0.375f}, {0.53f, 0.35f}, Paint::Solid(kBarkLight));
        c.Ellipse({0.55f, 0.36f}, {0.45f, 0.29f}, Paint::VerticalGradient(Color::Hex(0x1C110A), Color::Hex(0x3A2414)));
    });
}

const engine::Sprite& Bug(int variant, int frame) {
    // The remainder of a negative number is negative in C++, so the count is added and the
    // remainder taken again: -1 becomes 2, and 3 becomes 0.
    const Color shell = kBugShell[((variant % kBugVariants) + kBugVariants) % kBugVariants];
    // Two numbers per variant keep the frames' names apart: variant 1 uses 2 and 3. This holds
    // only for frames 0 and 1; frame 2 of variant 0 would share a name with frame 0 of variant 1.
    return Art::Compose(Name("bug", variant * 2 + frame), {1.0f, 1.0f}, {0.5f, 0.35f}, [shell, frame](Canvas& c) {
        const Vec2 b{0.5f, 0.4f};
        // Legs, then the wings lifting off the shell.
        for (int i = -1; i <= 1; ++i) {
            const float y = b.y + 0.1f * static_cast<float>(i);
            c.Line({b.x - 0.2f, y}, {b.x - 0.42f, y - 0.12f + 0.04f * static_cast<float>(i)}, 0.04f, kInk);
            c.Line({b.x + 0.2f, y}, {b.x + 0.42f, y - 0.12f + 0.04f * static_cast<float>(i)}, 0.04f, kInk);
        }
        // Frame 0 spreads the wings wide and any other frame draws them in. The shell is painted
        // after them and hides their inner edges.
        const float spread = frame == 0 ? 0.2f : 0.08f;
        const Paint wing = Paint::Solid(Color(0.9f, 0.97f, 1, 0.7f)).WithOutline(Color(0.5f, 0.65f, 0.8f, 0.8f), 0.02f);
        c.Ellipse({b.x - 0.12f - spread, b.y + 0.22f}, {0.14f, 0.22f}, wing);
        c.Ellipse({b.x + 0.12f + spread, b.y + 0.22f}, {0.14f, 0.22f}, wing);
        c.Ellipse(b, {0.25f, 0.3f}, Paint::VerticalGradient(Color::Lerp(shell, Color::White(), 0.3f), shell)
                                         .WithOutline(kInk, 0.03f));
        c.Line({b.x, b.y + 0.28f}, {b.x, b.y - 0.28f}, 0.03f, kInk);
        c.Circle({b.x - 0.1f, b.y + 0.1f}, 0.05f, Paint::Solid(Color(1, 1, 1, 0.45f)));
        // Head with big friendly eyes and feelers.
        const Vec2 h{b.x, b.y + 0.36f};
        c.Circle(h, 0.15f, Paint::Solid(kInk));
        for (int s = -1; s <= 1; s += 2) {
            const float fs = static_cast<float>(s);
            c.Circle({h.x + 0.07f * fs, h.y + 0.03f}, 0.055f, Paint::Solid(Color::White()));
            c.Circle({h.x + 0.075f * fs, h.y + 0.02f}, 0.028f, Paint::Solid(kInk));
            c.Line({h.x + 0.06f * fs, h.y + 0.12f}, {h.x + 0.18f * fs, h.y + 0.3f}, 0.03f, kInk);
            c.Circle({h.x + 0.18f * fs, h.y + 0.3f}, 0.035f, Paint::Solid(kInk));
        }
    });
}

const engine::Sprite& BugCaught(int variant) {
    const Color shell = kBugShell[((variant % kBugVariants) + kBugVariants) % kBugVariants];
    // Canvas, pivot and body centre match those of Bug, so swapping one sprite for the other
    // leaves the beetle in place.
    return Art::Compose(Name("bug_caught", variant), {1.0f, 1.0f}, {0.5f, 0.35f}, [shell](Canvas& c) {
        const Vec2 b{0.5f, 0.4f};
        c.Ellipse(b, {0.26f, 0.28f}, Paint::Solid(shell).WithOutline(kInk, 0.03f));
        c.Line({b.x, b.y + 0.26f}, {b.x, b.y - 0.26f}, 0.03f, kInk);
        const Vec2 h{b.x, b.y + 0.33f};
        c.Circle(h, 0.15f, Paint::Solid(kInk));
        // Eyes shut in a daze, and stars turning over the head.
        for (int s = -1; s <= 1; s += 2) {
            const float fs = static_cast<float>(s);
            c.Line({h.x + 0.03f * fs, h.y + 0.03f}, {h.x + 0.11f * fs, h.y + 0.03f}, 0.03f, Color::White());
        }
        for (int i = 0; i < 3; ++i) {
            // The three stars stand 120 degrees apart on a flattened ellipse, which makes the ring
            // look tilted.
            const float a = static_cast<float>(i) * 2 * kPi / 3;
            const Vec2 p{h.x + 0.28f * std::cos(a), h.y + 0.2f + 0.1f * std::sin(a)};
            std::vector<Vec2> star;
            for (int k = 0; k < 10; ++k) {
                // Ten corners, 36 degrees apart, alternate between tip and notch. Even ones are
                // tips and the first is at 90 degrees, so the star points up.
                const float r = k % 2 ? 0.03f : 0.075f;
                const float u = kPi / 2 + static_cast<float>(k) * kPi / 5;
                star.push_back({p.x + r * std::cos(u), p.y + r * std::sin(u)});
            }
            c.Polygon(star, Paint::Solid(Color::Hex(0xFFD23F)));
        }
    });
}

const engine::Sprite& Plane() {
    // Only the body and sole stretch with this width; the blade, knob and tote have fixed
    // coordinates and must be moved by hand if kPlaneSize changes.
    const Vec2 s = kPlaneSize;
    return Art::Compose(Name("plane"), s, {0.5f, 0.1f}, [s](Canvas& c) {
        // The sole and body, the blade's wedge and the two knobs.
        c.RoundRect({0.05f, 0.1f, s.x - 0.1f, 0.42f}, 0.1f,
                    Paint::VerticalGradient(Color::Hex(0xD49A57), Color::Hex(0xA8692F)).WithOutline(Color::Hex(0x6E4320), 0.035f));
        c.Rectangle({0.1f, 0.06f, s.x - 0.2f, 0.07f}, Paint::Solid(Color::Hex(0x8F9AA4)));
        c.Polygon({{0.62f, 0.5f}, {0.8f, 0.5f}, {0.96f, 0.86f}, {0.84f, 0.9f}},
                  Paint::Solid(Color::Hex(0xB9C3CC)).WithOutline(Color::Hex(0x5D6973), 0.03f));
        c.Circle({0.28f, 0.62f}, 0.16f, Paint::Solid(Color::Hex(0xC0392B)).WithOutline(Color::Hex(0x7B2218), 0.03f));
        // The tote at the back: a tall grip leaning back, with a hole for the fingers.
        const Paint tote = Paint::Solid(Color::Hex(0xC0392B)).WithOutline(Color::Hex(0x7B2218), 0.03f);
        c.Polygon({{1.05f, 0.48f}, {1.45f, 0.48f}, {1.62f, 0.95f}, {1.3f, 0.98f}}, tote);
        c.Ellipse({1.34f, 0.72f}, {0.07f, 0.13f}, Paint::Solid(Color::Hex(0x7B2218)));
        c.Ellipse({0.6f, 0.38f}, {0.3f, 0.05f}, Paint::Solid(Color(1, 1, 1, 0.35f)));
    });
}

const engine::Sprite& Shaving() {
    return Art::Compose(Name("shaving"), {0.8f, 0.8f}, {0.5f, 0.1f}, [](Canvas& c) {
        // A spiral ribbon curling up from its root.
        Vec2 last{0.4f, 0.08f};
        for (int i = 1; i <= 28; ++i) {
            const float t = static_cast<float>(i) / 28.0f;
            // The angle runs 1.3 turns anticlockwise from straight down, while the radius shrinks
            // from 0.32 to 0.128. At t = 0 this gives (0.4, 0.08), the starting value of last, so
            // the ribbon joins its root without a jump.
            const float a = -kPi / 2 + t * 2.6f * kPi;
            const float r = 0.32f * (1 - 0.6f * t);
            const Vec2 p{0.4f + r * std::cos(a), 0.4f + r * std::sin(a)};
            // The ribbon thins from 0.11 to 0.066 towards its inner end, and alternating two wood
            // tones makes the segments show as bands.
            c.Line(last, p, 0.11f * (1 - 0.4f * t), i % 2 ? kWood : Color::Hex(0xF6D9A3));
            last = p;
        }
    });
}

}  // namespace woodshop_art
