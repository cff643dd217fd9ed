// Helpers for the section builders: each screen section is built by a
// function next to its mini-game that creates the objects, sets the scene
// data and wires references. The kit below gives each kind of thing a screen
// is made of one named call (a picture, a draggable item, a drop target, a
// help finger, a pop, a mover, a sound), so a builder reads as the screen's
// description: see ARCHITECTURE.md, "Writing a mini-game".
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/curve.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/world.h"
#include "engine/render/sorting_layer.h"
#include "input/c_finger_prms.h"
#include "input/scr_target_marker.h"
#include "sound/sound_manager.h"

class Scene_Manager;
class Game_Manager;
class G_Following_Item;
class GameObj_Base;
class MovePointToPoint;
class TimeScale;
namespace engine {
class AudioClip;
class BoxCollider2D;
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

struct PropSetup {
    std::string emoji;
    engine::Vec2 pos;
    float size = 1;
};

// A simple stand-in scene of a house: sky, ground, the house's animal and a few props.
struct PlaceholderLook {
    engine::Color sky;
    engine::Color ground;
    std::string animal;
    std::vector<PropSetup> props;
};

// How a draggable item is taken and carried. Its collider is a box when
// `box` is set, otherwise a circle of `radius`.
struct ItemSetup {
    ETarget target = ETarget::none;  // the kind of drop target it fits
    engine::Vec2 box{};              // the collider the finger takes it by
    float radius = 0.6f;
    engine::Vec2 colliderOffset{};
    engine::Vec3 carryOffset{};    // where it rides from the finger while carried (m_ItemOffset)
    float backSpeed = 0.35f;       // seconds per world unit of the flight back to rest
    ESound take = ESound::s_None;  // played when the child takes it
    bool trigger = true;           // the collider only reports contacts
    bool kinematic = true;         // a kinematic body; false: a dynamic one without gravity or turning
};

// A drop target: its trigger box, turned `degrees` about z, and the kind of item it takes.
struct TargetSetup {
    ETarget kind = ETarget::t1;
    engine::Vec2 size{1.2f, 1.2f};
    float degrees = 0;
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
        AddIdleHelp(m);
        return m;
    }

    // The help that comes back after a pause, beside the manager (AddManager gives every screen one).
    static void AddIdleHelp(Game_Manager& m);

    engine::GameObject& Object(engine::GameObject& parent, std::string name, engine::Vec3 pos = {});
    // A sprite of the given world size (width; height follows the art's shape unless given).
    engine::GameObject& Sprite(engine::GameObject& parent, std::string name, const ArtRef& art,
                               engine::Vec3 pos, engine::Vec2 size, int order = 0);
    // Puts the sprite of a Sprite() object on a sorting layer.
    static void SetSortingLayer(engine::GameObject& spriteObj, int layer);
    // The tap target of a button: a thin box hit by the camera ray, on the button layer.
    static engine::BoxCollider3D& ButtonBox(engine::GameObject& o, engine::Vec2 size);
    void PlaceholderScene(engine::GameObject& root, const PlaceholderLook& look);

    // ---- the kit
    // A picture: a new object at `pos` drawing `art` at sorting `order` (the
    // background layer at or below kBackgroundOrder).
    engine::GameObject& Art(engine::GameObject& parent, std::string name, const engine::Sprite& art,
                            engine::Vec3 pos = {}, int order = 0, int layer = engine::SortingLayer::Default);
    // The same, giving its renderer (to tint or switch it later).
    engine::SpriteRenderer& ArtRenderer(engine::GameObject& parent, std::string name,
                                        const engine::Sprite& art, engine::Vec3 pos = {}, int order = 0,
                                        int layer = engine::SortingLayer::Default);
    // A sound of the bank ("hammer", "splash"...).
    static const engine::AudioClip* Sound(const char* name) { return BankClip(name); }

    // A draggable item of type T (a G_Following_Item) on a new object on the
    // "Item" layer, with its collider and body; inactive until the screen shows it.
    template <class T>
    T& DraggableItem(engine::GameObject& parent, std::string name, engine::Vec3 pos, const ItemSetup& setup) {
        engine::GameObject& o = Object(parent, std::move(name), pos);
        T& item = o.AddComponent<T>();
        MakeDraggable(item, setup);
        return item;
    }
    // Gives an item already on its object the collider, body and carry settings of `setup`.
    static void MakeDraggable(G_Following_Item& item, const ItemSetup& setup);

    // A drop target: a new object tagged "Target" on the "Target" layer with
    // its trigger box and marker (the drop test looks for exactly these).
    engine::GameObject& DropTarget(engine::GameObject& parent, std::string name, engine::Vec3 pos,
                                   const TargetSetup& setup);

    // A help finger of the manager, its points made under `parent`; returns its
    // index in m_Help_Fingers (what StartHelpFinger takes).
    size_t HelpFinger(Game_Manager& m, engine::GameObject& parent, EFinger finger,
                      const std::vector<engine::Vec3>& points, engine::Vec3 times);

    // A scale pulse on the object along `curve` over `seconds` (pops a bubble in, a target up).
    static TimeScale& Pop(engine::GameObject& o, const engine::AnimationCurve& curve, float seconds);
    // The pop most things use: from nothing past full size and back to it.
    static engine::AnimationCurve PopCurve(float overshoot = 1.12f);
    // A mover between two points over `seconds`, telling `atEnd` (Complite) when it arrives.
    static MovePointToPoint& Mover(engine::GameObject& o, float seconds, GameObj_Base* atEnd = nullptr);

    // World size of the visible screen (the camera's view).
    float HalfHeight() const { return 5.0f; }
    float HalfWidth() const;
};
