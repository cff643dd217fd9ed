/*
 * Builds the opening logo screen and runs it up to the hand-over to the game scene.
 * BuildLogoScreen makes the root, a camera and two canvases; Start keeps the canvas that fits the
 * orientation and runs IEShowLogo on it. mc_this points to the live screen, so that the
 * advertising client's answer can tell whether the screen is still there. Both that answer and the
 * end of the routine call ZarnExtra::Init, in whichever order they come.
 */
#include "services/zarn_preloader.h"

#include "content/art/makers_emblem.h"
#include "content/audio/sound_bank.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/art.h"
#include "engine/render/camera.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/sprite_renderer.h"
#include "services/platform_extras.h"
#include "services/zarn_ads.h"

ZarnPreloader::~ZarnPreloader() {
    OnDestroy();
}

void ZarnPreloader::OnDestroy() {
    // Clears the pointer only if it is still ours, so an old screen can't wipe out a newer one; it
    // also makes a second call, from the destructor, harmless.
    if (mc_this == this) mc_this = nullptr;
}

void ZarnPreloader::Start() {
    // Set before Init, because the callback given there reads it whenever it comes.
    mc_this = this;
    // The clips are made on other threads while the logo shows.
    SoundBank::PreloadAsync();
    Init();
    const bool portrait = world().services().GetOrientation() == engine::Orientation::Portrait;
    if (mc_canvasPort.mh_obj) mc_canvasPort.mh_obj->SetActive(portrait);
    if (mc_canvasLand.mh_obj) mc_canvasLand.mh_obj->SetActive(!portrait);
    StartRoutine(IEShowLogo(portrait ? mc_canvasPort : mc_canvasLand), "IEShowLogo");
}

void ZarnPreloader::Init() {
    if (!ZarnAds::Init()) return;
    // The callback captures nothing and looks at mc_this when it runs, since the screen may be
    // gone by then.
    ZarnAds::getInstance()->Starting([] {
        if (mc_this) mc_this->OnZarnAdsStart();
        else ZarnExtra::Init();
    });
}

// Numbers are formatted the same everywhere already: no locale to set.
void ZarnPreloader::OnZarnAdsStart() {
    ZarnExtra::Init();
}

// Once m_warmUp has returned true it is not called again.
void ZarnPreloader::WarmUp() {
    if (!warmed_ && m_warmUp) warmed_ = m_warmUp();
}

engine::Routine ZarnPreloader::IEShowLogo(ZarnPreloaderCanvas _canvas) {
    auto alpha = [](engine::SpriteRenderer* r, float a) {
        // Clamped because the last step of a ramp overshoots, for example to 1.01 or -0.01.
        if (r) r->color = {1, 1, 1, a < 0 ? 0 : a > 1 ? 1 : a};
    };
    float s = 0;
    alpha(_canvas.mh_logo, 0);
    while (s < 1) {
        WarmUp();
        co_await engine::NextFrame();
        s += world().time().deltaTime * 0.8f;
        alpha(_canvas.mh_logo, s);
    }
    while (s > 0) {
        WarmUp();
        co_await engine::NextFrame();
        s -= world().time().deltaTime * 0.89f;
        alpha(_canvas.mh_logo, s);
    }
    s = 1;
    while (s > 0) {
        WarmUp();
        co_await engine::NextFrame();
        s -= world().time().deltaTime * 1.2f;
        alpha(_canvas.mh_fon, s);
    }
    // The main menu reads the extras from its first frame: made now if the
    // advertising client has not reported its start yet.
    ZarnExtra::Init();
    while (!warmed_ && m_warmUp) warmed_ = m_warmUp();
    // The loop above finishes the remaining preparation without waiting for frames, so the loader
    // starts with all of it done.
    if (m_loadGameScene) m_loadGameScene();
}

ZarnPreloader& BuildLogoScreen(engine::World& world) {
    engine::GameObject& root = world.CreateObject("m_ZarnPreloader");
    ZarnPreloader& p = root.AddComponent<ZarnPreloader>();
    // Its own camera: the game scene's is not there yet.
    const float hh = 5.0f;
    engine::GameObject& cam = world.CreateObject("m_LogoCamera", root);
    cam.tag = "MainCamera";
    cam.transform().SetLocalPosition({0, 0, -10});
    cam.AddComponent<engine::Camera>().orthographicSize = hh;
    auto canvas = [&](const char* name, float emblem) {
        ZarnPreloaderCanvas c;
        c.mh_obj = &world.CreateObject(name, root);
        engine::GameObject& fon = world.CreateObject("mh_fon", *c.mh_obj);
        // Wide enough for any screen shape, portrait included.
        c.mh_fon = &fon.AddComponent<engine::SpriteRenderer>(
            engine::Art::Rectangle("logo_fon", {hh * 8, hh * 8}, engine::Paint::Solid(engine::Color::White())));
        c.mh_fon->sortingLayer = engine::SortingLayer::Fader;
        engine::GameObject& logo = world.CreateObject("mh_logo", *c.mh_obj);
        // The nearer position and the higher sorting order both put the logo over the background,
        // which shares its layer.
        logo.transform().SetLocalPosition({0, 0, -0.1f});
        c.mh_logo = &logo.AddComponent<engine::SpriteRenderer>(makers_emblem::Emblem(emblem));
        c.mh_logo->sortingLayer = engine::SortingLayer::Fader;
        c.mh_logo->sortingOrder = 1;
        c.mh_logo->color = {1, 1, 1, 0};
        return c;
    };
    // The emblem is 5 * 0.7 = 3.5 in portrait, where width is short, and 5 * 1.1 = 5.5 in
    // landscape.
    p.mc_canvasPort = canvas("mc_canvasPort", hh * 0.7f);
    p.mc_canvasLand = canvas("mc_canvasLand", hh * 1.1f);
    return p;
}
