#include "app/game_link.h"

#include <algorithm>
#include <cstdio>
#include <memory>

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
#include "services/zarn_preloader.h"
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

namespace {

// The game scene with the player's sound choice; false when --start names no section.
bool BuildScene(engine::World& world, const Options& options, std::string& why) {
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

}  // namespace

bool BuildGame(engine::World& world, const Options& options, std::string& why) {
    // The platform clients start over, as in a new process, even when tests run several games in one.
    ZarnAds::Reset();
    ZarnExtra::Reset();
    return BuildScene(world, options, why);
}

bool BuildGameBehindLogo(engine::World& world, const Options& options, std::string& why) {
    ZarnAds::Reset();
    ZarnExtra::Reset();
    ZarnPreloader& logo = BuildLogoScreen(world);
    const size_t before = world.Roots().size();
    if (!BuildScene(world, options, why)) return false;
    std::vector<engine::GameObject*> roots = world.Roots();
    roots.erase(roots.begin(), roots.begin() + static_cast<std::ptrdiff_t>(before));
    for (engine::GameObject* r : roots) r->SetActive(false);

    // The first screen's pictures, and the shared ones over it: not the other screens'.
    const std::string first = options.start.empty() ? "m_MainMenu" : options.start;
    std::vector<const engine::GameObject*> others;
    for (const SectionRow& row : Scene_Manager::Sections())
        if (row.field != first)
            if (engine::GameObject* o = SectionRoot(row.field)) others.push_back(o);
    auto art = std::make_shared<std::vector<const engine::Sprite*>>();
    for (engine::SpriteRenderer* r : world.FindComponents<engine::SpriteRenderer>(true)) {
        if (!r->sprite || r->sprite->Rasterised()) continue;
        bool take = false;
        for (const engine::Transform* t = &r->transform(); t; t = t->Parent()) {
            const engine::GameObject* o = &t->gameObject();
            if (std::find(others.begin(), others.end(), o) != others.end()) break;
            if (!t->Parent()) take = std::find(roots.begin(), roots.end(), o) != roots.end();
        }
        if (take && std::find(art->begin(), art->end(), r->sprite) == art->end()) art->push_back(r->sprite);
    }
    logo.m_warmUp = [art, next = size_t(0)]() mutable {
        for (int n = 0; n < 4 && next < art->size(); ++n) (*art)[next++]->Pixels();
        return next >= art->size();
    };
    engine::GameObject* logoRoot = &logo.gameObject();
    logo.m_loadGameScene = [&world, roots, logoRoot] {
        world.Destroy(*logoRoot);
        for (engine::GameObject* r : roots) r->SetActive(true);
    };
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
