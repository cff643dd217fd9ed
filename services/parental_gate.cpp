/*
 * Puts a sum on the screen and runs an action only after its answer has been typed on a number
 * pad. Ask starts everything: with the gate disabled in the settings it runs the action at once,
 * otherwise it reuses or creates a gate and opens it. While open, Update counts the time and hands
 * each tap to Press, which checks the answer digit by digit. A full answer, a wrong tap and a
 * timeout all end in Close, and the closed gate waits for the finger to lift before its object
 * goes inactive.
 */
#include "services/parental_gate.h"

#include <cmath>

#include "base/game_trace.h"
#include "content/art/parental_gate_art.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider_3d.h"
#include "engine/physics/layers.h"
#include "engine/render/camera.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/sprite_renderer.h"
#include "services/service_settings.h"
#include "sound/sound_manager.h"

namespace {

constexpr float kKey = 1.5f, kGap = 0.3f;
constexpr float kZ = -9.5f;  // in front of the fader: the camera stands at -10
constexpr int kOrder = 1000;
// The pad: 1..5 above, 6..9 and 0 below.
constexpr int kPad[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0};

engine::SpriteRenderer& Picture(engine::World& w, engine::GameObject& parent, const char* name,
                                const engine::Sprite& s, engine::Vec3 pos, int order) {
    engine::GameObject& o = w.CreateObject(name, parent);
    o.transform().SetLocalPosition(pos);
    auto& r = o.AddComponent<engine::SpriteRenderer>(s);
    r.sortingLayer = engine::SortingLayer::Fader;
    r.sortingOrder = kOrder + order;
    return r;
}

void Sound(ESound s, engine::Component* who) {
    if (SoundManager::insta) SoundManager::insta->PlaySound(s, who);
}

}  // namespace

bool ParentalGate::Enabled() {
    return ServiceSettings::Current().Flag("parental_gate");
}

// Tests open_ as well, since a closed gate stays active for a few frames until the finger is off.
ParentalGate* ParentalGate::Shown(engine::World& world) {
    for (ParentalGate* g : world.FindComponents<ParentalGate>())
        if (g->open_) return g;
    return nullptr;
}

void ParentalGate::Ask(engine::World& world, std::function<void()> onPassed) {
    if (!Enabled()) {
        if (onPassed) onPassed();
        return;
    }
    // A request made while a gate is open is dropped, its action included.
    if (Shown(world)) return;
    ParentalGate* gate = nullptr;
    // A closed gate is inactive, so the search has to take in inactive objects to reuse it.
    for (ParentalGate* g : world.FindComponents<ParentalGate>(true)) gate = g;
    if (!gate) {
        engine::GameObject& root = world.CreateObject("m_ParentalGate");
        gate = &root.AddComponent<ParentalGate>();
    }
    gate->Open(std::move(onPassed));
}

void ParentalGate::Build() {
    built_ = true;
    engine::World& w = world();
    engine::GameObject& root = gameObject();
    const float big = 60;  // the backdrop and its blocker reach past every screen shape
    Picture(w, root, "gate_backdrop", gate_art::Backdrop({big, big}), {0, 0, 0}, 0);
    // Presses on the backdrop reach no button under it.
    auto& blocker = root.AddComponent<engine::BoxCollider3D>();
    blocker.size = {big, big, 0.2f};
    if (const int layer = engine::Layers::NameToLayer("Button"); layer >= 0) root.layer = layer;

    Picture(w, root, "gate_card", gate_art::Card({7.4f, 2.4f}), {0, 2.7f, 0}, 1);
    const float qh = 1.5f;
    const float xs[5] = {-2.6f, -1.6f, 0, 1.6f, 2.6f};
    for (int i = 0; i < 5; ++i) {
        const engine::Sprite& s = i == 2 ? gate_art::Plus(qh * 0.8f) : gate_art::Digit(0, qh, false);
        question_.push_back(&Picture(w, root, i == 2 ? "gate_plus" : "gate_number", s, {xs[i], 2.7f, 0}, 2));
    }
    for (int i = 0; i < 3; ++i) {
        const float x = (static_cast<float>(i) - 1) * 1.2f;
        Picture(w, root, "gate_slot", gate_art::Slot(1.0f), {x, 0.75f, 0}, 1);
        slots_.push_back(&Picture(w, root, "gate_typed", gate_art::Digit(0, 0.9f, true), {x, 0.75f, 0}, 2));
    }
    // Stored by digit, not by place on the pad: key 0 stands last in the lower row but is
    // keys_[0]. Centres are 1.8 apart, in rows at y -1.35 and -3.15.
    keys_.assign(10, nullptr);
    for (int i = 0; i < 10; ++i) {
        const int d = kPad[i];
        const float x = (static_cast<float>(i % 5) - 2) * (kKey + kGap);
        const float y = i < 5 ? -1.35f : -1.35f - kKey - kGap;
        engine::SpriteRenderer& key =
            Picture(w, root, ("gate_key_" + std::to_string(d)).c_str(), gate_art::Key(d, kKey), {x, y, 0}, 3);
        keys_[d] = &key.gameObject();
    }
    timeBar_ = &Picture(w, root, "gate_time", gate_art::TimeBar({8, 0.22f}), {-4, 4.35f, 0}, 1).gameObject();
}

