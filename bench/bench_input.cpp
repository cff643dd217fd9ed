// One poll of the touch reader and its dispatch to ten receivers.
#include <benchmark/benchmark.h>

#include "engine/core/world.h"
#include "engine/platform/headless/headless_platform.h"
#include "input/input_class.h"
#include "input/touch_receiver.h"

namespace {

class ZoneReceiver : public TouchReceiver {
public:
    int inZone = 0;
    void OnGesture(const CGesture& g) override {
        TouchReceiver::OnGesture(g);
        inZone += m_InZone;
    }
};

void BM_PollAndDispatchTenReceivers(benchmark::State& state) {
    engine::World world;
    engine::HeadlessPlatform platform(world);
    auto& input = world.CreateObject("Input").AddComponent<InputClass>();
    input.Init();
    for (int i = 0; i < 10; ++i) {
        auto& r = world.CreateObject("r").AddComponent<ZoneReceiver>();
        r.activeZone = {0.1f * static_cast<float>(i), 0, 0.1f, 1};
        r.Init();
        r.Initilization();
    }
    // A held pointer: every poll is a moved dispatch to all ten.
    platform.pointer().Down({300, 200});
    platform.StepFrames(2);
    for (auto _ : state) benchmark::DoNotOptimize(input.MouseCheck());
    state.SetItemsProcessed(state.iterations() * 10);
}
BENCHMARK(BM_PollAndDispatchTenReceivers);

}  // namespace
