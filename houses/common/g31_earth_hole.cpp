/*
 * Switches a garden hole between open and sown, and builds the hole with its pictures.
 * Init_AtStart turns the target collider on and hides the earth cover; Complite turns the collider
 * off and starts the cover's scaling. BuildEarthHole connects the collider, the cover and the
 * points that these two methods and the sowing item use. The three picture functions draw
 * everything as fractions of the given size, so the pictures keep their proportions at other
 * sizes.
 */
#include "houses/common/g31_earth_hole.h"

#include <cmath>

#include "effects/time_scale.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/layers.h"
#include "engine/render/art.h"
#include "scene/section_build.h"
#include "scene/section_builders.h"

// Undoes Complite, so the hole can be sown again when the screen is entered anew. The scaling is
// stopped before the cover is hidden, so that a run still in progress does not carry on.
void G31_EarthHole::Init_AtStart() {
    m_enabled = false;
    if (m_Collider) m_Collider->SetEnabled(true);
    if (m_Sown) {
        m_Sown->Stop_Immediately();
        m_Sown->gameObject().SetActive(false);
    }
}

void G31_EarthHole::Complite() {
    m_enabled = true;
    if (m_Collider) m_Collider->SetEnabled(false);
    // The cover was left inactive and is not activated here, so its appearance rests on
    // StartScale.
    if (m_Sown) m_Sown->StartScale();
}

const engine::Sprite& EarthHoleBack(engine::Vec2 size) {
    using engine::Color;
    using engine::Paint;
    return engine::Art::Compose(engine::Art::SizedName("hole:back", size), size, {0.5f, 0.5f},
                                [size](engine::Canvas& c) {
                                    const engine::Vec2 m{size.x / 2, size.y / 2};
                                    c.Ellipse(m, {size.x * 0.5f, size.y * 0.5f},
                                              Paint::Solid(Color::Hex(0x6B4326)));
                                    // The dark inside sits 0.06 of the height below the middle,
                                    // which leaves an uneven rim: 0.10 of the height at the bottom
                                    // and 0.22 at the top. At a height of 0.55 that is 0.055 and
                                    // 0.121.
                                    c.Ellipse({m.x, m.y - size.y * 0.06f}, {size.x * 0.4f, size.y * 0.34f},
                                              Paint::VerticalGradient(Color::Hex(0x2A170B), Color::Hex(0x4A2C16)));
                                });
}

const engine::Sprite& EarthHoleFront(engine::Vec2 size) {
    using engine::Color;
    using engine::Paint;
    // The near lip: a crescent of loose earth over the bottom of the hole.
    return engine::Art::Compose(engine::Art::SizedName("hole:front", size), size, {0.5f, 0.5f},
                                [size](engine::Canvas& c) {
                                    // One closed outline made of two arcs of 19 points each. Both
                                    // arcs start and end at 0.42 of the height, near the picture's
                                    // sides; in the middle the outer one dips to 0.02 and the
                                    // inner one to 0.20, which gives the crescent its thickness.
                                    std::vector<engine::Vec2> lip;
                                    const int n = 18;
                                    for (int i = 0; i <= n; ++i) {
                                        const float t = 3.14159f * static_cast<float>(i) / n;
                                        lip.push_back({size.x / 2 - std::cos(t) * size.x * 0.47f,
                                                       size.y * 0.42f - std::sin(t) * size.y * 0.4f});
                                    }
                                    // Runs backwards, from right to left, so that the outline
                                    // continues where the first arc ended; running forwards would
                                    // make the polygon cross itself.
                                    for (int i = n; i >= 0; --i) {
                                        const float t = 3.14159f * static_cast<float>(i) / n;
                                        lip.push_back({size.x / 2 - std::cos(t) * size.x * 0.47f,
                                                       size.y * 0.42f - std::sin(t) * size.y * 0.22f});
                                    }
                                    c.Polygon(lip, Paint::Solid(Color::Hex(0x8A5A33)));
                                    // Five clods from 0.2 to 0.8 of the width, alternating between
                                    // 0.12 and 0.17 of the height so that they don't form a
                                    // straight row.
                                    for (int i = 0; i < 5; ++i)
                                        c.Circle({size.x * (0.2f + 0.15f * static_cast<float>(i)),
                                                  size.y * (0.12f + 0.05f * static_cast<float>(i % 2))},
                                                 size.y * 0.07f, Paint::Solid(Color::Hex(0x9C6A3E)));
                                });
}