void ParentalGate::Layout() {
    // The gate stands before the camera wherever it looks.
    if (engine::Camera* cam = engine::Camera::MainOf(world())) {
        const engine::Vec3 c = cam->transform().Position();
        // A camera at z -10 puts the gate at -9.5, the same as kZ.
        transform().SetPosition({c.x, c.y, c.z + 0.5f});
        halfH_ = cam->orthographicSize;
        halfW_ = halfH_ * cam->Aspect();
    } else {
        transform().SetPosition({0, 0, kZ});
    }
}

void ParentalGate::Open(std::function<void()> onPassed) {
    if (!built_) Build();
    onPassed_ = std::move(onPassed);
    typed_ = 0;
    waited_ = 0;
    // Sums of 111..178: every answer has three digits.
    engine::Random& rnd = world().random();
    m_a = rnd.Range(51, 90);
    // Both numbers keep two digits, to fill the four pictures. If m_a is 51, m_b runs from 60 to
    // 89; if m_a is 89, from 22 to 89.
    m_b = rnd.Range(101 - m_a + 10, 90);
    const int digits[4] = {m_a / 10, m_a % 10, m_b / 10, m_b % 10};
    // Place 2 is the plus sign: 73 and 58 put 7, 3, 5 and 8 at places 0, 1, 3 and 4.
    for (int i = 0, k = 0; i < 5; ++i)
        if (i != 2) question_[i]->sprite = &gate_art::Digit(digits[k++], 1.5f, false);
    for (engine::SpriteRenderer* s : slots_) s->gameObject().SetActive(false);
    Layout();
    for (engine::Transform* c : transform().Children()) c->gameObject().SetActive(true);
    // Switching on the children also brought back the typed digits, and the slots must start
    // empty.
    for (engine::SpriteRenderer* s : slots_) s->gameObject().SetActive(false);
    gameObject().SetActive(true);
    open_ = true;
    Sound(ESound::Panel_On_Screen, this);
    GameTrace::Emit("gate", {{"state", "shown"}});
}

// Leaves the object itself active, so the blocker on the root still covers the buttons below until
// Update switches it off. Clearing onPassed_ means a missed or timed-out gate drops its action.
void ParentalGate::Close(const char* why) {
    onPassed_ = nullptr;
    open_ = false;
    releasedFrames_ = 0;
    for (engine::Transform* c : transform().Children()) c->gameObject().SetActive(false);
    Sound(ESound::Panel_Off_Screen, this);
    GameTrace::Emit("gate", {{"state", why}});
}

engine::Vec3 ParentalGate::KeyPosition(int digit) const {
    if (digit < 0 || digit > 9 || !keys_[digit]) return {};
    return keys_[digit]->transform().Position();
}

void ParentalGate::Press(engine::Vec2 p) {
    const std::string answer = Answer();
    for (int d = 0; d < 10; ++d) {
        const engine::Vec3 k = KeyPosition(d);
        // A key reaches 0.75 from its centre; a tap in the 0.3 gap or on the backdrop matches none
        // and ends as a miss.
        if (std::fabs(p.x - k.x) > kKey / 2 || std::fabs(p.y - k.y) > kKey / 2) continue;
        // A wrong digit closes the gate right away: for 131, typing 1 and then 5 ends it.
        if (typed_ >= answer.size() || answer[typed_] != static_cast<char>('0' + d)) break;
        engine::SpriteRenderer* slot = slots_[typed_];
        slot->sprite = &gate_art::Digit(d, 0.9f, true);
        slot->gameObject().SetActive(true);
        ++typed_;
        Sound(ESound::s_Item_Taken, this);
        if (typed_ < answer.size()) return;
        // Taken out before Close, which clears onPassed_, and called after it, so an action that
        // asks again finds no gate open.
        std::function<void()> call = std::move(onPassed_);
        Close("passed");
        if (call) call();
        return;
    }
    Close("missed");
}

void ParentalGate::Update() {
    const engine::PointerState& ptr = world().pointer();
    if (!open_) {
        // Gone once the finger has been off for the frame its tap is read in and one more.
        releasedFrames_ = ptr.held || ptr.down ? 0 : releasedFrames_ + 1;
        if (releasedFrames_ >= 2) gameObject().SetActive(false);
        return;
    }
    // Unscaled time runs on even while the game's time is slowed or stopped.
    waited_ += world().time().unscaledDeltaTime;
    if (timeBar_) timeBar_->transform().SetLocalScale({std::max(0.0f, 1 - waited_ / kTimeout), 1, 1});
    // Comes before the tap, so one in the last frame no longer counts.
    if (waited_ >= kTimeout) {
        Close("timeout");
        return;
    }
    if (!ptr.down) return;
    engine::Camera* cam = engine::Camera::MainOf(world());
    if (!cam) return;
    const engine::Vec3 wp = cam->ScreenToWorldPoint({ptr.position.x, ptr.position.y, 0});
    Press({wp.x, wp.y});
}
