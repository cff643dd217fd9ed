// The monkey's building site of screen 1-3: a jungle clearing where a hut
// goes up on trodden earth. Every part has a glowing outline where it
// belongs (its drop target, shown while the part is carried) and a faint
// outline while its place is still empty; the side panel brings the parts,
// then paint pots, windows and doors.
#include <algorithm>
#include <cmath>
#include <string>

#include "content/art/building_site.h"
#include "content/art/monkey.h"
#include "content/audio/sound_bank.h"
#include "effects/move_point_to_point.h"
#include "effects/time_scale.h"
#include "engine/anim/animator.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/sprite_renderer.h"
#include "houses/common/assembly_site.h"
#include "houses/common/house_item.h"
#include "houses/house1/game_1_3_manager.h"
#include "houses/house1/game_1_3_monkey.h"
#include "input/x_correction.h"
#include "scene/scene_manager.h"
#include "scene/section_build.h"
#include "scene/section_builders.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
namespace art = building_site_art;

// Sorting orders on the site, back to front.
enum Order : int {
    kSky = -100,
    kHills = -95,
    kJungle = -90,
    kGround = -85,
    kGhost = 1,
    kWall = 4,
    kOpening = 6,
    kFrameBack = 7,
    kFrame = 8,
    kLeaf = 10,
    kRope = 16,
    kGlow = 18,
    kMonkey = 30,
    kBubble = 40,
};

// The hut: walls between x0 and x1 from the floor y0 to the top beam y1, roof up to the apex.
constexpr float kHx = -1.4f;
constexpr float kX0 = kHx - 2.5f, kX1 = kHx + 2.5f;
constexpr float kY0 = -2.55f, kY1 = 0.85f;
constexpr float kApex = 3.7f;

float Degrees(Vec2 a, Vec2 b) {
    return std::atan2(b.y - a.y, b.x - a.x) * 57.29578f;
}

// What every step of the site builds with.
struct Site {
    SectionBuild& b;
    engine::GameObject& root;
    Game_1_3_manager& m;
    AssemblySiteBuilder& site;
    engine::GameObject* groups[3];  // the outlines of each phase
};

// The clearing: sky, hills, the jungle's edge and the trodden ground.
void Clearing(SectionBuild& b, engine::GameObject& root) {
    const float hw = b.HalfWidth() * 1.25f;
    const float hh = b.HalfHeight();
    // The sun stands between the back button and the roof on every screen shape.
    constexpr float kSunX = -4.7f;
    b.Art(root, "sky", art::Sky({hw * 2, hh * 2}, (kSunX + hw) / (hw * 2)), {0, 0, 20}, kSky);
    b.Art(root, "hills", art::Hills({hw * 2, 3.2f}), {0, -2.4f, 19}, kHills);
    b.Art(root, "jungle", art::JungleEdge({hw * 2, 2.6f}), {0, -2.7f, 18.5f}, kJungle);
    b.Art(root, "ground", art::Ground({hw * 2, hh - 2.5f}), {0, -2.55f, 18}, kGround);
}

// Phase 1: the frame, knocked together. The first four always come first on the panel.
void Frame(Site& w) {
    w.site.placeSound = SectionBuild::Sound("hammer");
    struct StickLay {
        Vec2 a, b;
        int order;
    };
    const float postFoot = kY0 - 0.55f, postTop = kY1 + 0.25f;
    const Vec2 eaveL{kX0 - 0.55f, kY1 - 0.35f}, eaveR{kX1 + 0.55f, kY1 - 0.35f}, apex{kHx, kApex + 0.1f};
    const StickLay sticks[8] = {
        {{kX0, postFoot}, {kX0, postTop}, kFrame},         // left post
        {{kX1, postFoot}, {kX1, postTop}, kFrame},         // right post
        {{kX0 - 0.35f, kY0}, {kX1 + 0.35f, kY0}, kFrame},  // floor beam
        {{kX0 - 0.35f, kY1}, {kX1 + 0.35f, kY1}, kFrame},  // top beam
        {eaveL, apex, kFrameBack},                         // left rafter
        {eaveR, apex, kFrameBack},                         // right rafter
        {{kHx, kY0}, {kHx, kY1}, kFrameBack},              // middle post
        {{kHx, kY1}, {kHx, kApex - 0.1f}, kFrameBack},     // king post
    };
    const float thick = 0.3f;
    for (int i = 0; i < 8; ++i) {
        const StickLay& s = sticks[i];
        const Vec2 d = s.b - s.a;
        const float len = d.Magnitude() + (i >= 4 && i <= 5 ? 0.3f : 0);
        const Vec3 mid{(s.a.x + s.b.x) * 0.5f, (s.a.y + s.b.y) * 0.5f, 0};
        // Icons fill most of the panel's width, the longer sticks a little longer.
        const float iconLen = std::clamp(0.75f + len * 0.16f, 1.15f, 1.6f);
        auto& stick = w.site.Part("m_Items_Sticks_" + std::to_string(i), art::Stick(len, thick),
                                  art::Stick(iconLen, thick), s.order, {{len, thick}},
                                  {mid, Degrees(s.a, s.b)}, ETarget::t1, *w.groups[0]);
        w.m.m_Items_Sticks.push_back(&stick);
    }
}

