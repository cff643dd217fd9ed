// The logo screen the application opens on: the emblem fades in and out, the
// background after it, the advertising and then the extras client start while
// it shows, and only then does the game scene start, its first screen's art
// already made.
#include "app/cli.h"
#include "app/game_link.h"
#include "base/game_trace.h"
#include "engine/core/game_object.h"
#include "engine/render/art.h"
#include "engine/render/sprite_renderer.h"
#include "engine/platform/sdl/sdl_screenshot.h"
#include "headless_fixture.h"
#include "scene/game_scene.h"
#include "services/platform_extras.h"
#include "services/zarn_ads.h"
#include "services/zarn_preloader.h"

namespace {

class LogoScreen : public HeadlessTest {
protected:
    TraceRecorder trace;
    void SetUp() override { world.MakeCurrent(); }
    void TearDown() override {
        ZarnExtra::Reset();
        ZarnAds::Reset();
    }
    void Build() {
        app::Options o;
        std::string why;
        ASSERT_TRUE(app::BuildGameBehindLogo(world, o, why)) << why;
    }
    std::vector<std::string> Calls(const char* kind, const char* key) const {
        std::vector<std::string> out;
        for (const TraceEvent& e : trace.OfKind(kind)) out.push_back(e.Str(key));
        return out;
    }
};

TEST_F(LogoScreen, FadesTheEmblemThenTheBackgroundWhileTheClientsStartThenOpensTheGame) {
    Build();
    Frames(1);
    ZarnPreloader* logo = ZarnPreloader::mc_this;
    ASSERT_NE(logo, nullptr);
    // Landscape: only the landscape canvas.
    EXPECT_TRUE(logo->mc_canvasLand.mh_obj->ActiveSelf());
    EXPECT_FALSE(logo->mc_canvasPort.mh_obj->ActiveSelf());
    // Both clients at once (the dummy starts at once), and no screen yet.
    EXPECT_EQ(Calls("ad", "call"), (std::vector<std::string>{"Init", "Starting"}));
    EXPECT_NE(ZarnExtra::getInstance(), nullptr);
    EXPECT_TRUE(trace.OfKind("switch").empty());
    EXPECT_EQ(CurrentSectionName(), "");

    engine::SpriteRenderer* emblem = logo->mc_canvasLand.mh_logo;
    engine::SpriteRenderer* fon = logo->mc_canvasLand.mh_fon;
    struct Step {
        double at;
        float logo, fon;
    };
    // In over 1.25 s, out over 1.12 s, then the background over 0.83 s.
    const Step steps[] = {{0.625, 0.5f, 1}, {1.25, 1, 1}, {1.81, 0.5f, 1}, {2.37, 0, 1}, {2.79, 0, 0.5f}};
    double t = world.time().time;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.at);
        Seconds(s.at - t);
        t = s.at;
        EXPECT_NEAR(emblem->color.a, s.logo, 0.04f);
        EXPECT_NEAR(fon->color.a, s.fon, 0.04f);
        EXPECT_TRUE(trace.OfKind("switch").empty());
        // LH_SHOT_DIR=dir writes each step's picture there, to look at.
        if (const char* dir = std::getenv("LH_SHOT_DIR"))
            engine::SaveScreenshot(world, std::string(dir) + "/logo_" + std::to_string(s.at) + ".png");
    }
    // The game scene starts once both have faded, its first screen's art already made.
    for (int i = 0; i < 60 && trace.OfKind("switch").empty(); ++i) Frames(1);
    ASSERT_EQ(trace.OfKind("switch").size(), 1u);
    EXPECT_NEAR(trace.OfKind("switch")[0].t, 3.2, 0.12);  // and a frame or so of each phase
    EXPECT_EQ(ZarnPreloader::mc_this, nullptr);  // the logo screen is gone
    EXPECT_EQ(world.FindByName("m_ZarnPreloader"), nullptr);
    engine::GameObject* menu = SectionRoot("m_MainMenu");
    ASSERT_NE(menu, nullptr);
    int made = 0;
    for (engine::SpriteRenderer* r : menu->GetComponentsInChildren<engine::SpriteRenderer>(true))
        if (r->sprite) {
            EXPECT_TRUE(r->sprite->Rasterised()) << r->sprite->Name();
            ++made;
        }
    EXPECT_GT(made, 5);
    // The game finds the client made: the banner at once, no second start.
    Seconds(1.5);
    EXPECT_TRUE(ChildHasControl());
    EXPECT_EQ(CurrentSectionName(), "m_MainMenu");
    EXPECT_EQ(Calls("ad", "call"),
              (std::vector<std::string>{"Init", "Starting", "BannerShow", "BannerSetBackground"}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(LogoScreen, PortraitShowsThePortraitCanvasOnly) {
    world.headlessServices().width = 720;
    world.headlessServices().height = 1280;
    Build();
    Frames(1);
    ASSERT_NE(ZarnPreloader::mc_this, nullptr);
    EXPECT_TRUE(ZarnPreloader::mc_this->mc_canvasPort.mh_obj->ActiveSelf());
    EXPECT_FALSE(ZarnPreloader::mc_this->mc_canvasLand.mh_obj->ActiveSelf());
}

// The advertising client's start report may never come while the logo shows:
// the extras are made before the game scene all the same.
TEST_F(LogoScreen, TheExtrasExistBeforeTheGameSceneEvenWithoutTheStartReport) {
    Build();
    ASSERT_TRUE(ZarnAds::Init());  // made before the logo starts it: no start, no report
    Frames(1);
    EXPECT_EQ(ZarnExtra::getInstance(), nullptr);
    Seconds(3.3);
    ASSERT_EQ(trace.OfKind("switch").size(), 1u);
    EXPECT_NE(ZarnExtra::getInstance(), nullptr);
    Seconds(1.5);
    EXPECT_TRUE(ChildHasControl());
}

}  // namespace
