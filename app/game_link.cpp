#include "app/game_link.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/platform/sdl/sdl_screenshot.h"
#include "scene/game_scene.h"

namespace app {

bool BuildGame(engine::World& world, const Options& options, std::string& why) {
    GameSceneOptions g;
    g.startSection = options.start;
    BuildGameScene(world, g);
    if (!options.start.empty() && !SectionRoot(options.start)) {
        why = "--start " + options.start + ": no such section (e.g. m_MainMenu, m_Choose_Section, m_Game_1_1)";
        return false;
    }
    return true;
}

DriverHooks GameDriverHooks(engine::World& world) {
    DriverHooks h;
    h.screenshot = [&world](const std::string& path, std::string& why) {
        if (engine::SaveScreenshot(world, path)) return true;
        why = "rendering failed (see the log)";
        return false;
    };
    h.sectionName = [] { return CurrentSectionName(); };
    h.childHasControl = [] { return ChildHasControl(); };
    h.sectionRoot = [] { return CurrentSectionRoot(); };
    h.describe = [](const engine::GameObject& obj, std::string& j) {
        j += ",\"animator\":";
        const engine::Animator* a = obj.GetComponent<engine::Animator>();
        if (!a) {
            j += "null";
            return;
        }
        j += JsonQuote(a->CurrentStateName());
    };
    return h;
}

}  // namespace app
