// Helpers for the section builders: each screen section is built by a
// function next to its mini-game that creates the objects, sets the scene
// data and wires references.
#pragma once

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/world.h"
#include "engine/render/sorting_layer.h"

class Scene_Manager;
class Game_Manager;
namespace engine {
class AudioClip;
class BoxCollider3D;
class Sprite;
class SpriteRenderer;
}  // namespace engine

// A sprite renderer on o at a sorting order; orders at or below
// kBackgroundOrder draw on the background layer, the others on `layer`.
inline constexpr int kBackgroundOrder = -50;
engine::SpriteRenderer& DrawArt(engine::GameObject& o, const engine::Sprite& s, int order,
                                int layer = engine::SortingLayer::Default);
// An effect of the sound bank, which keeps every clip for the whole run.
const engine::AudioClip* BankClip(const char* name);

// What a sprite shows: an emoji glyph, or a flat shape in a colour.
struct ArtRef {
    std::string emoji;  // empty: a shape
    enum class Shape { Rect, RoundRect, Circle } shape = Shape::Rect;
    engine::Color color = engine::Color::White();
    static ArtRef Emoji(std::string e) { return {std::move(e), Shape::Rect, engine::Color::White()}; }
    static ArtRef Box(engine::Color c) { return {"", Shape::Rect, c}; }
    static ArtRef Round(engine::Color c) { return {"", Shape::RoundRect, c}; }
    static ArtRef Disc(engine::Color c) { return {"", Shape::Circle, c}; }
};

struct PropSpec {
    std::string emoji;
    engine::Vec2 pos;
    float size = 1;
};

// A simple stand-in scene of a house: sky, ground, the house's animal and a few props.
struct PlaceholderLook {
    engine::Color sky;
    engine::Color ground;
    std::string animal;
    std::vector<PropSpec> props;
};

class SectionBuild {
public:
    SectionBuild(engine::World& w, Scene_Manager& s) : world(w), sm(s) {}
    engine::World& world;
    Scene_Manager& sm;

    // A section root, inactive from the start so nothing in it runs before the start-up.
    engine::GameObject& BeginSection(const char* field);
    // Fills the section's two fields of the scene manager.
    template <class M>
    M& AddManager(engine::GameObject& root, engine::GameObject* Scene_Manager::*scene,
                  Game_Manager* Scene_Manager::*manager) {
        M& m = root.AddComponent<M>();
        sm.*scene = &root;
        sm.*manager = &m;
        return m;
    }

    engine::GameObject& Object(engine::GameObject& parent, std::string name, engine::Vec3 pos = {});
    // A sprite of the given world size (width; height follows the art's shape unless given).
    engine::GameObject& Sprite(engine::GameObject& parent, std::string name, const ArtRef& art,
                               engine::Vec3 pos, engine::Vec2 size, int order = 0);
    // Puts the sprite of a Sprite() object on a sorting layer.
    static void SetSortingLayer(engine::GameObject& spriteObj, int layer);
    // The tap target of a button: a thin box hit by the camera ray, on the button layer.
    static engine::BoxCollider3D& ButtonBox(engine::GameObject& o, engine::Vec2 size);
    void PlaceholderScene(engine::GameObject& root, const PlaceholderLook& look);

    // World size of the visible screen (the camera's view).
    float HalfHeight() const { return 5.0f; }
    float HalfWidth() const;
};
