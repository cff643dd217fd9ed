// A bot plays one screen through the real pointer path (the driver's
// Down/Move/Up/Tap/Drag), the way a child's finger would. Autoplay makes a
// bot for each screen it meets, by the screen's section name, once the child
// has control of that screen.
//
// A bot's Step is called again and again. It acts through the driver, and
// every driver command takes whole frames; a Step that used no frame is
// followed by one frame, so a bot that only looks and waits still lets the
// game run. Return Completed from the Step that makes the screen's last press
// (Next, a house, Play): autoplay then waits for the next screen itself.
// Return Failed with `failure` set when the screen cannot be played.
//
// Adding a bot: write `void RegisterBot_<Section>()` that calls RegisterBot,
// and add it to the list in bot_registry.cpp (explicit, because the linker
// drops unreferenced objects of a static library).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace app {

class Driver;

enum class BotStatus { Running, Completed, Failed };

// What autoplay is after; given to a bot when it is made.
struct BotContext {
    int house = 1;  // the house being built, 1..6 (the house-choice bot picks it)
};

class Bot {
public:
    virtual ~Bot() = default;
    // Once, when the screen is uncovered and the child has control.
    virtual void Start(Driver& /*d*/) {}
    virtual BotStatus Step(Driver& d) = 0;
    std::string failure;  // why, when Step returned Failed
};

using BotFactory = std::function<std::unique_ptr<Bot>(const BotContext&)>;

// Registers the bot of a section ("m_Game_1_1"); a later registration
// replaces an earlier one, an empty factory removes it. Returns the factory
// it replaced (empty when there was none), so a test can put it back.
BotFactory RegisterBot(std::string section, BotFactory factory);
// A new bot for the section, or nullptr when none is registered.
std::unique_ptr<Bot> MakeBot(std::string_view section, const BotContext& context);
bool HasBot(std::string_view section);
std::vector<std::string> RegisteredBots();
// Registers every bot the game ships, once; later calls change nothing, so
// a test's own registrations stand.
void RegisterBuiltInBots();

// Helpers for bots.
// True when the sliding side button (e.g. "m_Next_Button") has reached its
// on-screen point and can be pressed.
bool ButtonOnScreen(Driver& d, std::string_view ref);
// Taps the sliding button once it is on screen; false (and no tap) before.
bool TapButtonWhenOn(Driver& d, std::string_view ref);

}  // namespace app