// Phase 2: nine woven mats fill the wall between the posts.
void Walls(Site& w) {
    w.site.placeSound = SectionBuild::Sound("hay_on");
    const Vec2 cell{(kX1 - kX0) / 3, (kY1 - kY0) / 3};
    for (int i = 0; i < 9; ++i) {
        const int col = i % 3, row = i / 3;
        const Vec3 pos{kX0 + cell.x * (static_cast<float>(col) + 0.5f),
                       kY0 + cell.y * (static_cast<float>(row) + 0.5f), 0};
        auto& piece = w.site.Part("m_Items_Puzzles_" + std::to_string(i), art::WallPiece(cell, i),
                                  art::WallPiece({cell.x * 0.82f, cell.y * 0.82f}, i), kWall, {cell},
                                  {pos, 0}, ETarget::t2, *w.groups[1]);
        piece.b_SetHelpRotation = false;
        w.m.m_Items_Puzzles.push_back(&piece);
    }
    // The finished wall that replaces the mats, tinted by the colour choice.
    engine::GameObject& wallObj = w.b.Object(w.root, "m_Puzzles_Walls_0", {kHx, (kY0 + kY1) * 0.5f, 0.1f});
    w.m.m_Puzzles_Walls.push_back(&DrawArt(wallObj, art::Wall({kX1 - kX0, kY1 - kY0}), kWall));
    wallObj.SetActive(false);
}

// Phase 3: five leaves thatch the roof, and the rope ties them at the top.
void Roof(Site& w) {
    struct LeafLay {
        Vec3 pos;
        Vec2 size;
        float degrees;
    };
    const LeafLay leaves[5] = {
        {{kHx - 1.75f, kY1 + 0.95f, 0}, {3.3f, 1.35f}, 38},
        {{kHx + 1.75f, kY1 + 0.95f, 0}, {3.3f, 1.35f}, -38},
        {{kHx - 0.85f, kY1 + 1.95f, 0}, {2.5f, 1.2f}, 45},
        {{kHx + 0.85f, kY1 + 1.95f, 0}, {2.5f, 1.2f}, -45},
        {{kHx, kY1 + 0.7f, 0}, {3.6f, 1.3f}, 0},
    };
    w.site.placeSound = SectionBuild::Sound("leaf_fall");
    for (int i = 0; i < 5; ++i) {
        const LeafLay& l = leaves[i];
        const Vec2 icon{1.6f, 1.6f * l.size.y / l.size.x};
        auto& leaf =
            w.site.Part("m_Items_Leafs_" + std::to_string(i), art::Leaf(l.size, i), art::Leaf(icon, i),
                        kLeaf + i, {l.size, true}, {l.pos, l.degrees}, ETarget::t3, *w.groups[2]);
        w.m.m_Items_Leafs.push_back(&leaf);
    }
    w.site.placeSound = SectionBuild::Sound("swipe");
    auto& rope = w.site.Part("m_Rope", art::Rope(), art::Rope(), kRope, {{1.3f, 0.9f}, true},
                             {{kHx, kApex - 0.45f, 0}, 0}, ETarget::t4, *w.groups[2]);
    rope.b_SetHelpRotation = false;
    rope.gameObject().layer = 2;
    w.m.m_Items_Leafs.push_back(&rope);
    w.m.m_Rope = &rope;
    engine::GameObject& pulse = w.b.Art(rope.gameObject(), "m_RopeScale", art::RopePulse(), {0, 0, 0.05f}, 1,
                                        engine::SortingLayer::Front);
    auto& ropeScale = SectionBuild::Pop(
        pulse, engine::AnimationCurve({{0, 1, 0, 0}, {0.5f, 1.25f, 0, 0}, {1, 1, 0, 0}}), 0.8f);
    ropeScale.m_Loop = true;
    ropeScale.m_From_One = true;
    pulse.SetActive(false);
    w.m.m_RopeScale = &ropeScale;
}

