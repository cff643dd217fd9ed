/*
 * Turns requests for sounds and music into calls on five audio sources. Initwake sets insta and
 * notes the music volume that later rises return to, so it has to run before the first fade.
 * Effects are looked up in m_sounds, or in m_variants for PlayVaried, and the three loop channels
 * share PlayLoopClip and StopLoop. StartTrack picks a clip and leaves the volume to IAudioFade.
 * SoundFading runs ISoundsFade, which leaves the effect sources at volume zero, and
 * SetDefaulVolume brings them back.
 */
#include "sound/sound_manager.h"

#include <algorithm>
#include <cmath>

#include "content/audio/sound_bank.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "base/game_trace.h"

SoundManager* SoundManager::insta = nullptr;

void SoundManager::RegisterMethods(engine::MethodBuilder<SoundManager>& m) {
    // SoundFading starts and stops this routine by name, so the string here must stay equal to the
    // ones used there.
    m.Routine("ISoundsFade", &SoundManager::ISoundsFade);
}

// A world that goes away destroys its components without OnDestroy.
SoundManager::~SoundManager() {
    OnDestroy();
}

void SoundManager::OnDestroy() {
    if (insta == this) insta = nullptr;
}

void SoundManager::Initwake() {
    insta = this;
    // The source's own volume becomes the full level for music; without a source the default
    // stays.
    if (m_Music) m_audioVolume = m_Music->Volume();
}

const engine::AudioClip* SoundManager::ClipFor(ESound s) const {
    for (const CSound& row : m_sounds)
        if (row._sound == s) return row._audioClip;
    return nullptr;
}

namespace {
std::string ClipName(const engine::AudioClip* c) {
    return c ? c->Name() : std::string();
}
}  // namespace

void SoundManager::PlaySound(const engine::AudioClip* _sound, engine::Component*) {
    if (!_sound || !m_Sound_One) return;
    GameTrace::Emit("sound", {{"name", _sound->Name()}});
    m_Sound_One->PlayOneShot(_sound);
}

void SoundManager::PlaySound(ESound _sound, engine::Component*) {
    for (const CSound& row : m_sounds) {
        if (row._sound != _sound) continue;
        // A first row without a clip keeps the sound silent: later rows for the same value are not
        // tried.
        if (row._audioClip && m_Sound_One) {
            GameTrace::Emit("sound", {{"name", ToString(_sound)}});
            m_Sound_One->PlayOneShot(row._audioClip);
        }
        return;  // only the first row counts
    }
}

// Both lists are indexed by the sound's value and grow together, so PlayVaried needs to check only
// one of them: value 7 makes each at least 8 long. Setting variants again replaces the clips but
// keeps the play count.
void SoundManager::SetVariants(ESound _sound, std::vector<const engine::AudioClip*> clips) {
    const size_t i = static_cast<size_t>(_sound);
    if (m_variants.size() <= i) m_variants.resize(i + 1);
    if (variantPlays_.size() <= i) variantPlays_.resize(i + 1, 0);
    m_variants[i] = std::move(clips);
}

void SoundManager::PlayVaried(ESound _sound, engine::Component* who) {
    const size_t i = static_cast<size_t>(_sound);
    if (i >= m_variants.size() || m_variants[i].empty() || !m_Sound_One) {
        PlaySound(_sound, who);
        return;
    }
    const std::vector<const engine::AudioClip*>& v = m_variants[i];
    const int n = static_cast<int>(v.size());
    // Counted before the clip is checked, so an empty variant uses up its turn.
    const int k = variantPlays_[i]++;
    const int top = std::min(3, n);
    // The first n plays go up through the list, later ones go round the last top entries. With 5
    // clips, plays 0 to 4 pick 0 to 4, then play 5 picks 5 - 3 + 0 = 2, followed by 3, 4 and 2
    // again. With 2 clips, top is 2 and both simply alternate.
    const int pick = k < n ? k : n - top + (k - n) % top;
    const engine::AudioClip* clip = v[static_cast<size_t>(pick)];
    if (!clip) return;
    GameTrace::Emit("sound", {{"name", ToString(_sound)}, {"variant", pick}});
    m_Sound_One->PlayOneShot(clip);
}

