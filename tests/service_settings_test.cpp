// The services' settings: nothing of an account is built in, a file and the
// environment fill it in, and no value ever reaches the log.
#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "services/service_settings.h"
#include "services/zarn_ads.h"

TEST(ServiceSettings, DefaultsBuildNoAccountInAndKeepTheGateAndTestAdvertsOn) {
    ServiceSettings s;
    for (const char* key : {"ads.account_id", "ads.token", "ads.policy_link", "ads.live.admob.app_id",
                            "ads.live.admob.banner_low", "ads.test.huawei.reward_high"})
        EXPECT_EQ(s.Get(key), "") << key;
    EXPECT_TRUE(s.Flag("ads.testing"));
    EXPECT_TRUE(s.Flag("parental_gate"));
    EXPECT_EQ(s.Number("ads.interstitial_period"), 60);
    EXPECT_EQ(Ads().m_contentRating, ContentRating::Children);
}

TEST(ServiceSettings, FileLinesThenEnvironmentAndNoValueInTheLog) {
    engine::LogCapture log;
    ServiceSettings s;
    s.ReadText("# the makers' account\n"
               "ads.account_id = acc-secret-1  # trailing comment\n"
               "ads.token=tok-secret-2\n"
               "ads.tokn = tok-secret-3\n"
               "just words\n"
               "parental_gate = off\n"
               "ads.interstitial_period = soon\n",
               "services.conf");
    EXPECT_EQ(s.Get("ads.account_id"), "acc-secret-1");
    EXPECT_EQ(s.Get("ads.token"), "tok-secret-2");
    EXPECT_FALSE(s.Flag("parental_gate"));
    EXPECT_EQ(s.Number("ads.interstitial_period"), 60);  // not a number: the default
    EXPECT_TRUE(log.Contains("services.conf:4: unknown setting 'ads.tokn'"));
    EXPECT_TRUE(log.Contains("services.conf:5: not a 'key = value' line"));
    for (const engine::LogLine& l : log.Lines()) EXPECT_EQ(l.text.find("secret"), std::string::npos) << l.text;

    EXPECT_EQ(ServiceSettings::EnvironmentName("ads.live.admob.banner_low"), "LH_ADS_LIVE_ADMOB_BANNER_LOW");
    ::setenv("LH_ADS_TOKEN", "from-env", 1);
    s.ReadEnvironment();
    ::unsetenv("LH_ADS_TOKEN");
    EXPECT_EQ(s.Get("ads.token"), "from-env");
    EXPECT_EQ(s.Get("ads.account_id"), "acc-secret-1");
}

// A key left without a value (a blank template line, a variable exported
// empty) chooses nothing: the grown-ups' gate and the test adverts stay on.
TEST(ServiceSettings, AnEmptyValueKeepsTheDefaultOfAFlag) {
    ServiceSettings s;
    s.ReadText("parental_gate =\nads.testing=   \n", "services.conf");
    EXPECT_TRUE(s.Flag("parental_gate"));
    EXPECT_TRUE(s.Flag("ads.testing"));
    ::setenv("LH_PARENTAL_GATE", "", 1);
    s.ReadEnvironment();
    ::unsetenv("LH_PARENTAL_GATE");
    EXPECT_TRUE(s.Flag("parental_gate"));
    s.Set("parental_gate", "0");
    EXPECT_FALSE(s.Flag("parental_gate"));
}

// A value typed without its key's '=' in place (a token with '=' padding after
// "key:" or a space) puts the secret left of the '='; it must not reach the
// log as the "unknown setting" either. A mistyped key is still named.
TEST(ServiceSettings, ALineWhoseKeyHoldsAValueIsReportedByNumberOnly) {
    engine::LogCapture log;
    ServiceSettings s;
    s.ReadText("ads.token: c2VjcmV0LXRva2Vu==\n"
               "ads.account_id acc0secret0id=\n"
               "ads.polcy_link = x\n",
               "services.conf");
    EXPECT_EQ(s.Get("ads.token"), "");
    EXPECT_TRUE(log.Contains("services.conf:1:"));
    EXPECT_TRUE(log.Contains("services.conf:2:"));
    EXPECT_TRUE(log.Contains("services.conf:3: unknown setting 'ads.polcy_link'"));
    for (const engine::LogLine& l : log.Lines()) {
        EXPECT_EQ(l.text.find("c2VjcmV0"), std::string::npos) << l.text;
        EXPECT_EQ(l.text.find("acc0secret0id"), std::string::npos) << l.text;
    }
}

// A number past what the setting can hold is no number: the default, not its wrapped remainder.
TEST(ServiceSettings, ANumberOutOfRangeKeepsTheDefault) {
    ServiceSettings s;
    for (const char* v : {"99999999999", "-99999999999", "99999999999999999999999"}) {
        s.Set("ads.interstitial_period", v);
        EXPECT_EQ(s.Number("ads.interstitial_period"), 60) << v;
    }
    s.Set("ads.interstitial_period", "90");
    EXPECT_EQ(s.Number("ads.interstitial_period"), 90);
}