// The finishing choices and what they show on the house.
void Choices(Site& w, Vec3 windowPos, Vec3 doorPos) {
    const Color paints[5] = {Color::Hex(0xFFB74D), Color::Hex(0x64B5F6), Color::Hex(0xF48FB1),
                             Color::Hex(0xAED581), Color::Hex(0xCE93D8)};
    for (int i = 0; i < 5; ++i) {
        CButton_Prm p;
        p._color = paints[i];
        w.m.m_Items_Colors.push_back(
            &w.site.Choice("m_Items_Colors_" + std::to_string(i), art::PaintPot(paints[i]), "SetColor", p));
    }
    const Vec2 doorSize{1.35f, 2.15f};
    std::vector<engine::GameObject*>* windowSets[4] = {&w.m.m_Windows_1, &w.m.m_Windows_2, &w.m.m_Windows_3,
                                                       &w.m.m_Windows_4};
    for (int k = 1; k <= 4; ++k) {
        engine::GameObject& win = w.b.Art(w.root, "m_Windows_" + std::to_string(k) + "_0",
                                          art::Window(k, 1.45f), windowPos, kOpening);
        win.SetActive(false);
        windowSets[k - 1]->push_back(&win);
        engine::GameObject& d =
            w.b.Art(w.root, "m_Doors_" + std::to_string(k - 1), art::Door(k, doorSize), doorPos, kOpening);
        d.SetActive(false);
        w.m.m_Doors.push_back(&d);
        CButton_Prm p;
        p._int = k;
        w.m.m_Items_Windows.push_back(&w.site.Choice("m_Items_Windows_" + std::to_string(k - 1),
                                                     art::Window(k, 0.95f), "SetWindow", p));
        w.m.m_Items_Doors.push_back(&w.site.Choice("m_Items_Doors_" + std::to_string(k - 1),
                                                   art::Door(k, {0.6f, 0.95f}), "SetDoor", p));
    }
}

// The monkey: in from the left to a place beside the site, and at the end through its door.
void Monkey(Site& w, Vec3 doorPos) {
    const float feet = -3.35f;
    const std::vector<engine::Transform*> points = w.site.WalkPoints(
        {-w.b.HalfWidth() - 1.6f, feet, -1}, {-6.6f, feet, -1}, {doorPos.x, kY0 - 0.05f, -1});
    // On a narrower screen the monkey waits nearer the middle, not cut by the left edge.
    points[1]->gameObject().AddComponent<xCorrection>();
    engine::GameObject& monkeyObj = w.b.Object(w.root, "m_Monkey", points[0]->Position());
    auto& monkey = monkeyObj.AddComponent<G13_Monkey>();
    w.m.m_Monkey = &monkey;
    monkey.m_points = points;
    monkey.f_EntryOutside = 1.6f;
    monkey.a_Move_Sound = SectionBuild::Sound("steps");
    monkey.m_Mover = &SectionBuild::Mover(monkeyObj, 1.6f, &monkey);
    engine::GameObject& body = w.b.Object(monkeyObj, "m_Monkey_Body");
    body.transform().SetLocalScale({-1, 1, 1});  // the glyph looks left; this monkey looks at its house
    w.b.Art(body, "body", monkey_art::Idle(), {}, kMonkey);
    auto& anim = monkeyObj.AddComponent<engine::Animator>();
    anim.SetController(art::MonkeyController());
    anim.motionTarget = "m_Monkey_Body";
    monkey.m_Animator = &anim;
    monkey.m_Think_Bubble = &w.site.ThoughtBubble(monkeyObj, art::ThoughtBubble(), {0.45f, 2.2f, -0.5f}, kBubble);
    monkeyObj.SetActive(false);
}

}  // namespace

engine::GameObject& BuildSection_Game_1_3(SectionBuild& b) {
    engine::GameObject& root = b.BeginSection("m_Game_1_3");
    auto& m =
        b.AddManager<Game_1_3_manager>(root, &Scene_Manager::m_Game_1_3, &Scene_Manager::m_Game_1_3_manager);
    m.m_BackButton_Scene = b.sm.m_Choose_Section;
    m.b_NextButton = true;
    m.m_Panel = b.sm.m_SidePanel;
    // Long enough for the balloons to cross the screen and be popped before the house choice.
    m.time_finish = 3.5f;
    // Next sits wholly left of the panel's tray, low on the screen.
    m.v_NextOffset = {1.5f, -3.3f, 0};

    Clearing(b, root);
    AssemblySiteBuilder site(b, root, m);
    site.choiceSound = SectionBuild::Sound("swipe");
    site.glowOrder = kGlow;
    site.ghostOrder = kGhost;
    engine::GameObject& ghosts = b.Object(root, "m_Outlines", {0, 0, 0.5f});
    Site w{b, root, m, site, {}};
    for (int i = 0; i < 3; ++i) {
        w.groups[i] = &b.Object(ghosts, "m_Outlines_" + std::to_string(i));
        w.groups[i]->SetActive(false);
        m.m_Outlines.push_back(w.groups[i]);
    }
    Frame(w);
    Walls(w);
    Roof(w);
    const Vec3 windowPos{kHx - 1.25f, (kY0 + kY1) * 0.5f + 0.35f, -0.05f};
    const Vec3 doorPos{kHx + 1.25f, kY0 + 0.12f, -0.05f};
    Choices(w, windowPos, doorPos);
    Monkey(w, doorPos);
    return root;
}
