// The sound manager on its own: tables, channels, ramps and the switch fade.
#include "sound/sound_manager.h"

#include <map>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "headless_fixture.h"
#include "base/game_trace.h"
#include "scene_fixture.h"

namespace {
// A mono clip holding one constant value, so the level of the mix tells which clip is being heard.
std::shared_ptr<engine::AudioClip> Tone(const char* name, float level, double seconds = 1.0) {
    return engine::AudioClip::FromFloat(
        name, 1, std::vector<float>(static_cast<size_t>(seconds * engine::kAudioSampleRate), level));
}

class SoundTest : public HeadlessTest {
protected:
    SoundManager* snd = nullptr;
    // The fixture owns these clips for the whole test, while the tables and calls below take raw
    // pointers from get(). The levels differ in sign or size so that they cannot be mistaken for
    // one another.
    std::shared_ptr<engine::AudioClip> a = Tone("a", 0.5f), b = Tone("b", -0.5f), c = Tone("c", 0.25f);
    TraceRecorder trace;

    void SetUp() override {
        world.MakeCurrent();
        auto& o = Make("m_sound_manager");
        snd = &o.AddComponent<SoundManager>();
        auto src = [&](const char* n) { return &Make(n, &o).AddComponent<engine::AudioSource>(); };
        snd->m_Music = src("m_Music");
        snd->m_Music->loop = true;
        snd->m_Music->SetVolume(0.6f);
        snd->m_Sound_One = src("m_Sound_One");
        // The loop channels begin disabled with playOnEnable set, so enabling one is enough to
        // start its clip.
        for (auto** l : {&snd->m_Sound_Loop, &snd->m_Sound_Loop_2, &snd->m_Sound_Loop_3}) {
            *l = src("loop");
            (*l)->loop = true;
            (*l)->playOnEnable = true;
            (*l)->SetEnabled(false);
        }
        // Runs last, since it reads the music volume set above and keeps it as the level that
        // later ramps return to.
        snd->Initwake();
    }
    // The mean of the next few mixed frames (a constant clip shows as its level).
    float MixLevel() {
        // Room for 64 stereo frames, two floats each. The value returned is the first channel of
        // the last frame, index 126.
        std::vector<float> out(2 * 64);
        engine::AudioSystem::Of(world).Mix(out.data(), 64);
        return out[out.size() - 2];
    }
};
}  // namespace

TEST_F(SoundTest, InitwakeTakesTheInstanceAndTheMusicVolume) {
    EXPECT_EQ(SoundManager::insta, snd);
    EXPECT_FLOAT_EQ(snd->m_audioVolume, 0.6f);
}

TEST_F(SoundTest, PlaySoundByNameUsesTheFirstRowAndIgnoresMissingOnes) {
    // The table is still empty here, so the lookup finds no row and nothing may play.
    snd->PlaySound(ESound::s_Magic_1);
    EXPECT_EQ(snd->m_Sound_One->OneShotCount(), 0);
    snd->m_sounds = {{"first", ESound::s_Magic_1, a.get()}, {"second", ESound::s_Magic_1, b.get()}};
    snd->PlaySound(ESound::s_Magic_1);
    ASSERT_EQ(snd->m_Sound_One->OneShotCount(), 1);
    EXPECT_NEAR(MixLevel(), 0.5f, 0.05f);  // clip a, not b
    snd->PlaySound(ESound::s_None);
    snd->PlaySound(static_cast<const engine::AudioClip*>(nullptr));
    EXPECT_EQ(snd->m_Sound_One->OneShotCount(), 1);
    // One event for the one sound that played: the failed lookup, s_None and the null clip leave
    // no trace.
    ASSERT_EQ(trace.OfKind("sound").size(), 1u);
    EXPECT_EQ(trace.OfKind("sound")[0].Str("name"), "s_Magic_1");
}

