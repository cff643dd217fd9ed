// The house choice's scene: six houses in a zigzag on a meadow strip wider
// than the screen, under a fixed sky. Each house is a button that starts its
// first mini-game; the strip slides two houses per swipe.
#include <algorithm>
#include <cmath>
#include <string>

#include "content/art/houses.h"
#include "content/art/landscape.h"
#include "effects/cloud_mass_mover.h"
#include "effects/local_move.h"
#include "effects/obj_shaker.h"
#include "effects/sin_rotate.h"
#include "effects/time_scale.h"
#include "engine/physics/box_collider_3d.h"
#include "engine/render/art.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/sprite_renderer.h"
#include "scene/button_base.h"
#include "scene/choose_house_manager.h"
#include "scene/mini_game_house.h"
#include "scene/scene_manager.h"
#include "scene/section_build.h"
#include "scene/section_builders.h"
#include "scene/slider_objects.h"
#include "sound/sound_tables.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// Spacing of the houses on the strip, and their zigzag.
constexpr float kSpacing = 4.4f;
constexpr float kZigzag = 0.6f;
constexpr float kShift = -1.9f;
constexpr float kHouseScale = 1.3f;

GameObject& Picture(SectionBuild& b, GameObject& parent, std::string name, const engine::Sprite& art,
                    Vec3 pos, int layer, int order) {
    GameObject& o = b.Object(parent, std::move(name), pos);
    auto& r = o.AddComponent<engine::SpriteRenderer>(art);
    r.sortingLayer = layer;
    r.sortingOrder = order;
    return o;
}

// The meadow under the houses, with a sandy path from door to door.
const engine::Sprite& Meadow(float width) {
    const Vec2 size{width, 5.4f};
    return engine::Art::Compose(
        "choose:meadow:" + std::to_string(static_cast<int>(width * 10)), size, {0.5f, 1.0f},
        [size](engine::Canvas& c) {
            c.Rectangle({0, 0, size.x, size.y},
                        engine::Paint::VerticalGradient(Color::Hex(0x9CCC65), Color::Hex(0x689F38)));
            for (float x = 0.3f; x < size.x; x += 0.6f)
                c.Ellipse({x, size.y - 0.04f}, {0.24f, 0.1f + 0.05f * std::abs(std::sin(x))},
                          engine::Paint::Solid(Color::Hex(0xAED581)));
            // The path runs below the doors, up and down with the zigzag.
            const float cx = size.x / 2;
            const Color sand = Color::Hex(0xE6CFA0);
            for (int k = 0; k < 5; ++k) {
                const float x0 = cx + kSpacing * (static_cast<float>(k) - 2.5f);
                const float x1 = x0 + kSpacing;
                const float y0 = size.y - 0.25f + (k % 2 == 0 ? kZigzag : -kZigzag) + kShift - 0.15f;
                const float y1 = size.y - 0.25f + (k % 2 == 0 ? -kZigzag : kZigzag) + kShift - 0.15f;
                c.Line({x0, y0}, {x1, y1}, 0.42f, sand);
            }
            c.Line({cx - kSpacing * 3.5f, size.y - 0.25f + kZigzag + kShift - 0.15f - 1.1f},
                   {cx - kSpacing * 2.5f, size.y - 0.25f + kZigzag + kShift - 0.15f}, 0.42f, sand);
            c.Line({cx + kSpacing * 2.5f, size.y - 0.25f - kZigzag + kShift - 0.15f},
                   {cx + kSpacing * 3.5f, size.y - 0.25f - kZigzag + kShift - 0.15f + 1.1f}, 0.42f, sand);
        });
}

engine::AnimationCurve Hop() {
    return engine::AnimationCurve(
        {{0, 0, 0, 0}, {0.3f, 1, 0, 0}, {0.55f, 0, 0, 0}, {0.75f, 0.35f, 0, 0}, {1, 0, 0, 0}});
}

