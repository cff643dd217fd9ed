#include "content/art/monkey.h"

#include <string>

namespace monkey_art {
namespace {

using engine::Canvas;
using engine::Color;
using engine::Paint;
using engine::Vec2;

constexpr float kW = 2.6f;

// The glyph stands on the bottom edge of the picture, a little tilted for a pose.
void Body(Canvas& c, float tilt, float dx = 0) {
    c.Emoji("🐒", {kW * 0.5f + dx, kHeight * 0.5f}, kHeight, tilt);
}

const engine::Sprite& Pose(const char* name, std::function<void(Canvas&)> draw) {
    return engine::Art::Compose(std::string("monkey:") + name, {kW, kHeight + 0.6f}, {0.5f, 0},
                                std::move(draw));
}

}  // namespace

const engine::Sprite& Idle() {
    return Pose("idle", [](Canvas& c) { Body(c, 0); });
}

const engine::Sprite& Run(int frame) {
    if (frame == 0)
        return Pose("run0", [](Canvas& c) {
            // Dust kicked up behind (the glyph faces left, so behind is right).
            c.Circle({kW - 0.35f, 0.18f}, 0.14f, Paint::Solid(Color(0.9f, 0.8f, 0.6f, 0.7f)));
            c.Circle({kW - 0.15f, 0.3f}, 0.1f, Paint::Solid(Color(0.9f, 0.8f, 0.6f, 0.5f)));
            Body(c, 8, -0.05f);
        });
    return Pose("run1", [](Canvas& c) {
        c.Circle({kW - 0.25f, 0.12f}, 0.1f, Paint::Solid(Color(0.9f, 0.8f, 0.6f, 0.6f)));
        Body(c, -4, 0.05f);
    });
}

const engine::Sprite& Catch() {
    return Pose("catch", [](Canvas& c) {
        Body(c, 4);
        // Wide eyes of surprise: two sparkles over the head.
        c.Emoji("✨", {kW * 0.5f - 0.6f, kHeight + 0.25f}, 0.45f);
    });
}

const engine::Sprite& Happy() {
    return Pose("happy", [](Canvas& c) {
        Body(c, -6);
        c.Emoji("💛", {kW * 0.5f - 0.75f, kHeight + 0.2f}, 0.45f, -15);
        c.Emoji("💛", {kW * 0.5f + 0.7f, kHeight + 0.3f}, 0.38f, 15);
    });
}

const engine::Sprite& Sad() {
    return Pose("sad", [](Canvas& c) {
        Body(c, 10, 0.05f);
        // A tear and a cold little cloud of breath.
        c.Emoji("💧", {kW * 0.5f - 0.55f, kHeight * 0.62f}, 0.35f, 10);
        c.Emoji("💦", {kW * 0.5f + 0.8f, kHeight + 0.25f}, 0.45f, 0);
    });
}

std::shared_ptr<const engine::AnimatorController> Controller() {
    static std::shared_ptr<const engine::AnimatorController> shared = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddState("idle")
            .With(engine::Motion::Squash(0.03f, 1.6f))
            .ShowSprite(&Idle())
            .SpriteOn("m_Monkey_Body/body");
        c->AddState("run")
            .With(engine::Motion::Hop(0.16f, 0.3f))
            .With(engine::Motion::Tilt(3, 0.3f))
            .ShowFrames({&Run(0), &Run(1)}, 0.15f)
            .SpriteOn("m_Monkey_Body/body");
        c->AddState("catch")
            .With(engine::Motion::Squash(0.08f, 0.2f, 1))
            .ShowSprite(&Catch())
            .SpriteOn("m_Monkey_Body/body");
        c->AddState("collect")
            .With(engine::Motion::Hop(0.35f, 0.45f, 4))
            .ShowSprite(&Happy())
            .SpriteOn("m_Monkey_Body/body");
        c->AddState("idle_Happy")
            .With(engine::Motion::Hop(0.15f, 0.5f))
            .ShowSprite(&Happy())
            .SpriteOn("m_Monkey_Body/body");
        c->AddState("sad")
            .With(engine::Motion::Shake(0.035f, 0.18f))
            .ShowSprite(&Sad())
            .SpriteOn("m_Monkey_Body/body");
        c->AddAnyStateTransition("idle", "_idle_B");
        c->AddAnyStateTransition("run", "_run_B");
        c->AddAnyStateTransition("catch", "_catch_On");
        c->AddAnyStateTransition("idle", "_catch_Off");
        c->AddAnyStateTransition("collect", "_collect");
        c->AddAnyStateTransition("sad", "_sad");
        c->AddAnyStateTransition("idle_Happy", "_idle_Happy");
        // After the happy hops the monkey stays pleased until the weather turns.
        c->AddExitTransition("collect", "idle_Happy");
        return c;
    }();
    return shared;
}

}  // namespace monkey_art
