/*
 * Builds the parts that garden screens share: the backdrop, the paw and its item entry, the
 * helping finger, and two kinds of particle emitter. The functions keep no state of their own;
 * they hang new objects under the parent they are given and set them up, and most return the
 * result for the caller to wire into its manager. Both emitters are made with playOnEnable off, so
 * they stay idle until someone plays them.
 */
#include "houses/house3/garden_scene.h"

#include <string>

#include "content/art/garden.h"
#include "engine/anim/particle_emitter.h"
#include "engine/render/art.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/sprite_renderer.h"
#include "pieces/g12_lapa.h"
#include "scene/game_manager.h"
#include "scene/section_build.h"
#include "scene/section_builders.h"

using namespace garden_order;

// Lays the pictures from back to front, with z falling from 20 for the sky to 14 for the tufts.
// Heights on the ground are measured from g.groundTop, so hills, birch, meadow and fence move
// together when it changes.
GardenScenery BuildGardenScenery(SectionBuild& b, engine::GameObject& root, bool winter) {
    GardenScenery g;
    // One unit wider than the screen on each side: a half width of 8 gives 18.
    const float w = b.HalfWidth() * 2 + 2;
    const float hh = b.HalfHeight();
    // Pictures are listed in the order they are added. Winter gives 10 and summer 14, and the sun
    // shifts all that follow it, so an index does not mean the same picture in both seasons.
    auto add = [&](const char* name, const engine::Sprite& s, engine::Vec3 at, int order) {
        g.pictures.push_back(&DrawArt(b.Object(root, name, at), s, order));
    };
    add("sky", garden_art::Sky({w, hh * 2}, winter), {0, 0, 20}, kSky);
    if (!winter) add("sun", garden_art::Sun(), {-b.HalfWidth() * 0.55f, 3.8f, 19}, kSun);
    add("cloud_0", garden_art::Cloud(0), {-b.HalfWidth() * 0.2f, 3.6f, 19}, kCloud);
    add("cloud_1", garden_art::Cloud(1), {b.HalfWidth() * 0.42f, 4.0f, 19}, kCloud);
    add("hills", garden_art::Hills({w, 2.8f}, winter), {0, g.groundTop - 0.4f, 18}, kHills);
    add("birch", garden_art::Birch(5.2f, winter), {b.HalfWidth() - 1.3f, g.groundTop - 0.2f, 17}, kBirch);
    // The height is the distance from the ground line to the bottom of the screen plus 0.2: with a
    // half height of 5 and the ground at -1 it is 4.2.
    add("meadow", garden_art::Meadow({w, hh + g.groundTop + 0.2f}, winter), {0, g.groundTop, 16}, kMeadow);
    add("fence", garden_art::Fence(w, winter), {0, g.groundTop - 0.35f, 15}, kFence);
    // A few flowers along the fence in summer, little drifts in winter.
    const float at[3] = {b.HalfWidth() * 0.08f, b.HalfWidth() * 0.5f, b.HalfWidth() - 0.9f};
    for (int i = 0; i < 3; ++i) {
        const std::string n = "tuft_" + std::to_string(i);
        // The i % 2 term sets the middle tuft 0.08 lower, so the three don't stand in a straight
        // line.
        const engine::Vec3 p{at[i], g.groundTop - 0.75f - 0.08f * static_cast<float>(i % 2), 14};
        if (winter) {
            add(n.c_str(),
                engine::Art::Ellipse("garden:drift", {1.3f, 0.36f},
                                     engine::Paint::Solid(engine::Color::White())
                                         .WithOutline(engine::Color::Hex(0xC9D9E8), 0.03f)),
                p, kFence + 1);
        } else {
            // Only the middle tuft gets the tulip; each tuft also has a smaller second flower to
            // its right.
            add(n.c_str(), engine::Art::Emoji(i % 2 ? "🌷" : "🌼", 0.5f), p, kFence + 1);
            add((n + "_b").c_str(), engine::Art::Emoji("🌼", 0.42f), p + engine::Vec3{0.38f, -0.1f, 0}, kFence + 1);
        }
    }
    return g;
}

