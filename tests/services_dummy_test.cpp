// The advertising client where there is no plug-in (the desktop game): it
// starts at once, shows nothing, and the facade still keeps its once-only rules.
#include <gtest/gtest.h>

#include "base/game_trace.h"
#include "engine/core/world.h"
#include "services/service_settings.h"
#include "services/zarn_ads.h"
#include "services/zarn_support.h"

namespace {

// The advertising client and the settings are shared by the whole process, so both are cleared
// before and after each test; otherwise a client made by one test would make the next Init return
// false.
class AdsDummy : public ::testing::Test {
protected:
    engine::World world;
    TraceRecorder trace;
    void SetUp() override {
        world.MakeCurrent();
        ServiceSettings::Current().Clear();
        ZarnAds::Reset();
    }
    void TearDown() override {
        ZarnAds::Reset();
        ServiceSettings::Current().Clear();
    }
};

TEST_F(AdsDummy, StartsDuringStartingOnceAndShowsNoInterstitial) {
    ASSERT_TRUE(ZarnAds::Init());
    EXPECT_FALSE(ZarnAds::Init());
    EXPECT_TRUE(world.headlessServices().keepAwake);  // the screen never dims while adverts run
    ASSERT_NE(zarnads::Platform::Instance().Dummy(), nullptr);
    int first = 0, second = 0;
    // The dummy answers inside the call, so nothing has to be drained before first is 1. The
    // second call is refused and its callback is not run.
    ZarnAds::getInstance()->Starting([&] { ++first; });
    EXPECT_EQ(first, 1);
    ZarnAds::getInstance()->Starting([&] { ++second; });
    EXPECT_EQ(second, 0);
    bool closed = false;
    // Nothing was shown, so the closed callback does not run; a caller waiting for it has to look
    // at the returned false.
    EXPECT_FALSE(ZarnSupport::InterstitialShow([&] { closed = true; }));
    EXPECT_FALSE(closed);
    EXPECT_FLOAT_EQ(ZarnAds::getInstance()->BannerGetHeight(), 0.089f);
    EXPECT_EQ(ZarnAds::getInstance()->RewardGetTimeToShowing(), 0);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(ZarnSupport::BannerShow());
    int starting = 0;
    for (const TraceEvent& e : trace.OfKind("ad")) starting += e.Str("call") == "Starting";
    EXPECT_EQ(starting, 1);
}

TEST_F(AdsDummy, AppIdsFollowTheStoreAndAShortPackageNameFallsBackOnlyForThePlugin) {
    struct Case {
        const char* store;
        const char* package;
        std::string startId;
        std::string googleId;
    };
    const std::string app = world.services().ApplicationIdentifier();
    // "com.x" has five characters, so StartAppId gives the application's own id while
    // GetGoogleAppID keeps "com.x"; "com.xy" with six passes through both. An empty package falls
    // back in both.
    const Case cases[] = {
        {"google", "com.x", app, "com.x"},
        {"google", "com.xy", "com.xy", "com.xy"},
        {"google", "", app, app},
        {"huawei", "com.long.name", "104", "com.long.name"},
        {"apple", "com.long.name", "id9", "com.long.name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.store) + " " + c.package);
        // Init refuses a second client, so each case drops the last one first.
        ZarnAds::Reset();
        ServiceSettings::Current().Set("ads.store", c.store);
        ServiceSettings::Current().Set("ads.google_package", c.package);
        ServiceSettings::Current().Set("ads.huawei_app_id", "104");
        ServiceSettings::Current().Set("ads.apple_app_id", "id9");
        ASSERT_TRUE(ZarnAds::Init());
        EXPECT_EQ(ZarnAds::Concrete()->StartAppId(), c.startId);
        EXPECT_EQ(ZarnAds::getInstance()->GetGoogleAppID(), c.googleId);
    }
}

TEST(AdsColorText, ChannelsAreTruncatedToTwoUppercaseHexDigitsWithoutAlpha) {
    struct Case {
        engine::Color c;
        const char* text;
    };
    // Truncated, not rounded: 0.5 * 255 = 127.5 gives 7F, and 0.999 * 255 = 254.7 gives FE.
    for (const Case& k : {Case{{1, 0.5f, 0, 1}, "#FF7F00"}, Case{{0, 0, 0, 0}, "#000000"},
                          Case{{1, 1, 1, 0.3f}, "#FFFFFF"}, Case{{0.1f, 0.2f, 0.999f, 1}, "#1933FE"}}) {
        EXPECT_EQ(ColorText(k.c), k.text);
    }
}

}  // namespace
