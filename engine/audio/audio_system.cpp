#include "engine/audio/audio_system.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"

namespace engine {

namespace {

uint64_t ClockFrames(const World& w) {
    return static_cast<uint64_t>(std::llround(std::max(0.0, w.time().realTime) * kAudioSampleRate));
}

// Renders one voice; the gain goes from g0 to g1 over rampLen frames, then
// holds g1. Returns false when a non-looping voice reached its end (pos is
// then 0).
bool RenderVoice(const AudioClip& clip, size_t& pos, bool loop, float* out, size_t frames, float g0, float g1,
                 size_t rampLen) {
    const size_t n = clip.FrameCount();
    if (n == 0) return false;
    auto gainAt = [&](size_t i) {
        return i >= rampLen ? g1 : g0 + (g1 - g0) * static_cast<float>(i) / static_cast<float>(rampLen);
    };
    auto mix = [&](size_t off, size_t from, size_t count) {
        const float ga = gainAt(off), gb = gainAt(off + count);
        if (out && (ga != 0.0f || gb != 0.0f)) clip.MixInto(out + 2 * off, from, count, ga, gb);
    };
    size_t off = 0;
    while (off < frames) {
        const size_t k = std::min(frames - off, n - pos);
        const size_t end = off + k;
        if (off < rampLen && end > rampLen) {
            const size_t k1 = rampLen - off;
            mix(off, pos, k1);
            mix(rampLen, pos + k1, k - k1);
        } else {
            mix(off, pos, k);
        }
        pos += k;
        off = end;
        if (pos >= n) {
            pos = 0;
            if (!loop) return false;
        }
    }
    return true;
}

}  // namespace

AudioSystem& AudioSystem::Of(World& world) {
    if (auto* s = world.GetSystem<AudioSystem>()) return *s;
    auto& s = world.AddSystem<AudioSystem>();
    s.clockFrames_ = ClockFrames(world);
    return s;
}

AudioSystem::~AudioSystem() {
    for (AudioSource* s : sources_) s->system_ = nullptr;
    SetOutput(static_cast<AudioOutput*>(nullptr));
}

AudioOutput::~AudioOutput() {
    if (AudioSystem* s = attached_) {
        attached_ = nullptr;
        if (s->output_ == this) s->output_ = nullptr;
    }
}

void AudioSystem::SetOutput(AudioOutput* out) {
    if (out == output_) return;
    if (out && out->attached_ && out->attached_ != this)
        out->attached_->SetOutput(static_cast<AudioOutput*>(nullptr));
    AudioOutput* old = output_;
    output_ = out;
    if (out) out->attached_ = this;
    if (old) {
        old->attached_ = nullptr;
        old->Detached();
    }
    if (owned_ && owned_.get() != out) owned_.reset();
}

void AudioSystem::SetOutput(std::unique_ptr<AudioOutput> out) {
    AudioOutput* raw = out.get();
    SetOutput(raw);
    owned_ = std::move(out);
}

void AudioSystem::Add(AudioSource* s) {
    sources_.push_back(s);
}

void AudioSystem::Remove(AudioSource* s) {
    auto it = std::find(sources_.begin(), sources_.end(), s);
    if (it != sources_.end()) sources_.erase(it);
}

void AudioSystem::AddTail(const AudioClipPtr& clip, size_t pos, float gain, bool loop) {
    tails_.push_back(Tail{clip, pos, gain, kDeclickFrames, loop});
}

void AudioSystem::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
}

void AudioSystem::EndFrame(World& world) {
    const uint64_t now = ClockFrames(world);
    if (paused_) {
        clockFrames_ = now;  // time spent paused is skipped, not caught up
        return;
    }
    const size_t due = now > clockFrames_ ? static_cast<size_t>(now - clockFrames_) : 0;
    clockFrames_ = std::max(clockFrames_, now);
    const size_t n = output_ ? output_->FramesWanted(due) : due;
    if (n == 0) return;
    if (!output_) {
        // Nobody listens (a headless run): the voices go on, unsummed.
        Mix(nullptr, n);
        return;
    }
    buffer_.resize(2 * n);
    Mix(buffer_.data(), n);
    output_->Write(buffer_.data(), n);
}

