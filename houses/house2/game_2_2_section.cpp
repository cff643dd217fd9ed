// The brick yard of screen 2-2: the penguin's camp on the snow, a round hole
// cut in the ice, four places for the moulds, the paw that brings and takes
// the pail, the thermometer that slides in from the right, and the snow.
#include <string>

#include "content/art/ice.h"
#include "content/art/ice_bricks.h"
#include "content/art/paw.h"
#include "content/art/penguin.h"
#include "content/art/building_site.h"
#include "effects/sin_color_blinker.h"
#include "effects/time_scale.h"
#include "engine/anim/animator.h"
#include "engine/anim/particle_emitter.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"
#include "houses/house2/game_2_2_items.h"
#include "houses/house2/game_2_2_manager.h"
#include "houses/house2/ice_scenery.h"
#include "input/c_finger_prms.h"
#include "input/g_helper.h"
#include "pieces/g12_lapa.h"
#include "scene/scene_manager.h"
#include "scene/section_build.h"
#include "scene/section_builders.h"
#include "scene/ui_button_move.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec3;

// Drawing orders shared by the whole screen. The gaps are in use: the ice takes kWater + 1 = 5 and
// must stay under kForm = 6, and the thermometer's parts take 40 to 43. The pail's water lies
// between its mouth and its body, so the body covers its lower part.
enum Order : int {
    kCamp = -88,
    kHole = 0,
    kOutline = 1,
    kGlow = 2,
    kWater = 4,
    kForm = 6,
    kPenguin = 8,
    kPailMouth = 12,
    kPailWater = 13,
    kPail = 14,
    kStream = 15,
    kShards = 30,
    kPaw = 35,
    kThermo = 40,
    kSnowfall = 60,
};

// Separate groups keep the two kinds of mask apart, so the water in a mould is cut by the mould
// masks and not by the hole. All four moulds share group 2.
constexpr int kHoleMaskGroup = 1;
constexpr int kFormMaskGroup = 2;

}  // namespace

