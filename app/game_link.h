// Where the program meets the game: builds the game scene into a world and
// tells the driver how to read it (current section, control, camera).
#pragma once

#include <string>

#include "app/cli.h"
#include "app/driver.h"
#include "engine/core/world.h"

namespace app {

// Builds the game scene; false with a reason when the options name
// something the game does not have (an unknown start section).
bool BuildGame(engine::World& world, const Options& options, std::string& why);
// The same behind the logo screen the application opens on: the game scene is
// built at once but stays off (its art is made a little each frame) until the
// logo has faded out, then it starts as it would on its own.
bool BuildGameBehindLogo(engine::World& world, const Options& options, std::string& why);
// The driver's view of the game built into this world.
DriverHooks GameDriverHooks(engine::World& world);

}  // namespace app
