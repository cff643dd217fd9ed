// The penguin's building site on the snow: the igloo's place with its ice
// blocks, ropes, window and door, the snowballs that roll in from the right,
// the snowman's place beside the igloo, and the penguin that comes home.
#include <cmath>
#include <string>

#include "content/art/building_site.h"
#include "content/art/ice.h"
#include "content/art/igloo.h"
#include "content/art/penguin.h"
#include "effects/move_point_to_point.h"
#include "effects/scr_local_rotation.h"
#include "effects/time_scale.h"
#include "engine/anim/animator.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/layers.h"
#include "engine/render/sorting_layer.h"
#include "houses/common/assembly_site.h"
#include "houses/common/house_item.h"
#include "houses/house2/game_2_3_manager.h"
#include "houses/house2/game_2_3_pinguin.h"
#include "houses/house2/game_2_3_snowball.h"
#include "houses/house2/ice_scenery.h"
#include "scene/scene_manager.h"
#include "scene/section_build.h"
#include "scene/section_builders.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// Drawing orders from back to front, with gaps for small offsets. The snowman's balls use 16 to 18
// and its dress 20 to 24, so both ranges stay below the penguin at 30.
enum Order : int {
    kGhost = 1,
    kBlock = 4,
    kRope = 8,
    kOpening = 10,
    kBall = 14,
    kSnowmanBall = 16,
    kSnowmanDress = 20,
    kPenguin = 30,
    kBubble = 40,
};

constexpr float kGround = -3.0f;
constexpr float kIx = -1.5f;  // the igloo's middle
constexpr float kSx = 2.75f;  // where the snowballs roll and the snowman stands
// Block rows and ropes take their widths from this radius. A height above 3.1 would put a negative
// number under the square root, so check the row height and row count when changing it.
constexpr float kDomeR = 3.1f;  // the igloo's dome
constexpr float kRowH = 0.88f;   // the height of a row of blocks

// Bundles references for the build steps below, so it must not outlive BuildSection_Game_2_3. The
// steps share one site builder, and a sound set on it by one step is still there for the next.
struct Site {
    SectionBuild& b;
    GameObject& root;
    Game_2_3_manager& m;
    AssemblySiteBuilder& site;
    GameObject* groups[2];  // the empty places of the igloo and of the snowman
};

// Ten blocks in four rows under a round dome, then three ropes along the seams.
void Igloo(Site& w) {
    w.site.placeSound = SectionBuild::Sound("snow_crunch");
    const int counts[4] = {4, 3, 2, 1};
    int n = 0;
    for (int row = 0; row < 4; ++row) {
        // Each row as wide as the dome at its middle height.
        const float y = kRowH * (static_cast<float>(row) + 0.5f);
        // The bottom row has its middle at 0.44, giving a width of about 6.14 and four blocks of
        // about 1.49 after the gap. The top row's middle is at 3.08, nearly the dome's own height,
        // where the formula would leave just 0.7, so its single block gets a fixed 1.5.
        const float width = row == 3 ? 1.5f : 2 * std::sqrt(kDomeR * kDomeR - y * y);
        const Vec2 size{width / static_cast<float>(counts[row]) - 0.04f, kRowH - 0.04f};
        for (int i = 0; i < counts[row]; ++i) {
            // Centres the row on kIx: with four blocks the offsets are -1.5, -0.5, 0.5 and 1.5
            // steps, a step being the block and its 0.04 gap.
            const float x = kIx + (static_cast<float>(i) - static_cast<float>(counts[row] - 1) * 0.5f) * (size.x + 0.04f);
            const Vec3 pos{x, kGround + y, 0};
            // Of the two sprites the first is the block at its true size in the wall, and the
            // second a uniform 1.1 by 0.6 picture for the panel.
            auto& block = w.site.Part("m_Items_IceBrix_" + std::to_string(n), igloo_art::Block(size, n),
                                      igloo_art::Block({1.1f, 0.6f}, n), kBlock, {size}, {pos, 0}, ETarget::t1,
                                      *w.groups[0]);
            block.b_SetHelpRotation = false;
            w.m.m_Items_IceBrix.push_back(&block);
            ++n;
        }
    }
    w.site.placeSound = SectionBuild::Sound("swipe");
    for (int i = 0; i < 3; ++i) {
        // Ropes lie on the seams at 0.88, 1.76 and 2.64 above the ground. The extra 0.2 in length
        // lets them reach 0.1 past the dome on both sides; the lowest is about 6.14 long.
        const float y = kRowH * static_cast<float>(i + 1);
        const float len = 2 * std::sqrt(kDomeR * kDomeR - y * y) + 0.2f;
        const Vec3 pos{kIx, kGround + y, -0.05f};
        auto& rope = w.site.Part("m_Ropes_" + std::to_string(i), igloo_art::Rope(len), igloo_art::Rope(1.5f), kRope,
                                 {{len, 0.3f}}, {pos, 0}, ETarget::t2, *w.groups[0]);
        rope.b_SetHelpRotation = false;
        rope.gameObject().layer = 2;
        // Ropes are added after all the blocks, because RandomizePanelItems leaves the last three
        // entries alone. They also go into m_Ropes, in step with m_RopesScale, since JobComplite
        // pairs the two by index.
        w.m.m_Items_IceBrix.push_back(&rope);
        w.m.m_Ropes.push_back(&rope);
        GameObject& pulse = w.b.Art(rope.gameObject(), "m_RopesScale_" + std::to_string(i),
                                    building_site_art::Glow({1.5f, 0.3f}, true), {0, 0, 0.05f}, 1,
                                    engine::SortingLayer::Front);
        auto& scale = SectionBuild::Pop(pulse, engine::AnimationCurve({{0, 1, 0, 0}, {0.5f, 1.25f, 0, 0}, {1, 1, 0, 0}}),
                                        0.8f);
        // The curve starts and ends at 1 with a peak of 1.25 between, so the repeat has no visible
        // jump.
        scale.m_Loop = true;
        scale.m_From_One = true;
        pulse.SetActive(false);
        w.m.m_RopesScale.push_back(&scale);
    }
}