constexpr float kPulsePeak = 1.12f;
engine::AnimationCurve Pulse() {
    return engine::AnimationCurve({{0, 1, 0, 0}, {0.35f, kPulsePeak, 0, 0}, {0.7f, 0.96f, 0, 0}, {1, 1, 0, 0}});
}

// An emoji glyph is 128 rows tall, 108 rows a unit on a 1080-row screen: the
// animal keeps within its bitmap even at the house's pulse, feet on the doorstep.
constexpr float kAnimalTallest = 128.0f / 108.0f / (kHouseScale * kPulsePeak);

void BuildHouse(SectionBuild& b, GameObject& strip, Choose_House_manager& m, Slider_objects& slider, int k) {
    using L = engine::SortingLayer;
    const int house = k + 1;
    // Lower houses stand nearer and are drawn in front.
    const int order = (k % 2 == 0) ? 10 : 20;
    GameObject& root = b.Object(strip, "m_Minigames_" + std::to_string(k), {0, 0, 0});
    root.transform().SetLocalScale({kHouseScale, kHouseScale, 1});
    // The house and its doorstep: a finger on the path in front counts too.
    auto& box = SectionBuild::ButtonBox(root, {3.3f, 3.9f});
    box.center = {0, 1.55f, 0};

    GameObject& body = b.Object(root, "body");
    Picture(b, body, "picture", houses::Picture(house), {0, 0, 0.1f}, L::Default, order);
    const Vec3 door = houses::Doorway(house);
    const float tall = std::min(door.z, kAnimalTallest);
    GameObject& animal = Picture(b, body, "m_Animal", engine::Art::Emoji(houses::Animal(house), tall),
                                 {door.x, door.y - (door.z - tall) / 2, 0}, L::Default, order + 1);

    // Touch effects: a pulse of the whole house, the animal's hop, a shake and a livelier sway.
    auto& pulse = body.AddComponent<TimeScale>();
    pulse.m_curve = Pulse();
    pulse.m_TimeScale = 0.5f;
    auto& shaker = body.AddComponent<Obj_Shaker>();
    shaker.b_Local = true;
    shaker.m_Offset = {0.08f, 0.04f, 0};
    shaker.f_ShakeTime = 0.5f;
    shaker.time_shake = 0.06f;
    shaker.i_TargetShakeCounter = 3;
    auto& sway = body.AddComponent<SinRotate>();
    sway.b_Autostart = true;
    sway.zAmpl = 1.2f;
    sway.zSpeed = 0.012f;
    sway.m_Offset = {static_cast<float>(k), static_cast<float>(k + 2), 0};
    auto& accel = body.AddComponent<SinRotateAccelerator>();
    accel.m_SinRotate = &sway;
    accel.f_Mult = {3, 3};
    accel.f_time_work = 1.2f;
    auto& hop = animal.AddComponent<LocalMoveOneTime>();
    hop.m_move_curve = Hop();
    hop.m_Offset = {0, 0.45f, 0};
    hop.f_move_time = 0.6f;

    auto& h = root.AddComponent<MiniGame_House>();
    h.i_number_game = house;
    h.m_SinRotates = {&sway};
    h.m_Shakers = {&shaker};
    h.m_Scales = {&pulse};
    h.m_MoveOne = {&hop};
    h.m_SinRot_Accels = {&accel};

    auto& button = root.AddComponent<ButtonBase>();
    button.m_receiver = &m;
    button.m_function = "StartGame";
    button.m_send_params = true;
    button.m_params._int = house;
    // The house answers the finger at once; its own pulse is the press animation.
    button.m_receiveAtEnd = false;
    button.m_blockControl = true;
    button.m_curvePress = engine::AnimationCurve::Constant(1);
    button.a_Sound = NamedClip("happy");

    m.m_Minigames.push_back(&h);
    slider.m_Objects.push_back(&root.transform());
}

}  // namespace

