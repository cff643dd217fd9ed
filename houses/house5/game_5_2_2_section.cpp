// The carpentry yard of screen 5-2-2: sky, hills and the red barn behind a
// meadow, the rough timber on two trestles (four boards stacked, bark on
// its corners and a branch stub on top), the fence's empty places, the nail
// holes, the paint area with the fence's shape as its mask, and the three
// tools waiting beyond the left edge. Everything the child works lies
// between the left edge of a 4:3 screen and the side panel.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "content/art/building_site.h"
#include "content/art/carpentry.h"
#include "content/art/landscape.h"
#include "effects/sin_color_blinker.h"
#include "effects/sin_move.h"
#include "effects/time_scale.h"
#include "engine/anim/particle_emitter.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "houses/common/assembly_site.h"
#include "houses/common/g52_brush.h"
#include "houses/common/g52_gvozd.h"
#include "houses/common/g52_hammer.h"
#include "houses/common/g52_saw.h"
#include "houses/house1/game_1_3_house_item.h"
#include "houses/house5/game_5_2_2_doska.h"
#include "houses/house5/game_5_1_cow.h"
#include "houses/house5/game_5_2_2_manager.h"
#include "houses/house5/house5_scenery.h"
#include "input/g_helper.h"
#include "input/scr_target_marker.h"
#include "pieces/g13_panel_right_side.h"
#include "scene/scene_manager.h"
#include "scene/section_build.h"
#include "scene/section_builders.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
namespace art = carpentry_art;

// Sorting orders from back to front, with gaps so a neighbour can be slipped in by adding or
// subtracting a little, as the clouds do with kSun + 1 and the logs with kTrestle - 1. Rails lie
// over posts, paint over both, and nails over the paint, so painting never covers a nail head. The
// panel icons don't use this scale; they are drawn in the Front sorting layer.
enum Order : int {
    kSky = -100,
    kSun = -96,
    kHills = -92,
    kBarn = -88,
    kTrees = -86,
    kGround = -80,
    kTrestle = 0,
    kGhost = 1,
    kPost = 4,
    kBoard = 6,
    kRail = 7,
    kKerf = 8,
    kCorner = 9,
    kMark = 10,
    kPaint = 12,
    kNail = 14,
    kGlow = 20,
    kTool = 30,
    kDust = 32,
};

constexpr float kPi = 3.14159265f;
// The fence's paint shows only on its wood: the paint marks and the masks meet in this group.
constexpr int kPaintMaskGroup = 52;
// Shared by the dabs and the picture of the brush, so the bristles match what they leave behind.
const Color kPaintColor = Color::Hex(0xD64541);

// The timber: four boards stacked, their centre line at x = 0.
constexpr float kBoardLength = 6.4f;
constexpr float kBoardHeight = 0.5f;
// Four boards of 0.5 hang down from here, so the stack runs from y = 1.9 to -0.1.
constexpr float kStackTop = 1.9f;

// The fence: two posts and four rails across them; a nail where each rail crosses a post.
constexpr float kPostX = 2.4f;
// Centre of the posts and of the paint area. A post 3.7 tall spans y = 1.25 to -2.45, which takes
// in all four rails.
constexpr float kFenceY = -0.6f;
// Rail centres from top to bottom. The fence object has no x or y offset, so these serve as root
// coordinates too; rails 0.42 high at a pitch of 0.7 leave gaps of 0.28.
const float kRailY[4] = {0.7f, 0.0f, -0.7f, -1.4f};

const int kTargetLayer = engine::Layers::NameToLayer("Target");
const int kItemLayer = engine::Layers::NameToLayer("Item");

// Marks an object as a place a tool or part can be used on, told apart by its kind. The caller
// adds the collider. It puts the object on the Target layer, which is why the nails, which must
// stay on the Item layer, set their tag and marker by hand.
GameObject& TargetBody(GameObject& o, ETarget kind) {
    o.tag = "Target";
    o.layer = kTargetLayer;
    o.AddComponent<scr_Target_Marker>().e_Target = kind;
    return o;
}

