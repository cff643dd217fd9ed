#include "app/app.h"

#include <cerrno>
#include <cstdlib>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <filesystem>
#include <optional>

#include <sys/stat.h>

#include "app/autoplay.h"
#include "app/bots/bot.h"
#include "app/cli.h"
#include "app/demo.h"
#include "app/driver.h"
#include "app/game_link.h"
#include "app/monkey.h"
#include "app/safe_text.h"
#include "content/audio/sound_bank.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/wav_writer.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/headless/headless_platform.h"
#include "engine/platform/sdl/sdl_audio.h"
#include "engine/platform/sdl/sdl_platform.h"
#include "base/game_trace.h"
#include "services/service_settings.h"
#include "services/zarn_ads.h"

namespace app {
namespace {

// Closes the trace file however the run ends.
struct TraceFile {
    ~TraceFile() { GameTrace::Close(); }
};

// Opens the trace, or says why not.
bool OpenTrace(const Options& o, std::ostream& err) {
    if (o.trace.empty() || GameTrace::OpenFile(o.trace)) return true;
    err << "littlehomes: cannot write trace file '" << ShowText(o.trace) << "': " << std::strerror(errno) << '\n';
    return false;
}

// A trace that lost lines is a failed run, however the play went.
int CloseTrace(const Options& o, int status, std::ostream& err) {
    std::string why;
    if (GameTrace::Close(&why)) return status;
    err << "littlehomes: writing trace file '" << ShowText(o.trace) << "' failed: " << why << '\n';
    return status == kExitOk ? kExitFailed : status;
}

// The files a run reads and writes, to refuse an output that would overwrite
// an input (or another output) before anything is opened for writing. A file
// that exists is known by its device and inode (links and other spellings
// included), one still to be made by its absolute path.
std::string KeyOfStat(const struct stat& st) {
    return "inode " + std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino);
}
std::string KeyOf(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) return KeyOfStat(st);
    std::error_code ec;
    const auto p = std::filesystem::weakly_canonical(std::filesystem::absolute(path, ec), ec);
    return "path " + (ec ? path : p.string());
}

bool OutputsSafe(const Options& o, const ScriptParse& script, bool stdinIsOurs, std::ostream& err) {
    std::vector<std::pair<std::string, std::string>> seen;  // (what, key)
    if (!o.script.empty() && o.script != "-") seen.emplace_back("the script", KeyOf(o.script));
    struct stat st {};
    if (o.script == "-" && stdinIsOurs && ::fstat(0, &st) == 0 && S_ISREG(st.st_mode))
        seen.emplace_back("the script on standard input", KeyOfStat(st));
    std::vector<std::pair<std::string, std::string>> outputs;  // (option, path)
    if (!o.trace.empty()) outputs.emplace_back("--trace", o.trace);
    if (!o.audioOut.empty()) outputs.emplace_back("--audio-out", o.audioOut);
    for (const ScriptCommand& c : script.commands)
        if (c.kind == ScriptCommand::Kind::Screenshot)
            outputs.emplace_back("screenshot (line " + std::to_string(c.line) + ")", c.text);
    for (const auto& [option, path] : outputs) {
        // Devices (/dev/null, /dev/full) may take several outputs at once.
        if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) continue;
        const std::string key = KeyOf(path);
        for (const auto& [what, other] : seen)
            if (other == key) {
                err << "littlehomes: " << option << " '" << ShowText(path) << "' is the same file as " << what
                    << "; refusing to overwrite it\n";
                return false;
            }
        seen.emplace_back(option, key);
    }
    return true;
}

