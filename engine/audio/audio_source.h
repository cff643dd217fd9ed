// A component that plays clips: one main clip (looping or not) plus any
// number of one-shots laid over it.
//
// Semantics (the ones the game's sound manager relies on):
// - Play(): starts the clip from its position (0 after a stop or a natural
//   end); on a playing source it restarts from 0; on a paused source it
//   resumes. Without a clip it does nothing.
// - Stop(): stops the main clip AND every one-shot, position back to 0.
//   A switch of screen must leave no sound behind, and a Unity-like Stop
//   silences the whole source.
// - Pause()/UnPause(): hold and resume the main clip and the one-shots.
// - PlayOneShot(clip, scale): plays the clip once over whatever plays, at
//   volume x scale; independent of the main clip, loop, Play and SetClip.
//   A one-shot runs to its end unless the source is stopped, paused or
//   disabled.
// - SetClip() with a different clip stops the main clip (not the one-shots).
//   A clip made on demand is made then (Clip() answers the made one).
// - Disabling the component or deactivating its object stops the source
//   (as Stop). Enabling it again plays the clip if playOnEnable is set.
//   Play and PlayOneShot on a source that is not active and enabled do
//   nothing, so a disabled source is silent and never advances.
// - IsPlaying() is about the main clip only (false while paused);
//   OneShotCount() tells about the one-shots.
// - Volume (0..1) scales the main clip and the one-shots; changes are
//   smoothed over a few milliseconds by the mixer, so per-frame fades and
//   cuts do not click.
//
// Positions advance when the mixer renders (AudioSystem, once a frame), in
// step with the world's unscaled clock.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace engine {

class AudioSystem;

class AudioSource : public Component {
public:
    ~AudioSource() override;

    bool loop = false;
    bool playOnEnable = false;
    bool mute = false;  // silent, but keeps playing and advancing

    const AudioClipPtr& Clip() const { return clip_; }
    void SetClip(AudioClipPtr clip);
    void SetClip(const AudioClip* clip) { SetClip(Shared(clip)); }
    float Volume() const { return volume_; }
    void SetVolume(float v);

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    void PlayOneShot(AudioClipPtr clip, float volumeScale = 1.0f);
    void PlayOneShot(const AudioClip* clip, float volumeScale = 1.0f) {
        PlayOneShot(Shared(clip), volumeScale);
    }

    bool IsPlaying() const { return playing_ && !paused_; }
    bool IsPaused() const { return playing_ && paused_; }
    int OneShotCount() const { return static_cast<int>(oneShots_.size()); }
    // Anything audible or about to be: the main clip or a one-shot.
    bool IsSounding() const { return !paused_ && (playing_ || !oneShots_.empty()); }

    // Position of the main clip.
    double Time() const;
    void SetTime(double seconds);
    size_t TimeSamples() const { return pos_; }
    void SetTimeSamples(size_t frame);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class AudioSystem;
    struct OneShot {
        AudioClipPtr clip;
        size_t pos;
        float scale;
    };
    void Unregister();
    // The owner of a clip made by the AudioClip factories; nullptr (logged) for any other.
    static AudioClipPtr Shared(const AudioClip* clip);
    // Hands what is sounding to the mixer's short fade-out, so cuts do not click.
    void CutMain();
    void CutOneShots();

    AudioSystem* system_ = nullptr;
    AudioClipPtr clip_;
    float volume_ = 1.0f;
    size_t pos_ = 0;
    bool playing_ = false;
    bool paused_ = false;
    float mixGain_ = 0.0f;          // gain at the end of the last rendered block
    bool wasSounding_ = false;      // something was rendered in the last block
    bool rampFromSilence_ = false;  // resuming mid-clip: ramp up instead of starting at full gain
    std::vector<OneShot> oneShots_;
};

}  // namespace engine
