// The game as a window shows it: every house whose screens are built, played
// by its bots on the virtual clock, each frame drawn into a window through
// the window's renderer (art made at the screen's density, prefetched behind
// the fader, released when a screen is left). Run under a display or with
// SDL_VIDEODRIVER=offscreen.
#include <benchmark/benchmark.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "app/autoplay.h"
#include "content/audio/sound_bank.h"
#include "app/bots/bot.h"
#include "app/driver.h"
#include "app/game_link.h"
#include "app/cli.h"
#include "engine/core/heap.h"
#include "engine/core/world.h"
#include "engine/platform/headless/headless_platform.h"
#include "engine/platform/sdl/sdl_platform.h"
#include "engine/platform/sdl/sdl_renderer.h"
#include "engine/render/art.h"
#include "scene/scene_manager.h"

namespace {

// Kilobytes of a /proc/self/status line ("VmRSS", "VmHWM").
double StatusKiB(const std::string& key) {
    std::ifstream f("/proc/self/status");
    std::string line;
    while (std::getline(f, line))
        if (line.rfind(key + ":", 0) == 0) return std::atof(line.c_str() + key.size() + 1);
    return 0;
}

// A house whose every screen has a bot (the others are still stand-ins).
bool HouseBuilt(int house) {
    Scene_Manager* sm = Scene_Manager::insta;
    if (!sm) return false;
    for (engine::GameObject* s = sm->FirstSectionOfHouse(house); s; s = sm->NextSectionOf(s))
        if (!app::HasBot(sm->SectionName(s))) return false;
    return true;
}

// Plays the first houses that have a bot on each of their screens, twice.
// Counters: resident memory after each round, the longest frame and the
// frames over 50 ms, the art held on the CPU and in textures at the end.
void BM_WindowWalk(benchmark::State& state) {
    if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY")) {
        state.SkipWithError("needs a display or SDL_VIDEODRIVER=offscreen");
        return;
    }
    engine::KeepHeapLean();  // as the game's own main does
    for (auto _ : state) {
        engine::World world;
        world.MakeCurrent();
        engine::HeadlessPlatform platform(world);
        app::Options o;
        o.mute = true;
        std::string why;
        if (!app::BuildGame(world, o, why)) {
            state.SkipWithError(why.c_str());
            return;
        }
        engine::SdlWindowOptions wo;
        wo.letterbox = true;
        wo.resizable = false;
        wo.maxFps = 0;  // as fast as it draws: the figure is each frame's own time
        wo.vsync = false;
        engine::SdlPlatform window(wo);
        if (!window.OpenAsPresenter(world)) {
            state.SkipWithError("no window");
            return;
        }
        platform.services().presenter = &window;
        app::RegisterBuiltInBots();
        app::Driver driver(platform, app::GameDriverHooks(world));
        std::ostringstream log;
        int built = 0;
        // LH_BENCH_ROUNDS=N walks N times instead of twice (does memory keep growing?).
        const int rounds = std::getenv("LH_BENCH_ROUNDS") ? std::max(1, std::atoi(std::getenv("LH_BENCH_ROUNDS"))) : 2;
        for (int round = 1; round <= rounds; ++round) {
            for (int house = 1; house <= state.range(0); ++house) {
                if (!HouseBuilt(house)) continue;
                // LH_BENCH_HOUSE=N walks that house alone (a quicker look at one).
                if (const char* only = std::getenv("LH_BENCH_HOUSE"); only && house != std::atoi(only)) continue;
                app::AutoplayOptions ao;
                ao.house = house;
                const app::AutoplayResult r = app::RunAutoplay(driver, ao, log);
                if (!r.ok) {
                    state.SkipWithError(("house " + std::to_string(house) + ": " + r.message).c_str());
                    return;
                }
                if (round == 1) ++built;
            }
            state.counters["rss_MB_round" + std::to_string(round)] = StatusKiB("VmRSS") / 1024;
        }
        engine::ReturnFreedMemory();
        state.counters["rss_MB_trimmed"] = StatusKiB("VmRSS") / 1024;
        platform.services().presenter = nullptr;
        const auto& st = window.PresentStats();
        state.counters["houses_built"] = built;
        state.counters["frames"] = st.frames;
        state.counters["longest_frame_ms"] = st.longestMs;
        state.counters["longest_draw_ms"] = st.drawMs;
        state.counters["longest_at_s"] = st.longestAt;
        state.counters["frames_over_50ms"] = st.over50ms;
        if (std::getenv("LH_BENCH_SLOW")) {
            std::ofstream out(std::getenv("LH_BENCH_SLOW"));
            for (const auto& s : st.slow) out << "slow at " << s.at << " s: " << s.ms << " ms, drawing " << s.drawMs << " ms, art " << s.artMs
                    << " ms, uploaded " << s.uploadKiB << " KiB\n";
            out << log.str();
            std::ifstream smaps("/proc/self/smaps");
            out << smaps.rdbuf();
        }
        state.counters["peak_rss_MB"] = StatusKiB("VmHWM") / 1024;
        state.counters["art_cpu_MB"] = engine::Art::HeldBytes() / 1048576.0;
        state.counters["textures_MB"] =
            window.Renderer() ? window.Renderer()->TextureBytes() / 1048576.0 : 0.0;
        state.counters["music_MB"] = SoundBank::MusicBytesMade() / 1048576.0;
#if defined(__GLIBC__)
        // What the heap holds for the program, and what it keeps freed.
        const struct mallinfo2 mi = mallinfo2();
        state.counters["heap_used_MB"] = static_cast<double>(mi.uordblks + mi.hblkhd) / 1048576.0;
        state.counters["heap_free_MB"] = static_cast<double>(mi.fordblks) / 1048576.0;
#endif
    }
}
// The argument: houses walked (1: the monkey's alone, a quick look; 6: all).
BENCHMARK(BM_WindowWalk)->Arg(1)->Arg(6)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

namespace {

// From a cold process to the first frame on the screen, as a window run
// starts: the sound bank made on its own threads meanwhile. Run it alone
// (--benchmark_filter), so nothing before it has warmed the process.
void BM_WindowFirstFrame(benchmark::State& state) {
    if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY")) {
        state.SkipWithError("needs a display or SDL_VIDEODRIVER=offscreen");
        return;
    }
    for (auto _ : state) {
        SoundBank::PreloadAsync();
        engine::World world;
        engine::SdlWindowOptions wo;
        wo.vsync = false;
        engine::SdlPlatform window(wo);
        if (!window.Open(world)) {
            state.SkipWithError("no window");
            return;
        }
        window.PresentBlank(engine::Color::Black());
        state.PauseTiming();
        SoundBank::Preload();  // not part of the figure: the bank finishes while the game is built
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WindowFirstFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
