/*
 * Runs the game in an SDL window, from events to the presented picture. After Open, RunFrame does
 * it all: events, size, world step, drawing and pacing. After OpenAsPresenter, Present only draws
 * a world that is stepped elsewhere, and the world keeps its own services and pointer. RefreshSize
 * sets output size, letterbox band and pointer scale together, so that touches and picture agree.
 * SdlPointer collects events between frames and hands them over in Sample.
 */
#include "engine/platform/sdl/sdl_platform.h"

#include <dirent.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/sdl/sdl_screenshot.h"
#include "engine/render/art.h"
#include "engine/render/camera.h"
#include "engine/render/art_prefetch.h"
#include "engine/render/letterbox_image.h"

// Handed to the link opener, so that it inherits the game's environment.
extern char** environ;

namespace engine {

namespace {
// The platform opened last, or null; the destructor clears it only if it still points to itself.
SdlPlatform* g_active = nullptr;
}

// ---------------------------------------------------------------- pointer

void SdlPointer::SetScale(int windowW, int windowH, int screenW, int screenH) {
    // The window sizes are divisors in FromWindow, so a size of 0 is raised to 1.
    winW_ = std::max(windowW, 1), winH_ = std::max(windowH, 1);
    scrW_ = std::max(screenW, 1), scrH_ = std::max(screenH, 1);
}

Vec2 SdlPointer::FromWindow(float x, float y) const {
    // Scales window units to output pixels and turns y to point up. With a 1000 by 500 window on a
    // 2000 by 1000 output, the point (250, 100) becomes (500, 800) before the band's offset is
    // taken off.
    return InBand({x * scrW_ / static_cast<float>(winW_), scrH_ - y * scrH_ / static_cast<float>(winH_)});
}

Vec2 SdlPointer::FromFinger(float x, float y) const {
    // SDL gives touch positions as fractions from 0 to 1, so the window size plays no part.
    return InBand({x * scrW_, (1.0f - y) * scrH_});
}

Vec2 SdlPointer::InBand(Vec2 screen) const {
    // A point in the bars comes out negative or not less than the band's size, which is what
    // PressAt tests.
    return {screen.x - static_cast<float>(band_.x), screen.y - static_cast<float>(band_.y)};
}

void SdlPointer::PressAt(Vec2 p) {
    // The band's own coordinates: inside it means 0..w, 0..h.
    if (!pressed_ && (p.x < 0 || p.y < 0 || p.x >= band_.w || p.y >= band_.h)) {
        // A press that starts in the bars moves the pointer but never sets pressed_, so its
        // release does not count either. The far edges are exclusive: in a band 800 wide, x = 800
        // is already outside.
        inBars_ = true;
        pos_ = p;
        return;
    }
    Press(p);
}

void SdlPointer::Press(Vec2 p) {
    pos_ = p;
    if (pressed_) {
        releaseNextSample_ = false;  // released and pressed again before a sample: still held
        return;
    }
    pressed_ = true;
    sawDown_ = true;
}

void SdlPointer::Release(Vec2 p) {
    pos_ = p;
    if (!pressed_) return;
    if (sawDown_) {
        // A tap that ends before the next Sample is spread over two. The first reports down and
        // held, the second reports up; without the delay the game would never see the pointer
        // held.
        releaseNextSample_ = true;
        return;
    }
    pressed_ = false;
    sawUp_ = true;
}

bool SdlPointer::Feed(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // A touch also arrives as a synthesised mouse event; the finger already counted.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || fingerDown_)
                return true;
            if (e.type == SDL_MOUSEBUTTONDOWN) {
                PressAt(FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            } else {
                inBars_ = false;
                Release(FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            }
            return true;
        case SDL_MOUSEMOTION:
            // While a finger leads, the mouse may not move the pointer.
            if (e.motion.which == SDL_TOUCH_MOUSEID || fingerDown_) return true;
            pos_ = FromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            return true;
        case SDL_FINGERDOWN:
            // The first finger leads until it is lifted. Others are ignored, as is a touch that
            // begins while the mouse button is held.
            if (!fingerDown_ && !pressed_) {
                fingerDown_ = true;
                finger_ = e.tfinger.fingerId;
                PressAt(FromFinger(e.tfinger.x, e.tfinger.y));
            }
            return true;
        case SDL_FINGERMOTION:
            if (fingerDown_ && e.tfinger.fingerId == finger_)
                pos_ = FromFinger(e.tfinger.x, e.tfinger.y);
            return true;
        case SDL_FINGERUP:
            if (fingerDown_ && e.tfinger.fingerId == finger_) {
                fingerDown_ = false;
                inBars_ = false;
                Release(FromFinger(e.tfinger.x, e.tfinger.y));
            }
            return true;
        default:
            return false;
    }
}

void SdlPointer::Cancel() {
    // With the finger forgotten, its later motion and lift events are ignored. The release happens
    // at the last known position, for cases where the real one may never arrive.
    fingerDown_ = false;
    Release(pos_);
}

PointerState SdlPointer::Sample() {
    PointerState s;
    s.down = sawDown_;
    s.up = sawUp_;
    s.held = pressed_;
    s.position = pos_;
    // Clearing the edges here makes each press and release show up in one sample only.
    sawDown_ = sawUp_ = false;
    if (releaseNextSample_) {
        releaseNextSample_ = false;
        // Takes effect after the state was copied, so this sample still says held and the next one
        // says up.
        pressed_ = false;
        sawUp_ = true;
    }
    return s;
}

// ---------------------------------------------------------------- platform

SdlPlatform::SdlPlatform(SdlWindowOptions options) : options_(std::move(options)) {}

SdlPlatform::~SdlPlatform() {
    if (g_active == this) g_active = nullptr;
    renderer_.reset();  // its textures belong to the SDL renderer
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (window_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    // Does not wait for openers that are still running.
    ReapChildren();
}

bool DisplayDriverUsable(const char* chosen, const char* asked) {
    if (!chosen) return false;
    const std::string c = chosen;
    // These drivers count only if asked for by exactly that name: "offscreen" with nothing asked
    // is refused, "offscreen" when "offscreen" was asked is accepted.
    if (c != "offscreen" && c != "dummy" && c != "evdev") return true;
    return asked && c == asked;
}

const char* RenderDriverFor(const char* asked, bool gpu) {
    // Null means that no hint is set; an empty variable counts as not set.
    if (asked && *asked) return nullptr;  // SDL reads the user's own choice
    return gpu ? nullptr : "software";
}

bool MachineHasGpu() {
#if defined(__linux__) && !defined(__ANDROID__)
    // Linux lists graphics devices here as entries such as card0 or renderD128. A missing
    // directory counts as no GPU.
    DIR* dri = opendir("/dev/dri");
    if (!dri) return false;
    bool found = false;
    while (const dirent* e = readdir(dri))
        if (std::strncmp(e->d_name, "card", 4) == 0 || std::strncmp(e->d_name, "renderD", 7) == 0) found = true;
    closedir(dri);
    return found;
#else
    return true;  // other systems reach their GPU otherwise; leave the choice to SDL
#endif
}

void ChooseRenderDriver() {
    // SDL reads these hints when it creates a renderer, so this must run before
    // SDL_CreateRenderer.
    if (const char* driver = RenderDriverFor(SDL_getenv("SDL_RENDER_DRIVER"), MachineHasGpu())) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver);
        // Else SDL asks GL whether it would present the window faster, loading it all the same.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
}

SdlPlatform* SdlPlatform::Active() {
    return g_active;
}

bool SdlPlatform::Open(World& world) {
    // If this fails, the world has not been touched.
    if (!OpenWindow()) return false;
    world.SetServices(this);
    world_ = &world;
    world.SetPointerDevice(&pointer_);
    g_active = this;
    // Zero means there is no earlier frame to measure from; RunFrame then assumes 1/60 s.
    last_ = 0;
    return true;
}

bool SdlPlatform::OpenAsPresenter(World& world) {
    if (!OpenWindow()) return false;
    world_ = &world;
    g_active = this;
    return true;
}

void SdlPlatform::Present(World& world) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) quit_ = true;
        // Mouse, touch and key events are dropped here: whoever watches does not steer the game.
        if (e.type == SDL_WINDOWEVENT || e.type == SDL_RENDER_DEVICE_RESET) HandleEvent(e);
    }
    RefreshSize();
    const Uint64 drawStart = SDL_GetPerformanceCounter();
    // A band as large as the output has no bars, so the plain path will do.
    if (band_.w == outW_ && band_.h == outH_)
        renderer_->Render(world, outW_, outH_);
    else
        renderer_->RenderInBand(world, outW_, outH_, band_);
    SDL_RenderPresent(sdl_);
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    const Uint64 now = SDL_GetPerformanceCounter();
    if (lastPresent_) {
        // Runs from the end of the previous Present, after its delay, to now. It covers the work
        // done between the two calls and this drawing, but not the pacing sleep.
        const double ms = (now - lastPresent_) * 1000.0 / freq;
        ++presentStats_.frames;
        if (ms > presentStats_.longestMs) {
            presentStats_.longestMs = ms;
            presentStats_.longestAt = world.time().time;
            // The drawing time of that longest frame, not the longest drawing time.
            presentStats_.drawMs = (now - drawStart) * 1000.0 / freq;
        }
        if (ms > 50) {
            ++presentStats_.over50ms;
            // Details are kept for the first 64 slow frames; over50ms goes on counting.
            if (presentStats_.slow.size() < 64)
                presentStats_.slow.push_back({world.time().time, ms, (now - drawStart) * 1000.0 / freq,
                                              renderer_->LastFrameArtSeconds() * 1000.0,
                                              renderer_->LastFrameUploadBytes() / 1024.0});
        }
    }
    if (!vsyncActive_ && options_.maxFps > 0) {
        // Watched at the game's own pace: a frame of the virtual clock a frame of the display.
        const double spent = lastPresent_ ? (now - lastPresent_) / freq : 0, frame = 1.0 / options_.maxFps;
        // At maxFps 60 a frame lasts 16.67 ms: after 10 ms spent, the remaining 6.67 is cut to a 6
        // ms sleep. The first call has nothing to measure and sleeps a whole frame.
        if (spent < frame) SDL_Delay(static_cast<Uint32>((frame - spent) * 1000.0));
    }
    // Taken after the sleep, so that the next interval starts clear of it.
    lastPresent_ = SDL_GetPerformanceCounter();
}

