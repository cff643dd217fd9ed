// The sound bank, checked the way an ear would: every clip answers its name,
// nothing clips, effects and music sit in balance, loops have no seam, one-shots
// start and end in silence, nothing is shrill. Set LH_SOUND_DUMP_DIR to also
// write every clip there as a WAV for listening and spectrograms.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "content/audio/sound_bank.h"
#include "content/audio/sound_synth.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/wav_writer.h"
#include "engine/core/world.h"

namespace {

struct Clip {
    std::string name;
    bool loop;
    bool music;
    double targetDb;
    engine::AudioClipPtr clip;
};

std::vector<float> Interleaved(const engine::AudioClip& c) {
    std::vector<float> s(c.FrameCount() * static_cast<size_t>(c.Channels()));
    for (size_t f = 0; f < c.FrameCount(); ++f)
        for (int ch = 0; ch < c.Channels(); ++ch)
            s[f * static_cast<size_t>(c.Channels()) + ch] = c.Sample(f, ch);
    return s;
}

std::vector<Clip> AllClips() {
    std::vector<Clip> out;
    for (const auto& d : synth::EffectDefs())
        out.push_back({d.name, d.loop, false, synth::kEffectLevelDb + d.levelDb, SoundBank::Effect(d.name)});
    for (const auto& g : SoundBank::MusicGroups())
        for (int v = 0; v < SoundBank::VariantCount(g); ++v)
            out.push_back(
                {g + "_" + std::to_string(v), true, true, synth::kMusicLevelDb, SoundBank::Music(g, v)->Resolve()});
    return out;
}

// RMS above about 10 kHz (two cascaded high-passes, 24 dB an octave), in dB.
double AirDb(const std::vector<float>& s, int channels) {
    double sum = 0;
    for (int k = 0; k < channels; ++k) {
        synth::Svf a, b;
        a.Set(10000, 0.7071);
        b.Set(10000, 0.7071);
        for (size_t i = static_cast<size_t>(k); i < s.size(); i += static_cast<size_t>(channels)) {
            const float y = b.Process(a.Process(s[i]).hp).hp;
            sum += static_cast<double>(y) * y;
        }
    }
    return synth::GainToDb(std::sqrt(sum / static_cast<double>(s.size())));
}

}  // namespace

TEST(SynthBankTest, EveryNameTheGameUsesAnswers) {
    SoundBank::PreloadAsync();  // returns at once; the lookups below wait for the bank
    SoundBank::PreloadAsync();
    const auto& sounds = SoundBank::SoundNames();
    ASSERT_EQ(sounds.size(), 22u);
    EXPECT_EQ(sounds.front(), "s_None");
    EXPECT_EQ(sounds.back(), "s_Busket_OffScreen");
    EXPECT_EQ(SoundBank::Effect("s_None"), nullptr);
    for (size_t i = 1; i < sounds.size(); ++i) EXPECT_NE(SoundBank::Effect(sounds[i]), nullptr) << sounds[i];
    EXPECT_TRUE(SoundBank::IsLoop("s_Pers_Trebble"));  // played on a loop channel
    EXPECT_FALSE(SoundBank::IsLoop("s_Magic_1"));

    for (const char* name : {"birds", "moo", "swipe", "banana_drop", "splash", "rain", "thunder", "steps",
                             "saw", "hammer", "axe", "brush", "pop", "firework"})
        EXPECT_NE(SoundBank::Effect(name), nullptr) << name;
    for (const char* loop : {"birds", "rain", "steps", "saw", "brush"})
        EXPECT_TRUE(SoundBank::IsLoop(loop)) << loop;
    EXPECT_EQ(SoundBank::Effect("no_such_sound"), nullptr);
    EXPECT_EQ(SoundBank::Effect(""), nullptr);

    const auto& groups = SoundBank::MusicGroups();
    ASSERT_EQ(groups.size(), 9u);
    EXPECT_EQ(SoundBank::VariantCount("none"), 0);
    EXPECT_EQ(SoundBank::Music("none", 0), nullptr);
    for (size_t g = 1; g < groups.size(); ++g) {
        ASSERT_GE(SoundBank::VariantCount(groups[g]), 2) << groups[g];
        for (int v = 0; v < SoundBank::VariantCount(groups[g]); ++v)
            EXPECT_NE(SoundBank::Music(groups[g], v), nullptr) << groups[g] << v;
        EXPECT_EQ(SoundBank::Music(groups[g], SoundBank::VariantCount(groups[g])), nullptr);
        EXPECT_EQ(SoundBank::Music(groups[g], -1), nullptr);
    }
    EXPECT_EQ(SoundBank::VariantCount("game7"), 0);
    // Made once: the same clip every time.
    EXPECT_EQ(SoundBank::Effect("moo"), SoundBank::Effect("moo"));
    EXPECT_EQ(SoundBank::Effect("s_Magic_1"), SoundBank::Effect("magic"));
}

