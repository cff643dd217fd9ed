#include "app/demo.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/headless/headless_platform.h"
#include "engine/platform/sdl/sdl_platform.h"
#include "engine/platform/sdl/sdl_screenshot.h"
#include "engine/render/art.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"

using namespace engine;

namespace app {

namespace {

constexpr float kGroundTop = -3.2f;

// Things that fall and land on the ground or on top of the crate. The demo
// keeps its own tiny motion so it needs no physics engine.
struct Faller : Component {
    float radius = 0.5f;
    Vec2 velocity{};
    bool held = false;
    static inline Rect crate{};  // the crate's top lands things too

    void Update() override {
        if (held) return;
        float dt = world().time().deltaTime;
        velocity.y -= 9.8f * dt;
        Vec3 p = transform().Position();
        p.x += velocity.x * dt;
        p.y += velocity.y * dt;
        float floor = kGroundTop;
        if (p.x > crate.x - radius * 0.5f && p.x < crate.x + crate.width + radius * 0.5f &&
            transform().Position().y - radius >= crate.y + crate.height - 0.05f)
            floor = crate.y + crate.height;
        if (p.y - radius < floor) {
            p.y = floor + radius;
            velocity.y = std::fabs(velocity.y) > 1.0f ? -velocity.y * 0.35f : 0;
            velocity.x *= 0.8f;
        }
        transform().SetPosition(p);
        transform().SetLocalEulerZ(std::sin(static_cast<float>(world().time().time) * 2 + p.x) * 6);
    }
};

// Mouse or finger picks up the nearest animal under it and carries it.
struct Dragger : Component {
    Faller* carried = nullptr;
    Vec2 grabOffset{};