// A glowing hint marker that pops in and blinks while its tool or part is carried.
G_Helper& Hint(SectionBuild& b, GameObject& parent, const std::string& name, Vec3 at, float degrees,
               const engine::Sprite& glow) {
    // The position is local to the parent. Callers pass root coordinates, which works because
    // neither the helpers object nor the holes object is shifted in x or y.
    GameObject& o = b.Object(parent, name, at);
    o.transform().SetLocalEulerZ(degrees);
    auto& r = DrawArt(o, glow, kGlow);
    auto& helper = o.AddComponent<G_Helper>();
    helper.m_TimeScale = &SectionBuild::Pop(o, SectionBuild::PopCurve(1.1f), 0.3f);
    auto& blink = o.AddComponent<SinColorBlinker>();
    blink.m_render = &r;
    blink.m_Color1 = Color(1, 1, 1, 0.45f);
    blink.m_Color2 = Color(1, 1, 1, 1);
    blink.f_ColorSpeed = 260;
    helper.m_Blinker = &blink;
    // Switched off last, once the pop and the blinker are wired up. A collider added to this
    // object later, as for the nail holes, is off along with the glow.
    o.SetActive(false);
    return helper;
}

// The points of a straight cut from a to b (local), about `step` apart.
void CutPath(SectionBuild& b, GameObject& piece, G52_WoodPiece& cut, Vec3 a, Vec3 z, float step) {
    const Vec3 d = z - a;
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    // Rounding up keeps the spacing at or below step, and the minimum of 1 avoids dividing by zero
    // when both ends coincide. A board's seam is 5.8 long: 5.8 / 0.4 = 14.5 gives n = 15, so 16
    // points about 0.39 apart.
    const int n = std::max(1, static_cast<int>(std::ceil(len / step)));
    // Runs up to and including n so that both ends of the cut get a point; the order of the points
    // is the direction of the cut.
    for (int i = 0; i <= n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n);
        cut.m_points.push_back(&b.Object(piece, "m_points_" + std::to_string(i), a + d * t).transform());
    }
}

// Base for the dust, the chips and the paint. Nothing is emitted on enable, so an emitter waits
// until it is played, and World space leaves particles where they were born while the tool moves
// on.
engine::ParticleEmitter& Emitter(GameObject& o, int order) {
    auto& ps = o.AddComponent<engine::ParticleEmitter>();
    ps.playOnEnable = false;
    ps.space = engine::SimulationSpace::World;
    ps.order = order;
    return ps;
}

// A draggable tool on the "Item" layer that the drag controller can move.
template <class T>
T& Tool(SectionBuild& b, GameObject& root, const char* name, float y) {
    GameObject& o = b.Object(root, name, {-b.HalfWidth() - 3, y, -3});
    o.layer = kItemLayer;
    // The tool is moved by dragging and by its own return, so gravity must not pull it down and
    // contacts must not turn it.
    auto& rig = o.AddComponent<engine::Rigidbody2D>();
    rig.SetGravityScale(0);
    rig.SetFreezeRotation(true);
    T& t = o.AddComponent<T>();
    t.m_Offset = {-3.2f, 1.9f, 0};  // spawn beyond the left edge, rest inside it
    t.a_Take = ESound::s_Item_Taken;
    t.f_follow_ToResp_speed = 0.1f;
    t.f_Activated_speed = 0.22f;  // in from the edge in about a second
    return t;
}

}  // namespace

