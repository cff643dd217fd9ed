/*
 * Keeps a pool of particles, steps them through their lives and turns them into draw items.
 * LateUpdate hands the frame time to Simulate, which runs Advance: live particles move and die
 * first, then the elapsed time is cut into windows at cycle ends, and EmitWindow and FireBursts
 * call EmitOne for the births due in them. Play resets the cycle clock, the fractional carry and
 * the burst counters together, because the windows build on all three. Positions are kept in the
 * emitter's axes or the world's, and CollectDraws converts to match.
 */
#include "engine/anim/particle_emitter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

namespace {
Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
constexpr float kPrewarmStep = 1.0f / 30.0f;
constexpr float kPrewarmLimit = 20.0f;  // seconds
// Ages are float sums of frame times, which fall short of the exact total
// (60 steps of 1/60 give less than 1); a life ends within this much of its end.
constexpr float kAgeSlack = 1e-5f;
}  // namespace

// ---------------------------------------------------------------- gradient

ColorGradient::ColorGradient(std::vector<Key> keys) : keys_(std::move(keys)) {
    // Stable, so keys with equal times keep the order given and form a hard colour step.
    std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

Color ColorGradient::Evaluate(float t) const {
    if (keys_.empty()) return Color::White();
    if (t <= keys_.front().time) return keys_.front().color;
    if (t >= keys_.back().time) return keys_.back().color;
    for (size_t i = 1; i < keys_.size(); ++i) {
        // The first key at or after t ends the segment: with keys at 0.2 and 0.6, t = 0.3 blends a
        // quarter of the way.
        if (t <= keys_[i].time) {
            const Key& a = keys_[i - 1];
            const Key& b = keys_[i];
            const float span = b.time - a.time;
            return span > 0 ? Color::Lerp(a.color, b.color, (t - a.time) / span) : b.color;
        }
    }
    // A NaN t fails all the comparisons above and ends here.
    return keys_.back().color;
}

// ---------------------------------------------------------------- control

void ParticleEmitter::OnCreate() {
    // XOR with a constant keeps the seeds of different sequence numbers different. A SetSeed made
    // before this call is overwritten.
    random_.Seed(0x9E3779B97F4A7C15ull ^ gameObject().Sequence());
}

void ParticleEmitter::OnEnable() {
    if (playOnEnable) Play();
}

void ParticleEmitter::OnDisable() {
    playing_ = emitting_ = false;
    particles_.clear();
}

// Runs before emission and at the start of each step, so changes to maxParticles or bursts take
// effect while playing. Lowering the limit cuts particles from the back of the list, the latest
// added. FireBursts indexes burstsFired_ by burst, so the two sizes must agree.
void ParticleEmitter::EnsurePool() {
    const auto cap = static_cast<size_t>(std::max(0, maxParticles));
    if (particles_.capacity() < cap) particles_.reserve(cap);
    if (particles_.size() > cap) particles_.resize(cap);
    if (burstsFired_.size() != bursts.size()) burstsFired_.assign(bursts.size(), 0);
}

void ParticleEmitter::Play() {
    // A one-shot that has stopped emitting but still shows particles passes this test and starts a
    // new cycle; its old particles stay.
    if (playing_ && emitting_) return;
    EnsurePool();
    playing_ = emitting_ = true;
    started_ = false;
    cycleTime_ = 0;
    rateCarry_ = 0;
    std::fill(burstsFired_.begin(), burstsFired_.end(), 0);
    haveLastOrigin_ = false;
}

void ParticleEmitter::Stop() {
    // Advance keeps moving the live particles, as that part does not look at these flags. With
    // playing_ false its finishing branch is not reached, so stopAction does not follow a Stop().
    playing_ = emitting_ = false;
}

void ParticleEmitter::Clear() {
    particles_.clear();
}

void ParticleEmitter::Emit(int count) {
    if (count <= 0) return;
    EnsurePool();
    const Frame f = CurrentFrame();
    for (int i = 0; i < count; ++i) {
        if (!EmitOne(0, f.origin, f)) break;
        // EmitOne has just appended the particle, so back() is the right one. The mark makes the
        // next Advance skip its move once.
        particles_.back().fresh = true;
    }
}

// ---------------------------------------------------------------- simulation

ParticleEmitter::Frame ParticleEmitter::CurrentFrame() const {
    Frame f;
    const Transform& t = transform();
    f.origin = t.Position();
    f.rotation = t.Rotation();
    f.scale = t.LossyScale();
    f.uniformScale = 0.5f * (std::fabs(f.scale.x) + std::fabs(f.scale.y));
    if (space == SimulationSpace::World) {
        f.gravity = gravity;
    } else {
        // Gravity pulls down the screen whatever the emitter's turn and size.
        const Vec3 g = f.rotation.Inverse() * Vec3{gravity.x, gravity.y, 0};
        // Drawing multiplies local positions by the scale, so gravity is divided by it first: -10
        // at a y scale of 2 becomes -5 here and shows as -10 again. A zero scale gives zero
        // gravity instead of a division by zero.
        f.gravity = {f.scale.x != 0 ? g.x / f.scale.x : 0.0f, f.scale.y != 0 ? g.y / f.scale.y : 0.0f};
    }
    return f;
}

// Creates one particle already `age` seconds old; false means the pool is full, and callers stop
// trying. The origin counts in world space only. The order of the random draws is part of the
// result: moving, adding or skipping one changes what a given seed produces.
bool ParticleEmitter::EmitOne(float age, Vec3 origin, const Frame& f) {
    if (static_cast<int>(particles_.size()) >= maxParticles) return false;
    Particle p{};
    const float dirDeg = angle + (spread > 0 ? random_.Range(-0.5f * spread, 0.5f * spread) : 0.0f);
    Vec2 dir{std::cos(dirDeg * mathf::kDeg2Rad), std::sin(dirDeg * mathf::kDeg2Rad)};
    Vec2 offset{};
    if (radius > 0) {
        // The square root spreads births evenly over the area: a draw of 0.25 gives half the
        // radius, and that inner circle holds a quarter of the area.
        const float r = radius * std::sqrt(random_.Value());
        const float a = random_.Range(0.0f, 2.0f * mathf::kPi);
        offset = {r * std::cos(a), r * std::sin(a)};
    }
    if (box.x > 0) offset.x += random_.Range(-0.5f * box.x, 0.5f * box.x);
    if (box.y > 0) offset.y += random_.Range(-0.5f * box.y, 0.5f * box.y);
    float speed = startSpeed.Draw(random_);
    p.size = startSize.Draw(random_);
    if (space == SimulationSpace::World) {
        const Vec3 d = f.rotation * Vec3{dir.x, dir.y, 0};
        dir = {d.x, d.y};
        // World particles take the emitter's turn and scale once, at birth, so later changes to
        // the emitter leave them alone. Speed and size use the mean of the absolute x and y
        // scales: 2 and -4 give 3.
        p.position = origin + f.rotation * Vec3::Scale(f.scale, Vec3{offset.x, offset.y, 0});
        speed *= f.uniformScale;
        p.size *= f.uniformScale;
    } else {
        p.position = {offset.x, offset.y, 0};
    }
    p.velocity = dir * speed;
    // The floor keeps the age / lifetime division in CollectDraws away from zero.
    p.lifetime = std::max(1e-4f, lifetime.Draw(random_));
    p.rotation = startRotation.Draw(random_);
    p.spin = rotationSpeed.Draw(random_);
    p.color =
        startColor == startColorAlt ? startColor : Color::Lerp(startColor, startColorAlt, random_.Value());
    p.age = 0;
    p.fresh = false;
    if (age > 0) Move(p, age, f.gravity);
    particles_.push_back(p);
    return true;
}

void ParticleEmitter::Move(Particle& p, float dt, Vec2 g) const {
    p.velocity += g * dt;
    if (drag > 0) p.velocity *= std::max(0.0f, 1.0f - drag * dt);
    p.position.x += p.velocity.x * dt;
    p.position.y += p.velocity.y * dt;
    p.rotation += p.spin * dt;
    p.age += dt;
}

// Fires the repeats that have come due by `to`. The count already fired gives the next due time:
// time 0.2, interval 0.1 and two fired give 0.4. Counting before emission means a repeat is used
// up even if the pool is full.
void ParticleEmitter::FireBursts(double from, double to, Vec3 originFrom, Vec3 originTo, const Frame& f) {
    for (size_t b = 0; b < bursts.size(); ++b) {
        const ParticleBurst& burst = bursts[b];
        // The minimum step makes `at` grow, so a burst with cycles 0 reaches the cycle's end and
        // leaves the loop.
        const double step = std::max(1e-3f, burst.interval);
        for (;;) {
            const int k = burstsFired_[b];
            if (burst.cycles > 0 && k >= burst.cycles) break;
            const double at = burst.time + step * k;
            // The small tolerance lets a burst fire in the window that ends on its time despite
            // rounding. One due at the cycle's end does not fire.
            if (at > to + 1e-9 || at >= CycleDuration()) break;
            ++burstsFired_[b];
            const int n = static_cast<int>(std::lround(std::max(0.0f, burst.count.Draw(random_))));
            const double span = to - from;
            // An empty window, as used for the bursts at time 0, has no span to divide by and
            // takes originTo.
            const auto w = static_cast<float>(span > 0 ? std::clamp((at - from) / span, 0.0, 1.0) : 1.0);
            const Vec3 origin = Vec3::Lerp(originFrom, originTo, w);
            const auto age = static_cast<float>(std::max(0.0, to - at));
            for (int i = 0; i < n; ++i)
                if (!EmitOne(age, origin, f)) break;
        }
    }
}

void ParticleEmitter::EmitWindow(double from, double to, Vec3 originFrom, Vec3 originTo, const Frame& f) {
    const double span = to - from;
    if (span <= 0) return;
    // Births spread evenly through the window so a stream has no frame-sized gaps.
    if (rateOverTime > 0) {
        const double owed = rateCarry_ + rateOverTime * span;
        const auto n = static_cast<int>(std::floor(owed));
        for (int k = 0; k < n; ++k) {
            // The carry is the part of the next particle already earned. At rate 10 with carry
            // 0.5, a 0.1 s window owes 1.5: one is born 0.05 s in, and 0.5 is carried on.
            const double born = from + (k + 1 - rateCarry_) / rateOverTime;
            const auto w = static_cast<float>(std::clamp((born - from) / span, 0.0, 1.0));
            if (!EmitOne(static_cast<float>(std::max(0.0, to - born)), Vec3::Lerp(originFrom, originTo, w),
                         f))
                break;
        }
        // Subtracts n even when the pool filled up, so dropped births are not made up for later.
        rateCarry_ = owed - n;
    }
    FireBursts(from, to, originFrom, originTo, f);
}

void ParticleEmitter::Advance(float dt) {
    EnsurePool();
    const Frame f = CurrentFrame();
    if (dt > 0) {
        // Old particles move before new ones are added, because EmitOne has already moved a
        // newborn by its age and a second move would put it ahead.
        for (Particle& p : particles_) {
            if (p.fresh) {
                p.fresh = false;
                continue;
            }
            Move(p, dt, f.gravity);
        }
        // An infinite lifetime fails this test, so such particles stay until they are cleared.
        particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                        [](const Particle& p) { return p.age + kAgeSlack >= p.lifetime; }),
                         particles_.end());
    } else {
        for (Particle& p : particles_) p.fresh = false;
    }

    if (playing_ && emitting_) {
        const Vec3 here = space == SimulationSpace::World ? f.origin : Vec3{};
        // Without a previous position, as after Play, the path starts here, so no births are
        // strewn from a stale place.
        const Vec3 before = haveLastOrigin_ && space == SimulationSpace::World ? lastOrigin_ : here;
        if (!started_) {
            started_ = true;
            FireBursts(0, 0, here, here, f);
        } else if (dt > 0) {
            double from = cycleTime_;
            double left = dt;
            const double total = dt;
            Vec3 o0 = before;
            // One step may cross cycle ends: with duration 1, a 0.3 s step from 0.9 runs 0.9 to
            // 1.0 and then 0 to 0.2. Each window gets its share of the emitter's path, here the
            // first third and the rest.
            while (left > 0 && emitting_) {
                const double room = CycleDuration() - from;
                const double take = std::min(left, room);
                const Vec3 o1 = Vec3::Lerp(before, here, static_cast<float>((total - left + take) / total));
                EmitWindow(from, from + take, o0, o1, f);
                o0 = o1;
                left -= take;
                from += take;
                if (from >= CycleDuration() - 1e-9) {
                    if (looping) {
                        from = 0;
                        // The counters must be cleared before the bursts at time 0 fire; those
                        // then count as fired, so the next window does not repeat them. rateCarry_
                        // is kept, so the stream runs on across the seam.
                        std::fill(burstsFired_.begin(), burstsFired_.end(), 0);
                        FireBursts(0, 0, o1, o1, f);
                    } else {
                        emitting_ = false;
                    }
                }
            }
            cycleTime_ = from;
        }
        lastOrigin_ = here;
        haveLastOrigin_ = true;
    }

    // Particles added by Emit() also hold this back until they die.
    if (playing_ && !emitting_ && particles_.empty()) {
        playing_ = false;
        if (stopAction == StopAction::Disable) gameObject().SetActive(false);
    }
}

