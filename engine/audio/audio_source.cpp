/*
 * Controls one main clip, with a position and a pause state, plus a list of one-shots, and
 * registers itself with the world's AudioSystem. Calls that interrupt sound first run CutMain or
 * CutOneShots, which hand what was being heard to the system as a tail. The cuts read the current
 * clip, position and flags, so they must come before those change.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"

namespace engine {

AudioSource::~AudioSource() {
    Unregister();
}

AudioClipPtr AudioSource::Shared(const AudioClip* clip) {
    if (!clip) return nullptr;
    // The lock gives null when no shared_ptr owns the clip.
    AudioClipPtr p = clip->weak_from_this().lock();
    if (!p) Log::Error("audio: clip '" + clip->Name() + "' is not shared-owned; it cannot be played");
    return p;
}

void AudioSource::OnCreate() {
    system_ = &AudioSystem::Of(world());
    system_->Add(this);
}

void AudioSource::OnDestroy() {
    Unregister();
}

void AudioSource::Unregister() {
    if (system_) system_->Remove(this);
    // Clearing the pointer makes a second call harmless, as when OnDestroy is followed by the
    // destructor.
    system_ = nullptr;
}

void AudioSource::OnEnable() {
    if (playOnEnable && clip_) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::SetClip(AudioClipPtr clip) {
    // Resolved before the comparison, so the made clip is what gets compared and stored. A failed
    // resolve leaves the source without a clip.
    if (clip && clip->IsOnDemand()) clip = clip->Resolve();
    if (clip == clip_) return;
    if (playing_) CutMain();
    playing_ = false;
    // Waiting one-shots keep the source paused.
    if (oneShots_.empty()) paused_ = false;
    pos_ = 0;
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float v) {
    // std::clamp would pass NaN through, so it is turned into silence first.
    volume_ = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled() || !clip_ || clip_->FrameCount() == 0) return;
    if (paused_) {
        UnPause();
        // A paused main clip resumes where it was. If only one-shots were paused, the main clip
        // goes on to start below.
        if (playing_) return;
    }
    if (playing_) {
        CutMain();
        pos_ = 0;
    }
    playing_ = true;
    // Starting mid-clip, as after SetTime, would jump straight to a non-zero sample.
    if (pos_ != 0) rampFromSilence_ = true;
}

void AudioSource::Stop() {
    CutMain();
    CutOneShots();
    oneShots_.clear();
    playing_ = false;
    paused_ = false;
    pos_ = 0;
}

void AudioSource::Pause() {
    if (paused_ || (!playing_ && oneShots_.empty())) return;
    CutMain();
    CutOneShots();
    // Set after the cuts, which do nothing once paused_ is true. playing_ stays set so that
    // UnPause can carry on.
    paused_ = true;
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    rampFromSilence_ = true;
}

void AudioSource::PlayOneShot(AudioClipPtr clip, float volumeScale) {
    if (!IsActiveAndEnabled() || !clip) return;
    // Checked before Resolve, so a silent request does not make a clip.
    if (std::isnan(volumeScale) || volumeScale <= 0.0f) return;
    if (clip->IsOnDemand()) clip = clip->Resolve();
    if (!clip || clip->FrameCount() == 0) return;
    oneShots_.push_back(OneShot{std::move(clip), 0, volumeScale});
}

double AudioSource::Time() const {
    return static_cast<double>(pos_) / kAudioSampleRate;
}

void AudioSource::SetTime(double seconds) {
    // Written as a negation so that NaN also becomes 0. Half a second gives frame 22050.
    if (!(seconds > 0.0)) seconds = 0.0;
    SetTimeSamples(static_cast<size_t>(std::llround(seconds * kAudioSampleRate)));
}

void AudioSource::SetTimeSamples(size_t frame) {
    if (!clip_ || clip_->FrameCount() == 0) {
        pos_ = 0;
        return;
    }
    if (IsPlaying()) {
        CutMain();
        rampFromSilence_ = true;
    }
    // Stops at the last frame, so the position stays inside the clip.
    pos_ = std::min(frame, clip_->FrameCount() - 1);
}

void AudioSource::CutMain() {
    if (system_ && playing_ && !paused_ && clip_ && wasSounding_ && mixGain_ > 0.0f)
        system_->AddTail(clip_, pos_, mixGain_, loop);
}

void AudioSource::CutOneShots() {
    if (!system_ || paused_ || !wasSounding_ || mixGain_ <= 0.0f) return;
    // Copies of one one-shot were heard as one (see the mixer); so is their fade.
    for (size_t i = 0; i < oneShots_.size(); ++i) {
        const OneShot& o = oneShots_[i];
        auto same = [&o](const OneShot& p) { return p.clip == o.clip && p.pos == o.pos; };
        if (std::any_of(oneShots_.begin(), oneShots_.begin() + static_cast<std::ptrdiff_t>(i), same))
            continue;
        // The group leaves one tail at its loudest scale: copies at 0.4, 0.9 and 0.4 give one at
        // 0.9.
        float scale = o.scale;
        for (size_t j = i + 1; j < oneShots_.size(); ++j)
            if (same(oneShots_[j])) scale = std::max(scale, oneShots_[j].scale);
        system_->AddTail(o.clip, o.pos, mixGain_ * scale, false);
    }
}

}  // namespace engine
