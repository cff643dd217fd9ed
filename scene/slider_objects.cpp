/*
 * Lays out a row of objects and slides the whole row sideways when the child swipes. Init computes
 * the spacing that the other steps rely on, Init_AtStart restores the last position with swipes
 * locked, and Initilization unlocks them. OnGesture then picks a direction and IMove performs the
 * slide, locking swipes until it ends.
 */
#include "scene/slider_objects.h"

#include "effects/effect_clock.h"
#include "engine/core/world.h"
#include "scene/global.h"
#include "scene/scene_manager.h"
#include "sound/sound_manager.h"

void Slider_objects::RegisterMethods(engine::MethodBuilder<Slider_objects>&) {}

void Slider_objects::Init() {
    TouchReceiver::Init();
    transform().SetLocalPosition({0, 0, 0});
    const size_t n = m_Objects.size();
    // Five objects over -4..4 are 2 apart, and the inner range becomes -2..2. With fewer than two
    // objects the spacing is 0, which avoids dividing by zero.
    _deltaX = n > 1 ? (v_X_range.y - v_X_range.x) / static_cast<float>(n - 1) : 0.0f;
    v_X_range_2 = {v_X_range.x + _deltaX, v_X_range.y - _deltaX};
    for (size_t k = 0; k < n; ++k) {
        engine::Transform* t = m_Objects[k];
        if (!t) continue;
        const float y = (k % 2 == 0 ? m_Offset.y : -m_Offset.y) + m_Offset.z;
        t->SetLocalPosition({v_X_range.x + _deltaX * static_cast<float>(k), y, t->LocalPosition().z});
        t->gameObject().SetActive(true);
    }
}

void Slider_objects::Init_AtStart() {
    StopAllRoutines();
    // A stopped slide never reaches its own release, so the block it took is lifted here.
    if (m_blocked_ui && Scene_Manager::insta) Scene_Manager::insta->BlockControlCollider(false);
    m_blocked_ui = false;
    m_enabled = false;  // swipes count once the child has control
    transform().SetLocalPosition({_deltaX * Global::f_Choose_X_last, 0, 0});
}

void Slider_objects::Initilization() {
    TouchReceiver::Initilization();
    m_enabled = true;
}

void Slider_objects::OnGesture(const CGesture& gesture) {
    TouchReceiver::OnGesture(gesture);
    if (!m_InZone || !m_enabled || gesture.type != CGesture::EType::swipe) return;
    const float d = gesture.endPoint.x - gesture.startPoint.x;
    const float x = transform().LocalPosition().x;
    int dir = 0;
    // With that inner range, a row at 0 may move to 4, but at 4 a further swipe right is ignored.
    if (d > 0 && x < v_X_range_2.y)
        dir = 1;
    else if (d < 0 && x > v_X_range_2.x)
        dir = -1;
    if (dir == 0) return;
    StartRoutine(IMove(dir), "IMove");
}

engine::Routine Slider_objects::IMove(int _dir) {
    if (SoundManager::insta) SoundManager::insta->PlaySound(a_Swipe_Sound, this);
    m_enabled = false;
    Scene_Manager* sm = Scene_Manager::insta;
    if (b_Block_UI && sm) {
        sm->BlockControlCollider(true);
        m_blocked_ui = true;
    }
    const engine::Vec3 start = transform().LocalPosition();
    const float distance = 2 * _deltaX * static_cast<float>(_dir);
    const EffectClock clock(*this, f_Slide_Time);
    for (float t = clock.Progress(); t < 1; t = clock.Progress()) {
        transform().SetLocalPosition({start.x + distance * m_X_Curve.Evaluate(t), start.y, start.z});
        co_await engine::NextFrame();
    }
    // Lands exactly on the target whatever the curve's last value was.
    transform().SetLocalPosition({start.x + distance, start.y, start.z});
    // Stored in spacings, not world units: x = 4 with spacing 2 is kept as 2.
    if (_deltaX != 0) Global::f_Choose_X_last = (start.x + distance) / _deltaX;
    m_enabled = true;
    if (m_blocked_ui && sm) sm->BlockControlCollider(false);
    m_blocked_ui = false;
}