engine::GameObject& BuildSection_Choose(SectionBuild& b) {
    using L = engine::SortingLayer;
    GameObject& root = b.BeginSection("m_Choose_Section");
    auto& m = b.AddManager<Choose_House_manager>(root, &Scene_Manager::m_Choose_Section,
                                                 &Scene_Manager::m_ChooseSelect_manager);
    m.m_BackButton_Scene = b.sm.m_MainMenu;
    const float hw = b.HalfWidth() + 0.6f;
    const float W = hw * 2;

    Picture(b, root, "sky", landscape::Sky({W, 10.4f}, Color::Hex(0x64C2F4), Color::Hex(0xE1F5FE)),
            {0, 0, 20}, L::Background, -100);
    Picture(b, root, "sun", landscape::Sun(2.2f), {-hw * 0.45f, 3.6f, 19}, L::Background, -95);
    GameObject& clouds = b.Object(root, "m_Clouds");
    auto& mover = clouds.AddComponent<Cloud_Mass_Mover>();
    mover.b_Autostart = true;
    mover.f_move_speed = {0.2f, 0, 0};
    for (int i = 0; i < 3; ++i) {
        GameObject& c =
            Picture(b, clouds, "cloud_" + std::to_string(i), landscape::Cloud(i == 1 ? 2.0f : 2.6f, i),
                    {0, 3.2f + 0.7f * static_cast<float>(i % 2), 18.5f}, L::Background, -92 + i);
        mover.m_Clouds.push_back(&c.transform());
    }
    Picture(b, root, "hills", landscape::Hill({W * 1.1f, 2.4f}, Color::Hex(0xB5DFA0), Color::Hex(0x8CC77A)),
            {0, -0.6f, 17}, L::Background, -80);

    // The strip: the meadow and the houses slide together.
    GameObject& stripObj = b.Object(root, "m_Slider");
    auto& slider = stripObj.AddComponent<Slider_objects>();
    slider.v_X_range = {-2.5f * kSpacing, 2.5f * kSpacing};
    slider.m_Offset = {0, kZigzag, kShift};
    slider.a_Swipe_Sound = NamedClip("swipe");
    slider.m_X_Curve = engine::AnimationCurve::EaseInOut();
    m.m_Slider = &slider;
    const float stripW = W + 6 * kSpacing;
    Picture(b, stripObj, "meadow", Meadow(stripW), {0, 0.25f, 15}, L::Background, -60);
    // Bushes and flowers between the houses.
    for (int k = 0; k <= 6; ++k) {
        const float x = kSpacing * (static_cast<float>(k) - 3.0f);
        Picture(b, stripObj, "bush_" + std::to_string(k),
                landscape::Bush(1.3f, Color::Hex(k % 2 ? 0x66BB6A : 0x7CB342)), {x, 0.05f, 14}, L::Background,
                -50);
        static const char* const kFlowers[] = {"🌼", "🌷", "🌸", "🌻"};
        Picture(b, stripObj, "flower_" + std::to_string(k), engine::Art::Emoji(kFlowers[k % 4], 0.55f),
                {x + 0.6f, -3.6f + 0.5f * static_cast<float>(k % 2), 3}, L::Default, 4);
    }
    for (int k = 0; k < 6; ++k) BuildHouse(b, stripObj, m, slider, k);
    // Big trees close the strip at both ends.
    Picture(b, stripObj, "tree_left", landscape::Tree(4.6f, 0), {-3.4f * kSpacing, -1.6f, 6}, L::Default, 5);
    Picture(b, stripObj, "tree_right", landscape::Tree(4.6f, 0), {3.4f * kSpacing, -1.6f, 6}, L::Default, 5);

    // The first visit's hint: a finger swiping the strip to the left.
    GameObject& from = b.Object(root, "m_Help_Point_0", {3.0f, -3.3f, 0});
    GameObject& to = b.Object(root, "m_Help_Point_1", {-3.0f, -3.3f, 0});
    CFingerPrms hint;
    hint._finger = EFinger::Slide;
    hint._points = {&from.transform(), &to.transform()};
    hint._time = {0.4f, 0.9f, 0.5f};
    hint._senderScript = &m;
    hint._function = "HelpFinger";
    m.m_Help_Fingers.push_back(hint);
    return root;
}
