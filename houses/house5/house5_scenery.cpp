/*
 * Builds the pieces the cow's screens have in common: the layered meadow, the cow with her shadow
 * and thought bubble, the cow that can walk, and the points for the help hand's drags.
 * BuildWalkingCow calls BuildCow and adds two path points, a mover and sounds. Objects are created
 * through SectionBuild under the parent the caller gives, and the sorting orders handed to DrawArt
 * layer the pictures.
 */
#include "houses/house5/house5_scenery.h"

#include <string>

#include "content/art/cow.h"
#include "content/art/farm.h"
#include "content/art/landscape.h"
#include "effects/move_point_to_point.h"
#include "effects/time_scale.h"
#include "engine/anim/animator.h"
#include "engine/render/sprite_renderer.h"
#include "houses/house5/game_5_1_cow.h"
#include "scene/game_manager.h"
#include "scene/section_build.h"

namespace {

using engine::Color;
using engine::GameObject;

// Back to front, with gaps for additions. The highest value is -80, so a screen's own pictures,
// which start at -40 in 5-3, are drawn over the meadow.
enum Order : int {
    kSky = -100,
    kSun = -98,
    kCloud = -97,
    kHillFar = -95,
    kHillNear = -93,
    kGround = -90,
    kTree = -86,
    kFence = -84,
    kHaystack = -82,
    kBush = -80,
};

}  // namespace

void BuildMeadow(SectionBuild& b, GameObject& root, MeadowLook look) {
    // Ten percent wider than the half screen, so the sky, ground and rail fence run past both side
    // edges.
    const float hw = b.HalfWidth() * 1.1f;
    const float hh = b.HalfHeight();
    DrawArt(b.Object(root, "sky", {0, 0, 20}),
            landscape::Sky({hw * 2, hh * 2}, Color::Hex(0x6EC6F5), Color::Hex(0xE4F6FD)), kSky);
    DrawArt(b.Object(root, "sun", {hw * 0.55f, 3.7f, 19}), landscape::Sun(1.9f), kSun);
    const float cloudX[3] = {-0.62f, 0.05f, 0.32f};
    // The remainder i % 2 lifts the middle cloud: the heights are 3.2, 3.7 and 3.2, while the
    // sizes grow from 2.4 through 2.8 to 3.2.
    for (int i = 0; i < 3; ++i)
        DrawArt(b.Object(root, "cloud_" + std::to_string(i), {hw * cloudX[i], 3.2f + 0.5f * static_cast<float>(i % 2), 19}),
                landscape::Cloud(2.4f + 0.4f * static_cast<float>(i), i), kCloud);
    DrawArt(b.Object(root, "hill_far", {-hw * 0.35f, -1.2f, 18}),
            landscape::Hill({hw * 1.5f, 2.6f}, Color::Hex(0xA9D98E), Color::Hex(0x86C36E)), kHillFar);
    DrawArt(b.Object(root, "hill_near", {hw * 0.45f, -1.3f, 18}),
            landscape::Hill({hw * 1.3f, 2.0f}, Color::Hex(0x9BD27F), Color::Hex(0x79B861)), kHillNear);
    // The height hh - 1.2 is the distance from the ground line at y -1.2 to the bottom edge of the
    // screen at -hh.
    DrawArt(b.Object(root, "ground", {0, -1.2f, 17}),
            landscape::Ground({hw * 2, hh - 1.2f}, Color::Hex(0x8CCB5E), Color::Hex(0x6FAE48)), kGround);
    if (look.tree)
        DrawArt(b.Object(root, "tree", {hw * 0.62f, -1.5f, 16}), landscape::Tree(4.2f, 0), kTree);
    DrawArt(b.Object(root, "fence", {0, -1.75f, 15}), farm_art::RailFence(hw * 2, 1.1f, 1.6f), kFence);
    if (look.haystack)
        DrawArt(b.Object(root, "haystack", {-hw * 0.62f, -2.0f, 14}), farm_art::Haystack(2.8f), kHaystack);
    DrawArt(b.Object(root, "bush_0", {-hw * 0.2f, -1.95f, 14}), landscape::Bush(1.4f, Color::Hex(0x66BB6A)), kBush);
    DrawArt(b.Object(root, "bush_1", {hw * 0.86f, -2.05f, 14}), landscape::Bush(1.2f, Color::Hex(0x7CB342)), kBush);
}

