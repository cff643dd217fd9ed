/*
 * Runs the celebration from fixed pools in which an inactive object is a free one. SpawnEffect
 * starts two independent loops, IBaloonsMove and IParticles, and each takes the first free object
 * per turn, places it and switches it on. A balloon then flies by its own routine and switches
 * itself off at the end. A tap goes through OnGesture, which puts a tinted burst where the balloon
 * was and stops the balloon. BuildLevelEndSalut creates all the pools switched off, and Init later
 * fills in the camera, the horizontal range and the burst sprites.
 */
#include "scene/game_level_end_salut.h"

#include <algorithm>
#include <string>

#include "content/art/celebration.h"
#include "content/audio/sound_bank.h"
#include "effects/effect_clock.h"
#include "effects/obj_disabler_by_time.h"
#include "effects/sin_rotate.h"
#include "effects/sprite_obj_animation.h"
#include "engine/anim/particle_emitter.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/sprite_renderer.h"
#include "scene/scene_manager.h"
#include "scene/section_build.h"
#include "sound/sound_manager.h"

namespace {

// How much narrower than 16:9 the screen is, 0 there and wider, 0.25 at 4:3:
// a narrow screen leaves the corners beside a finished house little room.
float Squeeze(float halfWidth) {
    // The cap keeps wide screens at 0; without it a half width of 10 would give about -0.12.
    return 1 - std::min(1.0f, halfWidth / 8.9f);
}

}  // namespace

// ---------------------------------------------------------------- balloon

void Baloon_Final::RegisterMethods(engine::MethodBuilder<Baloon_Final>& m) {
    m.Routine("IFollowToEndPoint", &Baloon_Final::IFollowToEndPoint);
}

void Baloon_Final::StartMove(engine::Vec3 _endPos) {
    gameObject().SetActive(true);
    end_Pos = _endPos;
    // A flight still running would keep setting the position against the new one.
    StopRoutine("IFollowToEndPoint");
    if (gameObject().ActiveInHierarchy()) StartRoutine("IFollowToEndPoint");
}

void Baloon_Final::Stop() {
    StopRoutine("IFollowToEndPoint");
    gameObject().SetActive(false);
}

engine::Routine Baloon_Final::IFollowToEndPoint() {
    const engine::Vec3 from = transform().Position();
    // The target is copied for the whole flight, so a change to end_Pos takes effect only with the
    // next StartMove.
    const engine::Vec3 to = end_Pos;
    const EffectClock clock(*this, f_time_move);
    for (float t = 0; t < 1; t = clock.Progress()) {
        transform().SetPosition(engine::Vec3::Lerp(from, to, t));
        co_await engine::NextFrame();
    }
    transform().SetPosition(to);
    // Switching off is also what returns the balloon to the pool, since IBaloonsMove looks for
    // inactive ones.
    gameObject().SetActive(false);
}

// ---------------------------------------------------------------- bursts

void Game5_ExplosionManager::Init() {
    GameObj_Base::Init();
    m_sprites.clear();
    for (SpriteObjAnimation* a : m_anims) {
        // Slots start as null and stay so for missing frames; frames beyond the fourth are not
        // tinted.
        std::array<engine::SpriteRenderer*, 4> row{};
        if (a && !a->m_animations.empty()) {
            const std::vector<engine::GameObject*>& frames = a->m_animations[0].m_Frames;
            for (size_t f = 0; f < row.size() && f < frames.size(); ++f)
                row[f] = frames[f] ? frames[f]->GetComponent<engine::SpriteRenderer>() : nullptr;
        }
        // A row is added even for a null animation, so that index i means the same burst in
        // m_sprites, m_anims and m_Explosion.
        m_sprites.push_back(row);
    }
    Init_AtStart();
}

void Game5_ExplosionManager::Init_AtStart() {
    for (engine::GameObject* e : m_Explosion)
        if (e) e->SetActive(false);
}