void SdlPlatform::PresentBlank(Color c) {
    if (!sdl_) return;
    // Clamping first keeps the result within 0 to 255; 0.5 rounds to 128.
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    SDL_SetRenderDrawColor(sdl_, byte(c.r), byte(c.g), byte(c.b), 255);
    SDL_RenderClear(sdl_);
    SDL_RenderPresent(sdl_);
}

bool SdlPlatform::OpenWindow() {
    if (!window_) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            Log::Error(std::string("no video device: ") + SDL_GetError());
            return false;
        }
        // With no display SDL falls back to a driver that shows nothing; a
        // window run would then play unseen for ever. Only when asked for.
        if (!DisplayDriverUsable(SDL_GetCurrentVideoDriver(), SDL_getenv("SDL_VIDEODRIVER"))) {
            Log::Error(std::string("no display: SDL chose the '") + SDL_GetCurrentVideoDriver() +
                       "' video driver, which shows nothing");
            SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
            return false;
        }
        // With high DPI the output can have more pixels than the window has units, which is why
        // RefreshSize asks for both sizes.
        Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
        if (options_.resizable) flags |= SDL_WINDOW_RESIZABLE;
        if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   std::max(options_.width, 64), std::max(options_.height, 64), flags);
        if (!window_) {
            Log::Error(std::string("no window: ") + SDL_GetError());
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            return false;
        }
        ChooseRenderDriver();
        Uint32 rflags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
        if (options_.vsync) rflags |= SDL_RENDERER_PRESENTVSYNC;
        sdl_ = SDL_CreateRenderer(window_, -1, rflags);
        // The second try makes no demands, so SDL may pick any driver that works, with or without
        // vsync.
        if (!sdl_) sdl_ = SDL_CreateRenderer(window_, -1, 0);
        if (!sdl_) {
            Log::Error(std::string("no renderer: ") + SDL_GetError());
            return false;
        }
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(sdl_, &info);
        // Asking for vsync does not ensure it. What the renderer reports decides whether frames
        // are paced by sleeping.
        vsyncActive_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        renderer_ = std::make_unique<SdlRenderer>(sdl_);
        RefreshSize();
    }
    return true;
}

