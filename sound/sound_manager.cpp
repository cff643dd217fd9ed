#include "sound/sound_manager.h"

#include "engine/core/world.h"
#include "scene/game_trace.h"

SoundManager* SoundManager::insta = nullptr;

const char* ToString(ESound s) {
    static const char* const names[kESoundCount] = {"s_None",
                                                    "s_FingerHelp",
                                                    "s_SideButton_On",
                                                    "s_SideButton_Off",
                                                    "Panel_On_Screen",
                                                    "Panel_Off_Screen",
                                                    "s_Collision",
                                                    "s_Fail",
                                                    "s_Think_Cloud",
                                                    "s_Item_OnScreen",
                                                    "s_Item_OffScreen",
                                                    "s_Magic_1",
                                                    "s_Magic_2_banan",
                                                    "s_Pers_Trebble",
                                                    "s_Item_To_Resp",
                                                    "s_Item_Taken",
                                                    "s_Busket_OnScreen",
                                                    "s_Bidon_OnScreen",
                                                    "s_Bidon_OffScreen",
                                                    "s_Seno_OnScreen",
                                                    "s_HoneyBucket_OnScreen",
                                                    "s_Busket_OffScreen"};
    const int i = static_cast<int>(s);
    return (i >= 0 && i < kESoundCount) ? names[i] : "?";
}

const char* ToString(EMusic m) {
    static const char* const names[kEMusicCount] = {"none",  "mainMenu", "choose", "game1", "game2",
                                                    "game3", "game4",    "game5",  "game6"};
    const int i = static_cast<int>(m);
    return (i >= 0 && i < kEMusicCount) ? names[i] : "?";
}

void SoundManager::RegisterMethods(engine::MethodBuilder<SoundManager>& m) {
    m.Routine("ISoundsFade", &SoundManager::ISoundsFade);
}

void SoundManager::OnDestroy() {
    if (insta == this) insta = nullptr;
}

void SoundManager::Initwake() {
    insta = this;
}

const engine::AudioClip* SoundManager::ClipFor(ESound s) const {
    for (const CSound& row : m_sounds)
        if (row._sound == s) return row._audioClip;
    return nullptr;
}

void SoundManager::PlaySound(const engine::AudioClip*, engine::Component*) {}
void SoundManager::PlaySound(ESound, engine::Component*) {}
void SoundManager::PlaySoundLoop(const engine::AudioClip*, engine::Component*) {}
void SoundManager::PlaySoundLoop(ESound, engine::Component*) {}
void SoundManager::PlaySoundLoop_2(const engine::AudioClip*, engine::Component*) {}
void SoundManager::PlaySoundLoop_3(const engine::AudioClip*, engine::Component*) {}
void SoundManager::StopSoundLoop() {}
void SoundManager::StopSoundLoop_2() {}
void SoundManager::StopSoundLoop_3() {}
void SoundManager::PlayLoopClip(engine::AudioSource*, int, const engine::AudioClip*, bool) {}
void SoundManager::StopLoop(engine::AudioSource*, int) {}
void SoundManager::StartTrack(EMusic, EMusic) {}
engine::Routine SoundManager::IAudioFade(bool) {
    co_return;
}

void SoundManager::SoundFading(bool _value) {
    if (_value)
        StartRoutine("ISoundsFade");
    else
        StopRoutine("ISoundsFade");
}

engine::Routine SoundManager::ISoundsFade() {
    co_return;
}
void SoundManager::SetDefaulVolume() {}

void Play_Sound_On_Enable::OnEnable() {
    if (SoundManager::insta) SoundManager::insta->PlaySound(a_sound, this);
}
