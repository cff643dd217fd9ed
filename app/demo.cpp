/*
 * Builds a small playable scene and runs it, either headless with a scripted drag or in a window
 * until the frame loop ends. BuildScene first has BuildArt register the named pictures, then
 * places the objects and gives the animals bodies, colliders and sound. Two components bring it to
 * life: Dragger turns a body kinematic while it is carried and dynamic again on release, and
 * Animal listens for landings only while its body is not kinematic. RunDemo returns 0 on success
 * and 1 when the window does not open or the headless screenshot cannot be saved.
 */
#include "app/demo.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/platform/headless/headless_platform.h"
#include "engine/platform/sdl/sdl_audio.h"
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

// The ground, house, crate and floor are all placed relative to this height, so changing it moves
// them together.
constexpr float kGroundTop = -3.2f;

// A soft wooden "tock": a falling sine with a quick decay.
AudioClipPtr MakeTock() {
    const int n = kAudioSampleRate / 6;
    std::vector<float> samples(static_cast<size_t>(n));
    double phase = 0;
    for (int i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / kAudioSampleRate;
        // The pitch falls evenly from 520 to 260 Hz during the first eighth of a second and then
        // stays there; at 1/16 s it is 390 Hz.
        double freq = 520.0 - 260.0 * std::min(1.0, t * 8);
        // The phase is summed sample by sample, because multiplying the time by a changing
        // frequency would give the wrong pitch.
        phase += 2 * 3.14159265358979 * freq / kAudioSampleRate;
        // The second factor fades the sound in over 2.5 ms, which avoids a click at the start. The
        // first brings it down to about 6 percent after a tenth of a second.
        double env = std::exp(-t * 28) * std::min(1.0, t * 400);
        samples[static_cast<size_t>(i)] = static_cast<float>(0.5 * env * std::sin(phase));
    }
    return AudioClip::FromFloat("demo/tock", 1, std::move(samples));
}

// An animal with a body: it falls, lands on the ground or the crate and
// knocks when it lands hard enough.
struct Animal : Component {
    AudioClipPtr tock;
    float lastVy = 0;
    int knocks = 0;

    void Update() override {
        auto* body = gameObject().GetComponent<Rigidbody2D>();
        if (!body || body->IsKinematic()) return;
        float vy = body->Velocity().y;
        // A hard fall that just stopped: it landed.
        if (lastVy < -2.0f && vy > lastVy * 0.5f) {
            // A body last seen at -6 that is now at -1 has landed, since -1 is above -3; one now
            // at -4 has not. Falls no faster than 2 units a second make no knock.
            ++knocks;
            // Loudness follows the speed of the fall: -4 plays at half volume, -8 or faster at
            // full.
            if (auto* src = gameObject().GetComponent<AudioSource>())
                src->PlayOneShot(tock, std::min(1.0f, -lastVy / 8.0f));
        }
        lastVy = vy;
    }
};

// Mouse or finger picks up the animal under it and carries it; let go, it
// falls again with the speed it was thrown with.
struct Dragger : Component {
    // Not owned; set from the press until the first Update in which the pointer is no longer held.
    Rigidbody2D* carried = nullptr;
    Vec2 grabOffset{}, lastPoint{}, throwVelocity{};

    void Update() override {
        const PointerState& ptr = world().pointer();
        Camera* cam = Camera::Main();
        if (!cam) return;
        Vec3 w3 = cam->ScreenToWorldPoint({ptr.position.x, ptr.position.y, 0});
        Vec2 w{w3.x, w3.y};
        if (ptr.down && !carried) {
            // The mask has only the animals' layer bit set, so the crate, floor and walls cannot
            // be picked up.
            Collider2D* hit = Physics2D::Of(world()).QueryPoint(w, 1 << kAnimalLayer);
            if (hit && (carried = hit->AttachedRigidbody())) {
                Vec3 p = carried->transform().Position();
                // Keeping the distance from the pointer to the body stops the animal from jumping
                // its centre under the finger.
                grabOffset = Vec2{p.x, p.y} - w;
                // A kinematic body is not pulled by gravity while its position is set by hand, and
                // clearing the velocity ends the fall it was in.
                carried->SetBodyType(RigidbodyType2D::Kinematic);
                carried->SetVelocity({});
                // Draws the carried animal over the others, which BuildScene puts at order 2; the
                // release below goes back to that same 2.
                if (auto* r = carried->gameObject().GetComponent<SpriteRenderer>()) r->sortingOrder = 10;
                // The first throw velocity is measured from the grab itself, not from where an
                // earlier drag ended.
                lastPoint = w;
            }
        }
        if (carried && ptr.held) {
            Vec3 p = carried->transform().Position();
            carried->transform().SetPosition({w.x + grabOffset.x, w.y + grabOffset.y, p.z});
            // The floor of one millisecond keeps a frame of zero length from dividing by zero.
            float dt = std::max(world().time().deltaTime, 1e-3f);
            throwVelocity = (w - lastPoint) / dt;
            lastPoint = w;
        }
        // The throw uses the speed of the last held frame, halved: 0.1 units in 1/60 s is 6 units
        // a second, so the animal leaves at 3. The body is made dynamic first so that physics
        // carries that velocity on.
        if (carried && !ptr.held) {
            carried->SetBodyType(RigidbodyType2D::Dynamic);
            carried->SetVelocity(throwVelocity * 0.5f);
            if (auto* r = carried->gameObject().GetComponent<SpriteRenderer>()) r->sortingOrder = 2;
            carried = nullptr;
        }
    }
    static constexpr int kAnimalLayer = 8;
};