int RunHeadless(const Options& o, std::istream& in, std::ostream& out, std::ostream& err) {
    // The whole script is read and checked before any output is opened, so
    // a bad line or a wrong output name costs nothing and destroys nothing.
    ScriptParse script;
    const bool fromStdin = o.script == "-";
    if (!o.script.empty()) {
        std::string text, why;
        const bool read = fromStdin ? ReadScriptStream(in, text, why) : ReadScriptFile(o.script, text, why);
        if (!read) {
            err << "littlehomes: cannot read script '" << ShowText(o.script) << "': " << why << '\n';
            return kExitBadInput;
        }
        script = ParseScriptText(text);
        if (script.errorLine) {
            err << ShowText(o.script) << ':' << script.errorLine << ": " << script.error << '\n';
            return kExitBadInput;
        }
    }
    if (!OutputsSafe(o, script, &in == &std::cin, err)) return kExitBadInput;

    TraceFile traceGuard;
    if (!OpenTrace(o, err)) return kExitBadInput;
    std::unique_ptr<engine::WavFileOutput> wav;
    if (!o.audioOut.empty()) {
        engine::LogCapture quiet;  // the one line below says it
        wav = std::make_unique<engine::WavFileOutput>(o.audioOut);
        if (!wav->IsOpen()) {
            err << "littlehomes: cannot write audio file '" << ShowText(o.audioOut) << "': " << std::strerror(errno)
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
    // Laid out for landscape: a narrower screen shows the game letterboxed at 4:3.
    platform.SetDeviceSize(o.width, o.height);
    // Headless runs are reproducible: the same seed unless one is given.
    world.random().Seed(o.seed.value_or(1));
    std::string why;
    if (!BuildGame(world, o, why)) {
        err << "littlehomes: " << why << '\n';
        return kExitBadInput;
    }
    // Watched: the same run, each frame drawn into a real window as it plays.
    std::unique_ptr<engine::SdlPlatform> shown;
    if (o.show) {
        engine::SdlWindowOptions wo;
        wo.width = o.width;
        wo.height = o.height;
        wo.letterbox = true;
        wo.resizable = false;
        shown = std::make_unique<engine::SdlPlatform>(wo);
        if (!shown->OpenAsPresenter(world)) {
            err << "littlehomes: --show cannot open a window (is there a display?)\n";
            return kExitFailed;
        }
        platform.services().presenter = shown.get();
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
        m.width = o.width;
        m.height = o.height;
        status = MonkeyMain(driver, m, out);
    } else if (!o.script.empty()) {
        status = RunParsedScript(driver, script, o.script, out, err);
    } else {
        // No script: a smoke run through the start-up to the first screen.
        Check c = driver.WaitControl(10);
        const std::string section = driver.CurrentSection();
        out << (section.empty() ? "no section" : section) << (c ? "" : " (no control)") << '\n';
        status = c ? kExitOk : kExitFailed;
    }
    if (shown) {
        const auto& st = shown->PresentStats();
        out << "show: " << st.frames << " frames, longest " << static_cast<int>(st.longestMs + 0.5) << " ms ("
            << static_cast<int>(st.drawMs + 0.5) << " drawing, at " << static_cast<int>(st.longestAt * 10) / 10.0
            << " s), " << st.over50ms << " over 50 ms\n";
        platform.services().presenter = nullptr;
    }
    if (wavOut && !wavOut->Close()) {
        err << "littlehomes: writing audio file '" << ShowText(o.audioOut) << "' failed (is the disk full?)\n";
        if (status == kExitOk) status = kExitFailed;
    }
    return CloseTrace(o, status, err);
}

int RunWindow(const Options& o, std::ostream& err) {
    // The sound bank is made on its own threads while the window and its renderer start.
    SoundBank::PreloadAsync();
    TraceFile traceGuard;
    if (!OpenTrace(o, err)) return kExitBadInput;
    engine::World world;
    world.MakeCurrent();
    engine::SdlWindowOptions wo;
    wo.width = o.width;
    wo.height = o.height;
    wo.fullscreen = o.fullscreen;
    wo.letterbox = true;
    engine::SdlPlatform window(wo);
    if (!window.Open(world)) {
        err << "littlehomes: cannot open a window (is there a display?); --headless runs without one\n";
        return kExitFailed;
    }
    // A first frame at once, in the colour the game opens on, while the game is built.
    window.PresentBlank(engine::Color::Black());
    engine::SdlAudioOutput audio;
    // Muted, the sound device is not even opened; the mixer still keeps time.
    if (!o.mute && audio.Open()) audio.Attach(engine::AudioSystem::Of(world));
    window.onPause = [&audio](bool paused) {
        audio.SetPaused(paused);
        if (IZarnAds* ads = ZarnAds::getInstance()) ads->ApplicationPause(paused);
    };
    // A child at the window gets a new game each time unless a seed is asked for.
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    world.random().Seed(o.seed.value_or(static_cast<uint64_t>(now)));
    std::string why;
    if (!BuildGameBehindLogo(world, o, why)) {
        err << "littlehomes: " << why << '\n';
        return kExitBadInput;
    }
    while (window.RunFrame(world)) {
    }
    return CloseTrace(o, kExitOk, err);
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
    if (o.listBots) {
        RegisterBuiltInBots();
        for (const std::string& section : RegisteredBots()) out << section << '\n';
        return kExitOk;
    }
    if (o.demo) return RunDemo(o.headless, o.headless ? "demo.png" : "");
    if (o.headless || o.show) return RunHeadless(o, in, out, err);
    return RunWindow(o, err);
}

int Main(int argc, char** argv) {
    // Mesa keeps a shader cache in the home folder; the game writes nothing it was not asked to.
    ::setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
    ServiceSettings::LoadAtStartUp();
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return Run(args, std::cin, std::cout, std::cerr);
}

}  // namespace app