TEST_F(SoundTest, LoopByClipKeepsAPlayingLoopWhileLoopByNameReplacesIt) {
    snd->m_sounds = {{"", ESound::s_Pers_Trebble, c.get()}};
    snd->PlaySoundLoop(a.get());
    ASSERT_TRUE(snd->m_Sound_Loop->IsPlaying());
    // Refused, because clip a is still playing on this channel.
    snd->PlaySoundLoop(b.get());
    EXPECT_EQ(snd->m_Sound_Loop->Clip().get(), a.get());
    snd->PlaySoundLoop(ESound::s_Pers_Trebble);
    EXPECT_EQ(snd->m_Sound_Loop->Clip().get(), c.get());
    EXPECT_TRUE(snd->m_Sound_Loop->IsPlaying());
    snd->StopSoundLoop();
    EXPECT_FALSE(snd->m_Sound_Loop->Enabled());
    EXPECT_EQ(snd->m_Sound_Loop->Clip(), nullptr);
    auto loops = trace.OfKind("loop");
    // Start of a, start of c, and the stop; the refused clip b leaves no event. The stop event
    // still names c although the channel's clip is null afterwards.
    ASSERT_EQ(loops.size(), 3u);
    EXPECT_EQ(loops[2].Str("clip"), "c");
    EXPECT_EQ(std::get<bool>(*loops[2].Get("on")), false);

    // The second and third channels work alike, each on its own.
    snd->PlaySoundLoop_2(a.get());
    snd->PlaySoundLoop_3(b.get());
    EXPECT_TRUE(snd->m_Sound_Loop_2->IsPlaying());
    EXPECT_TRUE(snd->m_Sound_Loop_3->IsPlaying());
    EXPECT_FALSE(snd->m_Sound_Loop->IsPlaying());
    snd->StopSoundLoop_2();
    EXPECT_FALSE(snd->m_Sound_Loop_2->IsPlaying());
    EXPECT_TRUE(snd->m_Sound_Loop_3->IsPlaying());
}

TEST_F(SoundTest, StopLoopOnAnEnabledButSilentChannelKeepsItsClip) {
    snd->m_Sound_Loop->SetClip(a.get());
    snd->m_Sound_Loop->SetEnabled(true);
    snd->m_Sound_Loop->Stop();
    // The stop depends on whether the channel is playing, not on whether it is enabled, so a
    // silent channel is left as it was.
    snd->StopSoundLoop();
    EXPECT_EQ(snd->m_Sound_Loop->Clip().get(), a.get());
}

TEST_F(SoundTest, ThreeTracksPickTheMiddleHalfTheTime) {
    snd->m_music = {{EMusic::game2, a.get()}, {EMusic::game2, b.get()}, {EMusic::game2, c.get()}};
    std::map<const engine::AudioClip*, int> picks;
    const int n = 4000;
    for (int i = 0; i < n; ++i) {
        // The clip is chosen inside the call, before any frame runs, so the loop can read it at
        // once without stepping the world.
        snd->StartTrack(EMusic::game2, EMusic::game1);
        ++picks[snd->m_Music->Clip().get()];
    }
    // The shares match a uniform number from 0 to 2 rounded to the nearest row: the middle row
    // gets 0.5 to 1.5, the outer ones half as much. With 4000 draws the standard deviation is
    // about 0.008, so 0.03 leaves ample room for chance.
    EXPECT_NEAR(picks[b.get()] / double(n), 0.5, 0.03);
    EXPECT_NEAR(picks[a.get()] / double(n), 0.25, 0.03);
    EXPECT_NEAR(picks[c.get()] / double(n), 0.25, 0.03);
}

TEST_F(SoundTest, GroupWithoutRowsKeepsTheClipAndRestartsIt) {
    snd->m_Music->SetClip(a.get());
    // The music table is empty, so no row can replace clip a. The wait below outlasts the ramp of
    // 0.75 seconds, after which the music plays.
    snd->StartTrack(EMusic::game6, EMusic::game5);
    EXPECT_EQ(snd->m_Music->Clip().get(), a.get());
    Seconds(0.8);
    EXPECT_TRUE(snd->m_Music->IsPlaying());
}