    void Update() override {
        const PointerState& ptr = world().pointer();
        Camera* cam = Camera::Main();
        if (!cam) return;
        Vec3 w = cam->ScreenToWorldPoint({ptr.position.x, ptr.position.y, 0});
        if (ptr.down) {
            float best = 1e9f;
            for (Faller* f : world().FindComponents<Faller>()) {
                Vec3 p = f->transform().Position();
                float d = Vec2::Distance({p.x, p.y}, {w.x, w.y});
                if (d < f->radius * 1.2f && d < best) best = d, carried = f;
            }
            if (carried) {
                Vec3 p = carried->transform().Position();
                grabOffset = {p.x - w.x, p.y - w.y};
                carried->held = true;
                carried->velocity = {};
                if (auto* r = carried->gameObject().GetComponent<SpriteRenderer>()) r->sortingOrder = 10;
            }
        }
        if (carried && ptr.held) {
            Vec3 p = carried->transform().Position();
            carried->transform().SetPosition({w.x + grabOffset.x, w.y + grabOffset.y, p.z});
        }
        if (carried && (ptr.up || !ptr.held)) {
            carried->held = false;
            if (auto* r = carried->gameObject().GetComponent<SpriteRenderer>()) r->sortingOrder = 2;
            carried = nullptr;
        }
    }
};

void BuildArt() {
    Art::Gradient("demo/sky", {24, 10}, Color::Hex(0x5BB8F0), Color::Hex(0xD8F1FF));
    Art::Compose("demo/ground", {24, 2.4f}, {0.5f, 1}, [](Canvas& c) {
        c.RoundRect({0, 0, 24, 2.4f}, 0.3f,
                    Paint::VerticalGradient(Color::Hex(0x7CCB5A), Color::Hex(0x4E9A3A)));
        for (int i = 0; i < 24; ++i)
            c.Ellipse({i + 0.5f, 2.3f}, {0.6f, 0.18f}, Paint::Solid(Color::Hex(0x8FDA6A)));
    });
    Art::Circle("demo/sun", 1.8f,
                Paint::Solid(Color::Hex(0xFFD447)).WithOutline(Color::Hex(0xF5A623), 0.08f));
    Art::Compose("demo/cloud", {3, 1.4f}, {0.5f, 0.5f}, [](Canvas& c) {
        Paint white = Paint::Solid(Color::Hex(0xFFFFFF, 0.95f));
        c.Ellipse({0.9f, 0.55f}, {0.8f, 0.45f}, white);
        c.Circle({1.6f, 0.8f}, 0.6f, white);
        c.Ellipse({2.2f, 0.55f}, {0.75f, 0.42f}, white);
    });
    Art::Compose("demo/crate", {2.6f, 1.8f}, {0.5f, 0}, [](Canvas& c) {
        Color wood = Color::Hex(0xC98A4B), dark = Color::Hex(0x7A4A22);
        c.RoundRect({0, 0, 2.6f, 1.8f}, 0.12f, Paint::Solid(wood).WithOutline(dark, 0.08f));
        c.Line({0.15f, 0.15f}, {2.45f, 1.65f}, 0.12f, dark);
        c.Rectangle({0.1f, 0.85f, 2.4f, 0.1f}, Paint::Solid(dark));
    });
    Art::Compose("demo/house", {3, 3.2f}, {0.5f, 0}, [](Canvas& c) {
        c.RoundRect({0.3f, 0, 2.4f, 1.9f}, 0.08f,
                    Paint::Solid(Color::Hex(0xF4E1C1)).WithOutline(Color::Hex(0x9C7A52), 0.06f));
        c.Polygon({{0, 1.8f}, {3, 1.8f}, {1.5f, 3.15f}},
                  Paint::Solid(Color::Hex(0xD9534F)).WithOutline(Color::Hex(0x8E2E2B), 0.07f));
        c.RoundRect({1.1f, 0, 0.8f, 1.2f}, 0.35f, Paint::Solid(Color::Hex(0x8B5A2B)));
        c.Circle({1.75f, 0.6f}, 0.06f, Paint::Solid(Color::Hex(0xFFD447)));
        c.Emoji("🌼", {0.6f, 0.3f}, 0.55f);
        c.Emoji("🌷", {2.4f, 0.3f}, 0.55f, 10);
    });
    Art::Ellipse("demo/pond", {2.4f, 0.8f},
                 Paint::Solid(Color::Hex(0x3C8DD9)).WithOutline(Color::Hex(0x2B6CB0), 0.06f));
    Art::Ellipse("demo/pond_mask", {2.2f, 0.7f}, Paint::Solid(Color::White()));
}

GameObject& Sprite(World& w, const char* name, const engine::Sprite& s, Vec3 pos, int layer, int order = 0) {
    GameObject& o = w.CreateObject(name);
    o.transform().SetPosition(pos);
    auto& r = o.AddComponent<SpriteRenderer>(s);
    r.sortingLayer = layer;
    r.sortingOrder = order;
    return o;
}

void BuildScene(World& world) {
    BuildArt();
    GameObject& camObj = world.CreateObject("Main Camera");
    camObj.tag = "MainCamera";
    camObj.transform().SetPosition({0, 0, -10});
    camObj.AddComponent<Camera>();

    Sprite(world, "sky", *Art::Get("demo/sky"), {0, 0, 5}, SortingLayer::Background);
    Sprite(world, "sun", *Art::Get("demo/sun"), {-6, 3.2f, 4}, SortingLayer::Background, 1);
    Sprite(world, "cloud", *Art::Get("demo/cloud"), {-3.6f, 3.4f, 4}, SortingLayer::Background, 2);
    Sprite(world, "cloud2", *Art::Get("demo/cloud"), {4.5f, 2.8f, 4}, SortingLayer::Background, 2)
        .transform()
        .SetLocalScale({0.7f, 0.7f, 1});
    Sprite(world, "ground", *Art::Get("demo/ground"), {0, kGroundTop, 0}, SortingLayer::Default);
    Sprite(world, "house", *Art::Get("demo/house"), {-5.2f, kGroundTop - 0.1f, 0}, SortingLayer::Default, 1);
    GameObject& crate = Sprite(world, "crate", *Art::Get("demo/crate"), {2.2f, kGroundTop - 0.05f, 0},
                               SortingLayer::Default, 1);
    Faller::crate = {crate.transform().Position().x - 1.3f, kGroundTop, 2.6f, 1.75f};

    // A pond whose fish shows only inside the water.
    Sprite(world, "pond", *Art::Get("demo/pond"), {-1.2f, -4.2f, 0}, SortingLayer::Default, 1);
    GameObject& mask = world.CreateObject("pond_mask");
    mask.transform().SetPosition({-1.2f, -4.2f, 0});
    mask.AddComponent<SpriteMask>(*Art::Get("demo/pond_mask"), 1);
    GameObject& fish =
        Sprite(world, "fish", Art::Emoji("🐟", 0.9f), {-0.6f, -4.45f, 0}, SortingLayer::Default, 2);
    fish.GetComponent<SpriteRenderer>()->maskInteraction = MaskMode::VisibleInside;
    fish.GetComponent<SpriteRenderer>()->maskGroup = 1;

    const char* animals[] = {"🐵", "🐧", "🐰", "🐭", "🐮", "🐻"};
    for (int i = 0; i < 6; ++i) {
        GameObject& a = Sprite(world, "animal", Art::Emoji(animals[i], 1.3f),
                               {0.6f + i * 0.75f, 1.0f + i * 0.9f, 0}, SortingLayer::Items, 2);
        a.name = std::string("animal_") + std::to_string(i);
        a.AddComponent<Faller>().radius = 0.6f;
        if (i == 3) a.GetComponent<SpriteRenderer>()->flipX = true;
    }
    GameObject& title = world.CreateObject("title");
    title.transform().SetPosition({0, 4.3f, 0});
    auto& t = title.AddComponent<TextLabel>("Little Homes");
    t.fontSize = 0.6f;
    t.color = Color::Hex(0x1D3557);
    world.CreateObject("dragger").AddComponent<Dragger>();
}

}  // namespace

int RunDemo(bool headless, const std::string& screenshotPath) {
    World world;
    if (headless) {
        HeadlessPlatform platform(world);
        BuildScene(world);
        // Let everything land, then carry the mouse to the left of the crate.
        platform.StepSeconds(2.0);
        Camera* cam = Camera::Main();
        GameObject* mouse = world.Find("animal_3");
        Vec3 from = cam->WorldToScreenPoint(mouse->transform().Position());
        platform.pointer().Down(from);
        platform.StepFrame();
        for (int i = 1; i <= 20; ++i) {
            platform.pointer().Move(Vec2{from.x, from.y} + Vec2{-260.0f, 200.0f} * (i / 20.0f));
            platform.StepFrame();
        }
        if (screenshotPath.empty()) return 0;
        if (!SaveScreenshot(world, screenshotPath)) return 1;
        std::printf("screenshot %s\n", screenshotPath.c_str());
        return 0;
    }
    SdlPlatform window;
    if (!window.Open(world)) return 1;
    world.MakeCurrent();
    BuildScene(world);
    while (window.RunFrame(world)) {
    }
    if (!screenshotPath.empty()) window.Screenshot(world, screenshotPath);
    return 0;
}

}  // namespace app
