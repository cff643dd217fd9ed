/*
 * Steps a particle emitter through a headless world and checks births, lifetimes, shapes,
 * movement, the pool limit and drawing, down to pixels of a rendered frame. The fixture's emitter
 * is already playing when a test begins, so tests that emit by hand stop it first. The first frame
 * of playback only starts the clock: a burst at time 0 fires on it, but a rate gives nothing yet.
 * That is why many tests step one frame before they measure seconds.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/anim/particle_emitter.h"
#include "engine/platform/sdl/sdl_screenshot.h"
#include "engine/render/art.h"
#include "engine/render/camera.h"
#include "tests/headless_fixture.h"

namespace {

using engine::ParticleBurst;
using engine::ParticleEmitter;
using engine::Vec3;

class ParticlesTest : public HeadlessTest {
protected:
    // Must stay declared before ps, which is built from it.
    engine::GameObject& obj = Make("fx");
    ParticleEmitter& ps = obj.AddComponent<ParticleEmitter>();  // plays on enable, like a scene's emitter

    // A steady stream that outlives the test.
    void Stream(float rate) {
        ps.rateOverTime = rate;
        // Nothing dies and no cycle ends within a test at these values, so the live count equals
        // the number born, unless a test then shortens either one.
        ps.lifetime = 100;
        ps.duration = 100;
    }
    // A one-shot burst and nothing else.
    void OneShot(float count, engine::RandomRange life, float duration = 1) {
        // With no rate the burst is the only source, and with looping off it comes once.
        ps.rateOverTime = 0;
        ps.looping = false;
        ps.duration = duration;
        ps.lifetime = life;
        ps.bursts = {ParticleBurst{0, count}};
    }
    std::vector<engine::DrawItem> Draws() const {
        std::vector<engine::DrawItem> out;
        ps.CollectDraws(out);
        return out;
    }
};

TEST_F(ParticlesTest, RateOverTimeEmitsItsCountEachSecond) {
    Stream(10);
    Frames(1);  // the first step starts the clock
    EXPECT_EQ(ps.ParticleCount(), 0);
    Seconds(1);
    EXPECT_EQ(ps.ParticleCount(), 10);
    Seconds(2.5);
    EXPECT_EQ(ps.ParticleCount(), 35);
    EXPECT_EQ(static_cast<int>(Draws().size()), 35);
}

TEST_F(ParticlesTest, ARateKeepsItsCountAcrossShortCycles) {
    Stream(10);
    // Four cycles of 2.5 make 10 in one second; dropping the half each time would give 8.
    ps.duration = 0.25f;  // 2.5 particles a cycle: the halves carry over
    Frames(1);
    Seconds(1);
    EXPECT_EQ(ps.ParticleCount(), 10);
}

TEST_F(ParticlesTest, AStreamSpreadsItsBirthsThroughTheFrame) {
    Stream(600);  // ten a frame
    ps.startSpeed = 1;
    Frames(2);
    ASSERT_EQ(ps.ParticleCount(), 10);
    float lowest = 1, highest = 0;
    for (const auto& p : ps.Particles()) {
        lowest = std::min(lowest, p.position.y);
        highest = std::max(highest, p.position.y);
    }
    // At speed 1 a frame covers about 0.0167 units. The ten births are a tenth of a frame apart,
    // so the oldest has flown nine tenths of that, 0.015, and the youngest almost nothing.
    EXPECT_LT(lowest, 0.002f);
    EXPECT_GT(highest, 0.014f);  // the first of the frame has flown most of it
}

TEST_F(ParticlesTest, AOneShotBurstLivesItsLifetimeThenTheEmitterIsFinished) {
    // Lifetimes run from 0.2 to 0.6 s and the cycle lasts 1 s. The readings at about 0.15, 0.65
    // and 1.05 s fall before the first death, after the last one and after the cycle's end.
    OneShot(20, {0.2f, 0.6f});
    Frames(1);
    EXPECT_EQ(ps.ParticleCount(), 20);
    EXPECT_TRUE(ps.IsAlive());
    Seconds(0.15);
    EXPECT_EQ(ps.ParticleCount(), 20);
    Seconds(0.5);
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_TRUE(ps.IsAlive());  // its 1 s cycle is still running
    EXPECT_TRUE(ps.IsPlaying());
    Seconds(0.4);
    EXPECT_FALSE(ps.IsAlive());
    EXPECT_FALSE(ps.IsPlaying());
    Seconds(2);
    EXPECT_EQ(ps.ParticleCount(), 0);  // one burst only
}

TEST_F(ParticlesTest, LoopingBurstsRepeatEachCycleAndRepeatsWithinOne) {
    ps.rateOverTime = 0;
    ps.lifetime = 100;
    ps.duration = 0.5f;
    // The fields are time, count, number of firings and interval, so the second burst gives one
    // particle at 0.1, 0.2 and 0.3 s.
    ps.bursts = {ParticleBurst{0, 5}, ParticleBurst{0.1f, 1, 3, 0.1f}};
    Frames(1);
    EXPECT_EQ(ps.ParticleCount(), 5);
    Seconds(0.45);  // the three repeats at 0.1, 0.2, 0.3
    EXPECT_EQ(ps.ParticleCount(), 8);
    Seconds(0.5);  // the next cycle: 5 + 3 more
    EXPECT_EQ(ps.ParticleCount(), 16);
}

TEST_F(ParticlesTest, StopEndsEmissionAndLiveParticlesFinish) {
    Stream(60);
    ps.lifetime = 0.5f;
    Seconds(1);
    const int live = ps.ParticleCount();
    // At 60 a second and 0.5 s of life the stream settles near 30 live particles.
    ASSERT_GT(live, 25);
    ps.Stop();
    EXPECT_FALSE(ps.IsPlaying());
    EXPECT_TRUE(ps.IsAlive());
    Frames(1);
    EXPECT_LE(ps.ParticleCount(), live);
    Seconds(0.5);
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_FALSE(ps.IsAlive());
    ps.Play();
    Frames(1);
    Seconds(0.25);
    // The new run gives 60 x 0.25 = 15, and none is old enough to have died.
    EXPECT_EQ(ps.ParticleCount(), 15);
}

TEST_F(ParticlesTest, ClearRemovesEveryParticleAndEmissionGoesOn) {
    Stream(60);
    Seconds(0.5);
    ASSERT_GT(ps.ParticleCount(), 0);
    ps.Clear();
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_TRUE(Draws().empty());
    // Clear leaves the clock running, so no starting frame is needed and 0.5 s gives the full 30.
    Seconds(0.5);
    EXPECT_EQ(ps.ParticleCount(), 30);
}

TEST_F(ParticlesTest, EmitWorksStoppedAndThePoolCapsEverything) {
    ps.Stop();
    ps.maxParticles = 50;
    ps.lifetime = 100;
    ps.Emit(30);
    EXPECT_EQ(ps.ParticleCount(), 30);
    const auto* pool = ps.Particles().data();
    // Thirty more would make 60, so the cap of 50 lets only 20 of them in.
    ps.Emit(30);
    EXPECT_EQ(ps.ParticleCount(), 50);
    ps.bursts = {ParticleBurst{0, 80}};
    ps.Play();
    Seconds(1);
    EXPECT_EQ(ps.ParticleCount(), 50);
    EXPECT_EQ(ps.Particles().data(), pool);  // no reallocation: the pool was made once
    ps.Clear();
    // A negative count emits nothing.
    ps.Emit(-3);
    EXPECT_EQ(ps.ParticleCount(), 0);
}

TEST_F(ParticlesTest, WorldSpaceParticlesStayPutAndLocalOnesFollowTheEmitter) {
    for (auto space : {engine::SimulationSpace::World, engine::SimulationSpace::Local}) {
        ps.Stop();
        ps.Clear();
        ps.space = space;
        ps.startSpeed = 0;
        ps.lifetime = 100;
        // A brush leaving marks: move, emit one, move on.
        for (int i = 0; i < 3; ++i) {
            obj.transform().SetPosition({static_cast<float>(i), 2, 0});
            ps.Emit(1);
            Frames(1);
        }
        const auto draws = Draws();
        ASSERT_EQ(draws.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            // World marks stay where they were made, at x 0, 1 and 2. Local ones are drawn
            // relative to the emitter, so all three end up at its last x of 2.
            const float expectX = space == engine::SimulationSpace::World ? static_cast<float>(i) : 2.0f;
            EXPECT_FLOAT_EQ(draws[static_cast<size_t>(i)].position.x, expectX);
            EXPECT_FLOAT_EQ(draws[static_cast<size_t>(i)].position.y, 2.0f);
        }
    }
}

TEST_F(ParticlesTest, GravitySizeAndColourFollowTheParticlesLife) {
    ps.Stop();
    ps.startSpeed = 0;
    ps.lifetime = 1;
    ps.gravity = {0, -10};
    ps.startSize = 2;
    // Size falls in a straight line from full at birth to zero at death, so a start size of 2
    // draws as 1 at half life.
    ps.sizeOverLife = engine::AnimationCurve::Linear(0, 1, 1, 0);
    ps.colorOverLife = engine::ColorGradient::FadeOut(engine::Color::Hex(0xFFCC00));
    ps.sortingLayer = 3;
    ps.order = 7;
    obj.transform().SetPosition({1, 5, -2});
    ps.Emit(1);
    auto d = Draws();
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].position, Vec3(1, 5, -2));
    EXPECT_FLOAT_EQ(d[0].scale.x, 2);
    EXPECT_FLOAT_EQ(d[0].color.a, 1);
    EXPECT_EQ(d[0].sortingLayer, 3);
    EXPECT_EQ(d[0].order, 7);
    Frames(1);  // born by a call: it holds still this frame
    Seconds(0.5);
    d = Draws();
    ASSERT_EQ(d.size(), 1u);
    EXPECT_NEAR(d[0].position.y, 5 - 0.5 * 10 * 0.25, 0.1);  // fell about g t^2 / 2
    EXPECT_NEAR(d[0].scale.x, 1, 0.02);
    EXPECT_NEAR(d[0].color.a, 0.5, 0.02);
    // The fade touches alpha only; green stays at 0xCC / 255 = 0.8.
    EXPECT_NEAR(d[0].color.g, 0.8, 1e-3);
    Seconds(0.5);
    EXPECT_EQ(ps.ParticleCount(), 0);
}

TEST_F(ParticlesTest, GravityPullsDownTheScreenWhateverTheEmittersTurnAndSize) {
    for (float turn : {0.0f, 90.0f, 200.0f}) {
        ps.Stop();
        ps.Clear();
        ps.startSpeed = 0;
        ps.lifetime = 10;
        ps.gravity = {0, -10};
        obj.transform().SetPosition({0, 0, 0});
        obj.transform().SetEulerZ(turn);
        // If gravity were treated as a local vector, the turn would swing it sideways and the
        // uneven scale would stretch it.
        obj.transform().SetLocalScale({2, 0.5f, 1});
        ps.Emit(1);
        Frames(1);
        Seconds(0.5);
        const auto d = Draws();
        ASSERT_EQ(d.size(), 1u);
        EXPECT_NEAR(d[0].position.x, 0, 1e-4) << turn;
        // The fall is summed frame by frame: 10 x (1/60)^2 x (1 + 2 + ... + 30) = 1.29, slightly
        // more than the 1.25 of a smooth fall.
        EXPECT_NEAR(d[0].position.y, -1.29, 0.01) << turn;
    }
}

TEST_F(ParticlesTest, AWorldSpaceStreamFillsThePathOfAMovingEmitter) {
    Stream(600);  // ten a frame
    ps.space = engine::SimulationSpace::World;
    ps.startSpeed = 0;
    // Starts the clock with the emitter at the origin, which gives the next frame's births a path
    // to be spread along.
    Frames(1);
    obj.transform().SetPosition({1, 0, 0});
    Frames(1);
    ASSERT_EQ(ps.ParticleCount(), 10);
    std::vector<float> xs;
    for (const auto& p : ps.Particles()) xs.push_back(p.position.x);
    // Sorted so that the spacing check does not depend on the order of particles in the pool.
    std::sort(xs.begin(), xs.end());
    // Ten births along a move of 1 unit land 0.1 apart, from 0.1 to 1.0.
    EXPECT_NEAR(xs.front(), 0.1f, 1e-3);
    EXPECT_NEAR(xs.back(), 1.0f, 1e-3);
    for (size_t i = 1; i < xs.size(); ++i) EXPECT_NEAR(xs[i] - xs[i - 1], 0.1f, 1e-3);
}

TEST_F(ParticlesTest, ShapesPlaceBirthsInACircleOrALineAndMarksCanStayForEver) {
    ps.Stop();
    ps.startSpeed = 0;
    ps.lifetime = std::numeric_limits<float>::infinity();
    ps.radius = 0.5f;
    ps.Emit(100);
    for (const auto& p : ps.Particles()) EXPECT_LE(Vec3::Distance(p.position, {}), 0.5f + 1e-5f);
    ps.Clear();
    ps.radius = 0;
    // The box is centred on the emitter, so a width of 16 reaches from -8 to 8, and no height
    // keeps y at 0.
    ps.box = {16, 0};  // a line across the top of the screen
    ps.Emit(200);
    float lo = 0, hi = 0;
    for (const auto& p : ps.Particles()) {
        EXPECT_EQ(p.position.y, 0.0f);
        lo = std::min(lo, p.position.x);
        hi = std::max(hi, p.position.x);
    }
    EXPECT_LT(lo, -7.0f);
    EXPECT_GT(hi, 7.0f);
    EXPECT_GE(lo, -8.0f);
    EXPECT_LE(hi, 8.0f);
    Seconds(60);
    EXPECT_EQ(ps.ParticleCount(), 200);
    // A finite age divided by an infinite lifetime is 0, which fits the full alpha expected after
    // a minute.
    EXPECT_FLOAT_EQ(Draws().front().color.a, 1.0f);
}

TEST_F(ParticlesTest, DirectionConeAndRotationShapeTheSpray) {
    ps.Stop();
    ps.angle = 0;  // to the right
    // The spread is the whole cone, so directions stay within 30 degrees on either side.
    ps.spread = 60;
    ps.startSpeed = {1, 2};
    ps.rotationSpeed = 90;
    ps.lifetime = 10;
    ps.Emit(200);
    for (const auto& p : ps.Particles()) {
        const float a = std::atan2(p.velocity.y, p.velocity.x) * engine::mathf::kRad2Deg;
        EXPECT_LE(std::fabs(a), 30.001f);
        EXPECT_GE(p.velocity.Magnitude(), 0.999f);
        EXPECT_LE(p.velocity.Magnitude(), 2.001f);
    }
    // The emitter turned a quarter to the left: local particles turn with it.
    obj.transform().SetEulerZ(90);
    Frames(1);
    Seconds(1);
    for (const auto& d : Draws()) {
        // The slowest particle at the edge of the cone rises 1 x cos 30, about 0.866, in one
        // second.
        EXPECT_GT(d.position.y, 0.85f);
        // A quarter turn from the emitter plus one second of spin at 90 degrees a second.
        EXPECT_NEAR(d.rotationZ, 90 + 90, 0.5);
    }
}

TEST_F(ParticlesTest, SwitchingOnPlaysTheBurstAndOffClearsIt) {
    OneShot(12, 1);
    ps.Clear();
    // Switching off and on restarts playback, so the burst fires with the settings made above.
    obj.SetActive(false);
    EXPECT_FALSE(ps.IsPlaying());
    obj.SetActive(true);  // a pooled star burst switched on
    EXPECT_TRUE(ps.IsPlaying());
    Frames(1);
    EXPECT_EQ(ps.ParticleCount(), 12);
    obj.SetActive(false);
    EXPECT_EQ(ps.ParticleCount(), 0);

    ps.playOnEnable = false;
    obj.SetActive(true);
    Frames(1);
    EXPECT_FALSE(ps.IsPlaying());
    EXPECT_EQ(ps.ParticleCount(), 0);
}

TEST_F(ParticlesTest, AFinishedOneShotCanSwitchItsObjectOff) {
    OneShot(5, 0.3f, 0.5f);
    ps.stopAction = engine::StopAction::Disable;
    obj.SetActive(false);
    obj.SetActive(true);
    // The particles died at 0.3 s, but the 0.5 s cycle is still running, so the object has to stay
    // on.
    Seconds(0.45);
    EXPECT_TRUE(obj.ActiveSelf());
    Seconds(0.2);
    EXPECT_FALSE(obj.ActiveSelf());  // free again for the pool
}

TEST_F(ParticlesTest, PlayAgainAfterTheCycleEndedFiresAFreshBurst) {
    OneShot(4, 2, 0.2f);  // particles outlive the cycle
    Frames(1);
    Seconds(0.3);
    ASSERT_FALSE(ps.IsEmitting());
    ASSERT_EQ(ps.ParticleCount(), 4);
    // Play begins a new cycle without clearing the pool. The first four live for 2 s, so they are
    // counted along with the four new ones.
    ps.Play();  // a second blow of the hammer
    Frames(1);
    EXPECT_EQ(ps.ParticleCount(), 8);
}

TEST_F(ParticlesTest, ScaledTimeDrivesTheSimulation) {
    Stream(60);
    ps.lifetime = 0.5f;
    Frames(1);
    world.time().timeScale = 0;
    Seconds(1);
    EXPECT_EQ(ps.ParticleCount(), 0);
    world.time().timeScale = 0.5f;
    // One second at half speed is 0.5 s for the emitter: 60 x 0.5 = 30 births, the oldest just
    // short of its lifetime.
    Seconds(1);
    EXPECT_EQ(ps.ParticleCount(), 30);
}

TEST_F(ParticlesTest, PrewarmStartsAStreamFullAndTheSeedRepeatsTheRun) {
    ps.Stop();
    ps.rateOverTime = 20;
    ps.lifetime = 1;
    ps.duration = 2;
    ps.prewarm = true;
    ps.spread = 90;
    ps.SetSeed(7);
    ps.Play();
    Frames(1);
    // Twenty a second, each living 1 s, hold about 20 at once; the tolerance covers one at the
    // edge of birth or death.
    EXPECT_NEAR(ps.ParticleCount(), 20, 1);
    const auto first = ps.Particles();

    ps.Stop();
    ps.Clear();
    // Set before Play, so the prewarmed births draw on the same random sequence as in the first
    // run.
    ps.SetSeed(7);
    ps.Play();
    Frames(1);
    ASSERT_EQ(ps.Particles().size(), first.size());
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(ps.Particles()[i].velocity, first[i].velocity);
}

}  // namespace

namespace {

// The emitter's draw items through the real renderer, headless.
TEST_F(HeadlessTest, ParticlesShowInTheRenderedFrameTintedAndWhereTheyAre) {
    constexpr int W = 320, H = 180;  // 18 pixels a world unit at the default camera
    platform.SetScreenSize(W, H);
    auto& camObj = Make("Main Camera");
    camObj.tag = "MainCamera";
    camObj.transform().SetPosition({0, 0, -10});
    camObj.AddComponent<engine::Camera>().backgroundColor = engine::Color::Black();

    auto& fx = Make("sparkles");
    fx.transform().SetPosition({2, 1, 0});
    auto& ps = fx.AddComponent<ParticleEmitter>();
    ps.Stop();
    ps.sprite =
        &engine::Art::Rectangle("anim_test_dot", {1, 1}, engine::Paint::Solid(engine::Color::White()));
    // Both colours are set alike, so the tint is red whichever of them the particle takes.
    ps.startColor = ps.startColorAlt = engine::Color::Hex(0xFF0000);
    ps.startSpeed = 0;
    ps.Emit(1);

    auto at = [&](const engine::Image& img, float x, float y) {
        // Image rows count downwards, so world y is subtracted: world (2, 1) is read at pixel
        // (196, 72).
        return img.ColorAt(static_cast<int>(W / 2 + x * 18), static_cast<int>(H / 2 - y * 18));
    };
    engine::Image img;
    ASSERT_TRUE(engine::RenderWorldImage(world, img, W, H));
    EXPECT_NEAR(at(img, 2, 1).r, 1, 0.02);
    EXPECT_NEAR(at(img, 2, 1).g, 0, 0.02);
    // The point mirrored in both axes has to show the black background.
    EXPECT_NEAR(at(img, -2, -1).r, 0, 0.02);

    // Rendering again without the particle shows that the red pixel came from it and from nothing
    // else in the scene.
    ps.Clear();
    ASSERT_TRUE(engine::RenderWorldImage(world, img, W, H));
    EXPECT_NEAR(at(img, 2, 1).r, 0, 0.02);
    engine::Art::Clear();
}

}  // namespace