void ParticleEmitter::Simulate(float dt) {
    if (prewarm && looping && playing_ && emitting_ && !started_) {
        // Long enough for the oldest particle a steady stream shows, and a whole cycle of bursts.
        const float span = std::min(kPrewarmLimit, std::max(duration, lifetime.max));
        // Sets started_, so prewarming runs once per Play, and fires the bursts at time 0 before
        // the clock moves. With duration 5 and a longest life of 8, about 240 steps follow; an
        // infinite life is cut to the limit.
        Advance(0);
        for (float t = 0; t < span; t += kPrewarmStep) Advance(kPrewarmStep);
    }
    Advance(dt);
}

void ParticleEmitter::LateUpdate() {
    Simulate(world().time().deltaTime);
}

// ---------------------------------------------------------------- drawing

void ParticleEmitter::CollectDraws(std::vector<DrawItem>& out) const {
    if (particles_.empty()) return;
    const Transform& t = transform();
    const Vec3 origin = t.Position();
    const Quat rot = t.Rotation();
    const Vec3 scale = t.LossyScale();
    const float turn = t.EulerZ();
    const bool local = space == SimulationSpace::Local;
    const bool sizeCurve = !sizeOverLife.Empty();
    const bool tint = !colorOverLife.Empty();
    out.reserve(out.size() + particles_.size());
    for (const Particle& p : particles_) {
        // An infinite life stays at 0, so the curve and gradient hold their first value.
        const float life = std::isinf(p.lifetime) ? 0.0f : mathf::Clamp01(p.age / p.lifetime);
        const float size = p.size * (sizeCurve ? sizeOverLife.Evaluate(life) : 1.0f);
        DrawItem& d = out.emplace_back();
        d.sprite = sprite;
        d.color = tint ? Multiply(p.color, colorOverLife.Evaluate(life)) : p.color;
        d.sortingLayer = sortingLayer;
        d.order = order;
        d.maskMode = maskInteraction;
        d.maskGroup = maskGroup;
        if (local) {
            d.position = origin + rot * Vec3::Scale(scale, p.position);
            // Keeps the particle at the emitter's depth even if the rotation tilts the offset out
            // of the plane.
            d.position.z = origin.z;
            d.rotationZ = p.rotation + turn;
            d.scale = {size * std::fabs(scale.x), size * std::fabs(scale.y)};
        } else {
            d.position = {p.position.x, p.position.y, origin.z};
            d.rotationZ = p.rotation;
            // EmitOne has already put the emitter's scale into p.size, so scaling here would count
            // it twice.
            d.scale = {size, size};
        }
    }
}

}  // namespace engine
