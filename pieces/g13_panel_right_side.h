// The shared side panel lives in scene/g13_panel_right_side.h now, beside the
// scene manager that builds and hides it; this header stays so code that
// names the old place still builds.
#pragma once

#include "scene/g13_panel_right_side.h"
