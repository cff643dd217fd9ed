#include "app/game_link.h"

#include <cstdio>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider_3d.h"
#include "engine/physics/collider_2d.h"
#include "engine/platform/sdl/sdl_screenshot.h"
#include "engine/render/art.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "scene/game_scene.h"
#include "scene/scene_manager.h"
#include "services/platform_extras.h"
#include "services/zarn_ads.h"
#include "sound/sound_manager.h"

namespace app {

namespace {

// What the player chose to hear. The sources keep playing, advancing and
// answering the game as before; only their output is silenced, so a run with
// any of these flags is the same run (trace, timing, random draws). The fades
// and SetDefaulVolume set volumes at every switch, so a volume would not hold:
// the sources' mute flags do.
void ApplySoundChoice(engine::World& world, const SoundManager& snd, const Options& o) {
    if (o.mute) engine::AudioSystem::Of(world).muted = true;
    for (engine::AudioSource* s : world.FindComponents<engine::AudioSource>(true))
        if (s == snd.m_Music ? o.noMusic : o.noSound) s->mute = true;
}

}  // namespace

bool BuildGame(engine::World& world, const Options& options, std::string& why) {
    // The platform clients start over, as in a new process, even when tests run several games in one.
    ZarnAds::Reset();
    ZarnExtra::Reset();
    GameSceneOptions g;
    g.startSection = options.start;
    Scene_Manager& sm = BuildGameScene(world, g);
    if (sm.m_sound_manager) ApplySoundChoice(world, *sm.m_sound_manager, options);
    if (!options.start.empty() && !SectionRoot(options.start)) {
        why =
            "--start " + options.start + ": no such section (e.g. m_MainMenu, m_Choose_Section, m_Game_1_1)";
        return false;
    }
    return true;
}

namespace {

void Describe(engine::GameObject& obj, std::string& j) {
    j += ",\"sprite\":";
    // Pictures often sit on a child ("face"); the object's own comes first.
    const engine::SpriteRenderer* r = obj.GetComponentInChildren<engine::SpriteRenderer>();
    if (r && r->sprite) {
        j += JsonQuote(r->sprite->Name());
        char buf[48];
        std::snprintf(buf, sizeof buf, ",\"visible\":%s,\"alpha\":%.3g", r->Enabled() ? "true" : "false",
                      static_cast<double>(r->color.a));
        j += buf;
    } else {
        j += "null";
    }
    j += ",\"animator\":";
    const engine::Animator* a = obj.GetComponent<engine::Animator>();
    j += a ? JsonQuote(a->CurrentStateName()) : "null";
}

}  // namespace

DriverHooks GameDriverHooks(engine::World& world) {
    DriverHooks h;
    h.sectionName = [] { return CurrentSectionName(); };
    h.childHasControl = [] { return ChildHasControl(); };
    h.sectionRoot = [] { return CurrentSectionRoot(); };
    h.worldToScreen = [&world](engine::Vec3 p) -> std::optional<engine::Vec2> {
        const engine::Camera* cam = engine::Camera::MainOf(world);
        if (!cam) return std::nullopt;
        const engine::Vec3 s = cam->WorldToScreenPoint(p);
        return engine::Vec2{s.x, s.y};
    };
    h.screenshot = [&world](const std::string& path, std::string& why) {
        if (engine::SaveScreenshot(world, path)) return true;
        why = "could not render the frame or write the file";
        return false;
    };
    h.tappable = [](engine::GameObject& obj) {
        if (const auto* box = obj.GetComponent<engine::BoxCollider3D>()) return box->IsActiveAndEnabled();
        if (const auto* col = obj.GetComponent<engine::Collider2D>()) return col->IsActiveAndEnabled();
        return false;
    };
    h.describe = Describe;
    return h;
}

}  // namespace app
