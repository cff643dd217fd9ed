/*
 * Builds the whole game into a world: first the objects the screens share, then each section, then
 * the links that need both. BuildGameScene creates Scene_Manager and passes it to BuildShared,
 * which makes the camera, input, sound, fader, buttons, help fingers and effects and stores
 * pointers to them in Scene_Manager's fields. The section builders run after that on the same
 * SectionBuild. The functions at the end tell where the game is by reading Scene_Manager::insta,
 * and give an empty, null or false answer when there is none.
 */
#include "scene/game_scene.h"

#include <cmath>
#include <string>

#include "content/art/celebration.h"
#include "effects/obj_disabler_by_time.h"
#include "effects/star_burst.h"
#include "engine/anim/particle_emitter.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider_3d.h"
#include "engine/physics/layers.h"
#include "engine/render/art.h"
#include "engine/render/camera.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/sprite_renderer.h"
#include "effects/find.h"
#include "input/fingers_manager.h"
#include "input/input_class.h"
#include "input/input_raycast.h"
#include "input/touch_item_control.h"
#include "input/x_correction.h"
#include "scene/g13_panel_right_side.h"
#include "scene/button_base.h"
#include "scene/fade_script.h"
#include "scene/game_level_end_salut.h"
#include "scene/game_manager.h"
#include "scene/global.h"
#include "scene/scene_manager.h"
#include "scene/section_build.h"
#include "scene/section_builders.h"
#include "scene/ui_button_move.h"
#include "scene/ui_manager.h"
#include "sound/sound_manager.h"
#include "sound/sound_tables.h"

