// Facade for the app and tests: builds the whole game scene (every section,
// the shared objects and the camera) into a world, and answers where the game is.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/world.h"

class Scene_Manager;

struct GameSceneOptions {
    std::string startSection;  // a section field name; empty = main menu
};

// Builds every section and shared object in the world; the start-up runs on the first frame.
Scene_Manager& BuildGameScene(engine::World& world, const GameSceneOptions& options = {});

// The field name of the section whose manager is current, "" if none.
std::string CurrentSectionName();
engine::GameObject* CurrentSectionRoot();
// True after the current switch handed control to the child, while no fade blocks it.
bool ChildHasControl();
engine::GameObject* SectionRoot(std::string_view fieldName);
