#include "app/app.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>

#include "app/autoplay.h"
#include "app/cli.h"
#include "app/demo.h"
#include "app/driver.h"
#include "app/game_link.h"
#include "app/monkey.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/wav_writer.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/headless/headless_platform.h"
#include "engine/platform/sdl/sdl_audio.h"
#include "engine/platform/sdl/sdl_platform.h"
#include "scene/game_trace.h"

namespace app {
namespace {

// Closes the trace file however the run ends.
struct TraceFile {
    ~TraceFile() { GameTrace::Close(); }
};

int RunHeadless(const Options& o, std::istream& in, std::ostream& out, std::ostream& err) {
    std::ifstream file;
    const bool fromStdin = o.script == "-";
    if (!o.script.empty() && !fromStdin) {
        file.open(o.script);
        if (!file) {
            err << "littlehomes: cannot open script '" << o.script << "': " << std::strerror(errno) << '\n';
            return kExitBadInput;
        }
    }
    TraceFile traceGuard;
    if (!o.trace.empty() && !GameTrace::OpenFile(o.trace)) {
        err << "littlehomes: cannot write trace file '" << o.trace << "': " << std::strerror(errno) << '\n';
        return kExitBadInput;
    }
    std::unique_ptr<engine::WavFileOutput> wav;
    if (!o.audioOut.empty()) {
        engine::LogCapture quiet;  // the one line below says it
        wav = std::make_unique<engine::WavFileOutput>(o.audioOut);
        if (!wav->IsOpen()) {
            err << "littlehomes: cannot write audio file '" << o.audioOut << "': " << std::strerror(errno)
                << '\n';
            return kExitBadInput;
        }
    }

    engine::World world;
    world.MakeCurrent();
    // Made before the first frame, so the file starts with the run's first sample.
    engine::AudioSystem& audio = engine::AudioSystem::Of(world);
    engine::WavFileOutput* wavOut = wav.get();
    if (wav) audio.SetOutput(std::move(wav));
    engine::HeadlessPlatform platform(world);
    platform.SetScreenSize(o.width, o.height);
    // Headless runs are reproducible: the same seed unless one is given.
    world.random().Seed(o.seed.value_or(1));
    std::string why;
    if (!BuildGame(world, o, why)) {
        err << "littlehomes: " << why << '\n';
        return kExitBadInput;
    }
    Driver driver(platform, GameDriverHooks(world));

    int status = kExitOk;
    if (o.autoplay) {
        status = AutoplayMain(driver, *o.autoplay, out);
    } else if (o.monkey) {
        MonkeyOptions m;
        m.events = *o.monkey;
        m.seed = o.seed.value_or(1);
        m.start = o.start;
        m.stay = o.start;
        status = MonkeyMain(driver, m, out);
    } else if (fromStdin) {
        status = RunScriptStreaming(driver, in, "-", out, err);
    } else if (file.is_open()) {
        status = RunScript(driver, file, o.script, out, err);
    } else {
        // No script: a smoke run through the start-up to the first screen.
        Check c = driver.WaitControl(10);
        const std::string section = driver.CurrentSection();
        out << (section.empty() ? "no section" : section) << (c ? "" : " (no control)") << '\n';
        status = c ? kExitOk : kExitFailed;
    }
    if (wavOut && !wavOut->Close()) {
        err << "littlehomes: writing audio file '" << o.audioOut << "' failed (is the disk full?)\n";
        if (status == kExitOk) status = kExitFailed;
    }
    return status;
}

int RunWindow(const Options& o, std::ostream& err) {
    TraceFile traceGuard;
    if (!o.trace.empty() && !GameTrace::OpenFile(o.trace)) {
        err << "littlehomes: cannot write trace file '" << o.trace << "': " << std::strerror(errno) << '\n';
        return kExitBadInput;
    }
    engine::World world;
    world.MakeCurrent();
    engine::SdlWindowOptions wo;
    wo.width = o.width;
    wo.height = o.height;
    wo.fullscreen = o.fullscreen;
    engine::SdlPlatform window(wo);
    if (!window.Open(world)) {
        err << "littlehomes: cannot open a window (is there a display?); --headless runs without one\n";
        return kExitFailed;
    }
    engine::SdlAudioOutput audio;
    // Muted, the sound device is not even opened; the mixer still keeps time.
    if (!o.mute && audio.Open()) audio.Attach(engine::AudioSystem::Of(world));
    window.onPause = [&audio](bool paused) { audio.SetPaused(paused); };
    // A child at the window gets a new game each time unless a seed is asked for.
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    world.random().Seed(o.seed.value_or(static_cast<uint64_t>(now)));
    std::string why;
    if (!BuildGame(world, o, why)) {
        err << "littlehomes: " << why << '\n';
        return kExitBadInput;
    }
    while (window.RunFrame(world)) {
    }
    return kExitOk;
}

}  // namespace

int Run(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
    Options o;
    ParseResult r = ParseArgs(args, o);
    if (!r.ok) {
        err << "littlehomes: " << r.error << '\n';
        return kExitBadInput;
    }
    if (o.help) {
        out << Usage();
        return kExitOk;
    }
    if (o.demo && !o.audioOut.empty()) {
        err << "littlehomes: --audio-out records the game, not --demo\n";
        return kExitBadInput;
    }
    if (o.demo) return RunDemo(o.headless, o.headless ? "demo.png" : "");
    if (o.headless) return RunHeadless(o, in, out, err);
    return RunWindow(o, err);
}

int Main(int argc, char** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return Run(args, std::cin, std::cout, std::cerr);
}

}  // namespace app
