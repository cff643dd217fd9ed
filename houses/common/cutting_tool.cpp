/*
 * Handles the blade, the dust and the flight into the paw's hand for tools that cut by themselves.
 * StartCutting sets m_enabled, which lets LateUpdate swing the blade, and StopCutting clears it
 * and opens the blade again. A touch by the hand starts IFollowToHand, which ends by telling the
 * manager. BuildCutDust returns an emitter that the caller still has to assign to m_Dust_PS.
 */
#include "houses/common/cutting_tool.h"

#include <cmath>

#include "effects/effect_clock.h"
#include "engine/anim/particle_emitter.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sorting_layer.h"
#include "scene/game_manager.h"
#include "scene/section_build.h"

void G_CuttingTool::Init() {
    G_Following_Item::Init();
    if (m_Dust_PS) m_Dust_PS->Stop();
    // The swing's width is worked out once, here, so m_Angles has to be set before Init; the
    // defaults give 52 - 5 = 47 degrees.
    f_Angle_offset = m_Angles.x - m_Angles.y;
}

void G_CuttingTool::Init_AtStart() {
    G_PawTool::Init_AtStart();
    StopCutting();
}

void G_CuttingTool::Taken() {
    G_Following_Item::Taken();
    if (Game_Manager* gm = Manager()) gm->ItemTaken();
    // With m_enabled off, LateUpdate leaves the blade alone while the tool is held.
    m_enabled = false;
    e_State = EState::none;
}

engine::Vec3 G_CuttingTool::CutPoint() const {
    return m_Cut_Point ? m_Cut_Point->Position() : transform().Position();
}

void G_CuttingTool::StartCutting() {
    e_State = EState::toPoint2;
    m_enabled = true;
    if (m_Dust_PS) m_Dust_PS->Play();
}

void G_CuttingTool::StopCutting() {
    if (m_Blade) m_Blade->SetLocalEulerZ(m_Angles.x);
    e_State = EState::none;
    m_enabled = false;
    if (m_Dust_PS) m_Dust_PS->Stop();
}

float G_CuttingTool::SnipAt(double time) const {
    // Without this a zero width would make fmod divide by zero.
    if (f_Angle_offset <= 0) return 0;
    const double len = f_Angle_offset;
    // With a width of 47 and a speed of 250, m runs from 0 to 94 in 0.376 s. At m = 0 the result
    // is 0 (open), at 47 it is 47 (closed), at 70.5 it is back to 23.5.
    const double m = std::fmod(time * f_CutSpeed, 2 * len);
    return static_cast<float>(len - std::fabs(m - len));
}

void G_CuttingTool::LateUpdate() {
    if (!m_enabled || !m_Blade) return;
    // The phase follows the world's clock and not the start of the cut, so the blade may begin in
    // mid-swing.
    m_Blade->SetLocalEulerZ(m_Angles.x - SnipAt(world().time().time));
}

void G_CuttingTool::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!HandTouched(other)) return;
    StartRoutine(IFollowToHand(other.transform().Position()), "IFollowToHand");
}

engine::Routine G_CuttingTool::IFollowToHand(engine::Vec3 _targetPos) {
    const engine::Vec3 from = transform().Position();
    // Takes x and y from where the hand was when it touched, but keeps the tool's own depth before
    // m_Offset is added.
    const engine::Vec3 to = engine::Vec3{_targetPos.x, _targetPos.y, from.z} + m_Offset;
    const EffectClock clock(*this, kToHandTime);
    for (float t = 0; t < 1; t = clock.Progress()) {
        transform().SetPosition(engine::Vec3::Lerp(from, to, t));
        co_await engine::NextFrame();
    }
    // The loop ends without drawing t = 1, so the exact end position is set here.
    transform().SetPosition(to);
    toHand_ = false;
    if (Game_Manager* gm = Manager()) gm->Taken();
}

engine::ParticleEmitter& BuildCutDust(SectionBuild& b, engine::GameObject& tool, const CutDustSetup& s) {
    auto& dust = b.Object(tool, "m_Dust_PS", {0, 0, -0.2f}).AddComponent<engine::ParticleEmitter>();
    dust.playOnEnable = false;
    dust.looping = true;
    dust.rateOverTime = s.rate;
    dust.lifetime = {s.lifetime.x, s.lifetime.y};
    dust.startSpeed = {s.speed.x, s.speed.y};
    dust.angle = 90;
    dust.spread = s.spread;
    dust.startRotation = {0, 360};
    dust.gravity = {0, s.gravity};
    dust.rotationSpeed = {s.spin.x, s.spin.y};
    dust.colorOverLife = engine::ColorGradient::FadeOut();
    // Bits already thrown stay where they are in the world instead of being dragged along with the
    // moving tool.
    dust.space = engine::SimulationSpace::World;
    dust.sortingLayer = engine::SortingLayer::Default;
    dust.order = s.order;
    if (s.bit) dust.sprite = s.bit;
    return dust;
}