// The window and door choices and what they show on the igloo.
void Choices(Site& w) {
    // The window sits halfway up the second row of blocks, right of the middle, while the door
    // stands on the ground at the centre. Their depth of -0.2 puts them in front of the ropes at
    // -0.05.
    const Vec3 windowPos{kIx + 1.75f, kGround + kRowH * 1.5f, -0.2f};
    const Vec3 doorPos{kIx, kGround, -0.2f};
    const Vec2 doorSize{1.25f, 1.6f};
    // Choices are numbered from 1 and lists from 0, which leaves 0 free to mean that nothing is
    // chosen. SetWindow and SetDoor accept 1 to 4 for their sound, so a fifth choice needs a
    // change there too.
    for (int k = 1; k <= 4; ++k) {
        GameObject& win = w.b.Art(w.root, "m_Windows_" + std::to_string(k - 1), igloo_art::Window(k, 0.78f),
                                  windowPos, kOpening);
        win.SetActive(false);
        w.m.m_Windows.push_back(&win);
        GameObject& door = w.b.Art(w.root, "m_Doors_" + std::to_string(k - 1), igloo_art::Door(k, doorSize),
                                   doorPos, kOpening);
        door.SetActive(false);
        w.m.m_Doors.push_back(&door);
        CButton_Prm p;
        p._int = k;
        // The panel's choice is a separate object from the picture on the igloo; the method name
        // and k are what link them.
        w.m.m_Items_Windows.push_back(&w.site.Choice("m_Items_Windows_" + std::to_string(k - 1),
                                                     igloo_art::Window(k, 0.8f), "SetWindow", p));
        w.m.m_Items_Doors.push_back(&w.site.Choice("m_Items_Doors_" + std::to_string(k - 1),
                                                   igloo_art::Door(k, {0.6f, 0.75f}), "SetDoor", p));
    }
}