void Game5_ExplosionManager::SpawnExlosion(engine::Vec3 tPos, engine::Color _color) {
    for (size_t i = 0; i < m_Explosion.size(); ++i) {
        engine::GameObject* e = m_Explosion[i];
        // Only a free burst is used. When all are playing the loop runs out and the call shows
        // nothing.
        if (!e || e->ActiveSelf()) continue;
        e->transform().SetPosition(tPos);
        // The tint is set before the object is switched on, so the burst never appears in the
        // colour of its previous balloon.
        if (i < m_sprites.size())
            for (engine::SpriteRenderer* r : m_sprites[i])
                if (r) r->color = _color;
        e->SetActive(true);
        if (i < m_anims.size() && m_anims[i]) m_anims[i]->PlayAnimation();
        return;
    }
}

// ---------------------------------------------------------------- celebration

void Game_LevelEndSalut::RegisterMethods(engine::MethodBuilder<Game_LevelEndSalut>& m) {
    m.Method("Off_Objects", &Game_LevelEndSalut::Off_Objects);
    m.Method("StopSalut", &Game_LevelEndSalut::StopSalut);
}

void Game_LevelEndSalut::Init() {
    TouchReceiver::Init();
    m_Camera = engine::Camera::MainOf(world());
    m_CameraTr = m_Camera ? &m_Camera->transform() : nullptr;
    m_BaloonsGo.clear();
    for (Baloon_Final* b : m_Baloons) m_BaloonsGo.push_back(b ? &b->gameObject() : nullptr);
    const float right = Scene_Manager::insta && Scene_Manager::insta->m_AnchorRight
                            ? Scene_Manager::insta->m_AnchorRight->Position().x
                            : 1;
    // The range is symmetric about x = 0 and its y doubles as the half width of the screen in
    // IParticles.
    v_Xrange = {-right, right, v_Xrange.z};
    Off_Objects();
}

void Game_LevelEndSalut::Initilization() {
    TouchReceiver::Initilization();
    Off_Objects();
    if (m_ExplosionManager) m_ExplosionManager->Init_AtStart();
}

void Game_LevelEndSalut::SpawnEffect(float _delay, int _baloons, int _particles) {
    // Counted before the activity check, so calls on an inactive object are included although they
    // launch nothing.
    ++spawnCount_;
    if (!gameObject().ActiveInHierarchy()) return;
    StartRoutine(IBaloonsMove(_delay, _baloons), "IBaloonsMove");
    StartRoutine(IParticles(_delay, _particles), "IParticles");
}

void Game_LevelEndSalut::Off_Objects() {
    if (!b_inited) return;
    // The spawning loops stop first, so none of them can take an object that is being freed below.
    StopAllRoutines();
    for (Baloon_Final* b : m_Baloons)
        if (b) b->Stop();
    for (engine::GameObject* p : m_ParticlesGo)
        if (p) p->SetActive(false);
}

void Game_LevelEndSalut::StopSalut() {
    // Ends only the spawning. Balloons in the air run on their own components and finish their
    // flight, unlike in Off_Objects, which clears the screen.
    StopAllRoutines();
}

void Game_LevelEndSalut::OnDisable() {
    TouchReceiver::OnDisable();
    Off_Objects();
}

void Game_LevelEndSalut::Play(const engine::AudioClip* clip) {
    if (clip && SoundManager::insta) SoundManager::insta->PlaySound(clip, this);
}

