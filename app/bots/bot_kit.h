// What every screen's bot needs besides its own knowledge of the screen: the
// current manager, world-to-screen, the finger point that brings a carried
// item onto a target, and taps on things only once they can take them.
// Tests use the same helpers (tests/mini_game_fixture.h), so a bot and a
// scenario test put the finger in the same place.
#pragma once

#include <optional>
#include <string_view>

#include "app/bots/bot.h"
#include "engine/core/math.h"
#include "scene/scene_manager.h"

class G_Following_Item;
namespace engine {
class GameObject;
}

namespace app {

// The manager of the screen now in play, when it is of type M.
template <class M>
M* CurrentManager() {
    Scene_Manager* sm = Scene_Manager::insta;
    return sm ? dynamic_cast<M*>(sm->m_current_manager) : nullptr;
}

// The screen point (pixels from the bottom-left) of a world point; nullopt without a camera.
std::optional<engine::Vec2> ToScreen(Driver& d, engine::Vec3 world);

// Where a finger takes the item: the middle of its collider.
engine::Vec3 GrabPoint(const G_Following_Item& item);
// Whether the item is shown, takeable and not carried.
bool ItemTakeable(const G_Following_Item& item);
// ItemTakeable, and the drag controller takes items now: a press would pick it up.
bool CanTakeNow(const G_Following_Item& item);
// Where the finger is lifted so that `itemPoint` (a world point on the item,
// e.g. its cutting edge; its own position by default) comes down on `target`.
// A carried item keeps where it was touched and rides m_ItemOffset from the finger.
engine::Vec3 FingerFor(const G_Following_Item& item, engine::Vec3 target);
engine::Vec3 FingerFor(const G_Following_Item& item, engine::Vec3 target, engine::Vec3 itemPoint);

// Drags the item from its grab point so that it comes down on `target`; false
// (and no drag) without a camera.
bool DragItemOnto(Driver& d, const G_Following_Item& item, engine::Vec3 target, double seconds = 0.45);
bool DragItemOnto(Driver& d, const G_Following_Item& item, engine::Vec3 target, engine::Vec3 itemPoint,
                  double seconds);
// Drags the item from its grab point and lifts the finger right on `at`.
bool DragItemTo(Driver& d, const G_Following_Item& item, engine::Vec3 at, double seconds = 0.45);

// Taps the object once a tap can reach it (a sliding button once it has
// arrived, a button whose box is on); false and no tap before.
bool TapWhenTappable(Driver& d, std::string_view ref);
// Taps a world point; false without a camera.
bool TapWorld(Driver& d, engine::Vec3 world);

// The celebration at a house's last screen, as its bot meets it. Start notes
// how many celebrations have spawned, so only this visit's counts.
class CelebrationPops {
public:
    void Start();
    // This visit's celebration has spawned (and, with `shown`, is on screen).
    bool Begun(bool shown = true) const;
    // Taps the next balloon that has risen into view, until `count` are popped
    // or 1.6 s have passed since the first call: then true, the bot is done.
    bool Pop(Driver& d, int count);

private:
    int spawnsAtStart_ = 0;
    int popped_ = 0;
    double at_ = -1;
};

}  // namespace app
