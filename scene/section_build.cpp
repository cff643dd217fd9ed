/*
 * Builds the objects a screen section is made of, from plain pictures up to draggable items, drop
 * targets, help fingers and idle help. Most calls create a child through Object, then add and
 * configure components on it; pictures end in a sprite renderer whose layer depends on its sorting
 * order. BeginSection makes the root switched off, so a builder fills an inactive tree, and
 * AddManager in the header connects that root to the scene manager. Several helpers add components
 * without looking for existing ones, so a second call on the same object adds a second set.
 */
#include "scene/section_build.h"

#include <cstdio>

#include "content/audio/sound_bank.h"
#include "effects/move_point_to_point.h"
#include "effects/time_scale.h"
#include "engine/physics/box_collider_3d.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/art.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/sprite_renderer.h"
#include "input/g_following_item.h"
#include "scene/game_manager.h"
#include "scene/idle_help.h"
#include "scene/scene_manager.h"

namespace {
// Packs a colour as 0xRRGGBBAA. Clamping comes first, since a channel above 1 would spill into its
// neighbour's byte; adding 0.5 rounds to nearest, so 0.5 gives 128 (0x80).
unsigned Hex(engine::Color c) {
    auto b = [](float v) { return static_cast<unsigned>(engine::mathf::Clamp01(v) * 255.0f + 0.5f); };
    return (b(c.r) << 24) | (b(c.g) << 16) | (b(c.b) << 8) | b(c.a);
}

// An emoji wins over the shape and is sized by height alone; size.x, shape and colour then play no
// part.
const engine::Sprite& SpriteFor(const ArtRef& art, engine::Vec2 size) {
    if (!art.emoji.empty()) return engine::Art::Emoji(art.emoji, size.y);
    char name[96];
    const char* kind = art.shape == ArtRef::Shape::Circle      ? "disc"
                       : art.shape == ArtRef::Shape::RoundRect ? "round"
                                                               : "box";
    // The name carries kind, colour and size, so pictures that differ in these get different
    // names, down to two decimals of size. An opaque red box of 1 by 0.5 ends in
    // box:ff0000ff:1.00x0.50.
    std::snprintf(name, sizeof name, "stand-in:%s:%08x:%.2fx%.2f", kind, Hex(art.color), size.x, size.y);
    const engine::Paint paint = engine::Paint::Solid(art.color);
    switch (art.shape) {
        case ArtRef::Shape::Circle:
            return engine::Art::Ellipse(name, size, paint);
        case ArtRef::Shape::RoundRect:
            return engine::Art::RoundRect(name, size, std::min(size.x, size.y) * 0.2f,
                                          paint.WithOutline(engine::Color(0, 0, 0, 0.35f), 0.05f));
        default:
            return engine::Art::Rectangle(name, size, paint);
    }
}
}  // namespace

// Derives the width from the fixed half height and the screen's proportions: 1280 by 720 gives 5 *
// 1280 / 720, about 8.89. A dimension that is not positive is replaced on its own, which also
// rules out dividing by zero.
float SectionBuild::HalfWidth() const {
    const auto& s = world.services();
    const float h = static_cast<float>(s.ScreenHeight() > 0 ? s.ScreenHeight() : 720);
    const float w = static_cast<float>(s.ScreenWidth() > 0 ? s.ScreenWidth() : 1280);
    return HalfHeight() * w / h;
}

engine::GameObject& SectionBuild::BeginSection(const char* field) {
    engine::GameObject& root = world.CreateObject(field);
    root.SetActive(false);
    return root;
}

// The position is relative to the parent, so moving or turning the parent carries the object
// along.
engine::GameObject& SectionBuild::Object(engine::GameObject& parent, std::string name, engine::Vec3 pos) {
    engine::GameObject& o = world.CreateObject(std::move(name), &parent.transform());
    o.transform().SetLocalPosition(pos);
    return o;
}

engine::GameObject& SectionBuild::Sprite(engine::GameObject& parent, std::string name, const ArtRef& art,
                                         engine::Vec3 pos, engine::Vec2 size, int order) {
    engine::GameObject& o = Object(parent, std::move(name), pos);
    auto& r = o.AddComponent<engine::SpriteRenderer>(SpriteFor(art, size));
    r.sortingOrder = order;
    r.sortingLayer = order <= -50 ? engine::SortingLayer::Background : engine::SortingLayer::Default;
    return o;
}

// Overrides the layer Sprite chose from the order; an object without a sprite renderer is left as
// it is.
void SectionBuild::SetSortingLayer(engine::GameObject& spriteObj, int layer) {
    if (auto* r = spriteObj.GetComponent<engine::SpriteRenderer>()) r->sortingLayer = layer;
}

engine::BoxCollider3D& SectionBuild::ButtonBox(engine::GameObject& o, engine::Vec2 size) {
    auto& box = o.AddComponent<engine::BoxCollider3D>();
    box.size = {size.x, size.y, 0.2f};
    const int layer = engine::Layers::NameToLayer("Button");
    // A negative number means the layer was not found, and the object then keeps the one it had.
    if (layer >= 0) o.layer = layer;
    return box;
}

void SectionBuild::PlaceholderScene(engine::GameObject& root, const PlaceholderLook& look) {
    // The backdrop reaches 20 percent past the view at the sides; at 16:9 hw is about 10.67.
    const float hw = HalfWidth() * 1.2f, hh = HalfHeight();
    Sprite(root, "sky", ArtRef::Box(look.sky), {0, 0, 20}, {hw * 2, hh * 2}, -100);
    // Centred at -3.5 and 3 high, the ground covers the view from its bottom edge at -5 up to -2.
    Sprite(root, "ground", ArtRef::Box(look.ground), {0, -hh * 0.7f, 19}, {hw * 2, hh * 0.6f}, -90);
    Sprite(root, "animal", ArtRef::Emoji(look.animal), {-2.5f, -2.2f, 0}, {2.4f, 2.4f}, 10);
    int i = 0;
    for (const PropSetup& p : look.props) {
        Sprite(root, "prop_" + std::to_string(i), ArtRef::Emoji(p.emoji), {p.pos.x, p.pos.y, 1},
               {p.size, p.size}, 5);
        ++i;
    }
}

