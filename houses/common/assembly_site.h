// Builds the parts and choices of a house assembly screen. A part gets its
// small icon for the panel, its full picture for the hand and the house, a
// drop target on its place (a glow that blinks while the part is carried)
// and a faint outline that marks the place while it is empty. A choice is a
// button on the panel that calls the screen's manager with its record.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "input/scr_target_marker.h"
#include "scene/button_base.h"

namespace engine {
class AudioClip;
class GameObject;
class Sprite;
}  // namespace engine
class G13_HouseItem;
class Game_Manager;
class SectionBuild;

struct AssemblyPartShape {
    engine::Vec2 size;
    bool round = false;
};

// Where a part goes.
struct AssemblyPlace {
    engine::Vec3 pos;
    float degrees = 0;
};

class AssemblySiteBuilder {
public:
    // Parts and choices are made under `root`, their targets too; choices call `receiver`.
    AssemblySiteBuilder(SectionBuild& b, engine::GameObject& root, Game_Manager& receiver);

    const engine::AudioClip* placeSound = nullptr;   // played when a part snaps to its place
    const engine::AudioClip* choiceSound = nullptr;  // played when a choice is touched
    int glowOrder = 18;                              // sorting order of the targets' glow
    int ghostOrder = 1;                              // sorting order of the empty places' outline

    // A part drawn with `work` at sorting `order`; its outline goes under `ghosts`.
    G13_HouseItem& Part(const std::string& name, const engine::Sprite& work, const engine::Sprite& icon,
                        int order, AssemblyPartShape shape, AssemblyPlace place, ETarget kind,
                        engine::GameObject& ghosts);
    // A finishing choice: touching it calls `function` on the receiver with `prm`.
    G13_HouseItem& Choice(const std::string& name, const engine::Sprite& icon, const char* function,
                          CButton_Prm prm);

private:
    SectionBuild& b_;
    Game_Manager& receiver_;
    engine::GameObject* parts_;
    engine::GameObject* targets_;
};
