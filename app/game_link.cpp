#include "app/game_link.h"

namespace app {

bool BuildGame(engine::World&, const Options& options, std::string& why) {
    if (!options.start.empty()) {
        why = "unknown section '" + options.start + "'";
        return false;
    }
    return true;
}

DriverHooks GameDriverHooks(engine::World&) { return {}; }

}  // namespace app