const engine::Sprite& EarthHoleSown(engine::Vec2 size) {
    using engine::Color;
    using engine::Paint;
    return engine::Art::Compose(engine::Art::SizedName("hole:sown", size), size, {0.5f, 0.5f},
                                [size](engine::Canvas& c) {
                                    const engine::Vec2 m{size.x / 2, size.y * 0.45f};
                                    // Covers 0.05 to 0.85 of the height and almost the full width,
                                    // enough to hide the dark inside drawn by EarthHoleBack.
                                    c.Ellipse(m, {size.x * 0.47f, size.y * 0.4f},
                                              Paint::VerticalGradient(Color::Hex(0x9C6A3E), Color::Hex(0x734824)));
                                    // Rake marks on the patted earth.
                                    for (int i = 0; i < 3; ++i) {
                                        const float y = size.y * (0.32f + 0.12f * static_cast<float>(i));
                                        c.Line({size.x * 0.22f, y}, {size.x * 0.78f, y}, size.y * 0.04f,
                                               Color(0.35f, 0.2f, 0.1f, 0.45f));
                                    }
                                });
}

G31_EarthHole& BuildEarthHole(SectionBuild& b, engine::GameObject& parent, const std::string& name,
                              const EarthHoleSetup& s) {
    engine::GameObject& o = b.Object(parent, name, s.pos);
    o.tag = "Target";
    o.layer = engine::Layers::NameToLayer("Target");
    auto& hole = o.AddComponent<G31_EarthHole>();
    auto& col = o.AddComponent<engine::CircleCollider2D>();
    col.isTrigger = true;
    col.radius = s.radius;
    hole.m_Collider = &col;
    o.AddComponent<scr_Target_Marker>().e_Target = s.kind;

    // s.size shapes only the default pictures and the default seed points; a picture passed in the
    // setup is used as it is.
    DrawArt(b.Object(o, "back", {0, 0, 0.02f}), s.back ? *s.back : EarthHoleBack(s.size), s.order);
    DrawArt(b.Object(o, "front", {0, 0, -0.04f}), s.front ? *s.front : EarthHoleFront(s.size), s.order + 4);
    engine::GameObject& sown = b.Object(o, "m_Sown", {0, 0, -0.05f});
    // One order above the front lip, so the cover hides the lip too once the hole is sown.
    DrawArt(sown, s.sown ? *s.sown : EarthHoleSown(s.size), s.order + 5);
    auto& pop = sown.AddComponent<TimeScale>();
    // The cover starts at 0.3 of its size, not from nothing, swells to 1.1 at 0.6 of the curve and
    // settles at 1.
    pop.m_curve = engine::AnimationCurve({{0, 0.3f, 0, 3}, {0.6f, 1.1f, 0, 0}, {1, 1, 0, 0}});
    pop.m_TimeScale = 0.35f;
    hole.m_Sown = &pop;
    sown.SetActive(false);

    hole.m_SeedPackage_Point =
        &b.Object(o, "m_SeedPackage_Point", {s.packageOffset.x, s.packageOffset.y, 0}).transform();
    // A copy, because the setup is const and the default may have to be filled in. For the default
    // size of 1.3 by 0.55 the points are (-0.26, -0.0275), (0, -0.066) and (0.26, -0.022). Their
    // depth of -0.03 lies between the back and the front picture.
    std::vector<engine::Vec2> pts = s.seedPoints;
    if (pts.empty()) pts = {{-s.size.x * 0.2f, -s.size.y * 0.05f}, {0, -s.size.y * 0.12f}, {s.size.x * 0.2f, -s.size.y * 0.04f}};
    for (size_t i = 0; i < pts.size(); ++i)
        hole.m_seeds_Points.push_back(
            &b.Object(o, "m_seeds_Points_" + std::to_string(i), {pts[i].x, pts[i].y, -0.03f}).transform());
    return hole;
}