// Must run before the Art::Get calls in BuildScene, whose results are dereferenced directly.
void BuildArt() {
    Art::Gradient("demo/sky", {24, 10}, Color::Hex(0x5BB8F0), Color::Hex(0xD8F1FF));
    // The pivot is the middle of the top edge, so an object placed at kGroundTop has its surface
    // at that height. The crate and house use the middle of the bottom edge and stand on their
    // position.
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
    // A little smaller than the pond, so the fish is cut off inside the water's outline.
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
    auto& crateBox = crate.AddComponent<BoxCollider2D>();
    crateBox.size = {2.6f, 1.8f};
    // The sprite's pivot is at its foot but a box is centred on its object, so the box is raised
    // by half of its 1.8 height.
    crateBox.offset = {0, 0.9f};
    GameObject& floor = world.CreateObject("floor");
    // The box is 2 high and centred 1 below kGroundTop, which puts its top edge exactly at the
    // ground's surface.
    floor.transform().SetPosition({0, kGroundTop - 1, 0});
    floor.AddComponent<BoxCollider2D>().size = {40, 2};
    for (float x : {-9.4f, 9.4f}) {  // the screen's sides keep thrown animals in
        GameObject& wall = world.CreateObject("wall");
        // A wall is 1 wide, so the inner faces stand at -8.9 and 8.9.
        wall.transform().SetPosition({x, 0, 0});
        wall.AddComponent<BoxCollider2D>().size = {1, 30};
    }

    // A pond whose fish shows only inside the water.
    Sprite(world, "pond", *Art::Get("demo/pond"), {-1.2f, -4.2f, 0}, SortingLayer::Default, 1);
    GameObject& mask = world.CreateObject("pond_mask");
    mask.transform().SetPosition({-1.2f, -4.2f, 0});
    // Group 1 here must match the fish's maskGroup below, and the position must match the pond's.
    mask.AddComponent<SpriteMask>(*Art::Get("demo/pond_mask"), 1);
    GameObject& fish =
        Sprite(world, "fish", Art::Emoji("🐟", 0.9f), {-0.6f, -4.45f, 0}, SortingLayer::Default, 2);
    fish.GetComponent<SpriteRenderer>()->maskInteraction = MaskMode::VisibleInside;
    fish.GetComponent<SpriteRenderer>()->maskGroup = 1;

    const char* animals[] = {"🐵", "🐧", "🐰", "🐭", "🐮", "🐻"};
    AudioClipPtr tock = MakeTock();
    for (int i = 0; i < 6; ++i) {
        // The animals start on a rising diagonal, from (0.6, 1.0) to (4.35, 5.5). Neighbours are
        // about 1.17 apart, just over the 1.16 of two collider radii, so they begin without
        // overlapping; check this when changing the spacing or the radius.
        GameObject& a = Sprite(world, "animal", Art::Emoji(animals[i], 1.3f),
                               {0.6f + i * 0.75f, 1.0f + i * 0.9f, 0}, SortingLayer::Items, 2);
        // The headless run looks up "animal_3" by this name.
        a.name = std::string("animal_") + std::to_string(i);
        a.layer = Dragger::kAnimalLayer;
        a.AddComponent<Rigidbody2D>().SetFreezeRotation(true);  // animals stay upright
        a.AddComponent<CircleCollider2D>().radius = 0.58f;
        a.AddComponent<AudioSource>();
        a.AddComponent<Animal>().tock = tock;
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
    // Declared first so that it is destroyed last, after the platform, window and sound that work
    // with it.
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
        // One frame with the pointer still, so that Dragger picks the animal up before the pointer
        // moves away.
        platform.StepFrame();
        for (int i = 1; i <= 20; ++i) {
            // Twenty frames of 13 pixels left and 10 up. The pointer is not released afterwards,
            // so the screenshot catches the animal still carried.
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
    SdlAudioOutput sound;
    // Without an audio output nothing is attached and the demo goes on.
    if (sound.Open()) sound.Attach(AudioSystem::Of(world));
    window.onPause = [&sound](bool paused) { sound.SetPaused(paused); };
    window.KeepScreenAwake(true);
    BuildScene(world);
    // The body is empty because RunFrame does the work of a frame and returns false when the loop
    // should end.
    while (window.RunFrame(world)) {
    }
    if (!screenshotPath.empty()) window.Screenshot(world, screenshotPath);
    return 0;
}

}  // namespace app
