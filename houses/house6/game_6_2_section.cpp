// The bear's timber yard of screen 6-2: a clearing in the forest, a big log
// on two trestles, the bark close-up that pops up with its beetle holes, and
// the plane resting at the right.
#include <algorithm>
#include <string>

#include "content/art/apiary.h"
#include "content/art/landscape.h"
#include "content/art/woodshop.h"
#include "effects/local_move.h"
#include "effects/sprite_obj_animation.h"
#include "effects/time_scale.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/layers.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "houses/house6/bear_scenery.h"
#include "houses/house6/game_6_2_bugs.h"
#include "houses/house6/game_6_2_manager.h"
#include "houses/house6/game_6_2_plane.h"
#include "input/scr_target_marker.h"
#include "scene/scene_manager.h"
#include "scene/section_build.h"
#include "scene/section_builders.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec3;

using namespace bear_scenery;

// Drawing order, higher numbers in front. The strip must cover the log, the plane the strip, and
// the panel's values lie above the whole yard so that it hides the plane as well.
enum Order : int {
    kWoodpile = -70,
    kTrestle = 4,
    kLog = 6,
    kStrip = 8,
    kPlane = 20,
    kShaving = 22,
    kPanel = 60,
    kHole = 61,
    kBug = 64,
};

constexpr int kBugLayer = 14;
constexpr float kLogY = -1.4f;
constexpr engine::Vec2 kLogSize{10.4f, 2.8f};
// The strokes run across the bark face, clear of the cut end at the right.
constexpr float kStrokeLeft = -4.6f;
// The stroke is 3.6 + 4.6 = 8.2 long. Its two ends must stay on opposite sides of x = 0, because
// SetLine_Prms reads the direction from the sign of the start's x.
constexpr float kStrokeRight = 3.6f;
// The lanes lie 0.78 apart, so neighbouring strips leave a line of 0.04 between them.
constexpr float kStripHeight = 0.74f;
// How far in from the right edge the plane rests between strokes.
constexpr float kPlaneRestIn = 1.6f;

}  // namespace