// Three snowballs, rolled in one after another from the right.
void SnowBalls(Site& w) {
    const float diameter = 1.8f;
    const float startScale = 0.35f;
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i);
        ItemSetup setup;
        setup.radius = diameter * 0.5f;
        setup.backSpeed = 0.08f;
        // A ball starts at 0.35 of its size, so its centre is 0.315 above the ground and it rests
        // on the snow. Fully grown, its centre belongs at 0.9, which is what f_Y_Down_Point holds.
        const float startY = kGround + diameter * 0.5f * startScale;
        auto& ball = w.b.DraggableItem<G23_SnowBall>(w.root, "m_Items_SnowBalls_" + n, {kSx, startY, -0.6f}, setup);
        GameObject& o = ball.gameObject();
        // The rolling picture has its own parent, which carries the rotation, so the icon beside
        // it does not turn.
        GameObject& work = w.b.Object(o, "m_Work");
        GameObject& pic = w.b.Art(work, "m_Ball_tr", igloo_art::SnowBall(diameter), {}, kBall);
        ball.m_Work = &work;
        ball.m_Ball_tr = &pic.transform();
        ball.m_Icon = &w.b.Art(o, "m_Icon", igloo_art::SnowBall(0.8f), {}, 2, engine::SortingLayer::Front);
        // The points hang on the section, not on the ball, or they would move along with it. The
        // first lies one unit beyond the right edge, the second at the rolling place.
        GameObject& points = w.b.Object(w.root, "snowball_points_" + n);
        auto& p1 = w.b.Object(points, "m_Point1", {w.b.HalfWidth() + 1, startY, -0.6f}).transform();
        auto& p2 = w.b.Object(points, "m_Point2", {kSx, startY, -0.6f}).transform();
        ball.m_Mover = &SectionBuild::Mover(o, 1.6f, &ball);
        ball.m_Mover->m_Point1 = &p1;
        ball.m_Mover->m_Point2 = &p2;
        auto& rot = work.AddComponent<scr_Local_Rotation>();
        rot.f_Angle = 6;
        ball.m_Rotator = &rot;
        ball.v_ScaleStart = {startScale, startScale, 1};
        ball.v_ScaleEnd = {1, 1, 1};
        ball.f_Y_Down_Point = kGround + diameter * 0.5f;
        ball.m_X_Slide_Range = {-1.0f, 1.0f};
        ball.f_move_speed = 3;
        ball.f_Rotation_Speed = 8;
        ball.a_Work_Sound = SectionBuild::Sound("roll");
        ball.a_Roll_In = ball.a_Work_Sound;
        ball.a_Work_Sound_2 = SectionBuild::Sound("roll_back");
        // The order of this list is the order in which the balls roll in.
        w.m.m_Items_SnowBalls.push_back(&ball);
        w.m.m_all_GameObj.push_back(&ball);
    }
}

// The snowman's eleven parts, the balls first.
void Snowman(Site& w) {
    struct PartLay {
        const char* name;
        const engine::Sprite& work;
        const engine::Sprite& icon;
        Vec3 pos;
        Vec2 size;
        int order;
    };
    // Each upper ball sinks a little into the one below: 0.42 and 0.4 of the diameter are used
    // where 0.5 would only touch. The centres come out at about -2.1, -0.63 and 0.44, and the
    // dress is placed from these, so it follows a change of size.
    const float base = 1.8f, middle = 1.35f, head = 1.0f;
    const float yBase = kGround + base * 0.5f, yMiddle = yBase + base * 0.5f + middle * 0.42f,
                yHead = yMiddle + middle * 0.5f + head * 0.4f;
    // The number of parts must equal kSnowmanDone minus kBallsDone, 29 - 18 = 11, or the win would
    // come at the wrong part. An eye is drawn at 0.14 but has an icon and an area of 0.3.
    const PartLay parts[11] = {
        {"base", igloo_art::SnowBall(base), igloo_art::SnowBall(0.85f), {kSx, yBase, 0}, {base, base}, kSnowmanBall},
        {"middle", igloo_art::SnowBall(middle), igloo_art::SnowBall(0.72f), {kSx, yMiddle, -0.01f}, {middle, middle},
         kSnowmanBall + 1},
        {"head", igloo_art::SnowBall(head), igloo_art::SnowBall(0.6f), {kSx, yHead, -0.02f}, {head, head},
         kSnowmanBall + 2},
        {"hat", igloo_art::Hat(), igloo_art::Hat(), {kSx, yHead + head * 0.38f, -0.05f}, {1.0f, 0.8f}, kSnowmanDress + 4},
        {"nose", igloo_art::Carrot(), igloo_art::Carrot(), {kSx + 0.05f, yHead - 0.05f, -0.05f}, {0.6f, 0.25f},
         kSnowmanDress + 3},
        {"eye_left", igloo_art::Coal(0.14f), igloo_art::Coal(0.3f), {kSx - 0.17f, yHead + 0.14f, -0.05f}, {0.3f, 0.3f},
         kSnowmanDress + 2},
        {"eye_right", igloo_art::Coal(0.14f), igloo_art::Coal(0.3f), {kSx + 0.17f, yHead + 0.14f, -0.05f},
         {0.3f, 0.3f}, kSnowmanDress + 2},
        {"scarf", igloo_art::Scarf(), igloo_art::Scarf(), {kSx, yHead - head * 0.38f, -0.06f}, {1.2f, 0.75f},
         kSnowmanDress + 1},
        {"arm_left", igloo_art::Arm(true), igloo_art::Arm(true), {kSx - middle * 0.42f, yMiddle + 0.05f, -0.04f},
         {1.1f, 0.6f}, kSnowmanDress},
        {"arm_right", igloo_art::Arm(false), igloo_art::Arm(false), {kSx + middle * 0.42f, yMiddle + 0.05f, -0.04f},
         {1.1f, 0.6f}, kSnowmanDress},
        {"buttons", igloo_art::Buttons(), igloo_art::Buttons(), {kSx, yMiddle - 0.05f, -0.05f}, {0.4f, 0.9f},
         kSnowmanDress},
    };
    // Set again because the ropes left the shared builder with the swipe sound.
    w.site.placeSound = SectionBuild::Sound("snow_crunch");
    for (const PartLay& p : parts) {
        auto& part = w.site.Part(std::string("m_Items_SnowManParts_") + p.name, p.work, p.icon, p.order,
                                 {p.size, true}, {p.pos, 0}, ETarget::t3, *w.groups[1]);
        part.b_SetHelpRotation = false;
        w.m.m_Items_SnowManParts.push_back(&part);
    }
}

