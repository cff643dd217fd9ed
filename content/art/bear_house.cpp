/*
 * Paints the forest backdrop, the parts of the log cabin, the saw and the choices of window and
 * door. As a rule a function hands Art::Compose a name, a size, a pivot as a fraction of the size
 * and a painter, in which later shapes cover earlier ones. Wall, gable and cut piece share Logs,
 * which places rows and grain by world coordinates; they line up when each is given the world
 * position of its own bottom-left corner. Arguments that change a picture are part of its name, so
 * a new argument belongs there too.
 */
#include "content/art/bear_house.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>
#include "content/art/art_kit.h"

namespace bear_house_art {
namespace {

using namespace art_kit::drawing;
using engine::mathf::kPi;
using art_kit::Noise;

// Log rows are this tall, counted from world y = 0.
constexpr float kLogRow = 0.33f;

std::string Named(const char* base, Vec2 size, Vec2 origin, int variant = 0) {
    char name[96];
    std::snprintf(name, sizeof name, "bear:%s@%.2fx%.2f@%.2f,%.2f#%d", base, static_cast<double>(size.x),
                  static_cast<double>(size.y), static_cast<double>(origin.x), static_cast<double>(origin.y),
                  variant);
    return name;
}

// Logs over the canvas rectangle `r`, whose bottom-left corner lies at world `origin`.
void Logs(Canvas& c, Rect r, Vec2 origin) {
    const Color light = Color::Hex(0xC98A4B), dark = Color::Hex(0x8E5A2C), line = Color::Hex(0x6B3F1D);
    // Starts with the row that contains the rectangle's bottom edge, which may be cut. With
    // origin.y = 0.5 and r.y = 0, row 1 starts in the world at 0.33, so y0 is -0.17 and only the
    // log's upper 0.16 shows; the next log starts at 0.16.
    const float first = std::floor(origin.y / kLogRow);
    for (float row = first;; row += 1) {
        const float wy = row * kLogRow;  // world bottom of this log
        const float y0 = wy - origin.y + r.y;
        if (y0 >= r.y + r.height) break;
        const float lo = std::fmax(y0, r.y), hi = std::fmin(y0 + kLogRow, r.y + r.height);
        if (hi <= lo) continue;
        // Each log is lit from above: the gradient runs over the whole log, cut to the rectangle.
        const float shade = 0.85f + 0.15f * Noise(row + 3);
        // The shade depends on the world row alone, so a log keeps its colour where it continues
        // in a neighbouring picture.
        const Color top = Color(light.r * shade, light.g * shade, light.b * shade, 1);
        c.Rectangle({r.x, lo, r.width, hi - lo}, Paint::VerticalGradient(top, dark));
        // The seam belongs to the log's real bottom. A log cut by the rectangle's lower edge gets
        // none, otherwise a false joint would appear there.
        if (y0 >= r.y) c.Line({r.x, y0}, {r.x + r.width, y0}, 0.035f, line);
        // Grain marks at world-fixed places along the log.
        for (float wx = std::floor(origin.x); wx < origin.x + r.width + 1; wx += 0.5f) {
            // wx runs over world multiples of 0.5 from the whole number at or below the left edge,
            // so overlapping pictures try the same spots whatever their origin. With origin.x =
            // -1.3 it starts at -2, then -1.5, -1 and so on. Noise below 0.55 leaves a spot bare.
            const float k = Noise(wx * 3.1f + row * 7.7f);
            if (k < 0.55f) continue;
            const float x = wx + k * 0.4f - origin.x + r.x;
            const float gy = y0 + kLogRow * (0.35f + 0.3f * Noise(wx + row));
            // A mark that would come too close to the rectangle's edge is dropped whole, not
            // shortened, so no stub of grain ends at a cut.
            if (x < r.x + 0.05f || x + 0.3f > r.x + r.width - 0.05f || gy < lo + 0.04f || gy > hi - 0.04f)
                continue;
            c.Line({x, gy}, {x + 0.3f, gy}, 0.025f, Color(0.42f, 0.25f, 0.1f, 0.6f));
        }
    }
}

// The rim, the ring and the core are fractions of r, so a log end keeps its proportions at other
// sizes.
void LogEnd(Canvas& c, Vec2 center, float r) {
    c.Circle(center, r, Paint::Solid(Color::Hex(0xE3B57A)).WithOutline(Color::Hex(0x7A4A22), r * 0.18f));
    c.Circle(center, r * 0.55f, Paint::Stroke(Color(0.55f, 0.33f, 0.15f, 0.6f), r * 0.1f));
    c.Circle(center, r * 0.18f, Paint::Solid(Color(0.55f, 0.33f, 0.15f, 0.6f)));
}

// The three tiers start at 0.12, 0.36 and 0.60 of h and end at 0.62, 0.80 and 0.98. They are
// painted upwards, so each new tier covers the tip of the one below, and the lowest hides the
// trunk's top. The tree stays below foot.y + h and is 0.84 * h wide at its widest.
void Pine(Canvas& c, Vec2 foot, float h, Color dark, Color light) {
    c.Rectangle({foot.x - h * 0.04f, foot.y, h * 0.08f, h * 0.2f}, Paint::Solid(Color::Hex(0x6D4C2F)));
    for (int i = 0; i < 3; ++i) {
        const float fi = static_cast<float>(i);
        const float base = foot.y + h * (0.12f + 0.24f * fi);
        const float w = h * (0.42f - 0.1f * fi);
        c.Polygon({{foot.x - w, base}, {foot.x + w, base}, {foot.x, base + h * (0.5f - 0.06f * fi)}},
                  Paint::VerticalGradient(light, dark));
    }
}

}  // namespace

const engine::Sprite& ForestSky(Vec2 size) {
    return engine::Art::Compose(
        engine::Art::SizedName("bear:sky", size), size, {0.5f, 0.5f}, [size](Canvas& c) {
            c.Rectangle({0, 0, size.x, size.y},
                        Paint::VerticalGradient(Color::Hex(0x74C6F0), Color::Hex(0xE4F6FF)));
            c.Circle({size.x * 0.82f, size.y * 0.84f}, 1.2f, Paint::Solid(Color(1, 0.95f, 0.6f, 0.3f)));
            c.Circle({size.x * 0.82f, size.y * 0.84f}, 0.72f,
                     Paint::VerticalGradient(Color::Hex(0xFFF3A0), Color::Hex(0xFFC940)));
            // Cloud positions are fractions of the sky, while their radii are fixed lengths. A
            // wider sky moves the clouds apart without stretching them.
            const Vec2 clouds[3] = {{0.15f, 0.8f}, {0.38f, 0.9f}, {0.6f, 0.76f}};
            for (const Vec2& k : clouds) {
                const Vec2 p{size.x * k.x, size.y * k.y};
                const Paint white = Paint::Solid(Color(1, 1, 1, 0.92f));
                c.Ellipse(p, {1.0f, 0.36f}, white);
                c.Circle({p.x - 0.4f, p.y + 0.2f}, 0.42f, white);
                c.Circle({p.x + 0.3f, p.y + 0.28f}, 0.5f, white);
            }
        });
}

const engine::Sprite& FarForest(Vec2 size) {
    return engine::Art::Compose(
        engine::Art::SizedName("bear:farforest", size), size, {0.5f, 0}, [size](Canvas& c) {
            std::vector<Vec2> hill{{0, 0}};
            for (int i = 0; i <= 48; ++i) {
                const float x = size.x * static_cast<float>(i) / 48;
                hill.push_back({x, size.y * (0.45f + 0.14f * std::sin(x * 0.45f + 0.7f))});
            }
            hill.push_back({size.x, 0});
            c.Polygon(hill, Paint::VerticalGradient(Color::Hex(0x8DBFA0), Color::Hex(0x6FA888)));
            // A hazy line of small pines on the hill.
            for (float x = 0.3f; x < size.x; x += 0.55f) {
                // Repeats the hill's height formula from above to find the ground at x; the two
                // must change together or the pines float or sink. Feet stand 0.35 below the hill
                // line, in front of the slope, so a pine 0.9 tall rises about 0.53 above it.
                const float top = size.y * (0.45f + 0.14f * std::sin(x * 0.45f + 0.7f));
                Pine(c, {x, top - 0.35f}, 0.9f + 0.5f * Noise(x), Color::Hex(0x4E8C6C), Color::Hex(0x6FA888));
            }
        });
}

const engine::Sprite& PineRow(Vec2 size) {
    return engine::Art::Compose(
        engine::Art::SizedName("bear:pines", size), size, {0.5f, 0}, [size](Canvas& c) {
            // The width is split into n equal slots with one pine in each. A row 14 wide gives 10
            // slots of 1.4, and for noise from 0 to 1 the trunk stands between 20% and 80% of its
            // slot, so the trees look irregular but leave no large holes. Below a width of 1.3, n
            // is 0 and the loop doesn't run, so nothing is divided by zero.
            const int n = static_cast<int>(size.x / 1.3f);
            for (int i = 0; i < n; ++i) {
                const float fi = static_cast<float>(i);
                const float x = (fi + 0.2f + 0.6f * Noise(fi)) * size.x / static_cast<float>(n);
                const float h = size.y * (0.6f + 0.38f * Noise(fi + 11));
                Pine(c, {x, 0}, h, Color::Hex(0x1F5E3A), Color::Hex(0x3C8A4E));
            }
        });
}

const engine::Sprite& Meadow(Vec2 size) {
    return engine::Art::Compose(
        engine::Art::SizedName("bear:meadow", size), size, {0.5f, 1}, [size](Canvas& c) {
            c.Rectangle({0, 0, size.x, size.y},
                        Paint::VerticalGradient(Color::Hex(0x8CCB5E), Color::Hex(0x5E9E3E)));
            // Bare earth where the cabin stands.
            c.Ellipse({size.x * 0.42f, size.y - 0.45f}, {4.4f, 0.5f},
                      Paint::Solid(Color(0.62f, 0.46f, 0.28f, 0.5f)));
            for (int i = 0; i < 110; ++i) {
                const float x = size.x * Noise(static_cast<float>(i));
                // The offset 101 takes y from a different part of the noise than x, so the tufts
                // don't line up along a diagonal.
                const float y = size.y * (0.05f + 0.9f * Noise(static_cast<float>(i) + 101));
                c.Line({x, y}, {x + 0.06f, y + 0.24f}, 0.05f, Color(0.28f, 0.55f, 0.22f, 0.7f));
            }
            const Vec2 flowers[5] = {
                {0.06f, 0.4f}, {0.22f, 0.15f}, {0.68f, 0.25f}, {0.8f, 0.6f}, {0.95f, 0.2f}};
            const Color petals[3] = {Color::Hex(0xFFFFFF), Color::Hex(0xFFD54F), Color::Hex(0xF48FB1)};
            // The flowers come after the grass so that no tuft crosses them. Colours repeat after
            // three, so the fourth flower is white like the first.
            for (int i = 0; i < 5; ++i) {
                const Vec2 p{size.x * flowers[i].x, size.y * flowers[i].y};
                for (int k = 0; k < 5; ++k) {
                    const float a = static_cast<float>(k) * 2 * kPi / 5;
                    c.Circle({p.x + std::cos(a) * 0.09f, p.y + std::sin(a) * 0.09f}, 0.07f,
                             Paint::Solid(petals[i % 3]));
                }
                c.Circle(p, 0.05f, Paint::Solid(Color::Hex(0xFFA000)));
            }
        });
}

const engine::Sprite& Hive() {
    const Vec2 size{1.1f, 1.4f};
    return engine::Art::Compose("bear:hive", size, {0.5f, 0}, [size](Canvas& c) {
        c.Rectangle({0.45f, 0, 0.2f, 0.35f}, Paint::Solid(Color::Hex(0x6D4C2F)));
        // Four rings, 0.34 tall at steps of 0.24, overlap by 0.10 and narrow from 95% to 44% of
        // the width. The lowest reaches down to 0.33 and so covers the post's top at 0.35; the
        // highest ends at 1.39, just inside the picture.
        for (int i = 0; i < 4; ++i) {
            const float fi = static_cast<float>(i);
            const float w = size.x * (0.95f - 0.17f * fi);
            c.Ellipse({size.x * 0.5f, 0.5f + fi * 0.24f}, {w * 0.5f, 0.17f},
                      Paint::VerticalGradient(Color::Hex(0xF3C862), Color::Hex(0xC98F2E))
                          .WithOutline(Color::Hex(0x9A6A1E), 0.03f));
        }
        c.Circle({size.x * 0.5f, 0.5f}, 0.09f, Paint::Solid(Color::Hex(0x4A2E12)));
    });
}

const engine::Sprite& LogWall(Vec2 size, Vec2 origin, int ends) {
    // The sign of ends chooses the corner: negative is left, positive is right and 0 draws plain
    // logs. It goes into the name as the variant, which keeps the three walls apart.
    return engine::Art::Compose(Named("logwall", size, origin, ends), size, {0.5f, 0.5f},
                                [size, origin, ends](Canvas& c) {
                                    Logs(c, {0, 0, size.x, size.y}, origin);
                                    if (ends == 0) return;
                                    // Round log ends where the wall turns the corner.
                                    const float x = ends < 0 ? kLogRow * 0.5f : size.x - kLogRow * 0.5f;
                                    // The first row that starts inside the picture, matching the
                                    // seams Logs draws. With origin.y = 0.5 it is 2 * 0.33 - 0.5 =
                                    // 0.16.
                                    const float first = std::ceil(origin.y / kLogRow) * kLogRow - origin.y;
                                    // Only logs of full height get a round end; the 0.01 lets a
                                    // row that exactly fits pass despite rounding. The radius is
                                    // 0.52 of a row, so neighbouring ends overlap slightly and
                                    // leave no gap.
                                    for (float y = first; y + kLogRow <= size.y + 0.01f; y += kLogRow)
                                        LogEnd(c, {x, y + kLogRow * 0.5f}, kLogRow * 0.52f);
                                });
}

const engine::Sprite& Gable(Vec2 size, Vec2 origin) {
    return engine::Art::Compose(Named("gable", size, origin), size, {0.5f, 0.5f}, [size, origin](Canvas& c) {
        // Logs cut to the triangle: each row is shorter than the one under it.
        const float rows = std::ceil(size.y / kLogRow);
        // A gable 6 wide and 1.5 high has five strips, the last only 1.5 - 1.32 = 0.18 high. Each
        // strip takes the triangle's width at its own middle: the lowest is 2 * 3 * (1 - 0.165 /
        // 1.5) = 5.34 wide. Strips under 0.2 wide near the ridge are left out.
        for (float i = 0; i < rows; i += 1) {
            const float y = i * kLogRow;
            const float h = std::fmin(kLogRow, size.y - y);
            const float half = size.x * 0.5f * (1 - (y + h * 0.5f) / size.y);
            if (half < 0.1f) continue;
            // The rectangle and the world origin move by the same amounts, which keeps grain and
            // seams in their world places. The strips are counted from the gable's foot, so one
            // holds a single log only when origin.y is a multiple of kLogRow; otherwise it shows
            // parts of two.
            Logs(c, {size.x * 0.5f - half, y, half * 2, h}, {origin.x + size.x * 0.5f - half, origin.y + y});
        }
        // A small round vent under the ridge.
        c.Circle({size.x * 0.5f, size.y * 0.42f}, 0.22f,
                 Paint::Solid(Color::Hex(0x3A2412)).WithOutline(Color::Hex(0xE3B57A), 0.06f));
    });
}

const engine::Sprite& Footing(Vec2 size) {
    return engine::Art::Compose(
        engine::Art::SizedName("bear:footing", size), size, {0.5f, 0.5f}, [size](Canvas& c) {
            c.RoundRect({0, 0, size.x, size.y}, 0.1f, Paint::Solid(Color::Hex(0x7C7F86)));
            // Rounded stones in two courses.
            for (int row = 0; row < 2; ++row) {
                const float h = size.y / 2;
                // The upper course starts a quarter unit outside the picture, so its joints don't
                // begin above those of the lower course.
                float x = row ? -0.25f : 0.02f;
                for (int i = 0; x < size.x; ++i) {
                    const float w = 0.55f + 0.3f * Noise(static_cast<float>(i + row * 31));
                    const float x0 = std::fmax(x + 0.03f, 0.03f),
                                x1 = std::fmin(x + w - 0.03f, size.x - 0.03f);
                    // Stones are clipped to the picture with 0.03 of mortar on either side, and a
                    // remainder of 0.12 or less is left as mortar. The upper course's first stone,
                    // 0.55 wide from -0.25, is clipped to 0.03 up to 0.27. x advances by the
                    // unclipped width, so clipping doesn't shift the next stone.
                    if (x1 - x0 > 0.12f) {
                        const float g = 0.8f + 0.2f * Noise(static_cast<float>(i * 3 + row));
                        c.RoundRect({x0, static_cast<float>(row) * h + 0.03f, x1 - x0, h - 0.06f}, 0.1f,
                                    Paint::VerticalGradient(Color(0.78f * g, 0.79f * g, 0.82f * g, 1),
                                                            Color(0.55f * g, 0.56f * g, 0.6f * g, 1)));
                    }
                    x += w;
                }
            }
        });
}

const engine::Sprite& Roof(Vec2 size, float thickness) {
    char name[64];
    std::snprintf(name, sizeof name, "bear:roof@%.2fx%.2f/%.2f", static_cast<double>(size.x),
                  static_cast<double>(size.y), static_cast<double>(thickness));
    return engine::Art::Compose(name, size, {0.5f, 0.5f}, [size, thickness](Canvas& c) {
        const float m = size.x * 0.5f;
        // The first three points follow the underside from eave to ridge to eave, the other three
        // come back along the top. The band's thickness is therefore measured vertically, not at
        // right angles to the slope.
        const std::vector<Vec2> band{{0, 0},      {m, size.y - thickness}, {size.x, 0}, {size.x, thickness},
                                     {m, size.y}, {0, thickness}};
        c.Polygon(band, Paint::VerticalGradient(Color::Hex(0xB5462E), Color::Hex(0x7E2A1C))
                            .WithOutline(Color::Hex(0x5A1C12), 0.05f));
        // Shingle rows along each slope.
        const float slope = (size.y - thickness) / m;
        const float len = std::sqrt(m * m + (size.y - thickness) * (size.y - thickness));
        for (int side = 0; side < 2; ++side)
            for (float s = 0.35f; s < len - 0.2f; s += 0.35f) {
                // s is a distance along the slope, so the marks stay 0.35 apart on the roof
                // however steep it is. For a roof 8 by 3 with thickness 0.5, len is about 4.72 and
                // the first mark lies at x = 0.30, y = 0.19. The right side mirrors x and measures
                // its height from the right eave.
                const float t = s / len;
                const float x = side == 0 ? m * t : size.x - m * t;
                const float y = (side == 0 ? x : size.x - x) * slope;
                c.Line({x, y + 0.05f}, {x, y + thickness - 0.06f}, 0.04f, Color(0.35f, 0.1f, 0.05f, 0.55f));
            }
    });
}

const engine::Sprite& Chimney(Vec2 size, float slope) {
    char name[64];
    std::snprintf(name, sizeof name, "bear:chimney@%.2fx%.2f/%.2f", static_cast<double>(size.x),
                  static_cast<double>(size.y), static_cast<double>(slope));
    return engine::Art::Compose(name, size, {0.5f, 0.5f}, [size, slope](Canvas& c) {
        // Slope is negative on a roof side that falls to the right: with -0.6 and a width of 1,
        // the body's left foot is 0.6 above its right one.
        const float drop = -slope * size.x;  // how much lower the right foot is
        const float w = size.x * 0.84f, x0 = (size.x - w) * 0.5f;
        const std::vector<Vec2> body{{x0, drop}, {x0 + w, 0}, {x0 + w, size.y - 0.3f}, {x0, size.y - 0.3f}};
        c.Polygon(body, Paint::Solid(Color::Hex(0x8A8D94)).WithOutline(Color::Hex(0x55575C), 0.04f));
        // Odd rows start 0.14 further left than even ones, which staggers the joints. The row
        // counter is a float because it shares the declaration with y, hence the cast before the
        // modulo.
        for (float y = drop + 0.05f, row = 0; y < size.y - 0.4f; y += 0.24f, row += 1)
            for (float x = x0 + (static_cast<int>(row) % 2 ? -0.12f : 0.02f); x < x0 + w; x += 0.3f) {
                const float a = std::fmax(x + 0.02f, x0 + 0.03f), b = std::fmin(x + 0.27f, x0 + w - 0.03f);
                const float footY = drop * (1 - (a - x0) / w);
                if (b - a < 0.08f || y < footY) continue;
                const float g = 0.85f + 0.15f * Noise(x * 5 + y);
                c.RoundRect({a, y, b - a, 0.2f}, 0.06f,
                            Paint::VerticalGradient(Color(0.75f * g, 0.76f * g, 0.8f * g, 1),
                                                    Color(0.55f * g, 0.56f * g, 0.6f * g, 1)));
            }
        // The cap uses the full width while the body takes 84%, so it juts out 8% on either side.
        // It starts 0.04 below the body's top and hides that edge.
        c.RoundRect({0, size.y - 0.34f, size.x, 0.3f}, 0.06f,
                    Paint::Solid(Color::Hex(0x6E7077)).WithOutline(Color::Hex(0x4A4C50), 0.04f));
    });
}

const engine::Sprite& PieceHalo(Vec2 size) {
    return engine::Art::Compose(engine::Art::SizedName("bear:halo", size), size, {0.5f, 0.5f},
                                [size](Canvas& c) {
                                    const Vec2 m{size.x * 0.5f, size.y * 0.5f};
                                    // Six nested ellipses of alpha 0.16 add up to a soft glow.
                                    // With ordinary alpha blending the rim, under one layer, has
                                    // 16% cover and the centre, under all six, about 1 - 0.84^6 =
                                    // 65%.
                                    for (int i = 0; i < 6; ++i) {
                                        const float k = 1 - static_cast<float>(i) / 6;
                                        c.Ellipse(m, {size.x * 0.5f * k, size.y * 0.5f * k},
                                                  Paint::Solid(Color(1, 0.93f, 0.45f, 0.16f)));
                                    }
                                });
}

const engine::Sprite& CutPiece(Vec2 size, Vec2 origin) {
    return engine::Art::Compose(
        Named("cutpiece", size, origin), size, {0.5f, 0.5f}, [size, origin](Canvas& c) {
            Logs(c, {0, 0, size.x, size.y}, origin);
            // The dashed line the saw follows, white on the wood so it reads from afar.
            const float in = 0.06f, dash = 0.18f, gap = 0.12f;
            // The first corner is repeated at the end so that edge e simply runs from corner e to
            // e + 1. Both sides of the piece must be longer than 0.12, or the inset corners swap
            // places.
            const Vec2 corners[5] = {
                {in, in}, {size.x - in, in}, {size.x - in, size.y - in}, {in, size.y - in}, {in, in}};
            for (int e = 0; e < 4; ++e) {
                const Vec2 a = corners[e], b = corners[e + 1];
                const Vec2 d = b - a;
                const float len = d.Magnitude();
                const Vec2 u{d.x / len, d.y / len};
                for (float s = 0; s < len; s += dash + gap) {
                    // Cuts the last dash at the corner. On an edge of length 1 the dashes start at
                    // 0, 0.3, 0.6 and 0.9, and the last is only 0.1 long.
                    const float s1 = std::fmin(s + dash, len);
                    c.Line({a.x + u.x * s, a.y + u.y * s}, {a.x + u.x * s1, a.y + u.y * s1}, 0.07f,
                           Color(1, 1, 1, 0.95f));
                }
            }
        });
}

const engine::Sprite& Opening(Vec2 size) {
    return engine::Art::Compose(
        engine::Art::SizedName("bear:opening", size), size, {0.5f, 0.5f}, [size](Canvas& c) {
            c.Rectangle({0, 0, size.x, size.y},
                        Paint::VerticalGradient(Color::Hex(0x3B2414), Color::Hex(0x1E120A)));
            c.Rectangle({0, size.y - 0.12f, size.x, 0.12f}, Paint::Solid(Color(0, 0, 0, 0.35f)));
            // Fresh-cut edges.
            c.Rectangle({0, 0, size.x, size.y}, Paint::Stroke(Color::Hex(0xE8C08A), 0.06f));
        });
}

const engine::Sprite& HandSaw() {
    const Vec2 size{2.6f, 0.95f};
    const float blade = 1.85f;  // from the tip to the handle
    // The pivot lies on the toothed edge, a third of the blade's length from the tip, so moving
    // the sprite places the teeth. It is a fraction of the whole picture, hence the division by
    // size.x: 1.85 / 3 / 2.6 is about 0.24.
    return engine::Art::Compose("bear:saw", size, {blade / 3 / size.x, 0.02f}, [size, blade](Canvas& c) {
        // Teeth along the bottom edge, then the steel blade, widening to the handle.
        std::vector<Vec2> teeth;
        for (float x = 0.02f; x < blade - 0.05f; x += 0.12f) {
            teeth.push_back({x, 0.1f});
            teeth.push_back({x + 0.06f, 0.0f});
        }
        // These three points close the outline over the back of the blade, which grows from 0.24
        // high at the tip to 0.5 at the handle.
        teeth.push_back({blade, 0.1f});
        teeth.push_back({blade, 0.6f});
        teeth.push_back({0.02f, 0.34f});
        c.Polygon(teeth, Paint::VerticalGradient(Color::Hex(0xECEFF3), Color::Hex(0x9EA6B0))
                             .WithOutline(Color::Hex(0x6E7781), 0.03f));
        c.Line({0.15f, 0.24f}, {blade - 0.1f, 0.42f}, 0.04f, Color(1, 1, 1, 0.6f));
        c.Circle({blade - 0.15f, 0.45f}, 0.04f, Paint::Solid(Color::Hex(0x6E7781)));
        c.Circle({blade - 0.15f, 0.22f}, 0.04f, Paint::Solid(Color::Hex(0x6E7781)));
        // The wooden handle with a hole for the hand.
        const Rect grip{blade - 0.1f, 0.02f, size.x - blade + 0.08f, size.y - 0.04f};
        // Both passes are strokes, so the middle stays open for the hand. The lighter, thinner one
        // lies over the dark one and leaves part of it as a rim. The handle starts 0.1 before the
        // blade's end and covers it.
        c.RoundRect(grip, 0.3f, Paint::Stroke(Color::Hex(0x7A3A10), 0.26f));
        c.RoundRect({grip.x + 0.04f, grip.y + 0.04f, grip.width - 0.08f, grip.height - 0.08f}, 0.26f,
                    Paint::Stroke(Color::Hex(0xD9782E), 0.18f));
        c.Line({grip.x + 0.2f, grip.y + grip.height - 0.1f},
               {grip.x + grip.width - 0.25f, grip.y + grip.height - 0.1f}, 0.04f,
               Color(1, 0.85f, 0.6f, 0.7f));
    });
}

const engine::Sprite& Sawdust() {
    return engine::Art::Circle("bear:sawdust", 0.12f, Paint::Solid(Color::Hex(0xF0CF94)));
}

const engine::Sprite& CabinWindow(int style, Vec2 size) {
    return engine::Art::Compose(
        engine::Art::SizedName("bear:window", size, style), size, {0.5f, 0.5f}, [style, size](Canvas& c) {
            const Color frame = Color::Hex(0x6B3F1D), cream = Color::Hex(0xFFF3D6);
            const Paint glass = Paint::VerticalGradient(Color::Hex(0xCFF0FF), Color::Hex(0x7CC8EE));
            // Frame widths derive from the shorter side, so bars keep their weight in long, narrow
            // windows.
            const float t = std::fmin(size.x, size.y) * 0.08f;
            const Vec2 m{size.x * 0.5f, size.y * 0.5f};
            // A wooden surround fills the whole opening, so no dark corner shows around a round window.
            if (style >= 3)
                c.RoundRect({0, 0, size.x, size.y}, t,
                            Paint::Solid(Color::Hex(0xB87A40)).WithOutline(frame, t * 0.5f));
            switch (style) {
                case 1: {  // four panes in a cream frame
                    c.Rectangle({0, 0, size.x, size.y}, glass.WithOutline(cream, t * 1.4f));
                    c.Line({m.x, t}, {m.x, size.y - t}, t, cream);
                    c.Line({t, m.y}, {size.x - t, m.y}, t, cream);
                    c.Line({t * 2, size.y * 0.75f}, {size.x * 0.3f, size.y - t * 2}, t * 0.6f,
                           Color(1, 1, 1, 0.7f));
                    break;
                }
                case 2: {  // green shutters open beside the glass
                    // Each shutter takes 22% of the width, which leaves 56% for the glass between
                    // them.
                    const float sw = size.x * 0.22f;
                    c.Rectangle({sw, 0, size.x - 2 * sw, size.y}, glass.WithOutline(frame, t));
                    c.Line({m.x, t}, {m.x, size.y - t}, t * 0.8f, frame);
                    for (float x : {0.0f, size.x - sw}) {
                        c.RoundRect(
                            {x, 0, sw, size.y}, 0.05f,
                            Paint::Solid(Color::Hex(0x4CAF50)).WithOutline(Color::Hex(0x2E7D32), t * 0.5f));
                        for (float y = size.y * 0.2f; y < size.y * 0.9f; y += size.y * 0.2f)
                            c.Line({x + sw * 0.2f, y}, {x + sw * 0.8f, y}, t * 0.4f, Color::Hex(0x2E7D32));
                    }
                    break;
                }
                case 3: {  // a round-topped window with a box of flowers under it
                    // The arch's centre lies r + t below the top, so the glass ends t short of the
                    // edge, and the rectangle fills from the box up to that centre. At 1 by 1.2, t
                    // is 0.08, r 0.42 and the centre 0.70 high. The height must exceed boxH + r +
                    // t, or the rectangle has no height left.
                    const float r = size.x * 0.5f - t;
                    const float boxH = size.y * 0.22f;
                    c.Rectangle({t, boxH, size.x - 2 * t, size.y - boxH - r - t}, glass);
                    c.Circle({m.x, size.y - r - t}, r, glass);
                    c.Circle({m.x, size.y - r - t}, r, Paint::Stroke(frame, t));
                    c.Line({t, boxH}, {t, size.y - r - t}, t, frame);
                    c.Line({size.x - t, boxH}, {size.x - t, size.y - r - t}, t, frame);
                    c.Line({m.x, boxH}, {m.x, size.y - t}, t * 0.7f, frame);
                    c.RoundRect({0, 0, size.x, boxH}, 0.05f, Paint::Solid(Color::Hex(0xA0522D)));
                    const Color petals[3] = {Color::Hex(0xFF5A7A), Color::Hex(0xFFD54F),
                                             Color::Hex(0xFFFFFF)};
                    for (int i = 0; i < 4; ++i) {
                        const Vec2 p{size.x * (0.15f + 0.23f * static_cast<float>(i)), boxH + size.y * 0.04f};
                        c.Circle(p, size.y * 0.07f, Paint::Solid(petals[i % 3]));
                        c.Circle(p, size.y * 0.025f, Paint::Solid(Color::Hex(0xFF8F00)));
                    }
                    break;
                }
                default: {  // a round porthole with a honey-coloured rim
                    const float r = std::fmin(size.x, size.y) * 0.5f;
                    c.Circle(m, r, Paint::Solid(Color::Hex(0xF2B33D)).WithOutline(frame, t * 0.6f));
                    c.Circle(m, r * 0.76f, glass);
                    // The bars are as long as the glass is wide, so they meet the rim without
                    // crossing it.
                    c.Line({m.x - r * 0.76f, m.y}, {m.x + r * 0.76f, m.y}, t * 0.7f, Color::Hex(0xF2B33D));
                    c.Line({m.x, m.y - r * 0.76f}, {m.x, m.y + r * 0.76f}, t * 0.7f, Color::Hex(0xF2B33D));
                    break;
                }
            }
        });
}

const engine::Sprite& CabinDoor(int style, Vec2 size) {
    return engine::Art::Compose(
        engine::Art::SizedName("bear:door", size, style), size, {0.5f, 0.5f}, [style, size](Canvas& c) {
            const Color fills[4] = {Color::Hex(0xA66A34), Color::Hex(0x3F8FD2), Color::Hex(0xD8453B),
                                    Color::Hex(0x5BA55B)};
            // The mask wraps the style into the table: 1 to 4 give entries 0 to 3, 5 gives 0 again
            // and 0 gives 3. The switch below doesn't wrap, so style 5 is a stable door in the
            // first style's brown.
            const Color fill = fills[(style - 1) & 3];
            const Color edge = Color(fill.r * 0.6f, fill.g * 0.6f, fill.b * 0.6f, 1);
            const float t = size.x * 0.06f;
            const Paint body =
                Paint::VerticalGradient(fill, Color(fill.r * 0.8f, fill.g * 0.8f, fill.b * 0.8f, 1))
                    .WithOutline(edge, t);
            const Vec2 knob{size.x * 0.78f, size.y * 0.45f};
            switch (style) {
                case 1:  // planks with a Z brace
                    c.Rectangle({0, 0, size.x, size.y}, body);
                    // Lines at a quarter, half and three quarters make four planks. The 0.05
                    // margin stops rounding from adding another line at the right edge.
                    for (float x = size.x * 0.25f; x < size.x - 0.05f; x += size.x * 0.25f)
                        c.Line({x, t}, {x, size.y - t}, t * 0.5f, edge);
                    c.Line({t, size.y * 0.8f}, {size.x - t, size.y * 0.8f}, t * 1.2f, edge);
                    c.Line({t, size.y * 0.2f}, {size.x - t, size.y * 0.2f}, t * 1.2f, edge);
                    c.Line({t * 1.5f, size.y * 0.22f}, {size.x - t * 1.5f, size.y * 0.78f}, t * 1.2f, edge);
                    break;
                case 2: {  // arched top with a small round window, in a wooden frame
                    // With r at half the width, the arch spans the door and touches the top: at
                    // 1.2 by 2.4 its centre is 1.8 high. The full rectangle of frame wood is
                    // painted first and stays visible in the two corners beside the arch.
                    const float r = size.x * 0.5f;
                    c.Rectangle({0, 0, size.x, size.y}, Paint::Solid(Color::Hex(0x7A4A22)));
                    c.Rectangle({0, 0, size.x, size.y - r}, Paint::Solid(fill));
                    c.Circle({r, size.y - r}, r - 0.01f, Paint::Solid(fill));
                    c.Circle({r, size.y - r}, r - t * 0.5f, Paint::Stroke(edge, t));
                    c.Line({t * 0.5f, 0}, {t * 0.5f, size.y - r}, t, edge);
                    c.Line({size.x - t * 0.5f, 0}, {size.x - t * 0.5f, size.y - r}, t, edge);
                    c.Circle({r, size.y - r}, r * 0.42f,
                             Paint::VerticalGradient(Color::Hex(0xCFF0FF), Color::Hex(0x7CC8EE))
                                 .WithOutline(edge, t * 0.6f));
                    c.RoundRect({size.x * 0.2f, size.y * 0.1f, size.x * 0.6f, size.y * 0.3f}, 0.05f,
                                Paint::Stroke(edge, t * 0.6f));
                    break;
                }
                case 3: {  // red with a heart cut in it
                    c.Rectangle({0, 0, size.x, size.y}, body);
                    // The heart is two discs and a triangle of one colour. The discs' centres lie
                    // 0.55 * s from the middle with a radius of 0.6 * s, so they overlap and leave
                    // no slit. On a door 1.2 wide, s is 0.192 and the point ends 0.21 below h.
                    const Vec2 h{size.x * 0.5f, size.y * 0.72f};
                    const float s = size.x * 0.16f;
                    c.Circle({h.x - s * 0.55f, h.y + s * 0.3f}, s * 0.6f, Paint::Solid(Color::Hex(0xFFE3E0)));
                    c.Circle({h.x + s * 0.55f, h.y + s * 0.3f}, s * 0.6f, Paint::Solid(Color::Hex(0xFFE3E0)));
                    c.Polygon({{h.x - s * 1.12f, h.y + s * 0.15f},
                               {h.x + s * 1.12f, h.y + s * 0.15f},
                               {h.x, h.y - s * 1.1f}},
                              Paint::Solid(Color::Hex(0xFFE3E0)));
                    c.RoundRect({size.x * 0.18f, size.y * 0.12f, size.x * 0.64f, size.y * 0.34f}, 0.05f,
                                Paint::Stroke(edge, t * 0.6f));
                    break;
                }
                default: {  // a stable door: two halves, the top one with panes
                    c.Rectangle({0, 0, size.x, size.y}, body);
                    c.Line({t, size.y * 0.52f}, {size.x - t, size.y * 0.52f}, t, edge);
                    c.Rectangle({size.x * 0.2f, size.y * 0.6f, size.x * 0.6f, size.y * 0.3f},
                                Paint::VerticalGradient(Color::Hex(0xCFF0FF), Color::Hex(0x7CC8EE))
                                    .WithOutline(edge, t * 0.6f));
                    c.Line({size.x * 0.5f, size.y * 0.6f}, {size.x * 0.5f, size.y * 0.9f}, t * 0.5f, edge);
                    c.Line({t * 1.5f, size.y * 0.08f}, {size.x - t * 1.5f, size.y * 0.44f}, t, edge);
                    break;
                }
            }
            // Drawn after the switch so that the knob lies on top of the boards and braces in each
            // style.
            c.Circle(knob, size.x * 0.06f,
                     Paint::Solid(Color::Hex(0xFFD54F)).WithOutline(Color::Hex(0x8D6E1F), t * 0.3f));
        });
}

}  // namespace bear_house_art
