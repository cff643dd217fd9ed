// Audio: start-up synthesis of every clip, and the per-frame mix.
#include <benchmark/benchmark.h>

#include <vector>

#include "content/audio/sound_synth.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/world.h"

// Every effect and every music loop, as at start-up (all threads).
static void BM_SynthesizeAll(benchmark::State& state) {
    for (auto _ : state) {
        synth::SoundSet set = synth::RenderAll(static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(set.effects.data());
    }
}
BENCHMARK(BM_SynthesizeAll)->Arg(0)->Arg(2)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// One 1/60 s frame of mixing with 6 looping sources and 4 one-shots playing.
static void BM_MixFrame(benchmark::State& state) {
    engine::World world;
    auto& sys = engine::AudioSystem::Of(world);
    auto music = engine::AudioClip::FromFloatAsInt16("m", 2, std::vector<float>(2 * 44100 * 10, 0.1f));
    auto fx = engine::AudioClip::FromFloat("fx", 1, std::vector<float>(44100 * 10, 0.1f));
    std::vector<engine::AudioSource*> sources;
    for (int i = 0; i < 6; ++i) {
        auto& s = world.CreateObject("s").AddComponent<engine::AudioSource>();
        s.SetClip(i == 0 ? music : fx);
        s.loop = true;
        s.Play();
        if (i == 1)
            for (int k = 0; k < 4; ++k) s.PlayOneShot(fx, 0.5f);
        sources.push_back(&s);
    }
    std::vector<float> out(2 * 735);
    for (auto _ : state) {
        sys.Mix(out.data(), 735);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_MixFrame);
