#include "app/app.h"

#include <cstdio>

#include "engine/core/world.h"
#include "engine/platform/headless/headless_platform.h"

namespace app {
int Main(int, char**) {
    engine::World world;
    engine::HeadlessPlatform platform(world);
    platform.StepFrames(1);
    std::puts("littlehomes");
    return 0;
}
}  // namespace app
