// The game in a browser: the same game scene, options and driver as the
// desktop program, on the browser backend. The page (index.html, lh_glue.js)
// passes the page's query as options, feeds pointer events and visibility,
// and may run driver scripts through lhRun (the same commands as --script,
// run at once on the virtual clock).
#include <emscripten.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/bots/bot.h"
#include "app/cli.h"
#include "app/driver.h"
#include "app/game_link.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/web/web_platform.h"

namespace {

struct Game {
    engine::World world;
    engine::WebPlatform platform;
    engine::WebAudioOutput audio;
    double last = 0;
    bool hold = false;  // drawn, never advanced (a still picture after a script)
    double frameMsTotal = 0;
    int frames = 0;
};
Game* g_game = nullptr;

std::vector<std::string> SplitArgs(const std::string& text) {
    std::vector<std::string> args;
    std::istringstream in(text);
    for (std::string a; in >> a;) args.push_back(a);
    return args;
}

void Frame(void*) {
    Game& g = *g_game;
    const double now = emscripten_get_now();
    const double dt = g.last > 0 ? (now - g.last) / 1000.0 : 1.0 / 60.0;
    g.last = now;
    if (g.hold) {
        g.platform.Draw(g.world);
        return;
    }
    if (g.platform.Paused()) return;
    g.platform.RunFrame(g.world, dt);
    g.frameMsTotal += emscripten_get_now() - now;
    ++g.frames;
}

std::string RunScript(const std::string& text) {
    Game& g = *g_game;
    const app::ScriptParse parsed = app::ParseScriptText(text);
    std::ostringstream out, err;
    int status = 2;
    if (parsed.errorLine) {
        err << "script:" << parsed.errorLine << ": " << parsed.error << '\n';
    } else {
        // The driver plays through its own scripted pointer on the virtual clock;
        // the page's pointer comes back when the script is done.
        engine::HeadlessPlatform scripted(g.world);
        app::Driver driver(scripted, app::GameDriverHooks(g.world));
        status = app::RunParsedScript(driver, parsed, "script", out, err);
    }
    g.world.SetPointerDevice(&g.platform.Pointer());
    g.last = 0;
    return std::to_string(status) + "\n" + out.str() + err.str();
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void lh_pointer(int kind, int id, float x, float y) {
    if (!g_game) return;
    engine::WebPointer& p = g_game->platform.Pointer();
    if (kind == 0)
        p.Down(id, x, y);
    else if (kind == 1)
        p.Move(id, x, y);
    else if (kind == 2)
        p.Up(id, x, y);
    else
        p.Cancel();
}

EMSCRIPTEN_KEEPALIVE void lh_visibility(int hidden) {
    if (!g_game) return;
    g_game->platform.SetPaused(hidden != 0);
    g_game->last = 0;  // the time away does not count as one long frame
}

// The first line is the exit status a script run would have (0, 1 or 2),
// then what it printed. The text lives until the next call.
EMSCRIPTEN_KEEPALIVE const char* lh_run(const char* script) {
    static std::string result;
    result = g_game ? RunScript(script) : "1\nthe game is not running\n";
    return result.c_str();
}

EMSCRIPTEN_KEEPALIVE void lh_hold(int on) {
    if (g_game) g_game->hold = on != 0;
    if (g_game) g_game->last = 0;
}

// Milliseconds of game frame and drawing, on average, since the last call.
EMSCRIPTEN_KEEPALIVE double lh_frame_ms() {
    if (!g_game || g_game->frames == 0) return 0;
    const double ms = g_game->frameMsTotal / g_game->frames;
    g_game->frameMsTotal = 0;
    g_game->frames = 0;
    return ms;
}

EMSCRIPTEN_KEEPALIVE double lh_audio_frames() {
    return g_game ? static_cast<double>(g_game->audio.FramesSent()) : 0;
}

}  // extern "C"

EM_JS(char*, lh_js_options, (), { return allocateUTF8(Module.lh.options()); });
EM_JS(char*, lh_js_start_script, (), { return allocateUTF8(Module.lh.startScript()); });
EM_JS(void, lh_js_ready, (int ok, const char* why), { Module.lh.ready(ok, UTF8ToString(why)); });

int main() {
    char* optionText = lh_js_options();
    const std::vector<std::string> args = SplitArgs(optionText);
    free(optionText);
    app::Options o;
    const app::ParseResult parsed = app::ParseArgs(args, o);
    if (!parsed.ok) {
        lh_js_ready(0, parsed.error.c_str());
        return 0;
    }
    g_game = new Game;
    Game& g = *g_game;
    g.world.MakeCurrent();
    if (!g.platform.Open(g.world)) {
        lh_js_ready(0, "no WebGL");
        return 0;
    }
    if (!o.mute) g.audio.Attach(engine::AudioSystem::Of(g.world));
    g.platform.onPause = [&g](bool paused) { g.audio.SetPaused(paused); };
    g.world.random().Seed(o.seed.value_or(static_cast<uint64_t>(emscripten_get_now() * 1000)));
    std::string why;
    if (!app::BuildGame(g.world, o, why)) {
        lh_js_ready(0, why.c_str());
        return 0;
    }
    char* script = lh_js_start_script();
    if (*script) {
        const std::string result = RunScript(script);
        if (result[0] != '0') engine::Log::Error("start script failed: " + result);
        g.hold = true;
    }
    free(script);
    lh_js_ready(1, "");
    emscripten_set_main_loop_arg(Frame, nullptr, 0, false);
    return 0;
}