// Builds the whole screen under one root and hands the manager its pieces. The lists are filled in
// the order the job counter runs through them, so index i in a list is step i of its stage, and
// reordering a loop reorders the game. The saw, nails, hammer, brush, paint area, fence outlines
// and hints are built switched off and have to be activated when their stage comes.
engine::GameObject& BuildSection_Game_5_2_2(SectionBuild& b) {
    GameObject& root = b.BeginSection("m_Game_5_2_2");
    auto& m = b.AddManager<Game_5_2_2_manager>(root, &Scene_Manager::m_Game_5_2_2,
                                               &Scene_Manager::m_Game_5_2_2_manager);
    m.m_BackButton_Scene = b.sm.m_Choose_Section;
    m.b_NextButton = true;
    // The pointer is taken here and again for each nail below, so the side panel must exist before
    // this section is built.
    m.m_Panel = b.sm.m_SidePanel;
    // Used for the sky and the ground only; the tools start from the unwidened half width.
    const float hw = b.HalfWidth() * 1.3f;  // wide enough for 21:9
    const float hh = b.HalfHeight();

    // ---- scenery
    DrawArt(b.Object(root, "sky", {0, 0, 20}),
            landscape::Sky({hw * 2, hh * 2}, Color::Hex(0x7EC8F2), Color::Hex(0xDDF1FB)), kSky);
    DrawArt(b.Object(root, "sun", {-4.4f, 3.7f, 19}), landscape::Sun(1.6f), kSun);
    DrawArt(b.Object(root, "cloud_0", {1.8f, 3.9f, 19}), landscape::Cloud(2.6f, 0), kSun + 1);
    DrawArt(b.Object(root, "cloud_1", {-8.4f, 3.3f, 19}), landscape::Cloud(2.0f, 1), kSun + 1);
    DrawArt(b.Object(root, "hill_0", {-5, -1.2f, 18}),
            landscape::Hill({12, 3.2f}, Color::Hex(0x9BD36A), Color::Hex(0x79B84A)), kHills);
    DrawArt(b.Object(root, "hill_1", {6, -1.2f, 18}),
            landscape::Hill({14, 2.6f}, Color::Hex(0x8FCB5E), Color::Hex(0x6EAE44)), kHills);
    DrawArt(b.Object(root, "barn", {-7.4f, -1.0f, 17}), art::BarnWall({4.6f, 4.6f}), kBarn);
    DrawArt(b.Object(root, "tree_0", {-3.9f, -0.9f, 17}), landscape::Tree(3.0f, 0), kTrees);
    DrawArt(b.Object(root, "tree_1", {8.6f, -0.9f, 17}), landscape::Tree(3.6f, 2), kTrees);
    DrawArt(b.Object(root, "tree_2", {4.4f, -0.9f, 17}), landscape::Tree(2.4f, 1), kTrees);
    // From the horizon at y = -0.9 to the bottom edge is hh - 0.9; the further 0.2 is overlap, so
    // no strip of sky shows under the meadow.
    DrawArt(b.Object(root, "ground", {0, -0.9f, 16}),
            landscape::Ground({hw * 2, hh - 0.9f + 0.2f}, Color::Hex(0x7CC04B), Color::Hex(0x5FA23A)), kGround);
    for (int i = 0; i < 4; ++i) {
        const float x = -7.5f + 5.0f * static_cast<float>(i);
        DrawArt(b.Object(root, "bush_" + std::to_string(i), {x, -1.0f, 15}),
                landscape::Bush(1.5f, Color::Hex(0x5E9E3A)), kGround + 2);
    }

    // The cow watches her barn being mended from beside it.
    G51_Cow& cow = BuildCow(b, root, {-6.2f, -1.75f, 14}, kGround + 6, kGround + 5);
    cow.transform().SetLocalScale({0.55f, 0.55f, 1});
    cow.a_Muu_sound = BankClip("moo");
    m.m_all_GameObj.push_back(&cow);
    m.m_Cow = &cow;

    // Logs waiting their turn in the front right, clear of the work and the panel.
    DrawArt(b.Object(root, "log_pile", {2.9f, -4.75f, 1}), art::LogPile(2.2f), kTrestle - 1);

    // The glows of the cuts hang here and not under their wood, so a falling corner doesn't carry
    // its hint along. At z = -1 they also lie in front of the timber.
    GameObject& helpers = b.Object(root, "helpers", {0, 0, -1});

    // ---- the timber on its trestles
    GameObject& bench = b.Object(root, "m_Workbench", {0, 0, 6});
    m.m_Workbench = &bench;
    // 1.9 - 4 * 0.5 = -0.1: the underside of the stack, where the trestles and the two lower
    // corners are placed.
    const float boardsBottom = kStackTop - 4 * kBoardHeight;
    for (int i = 0; i < 2; ++i)
        DrawArt(b.Object(bench, "trestle_" + std::to_string(i), {-2.1f + 4.2f * static_cast<float>(i), boardsBottom, 0}),
                art::Trestle({1.5f, 1.9f}), kTrestle);

    GameObject& boards = b.Object(root, "boards", {0, 0, 5});
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i);
        // Board 0 is on top: the centres are 1.65, 1.15, 0.65 and 0.15, so sawing in index order
        // takes the stack down from above.
        const float y = kStackTop - kBoardHeight * (static_cast<float>(i) + 0.5f);
        GameObject& o = b.Object(boards, "m_Items_Doski_" + n, {0, y, 0});
        auto& board = o.AddComponent<G52_Doska>();
        // The full-size board and its small panel picture are separate children, so either can be
        // shown alone. The seam is built under m_Work and goes wherever that goes.
        GameObject& work = b.Object(o, "m_Work");
        DrawArt(work, art::Plank({kBoardLength, kBoardHeight}, i), kBoard);
        GameObject& icon = b.Object(o, "m_Icon");
        DrawArt(icon, art::Plank({1.6f, 0.34f}, i), 2, engine::SortingLayer::Front);
        board.m_Work = &work;
        board.m_Icon = &icon;
        board.m_Offset = {0, 0.35f, 0};  // a hop up before the flight
        board.f_follow_ToResp_speed = 0.09f;
        // The ratio of the 1.6 wide icon to the 6.4 long board.
        board.f_Icon_Scale = 0.25f;
        m.m_Items_Doski.push_back(&board);
        // The last board is left over once the seam above it is cut, so it has none of its own. It
        // is already in m_Items_Doski by now: that list holds four boards, while m_Desk_Cuts holds
        // three cuts.
        if (i == 3) continue;

        // The seam under boards 0-2: a pencil line, sawn from its left end to the right.
        GameObject& cutObj = b.Object(work, "m_Desk_Cut_" + n, {0, -kBoardHeight / 2, -0.1f});
        TargetBody(cutObj, ETarget::t1);
        auto& box = cutObj.AddComponent<engine::BoxCollider2D>();
        // Taller than a board, to be easy to hit. Seams are 0.5 apart, so neighbouring boxes
        // overlap by 0.3, and the corner boxes reach in here with the same target kind. Position
        // alone can't tell them apart, so only the seam whose turn it is should be open to the
        // saw.
        box.size = {kBoardLength, 0.8f};
        box.isTrigger = true;
        auto& cut = cutObj.AddComponent<G52_WoodPiece>();
        cut.m_Collider = &box;
        // Unlike the bark, a seam doesn't drop off when cut; the board above it leaves by flying
        // into the panel.
        cut.b_Fall = false;
        const float half = kBoardLength / 2 - 0.3f;
        CutPath(b, cutObj, cut, {-half, 0, 0}, {half, 0, 0}, 0.4f);
        DrawArt(b.Object(cutObj, "mark", {0, 0, -0.01f}), art::CutMark(kBoardLength - 0.4f), kMark);
        GameObject& kerf = b.Object(cutObj, "m_Hole", {0, 0, -0.02f});
        DrawArt(kerf, art::Kerf(kBoardLength - 0.2f), kKerf);
        cut.m_Hole = &kerf;
        cut.m_Helper = &Hint(b, helpers, "m_Helps_Desk" + std::to_string(i + 1) + "_For_Saw_0",
                             {0, y - kBoardHeight / 2, 0}, 0, art::CutGlow(kBoardLength - 0.4f));
        // Maps i = 0 to 2 onto the three separate hint fields, whose names count from 1. The index
        // stays in range because board 3 has already left the loop.
        std::vector<G_Helper*>* list[3] = {&m.m_Helps_Desk1_For_Saw, &m.m_Helps_Desk2_For_Saw,
                                           &m.m_Helps_Desk3_For_Saw};
        list[i]->push_back(cut.m_Helper);
        m.m_Desk_Cuts.push_back(&cut);
        m.m_all_GameObj.push_back(cut.m_Helper);
        m.m_all_GameObj.push_back(&cut);
    }

    // Bark on the four corners and a branch stub on top: five cuts that fall away.
    GameObject& bark = b.Object(root, "bark", {0, 0, 4});
    const float leg = 0.9f;
    struct Corner {
        int sx, sy;
    };
    // Clockwise from the upper left. The signs point outwards from the timber, so -sx and -sy lead
    // into the wood.
    const Corner corners[4] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
    // Shared end of all five bark cuts. The current size of m_Corner_Cuts is the index of the new
    // cut and goes into its name and fall offset, so the push must stay after both. Cut and glow
    // are pushed together, which keeps the two lists parallel.
    auto addCut = [&](G52_WoodPiece& cut, GameObject& o, float glowLen, Vec3 glowAt, float glowDeg) {
        cut.m_Helper = &Hint(b, helpers, "m_Helps_Corners_For_Saw_" + std::to_string(m.m_Corner_Cuts.size()),
                             glowAt, glowDeg, art::CutGlow(glowLen));
        cut.f_FallTime = 0.8f;
        cut.a_Fall_sound = BankClip("timber_fall");
        // Staggers how far the pieces drop so they don't all end on one line: -3.0, -3.25, -3.5,
        // then -3.0 and -3.25 again.
        cut.m_Offset = {0, -3.0f - 0.25f * static_cast<float>(m.m_Corner_Cuts.size() % 3), 0};
        m.m_Helps_Corners_For_Saw.push_back(cut.m_Helper);
        m.m_Corner_Cuts.push_back(&cut);
        m.m_all_GameObj.push_back(cut.m_Helper);
        m.m_all_GameObj.push_back(&cut);
        (void)o;
    };
    for (int i = 0; i < 4; ++i) {
        const Corner c = corners[i];
        const Vec3 at{c.sx * kBoardLength / 2, c.sy > 0 ? kStackTop : boardsBottom, 0};
        GameObject& o = b.Object(bark, "m_Corner_" + std::to_string(i), at);
        TargetBody(o, ETarget::t1);
        DrawArt(o, art::BarkCorner(leg, c.sx, c.sy), kCorner);
        auto& box = o.AddComponent<engine::BoxCollider2D>();
        box.size = {1.3f, 1.3f};
        // Shifted 0.35 into the wood, the 1.3 box reaches 1.0 inwards, enough for the 0.9 leg, and
        // 0.3 beyond the edge.
        box.offset = {-c.sx * 0.35f, -c.sy * 0.35f};
        box.isTrigger = true;
        auto& cut = o.AddComponent<G52_WoodPiece>();
        cut.m_Collider = &box;
        // The sign follows the side, so left and right pieces tumble in opposite directions.
        cut.f_FallSpin = c.sx * -140.0f;
        // Along the wedge's long side, from its upper end down.
        Vec3 a{-c.sx * leg, 0, 0}, z{0, -c.sy * leg, 0};
        // At the lower corners the end on the side edge is the higher one. For sx = 1, sy = -1 the
        // ends start as (-0.9, 0) and (0, 0.9), and the swap makes the cut begin at (0, 0.9).
        if (c.sy < 0) std::swap(a, z);
        CutPath(b, o, cut, a, z, 0.15f);
        // Direction of the cut, shared by the pencil line and the glow. The upper left corner runs
        // from (0.9, 0) to (0, -0.9), which gives -135 degrees; the upper right gives -45.
        const float deg = std::atan2(z.y - a.y, z.x - a.x) * 180 / kPi;
        GameObject& mark = b.Object(o, "mark", (a + z) * 0.5f + Vec3{0, 0, -0.01f});
        mark.transform().SetLocalEulerZ(deg);
        DrawArt(mark, art::CutMark(leg * 1.35f), kMark);
        // The glow isn't a child of the corner, so the corner's own position is added to the
        // middle of the cut.
        addCut(cut, o, leg * 1.35f, at + (a + z) * 0.5f, deg);
    }
    {
        // Sunk 0.04 into the top board so no gap shows at its foot. The cut runs at local y = 0.1,
        // that is kStackTop + 0.06, the height given to the glow below.
        GameObject& o = b.Object(bark, "m_Corner_4", {0.9f, kStackTop - 0.04f, 0});
        TargetBody(o, ETarget::t1);
        DrawArt(o, art::BranchStub({0.5f, 0.75f}), kCorner);
        auto& box = o.AddComponent<engine::BoxCollider2D>();
        box.size = {1.1f, 1.1f};
        box.offset = {0, 0.3f};
        box.isTrigger = true;
        auto& cut = o.AddComponent<G52_WoodPiece>();
        cut.m_Collider = &box;
        cut.f_FallSpin = 200;
        CutPath(b, o, cut, {-0.35f, 0.1f, 0}, {0.35f, 0.1f, 0}, 0.14f);
        DrawArt(b.Object(o, "mark", {0, 0.1f, -0.01f}), art::CutMark(0.7f), kMark);
        addCut(cut, o, 0.7f, Vec3{0.9f, kStackTop + 0.06f, 0}, 0);
    }

    // ---- the saw
    auto& saw = Tool<G52_Saw>(b, root, "m_Saw", -3.1f);
    {
        GameObject& o = saw.gameObject();
        auto& col = o.AddComponent<engine::BoxCollider2D>();
        col.size = {2.8f, 1.3f};
        col.offset = {0.4f, 0.45f};
        col.isTrigger = true;
        // The corners, the stub and the seams are all t1, so one saw serves both sawing stages.
        saw.e_NeedTarget = ETarget::t1;
        saw.m_ItemOffset = {-0.5f, 0.35f, 0};
        saw.m_Item_ScaleOffset = {0.06f, 0.06f, 0};
        saw.m_Cut_Point = &b.Object(o, "m_Cut_Point").transform();
        // Only this child swings to and fro. The collider and m_Cut_Point sit outside it, so the
        // point that follows the cut stays steady while the blade shakes.
        GameObject& blade = b.Object(o, "m_Saw_Mover", {0, 0, -0.05f});
        DrawArt(blade, art::Saw(), kTool);
        auto& mover = blade.AddComponent<SinMove_Forward>();
        mover.yAmpl = 0.22f;
        mover.ySpeed = 22;
        saw.m_Saw_Mover = &mover;
        auto& dust = Emitter(b.Object(o, "m_Dust_PS", {0, 0, -0.2f}), kDust);
        dust.looping = true;
        // With lifetimes up to 0.7 s this keeps at most about 24 specks in the air.
        dust.rateOverTime = 34;
        dust.lifetime = {0.4f, 0.7f};
        dust.startSpeed = {0.8f, 2.0f};
        dust.angle = 90;
        dust.spread = 120;
        dust.startRotation = {0, 360};
        dust.rotationSpeed = {-180, 180};
        dust.gravity = {0, -7};
        dust.colorOverLife = engine::ColorGradient::FadeOut();
        dust.sprite = &art::Sawdust();
        saw.m_Dust_PS = &dust;
        saw.a_Work_Sound = BankClip("saw");
        saw.f_follow_ToResp_speed = 0.09f;
        o.SetActive(false);
    }
    m.m_Saw = &saw;

    // ---- the fence: its empty places, its parts from the panel, and the paint masks
    GameObject& fence = b.Object(root, "fence", {0, 0, 3});
    GameObject& outlines = b.Object(fence, "m_Fence_Outlines", {0, 0, 0.5f});
    AssemblySiteBuilder site(b, fence, m);
    site.ghostOrder = kGhost;
    site.glowOrder = kGlow;
    site.placeSound = BankClip("hammer");
    GameObject& masks = b.Object(fence, "m_Gvozdi_masks");
    // Gives each post and rail a mask with the same sprite at the same place, so the paint takes
    // the exact shape of the wood. If a part's size or position changes, its mask must change with
    // it.
    auto addMask = [&](const engine::Sprite& s, Vec3 at, int i) {
        GameObject& o = b.Object(masks, "m_Gvozdi_masks_" + std::to_string(i), at);
        auto& mask = o.AddComponent<engine::SpriteMask>(s, kPaintMaskGroup);
        m.m_Gvozdi_masks.push_back(&mask);
    };
    const Vec2 postSize{0.5f, 3.7f};
    const Vec2 railSize{5.9f, 0.42f};
    for (int i = 0; i < 2; ++i) {
        const Vec3 at{(i == 0 ? -1.0f : 1.0f) * kPostX, kFenceY, 0};
        // Posts are given kind t4 and rails t5, which keeps their places apart.
        G13_HouseItem& part =
            site.Part("m_Items_Zabor_" + std::to_string(i), art::Post(postSize), art::Post({0.3f, 0.9f}), kPost,
                      {postSize, false}, {at, 0}, ETarget::t4, outlines);
        m.m_Items_Zabor.push_back(&part);
        addMask(art::Post(postSize), at, i);
    }
    for (int i = 0; i < 4; ++i) {
        const Vec3 at{0, kRailY[i], -0.1f};
        G13_HouseItem& part = site.Part("m_Items_Zabor_" + std::to_string(i + 2), art::Plank(railSize, i),
                                        art::Plank({1.6f, 0.34f}, i), kRail, {railSize, false}, {at, 0},
                                        ETarget::t5, outlines);
        // Posts take indices 0 and 1, rails 2 to 5: six parts for the six counts from kFenceStart
        // to kNailsStart. The masks use the same numbering.
        m.m_Items_Zabor.push_back(&part);
        addMask(art::Plank(railSize, i), at, i + 2);
    }
    outlines.SetActive(false);
    m.m_Fence_Outlines = &outlines;

    // ---- nails and their holes
    GameObject& holes = b.Object(fence, "holes", {0, 0, -0.3f});
    GameObject& marks = b.Object(fence, "m_Nail_Marks", {0, 0, -0.2f});
    m.m_Nail_Marks = &marks;
    std::vector<G_Helper*> holeHelpers;
    for (int r = 0; r < 4; ++r)
        for (int s = 0; s < 2; ++s) {
            // Numbered row by row, left before right: r = 2, s = 1 is hole 5 at (2.4, -0.7).
            const int i = r * 2 + s;
            const Vec3 at{(s == 0 ? -1.0f : 1.0f) * kPostX, kRailY[r], 0};
            // The pencil mark is apart from the hole's glow, so it can stay visible while the glow
            // is off.
            DrawArt(b.Object(marks, "mark_" + std::to_string(i), at), art::NailMark(), kMark);
            G_Helper& h = Hint(b, holes, "m_Hole_" + std::to_string(i), at, 0, art::HoleGlow());
            TargetBody(h.gameObject(), ETarget::t2);
            auto& c = h.gameObject().AddComponent<engine::CircleCollider2D>();
            // Generous for small hands: holes on one post are 0.7 apart, so neighbouring circles
            // overlap by 0.2 and a nail held between two rails can touch both.
            c.radius = 0.45f;
            c.isTrigger = true;
            holeHelpers.push_back(&h);
            m.m_all_GameObj.push_back(&h);
        }
    GameObject& nails = b.Object(fence, "nails", {0, 0, -0.6f});
    for (int i = 0; i < 8; ++i) {
        GameObject& o = b.Object(nails, "m_Items_Gvozdi_" + std::to_string(i));
        // A nail is first a thing to carry and then a thing to hit: it is dragged as an Item to a
        // t2 hole, and is itself the t3 target the hammer needs.
        o.layer = kItemLayer;
        o.tag = "Target";
        o.AddComponent<scr_Target_Marker>().e_Target = ETarget::t3;
        auto& col = o.AddComponent<engine::CircleCollider2D>();
        col.radius = 0.5f;
        col.isTrigger = true;
        // Kinematic, so a nail keeps the place it is given and isn't moved by gravity or contacts.
        o.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
        auto& nail = o.AddComponent<G52_Gvozd>();
        GameObject& icon = b.Object(o, "m_Icon");
        DrawArt(icon, art::NailLying(), 2, engine::SortingLayer::Front);
        GameObject& work = b.Object(o, "m_Work");
        DrawArt(work, art::NailHead(), kNail);
        nail.m_Icon = &icon;
        nail.m_Work = &work;
        nail.m_Panel = b.sm.m_SidePanel;
        nail.e_NeedTarget = ETarget::t2;
        // Each nail gets all eight holes, so none is tied to a particular one. The hole loop has
        // to run first, or the list would be empty here.
        nail.m_Help_Obj = holeHelpers;
        nail.m_ItemOffset = {0, 0.6f, 0};
        nail.m_Item_ScaleOffset = {0.1f, 0.1f, 0};
        nail.f_Activated_speed = 0.08f;
        nail.f_follow_ToResp_speed = 0.06f;
        nail.a_Take = ESound::s_Item_Taken;
        o.SetActive(false);
        m.m_Items_Gvozdi.push_back(&nail);
    }

    // ---- the hammer
    auto& hammer = Tool<G52_Hammer>(b, root, "m_Hammer", -3.4f);
    {
        GameObject& o = hammer.gameObject();
        // Shifts the picture back by the position of the striking face, which puts the face at the
        // tool's origin, where m_Kick_Point is.
        const Vec3 grip{-art::kHammerFace.x, -art::kHammerFace.y, 0};
        auto& col = o.AddComponent<engine::BoxCollider2D>();
        col.size = {2.6f, 1.2f};
        col.offset = {1.0f, 0.5f};
        col.isTrigger = true;
        // The nails are built on the Item layer, so one has to be moved to Target2 before this
        // mask can find it.
        hammer.m_RayMask = engine::Layers::MaskOf(engine::Layers::NameToLayer("Target2"));
        hammer.e_NeedTarget = ETarget::t3;
        hammer.m_ItemOffset = {-0.4f, 0.3f, 0};
        hammer.m_Item_ScaleOffset = {0.06f, 0.06f, 0};
        hammer.m_Kick_Point = &b.Object(o, "m_Kick_Point").transform();
        GameObject& icon = b.Object(o, "m_Icon", grip);
        DrawArt(icon, art::Hammer(), kTool);
        GameObject& work = b.Object(o, "m_Work");
        // The swing turns this inner transform, whose origin is the grip, and leaves the hammer
        // object and its kick point where they are.
        GameObject& swing = b.Object(work, "m_Work_tr", grip);
        DrawArt(swing, art::Hammer(), kTool);
        hammer.m_Icon = &icon;
        hammer.m_Work = &work;
        hammer.m_Work_tr = &swing.transform();
        hammer.a_WorkScaleCurve = engine::AnimationCurve::Linear(0, 1, 1, 1.12f);
        hammer.f_KickHalfTime = 0.28f;
        hammer.f_Kick_Angle = -30;  // clockwise about the grip: the head comes up
        hammer.f_Activated_speed = 0.22f;
        auto& chips = Emitter(b.Object(o, "m_Kick_PS", {0, 0, -0.2f}), kDust);
        chips.looping = false;
        chips.duration = 0.3f;
        // No steady stream: the chips come from the single burst at time 0, one puff for each
        // play.
        chips.rateOverTime = 0;
        chips.bursts = {engine::ParticleBurst{0, engine::RandomRange(6, 9), 1, 0.1f}};
        chips.lifetime = {0.3f, 0.5f};
        chips.startSpeed = {1.5f, 3.0f};
        chips.angle = 90;
        chips.spread = 150;
        chips.gravity = {0, -9};
        chips.startSize = {0.8f, 1.3f};
        chips.colorOverLife = engine::ColorGradient::FadeOut();
        chips.sprite = &engine::Art::Emoji("✨", 0.28f);
        hammer.m_Kick_PS = &chips;
        hammer.a_Work_Sound = BankClip("hammer");
        o.SetActive(false);
    }
    m.m_Hammer = &hammer;

    // ---- the brush and its paint
    GameObject& area = b.Object(root, "m_Brush_TargetCollider", {0, kFenceY, 2});
    area.layer = kTargetLayer;
    auto& areaBox = area.AddComponent<engine::BoxCollider2D>();
    // Covers the fence with a small margin: 6.2 against rails 5.9 long, and 3.9 against posts 3.7
    // tall.
    areaBox.size = {6.2f, 3.9f};
    areaBox.isTrigger = true;
    area.SetActive(false);
    m.m_Brush_TargetCollider = &area;
    // Placed under the root and not under the brush, so the paint stays when the brush is put away
    // or switched off.
    auto& paint = Emitter(b.Object(root, "m_Brush_PS", {0, 0, 2.5f}), kPaint);
    paint.looping = false;
    paint.rateOverTime = 0;
    // Dabs never expire and, with no start speed, stay where they were put. None frees its slot by
    // age, so maxParticles has to cover the whole painting.
    paint.lifetime = std::numeric_limits<float>::infinity();
    paint.startSpeed = 0;
    paint.startSize = {0.9f, 1.15f};
    paint.startRotation = {0, 360};
    paint.maxParticles = 400;
    paint.sprite = &art::PaintDab(kPaintColor, 1.0f);  // wider than a cell, so the filled grid leaves no bare ends
    // Dabs are drawn only inside the masks of kPaintMaskGroup, so strokes across the gaps between
    // the rails leave nothing there.
    paint.maskInteraction = engine::MaskMode::VisibleInside;
    paint.maskGroup = kPaintMaskGroup;

    auto& brush = Tool<G52_Brush>(b, root, "m_Brush", -4.35f);
    {
        GameObject& o = brush.gameObject();
        auto& col = o.AddComponent<engine::BoxCollider2D>();
        col.size = {1.0f, 2.3f};
        // The grab box lies above the origin, from y = -0.05 to 2.25, because the origin is the
        // painting end, where m_Brush_point is.
        col.offset = {0, 1.1f};
        col.isTrigger = true;
        brush.m_RayMask = engine::Layers::MaskOf(kTargetLayer);
        brush.m_ItemOffset = {0, 0.2f, 0};
        brush.m_Item_ScaleOffset = {0.06f, 0.06f, 0};
        brush.m_Brush_point = &b.Object(o, "m_Brush_point").transform();
        DrawArt(b.Object(o, "picture"), art::Brush(kPaintColor), kTool);
        brush.m_Target_collider = &areaBox;
        brush.m_Brush_PS = &paint;
        brush.i_cell_step = 12;  // a small child's few broad strokes fill it
        brush.a_Work_Sound = BankClip("brush");
        o.SetActive(false);
    }
    m.m_Brush = &brush;

    // ---- the help hand: a slide from the tool or part to where it goes
    BuildDragHints(b, root, m, 2, m.m_Help_From, m.m_Help_To);
    CFingerPrms scrub;
    scrub._finger = EFinger::Figure;
    for (int i = 0; i < 6; ++i) {
        engine::Transform& p = b.Object(root, "help_paint_" + std::to_string(i), {0, 0, -5}).transform();
        // The same transforms go into the manager's path and the finger's points, so moving them
        // through m_Help_Paint_Path moves the gesture. All six start on one spot; the zigzag
        // appears only once they are spread out.
        m.m_Help_Paint_Path.push_back(&p);
        scrub._points.push_back(&p);
    }
    // Must follow BuildDragHints, since the painting gesture is expected to be finger 2, after the
    // drag hints.
    m.m_Help_Fingers.push_back(scrub);
    return root;
}
