// CPU particles: sparkles, snow, dust, rain, milk and honey streams, marks
// left on a wall, firework bursts.
//
// Emission runs in cycles of `duration` seconds: particles come at
// rateOverTime per second plus the bursts at their times in the cycle. A
// looping emitter starts the next cycle at once; a one-shot stops emitting at
// the end of its cycle and is finished (IsAlive() false) once its last particle
// has died. Stop() ends emission and lets live particles finish; Clear() removes
// them; Emit(n) adds n particles at once, playing or not.
//
// The emitter steps in LateUpdate (after updates and timed routines) by the
// engine's scaled frame time. The first step after Play() fires the bursts at
// time 0 and starts the clock; particles emitted by a call show where they were
// born in that frame and start moving with the next step.
//
// Particles live in a pool of maxParticles slots allocated once; emission
// beyond it is dropped. Each live particle adds one draw item.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/render/renderable.h"
#include "engine/render/sorting_layer.h"

namespace engine {

// A value drawn uniformly from [min, max] for each particle.
struct RandomRange {
    float min = 0, max = 0;
    constexpr RandomRange() = default;
    constexpr RandomRange(float v) : min(v), max(v) {}  // NOLINT: a constant reads naturally
    constexpr RandomRange(float lo, float hi) : min(lo), max(hi) {}
    float Draw(Random& r) const { return min == max ? min : r.Range(min, max); }
};

// Colour and alpha along a particle's life (0 at birth, 1 at death), straight
// lines between keys; a particle's colour is its start colour times this.
class ColorGradient {
public:
    struct Key {
        float time;
        Color color;
    };
    ColorGradient() = default;
    ColorGradient(Color start, Color end) : keys_{{0, start}, {1, end}} {}
    explicit ColorGradient(std::vector<Key> keys);
    // Full colour that fades out over the life.
    static ColorGradient FadeOut(Color c = Color::White()) { return {c, c.WithAlpha(0)}; }
    Color Evaluate(float t) const;
    bool Empty() const { return keys_.empty(); }

private:
    std::vector<Key> keys_;
};

struct ParticleBurst {
    float time = 0;         // seconds into the cycle
    RandomRange count{10};  // rounded to a whole number of particles
    int cycles = 1;         // times it repeats within one emission cycle (0: until the cycle ends)
    float interval = 0.1f;  // seconds between repeats
};

enum class SimulationSpace : uint8_t {
    Local,  // particles move with the emitter
    World,  // particles stay where they were born when the emitter moves
};

enum class StopAction : uint8_t {
    None,
    Disable,  // switch the emitter's object off when a one-shot has finished
};

class ParticleEmitter : public Renderable {
public:
    struct Particle {
        Vec3 position;  // in the simulation space
        Vec2 velocity;  // units per second
        float age, lifetime;
        float size;      // start size (times the emitter's scale in world space)
        float rotation;  // degrees
        float spin;      // degrees per second
        Color color;     // start colour
        bool fresh;      // emitted by a call this frame: does not move until the next step
    };

    // ---- main
    float duration = 1;  // seconds per emission cycle
    bool looping = true;
    bool playOnEnable = true;
    bool prewarm =
        false;  // a looping emitter starts as if it had been running for a while (snow already falling)
    StopAction stopAction = StopAction::None;
    SimulationSpace space = SimulationSpace::Local;
    int maxParticles = 1000;

    // ---- particles at birth
    RandomRange lifetime{1};       // seconds; may be infinite (marks that stay until Clear)
    RandomRange startSpeed{2};     // units per second
    RandomRange startSize{1};      // multiplies the sprite's own size
    RandomRange startRotation{0};  // degrees
    RandomRange rotationSpeed{0};  // degrees per second
    Color startColor = Color::White();
    Color startColorAlt = Color::White();  // each particle picks a colour between the two

    // ---- over the particle's life
    Vec2 gravity{0, 0};           // world units per second squared
    float drag = 0;               // fraction of the speed lost per second
    AnimationCurve sizeOverLife;  // multiplies the start size; empty keeps it
    ColorGradient colorOverLife;  // multiplies the start colour; empty keeps it

    // ---- emission
    float rateOverTime = 10;  // particles per second while emitting
    std::vector<ParticleBurst> bursts;

    // ---- shape: directions in the emitter's own axes
    float angle = 90;  // degrees of the emission's centre line (90 is up)
    float spread = 0;  // full width in degrees of the cone around it (360: every way)
    float radius = 0;  // particles start anywhere within this circle around the emitter
    Vec2 box{0, 0};    // ... or this rectangle centred on it (a line when one side is 0: snow, rain)

    // ---- look
    const Sprite* sprite = nullptr;
    int sortingLayer = SortingLayer::Default, order = 0;
    // Clipped by the sprite masks of maskGroup, as a sprite renderer can be (paint on a shape).
    MaskMode maskInteraction = MaskMode::None;
    int maskGroup = 0;

    void Play();
    // Stops emitting; live particles finish their lives.
    void Stop();
    void Clear();
    // Emits now, whether playing or not.
    void Emit(int count);
    // Between Play and Stop, and not yet finished.
    bool IsPlaying() const { return playing_; }
    bool IsEmitting() const { return playing_ && emitting_; }
    // Still emitting or still showing particles.
    bool IsAlive() const { return IsEmitting() || !particles_.empty(); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& Particles() const { return particles_; }
    double CycleTime() const { return cycleTime_; }
    // Particle draws are reproducible per emitter; the default seed comes from the object.
    void SetSeed(uint64_t seed) { random_.Seed(seed); }
    // Advances the simulation as one step of dt seconds would (tests, prewarm).
    void Simulate(float dt);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void CollectDraws(std::vector<DrawItem>& out) const override;

private:
    // The emitter's placement, read once per step.
    struct Frame {
        Vec3 origin{};
        Quat rotation{};
        Vec3 scale{1, 1, 1};
        float uniformScale = 1;
        Vec2 gravity{};  // in the simulation space
    };
    Frame CurrentFrame() const;
    double CycleDuration() const { return std::max(1e-3, static_cast<double>(duration)); }
    void EnsurePool();
    bool EmitOne(float age, Vec3 origin, const Frame& f);
    void Move(Particle& p, float dt, Vec2 g) const;
    void Advance(float dt);
    void EmitWindow(double from, double to, Vec3 originFrom, Vec3 originTo, const Frame& f);
    void FireBursts(double from, double to, Vec3 originFrom, Vec3 originTo, const Frame& f);

    std::vector<Particle> particles_;
    std::vector<int> burstsFired_;  // repeats of each burst fired in this cycle
    Random random_;
    bool playing_ = false;
    bool emitting_ = false;
    bool started_ = false;  // the first step after Play has run
    double cycleTime_ = 0;
    double rateCarry_ = 0;  // fractional particles owed by the rate
    Vec3 lastOrigin_{};     // the emitter's world position at the previous step
    bool haveLastOrigin_ = false;
};

}  // namespace engine
