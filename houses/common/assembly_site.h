// Builds the parts and choices of a house assembly screen. A part gets its
// small icon for the panel, its full picture for the hand and the house, a
// drop target on its place (a glow that blinks while the part is carried)
// and a faint outline that marks the place while it is empty. A choice is a
// button on the panel that calls the screen's manager with its record.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "input/scr_target_marker.h"
#include "scene/button_base.h"

namespace engine {
class AudioClip;
class GameObject;
class Sprite;
class Transform;
}  // namespace engine
class G13_HouseItem;
class TimeScale;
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
    // The house's animal walks in from `entry` to `wait` beside the site and at the end to
    // its `door`: the three points (m_points) under the screen's root.
    std::vector<engine::Transform*> WalkPoints(engine::Vec3 entry, engine::Vec3 wait, engine::Vec3 door);
    // The animal's thought bubble under `animal`: it pops up, and as the thought ends it
    // swells a little and shrinks away; hidden until then.
    TimeScale& ThoughtBubble(engine::GameObject& animal, const engine::Sprite& picture, engine::Vec3 at, int order);

private:
    SectionBuild& b_;
    engine::GameObject& root_;
    Game_Manager& receiver_;
    engine::GameObject* parts_;
    engine::GameObject* targets_;
};