TEST_F(SoundTest, MusicRampRisesToFullVolumeThenStartsTheTrack) {
    snd->m_music = {{EMusic::mainMenu, a.get()}};
    snd->m_Music->SetVolume(0);
    snd->StartTrack(EMusic::mainMenu, EMusic::none);
    // Halfway through the 0.75 second ramp: 0.6 * 0.5 = 0.3. The track must still be silent, as it
    // starts only when the ramp ends.
    Seconds(0.375);
    EXPECT_NEAR(snd->m_Music->Volume(), 0.3f, 0.02f);
    EXPECT_FALSE(snd->m_Music->IsPlaying());
    Seconds(0.4);
    EXPECT_FLOAT_EQ(snd->m_Music->Volume(), 0.6f);
    EXPECT_TRUE(snd->m_Music->IsPlaying());
    EXPECT_LT(snd->m_Music->Time(), 0.1);  // started from the beginning at the end of the ramp
    ASSERT_EQ(trace.OfKind("music").size(), 1u);
    EXPECT_EQ(trace.OfKind("music")[0].Str("group"), "mainMenu");

    // Falling: down to silence, then stopped.
    snd->StartRoutine(snd->IAudioFade(false), "IAudioFade");
    Seconds(0.8);
    EXPECT_FLOAT_EQ(snd->m_Music->Volume(), 0.0f);
    EXPECT_FALSE(snd->m_Music->IsPlaying());
}

TEST_F(SoundTest, EffectsFadeOutInAQuarterSecondAndStopTheLoops) {
    snd->m_Sound_One->SetVolume(0.8f);
    snd->PlaySound(a.get());
    snd->PlaySoundLoop(b.get());
    snd->PlaySoundLoop_2(c.get());
    auto& extraObj = Make("extra");
    auto& extra = extraObj.AddComponent<engine::AudioSource>();
    // Sources in this list fade along with the manager's own channels, and the list is emptied
    // when the fade ends.
    snd->m_AudioSources.push_back(&extra);
    snd->SoundFading(true);
    Seconds(0.125);
    // Each source falls from its own starting volume, so at half time 0.8 has become 0.4 and 1.0
    // has become 0.5.
    EXPECT_NEAR(snd->m_Sound_One->Volume(), 0.4f, 0.04f);
    EXPECT_NEAR(snd->m_Sound_Loop->Volume(), 0.5f, 0.05f);
    EXPECT_NEAR(extra.Volume(), 0.5f, 0.05f);
    // Now 0.275 seconds in, just past the end of the fade, where the one-shots and loops are
    // stopped.
    Seconds(0.15);
    EXPECT_FLOAT_EQ(snd->m_Sound_One->Volume(), 0.0f);
    EXPECT_EQ(snd->m_Sound_One->OneShotCount(), 0);
    EXPECT_FALSE(snd->m_Sound_Loop->IsPlaying());
    EXPECT_FALSE(snd->m_Sound_Loop_2->IsPlaying());
    EXPECT_EQ(snd->m_Sound_Loop_2->Clip(), nullptr);
    EXPECT_TRUE(snd->m_AudioSources.empty());
    snd->SetDefaulVolume();
    // The reset goes to full volume, not back to the 0.8 set at the start of this test.
    EXPECT_FLOAT_EQ(snd->m_Sound_One->Volume(), 1.0f);
    EXPECT_FLOAT_EQ(snd->m_Sound_Loop_3->Volume(), 1.0f);
}

TEST_F(SoundTest, FadeStoppedHalfwayLeavesTheLoopsPlaying) {
    snd->PlaySoundLoop(b.get());
    snd->SoundFading(true);
    Seconds(0.1);
    // Cancels at 0.1 of 0.25 seconds, so the step at the end of the fade that stops the loops is
    // not reached. The wait that follows runs well past the time it would have come.
    snd->SoundFading(false);
    Seconds(0.5);
    EXPECT_TRUE(snd->m_Sound_Loop->IsPlaying());
}

TEST_F(SoundTest, PlayOnEnableWaitsForTheManager) {
    // Undoes what SetUp registered, so the component is enabled while there is no manager to play
    // through.
    SoundManager::insta = nullptr;
    snd->m_sounds = {{"", ESound::s_Think_Cloud, a.get()}};
    auto& o = Make("cloud");
    // Inactive while the component is added, so that a_sound is set before the first enable.
    o.SetActive(false);
    o.AddComponent<Play_Sound_On_Enable>().a_sound = ESound::s_Think_Cloud;
    o.SetActive(true);
    EXPECT_EQ(snd->m_Sound_One->OneShotCount(), 0);
    // Switched off first, since only a fresh enable makes the component try again. Initwake puts
    // the instance back in between.
    o.SetActive(false);
    snd->Initwake();
    o.SetActive(true);
    EXPECT_EQ(snd->m_Sound_One->OneShotCount(), 1);
}

