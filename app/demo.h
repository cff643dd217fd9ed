// A small test scene for the engine layer: a sky, a ground, a crate and a few
// animals that fall onto it; the pointer drags them around. Headless, it
// plays a few seconds on the virtual clock (with a scripted drag) and writes
// a screenshot; in a window it runs until closed.
#pragma once

#include <string>

namespace app {
int RunDemo(bool headless, const std::string& screenshotPath);
}