// Builds the objects of the screen under one root and connects them to the manager, then returns
// the root. The order matters in places: the helpers must exist before the moulds, which copy the
// list of them, and the paw before the pail, which is entered in the paw's items.
engine::GameObject& BuildSection_Game_2_2(SectionBuild& b) {
    GameObject& root = b.BeginSection("m_Game_2_2");
    auto& m = b.AddManager<Game_2_2_manager>(root, &Scene_Manager::m_Game_2_2, &Scene_Manager::m_Game_2_2_manager);
    m.m_BackButton_Scene = b.sm.m_Choose_Section;
    m.b_NextButton = true;
    m.m_Panel = b.sm.m_SidePanel;
    // A quarter wider than the half screen, so scenery and snow reach past the edges: a half width
    // of 8 gives 10.
    const float hw = b.HalfWidth() * 1.25f;
    const float hh = b.HalfHeight();
    const int itemLayer = engine::Layers::NameToLayer("Item");
    const int targetLayer = engine::Layers::NameToLayer("Target");

    // The camp on the snow.
    const float horizon = 1.7f;
    IceScenery(b, root, horizon, {hw * 0.3f, 3.4f, 19});
    DrawArt(b.Object(root, "tent", {-4.6f, horizon - 0.6f, 16}), ice_art::Tent(), kCamp);

    // The penguin watches and hops at each job done.
    GameObject& pengObj = b.Object(root, "m_Pinguin", {-5.55f, -0.9f, 0});
    DrawArt(b.Object(pengObj, "body"), penguin_art::Stand(), kPenguin);
    auto& pengAnim = pengObj.AddComponent<engine::Animator>();
    pengAnim.SetController(penguin_art::WalkController());
    // Must match the name of the child made above. The motion goes to the picture, while m_Pinguin
    // keeps its place in the scene.
    pengAnim.motionTarget = "body";
    m.m_Watcher = &pengAnim;

    // The hole: a drop target for the empty pail, with its two points and the mask of its water.
    const Vec3 holePos{-3.1f, -2.75f, 1};
    const engine::Vec2 holeSize{2.4f, 0.9f};
    GameObject& holeObj = b.Object(root, "m_Prorub", holePos);
    DrawArt(holeObj, ice_bricks_art::Hole(holeSize), kHole);
    auto& hole = holeObj.AddComponent<G22_Prorub>();
    m.m_Prorub = &hole;
    // Both points are local to the hole. With the hole at height -2.75 they lie at -2.5 and -3.45.
    hole.m_Point_0 = &b.Object(holeObj, "m_Point_0", {0, 0.25f, 0}).transform();
    hole.m_Point_2 = &b.Object(holeObj, "m_Point_2", {0, -0.7f, 0}).transform();
    // The target is a child of its own, set higher than the hole and larger than its picture. Its
    // box is 2.6 high around -1.95, so a drop counts from -3.25 up to -0.65, and the child need
    // not hit the opening exactly.
    GameObject& holeTarget = b.Object(holeObj, "target", {0, 0.8f, 0});
    holeTarget.tag = "Target";
    holeTarget.layer = targetLayer;
    auto& holeBox = holeTarget.AddComponent<engine::BoxCollider2D>();
    holeBox.isTrigger = true;
    holeBox.size = {2.8f, 2.6f};
    // Has to be the same kind as the pail's e_NeedTarget set below.
    holeTarget.AddComponent<scr_Target_Marker>().e_Target = ETarget::t2;
    // Built from the same holeSize as the picture, so the cut edge follows the drawn edge. The
    // group number is also given to the pail.
    b.Object(holeObj, "mask").AddComponent<engine::SpriteMask>(ice_bricks_art::HoleMask(holeSize), kHoleMaskGroup);

    // Four places for the moulds, each a glowing target while a mould is carried.
    const Vec3 places[4] = {{-0.85f, -0.45f, 0.5f}, {1.4f, -0.45f, 0.5f}, {-0.85f, -2.55f, 0.5f}, {1.4f, -2.55f, 0.5f}};
    // Collected over the loop and given to every mould, so any mould may go to any of the four
    // places.
    std::vector<G_Helper*> helpers;
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i);
        // The outline is an object apart from the target, because it stays visible until all four
        // moulds are placed, while the target with its glow is switched on and off.
        GameObject& outline = b.Object(root, "outline_" + n, places[i] + Vec3{0, 0, 0.1f});
        DrawArt(outline, ice_bricks_art::FormOutline(), kOutline);
        m.m_Outlines.push_back(&outline);
        GameObject& t = b.Object(root, "m_Form_Help_" + n, places[i]);
        t.tag = "Target";
        t.layer = targetLayer;
        auto& tc = t.AddComponent<engine::BoxCollider2D>();
        tc.isTrigger = true;
        // The places are 2.25 apart across and 2.1 apart in height, so boxes of 2.2 by 1.7 do not
        // overlap and a drop point lies in one place at most. Larger boxes would break that.
        tc.size = {2.2f, 1.7f};
        t.AddComponent<scr_Target_Marker>().e_Target = ETarget::t1;
        m.m_Outline_Targets.push_back(&tc);
        auto& glow = DrawArt(t, building_site_art::Glow(ice_bricks_art::kFormSize, false), kGlow);
        auto& helper = t.AddComponent<G_Helper>();
        auto& pop = t.AddComponent<TimeScale>();
        // The glow grows from nothing, overshoots to 1.08 at 0.7 of the curve and settles at its
        // full size.
        pop.m_curve = engine::AnimationCurve({{0, 0, 0, 0}, {0.7f, 1.08f, 0, 0}, {1, 1, 0, 0}});
        pop.m_TimeScale = 0.3f;
        helper.m_TimeScale = &pop;
        auto& blink = t.AddComponent<SinColorBlinker>();
        blink.m_render = &glow;
        // Both colours are white and differ only in alpha, so the blink fades the glow between
        // 0.45 and 1 without tinting it.
        blink.m_Color1 = Color(1, 1, 1, 0.45f);
        blink.m_Color2 = Color(1, 1, 1, 1);
        blink.f_ColorSpeed = 240;
        helper.m_Blinker = &blink;
        // Starts switched off, so that no place glows before a mould is taken.
        t.SetActive(false);
        helpers.push_back(&helper);
        m.m_all_GameObj.push_back(&helper);
    }

    // The moulds: an icon on the panel, the mould itself with its water and ice, and the brick.
    GameObject& formsRoot = b.Object(root, "forms", {0, 0, -0.5f});
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i);
        GameObject& o = b.Object(formsRoot, "m_Items_Form_brix_" + n);
        o.layer = itemLayer;
        o.tag = "Target";  // a placed mould is the pail's target
        auto& col = o.AddComponent<engine::BoxCollider2D>();
        col.size = {2.0f, 1.35f};
        // Kinematic, so gravity and contacts do not move the mould; its position is left to code.
        o.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
        // The pail looks for this kind as its second target, e_NeedTarget_2.
        o.AddComponent<scr_Target_Marker>().e_Target = ETarget::t3;
        auto& form = o.AddComponent<G22_Form_For_Brix>();
        form.m_Panel = b.sm.m_SidePanel;
        // Copies the list of pointers, which is complete by now. All moulds therefore see the same
        // four helpers, and a place taken by one can be seen as taken by the others.
        form.m_Help_Obj = helpers;
        form.e_NeedTarget = ETarget::t1;
        form.m_ItemOffset = {0, 0.6f, 0};
        form.m_Item_ScaleOffset = {0.08f, 0.08f, 0};
        form.f_Activated_speed = 0.09f;
        form.f_follow_ToResp_speed = 0.07f;
        form.a_Take = ESound::s_Item_Taken;
        form.a_Work_Sound = BankClip("ice_crack");

        GameObject& icon = b.Object(o, "m_Icon");
        auto& iconR = DrawArt(icon, ice_bricks_art::FormIcon(), 2, engine::SortingLayer::Front);
        // The finished brick below gets the same 0.72 and the same Front sorting layer, so it
        // takes up the panel much as the icon did.
        icon.transform().SetLocalScale({0.72f, 0.72f, 1});
        (void)iconR;
        form.m_Icon = &icon;
        GameObject& work = b.Object(o, "m_Work");
        // Half the mould's height less 0.14 for the wall. For a mould 1.4 high this is 0.56, so
        // the water would run from -0.56 to 0.66.
        const float inner = ice_bricks_art::kFormSize.y * 0.5f - 0.14f;
        // The water rises inside the mould: its top runs from the floor to the brim.
        b.Object(work, "inside", {0, -inner - 0.01f, 0})
            .AddComponent<engine::SpriteMask>(ice_bricks_art::FormInside(), kFormMaskGroup);
        GameObject& water = b.Object(work, "m_Sprite_Water", {0, -inner, -0.01f});
        auto& waterR = DrawArt(water, ice_bricks_art::FormWater(), kWater);
        // The water is moved, not scaled. What hangs below the floor of the mould lies outside the
        // mask and stays unseen.
        waterR.maskInteraction = engine::MaskMode::VisibleInside;
        waterR.maskGroup = kFormMaskGroup;
        form.m_Sprite_Water = &waterR;
        form.v_Water_Y_range = {-inner, inner + 0.1f};
        GameObject& ice = b.Object(work, "m_Sprite_Ice", {0, -inner, -0.02f});
        // Lies just over the water and under the front of the mould, both in order and in depth.
        form.m_Sprite_Ice = &DrawArt(ice, ice_bricks_art::FormIce(), kWater + 1);
        DrawArt(b.Object(work, "mould", {0, 0, -0.03f}), ice_bricks_art::Form(), kForm);
        form.m_Work = &work;
        GameObject& brick = b.Object(o, "m_IceBrix");
        DrawArt(brick, ice_bricks_art::Brick(), 3, engine::SortingLayer::Front);
        brick.transform().SetLocalScale({0.72f, 0.72f, 1});
        form.m_IceBrix = &brick;
        // The pail pours from up and right of the mould.
        form.m_Point_Water = &b.Object(o, "m_Point_Water", {1.15f, 0.45f, -1}).transform();
        o.SetActive(false);
        // Listed twice on purpose: the first list holds only moulds and drives the stages of this
        // screen, while the second holds the pail too.
        m.m_Items_Form_brix.push_back(&form);
        m.m_Items.push_back(&form);
    }

    // The helper paw reaches in from the right, low over the ice.
    const float pawY = -2.4f;
    // Waits 4 units beyond the right edge, out of sight until it is sent for.
    GameObject& pawObj = b.Object(root, "m_Lapa", {b.HalfWidth() + 4, pawY, -3});
    auto& paw = pawObj.AddComponent<G12_Lapa>();
    m.m_Lapa = &paw;
    m.m_all_GameObj.push_back(&paw);
    paw.m_render = &DrawArt(b.Object(pawObj, "picture"), paw_art::Paw(7.5f, Color::Hex(0x2B3245), Color::Hex(0xC9D3E0)), kPaw);
    GameObject& hand = b.Object(pawObj, "m_Hand_Collider");
    hand.tag = "GameController";
    auto& handCol = hand.AddComponent<engine::CircleCollider2D>();
    handCol.isTrigger = true;
    handCol.radius = 0.6f;
    paw.m_Hand_Collider = &handCol;
    paw.moveXoffset = 2.6f;
    paw.b_CustomXto = true;
    // The paw stops 1.7 inside the right edge. With a half width of 8 it comes from 12 to 6.3.
    paw.moveXto = b.HalfWidth() - 1.7f;

    // The pail: its pictures tilt about its left foot; the water sits at the brim when full.
    GameObject& pailObj = b.Object(root, "m_Vedro", {b.HalfWidth() + 4, pawY, -3.4f});
    pailObj.layer = itemLayer;
    auto& pailRig = pailObj.AddComponent<engine::Rigidbody2D>();
    // This body is not kinematic, so without these two settings it would fall and could turn. The
    // tilt for pouring belongs to the pivot child instead.
    pailRig.SetGravityScale(0);
    pailRig.SetFreezeRotation(true);
    auto& pailCol = pailObj.AddComponent<engine::BoxCollider2D>();
    // As a trigger the pail passes through the moulds without pushing them, and overlaps still
    // reach OnTriggerEnter2D.
    pailCol.isTrigger = true;
    pailCol.size = {1.3f, 1.3f};
    // Raises the box to the pail's body, since the origin is at its foot.
    pailCol.offset = {0, 0.6f};
    auto& pail = pailObj.AddComponent<G22_Vedro>();
    m.m_Vedro = &pail;
    const float pw = ice_bricks_art::kPailSize.x, ph = ice_bricks_art::kPailSize.y;
    // The pivot goes left by half the pail's width and the pictures go back by the same amount.
    // For a width of 1.2 that is -0.6 and +0.6, so the upright pail stays centred on its object
    // while a turn goes round the left foot.
    GameObject& pivot = b.Object(pailObj, "m_Pivot_tr", {-pw * 0.5f, 0, 0});
    pail.m_Pivot_tr = &pivot.transform();
    GameObject& pictures = b.Object(pivot, "pictures", {pw * 0.5f, 0, 0});
    pail.m_renderers.push_back(&DrawArt(b.Object(pictures, "mouth", {0, ph - 0.13f, 0.02f}), ice_bricks_art::PailMouth(), kPailMouth));
    GameObject& pailWater = b.Object(pictures, "m_Water_tr", {0, ph - 0.14f, 0.01f});
    pail.m_renderers.push_back(&DrawArt(pailWater, ice_bricks_art::PailWater(), kPailWater));
    pail.m_Water_tr = &pailWater.transform();
    // The upper end is the height at which the water picture is placed, so the scene starts with
    // it at the full mark. The lower end is 0.46 below that.
    pail.v_Water_Y_range = {ph - 0.6f, ph - 0.14f};
    pail.m_renderers.push_back(&DrawArt(b.Object(pictures, "body"), ice_bricks_art::PailBody(), kPail));
    // Sits at the left lip and under the pictures, so it tips with the pail and the water leaves
    // from the rim.
    GameObject& stream = b.Object(pictures, "PS_Water", {-pw * 0.5f + 0.05f, ph - 0.1f, -0.05f});
    auto& streamPs = stream.AddComponent<engine::ParticleEmitter>();
    streamPs.rateOverTime = 60;
    streamPs.lifetime = {0.35f, 0.45f};
    streamPs.startSpeed = {0.6f, 1.0f};
    // Angles count from the right, as the snow's -90 for straight down shows. So 200 sends the
    // drops left and slightly down, towards the mould.
    streamPs.angle = 200;
    streamPs.spread = 25;
    streamPs.gravity = {0, -9};
    streamPs.sprite = &ice_bricks_art::WaterDrop();
    // Drops already poured keep falling on their own path and do not swing with the tilting pail.
    streamPs.space = engine::SimulationSpace::World;
    streamPs.order = kStream;
    // Inactive until the pour, so no water runs while the pail is carried.
    stream.SetActive(false);
    pail.PS_Water = &stream;
    pail.i_Hole_Mask_Group = kHoleMaskGroup;
    pail.e_NeedTarget = ETarget::t2;
    pail.e_NeedTarget_2 = ETarget::t3;
    // One bit for each layer, joined by OR. Moulds are built on the Item layer, which is not in
    // this mask.
    pail.m_RayMask = (1 << targetLayer) | (1 << engine::Layers::NameToLayer("Target2"));
    // The same constant that ends the pouring stage in the manager, so the two cannot drift apart.
    pail.i_Need_Jobs_Counter = Game_2_2_manager::kPoursDone;
    pail.m_ItemOffset = {0, -0.2f, 0};
    pail.m_Offset = {-0.9f, 0.1f, -0.4f};
    pail.f_Activated_speed = 0.5f;
    pail.f_follow_ToResp_speed = 0.08f;
    pail.f_FlowWaterTime = {0.3f, 1.1f, 0.3f};
    pail.a_Take = ESound::s_Item_Taken;
    pail.a_Work_Sound_2 = BankClip("splash");
    pail.a_Flow_Water = BankClip("water");
    G01Item entry;
    entry._name = "pail";
    entry._item = &pail;
    entry.f_preDelay = 0.2f;
    // The middle time is not a number of seconds to wait but the paw's constant for staying until
    // it is sent away; the manager does that with GetHandOn.
    entry._moveTimes = {0.7f, G12_Lapa::kStayUntilSent, 0.6f};
    paw.m_items.push_back(entry);
    m.m_Items.push_back(&pail);
    // Hidden until the paw brings it.
    pailObj.SetActive(false);

    // The thermometer slides in at the right.
    GameObject& thermoObj = b.Object(root, "m_Termometr", {0, -1.9f, -2});
    auto& thermoMove = thermoObj.AddComponent<UI_Button_Move>();
    thermoMove.b_X = true;
    thermoMove.m_Offset = {1.5f, -1.5f, 0};
    thermoMove.b_startAtEndPos = true;
    auto& thermo = thermoObj.AddComponent<G22_Termometr>();
    m.m_Termometr = &thermo;
    // The mover and the thermometer are two components of one object, and each is registered on
    // its own.
    m.m_all_GameObj.push_back(&thermoMove);
    m.m_all_GameObj.push_back(&thermo);
    thermo.m_UI_Move = &thermoMove;
    DrawArt(b.Object(thermoObj, "tube"), ice_bricks_art::ThermoTube(), kThermo);
    GameObject& column = b.Object(thermoObj, "m_Line", {0, 0.25f, -0.01f});
    thermo.m_Render = &DrawArt(column, ice_bricks_art::ThermoColumn(), kThermo + 1);
    thermo.m_Line = &column.transform();
    // The column shrinks from full scale to 0.22, and the label's heights further down fall from
    // 3.4 to 1.3 so that it goes down along with the column.
    thermo.v_Scale_Range = {1, 0.22f};
    thermo.m_Color_start = Color::Hex(0xE53935);
    thermo.m_Color_end = Color::Hex(0x1E88E5);
    thermo.m_Color_40 = Color::Hex(0x1565C0);
    GameObject& label = b.Object(thermoObj, "m_Text", {-1.05f, 3.4f, -0.02f});
    auto& text = label.AddComponent<engine::TextLabel>();
    text.fontSize = 0.55f;
    text.sortingLayer = engine::SortingLayer::Default;
    text.sortingOrder = kThermo + 2;
    thermo.m_Text = &text;
    // The number grows from 5 to 40 while the label sinks, so the two ranges run in opposite
    // directions.
    thermo.v_Text_Range = {5, 40};
    thermo.v_Text_Y_pos = {3.4f, 1.3f};
    auto& textPulse = label.AddComponent<TimeScale>();
    // Begins and ends at 1, so the label keeps its size after the pulse. It peaks at 1.35 halfway
    // and, unlike the glow, never shrinks to nothing.
    textPulse.m_curve = engine::AnimationCurve({{0, 1, 0, 0}, {0.5f, 1.35f, 0, 0}, {1, 1, 0, 0}});
    textPulse.m_TimeScale = 0.5f;
    thermo.m_TextScale = &textPulse;
    GameObject& frost = b.Object(thermoObj, "m_minus40", {0, 4.55f, -0.03f});
    DrawArt(frost, ice_bricks_art::FrostBadge(), kThermo + 3);
    // Kept as an object of its own, so that it can be shown and hidden apart from the tube.
    thermo.m_minus40 = &frost;
    thermo.f_time_scale = 2;
    thermo.m_game_manager = &m;
    thermo.a_Temperature_down = BankClip("freeze");

    // Snow for the freezing.
    GameObject& snowObj = b.Object(root, "m_PS_Snow", {0, hh + 0.5f, -4});
    auto& snow = snowObj.AddComponent<engine::ParticleEmitter>();
    // The manager starts the snow when the thermometer reports, so it must not begin when the
    // screen is switched on.
    snow.playOnEnable = false;
    snow.box = {hw * 2, 0};
    snow.angle = -90;
    snow.spread = 30;
    snow.startSpeed = {1.2f, 2.0f};
    // At 1.2 to 2 units a second, a flake falls between 6 and 12 units in this time. With 40 new
    // flakes a second, some 200 to 240 are alive once the snow is steady.
    snow.lifetime = {5, 6};
    snow.rateOverTime = 40;
    snow.startSize = {0.7f, 1.6f};
    snow.rotationSpeed = {-60, 60};
    snow.sprite = &ice_art::Snowflake();
    snow.space = engine::SimulationSpace::World;
    snow.order = kSnowfall;
    m.m_PS_Snow = &snow;

    // A broken mould bursts into shards and a puff of snow.
    GameObject& burstObj = b.Object(root, "m_PS_BrockenForm", {0, 0, -3});
    auto& burst = burstObj.AddComponent<G22_PS_mass>();
    // Added by the manager to the place of the break, which brings the pieces in front of the
    // mould.
    burst.m_Offset = {0, 0, -0.5f};
    m.m_PS_BrockenForm = &burst;
    // Emitters 0 and 1 throw shards and emitter 2 the puff, which is why the values below branch
    // on i == 2.
    for (int i = 0; i < 3; ++i) {
        auto& ps = b.Object(burstObj, "ps_" + std::to_string(i)).AddComponent<engine::ParticleEmitter>();
        ps.playOnEnable = false;
        ps.looping = false;
        ps.duration = 0.2f;
        // With no steady rate and no looping, each Play gives a single burst: 9 to 12 shards from
        // each of the first two emitters, and 6 to 8 puffs from the third.
        ps.rateOverTime = 0;
        ps.bursts.push_back({0, engine::RandomRange{i == 2 ? 6.0f : 9.0f, i == 2 ? 8.0f : 12.0f}, 1, 0.1f});
        ps.lifetime = {0.5f, 0.9f};
        ps.startSpeed = {i == 2 ? 1.0f : 2.5f, i == 2 ? 2.0f : 4.5f};
        ps.spread = 360;
        ps.radius = 0.3f;
        // The shards are pulled down, while the puff has no gravity and drifts where it was
        // thrown.
        ps.gravity = {0, i == 2 ? 0.0f : -7.0f};
        ps.rotationSpeed = {-300, 300};
        ps.startRotation = {0, 360};
        ps.colorOverLife = engine::ColorGradient::FadeOut();
        ps.sprite = i == 2 ? &ice_bricks_art::SnowPuff() : &ice_bricks_art::IceShard(i);
        ps.space = engine::SimulationSpace::World;
        ps.order = kShards;
        burst.m_PS.push_back(&ps);
    }

    // The hints: drag a mould to its place, the pail to the hole and to a mould, tap a frozen mould.
    auto point = [&](const char* name) { return &b.Object(root, name, {0, 0, -5}).transform(); };
    CFingerPrms toPlace;
    toPlace._finger = EFinger::Slide;
    toPlace._points = {point("help_form_from"), point("help_form_to")};
    toPlace._time = {0.4f, 1.1f, 0.5f};
    // Copied to keep the finger and the timing; only the points are replaced.
    CFingerPrms toHole = toPlace;
    toHole._points = {point("help_pail_from"), point("help_pail_hole")};
    CFingerPrms toForm = toPlace;
    // Shares its starting point with the previous hint, since both drags begin at the pail. Moving
    // it for one moves it for the other.
    toForm._points = {toHole._points[0], point("help_pail_form")};
    CFingerPrms tap;
    tap._finger = EFinger::Touch;
    tap._points = {point("help_tap")};
    tap._time = {0.15f, 0.6f, 4};
    // CurrentHint picks by position: 0 places a mould, 1 dips the pail, 2 pours, 3 breaks the ice.
    // With fewer than four entries it gives no hint at all.
    m.m_Help_Fingers = {toPlace, toHole, toForm, tap};
    return root;
}
