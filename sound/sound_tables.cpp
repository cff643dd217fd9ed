/*
 * Looks up clips in the sound bank by the text of their enum value and rebuilds a sound manager's
 * effect and music tables from them. FillSoundTables walks both enums, drops whatever comes back
 * null, then adds variant lists for two effects.
 */
#include "sound/sound_tables.h"

#include "content/audio/sound_bank.h"
#include "engine/audio/audio_clip.h"

// The synthesised bank owns every clip for the whole run; the tables hold raw pointers into it.
const engine::AudioClip* EffectClip(ESound s) {
    if (s == ESound::s_None) return nullptr;
    return SoundBank::Effect(ToString(s)).get();
}

int MusicVariants(EMusic group) {
    return group == EMusic::none ? 0 : SoundBank::VariantCount(ToString(group));
}

const engine::AudioClip* MusicClip(EMusic group, int variant) {
    // Variants count from 0, so a group with three accepts 0, 1 and 2; anything else gives null
    // before the bank is asked.
    if (group == EMusic::none || variant < 0 || variant >= MusicVariants(group)) return nullptr;
    return SoundBank::Music(ToString(group), variant).get();
}

void FillSoundTables(SoundManager& manager) {
    // Each table is emptied before it is filled, so a second call replaces the rows instead of
    // doubling them.
    manager.m_sounds.clear();
    // s_None has no row: passing it plays nothing.
    for (int i = 1; i < kESoundCount; ++i) {
        const ESound s = static_cast<ESound>(i);
        if (const engine::AudioClip* clip = EffectClip(s))
            manager.m_sounds.push_back(CSound{ToString(s), s, clip});
    }
    manager.SetVariants(ESound::s_Magic_1,
                        {NamedClip("placed_1"), NamedClip("placed_2"), NamedClip("placed_3"),
                         NamedClip("placed_4"), NamedClip("placed_5"), NamedClip("placed_6")});
    manager.SetVariants(ESound::s_Item_Taken, {NamedClip("taken_1"), NamedClip("taken_2"),
                                               NamedClip("taken_3"), NamedClip("taken_4")});
    manager.m_music.clear();
    for (int g = 1; g < kEMusicCount; ++g) {
        const EMusic group = static_cast<EMusic>(g);
        // One row per track: the variants of a group all share its EMusic value.
        for (int v = 0; v < MusicVariants(group); ++v)
            if (const engine::AudioClip* clip = MusicClip(group, v))
                manager.m_music.push_back(CMusic{group, clip});
    }
}

const engine::AudioClip* NamedClip(const char* name) {
    return SoundBank::Effect(name).get();
}