engine::SpriteRenderer& DrawArt(engine::GameObject& o, const engine::Sprite& s, int order, int layer) {
    auto& r = o.AddComponent<engine::SpriteRenderer>(s);
    r.sortingOrder = order;
    r.sortingLayer = order <= kBackgroundOrder ? engine::SortingLayer::Background : layer;
    return r;
}

// The pointer is borrowed: the bank keeps ownership, so callers must not delete it.
const engine::AudioClip* BankClip(const char* name) {
    return SoundBank::Effect(name).get();
}

engine::GameObject& SectionBuild::Art(engine::GameObject& parent, std::string name, const engine::Sprite& art,
                                      engine::Vec3 pos, int order, int layer) {
    engine::GameObject& o = Object(parent, std::move(name), pos);
    DrawArt(o, art, order, layer);
    return o;
}

engine::SpriteRenderer& SectionBuild::ArtRenderer(engine::GameObject& parent, std::string name,
                                                  const engine::Sprite& art, engine::Vec3 pos, int order,
                                                  int layer) {
    return DrawArt(Object(parent, std::move(name), pos), art, order, layer);
}

void SectionBuild::MakeDraggable(G_Following_Item& item, const ItemSetup& setup) {
    engine::GameObject& o = item.gameObject();
    o.layer = engine::Layers::NameToLayer("Item");
    // Both sides must be positive for a box; {2, 0} falls back to the circle.
    if (setup.box.x > 0 && setup.box.y > 0) {
        auto& col = o.AddComponent<engine::BoxCollider2D>();
        col.isTrigger = setup.trigger;
        col.size = setup.box;
        col.offset = setup.colliderOffset;
    } else {
        auto& col = o.AddComponent<engine::CircleCollider2D>();
        col.isTrigger = setup.trigger;
        col.radius = setup.radius;
        col.offset = setup.colliderOffset;
    }
    auto& body = o.AddComponent<engine::Rigidbody2D>();
    // A dynamic body would fall and spin under physics, so gravity and rotation are turned off for
    // it.
    if (setup.kinematic) {
        body.SetBodyType(engine::RigidbodyType2D::Kinematic);
    } else {
        body.SetGravityScale(0);
        body.SetFreezeRotation(true);
    }
    item.e_NeedTarget = setup.target;
    item.m_ItemOffset = setup.carryOffset;
    item.f_follow_ToResp_speed = setup.backSpeed;
    item.a_Take = setup.take;
    o.SetActive(false);
}

engine::GameObject& SectionBuild::DropTarget(engine::GameObject& parent, std::string name, engine::Vec3 pos,
                                             const TargetSetup& setup) {
    engine::GameObject& t = Object(parent, std::move(name), pos);
    // Turning the object turns its trigger box too, since the box is sized along the object's own
    // axes.
    if (setup.degrees != 0) t.transform().SetLocalEulerZ(setup.degrees);
    t.tag = "Target";
    t.layer = engine::Layers::NameToLayer("Target");
    auto& box = t.AddComponent<engine::BoxCollider2D>();
    box.isTrigger = true;
    box.size = setup.size;
    t.AddComponent<scr_Target_Marker>().e_Target = setup.kind;
    return t;
}

size_t SectionBuild::HelpFinger(Game_Manager& m, engine::GameObject& parent, EFinger finger,
                                const std::vector<engine::Vec3>& points, engine::Vec3 times) {
    CFingerPrms help;
    help._finger = finger;
    // Read before the push, so it is the slot the new finger will take; the order of HelpFinger
    // calls therefore fixes the indexes. The third point of the second finger is named help_1_2.
    const size_t index = m.m_Help_Fingers.size();
    for (size_t i = 0; i < points.size(); ++i)
        help._points.push_back(
            &Object(parent, "help_" + std::to_string(index) + "_" + std::to_string(i), points[i])
                 .transform());
    help._time = times;
    m.m_Help_Fingers.push_back(std::move(help));
    return index;
}

TimeScale& SectionBuild::Pop(engine::GameObject& o, const engine::AnimationCurve& curve, float seconds) {
    auto& pop = o.AddComponent<TimeScale>();
    pop.m_curve = curve;
    pop.m_TimeScale = seconds;
    return pop;
}

// Starts at 0, peaks at the overshoot at 0.7 of the curve and settles at 1; the default goes 12
// percent past full size.
engine::AnimationCurve SectionBuild::PopCurve(float overshoot) {
    return engine::AnimationCurve({{0, 0, 0, 4}, {0.7f, overshoot, 0, 0}, {1, 1, 0, 0}});
}

// Sets only the duration and the script to tell; the two points are left for the caller to set on
// the returned mover.
MovePointToPoint& SectionBuild::Mover(engine::GameObject& o, float seconds, GameObj_Base* atEnd) {
    auto& mover = o.AddComponent<MovePointToPoint>();
    mover.f_move_time = seconds;
    mover.m_script_at_end = atEnd;
    return mover;
}

// Links manager and help both ways. A second call would add another component and leave m_IdleHelp
// pointing at the newer one.
void SectionBuild::AddIdleHelp(Game_Manager& m) {
    auto& help = m.gameObject().AddComponent<Idle_Help>();
    help.m_Manager = &m;
    m.m_IdleHelp = &help;
}