// The penguin: in from the left to wait beside the igloo, home through its door at the end.
void Penguin(Site& w) {
    // It waits beside the igloo, clear of it and of the left edge on every screen shape.
    const std::vector<engine::Transform*> points = w.site.WalkPoints(
        {-w.b.HalfWidth() - 1.2f, kGround, -1}, {-5.6f, kGround, -1}, {kIx, kGround + 0.05f, -1});
    // Starts at point 0, outside the left edge. Point 1, at -5.6, is about one unit left of the
    // bottom row's edge near -4.57, and point 2 is at the igloo's door; G23_Pinguin relies on this
    // order.
    GameObject& pengObj = w.b.Object(w.root, "m_Pinguin", points[0]->Position());
    auto& peng = pengObj.AddComponent<G23_Pinguin>();
    w.m.m_Pinguin = &peng;
    w.m.m_all_GameObj.push_back(&peng);
    peng.m_points = points;
    // The same 1.2 by which the first walk point lies beyond the screen edge; change both
    // together.
    peng.f_EntryOutside = 1.2f;
    peng.a_Move_Pinguin = SectionBuild::Sound("waddle");
    peng.a_GoHome_Pinguin = SectionBuild::Sound("waddle");
    peng.m_Mover = &SectionBuild::Mover(pengObj, 2.4f, &peng);
    w.b.Art(pengObj, "body", penguin_art::Stand(), {}, kPenguin);
    auto& anim = pengObj.AddComponent<engine::Animator>();
    anim.SetController(penguin_art::WalkController());
    // The animation acts on the body picture, while the mover shifts the whole penguin with its
    // bubble.
    anim.motionTarget = "body";
    peng.m_Animator = &anim;
    peng.m_Think_Bubble = &w.site.ThoughtBubble(pengObj, igloo_art::SnowmanBubble(), {0.55f, 1.9f, -0.5f}, kBubble);
    // Stays hidden until Spawn, which the manager calls after the door is confirmed.
    pengObj.SetActive(false);
}

}  // namespace

engine::GameObject& BuildSection_Game_2_3(SectionBuild& b) {
    GameObject& root = b.BeginSection("m_Game_2_3");
    auto& m = b.AddManager<Game_2_3_manager>(root, &Scene_Manager::m_Game_2_3, &Scene_Manager::m_Game_2_3_manager);
    m.m_BackButton_Scene = b.sm.m_Choose_Section;
    m.b_NextButton = true;
    m.m_Panel = b.sm.m_SidePanel;
    // Long enough for the balloons to cross the screen and be popped before the house choice.
    m.time_finish = 3.5f;
    m.v_NextOffset = {1.5f, -2.75f, 0};
    IceScenery(b, root, 1.4f, {-b.HalfWidth() * 1.25f * 0.35f, 3.5f, 19});
    AssemblySiteBuilder site(b, root, m);
    site.choiceSound = SectionBuild::Sound("pop");
    GameObject& igloo = b.Object(root, "m_Outlines_0", {0, 0, 0.4f});
    GameObject& snowman = b.Object(root, "m_Outlines_1", {0, 0, 0.4f});
    // The index is the number given to ShowOutlines: 0 for the igloo, 1 for the snowman. Both
    // groups must exist before the steps below, which hang the empty places on them.
    m.m_Outlines = {&igloo, &snowman};
    Site w{b, root, m, site, {&igloo, &snowman}};
    Igloo(w);
    Choices(w);
    SnowBalls(w);
    Snowman(w);
    Penguin(w);
    // The hint for rolling: a held finger to and fro beside the ball.
    const float y = kGround + 0.5f;
    // The sweep of 1.6 to either side is the ball's slide range of 1 plus the 0.6 that StepHint
    // adds. This is finger 0, started by INextGameDelayed.
    b.HelpFinger(m, root, EFinger::Figure, {{kSx - 1.6f, y, -3}, {kSx + 1.6f, y, -3}, {kSx - 1.6f, y, -3}}, {});
    return root;
}