// Creates the screen's objects and wires them together by plain pointers. Children are placed
// relative to their parent, so moving the log, the plane or the panel takes its parts along.
// Behaviours also have to be entered in the manager's lists, as is done after each group.
engine::GameObject& BuildSection_Game_6_2(SectionBuild& b) {
    GameObject& root = b.BeginSection("m_Game_6_2");
    auto& m = b.AddManager<Game_6_2_manager>(root, &Scene_Manager::m_Game_6_2, &Scene_Manager::m_Game_6_2_manager);
    m.m_BackButton_Scene = b.sm.m_Choose_Section;
    m.b_NextButton = false;
    // Scenery uses a half width 1.3 times the real one so that it runs past the side edges. What
    // must stay visible is placed by b.HalfWidth() instead.
    const float hw = b.HalfWidth() * 1.3f;
    const float hh = b.HalfHeight();
    const int itemLayer = engine::Layers::NameToLayer("Item");
    const int targetLayer = engine::Layers::NameToLayer("Target");

    // The clearing: sky, hills and forest, the ground and a woodpile.
    DrawArt(b.Object(root, "sky", {0, 0, 20}),
            landscape::Sky({hw * 2.2f, hh * 2.2f}, Color::Hex(0x7CC8F0), Color::Hex(0xDDF2FF)), kSky);
    // Clear of the back button in the top-left corner, on a narrow screen too.
    DrawArt(b.Object(root, "sun", {std::max(-6.3f, -b.HalfWidth() + 2.9f), 3.7f, 19}), landscape::Sun(1.6f), kSun);
    DrawArt(b.Object(root, "cloud_0", {3.5f, 3.9f, 19}), landscape::Cloud(2.4f, 2), kClouds);
    DrawArt(b.Object(root, "hill", {0, 0.4f, 18}),
            landscape::Hill({hw * 2.4f, 2.4f}, Color::Hex(0x93CC62), Color::Hex(0x6AA843)), kHills);
    // Twelve trees have eleven gaps, hence the division by 11. Sizes repeat as 3.0, 4.2, 3.6, and
    // the alternating order settles which of two overlapping neighbours is in front.
    for (int i = 0; i < 12; ++i) {
        const float x = -hw + 0.5f + static_cast<float>(i) * (hw * 2) / 11.0f;
        DrawArt(b.Object(root, "tree_" + std::to_string(i), {x, 0.35f, 17}),
                landscape::Tree(3.0f + 0.6f * static_cast<float>((i * 5) % 3), i % 3 == 1 ? 2 : 1), kForest + i % 2);
    }
    DrawArt(b.Object(root, "ground", {0, 0.55f, 16}),
            landscape::Ground({hw * 2.4f, hh + 1}, Color::Hex(0x86C75A), Color::Hex(0x5C9A3A)), kGround);
    // i % 3 is the column and the whole-number division i / 3 the row: three ends at the bottom,
    // then three above, shifted by 0.31, half a column.
    for (int i = 0; i < 6; ++i) {
        const float x = -7.6f + 0.62f * static_cast<float>(i % 3) + 0.31f * static_cast<float>(i / 3);
        const float y = 0.55f + 0.55f * static_cast<float>(i / 3);
        DrawArt(b.Object(root, "woodpile_" + std::to_string(i), {x, y, 15}), woodshop_art::LogEnd(), kWoodpile);
    }

    // The right-hand flower keeps left of the resting plane on every screen.
    const float flowers[6] = {-8.2f, -6.4f, -2.0f, 1.2f, std::min(6.1f, b.HalfWidth() - kPlaneRestIn - 2.1f), -4.3f};
    for (int i = 0; i < 6; ++i)
        DrawArt(b.Object(root, "flower_" + std::to_string(i), {flowers[i], -4.6f + 0.15f * (i % 2), 14}),
                apiary_art::Flower(i), kWoodpile + 1);

    // The log on its trestles, with a stroke and its planed strip for each lane of bark.
    DrawArt(b.Object(root, "trestle_0", {-3.4f, kLogY - 1.9f, 1}), woodshop_art::Trestle(), kTrestle);
    DrawArt(b.Object(root, "trestle_1", {2.9f, kLogY - 1.9f, 1}), woodshop_art::Trestle(), kTrestle);
    GameObject& logObj = b.Object(root, "m_Brevno", {0, kLogY, 0.5f});
    logObj.tag = "Target";
    logObj.layer = targetLayer;
    auto& logBox = logObj.AddComponent<engine::BoxCollider2D>();
    // Larger than the picture, 11.0 by 4.0 against 10.4 by 2.8, so a drop slightly beside the log
    // still hits.
    logBox.size = {kLogSize.x + 0.6f, kLogSize.y + 1.2f};
    logObj.AddComponent<scr_Target_Marker>().e_Target = ETarget::t1;
    DrawArt(b.Object(logObj, "picture"), woodshop_art::Log(kLogSize), kLog);
    auto& log = logObj.AddComponent<G62_Brevno>();
    // Lanes at y = 0.78, 0 and -0.78 from the log's centre. The middle one runs from right to
    // left, so a stroke ends on the side where the next begins and the plane has just one lane to
    // step down.
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i);
        const float y = 0.78f - 0.78f * static_cast<float>(i);
        const bool fromRight = i % 2 == 1;
        const float x0 = fromRight ? kStrokeRight : kStrokeLeft;
        const float x1 = fromRight ? kStrokeLeft : kStrokeRight;
        CLine line;
        // The plane stands on its sole, a little below the strip it cuts.
        line.m_Point1 = &b.Object(logObj, "m_Lines_" + n + "_Point1", {x0, y - 0.36f, 0}).transform();
        line.m_Point2 = &b.Object(logObj, "m_Lines_" + n + "_Point2", {x1, y - 0.36f, 0}).transform();
        // The strip's object sits at the stroke's start, so raising its x scale from 0 to 1 makes
        // it grow from there, the way the plane goes.
        GameObject& strip = b.Object(logObj, "m_Lines_" + n + "_Mask", {x0, y, -0.05f});
        DrawArt(strip, woodshop_art::PlanedStrip({kStrokeRight - kStrokeLeft, kStripHeight}, fromRight), kStrip);
        line.m_Mask = &strip.transform();
        // The log keeps a copy of the record. m_Distance is still 0 in it until G62_Brevno::Init
        // measures the points.
        log.m_Lines.push_back(line);
    }
    m.m_all_GameObj.push_back(&log);

    // The plane rests at the right; dropped on the log it goes to the first stroke.
    GameObject& planeObj = b.Object(root, "m_Rubanok", {1, -4.1f, -2});
    planeObj.layer = itemLayer;
    auto& planeBox = planeObj.AddComponent<engine::BoxCollider2D>();
    planeBox.size = {2.4f, 1.5f};
    // The plane's origin is at its sole, so the box is raised to cover the body, from -0.2 to 1.3
    // in height.
    planeBox.offset = {0, 0.55f};
    auto& plane = planeObj.AddComponent<G62_Rubanok>();
    // Shares kPlaneRestIn with the right-hand flower above, so changing the resting place moves
    // the flower too.
    plane.m_Offset = {1.8f, -kPlaneRestIn, 0};
    // Must equal the log marker's e_Target for the two to match.
    plane.e_NeedTarget = ETarget::t1;
    plane.m_ItemOffset = {0, 0.25f, 0};
    plane.a_Work_Sound = BankClip("plane");
    plane.a_MoveOn = ESound::s_Item_OnScreen;
    plane.a_Take = ESound::s_Item_Taken;
    plane.f_Activated_speed = 0.12f;
    // Also the time of the glide onto the log, since ItemFree passes this value on.
    plane.f_follow_ToResp_speed = 0.1f;
    // A child's finger rests on the plane's body, well above its sole.
    plane.f_Touch_Max_Offset = 0.9f;
    // On_Resp tests for equality: at a count of exactly two the plane leaves, at another count it
    // is offered again.
    plane.i_Need_Jobs_Counter = 2;
    GameObject& planePic = b.Object(planeObj, "picture");
    // The enlargement sits on the picture's own object and leaves the collider and the shavings at
    // their size.
    planePic.transform().SetLocalScale({1.3f, 1.3f, 1});
    plane.m_Sprite = &DrawArt(planePic, woodshop_art::Plane(), kPlane);
    for (int side = 0; side < 2; ++side) {
        // The curl rises from the blade's mouth on the side the plane is going.
        GameObject& sh = b.Object(planeObj, side == 0 ? "m_Shavings_Right" : "m_Shavings_Left",
                                  {side == 0 ? -0.05f : 0.05f, 1.05f, -0.05f});
        GameObject& curl = b.Object(sh, "curl");
        // The size is set on a child because G62_Shaving rewrites the scale of its own object from
        // 0 to 1, and a 1.5 put there would be lost.
        curl.transform().SetLocalScale({1.5f, 1.5f, 1});
        DrawArt(curl, woodshop_art::Shaving(), kShaving);
        auto& shaving = sh.AddComponent<G62_Shaving>();
        // The y is the height where the fall ends. With the section at the origin, a shaving from
        // the top lane starts near -1.4 + 0.78 - 0.36 + 1.05 = 0.07 and comes down to -4.4.
        shaving.m_Offset = {0, -4.4f, 0};
        shaving.a_Fall = BankClip("shaving_fall");
        sh.SetActive(false);
        (side == 0 ? plane.m_Shavings_Right : plane.m_Shavings_Left) = &shaving;
        m.m_all_GameObj.push_back(&shaving);
    }
    m.m_Rubanok = &plane;
    m.m_Items.push_back(&plane);

    // The bark close-up: it pops up over the yard, beetles peep from its holes.
    const engine::Vec2 panelSize{7.4f, 4.8f};
    const Vec3 panelAt{0, 0.5f, -4};
    GameObject& panelObj = b.Object(root, "m_PanelPopup", panelAt);
    DrawArt(b.Object(panelObj, "board"), woodshop_art::BarkPanel(panelSize), kPanel);
    auto& pop = panelObj.AddComponent<TimeScale>();
    // The size shoots past its goal, reaching 1.08 at 0.7 of the curve, and settles at 1; the
    // second curve falls from 1 to 0.
    pop.m_curve = engine::AnimationCurve({{0, 0, 0, 3}, {0.7f, 1.08f, 0, 0}, {1, 1, 0, 0}});
    pop.m_curve2 = engine::AnimationCurve({{0, 1, 0, 0}, {1, 0, -2, 0}});
    pop.m_TimeScale = 0.4f;
    auto& panel = panelObj.AddComponent<Game_62_Popup_Panel_game>();
    panel.m_TimeScale = &pop;
    panel.m_Camera = engine::Camera::MainOf(b.world);
    // Keep these counts within the six holes and six beetles made below; the largest wave takes
    // four.
    panel.i_waves_bug_num = {2, 3, 4};
    panel.f_prestart_time = 0.8f;
    {
        // The panel's rectangle as fractions of the visible screen, measured from the lower left,
        // hence the real half width and not hw. With half sizes 8 and 5 it starts at (0.27, 0.31)
        // and measures 0.46 by 0.48.
        const float shw = b.HalfWidth();
        panel.activeZone = {(panelAt.x - panelSize.x * 0.5f + shw) / (2 * shw),
                            (panelAt.y - panelSize.y * 0.5f + hh) / (2 * hh), panelSize.x / (2 * shw),
                            panelSize.y / (2 * hh)};
    }
    auto& bugs = b.Object(panelObj, "m_Bugs_manager").AddComponent<Game_62_Bugs_Manager>();
    panel.m_Bugs_manager = &bugs;
    for (int i = 0; i < 6; ++i) {
        const float x = -2.3f + 2.3f * static_cast<float>(i % 3);
        // (i * 7) % 3 - 1 gives -1, 0, 1 across a row, so heights run 0.80, 0.95, 1.10 above and
        // -1.10, -0.95, -0.80 below, and the rows are not level.
        const float y = (i < 3 ? 0.95f : -0.95f) + 0.15f * static_cast<float>((i * 7) % 3 - 1);
        GameObject& hole = b.Object(panelObj, "m_resp_points_" + std::to_string(i), {x, y, -0.1f});
        DrawArt(hole, woodshop_art::Hole(), kHole);
        panel.m_resp_points.push_back(&hole.transform());
    }
    for (int i = 0; i < 6; ++i) {
        GameObject& bugObj = b.Object(panelObj, "m_bugs_" + std::to_string(i), {0, 0, -0.3f});
        bugObj.layer = kBugLayer;
        auto& box = bugObj.AddComponent<engine::BoxCollider2D>();
        box.size = {1.3f, 1.3f};
        box.offset = {0, 0.25f};
        auto& bug = bugObj.AddComponent<G31_Bug>();
        bug.m_Collider = &box;
        bug.m_Offset = {0, 0.05f, -0.2f};
        auto& grow = bugObj.AddComponent<TimeScale>();
        grow.m_curve = engine::AnimationCurve({{0, 0, 0, 3}, {0.7f, 1.15f, 0, 0}, {1, 1, 0, 0}});
        grow.m_curve2 = engine::AnimationCurve({{0, 1, 0, 0}, {1, 0, 0, 0}});
        grow.m_TimeScale = 0.3f;
        bug.m_time_scale = &grow;
        // The shiver is applied to a child, so the collider on bugObj stays still under the finger
        // while the picture moves. The growing acts on bugObj itself, and the two do not overwrite
        // each other.
        GameObject& wiggle = b.Object(bugObj, "wiggle");
        auto& lm = wiggle.AddComponent<Local_move>();
        lm._Ampl = {0.07f, 0.04f, 0};
        // Speeds from 9 to 14 keep the beetles from moving in step.
        lm._Speed = 9 + static_cast<float>(i);
        bug.m_localMove = &lm;
        const int variant = i % woodshop_art::kBugVariants;
        GameObject& fly = b.Object(wiggle, "g_Fly");
        auto& anim = fly.AddComponent<SpriteObjAnimation>();
        C_Animation a;
        a.m_animName = EAnim::anim_Idle;
        a.m_FPS = 14;
        a.m_Loop = true;
        for (int f = 0; f < 2; ++f) {
            GameObject& frame = b.Object(fly, "frame_" + std::to_string(f));
            DrawArt(frame, woodshop_art::Bug(variant, f), kBug);
            // Frames start hidden, so the two pictures are not shown on top of each other before
            // the animation picks one.
            frame.SetActive(false);
            a.m_Frames.push_back(&frame);
        }
        anim.m_animations.push_back(std::move(a));
        anim.m_autostartAnim = EAnim::anim_Idle;
        bug.m_Fly_Animator = &anim;
        bug.g_Fly = &fly;
        GameObject& die = b.Object(wiggle, "g_Die");
        DrawArt(die, woodshop_art::BugCaught(variant), kBug);
        bug.g_Die = &die;
        bug.a_Spawn = BankClip("bug_peek");
        bug.a_Kill = BankClip("bug_catch");
        bugObj.SetActive(false);
        bugs.m_bugs.push_back(&bug);
    }
    // Holes and beetles are children of the panel and vanish with it.
    panelObj.SetActive(false);
    m.m_PanelPopup = &panel;
    m.m_all_GameObj.push_back(&panel);
    m.m_all_GameObj.push_back(&bugs);
    m.a_Start_sound = BankClip("pop");

    // Help: tap to start; drag the plane onto the log; push it along the
    // stroke; tap an insect.
    CFingerPrms start;
    start._finger = EFinger::Touch;
    start._points = {&b.Object(root, "help_start", {0, kLogY + 0.3f, -5}).transform()};
    start._time = {0.15f, 0.6f, 0};
    start._senderScript = &m;
    // The method is given by name, so a renamed StartGame has to be changed here as well.
    start._function = "StartGame";
    // The order of these calls fixes the hints' indices: 0 start, 1 drag to the log, 2 push, 3
    // insect. A hint added in between would shift the later ones.
    m.m_Help_Fingers.push_back(start);
    CFingerPrms toLog;
    toLog._finger = EFinger::Slide;
    // The first point hangs on the plane and follows it, while the second is fixed in the section
    // over the left part of the log.
    toLog._points = {&b.Object(planeObj, "help_plane", {0, 0.45f, -3}).transform(),
                     &b.Object(root, "help_log", {kStrokeLeft + 1, kLogY + 0.6f, -5}).transform()};
    toLog._time = {0.4f, 1.2f, 0.5f};
    m.m_Help_Fingers.push_back(toLog);
    CFingerPrms push;
    push._finger = EFinger::Slide;
    // Both points are made at the origin because the stroke changes; they have to be placed before
    // the finger is shown.
    push._points = {&b.Object(root, "help_stroke_from", {0, 0, -5}).transform(),
                    &b.Object(root, "help_stroke_to", {0, 0, -5}).transform()};
    push._time = {0.3f, 1.6f, 0.4f};
    m.m_Help_Fingers.push_back(push);
    CFingerPrms bug;
    bug._finger = EFinger::Touch;
    bug._points = {&b.Object(root, "help_bug", {0, 0, -5}).transform()};
    bug._time = {0.15f, 0.6f, 3};
    m.m_Help_Fingers.push_back(bug);
    return root;
}
