// The single player of music and sound effects: one music source, one
// one-shot source and three loop channels. Music is chosen per group and
// changed with a volume ramp; at every screen switch the effects and loops
// fade out and stop so nothing of the old screen carries over.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "base/sound_names.h"
#include "engine/core/routine.h"

namespace engine {
class AudioSource;
class AudioClip;
}  // namespace engine

// One row of the sound table.
struct CSound {
    std::string _name;  // a label for the author; lookups ignore it
    ESound _sound = ESound::s_None;
    const engine::AudioClip* _audioClip = nullptr;
};

// One row of the music table; a group may have several rows.
struct CMusic {
    EMusic _music = EMusic::none;
    const engine::AudioClip* _musicClip = nullptr;
};

class SoundManager : public engine::Component {
    ENGINE_CLASS(SoundManager, engine::Component)
public:
    static SoundManager* insta;

    engine::AudioSource* m_Music = nullptr;
    engine::AudioSource* m_Sound_One = nullptr;
    engine::AudioSource* m_Sound_Loop = nullptr;
    engine::AudioSource* m_Sound_Loop_2 = nullptr;
    engine::AudioSource* m_Sound_Loop_3 = nullptr;
    float m_audioVolume = 1;
    std::vector<CMusic> m_music;
    float time_fade_music = 0.75f;
    std::vector<CSound> m_sounds;
    float time_fade_sound = 0.25f;
    std::vector<const engine::AudioClip*> m_tracks;
    std::vector<engine::AudioSource*> m_AudioSources;
    // Variants of repeated success sounds, by sound value: see PlayVaried.
    std::vector<std::vector<const engine::AudioClip*>> m_variants;

    static void RegisterMethods(engine::MethodBuilder<SoundManager>& m);
    ~SoundManager() override;
    void OnDestroy() override;

    void Initwake();
    // The requesting component is accepted for the callers' convenience and not used.
    void PlaySound(const engine::AudioClip* _sound, engine::Component* who = nullptr);
    void PlaySound(ESound _sound, engine::Component* who = nullptr);
    // A success sound heard again and again (a placed part, a taken item):
    // with variants set it plays them in turn, one step higher each time on
    // a screen, then round its three highest; every switch starts low again.
    // Without variants it is PlaySound.
    void PlayVaried(ESound _sound, engine::Component* who = nullptr);
    void SetVariants(ESound _sound, std::vector<const engine::AudioClip*> clips);
    void PlaySoundLoop(const engine::AudioClip* _sound, engine::Component* who = nullptr);
    void PlaySoundLoop(ESound _sound, engine::Component* who = nullptr);
    void PlaySoundLoop_2(const engine::AudioClip* _sound, engine::Component* who = nullptr);
    void PlaySoundLoop_3(const engine::AudioClip* _sound, engine::Component* who = nullptr);
    void StopSoundLoop();
    void StopSoundLoop_2();
    void StopSoundLoop_3();
    void StartTrack(EMusic _music, EMusic _lastMusic);
    // Has the group's music made ahead (a switch's covered half is time enough).
    void PrepareTrack(EMusic _music);
    engine::Routine IAudioFade(bool _rize);
    void SoundFading(bool _value);
    engine::Routine ISoundsFade();
    void SetDefaulVolume();

    // The clip of the first table row for the value, or nullptr.
    const engine::AudioClip* ClipFor(ESound s) const;

private:
    std::vector<int> variantPlays_;
    void PlayLoopClip(engine::AudioSource* channel, int number, const engine::AudioClip* clip, bool replace);
    void StopLoop(engine::AudioSource* channel, int number);
    EMusic m_group = EMusic::none;  // the group of the track being started
};

// Plays a named effect each time its object is switched on.
class Play_Sound_On_Enable : public engine::Component {
    ENGINE_CLASS(Play_Sound_On_Enable, engine::Component)
public:
    ESound a_sound = ESound::s_None;
    void OnEnable() override;
};