G12_Lapa& BuildGardenPaw(SectionBuild& b, engine::GameObject& root, float y, float stopFromEdge) {
    const engine::Color fur = engine::Color::Hex(0x9C6B3E), palm = engine::Color::Hex(0xE8C39A);
    return BuildPaw(b, root, fur, palm, kPaw, y, stopFromEdge);
}

// The entry keeps the item's address, so the item must outlive it. The middle time is a marker
// instead of a length: the paw waits there until it is sent on.
G01Item GardenPawEntry(G_Following_Item& item, const char* name) {
    G01Item entry;
    entry._name = name;
    entry._item = &item;
    entry.f_preDelay = 0.1f;
    entry._moveTimes = {0.8f, G12_Lapa::kStayUntilSent, 0.7f};
    return entry;
}

void GardenHelpDrag(SectionBuild& b, engine::GameObject& root, Game_Manager& m) {
    // Both path points are the same here; the real ends come later, as when Game_3_3_manager
    // passes the result of HelpPath to StartHelpDrag.
    b.HelpFinger(m, root, EFinger::Slide, {{0, 0, -5}, {0, 0, -5}}, {0.4f, 1.1f, 0.6f});
}

// A single throw per Play: the steady rate is zero and the whole count leaves at time 0. The last
// bits are gone after at most 0.75 seconds.
engine::ParticleEmitter& GardenBurst(SectionBuild& b, engine::GameObject& parent, const char* name,
                                     engine::Vec3 pos, const engine::Sprite& bit, int count, float angle,
                                     float spread, int order) {
    auto& ps = b.Object(parent, name, pos).AddComponent<engine::ParticleEmitter>();
    ps.playOnEnable = false;
    ps.looping = false;
    ps.duration = 0.35f;
    ps.rateOverTime = 0;
    ps.bursts.push_back({0, count});
    ps.lifetime = {0.45f, 0.75f};
    ps.startSpeed = {1.6f, 3.4f};
    ps.angle = angle;
    ps.spread = spread;
    ps.gravity = {0, -8};
    ps.startSize = {0.7f, 1.5f};
    ps.startRotation = {0, 360};
    ps.colorOverLife = engine::ColorGradient::FadeOut();
    // Only the address is kept, so the caller's sprite must live as long as the emitter.
    ps.sprite = &bit;
    // Bits already in the air stay on their own path when the emitter is moved for the next burst.
    ps.space = engine::SimulationSpace::World;
    ps.sortingLayer = engine::SortingLayer::Default;
    ps.order = order;
    return ps;
}

engine::ParticleEmitter& BuildSnowfall(SectionBuild& b, engine::GameObject& root, const char* name, float rate,
                                      bool prewarm) {
    engine::GameObject& o = b.Object(root, name, {0, b.HalfHeight() + 0.4f, -2});
    auto& snow = o.AddComponent<engine::ParticleEmitter>();
    snow.playOnEnable = false;
    snow.looping = true;
    snow.box = {b.HalfWidth() * 2 + 2, 0};
    snow.angle = -95;
    snow.spread = 30;
    snow.startSpeed = {0.7f, 1.5f};
    // At 0.7 to 1.5 units a second a flake covers between 5.6 and 15 units in its life. About nine
    // times the rate are in the air at once, so a rate of 6 means some 54 flakes.
    snow.lifetime = {8, 10};
    snow.startSize = {0.6f, 1.5f};
    snow.rateOverTime = rate;
    snow.rotationSpeed = {-40, 40};
    snow.prewarm = prewarm;
    snow.sprite = &garden_art::Snowflake();
    snow.space = engine::SimulationSpace::World;
    snow.sortingLayer = engine::SortingLayer::Default;
    snow.order = kSnow;
    return snow;
}
