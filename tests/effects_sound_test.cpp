// Effects that play a sound do so through the game's sound manager.
#include <string>
#include <vector>

#include "effects/move_point_to_point.h"
#include "effects/time_scale.h"
#include "scene_fixture.h"
#include "sound/sound_manager.h"

namespace {

class EffectSounds : public GameSceneTest {
protected:
    // Names come out in the order they were traced, so comparing whole lists checks order and
    // count as well as which sounds played.
    std::vector<std::string> Sounds() const {
        std::vector<std::string> out;
        for (const TraceEvent& e : trace.OfKind("sound")) out.push_back(e.Str("name"));
        return out;
    }
};

TEST_F(EffectSounds, MoveEndAndPulseStartPlayTheirSoundsAndSNonePlaysNothing) {
    StartGame();
    ASSERT_NE(SoundManager::insta, nullptr);
    engine::GameObject& a = Make("fx_a");
    engine::GameObject& b = Make("fx_b");
    b.transform().SetPosition({1, 0, 0});
    engine::GameObject& o = Make("fx_mover");
    auto& m = o.AddComponent<MovePointToPoint>();
    m.Init();
    m.f_move_time = 0.2f;
    m.a_EndSound = ESound::s_Magic_1;
    auto& ts = o.AddComponent<TimeScale>();
    // A flat curve keeps the scale factor at 1; only the start sound matters here.
    ts.m_curve = engine::AnimationCurve::Linear(0, 1, 1, 1);
    ts.Init();
    // Drops sounds traced while the game started.
    trace.Clear();

    m.Play(&a.transform(), &b.transform(), true, false);
    // Halfway through the 0.2 s move nothing may sound; by 0.25 s it has ended.
    Seconds(0.1);
    EXPECT_TRUE(Sounds().empty());
    Seconds(0.15);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"s_Magic_1"}));

    ts.StartScale();  // a_StartSound is s_None
    ts.a_StartSound = ESound::s_Think_Cloud;
    ts.StartScale();
    // The list is cumulative, so one added name proves the s_None start was silent.
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"s_Magic_1", "s_Think_Cloud"}));
}

}  // namespace