TEST(SynthBankTest, EveryClipIsCleanBalancedAndSoft) {
    const char* dump = std::getenv("LH_SOUND_DUMP_DIR");
    const float ceiling = synth::DbToGain(-1.0);
    for (const Clip& c : AllClips()) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.clip, nullptr);
        const int ch = c.clip->Channels();
        EXPECT_EQ(ch, c.music ? 2 : 1);
        const std::vector<float> s = Interleaved(*c.clip);
        const size_t frames = c.clip->FrameCount();
        if (dump) engine::WriteWav(std::string(dump) + "/" + c.name + ".wav", *c.clip);

        // Length: effects short, music loops long enough not to nag.
        if (c.music) {
            EXPECT_GE(c.clip->Length(), 12.0);
            EXPECT_LE(c.clip->Length(), 24.0);
        } else {
            // A looping bed (the menu's birds) may run as long as a music loop, so its return is not heard.
            EXPECT_GE(c.clip->Length(), 0.1);
            EXPECT_LE(c.clip->Length(), c.loop ? 24.0 : 8.5);
        }

        // No clipping anywhere.
        const float peak = synth::Peak(s.data(), s.size());
        EXPECT_LE(peak, ceiling);

        // At its loudness target, unless the peak ceiling held it back.
        const double level = synth::GainToDb(synth::GatedRms(s.data(), s.size(), ch));
        if (peak < ceiling * 0.97f)
            EXPECT_NEAR(level, c.targetDb, 0.5);
        else
            EXPECT_LE(level, c.targetDb + 0.5);
        EXPECT_GE(level, c.targetDb - 6.0);

        // No DC (it would thump at every start and stop).
        for (int k = 0; k < ch; ++k) {
            double sum = 0;
            for (size_t f = 0; f < frames; ++f) sum += s[f * ch + k];
            EXPECT_LT(std::fabs(sum / frames), 0.002);
        }

        // Brightness: first-difference RMS over RMS stays low (no hiss, no shrill),
        // and what lies above 10 kHz (hiss on a whoosh, a click on a pluck) stays
        // far under the body of the sound.
        EXPECT_LT(synth::Brightness(s.data(), s.size(), ch), 0.6f);
        EXPECT_LT(AirDb(s, ch) - synth::GainToDb(synth::Rms(s.data(), s.size())), -30.0);

        // Edges: one-shots start and end at silence; a loop's seam is no bigger
        // a step than the clip takes anywhere else.
        std::vector<float> steps;
        for (size_t f = 1; f < frames; ++f)
            for (int k = 0; k < ch; ++k) steps.push_back(std::fabs(s[f * ch + k] - s[(f - 1) * ch + k]));
        auto nth = steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 999 / 1000);
        std::nth_element(steps.begin(), nth, steps.end());
        const float p999 = *nth;
        for (int k = 0; k < ch; ++k) {
            const float first = s[static_cast<size_t>(k)], last = s[(frames - 1) * ch + k];
            if (c.loop) {
                EXPECT_LE(std::fabs(first - last), std::max(p999, 1e-3f)) << "seam, channel " << k;
            } else {
                EXPECT_LT(std::fabs(first), 1e-3f);
                EXPECT_LT(std::fabs(last), 1e-3f);
            }
        }
    }
}