engine::Routine Game_LevelEndSalut::IBaloonsMove(float _delay, int _baloons) {
    Play(a_spawnSound);
    engine::Random& rnd = world().random();
    for (int turn = 0; turn < _baloons; ++turn) {
        Baloon_Final* free = nullptr;
        for (Baloon_Final* b : m_Baloons)
            if (b && !b->gameObject().ActiveSelf()) {
                free = b;
                break;
            }
        // A turn without a free balloon is used up with no wait. With 15 balloons flying 3.6 s, a
        // delay of 0.2 empties the pool after 3 s, and the remaining turns of a 20-turn call then
        // pass in one frame. From a delay of 0.24 upwards the first balloon is back in time.
        if (!free) continue;
        const float camY = m_CameraTr ? m_CameraTr->Position().y : 0;
        const float z = free->transform().Position().z;
        // The start is drawn from a narrower range than the end: with an edge at 8, from -6.8 to
        // 6.8 against -10 to 10. Balloons enter well inside the screen, rise at a slant, and some
        // leave by the sides.
        const float x0 = rnd.Range(0.85f * v_Xrange.x, 0.85f * v_Xrange.y);
        const engine::Vec3 start{x0, camY + v_Yrange.x, z};
        // This must come before StartMove, because the flight takes the current position as its
        // starting point.
        free->transform().SetPosition(start);
        const float x1 = rnd.Range(1.25f * v_Xrange.x, 1.25f * v_Xrange.y);
        free->StartMove({x1, start.y + f_Rise, z});
        co_await engine::WaitSeconds(_delay);
    }
}

engine::Routine Game_LevelEndSalut::IParticles(float _delay, int _particles) {
    engine::Random& rnd = world().random();
    for (int turn = 0; turn < _particles; ++turn) {
        engine::GameObject* free = nullptr;
        for (engine::GameObject* p : m_ParticlesGo)
            if (p && !p->ActiveSelf()) {
                free = p;
                break;
            }
        if (!free) continue;
        const float camY = m_CameraTr ? m_CameraTr->Position().y : 0;
        const float z = free->transform().Position().z;
        // Left and right in turn, high in the corners: beside the finished house, not over
        // it; the narrower the screen, the nearer its edge.
        const float side = turn % 2 ? 1.0f : -1.0f;
        const float squeeze = Squeeze(v_Xrange.y);
        // At a half width of 8.9 the factor is 0.72 to 0.84, so x is about 6.4 to 7.5. At 6.675
        // the squeeze is 0.25 and the factor 0.845 to 0.90, giving about 5.6 to 6.0.
        const float x = side * rnd.Range(0.72f + 0.5f * squeeze, 0.84f + 0.24f * squeeze) * v_Xrange.y;
        free->transform().SetPosition({x, camY + rnd.Range(2.3f, 2.9f), z});
        free->SetActive(true);
        Play(rnd.Value() > 0.5f ? a_fireWork_1 : a_fireWork_2);
        // Fireworks come at a third of the balloons' pace. A delay of 0.3 puts them 0.9 s apart,
        // so four of them, each on for 2.2 s, are enough.
        co_await engine::WaitSeconds(3 * _delay);
    }
}

const engine::AudioClip* Game_LevelEndSalut::PickPopSound() {
    // One draw is compared with both limits, which gives the three sounds nearly equal odds; a
    // fresh draw for each test would skew them.
    const float r = world().random().Value();
    if (r < 0.33f) return a_hit_Baloon0;
    if (r < 0.66f) return a_hit_Baloon1;
    return a_hit_Baloon2;
}

void Game_LevelEndSalut::OnGesture(const CGesture& gesture) {
    TouchReceiver::OnGesture(gesture);
    // m_InZone is read only after the base class has handled the gesture.
    if (!m_InZone || gesture.type != CGesture::EType::tap) return;
    if (!m_Camera) return;
    const engine::Vec3 w = m_Camera->ScreenToWorldPoint({gesture.endPoint.x, gesture.endPoint.y, 0});
    // The direction is zero, so this tests the point under the finger rather than a path, and only
    // on the balloons' layer.
    const engine::RaycastHit2D hit =
        engine::Physics2D::Of(world()).CastRay({w.x, w.y}, {0, 0}, 1.1f, m_BaloonMask);
    // The layer alone does not prove a balloon was hit, so the tag and then the component are
    // checked too.
    if (!hit || !hit.collider->CompareTag("GameController")) return;
    Baloon_Final* b = hit.collider->gameObject().GetComponent<Baloon_Final>();
    if (!b) return;
    // If all bursts are busy the balloon still pops with its sound, only without the picture.
    if (m_ExplosionManager) m_ExplosionManager->SpawnExlosion(b->transform().Position(), b->c_Color);
    Play(PickPopSound());
    b->Stop();
}

