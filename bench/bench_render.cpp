/*
 * Times the drawing of a world at several depths: gathering the draw list alone, drawing sprites
 * to an image, and drawing whole game screens to an image. One more benchmark times the shapes of
 * a single composed picture. Worlds are built before the timed loops, and TimePictures draws one
 * untimed picture first, so that making the art stays out of its figures.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "app/cli.h"
#include "app/game_link.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/headless/headless_platform.h"
#include "engine/platform/sdl/sdl_screenshot.h"
#include "engine/render/art.h"
#include "engine/render/camera.h"
#include "engine/render/render_list.h"
#include "engine/render/sprite_renderer.h"

namespace {

using namespace engine;

// 500 turned, tinted, half of them flipped sprites over a sky, at 1280x720.
void BuildScene(World& world) {
    GameObject& cam = world.CreateObject("cam");
    cam.tag = "MainCamera";
    cam.transform().SetPosition({0, 0, -10});
    cam.AddComponent<Camera>();
    world.CreateObject("sky")
        .AddComponent<SpriteRenderer>(
            Art::Gradient("bench/sky", {18, 10}, Color::Hex(0x5BB8F0), Color::Hex(0xD8F1FF)))
        .sortingLayer = SortingLayer::Background;
    const char* emoji[] = {"🐵", "🐧", "🐰", "🐭", "🐮", "🐻", "🍌", "🐟"};
    const Sprite& box =
        Art::RoundRect("bench/box", {1, 0.7f}, 0.15f,
                       Paint::Solid(Color::Hex(0xC98A4B)).WithOutline(Color::Hex(0x7A4A22), 0.05f));
    // One in five is the box (100 of 500), the rest are emoji. The remainders of i cycle at
    // different lengths, so pictures, flips, alphas and sorting orders mix: i = 7 takes the emoji
    // at index 7, unflipped, with alpha 0.6 + 0.4 * 1 / 2 = 0.8 and order 3.
    for (int i = 0; i < 500; ++i) {
        GameObject& o = world.CreateObject("s");
        o.transform().SetPosition({world.random().Range(-8.5f, 8.5f), world.random().Range(-4.5f, 4.5f),
                                   world.random().Range(-1.f, 1.f)});
        o.transform().SetLocalEulerZ(world.random().Range(0.f, 360.f));
        auto& r = o.AddComponent<SpriteRenderer>(i % 5 == 0 ? box : Art::Emoji(emoji[i % 8], 0.8f));
        r.flipX = i % 2 == 0;
        r.color = Color(1, 1, 1, 0.6f + 0.4f * (i % 3) / 2.0f);
        r.sortingOrder = i % 4;
    }
}

// Times drawing the world into an image, once the first picture is made.
void TimePictures(benchmark::State& state, World& world) {
    Image img;
    if (!RenderWorldImage(world, img)) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    for (auto _ : state) {
        RenderWorldImage(world, img);
        // Marks the pixels as used, so the compiler can't drop the drawing as work without a
        // result.
        benchmark::DoNotOptimize(img.rgba.data());
    }
}

void BM_Render500SpritesToImage(benchmark::State& state) {
    World world;
    world.headlessServices().width = 1280;
    world.headlessServices().height = 720;
    BuildScene(world);
    TimePictures(state, world);
}
BENCHMARK(BM_Render500SpritesToImage)->Unit(benchmark::kMillisecond);

// Stops at the list and draws no pixels, so set against BM_Render500SpritesToImage it shows how
// much of a picture's time goes on gathering and how much on drawing.
void BM_DrawList500Sprites(benchmark::State& state) {
    World world;
    BuildScene(world);
    for (auto _ : state) {
        auto items = CollectDrawList(world);
        benchmark::DoNotOptimize(items.data());
    }
}
BENCHMARK(BM_DrawList500Sprites)->Unit(benchmark::kMicrosecond);

// One-time cost of a composed picture: a 3x3-unit house from six shapes and an emoji.
void BM_RasteriseComposedHouse(benchmark::State& state) {
    for (auto _ : state) {
        // A new canvas in each pass keeps the whole composition inside the timing. It is 3.2 units
        // high because the roof's tip is at 3.15.
        Canvas c({3, 3.2f}, Art::kPixelsPerUnit);
        c.RoundRect({0.3f, 0, 2.4f, 1.9f}, 0.08f,
                    Paint::Solid(Color::Hex(0xF4E1C1)).WithOutline(Color::Hex(0x9C7A52), 0.06f));
        c.Polygon({{0, 1.8f}, {3, 1.8f}, {1.5f, 3.15f}},
                  Paint::Solid(Color::Hex(0xD9534F)).WithOutline(Color::Hex(0x8E2E2B), 0.07f));
        c.RoundRect({1.1f, 0, 0.8f, 1.2f}, 0.35f, Paint::Solid(Color::Hex(0x8B5A2B)));
        c.Circle({1.75f, 0.6f}, 0.06f, Paint::Solid(Color::Hex(0xFFD447)));
        c.Ellipse({1.5f, 2.3f}, {0.3f, 0.2f}, Paint::Solid(Color::White()));
        c.Emoji("🌼", {0.6f, 0.3f}, 0.55f);
        Image img = c.Finish();
        benchmark::DoNotOptimize(img.rgba.data());
    }
}
BENCHMARK(BM_RasteriseComposedHouse)->Unit(benchmark::kMillisecond);

}  // namespace

// A game screen as the window draws it, a few seconds in (its art made and
// uploaded), at 1280x720: the picture alone, without the game's step.
void BM_RenderGameScreen(benchmark::State& state, const char* section) {
    World world;
    world.MakeCurrent();
    // Declared after the world it refers to, so it is destroyed before that world.
    HeadlessPlatform platform(world);
    platform.SetScreenSize(1280, 720);
    app::Options o;
    o.mute = true;
    o.start = section;
    std::string why;
    if (!app::BuildGame(world, o, why)) {
        state.SkipWithError(why.c_str());
        return;
    }
    // Runs before TimePictures, so these four seconds of steps are not in the figure.
    platform.StepSeconds(4);
    TimePictures(state, world);
}
// The second argument only labels the result; the string after it reaches the function as section
// and picks the start screen.
BENCHMARK_CAPTURE(BM_RenderGameScreen, house_choice, "m_Choose_Section")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderGameScreen, bananas_1_2, "m_Game_1_2")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderGameScreen, fence_5_2_2, "m_Game_5_2_2")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderGameScreen, catch_1_1, "m_Game_1_1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderGameScreen, build_1_3, "m_Game_1_3")->Unit(benchmark::kMillisecond);