void SdlPlatform::RefreshSize() {
    if (!window_) return;
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    if (sdl_) SDL_GetRendererOutputSize(sdl_, &outW_, &outH_);
    // Without a usable renderer size, the window's own size stands in.
    if (outW_ <= 0 || outH_ <= 0) outW_ = ww, outH_ = wh;
    band_ = options_.letterbox ? FitLandscape(outW_, outH_) : ScreenBand{0, 0, outW_, outH_};
    // The pointer gets the scale and band computed from the same sizes as the picture; updating
    // one alone would shift touches against what is drawn.
    pointer_.SetScale(ww, wh, outW_, outH_);
    pointer_.SetBand(band_);
}

// The game sees the band it is shown in (the whole window from 4:3 on).
int SdlPlatform::ScreenWidth() const {
    // Before the window has a size, the requested size goes through the same fitting, so early
    // callers get the band they can expect.
    if (outW_ > 0) return band_.w;
    return options_.letterbox ? FitLandscape(options_.width, options_.height).w : options_.width;
}
int SdlPlatform::ScreenHeight() const {
    if (outH_ > 0) return band_.h;
    return options_.letterbox ? FitLandscape(options_.width, options_.height).h : options_.height;
}

void SdlPlatform::SetPaused(bool paused) {
    // SDL may send several events for one change, such as hidden and minimised; only the first has
    // an effect.
    if (paused_ == paused) return;
    paused_ = paused;
    // A button let go while the game is away might never be reported, and the pointer would stay
    // held.
    if (paused) pointer_.Cancel();
    last_ = 0;  // the time away does not count as one long frame
    if (onPause) onPause(paused);
}