// ---------------------------------------------------------------- scene data

namespace {

constexpr int kBaloons = 15;
constexpr int kFireworks = 4;
constexpr int kBursts = 6;

}  // namespace

Game_LevelEndSalut& BuildLevelEndSalut(SectionBuild& b, engine::GameObject& salut) {
    auto& s = salut.AddComponent<Game_LevelEndSalut>();
    const int layer = engine::Layers::NameToLayer("UI");
    s.m_BaloonMask = engine::Layers::MaskOf(layer);
    // Balloons start just below the bottom edge and rise past the top one.
    s.v_Yrange = {-b.HalfHeight() - 1.2f, 1.25f, 0.15f};
    // For a half height of 5 a balloon starts at -6.2 and rises 12.6 to 6.4, so it is outside the
    // screen at both ends of its flight.
    s.f_Rise = b.HalfHeight() * 2 + 2.6f;
    s.a_spawnSound = BankClip("balloon_spawn");
    s.a_fireWork_1 = BankClip("firework");
    s.a_fireWork_2 = BankClip("celebrate");
    s.a_hit_Baloon0 = BankClip("balloon_pop_1");
    s.a_hit_Baloon1 = BankClip("balloon_pop_2");
    s.a_hit_Baloon2 = BankClip("balloon_pop_3");

    const auto& colors = celebration_art::BalloonColors();
    engine::GameObject& pool = b.Object(salut, "m_Baloons", {0, 0, -3});
    for (int i = 0; i < kBaloons; ++i) {
        engine::GameObject& o = b.Object(pool, "m_Baloons_" + std::to_string(i), {0, -8, 0});
        o.tag = "GameController";
        o.layer = layer;
        auto& bal = o.AddComponent<Baloon_Final>();
        // The colours repeat when there are more balloons than entries.
        bal.c_Color = colors[static_cast<size_t>(i) % colors.size()];
        bal.f_time_move = 3.6f;
        // The picture sways on a child, so the flight stays a straight line.
        engine::GameObject& pic = b.Object(o, "picture");
        auto& r = pic.AddComponent<engine::SpriteRenderer>(celebration_art::Balloon(bal.c_Color));
        r.sortingLayer = engine::SortingLayer::Front;
        // Each balloon has its own order, 20 to 34, so overlapping ones keep a steady front and
        // back, all below the bursts at 60.
        r.sortingOrder = 20 + i;
        auto& sway = pic.AddComponent<SinRotate>();
        sway.b_Autostart = true;
        sway.zAmpl = 9;
        // Four speeds from 0.035 to 0.053 keep neighbouring balloons from swaying in step.
        sway.zSpeed = 0.035f + 0.006f * static_cast<float>(i % 4);
        auto& col = o.AddComponent<engine::CircleCollider2D>();
        col.radius = 0.62f;
        col.isTrigger = true;
        // The routine sets the position directly, so the body is kinematic and gravity does not
        // pull on it; the trigger collider is there for the tap test.
        o.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
        o.SetActive(false);
        s.m_Baloons.push_back(&bal);
    }

    engine::GameObject& fireworks = b.Object(salut, "m_ParticlesGo", {0, 0, -2.5f});
    for (int i = 0; i < kFireworks; ++i) {
        engine::GameObject& o = b.Object(fireworks, "m_ParticlesGo_" + std::to_string(i));
        auto& e = o.AddComponent<engine::ParticleEmitter>();
        e.looping = false;
        e.playOnEnable = true;
        e.duration = 1.6f;
        e.rateOverTime = 0;
        // With a zero rate all sparks come from these two bursts: 64 to 76 at once and 28 to 34
        // more after 0.2 s.
        e.bursts = {{0, engine::RandomRange(64, 76), 1, 0.1f}, {0.2f, engine::RandomRange(28, 34), 1, 0.1f}};
        e.spread = 360;
        // Sparks of nearly one speed open as a ring, the way a rocket bursts.
        // Narrower screens get smaller rings, so they stay beside the house.
        const float narrow = 1 - Squeeze(b.HalfWidth());
        // The square shrinks the ring faster than the screen narrows: at 4:3 it is 0.75 * 0.75 =
        // 0.56, which lowers the speeds from 3.3 and 4.1 to about 1.9 and 2.3.
        const float ring = narrow * narrow;
        e.startSpeed = {3.3f * ring, 4.1f * ring};
        e.lifetime = {1.0f, 1.5f};
        e.startSize = {0.6f, 0.9f};
        e.gravity = {0, -1.6f};
        e.drag = 1.6f;
        // Vivid pairs that stand out against the sky; sparks stay bright and fade late.
        static const engine::Color kSparks[][2] = {
            {engine::Color::Hex(0xFFD54F), engine::Color::Hex(0xFF4081)},
            {engine::Color::Hex(0xFF6E40), engine::Color::Hex(0xFFEB3B)},
            {engine::Color::Hex(0xE040FB), engine::Color::Hex(0xFFFFFF)},
            {engine::Color::Hex(0xFF1744), engine::Color::Hex(0xFFC400)},
        };
        e.startColor = kSparks[i % 4][0];
        e.startColorAlt = kSparks[i % 4][1];
        e.colorOverLife = engine::ColorGradient({{0, engine::Color::White()},
                                                 {0.6f, engine::Color::White()},
                                                 {1, engine::Color::White().WithAlpha(0)}});
        e.sprite = &celebration_art::Spark();
        e.sortingLayer = engine::SortingLayer::Front;
        e.order = 5;
        e.space = engine::SimulationSpace::World;
        // The last sparks start at 0.2 s and live at most 1.5 s, so they are gone by 1.7 s, before
        // the object is switched off and becomes free again.
        o.AddComponent<Obj_Disabler_by_Time>().f_Time_Off = 2.2f;
        o.SetActive(false);
        s.m_ParticlesGo.push_back(&o);
    }

    engine::GameObject& bursts = b.Object(salut, "m_ExplosionManager", {0, 0, -3.5f});
    auto& em = bursts.AddComponent<Game5_ExplosionManager>();
    for (int i = 0; i < kBursts; ++i) {
        engine::GameObject& o = b.Object(bursts, "m_Explosion_" + std::to_string(i));
        auto& anim = o.AddComponent<SpriteObjAnimation>();
        anim.m_autostartAnim = EAnim::anim_Rotation;
        // SpawnExlosion reuses only inactive bursts, so each has to switch off after playing. Four
        // frames at 16 per second take 0.25 s.
        anim.m_autodisable = true;
        C_Animation a;
        a.m_animName = EAnim::anim_Rotation;
        a.m_FPS = 16;
        for (int f = 0; f < 4; ++f) {
            engine::GameObject& frame = b.Object(o, "frame_" + std::to_string(f));
            auto& r = frame.AddComponent<engine::SpriteRenderer>(celebration_art::PopBurst(f));
            r.sortingLayer = engine::SortingLayer::Front;
            r.sortingOrder = 60;
            a.m_Frames.push_back(&frame);
        }
        anim.m_animations.push_back(a);
        o.SetActive(false);
        // Both lists grow together, since SpawnExlosion pairs them by index. m_sprites is left to
        // Init, which reads it from the frames added here.
        em.m_Explosion.push_back(&o);
        em.m_anims.push_back(&anim);
    }
    s.m_ExplosionManager = &em;
    return s;
}