TEST_F(GameSceneTest, SameHouseSwitchKeepsTheMusicWhileTheEffectsFade) {
    StartGame("m_Game_1_1");
    RunUntilControl();
    SoundManager* snd = sm->m_sound_manager;
    ASSERT_TRUE(snd->m_Music->IsPlaying());
    const float vol = snd->m_Music->Volume();
    snd->PlaySoundLoop(ESound::s_Pers_Trebble);
    // Drops the events from starting the game, so that whatever is found at the end comes from the
    // switch.
    trace.Clear();
    sm->SwitchScene(sm->m_Game_1_1, sm->m_Game_1_2);
    Seconds(0.3);
    EXPECT_FALSE(snd->m_Sound_Loop->IsPlaying());
    // Checked frame by frame, so a short dip or restart that recovers cannot slip through.
    for (int i = 0; i < 100; ++i) {
        Frames(1);
        ASSERT_TRUE(snd->m_Music->IsPlaying());
        ASSERT_FLOAT_EQ(snd->m_Music->Volume(), vol);
    }
    EXPECT_TRUE(trace.OfKind("music").empty());
    EXPECT_TRUE(trace.OfKind("music_fade").empty());
}

TEST_F(GameSceneTest, HouseChangeFadesTheMusicOutAndStartsTheNewGroup) {
    StartGame();
    RunUntilControl();
    Seconds(0.5);
    SoundManager* snd = sm->m_sound_manager;
    ASSERT_TRUE(snd->m_Music->IsPlaying());
    trace.Clear();
    sm->SwitchScene(sm->m_MainMenu, sm->m_Choose_Section);
    // Halfway down the 0.75 second fade the volume is near half; the bound of 0.6 leaves some
    // slack.
    Seconds(0.375);
    EXPECT_LT(snd->m_Music->Volume(), snd->m_audioVolume * 0.6f);
    RunUntilControl();
    Seconds(0.1);
    auto music = trace.OfKind("music");
    // Exactly one start since the trace was cleared: the new group begins once and the old one is
    // not started again.
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0].Str("group"), "choose");
    EXPECT_TRUE(snd->m_Music->IsPlaying());
    EXPECT_FLOAT_EQ(snd->m_Music->Volume(), snd->m_audioVolume);
}

// A success heard again and again rises through its variants, then goes round
// the highest three; a screen switch starts it low again; a sound without
// variants plays its own clip.
TEST_F(SoundTest, VariedSuccessSoundsRiseThenCircleTheTopAndStartLowOnTheNextScreen) {
    auto d = Tone("d", 0.1f), e = Tone("e", 0.2f);
    snd->SetVariants(ESound::s_Magic_1, {a.get(), b.get(), c.get(), d.get(), e.get()});
    // Returns the variant numbers traced since the last call, oldest first, and clears the trace
    // so each check sees only its own plays. An event without a whole-number variant counts as -1.
    auto played = [&] {
        std::vector<int64_t> v;
        for (const TraceEvent& ev : trace.OfKind("sound")) {
            const TraceValue* k = ev.Get("variant");
            v.push_back(k && std::holds_alternative<int64_t>(*k) ? std::get<int64_t>(*k) : -1);
        }
        trace.Clear();
        return v;
    };
    for (int i = 0; i < 9; ++i) snd->PlayVaried(ESound::s_Magic_1);
    // With five variants the climb runs 0 to 4, then goes back to 5 - 3 = 2 and circles 2, 3, 4.
    EXPECT_EQ(played(), (std::vector<int64_t>{0, 1, 2, 3, 4, 2, 3, 4, 2}));
    EXPECT_EQ(snd->m_Sound_One->OneShotCount(), 9);
    // No frame runs before the next play, so the call itself must reset the climb, not the end of
    // the fade.
    snd->SoundFading(true);
    snd->PlayVaried(ESound::s_Magic_1);
    EXPECT_EQ(played(), (std::vector<int64_t>{0}));
    snd->m_sounds = {{"", ESound::s_Think_Cloud, c.get()}};
    snd->PlayVaried(ESound::s_Think_Cloud);
    ASSERT_EQ(trace.OfKind("sound").size(), 1u);
    EXPECT_EQ(trace.OfKind("sound")[0].Str("name"), "s_Think_Cloud");
}