void SdlPlatform::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            return;
        case SDL_APP_WILLENTERBACKGROUND:
            SetPaused(true);
            return;
        case SDL_APP_DIDENTERFOREGROUND:
            SetPaused(false);
            return;
        case SDL_RENDER_DEVICE_RESET:
            // Every texture is gone with the device; the art is still in memory.
            if (renderer_) renderer_->DropTextures();
            return;
        case SDL_KEYDOWN:
            // F11 or Alt+Enter: the usual desktop keys for fullscreen.
            if (!e.key.repeat && (e.key.keysym.sym == SDLK_F11 ||
                                  ((e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) &&
                                   (e.key.keysym.mod & KMOD_ALT))))
                SetFullscreen(!Fullscreen());
            return;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    SetPaused(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN:
                    SetPaused(false);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    // The release may go to another window once focus is lost.
                    pointer_.Cancel();
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    RefreshSize();
                    break;
                default:
                    break;
            }
            return;
        default:
            // Whatever is not about the window, app or keyboard is offered to the pointer, which
            // ignores types it does not know.
            pointer_.Feed(e);
    }
}

bool SdlPlatform::RunFrame(World& world) {
    if (!window_ || quit_) return false;
    ReapChildren();
    SDL_Event e;
    // Minimised: sleep on the event queue instead of spinning.
    if (paused_ && SDL_WaitEventTimeout(&e, 100)) HandleEvent(e);
    while (SDL_PollEvent(&e)) HandleEvent(e);
    if (quit_) return false;
    // Returns true so the caller keeps looping; the world is not stepped, so its time stands
    // still.
    if (paused_) return true;
    RefreshSize();

    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 now = SDL_GetPerformanceCounter();
    double dt = last_ ? (now - last_) / freq : 1.0 / 60.0;
    last_ = now;
    // After a stall the excess is lost, because last_ has already moved on: the game falls behind
    // real time instead of taking one huge step.
    dt = std::clamp(dt, 0.0, options_.maxFrameTime);
    world.Frame(dt);
    if (band_.w == outW_ && band_.h == outH_)
        renderer_->Render(world, outW_, outH_);
    else
        renderer_->RenderInBand(world, outW_, outH_, band_);
    SDL_RenderPresent(sdl_);
    // The time spent is counted from before the world's step, so the sleep fills only what
    // stepping, drawing and presenting left of the frame.
    if (!vsyncActive_ && options_.maxFps > 0) {
        // No vsync (a software renderer): hold the frame rate down.
        double spent = (SDL_GetPerformanceCounter() - now) / freq, frame = 1.0 / options_.maxFps;
        if (spent < frame) SDL_Delay(static_cast<Uint32>((frame - spent) * 1000.0));
    }
    return !quit_;
}

