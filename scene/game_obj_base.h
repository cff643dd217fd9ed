// The component base of the game lives in base/game_obj_base.h now, below the folders that use it; this
// header stays so code that names the old place still builds.
#pragma once

#include "base/game_obj_base.h"