namespace {

constexpr int kStarBursts = 8;

// A five-pointed star of the given width, with a soft darker rim.
const engine::Sprite& StarShape(const char* name, float size, engine::Color fill) {
    std::vector<engine::Vec2> pts;
    // Ten corners alternate between the outer and inner radius in steps of 36 degrees, starting
    // straight up, so one tip points to the top. A size of 1.4 gives an outer radius of 0.7, an
    // inner one of 0.294 and an outline of 0.056.
    for (int i = 0; i < 10; ++i) {
        const float r = (i % 2 ? 0.21f : 0.5f) * size;
        const float a = engine::mathf::kPi / 2 + static_cast<float>(i) * engine::mathf::kPi / 5;
        pts.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return engine::Art::Polygon(
        name, pts, engine::Paint::Solid(fill).WithOutline(engine::Color::Hex(0xF9A825), size * 0.04f));
}

// A finished screen sparkles down both sides, where its work is not: twinkles
// pop up, turn and shrink away within the two seconds the effect is on.
void FinishTwinkles(SectionBuild& b, engine::GameObject& full) {
    const float hw = b.HalfWidth(), hh = b.HalfHeight();
    const engine::Sprite& twinkle = celebration_art::Twinkle(1.3f);
    // One emitter stands on each side at 83% of the half width: a half width of 10 puts them at x
    // = -8.3 and 8.3.
    for (int side = 0; side < 2; ++side) {
        const float x = (side == 0 ? -1 : 1) * hw * 0.83f;
        engine::GameObject& o = b.Object(full, side == 0 ? "twinkles_left" : "twinkles_right", {x, 0.3f, 0});
        auto& e = o.AddComponent<engine::ParticleEmitter>();
        e.looping = false;
        e.playOnEnable = true;
        // The times are chosen together: a particle born at the last moment, 1.2 seconds, lives at
        // most 0.75 more and is gone at 1.95, just before the 2-second timer switches the whole
        // effect off. A longer duration or lifetime would be cut short in view.
        e.duration = 1.2f;
        e.rateOverTime = 16;
        e.bursts = {{0, engine::RandomRange(5, 7), 1, 0.1f}};
        e.box = {hw * 0.26f, hh * 1.5f};
        e.spread = 360;
        e.startSpeed = {0.2f, 0.6f};
        e.lifetime = {0.5f, 0.75f};
        e.startSize = {0.5f, 1.0f};
        e.startRotation = {-20, 20};
        e.rotationSpeed = {-120, 120};
        // Size runs from 0 to an overshoot of 1.15 at 30% of the life, settles to 0.9 at 55% and
        // returns to 0, so a particle is already invisible when it is removed.
        e.sizeOverLife = engine::AnimationCurve({{0, 0, 0, 0}, {0.3f, 1.15f, 0, 0}, {0.55f, 0.9f, 0, 0}, {1, 0, 0, 0}});
        // The emitter holds only a pointer, so the sprite has to outlive it.
        e.sprite = &twinkle;
        e.sortingLayer = engine::SortingLayer::Front;
        e.order = 2;
        // The cap leaves room: 16 per second over 1.2 seconds is about 19, and the opening burst
        // adds 5 to 7, about 26 in all. Raise it along with the rate, or particles could go
        // missing.
        e.maxParticles = 40;
    }
}

// Each object is stored in its Scene_Manager field as soon as it is made, because later steps and
// the section builders receive the same Scene_Manager and may look there.
void BuildShared(SectionBuild& b, engine::GameObject& smObj, Scene_Manager& sm) {
    engine::World& w = b.world;
    const float hw = b.HalfWidth(), hh = b.HalfHeight();

    engine::GameObject& cam = w.CreateObject("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().SetPosition({0, 0, -10});
    // An orthographic size is half the height of the view, so the half height goes in unchanged.
    cam.AddComponent<engine::Camera>().orthographicSize = hh;
    sm.m_CameraTr = &cam.transform();

    engine::GameObject& findObj = b.Object(smObj, "m_Find");
    sm.m_Find = &findObj.AddComponent<Find>();
    engine::GameObject& inputObj = b.Object(smObj, "m_InputClass");
    sm.m_InputClass = &inputObj.AddComponent<InputClass>();
    inputObj.AddComponent<InputRaycast>().m_ButtonLayer = engine::Layers::GetMask({"Button"});

    // The side anchors are laid out for 16:9 and snapped to the real screen edges at start-up.
    const float designHalfW = hh * xCorrection::kDesignAspect;
    // Each row names its Scene_Manager field by a pointer to member, so one loop can build the
    // anchors and store them; a further anchor needs a row here and a field there. At a half
    // height of 5 the 16:9 half width is about 8.89, so the side anchors start at x = -8.89 and
    // 8.89.
    struct AnchorSetup {
        const char* name;
        engine::Vec3 pos;
        xCorrection::EAnchor snap;
        engine::Transform* Scene_Manager::*field;
    };
    const AnchorSetup anchors[] = {
        {"m_AnchorLeft", {-designHalfW, 0, 0}, xCorrection::MiddleLeft, &Scene_Manager::m_AnchorLeft},
        {"m_AnchorRight", {designHalfW, 0, 0}, xCorrection::MiddleRight, &Scene_Manager::m_AnchorRight},
        {"m_AnchorCenterUp", {0, hh, 0}, xCorrection::UpperCenter, &Scene_Manager::m_AnchorCenterUp},
    };
    for (const AnchorSetup& a : anchors) {
        engine::GameObject& o = b.Object(smObj, a.name, a.pos);
        auto& corr = o.AddComponent<xCorrection>();
        corr.useAspectScale = false;
        corr.m_Anchor = a.snap;
        sm.*a.field = &o.transform();
    }

    // Sound: music, one-shot and three loop channels.
    engine::GameObject& sndObj = b.Object(smObj, "m_sound_manager");
    SoundManager& snd = sndObj.AddComponent<SoundManager>();
    sm.m_sound_manager = &snd;
    // Each channel gets its own child object. The lambda returns a reference, so the addresses
    // taken below point at the component itself and not at a copy.
    auto source = [&](const char* name) -> engine::AudioSource& {
        return b.Object(sndObj, name).AddComponent<engine::AudioSource>();
    };
    snd.m_Music = &source("m_Music");
    snd.m_Music->loop = true;
    snd.m_Music->SetVolume(0.8f);
    snd.m_Sound_One = &source("m_Sound_One");
    // The loop walks over the addresses of the three fields: the address picks the object's name
    // and is also where the new source is stored. With playOnEnable set and the source disabled,
    // enabling a channel is what starts its sound.
    for (engine::AudioSource** loop : {&snd.m_Sound_Loop, &snd.m_Sound_Loop_2, &snd.m_Sound_Loop_3}) {
        const char* name = loop == &snd.m_Sound_Loop     ? "m_Sound_Loop"
                           : loop == &snd.m_Sound_Loop_2 ? "m_Sound_Loop_2"
                                                         : "m_Sound_Loop_3";
        *loop = &source(name);
        (*loop)->loop = true;
        (*loop)->playOnEnable = true;
        (*loop)->SetEnabled(false);  // a loop channel is off until it has a clip
    }
    FillSoundTables(snd);

    // The fader covers everything, its collider in front of every button.
    engine::GameObject& faderObj = b.Sprite(smObj, "m_fader", ArtRef::Box(engine::Color::Black()), {0, 0, -8},
                                            {hw * 2.4f, hh * 2.4f}, 0);
    // At 2.4 times the half size, the fader is 1.2 times the view: a view 16 units wide gets a
    // cover of 19.2, which leaves a margin past each edge.
    SectionBuild::SetSortingLayer(faderObj, engine::SortingLayer::Fader);
    // The collider has the same size as the picture, so no button near an edge is left uncovered
    // while the fader blocks input.
    auto& faderBox = SectionBuild::ButtonBox(faderObj, {hw * 2.4f, hh * 2.4f});
    sm.m_fader = &faderObj.AddComponent<FadeScript>();
    sm.m_fader->m_collider = &faderBox;
    sm.m_fader->m_collider_transf = &faderObj.transform();
    sm.m_fader->strictCalls = true;

    // Shared buttons and the main-menu side buttons.
    BuildUI_Manager(b, smObj, sm);

    engine::GameObject& ctl = b.Object(smObj, "m_itemController");
    sm.m_itemController = &ctl.AddComponent<TouchItemControl>();

    sm.m_Fingers_manager = &BuildFingersManager(smObj);

    engine::GameObject& salut = b.Object(smObj, "m_FinalSalut");
    sm.m_FinalSalut = &BuildLevelEndSalut(b, salut);

    engine::GameObject& panel = b.Object(smObj, "m_SidePanel", {hw - 1, 0, -0.5f});
    sm.m_SidePanel = &BuildSidePanel(b, panel);

    engine::GameObject& full = b.Object(smObj, "m_Stars_PS_Fullscreen", {0, 0, -2});
    FinishTwinkles(b, full);
    // Game_Manager::FinishGame only switches this object on; the timer switches it off, which
    // leaves it ready to play again at the next finish.
    full.AddComponent<Obj_Disabler_by_Time>().f_Time_Off = 2;
    sm.m_Stars_PS_Fullscreen = &full;
    engine::GameObject& local = b.Object(smObj, "m_Stars_PS_Local", {0, 0, -2});
    // The time is left at the component's default here, unlike the full-screen effect above.
    local.AddComponent<Obj_Disabler_by_Time>();
    sm.m_Stars_PS_Local = &local;
    engine::GameObject& pool = b.Object(smObj, "m_Stars_PS_Item_Place");
    // Drawn as shapes, so the burst stays sharp at any screen size.
    const engine::Sprite& starArt = StarShape("burst:star", 1.4f, engine::Color::Hex(0xFFD54F));
    const engine::Sprite& sparkArt = StarShape("burst:spark", 0.32f, engine::Color::Hex(0xFFF59D));
    // The bursts are made once, up front, and kept in a list on Scene_Manager, so showing one
    // needs no new objects during play.
    for (int i = 0; i < kStarBursts; ++i) {
        engine::GameObject& star = b.Object(pool, "m_Stars_PS_Item_Place_" + std::to_string(i));
        auto& burst = star.AddComponent<StarBurst>();
        burst.m_Star = &b.ArtRenderer(star, "burst", starArt, {}, 0, engine::SortingLayer::Front);
        auto& sparks = b.Object(star, "sparks").AddComponent<engine::ParticleEmitter>();
        // These sparks neither play on enable nor emit at a steady rate. StarBurst receives the
        // emitter through m_Sparks and has to set them off.
        sparks.playOnEnable = false;
        sparks.looping = false;
        sparks.rateOverTime = 0;
        sparks.lifetime = {0.35f, 0.6f};
        sparks.startSpeed = {4.0f, 7.0f};
        sparks.startSize = {0.6f, 1.0f};
        sparks.spread = 360;
        sparks.drag = 2.5f;
        sparks.rotationSpeed = {-360, 360};
        sparks.colorOverLife = engine::ColorGradient::FadeOut();
        sparks.sprite = &sparkArt;
        sparks.sortingLayer = engine::SortingLayer::Front;
        sparks.order = 1;
        burst.m_Sparks = &sparks;
        auto& off = star.AddComponent<Obj_Disabler_by_Time>();
        off.m_parent = &pool.transform();
        // The time comes from the burst's own f_Time, so changing the length of the animation also
        // moves the moment the object is switched off.
        off.f_Time_Off = burst.f_Time;
        sm.m_Stars_PS_Item_Place.push_back(&star);
    }
}

}  // namespace

Scene_Manager& BuildGameScene(engine::World& world, const GameSceneOptions& options) {
    // The world becomes current before anything is built, since code such as GameTrace::Emit finds
    // its clock through World::Current().
    world.MakeCurrent();
    // A new game, even when an earlier one ran in the same process (tests do).
    Global::Reset();
    // Created first, so its start-up runs before anything else in the first frame.
    engine::GameObject& smObj = world.CreateObject("Scene_Manager");
    Scene_Manager& sm = smObj.AddComponent<Scene_Manager>();
    // One SectionBuild serves the shared objects and all the sections, so they are laid out
    // against the same half width and half height.
    SectionBuild b(world, sm);
    BuildShared(b, smObj, sm);

    // The sections come after BuildShared and before the wiring below, which reads
    // m_MainMenu_manager and looks sections up by name. Moved above these calls, it would find
    // nothing to link to.
    BuildSection_MainMenu(b);
    BuildSection_Choose(b);
    BuildSection_Game_1_1(b);
    BuildSection_Game_1_2(b);
    BuildSection_Game_1_3(b);
    BuildSection_Game_2_1(b);
    BuildSection_Game_2_2(b);
    BuildSection_Game_2_3(b);
    BuildSection_Game_3_1(b);
    BuildSection_Game_3_2(b);
    BuildSection_Game_3_3(b);
    BuildSection_Game_4_1(b);
    BuildSection_Game_4_2(b);
    BuildSection_Game_4_3(b);
    BuildSection_Game_5_1(b);
    BuildSection_Game_5_2_0(b);
    BuildSection_Game_5_2_1(b);
    BuildSection_Game_5_2_2(b);
    BuildSection_Game_5_3(b);
    BuildSection_Game_6_1(b);
    BuildSection_Game_6_2(b);
    BuildSection_Game_6_3(b);
    BuildSection_Game_6_4(b);

    // The main-menu side buttons call the main menu's manager.
    if (UI_Manager* ui = sm.m_UI_manager)
        for (UI_Button_Move* mb : {ui->but_Play, ui->but_Exit, ui->but_Site, ui->but_Rate})
            if (mb && mb->m_Button) mb->m_Button->m_receiver = sm.m_MainMenu_manager;

    // An empty name leaves m_StartScene as it is. Any other name can be looked up only now that
    // the sections exist.
    if (!options.startSection.empty()) sm.m_StartScene = sm.SectionByName(options.startSection);
    // Collecting comes last so that it covers the objects the builders above have created.
    sm.f_CollectAllObjects();
    return sm;
}

std::string CurrentSectionName() {
    Scene_Manager* sm = Scene_Manager::insta;
    // m_current_manager is filled in by a manager's Init_AtStart, so right after BuildGameScene,
    // before the first frame, the answer can still be empty.
    if (!sm || !sm->m_current_manager) return "";
    return sm->SectionName(&sm->m_current_manager->gameObject());
}

engine::GameObject* CurrentSectionRoot() {
    Scene_Manager* sm = Scene_Manager::insta;
    // Callers must expect null here for the same reason.
    if (!sm || !sm->m_current_manager) return nullptr;
    return &sm->m_current_manager->gameObject();
}

bool ChildHasControl() {
    // Without a Scene_Manager the child counts as having no control, so code that waits for
    // control keeps waiting.
    return Scene_Manager::insta && Scene_Manager::insta->ChildHasControl();
}

engine::GameObject* SectionRoot(std::string_view fieldName) {
    // Finds a section by name whether or not it is the current one, unlike CurrentSectionRoot.
    return Scene_Manager::insta ? Scene_Manager::insta->SectionByName(fieldName) : nullptr;
}