TEST(SynthBankTest, MusicSitsAboutSixDecibelsUnderTheEffects) {
    double fx = 0, music = 0;
    int nf = 0, nm = 0;
    for (const Clip& c : AllClips()) {
        const std::vector<float> s = Interleaved(*c.clip);
        const double level = synth::GainToDb(synth::GatedRms(s.data(), s.size(), c.clip->Channels()));
        if (c.music) {
            music += level;
            ++nm;
        } else if (!c.loop) {  // the one-shots; ambiences sit lower on purpose
            fx += level;
            ++nf;
        }
    }
    EXPECT_NEAR(fx / nf - music / nm, 6.0, 2.0);
}

// Through a phone's small speaker (nothing under about 400 Hz) the balance
// holds: music that lives in its bass and pads would sink under the effects.
TEST(SynthBankTest, MusicStaysAboutSixDecibelsUnderTheEffectsThroughASmallSpeaker) {
    const auto highPassedDb = [](const engine::AudioClip& c) {
        std::vector<float> s = Interleaved(c);
        const int ch = c.Channels();
        for (int k = 0; k < ch; ++k) {
            synth::Svf a, b;
            a.Set(400, 0.7071);
            b.Set(400, 0.7071);
            for (size_t i = static_cast<size_t>(k); i < s.size(); i += static_cast<size_t>(ch))
                s[i] = b.Process(a.Process(s[i]).hp).hp;
        }
        return synth::GainToDb(synth::GatedRms(s.data(), s.size(), ch));
    };
    // How much each kind loses to the speaker, on average.
    double fxLoss = 0, musicLoss = 0, worstMusicLoss = 0;
    int nf = 0, nm = 0;
    for (const Clip& c : AllClips()) {
        if (c.loop && !c.music) continue;  // ambiences sit lower on purpose
        const std::vector<float> s = Interleaved(*c.clip);
        const double loss =
            synth::GainToDb(synth::GatedRms(s.data(), s.size(), c.clip->Channels())) - highPassedDb(*c.clip);
        if (c.music) {
            musicLoss += loss;
            ++nm;
            worstMusicLoss = std::max(worstMusicLoss, loss);
        } else {
            fxLoss += loss;
            ++nf;
        }
    }
    // The music loses no more than the effects do, give or take a decibel or two...
    EXPECT_LT(musicLoss / nm - fxLoss / nf, 2.0) << "music loses " << musicLoss / nm << " dB, effects " << fxLoss / nf;
    // ...and no one tune loses its melody to the speaker.
    EXPECT_LT(worstMusicLoss, 7.0);
}

TEST(SynthBankTest, RenderingIsTheSameOnAnyNumberOfThreads) {
    const synth::SoundSet one = synth::RenderAll(1);
    for (const auto& e : one.effects) {
        auto bank = SoundBank::Effect(e.name);
        ASSERT_EQ(bank->FrameCount(), e.clip->FrameCount()) << e.name;
        for (size_t f = 0; f < bank->FrameCount(); f += 97)
            ASSERT_EQ(bank->Sample(f, 0), e.clip->Sample(f, 0));
    }
    auto a = SoundBank::Music("game3", 1)->Resolve();
    const auto& b = one.music[5][1];
    ASSERT_EQ(a->FrameCount(), b->FrameCount());
    for (size_t f = 0; f < a->FrameCount(); f += 101) ASSERT_EQ(a->Sample(f, 1), b->Sample(f, 1));
    // Variants of a group are different tunes.
    auto v0 = SoundBank::Music("game3", 0)->Resolve();
    size_t same = 0;
    const size_t n = std::min(v0->FrameCount(), a->FrameCount());
    for (size_t f = 0; f < n; f += 101) same += v0->Sample(f, 0) == a->Sample(f, 0);
    EXPECT_LT(same, n / 101 / 10);
}