// With replace false, a channel that is already playing keeps its loop; with true, the new clip
// takes over. A missing clip changes nothing in either case.
void SoundManager::PlayLoopClip(engine::AudioSource* channel, int number, const engine::AudioClip* clip,
                                bool replace) {
    if (!channel || !clip) return;
    if (!replace && channel->IsPlaying()) return;
    // Switched off first so that switching on again starts the new clip.
    channel->SetEnabled(false);
    channel->SetClip(clip);
    channel->SetEnabled(true);  // loops from here: the channel plays when enabled
    GameTrace::Emit("loop", {{"channel", number}, {"clip", clip->Name()}, {"on", true}});
}

void SoundManager::StopLoop(engine::AudioSource* channel, int number) {
    if (!channel || !channel->IsPlaying()) return;
    // The name is copied before the clip is taken away, since the trace below still needs it.
    const std::string name = ClipName(channel->Clip().get());
    channel->SetEnabled(false);
    channel->SetClip(engine::AudioClipPtr{});
    GameTrace::Emit("loop", {{"channel", number}, {"clip", name}, {"on", false}});
}

void SoundManager::PlaySoundLoop(const engine::AudioClip* _sound, engine::Component*) {
    PlayLoopClip(m_Sound_Loop, 1, _sound, false);
}

void SoundManager::PlaySoundLoop(ESound _sound, engine::Component*) {
    for (const CSound& row : m_sounds) {
        if (row._sound != _sound) continue;
        // Asked for by value, a loop replaces the one playing, unlike the overloads that take a
        // clip.
        PlayLoopClip(m_Sound_Loop, 1, row._audioClip, true);
        return;
    }
}

void SoundManager::PlaySoundLoop_2(const engine::AudioClip* _sound, engine::Component*) {
    PlayLoopClip(m_Sound_Loop_2, 2, _sound, false);
}
void SoundManager::PlaySoundLoop_3(const engine::AudioClip* _sound, engine::Component*) {
    PlayLoopClip(m_Sound_Loop_3, 3, _sound, false);
}
void SoundManager::StopSoundLoop() {
    StopLoop(m_Sound_Loop, 1);
}
void SoundManager::StopSoundLoop_2() {
    StopLoop(m_Sound_Loop_2, 2);
}
void SoundManager::StopSoundLoop_3() {
    StopLoop(m_Sound_Loop_3, 3);
}

// Collects the group's clips and picks one at random. If the group has no rows or equals
// _lastMusic, the list stays empty and the source keeps its clip, but the fade still runs.
void SoundManager::StartTrack(EMusic _music, EMusic _lastMusic) {
    m_tracks.clear();
    for (const CMusic& row : m_music)
        if (row._music == _music && row._music != _lastMusic) m_tracks.push_back(row._musicClip);
    if (!m_tracks.empty() && m_Music) {
        const float r = world().random().Value();
        // Rounds to the nearest index: with 3 tracks, 0.2 gives 0.4 and so track 0, while 0.8
        // gives 1.6 and so track 2.
        const size_t i = static_cast<size_t>(std::lround(r * static_cast<float>(m_tracks.size() - 1)));
        m_Music->SetClip(m_tracks[std::min(i, m_tracks.size() - 1)]);
    }
    m_group = _music;
    StartRoutine(IAudioFade(true), "IAudioFade");
}

void SoundManager::PrepareTrack(EMusic _music) {
    if (_music != EMusic::none) SoundBank::PrepareMusic(ToString(_music));
}

