// The intro of the building work, screen 5-2: the cow stands sadly by her
// barn with its broken wall, and a toolbox waits in the grass; tapping it
// starts the work.
#include "content/art/barn_wall.h"
#include "effects/time_scale.h"
#include "engine/physics/box_collider_3d.h"
#include "engine/render/sprite_renderer.h"
#include "houses/house5/game_5_1_cow.h"
#include "houses/house5/game_5_2_manager.h"
#include "houses/house5/house5_scenery.h"
#include "scene/button_base.h"
#include "scene/scene_manager.h"
#include "scene/section_build.h"
#include "scene/section_builders.h"

namespace {

using engine::GameObject;

enum Order : int { kWall = 0, kCowShadow = 4, kCow = 6, kToolbox = 20 };

}  // namespace

engine::GameObject& BuildSection_Game_5_2_0(SectionBuild& b) {
    GameObject& root = b.BeginSection("m_Game_5_2_0");
    auto& m = b.AddManager<Game_5_2_manager>(root, &Scene_Manager::m_Game_5_2_0,
                                             &Scene_Manager::m_Game_5_2_0_manager);
    m.m_BackButton_Scene = b.sm.m_Choose_Section;
    m.a_Play_sound = BankClip("happy");
    m.time_finish = 1.2f;
    BuildMeadow(b, root, {false, false});

    // The broken wall, a little way back.
    GameObject& wall = b.Object(root, "wall", {-3.0f, -0.6f, 5});
    wall.transform().SetLocalScale({0.8f, 0.8f, 1});
    DrawArt(wall, barn_wall_art::Wall({7.0f, 4.2f}, {2.0f, 0.95f, 3.0f, 2.1f}), kWall);

    // The cow beside it, her nose towards it.
    G51_Cow& cow = BuildCow(b, root, {0.9f, -3.4f, 0}, kCow, kCowShadow);
    cow.b_StartPossOffScreen = false;
    m.m_Cow = &cow;

    // The toolbox: the start. It pulses so the child sees it is to be touched.
    GameObject& box = b.Object(root, "m_Toolbox", {-4.6f, -4.4f, -1});
    GameObject& pic = b.Object(box, "picture");
    DrawArt(pic, barn_wall_art::Toolbox(), kToolbox);
    auto& pulse = pic.AddComponent<TimeScale>();
    pulse.m_curve = engine::AnimationCurve({{0, 1, 0, 0}, {0.5f, 1.08f, 0, 0}, {1, 1, 0, 0}});
    pulse.m_TimeScale = 1.2f;
    pulse.m_Loop = true;
    pulse.m_From_One = true;
    auto& hit = SectionBuild::ButtonBox(box, {3.0f, 2.6f});
    hit.center = {0, 1.1f, 0};
    auto& button = box.AddComponent<ButtonBase>();
    button.m_receiver = &m;
    button.m_function = "StartGame";
    button.a_Sound = BankClip("pop");

    CFingerPrms help;
    help._finger = EFinger::Touch;
    help._points = {&b.Object(box, "help_at", {0, 1.0f, -4}).transform()};
    help._time = {0.15f, 0.6f, 0};
    help._senderScript = &m;
    help._function = "StartGame";
    m.m_Help_Fingers.push_back(help);
    return root;
}