// A busy moment of the game through the real mixer: music, the bird loop, the
// rain loop and a burst of effects at once. Nothing may hit full scale.
TEST(SynthBankTest, ABusyMomentMixesWithoutClipping) {
    engine::AudioCapture cap;  // outlives the world, whose audio system detaches it on the way out
    engine::World world;
    auto& sys = engine::AudioSystem::Of(world);
    sys.SetOutput(&cap);
    auto source = [&](const char* name) -> engine::AudioSource& {
        return world.CreateObject(name).AddComponent<engine::AudioSource>();
    };
    auto& music = source("music");
    music.SetClip(SoundBank::Music("game1", 0));
    music.loop = true;
    music.SetVolume(0.8f);
    music.Play();
    auto& birds = source("loop1");
    birds.SetClip(SoundBank::Effect("birds"));
    birds.loop = true;
    birds.Play();
    auto& rain = source("loop2");
    rain.SetClip(SoundBank::Effect("rain_thunder"));
    rain.loop = true;
    rain.Play();
    auto& one = source("one");
    for (int f = 0; f < 180; ++f) {
        if (f % 20 == 0) one.PlayOneShot(SoundBank::Effect("s_Magic_1"));
        if (f % 30 == 5) one.PlayOneShot(SoundBank::Effect("hammer"));
        if (f == 60) one.PlayOneShot(SoundBank::Effect("firework"));
        world.Frame(1.0 / 60.0);
    }
    ASSERT_EQ(cap.Frames(), 3u * 44100);
    const float peak = synth::Peak(cap.samples.data(), cap.samples.size());
    EXPECT_LT(peak, 0.99f);
    EXPECT_GT(synth::Rms(cap.samples.data(), cap.samples.size()), 0.05f);  // and it is not silent
    if (const char* dump = std::getenv("LH_SOUND_DUMP_DIR"))
        engine::WriteWav(std::string(dump) + "/busy_moment.wav", cap.samples.data(), cap.Frames(), 2);
}

// Music costs memory only while it is wanted: the game holds the last two
// groups asked for, a group let go is made again, the same, when it comes
// back, and a source playing a loop keeps it however many groups come after.
TEST(SynthBankTest, MusicIsHeldOnlyWhileWanted) {
    struct Restore {
        ~Restore() { SoundBank::KeepMusicGroups(0); }
    } restore;
    SoundBank::KeepMusicGroups(2);
    engine::AudioClipPtr before = SoundBank::Music("game1", 0)->Resolve();
    ASSERT_TRUE(before);
    const size_t loop = before->MemoryBytes();
    std::vector<float> first;
    for (size_t f = 0; f < before->FrameCount(); f += 4099) first.push_back(before->Sample(f, 0));

    engine::World world;
    auto& source = world.CreateObject("music").AddComponent<engine::AudioSource>();
    source.SetClip(SoundBank::Music("choose", 1));
    ASSERT_TRUE(source.Clip() && !source.Clip()->IsOnDemand());
    const engine::AudioClip* playing = source.Clip().get();

    const std::weak_ptr<const engine::AudioClip> old = before;
    before.reset();
    for (const char* g : {"game1", "game2", "game3", "game4", "game5"}) SoundBank::PrepareMusic(g);
    SoundBank::WaitForMusic();
    // game4 and game5 (two loops each), and the loop the source plays.
    size_t held = playing->MemoryBytes();
    for (const char* g : {"game4", "game5"})
        for (int v = 0; v < SoundBank::VariantCount(g); ++v) held += SoundBank::Music(g, v)->Resolve()->MemoryBytes();
    EXPECT_EQ(SoundBank::MusicBytesMade(), held);
    EXPECT_LT(held, 6 * loop);
    EXPECT_TRUE(old.expired());
    EXPECT_EQ(source.Clip().get(), playing);

    const auto again = SoundBank::Music("game1", 0)->Resolve();
    ASSERT_TRUE(again);
    size_t k = 0;
    for (size_t f = 0; f < again->FrameCount(); f += 4099, ++k) ASSERT_EQ(again->Sample(f, 0), first[k]);
    EXPECT_EQ(k, first.size());
}