void SdlPlatform::SetFullscreen(bool on) {
    // Stored even without a window, so that OpenWindow can apply it later.
    options_.fullscreen = on;
    if (window_) SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    RefreshSize();
}

bool SdlPlatform::Fullscreen() const {
    // SDL's desktop fullscreen flag contains the plain fullscreen bit, so this test catches both
    // kinds.
    return window_ ? (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0 : options_.fullscreen;
}

void SdlPlatform::SetWindowSize(int w, int h) {
    options_.width = w, options_.height = h;
    if (window_) SDL_SetWindowSize(window_, w, h);
    RefreshSize();
}

bool SdlPlatform::Screenshot(World& world, const std::string& path) {
    Image img;
    // Draws the world afresh at the band's size instead of reading the window back; the bars are
    // added to the image afterwards.
    if (!renderer_ || !renderer_->RenderToImage(world, ScreenWidth(), ScreenHeight(), img)) return false;
    return SavePng(LetterboxImage(img, DeviceWidth(), DeviceHeight()), path);
}

bool SdlPlatform::IsOpenableUrl(std::string_view url) {
    size_t colon = url.find(':');
    // A scheme and something after the colon are both required: "a:b" passes, while "b", ":b" and
    // "a:" do not.
    if (colon == std::string_view::npos || colon == 0 || colon + 1 >= url.size()) return false;
    // A scheme starts with a letter, so "1a:b" is refused, and so is an argument that starts with
    // a dash, which the opener could take for an option.
    if (!std::isalpha(static_cast<unsigned char>(url[0]))) return false;
    for (size_t i = 1; i < colon; ++i) {
        char c = url[i];
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return false;
    }
    // Control characters are refused anywhere in the address; bytes from 0x80 up pass, so UTF-8
    // text is accepted.
    for (char c : url)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    return true;
}

void SdlPlatform::PrepareAssets(const GameObject& root, bool shared) {
    // Without a world or a main camera there is no scale to prepare for, and nothing is done.
    const Camera* cam = world_ ? Camera::MainOf(*world_) : nullptr;
    if (!cam) return;
    // Pixels per world unit. The orthographic size is half the visible height, so 1080 pixels at
    // size 5 give 108; the lower limit avoids a division by zero.
    const float ppu = ScreenHeight() / (2.0f * std::max(cam->orthographicSize, 1e-4f));
    Art::SetScreenDensity(ppu);
    ArtPrefetch::Instance().Section(root, ppu, shared);
}

void SdlPlatform::ReleaseUnusedAssets() {
    // The screen left behind: its textures go after the next frame, its CPU
    // pictures now, except what the screen being entered asked for.
    if (renderer_) renderer_->ReleaseUnused();
    Art::ReleasePixelsExcept(ArtPrefetch::Instance().Generation());
}

void SdlPlatform::OpenURL(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        Log::Warning("not a link, not opened: " + url);
        return;
    }
    // The address is one argument of the opener; no shell ever reads it.
    std::string prog = "xdg-open";
    // The list must end in null. posix_spawnp does not write to the strings, so the const_cast
    // does no harm.
    std::vector<char*> argv{prog.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    // The opener gets none of the game's files (fonts, trace, audio): only the standard three.
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addclosefrom_np(&files, 3);
    // Searches PATH for the program and returns an error number instead of setting errno.
    int rc = posix_spawnp(&pid, prog.c_str(), &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (rc != 0) {
        Log::Warning("cannot start xdg-open for " + url);
        return;
    }
    // Kept so that ReapChildren can collect the exit status; an ended child would otherwise remain
    // as a zombie.
    children_.push_back(pid);
}

void SdlPlatform::ReapChildren() {
    children_.erase(std::remove_if(children_.begin(), children_.end(),
                                   [](int pid) {
                                       int status = 0;
                                       // With WNOHANG, waitpid returns 0 while the child runs,
                                       // which keeps it in the list. Its pid (ended) or -1
                                       // (nothing to wait for) removes it.
                                       return waitpid(pid, &status, WNOHANG) != 0;
                                   }),
                    children_.end());
}

void SdlPlatform::KeepScreenAwake(bool on) {
    if (on)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

std::string SdlPlatform::LanguageName(std::string_view code) {
    static const std::pair<std::string_view, std::string_view> kNames[] = {
        {"af", "Afrikaans"}, {"ar", "Arabic"},       {"be", "Belarusian"},    {"bg", "Bulgarian"},
        {"ca", "Catalan"},   {"cs", "Czech"},        {"da", "Danish"},        {"de", "German"},
        {"el", "Greek"},     {"en", "English"},      {"es", "Spanish"},       {"et", "Estonian"},
        {"eu", "Basque"},    {"fi", "Finnish"},      {"fo", "Faroese"},       {"fr", "French"},
        {"he", "Hebrew"},    {"hu", "Hungarian"},    {"id", "Indonesian"},    {"is", "Icelandic"},
        {"it", "Italian"},   {"ja", "Japanese"},     {"ko", "Korean"},        {"lt", "Lithuanian"},
        {"lv", "Latvian"},   {"nb", "Norwegian"},    {"nl", "Dutch"},         {"no", "Norwegian"},
        {"pl", "Polish"},    {"pt", "Portuguese"},   {"ro", "Romanian"},      {"ru", "Russian"},
        {"sk", "Slovak"},    {"sl", "Slovenian"},    {"sr", "SerboCroatian"}, {"sv", "Swedish"},
        {"th", "Thai"},      {"tr", "Turkish"},      {"uk", "Ukrainian"},     {"vi", "Vietnamese"},
        {"zh", "Chinese"},   {"hr", "SerboCroatian"}};
    std::string lower;
    // Only the first two letters count, in lower case: "de_DE.UTF-8" becomes "de" and gives
    // German. An empty code matches nothing and gives "Unknown".
    for (char c : code.substr(0, 2)) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (auto& [k, v] : kNames)
        if (k == lower) return std::string(v);
    return "Unknown";
}

std::string SdlPlatform::DeviceLanguage() const {
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        // Only the most preferred locale is used; its text is copied before the list is freed.
        std::string lang = locales[0].language ? locales[0].language : "";
        SDL_free(locales);
        if (!lang.empty()) return LanguageName(lang);
    }
    // The usual POSIX order, in which LC_ALL overrides the others. "C" and "POSIX" name no
    // language and are skipped.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (v && *v && std::string_view(v) != "C" && std::string_view(v) != "POSIX") return LanguageName(v);
    }
    return "English";
}

}  // namespace engine