engine::Routine SoundManager::IAudioFade(bool _rize) {
    if (!m_Music) co_return;
    GameTrace::Emit("music_fade", {{"rise", _rize}});
    // The ramp starts from the present volume, so a fade begun halfway through another doesn't
    // jump.
    const float start = m_Music->Volume();
    const float target = _rize ? m_audioVolume : 0.0f;
    m_Music->SetVolume(start);
    const double t0 = world().time().time;
    co_await engine::NextFrame();
    for (;;) {
        // A duration of zero or less counts as finished at once and avoids the division. With 0.75
        // s, start 0 and target 0.8, t is 0.4 after 0.3 s and the volume 0.32.
        const double t = time_fade_music > 0 ? (world().time().time - t0 + 1e-6) / time_fade_music : 1.0;
        if (t >= 1) break;
        m_Music->SetVolume(start + (target - start) * static_cast<float>(t));
        co_await engine::NextFrame();
    }
    // The loop ends before writing its last value, so the exact target is set here.
    m_Music->SetVolume(target);
    if (_rize) {
        m_Music->Stop();
        m_Music->Play();
        GameTrace::Emit("music", {{"group", ToString(m_group)}, {"clip", ClipName(m_Music->Clip().get())}});
    } else {
        m_Music->Stop();
    }
}

void SoundManager::SoundFading(bool _value) {
    // Stops a fade still running, so two never write the same volumes. With _value false that is
    // all that happens, and the volumes stay where the fade left them.
    StopRoutine("ISoundsFade");
    // A new screen: its successes start low again.
    if (_value) std::fill(variantPlays_.begin(), variantPlays_.end(), 0);
    if (_value) StartRoutine("ISoundsFade");
}

engine::Routine SoundManager::ISoundsFade() {
    engine::AudioSource* const sources[4] = {m_Sound_One, m_Sound_Loop, m_Sound_Loop_2, m_Sound_Loop_3};
    float remembered[4];
    // Remembered so that each source falls in proportion from its own level: at k = 0.6 a source
    // that began at 0.5 is at 0.3. The sources in m_AudioSources get k itself, as if they began at
    // 1.
    for (int i = 0; i < 4; ++i) remembered[i] = sources[i] ? sources[i]->Volume() : 0.0f;
    const double t0 = world().time().time;
    for (;;) {
        const double t = time_fade_sound > 0 ? (world().time().time - t0 + 1e-6) / time_fade_sound : 1.0;
        if (t >= 1) break;
        const float k = 1.0f - static_cast<float>(t);
        for (int i = 0; i < 4; ++i)
            if (sources[i]) sources[i]->SetVolume(remembered[i] * k);
        for (engine::AudioSource* s : m_AudioSources)
            if (s) s->SetVolume(k);
        co_await engine::NextFrame();
    }
    if (m_Sound_One) {
        m_Sound_One->SetVolume(0);
        m_Sound_One->Stop();
    }
    engine::AudioSource* const loops[3] = {m_Sound_Loop, m_Sound_Loop_2, m_Sound_Loop_3};
    for (int i = 0; i < 3; ++i) {
        if (!loops[i]) continue;
        // Set before StopLoop, which returns early for a silent channel; i + 1 is the channel
        // number used in the traces.
        loops[i]->SetVolume(0);
        StopLoop(loops[i], i + 1);
    }
    for (engine::AudioSource* s : m_AudioSources)
        if (s) s->SetVolume(0);
    // The extra sources take part in one fade; they have to be added again for the next.
    m_AudioSources.clear();
}

// Sets 1, not the levels remembered by the fade, and leaves the music source alone.
void SoundManager::SetDefaulVolume() {
    for (engine::AudioSource* s : {m_Sound_One, m_Sound_Loop, m_Sound_Loop_2, m_Sound_Loop_3})
        if (s) s->SetVolume(1);
}

void Play_Sound_On_Enable::OnEnable() {
    // Without a live sound manager the object is switched on silently.
    if (SoundManager::insta) SoundManager::insta->PlaySound(a_sound, this);
}
