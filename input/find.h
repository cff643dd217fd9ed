// The game frame time and screen helpers lives in effects/find.h now, below the folders that use it; this
// header stays so code that names the old place still builds.
#pragma once

#include "effects/find.h"