// The body takes the given order and the bubble sits 40 above it: with -18, as in 5-3, the bubble
// gets 22 and shows in front of the barn and fence. The shadow has its own order so the caller can
// keep it behind the body.
G51_Cow& BuildCow(SectionBuild& b, GameObject& parent, engine::Vec3 pos, int order, int shadowOrder) {
    GameObject& o = b.Object(parent, "m_Cow", pos);
    DrawArt(b.Object(o, "shadow", {2.5f, 0.05f, 0.1f}),
            engine::Art::Ellipse("cow:shadow", {4.6f, 0.42f}, engine::Paint::Solid(Color(0.2f, 0.3f, 0.1f, 0.28f))),
            shadowOrder);
    DrawArt(b.Object(o, "m_Body"), cow_art::Happy(), order);
    auto& cow = o.AddComponent<G51_Cow>();
    auto& anim = o.AddComponent<engine::Animator>();
    anim.SetController(cow_art::Controller());
    // Has to match the name of the body object made above, since the animator is given its target
    // by name.
    anim.motionTarget = "m_Body";
    cow.m_Animator = &anim;
    cow.m_Mouth = &b.Object(o, "m_Mouth", {cow_art::kMouth.x, cow_art::kMouth.y, -0.2f}).transform();

    GameObject& thinkObj = b.Object(o, "m_Think_Bubble", {cow_art::kAboveHead.x, cow_art::kAboveHead.y, -0.5f});
    auto& think = thinkObj.AddComponent<TimeScale>();
    // Grows from nothing to 1.12 at 0.7 of the curve, then settles at 1, which gives a small
    // bounce.
    think.m_curve = engine::AnimationCurve({{0, 0, 0, 4}, {0.7f, 1.12f, 0, 0}, {1, 1, 0, 0}});
    think.m_TimeScale = 0.5f;
    cow.m_Think_Bubble = &think;
    DrawArt(b.Object(thinkObj, "m_Bubble"), cow_art::BarnBubble(), order + 40);
    thinkObj.SetActive(false);
    return cow;
}

G51_Cow& BuildWalkingCow(SectionBuild& b, GameObject& root, engine::Vec3 from, engine::Vec3 to, float seconds,
                         int order, int shadowOrder) {
    GameObject& p1 = b.Object(root, "m_Cow_Point1", from);
    GameObject& p2 = b.Object(root, "m_Cow_Point2", to);
    // The cow is built at the first point, so she stands where her walk begins.
    G51_Cow& cow = BuildCow(b, root, p1.transform().Position(), order, shadowOrder);
    auto& mover = cow.gameObject().AddComponent<MovePointToPoint>();
    mover.m_Point1 = &p1.transform();
    mover.m_Point2 = &p2.transform();
    mover.f_move_time = seconds;
    // Cow and mover point at each other: the cow holds the mover for her walk, and the mover holds
    // the cow as its end script.
    mover.m_script_at_end = &cow;
    cow.m_Mover = &mover;
    cow.a_Move_sound = BankClip("steps");
    cow.a_Muu_sound = BankClip("moo");
    return cow;
}

// Fills the caller's two pointers and adds count drag hints to the manager. The points stay at x
// and y zero here, so the manager has to place them before a hint is shown, as ShowHint does in
// 5-3.
void BuildDragHints(SectionBuild& b, GameObject& root, Game_Manager& m, int count, engine::Transform*& from,
                    engine::Transform*& to) {
    // Both pointers are set before the loop because each hint stores their values.
    from = &b.Object(root, "help_from", {0, 0, -5}).transform();
    to = &b.Object(root, "help_to", {0, 0, -5}).transform();
    // Every hint uses the same pair of points. With a count of 2 on an empty list, the hints get
    // the indexes 0 and 1 that 5-3 passes to StartHelpFinger.
    for (int i = 0; i < count; ++i) {
        CFingerPrms help;
        help._finger = EFinger::Slide;
        help._points = {from, to};
        help._time = {0.4f, 1.2f, 0.5f};
        m.m_Help_Fingers.push_back(help);
    }
}