void AudioSystem::MixSource(AudioSource& s, float* out, size_t frames) {
    const float target = s.mute ? 0.0f : s.volume_;
    float g0 = s.mixGain_;
    if (s.rampFromSilence_) {
        g0 = 0.0f;
        s.rampFromSilence_ = false;
    } else if (!s.wasSounding_) {
        g0 = target;  // nothing was heard: start at the right level at once
    }
    const size_t ramp = kRampFrames;
    if (!s.paused_) {
        if (s.playing_ && s.clip_ && !RenderVoice(*s.clip_, s.pos_, s.loop, out, frames, g0, target, ramp))
            s.playing_ = false;
        // One-shots of one clip at one position (started in the same frame, as
        // when four side buttons slide in together) are heard once, as loud as
        // the loudest of them: copies in phase only add level, +12 dB for four.
        // The copies still run their course, unheard.
        const size_t n = s.oneShots_.size();
        playScale_.assign(n, 0.0f);
        for (size_t i = 0; i < n; ++i) {
            const auto& o = s.oneShots_[i];
            bool copy = false;
            for (size_t j = 0; j < i && !copy; ++j)
                copy = s.oneShots_[j].clip == o.clip && s.oneShots_[j].pos == o.pos;
            if (copy) continue;
            float scale = o.scale;
            for (size_t j = i + 1; j < n; ++j)
                if (s.oneShots_[j].clip == o.clip && s.oneShots_[j].pos == o.pos)
                    scale = std::max(scale, s.oneShots_[j].scale);
            playScale_[i] = scale;
        }
        size_t kept = 0;
        for (size_t i = 0; i < n; ++i) {
            auto& o = s.oneShots_[i];
            const float g = playScale_[i];
            bool alive;
            if (g > 0.0f) {
                alive = RenderVoice(*o.clip, o.pos, false, out, frames, g0 * g, target * g, ramp);
            } else {
                o.pos += frames;
                alive = o.pos < o.clip->FrameCount();
            }
            if (!alive) continue;
            if (kept != i) s.oneShots_[kept] = std::move(o);
            ++kept;
        }
        s.oneShots_.erase(s.oneShots_.begin() + static_cast<std::ptrdiff_t>(kept), s.oneShots_.end());
    }
    s.mixGain_ =
        frames >= ramp ? target : g0 + (target - g0) * static_cast<float>(frames) / static_cast<float>(ramp);
    s.wasSounding_ = s.IsSounding();
}

float AudioSystem::SoftClip(float x) {
    constexpr float knee = 0.9f, room = 1.0f - knee;
    const float a = std::fabs(x);
    if (a <= knee) return x;
    const float y = knee + room * std::tanh((a - knee) / room);
    return x < 0 ? -y : y;
}

void AudioSystem::Mix(float* out, size_t frames) {
    if (out) std::fill(out, out + 2 * frames, 0.0f);
    for (AudioSource* s : sources_)
        if (s->IsActiveAndEnabled()) MixSource(*s, out, frames);
    for (size_t i = 0; i < tails_.size();) {
        Tail& t = tails_[i];
        const size_t m = std::min(frames, t.left);
        const bool alive = RenderVoice(*t.clip, t.pos, t.loop, out, m, t.gain, 0.0f, t.left);
        t.gain *= 1.0f - static_cast<float>(m) / static_cast<float>(t.left);
        t.left -= m;
        if (!alive || t.left == 0) {
            tails_.erase(tails_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    // The limiter: when the sum goes over the threshold the whole mix is turned
    // down at once (no look-ahead, so no added latency) and comes back over
    // ~150 ms, so many sounds together get quieter instead of distorting. The
    // soft clip stays as a safety net.
    static const float release = 1.0f - std::exp(-1.0f / (0.15f * kAudioSampleRate));
    const float master = muted ? 0.0f : std::clamp(masterVolume, 0.0f, 1.0f);
    for (size_t i = 0; out && i < frames; ++i) {
        const float l = out[2 * i] * master, r = out[2 * i + 1] * master;
        const float level = std::max(std::fabs(l), std::fabs(r));
        const float want = level > kLimitThreshold ? kLimitThreshold / level : 1.0f;
        limitGain_ = want < limitGain_ ? want : limitGain_ + (want - limitGain_) * release;
        out[2 * i] = SoftClip(l * limitGain_);
        out[2 * i + 1] = SoftClip(r * limitGain_);
    }
    rendered_ += frames;
}

}  // namespace engine
