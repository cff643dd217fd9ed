#include "sound/sound_tables.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace {
// Until the synthesised bank is in place every clip is a short silence named after what it stands for.
std::shared_ptr<engine::AudioClip> Silent(std::string name, double seconds) {
    const size_t frames = static_cast<size_t>(seconds * engine::kAudioSampleRate);
    return engine::AudioClip::FromFloat(std::move(name), 1, std::vector<float>(frames, 0.0f));
}

struct Store {
    std::vector<std::shared_ptr<engine::AudioClip>> effects;
    std::vector<std::shared_ptr<engine::AudioClip>> music;
    Store() {
        for (int i = 0; i < kESoundCount; ++i)
            effects.push_back(Silent(ToString(static_cast<ESound>(i)), 0.2));
        for (int g = 0; g < kEMusicCount; ++g)
            music.push_back(Silent(std::string("music_") + ToString(static_cast<EMusic>(g)), 2.0));
    }
};
const Store& Clips() {
    static const Store s;
    return s;
}
}  // namespace

const engine::AudioClip* EffectClip(ESound s) {
    const int i = static_cast<int>(s);
    return (i >= 0 && i < kESoundCount) ? Clips().effects[static_cast<size_t>(i)].get() : nullptr;
}

int MusicVariants(EMusic group) {
    return group == EMusic::none ? 0 : 1;
}

const engine::AudioClip* MusicClip(EMusic group, int variant) {
    const int g = static_cast<int>(group);
    if (g <= 0 || g >= kEMusicCount || variant < 0 || variant >= MusicVariants(group)) return nullptr;
    return Clips().music[static_cast<size_t>(g)].get();
}

void FillSoundTables(SoundManager& manager) {
    manager.m_sounds.clear();
    // s_None has no row: passing it plays nothing.
    for (int i = 1; i < kESoundCount; ++i) {
        const ESound s = static_cast<ESound>(i);
        manager.m_sounds.push_back(CSound{ToString(s), s, EffectClip(s)});
    }
    manager.m_music.clear();
    for (int g = 1; g < kEMusicCount; ++g) {
        const EMusic group = static_cast<EMusic>(g);
        for (int v = 0; v < MusicVariants(group); ++v)
            manager.m_music.push_back(CMusic{group, MusicClip(group, v)});
    }
}
