// The advertising and extras clients against a real JVM started in this
// process: Java doubles of the plug-ins record every call, and answer from
// threads of their own as the real ones do. The wire is checked call by call.
#if LH_HAVE_JNI

#include <dlfcn.h>
#include <jni.h>

#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "base/game_trace.h"
#include "engine/bridge/jni_bridge.h"
#include "engine/bridge/main_thread.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "services/java_names.h"
#include "services/platform_extras.h"
#include "services/service_settings.h"
#include "services/zarn_ads.h"
#include "services/zarn_support.h"

namespace jni = engine::jni;

namespace {

// One JVM per process (JNI cannot make a second); it lives until the process ends.
JavaVM* TestJvm() {
    // The initialiser runs once, on first use, and its result is kept even when it is null: after
    // a failed start each later test stops at the assertion in SetUp instead of trying again.
    static JavaVM* vm = [] () -> JavaVM* {
        // Loaded at run time, so the test program need not link against the JVM. The handle is not
        // closed, because the JVM's code has to stay mapped until the process ends.
        void* lib = dlopen(LH_JVM_LIBRARY, RTLD_NOW | RTLD_GLOBAL);
        if (!lib) return nullptr;
        using Create = jint (*)(JavaVM**, void**, void*);
        auto create = reinterpret_cast<Create>(dlsym(lib, "JNI_CreateJavaVM"));
        if (!create) return nullptr;
        // The first option points into this string, so it has to stay alive until the create call
        // below has returned.
        std::string classPath = std::string("-Djava.class.path=") + LH_JAVA_JAR;
        // -Xrs: the JVM leaves the process's signals alone (the sanitizers' and the game's).
        JavaVMOption options[] = {{const_cast<char*>(classPath.c_str()), nullptr},
                                  {const_cast<char*>("-Xrs"), nullptr},
                                  {const_cast<char*>("-Xmx64m"), nullptr},
                                  {const_cast<char*>("-XX:+UseSerialGC"), nullptr},
                                  {const_cast<char*>("-Xshare:off"), nullptr}};
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = static_cast<jint>(std::size(options));
        args.options = options;
        // An option this JVM does not know makes the start fail instead of being skipped silently.
        args.ignoreUnrecognized = JNI_FALSE;
        JavaVM* out = nullptr;
        JNIEnv* env = nullptr;
        // Creating the JVM also attaches the calling thread. The env is valid for that thread
        // alone, so only the JavaVM is handed out and the bridge works from that.
        if (create(&out, reinterpret_cast<void**>(&env), &args) != JNI_OK) return nullptr;
        return out;
    }();
    return vm;
}

// One recorded call per line. An empty text gives an empty list and a final newline adds no blank
// entry, so an empty result means that no call was recorded.
std::vector<std::string> Split(const std::string& s) {
    std::vector<std::string> out;
    std::stringstream in(s);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// A test presets what the doubles will reply with Answer, makes its calls, compares them with
// Wire, which also empties the record, and then uses Deliver to let the replies reach the game.
// Checks placed between Wire and Deliver see the state where a request has gone out but its answer
// has not been heard.
class JvmServices : public ::testing::Test {
protected:
    engine::World world;
    TraceRecorder trace;
    engine::LogCapture log;

    void SetUp() override {
        JavaVM* vm = TestJvm();
        ASSERT_NE(vm, nullptr) << "the JVM did not start (" << LH_JVM_LIBRARY << ")";
        world.MakeCurrent();
        // The bridge needs its VM before the first Java call. Asserting on that call also catches
        // a jar that lacks the doubles, before a test body runs.
        jni::UseVM(vm);
        ASSERT_TRUE(jni::CallStaticVoid("lhtest/Wire", "reset"));
        ServiceSettings::Current().Clear();
        Fresh();
    }
    void TearDown() override {
        // Waits for the plug-in threads before the clients go, so that a late answer cannot land
        // in the next test's queue. The VM is taken from the bridge last, since this call still
        // needs it.
        jni::CallStaticVoid("lhtest/Wire", "settle");
        Fresh();
        ServiceSettings::Current().Clear();
        jni::UseVM(nullptr);
    }
    static void Fresh() {
        // The extras client reads the store from the advertising client, so it is dropped first.
        ZarnExtra::Reset();
        ZarnAds::Reset();
    }
    static void Answer(const char* key, int value) {
        // This only stores a reply for a later request; it leaves no line in the record that Wire
        // returns.
        jni::CallStaticVoid("lhtest/Wire", "set", {std::string(key), value});
    }
    // The calls the doubles received since the last look.
    static std::vector<std::string> Wire() { return Split(jni::CallStaticString("lhtest/Wire", "take").value_or("")); }
    // Every answer given on the plug-in's threads, then run where the game runs.
    static int Deliver() {
        // The order matters: draining first could find an empty queue while a plug-in thread is
        // still about to post. The result is the number of queued jobs that were run.
        jni::CallStaticVoid("lhtest/Wire", "settle");
        return engine::MainThread::Drain();
    }
    // Strings are recorded in quotes, which keeps an empty argument visible and tells the text
    // "true" from the boolean.
    static std::string Q(const std::string& s) { return "\"" + s + "\""; }
};

// ------------------------------------------------------------------ the bridge itself

TEST_F(JvmServices, BridgeTurnsJavaExceptionsIntoLoggedErrorsAndKeepsWorking) {
    // Three ways to fail: a method that throws, a missing class and a missing method. Each gives
    // an empty or false result and logs one error, hence the count of 3.
    EXPECT_FALSE(jni::CallStaticInt("lhtest/Wire", "boom").has_value());
    EXPECT_FALSE(jni::New("lhtest/NoSuchClass", {}));
    EXPECT_FALSE(jni::CallStaticVoid("lhtest/Wire", "noSuchMethod"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);
    EXPECT_TRUE(log.Contains("IllegalArgumentException: boom"));
    EXPECT_FALSE(jni::HasClass("lhtest/NoSuchClass"));  // a probe, not an error
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);
    // Nothing is left pending: the next call works.
    Answer("x", 7);
    // With an exception still pending, most JNI calls are not allowed, so reading back the 7 shows
    // that the bridge cleared the earlier one.
    EXPECT_EQ(jni::CallStaticInt("lhtest/Wire", "num", {std::string("x"), 0}), 7);
}

TEST_F(JvmServices, BridgeAttachesAThreadOfItsOwnWhenItCalls) {
    std::optional<int> seen;
    // A plain C++ thread is unknown to the JVM and has no JNIEnv, so both calls inside depend on
    // the bridge attaching it.
    std::thread t([&] {
        Answer("y", 11);
        seen = jni::CallStaticInt("lhtest/Wire", "num", {std::string("y"), 0});
    });
    // The join comes before seen is read, so the two threads do not touch it at once.
    t.join();
    EXPECT_EQ(seen, 11);
    // Each argument's C++ type picks its letter: bool Z, int I, int64_t J, float F. The object's
    // class is given with dots and comes out with slashes.
    EXPECT_EQ(jni::Signature({true, 3, int64_t{4}, 1.5f, std::string("s"), jni::Object{nullptr, "a.b.C"}}, "V"),
              "(ZIJFLjava/lang/String;La/b/C;)V");
}

// ------------------------------------------------------------------ advertising

TEST_F(JvmServices, AdsClientIsMadeWithTheTwelveArgumentsAndStartsInWireOrder) {
    // Everything is set before Init because the account, token, policy link and package go out in
    // the constructor call, while the period and the network units go out later, in Starting.
    ServiceSettings& s = ServiceSettings::Current();
    s.Set("ads.account_id", "acc-1");
    s.Set("ads.token", "tok-2");
    s.Set("ads.policy_link", "https://example.org/policy");
    s.Set("ads.google_package", "com.x");  // five characters: the application's own id is used
    s.Set("ads.interstitial_period", "45");
    s.Set("ads.test.admob.app_id", "ta");
    s.Set("ads.test.admob.banner_low", "tbl");
    s.Set("ads.test.huawei.reward_high", "hrh");
    std::vector<float> heights;
    ASSERT_TRUE(ZarnAds::Init([&](float h) { heights.push_back(h); }));
    const std::string app = world.services().ApplicationIdentifier();
    // Comparing the whole list also proves that Init makes a single call. The ninth argument is
    // the application's own id, put in place of the short package name.
    EXPECT_EQ(Wire(), (std::vector<std::string>{
                          "ZarnAds activity:main,AdsClientProxy,false,false," + Q("https://example.org/policy") +
                          ",1," + Q("acc-1") + "," + Q("tok-2") + "," + Q(app) + ",0,true,0"}));
    EXPECT_EQ(ZarnAds::getInstance()->GetGoogleAppID(), "com.x");

    // Set after Init and before Starting, which is when the banner is created: half green becomes
    // 7F in the CreateBannerXml line below.
    ZarnAds::Concrete()->m_bannerBackgraungColor = {1, 0.5f, 0, 1};
    int started = 0;
    std::thread::id startedOn;
    ZarnAds::getInstance()->Starting([&] {
        ++started;
        startedOn = std::this_thread::get_id();
    });
    ZarnAds::getInstance()->Starting([&] { started += 100; });  // once per run: never called
    // Nine more empty strings; with the one written before it, a network without settings gets its
    // full ten arguments.
    const std::string empty9 = "," + Q("") + "," + Q("") + "," + Q("") + "," + Q("") + "," + Q("") + "," + Q("") +
                               "," + Q("") + "," + Q("") + "," + Q("");
    // The notifiers are registered before any network is added and before Starting, so no answer
    // can come without a listener. The app id is the first of a network's ten strings, banner_low
    // the second and reward_high the tenth. The exact list also shows that the refused second
    // Starting sent nothing.
    EXPECT_EQ(Wire(), (std::vector<std::string>{
                          "AddNotifier_BANNER AdsNotifierProxy",
                          "AddNotifier_INTERSTITIAL AdsNotifierProxy",
                          "AddNotifier_REWARD AdsNotifierProxy",
                          "ScenarioInit true,true,false",
                          "SetNetworksParams true,false,false,false,false,false,false,false",
                          "AddNetworkAdmob " + Q("ta") + "," + Q("tbl") + "," + Q("") + "," + Q("") + "," + Q("") +
                              "," + Q("") + "," + Q("") + "," + Q("") + "," + Q("") + "," + Q(""),
                          "AddNetworkFacebook " + Q("") + empty9,
                          "AddNetworkGlintAds " + Q("") + empty9,
                          "AddNetworkAppLovin " + Q("") + empty9,
                          "AddNetworkHuAds " + Q("") + "," + Q("") + "," + Q("") + "," + Q("") + "," + Q("") + "," +
                              Q("") + "," + Q("") + "," + Q("") + "," + Q("") + "," + Q("hrh"),
                          "CreateBannerXml true,1,true," + Q("#FF7F00"),
                          "InterstitialSetPeriodShow 45",
                          "Starting",
                      }));
    // The plug-in answers on its own thread; the game hears it on its own, once.
    EXPECT_EQ(started, 0);
    // At least the start and the banner height come back through the queue. The test leaves room
    // for further answers but fixes that each of these two callbacks runs once.
    EXPECT_GE(Deliver(), 2);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(startedOn, std::this_thread::get_id());
    ASSERT_EQ(heights.size(), 1u);
    // The double reports 90 pixels and the game gets them as a share of the device height: on a
    // screen 1800 pixels high that would be 0.05.
    EXPECT_FLOAT_EQ(heights[0], 90.0f / world.services().DeviceHeight());
    EXPECT_EQ(trace.OfKind("ad").size(), 2u);  // Init, Starting
    // The account's id and token go to the plug-in and nowhere else.
    for (const engine::LogLine& l : log.Lines()) {
        EXPECT_EQ(l.text.find("acc-1"), std::string::npos) << l.text;
        EXPECT_EQ(l.text.find("tok-2"), std::string::npos) << l.text;
    }
}

TEST_F(JvmServices, AdsRequestsReachThePluginAndTheirAnswersComeOnce) {
    // Turning the testing flag off switches the units from the ads.test keys to the ads.live ones.
    ServiceSettings::Current().Set("ads.testing", "0");
    ServiceSettings::Current().Set("ads.live.admob.app_id", "live-app");
    ASSERT_TRUE(ZarnAds::Init());
    ZarnAds::getInstance()->Starting(nullptr);
    Deliver();
    std::vector<std::string> start = Wire();
    // Asserted, not just expected, because start[6] below would otherwise read past the end of a
    // shorter list.
    ASSERT_GE(start.size(), 7u);  // made, three notifiers, scenario, networks, then Admob's units
    // rfind with position 0 is a starts-with test: only the network name and the app id are
    // compared, not the nine strings after them.
    EXPECT_EQ(start[6].rfind("AddNetworkAdmob " + Q("live-app") + ",", 0), 0u) << start[6];  // the live set
    IZarnAds& ads = *ZarnAds::getInstance();

    Answer("bannerPx", 144);
    // The height is asked from the plug-in at this moment, so it follows the new 144 and not the
    // 90 reported at the start.
    EXPECT_FLOAT_EQ(ads.BannerGetHeight(), 144.0f / world.services().DeviceHeight());
    EXPECT_TRUE(ZarnSupport::BannerShow());
    ads.BannerSetGravity(BannerGravity::TopRight);
    ads.BannerSetBackground(false);
    ads.BannerSetBackgroundColor({0, 0, 1, 0.2f});
    ads.ApplicationPause(true);
    EXPECT_FALSE(ZarnSupport::InterstitialShow());  // the plug-in shows none this time
    Answer("interstitial", 1);
    int closed = 0;
    // True says only that the advert is being shown. The closed callback waits in the queue, which
    // is why closed is still 0 after the wire check and 1 after Deliver.
    EXPECT_TRUE(ads.InterstitialShow([&] { ++closed; }));
    Answer("rewardWait", 12);
    EXPECT_EQ(ads.RewardGetTimeToShowing(), 12);
    ads.AppQuit();
    // The start calls were already taken into start, so only the requests made since then are
    // here. The refused interstitial is listed too: the plug-in is asked each time and decides
    // itself. The colour goes out without its alpha of 0.2.
    EXPECT_EQ(Wire(), (std::vector<std::string>{"BannerGetHeight", "BannerShow", "BannerSetGravity 3",
                                                 "BannerSetBackground false",
                                                 "BannerSetBackgroundColor " + Q("#0000FF"), "ApplicationPause true",
                                                 "InterstitialShow", "InterstitialShow", "RewardGetTimeToShowing",
                                                 "AppQuit"}));
    EXPECT_EQ(closed, 0);
    Deliver();
    EXPECT_EQ(closed, 1);

    // The reward comes once: its "rewarded" answer, not the "closed" that follows it.
    std::vector<std::tuple<bool, std::string, std::string>> rewards;
    ZarnSupport::RewardShowIgnore([&](bool done, std::string k, std::string v) { rewards.emplace_back(done, k, v); },
                                  "coins", "3");
    EXPECT_EQ(Wire(), (std::vector<std::string>{"RewardShow true," + Q("coins") + "," + Q("3")}));
    Deliver();
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0], std::make_tuple(true, std::string("coins"), std::string("3")));
    // The stored key is gone once the reward is given, so nothing of "coins" is left for the next
    // request.
    EXPECT_TRUE(zarnads::NotifierReward::mc_this->m_key.empty());
    // Closed without a reward: false with the stored key and value.
    Answer("rewardComplete", 0);
    // The callback appends to the same list, so this refusal becomes the second entry, and a
    // repeated answer to the first request would show up in the size check.
    ads.RewardShow([&](bool done, std::string k, std::string v) { rewards.emplace_back(done, k, v); }, "hat", "1");
    Deliver();
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[1], std::make_tuple(false, std::string("hat"), std::string("1")));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(JvmServices, AnswersForAClientThatIsGoneAreDropped) {
    ASSERT_TRUE(ZarnAds::Init());
    int started = 0;
    ZarnAds::getInstance()->Starting([&] { ++started; });
    // Waits for the answers without draining, which leaves them queued at the moment the client is
    // dropped.
    jni::CallStaticVoid("lhtest/Wire", "settle");
    // Without a waiting answer the checks below would pass without testing anything.
    ASSERT_GT(engine::MainThread::Pending(), 0u);
    // A fresh run forgets the queue; and an answer queued for a client that went is not run.
    ZarnAds::Reset();
    // Reset empties the queue itself, so the drain that follows finds no job to run and started
    // stays 0.
    EXPECT_EQ(engine::MainThread::Pending(), 0u);
    EXPECT_EQ(engine::MainThread::Drain(), 0);
    EXPECT_EQ(started, 0);
}

TEST_F(JvmServices, AMissingPluginFallsBackToTheDummyWithOneError) {
    // The plug-in names are globals shared with the other tests. The destructor puts them back on
    // each way out, including the early return of a failed ASSERT.
    struct Restore {
        const char* ads = java::kAdsPlugin;
        const char* extras = java::kExtrasPlugin;
        ~Restore() {
            java::kAdsPlugin = ads;
            java::kExtrasPlugin = extras;
        }
    } restore;
    java::kAdsPlugin = "com/zarnads/zarnplugin/NotShipped";
    // Init still succeeds without the plug-in, so the game needs no branch of its own for this;
    // the loss shows only in the single logged error and in the dummy being there.
    ASSERT_TRUE(ZarnAds::Init());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    ASSERT_NE(zarnads::Platform::Instance().Dummy(), nullptr);
    int started = 0;
    ZarnAds::getInstance()->Starting([&] { ++started; });
    EXPECT_EQ(started, 1);  // the dummy starts at once
    EXPECT_FALSE(ZarnSupport::InterstitialShow());

    java::kExtrasPlugin = "com/zarn/extras/NotShipped";
    ASSERT_TRUE(ZarnExtra::Init());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    // This Platform is the one of the extras, apart from zarnads::Platform above; each falls back
    // on its own and logs its own error, which brings the total to 2.
    EXPECT_NE(Platform::Instance().Dummy(), nullptr);
    // No double was created or called in the whole test: the dummies answer without touching Java.
    EXPECT_TRUE(Wire().empty());
}

// ------------------------------------------------------------------ extras

TEST_F(JvmServices, ExtrasRateDialogAnswersSendStatisticsAndOpenTheStoreAsTheirValueSays) {
    ASSERT_TRUE(ZarnAds::Init());  // the rate link reads the store from the advertising client
    ASSERT_TRUE(ZarnExtra::Init());
    // Both clients record their constructor, so the one of the extras is the last line.
    EXPECT_EQ(Wire().back(), "ZarnExtra activity:main,ExtrasClientProxy");
    Answer("rateValue", 4);
    EXPECT_EQ(ZarnExtra::getInstance()->GetRateValue(), 4);
    const std::string store = "market://details?id=" + world.services().ApplicationIdentifier();
    struct Case {
        int answer;
        bool statistics;
        bool store;
    };
    // Answers 5 and 98 send statistics and open the store, 3 sends statistics only and 99 does
    // neither. The callback gets the raw number in all four cases.
    for (const Case c : {Case{5, true, true}, Case{3, true, false}, Case{98, true, true}, Case{99, false, false}}) {
        SCOPED_TRACE(c.answer);
        // Drops what was recorded before this case, so the exact comparisons below see only its
        // own calls.
        Wire();
        trace.Clear();
        Answer("rateAnswer", c.answer);
        std::vector<int> got;
        ZarnExtra::getInstance()->ShowRate([&](int v) { got.push_back(v); });
        // So far only the dialog has been requested. The statistics, the link and the callback all
        // wait for the answer to be delivered on the game's thread.
        EXPECT_EQ(Wire(), std::vector<std::string>{"ShowRateDialog"});
        EXPECT_TRUE(got.empty());
        Deliver();
        EXPECT_EQ(got, std::vector<int>{c.answer});
        EXPECT_EQ(Wire(), c.statistics ? std::vector<std::string>{"SendRateDialogAnalitics"}
                                       : std::vector<std::string>{});
        auto links = trace.OfKind("link");
        // Asserted so that links[0] is read only when a link exists.
        ASSERT_EQ(links.size(), c.store ? 1u : 0u);
        if (c.store) {
            EXPECT_EQ(links[0].Str("url"), store);
        }
    }
    // The site and more-games links are built here, not by the plug-in.
    trace.Clear();
    ZarnExtra::getInstance()->ShowSite();
    ZarnExtra::getInstance()->ShowMoreGames();
    ASSERT_EQ(trace.OfKind("link").size(), 2u);
    EXPECT_EQ(trace.OfKind("link")[0].Str("url"),
              "https://littlehomes.example/game/" + world.services().ApplicationIdentifier());
    // The query is percent-encoded, %3A for the colon and %20 for the space, so that it stays a
    // valid link.
    EXPECT_EQ(trace.OfKind("link")[1].Str("url"), "market://search?q=pub%3ALittle%20Homes");
    EXPECT_TRUE(Wire().empty());
}

TEST_F(JvmServices, ExtrasQuitAsksWithTheLanguageAndQuitsOnYesOrWhenItCannotAsk) {
    struct Case {
        int answer;  // -1: asking fails in the plug-in
        bool quits;
    };
    // Answer 0 quits, while 1 and 3 keep the game running. When asking itself fails the game quits
    // as well, so a broken dialog cannot keep the player from leaving.
    for (const Case c : {Case{0, true}, Case{1, false}, Case{3, false}, Case{-1, true}}) {
        SCOPED_TRACE(c.answer);
        // Init refuses a second client, so each case starts from fresh ones. The world lives
        // through the whole loop, so its quit flag is cleared by hand.
        Fresh();
        world.headlessServices().quitRequested = false;
        trace.Clear();
        ASSERT_TRUE(ZarnAds::Init());
        ASSERT_TRUE(ZarnExtra::Init());
        Wire();
        // Written in each case, so that no case depends on what the one before it had set.
        Answer("quitFails", c.answer < 0 ? 1 : 0);
        Answer("quitAnswer", c.answer);
        ZarnExtra::getInstance()->AppTryQuit();
        Deliver();
        std::vector<std::string> want{"AppTryQuitShow 1"};
        if (c.quits) want.push_back("AppQuit");  // the advertising plug-in hears it first
        // The question is recorded even when it fails, so the -1 case expects the same two lines
        // as a plain yes.
        EXPECT_EQ(Wire(), want);
        EXPECT_EQ(world.headlessServices().quitRequested, c.quits);
        EXPECT_EQ(trace.OfKind("quit").size(), c.quits ? 1u : 0u);
    }
    EXPECT_TRUE(log.Contains("pressed the button Continue"));
}

TEST_F(JvmServices, ExtrasDialogsOneAtATimeAndOneWithoutAnswerIsGivenUp) {
    ASSERT_TRUE(ZarnExtra::Init());
    Wire();
    Platform& p = Platform::Instance();
    std::vector<EButtonResponse> got;
    auto cb = [&](EButtonResponse r) { got.push_back(r); };
    Answer("popupsAnswer", 1);
    // The first request goes through the facade and the second straight to Platform; both count
    // against the same single open dialog.
    ZarnExtra::getInstance()->PopupsShow(cb, "t", "m", "y");
    p.PopupsShow(cb, "t2", "m2", "y2", "n2");  // the first is not answered yet: ignored
    EXPECT_EQ(Wire(), (std::vector<std::string>{"PopupsShow " + Q("t") + "," + Q("m") + "," + Q("y")}));
    Deliver();
    // The preset 1 arrives as _NO. There is one entry only, because the ignored request did not
    // leave its callback behind.
    EXPECT_EQ(got, std::vector<EButtonResponse>{EButtonResponse::_NO});
    // Answered: the next may come.
    Answer("popupsAnswer", -1);  // and this one is never answered
    p.PopupsShow(cb, "a", "b", "c", "d", "e");
    // The number of strings follows the request: three for the first dialog and five here.
    EXPECT_EQ(Wire(), (std::vector<std::string>{"PopupsShow " + Q("a") + "," + Q("b") + "," + Q("c") + "," + Q("d") +
                                                "," + Q("e")}));
    p.PopupsShow(cb, "x", "y", "z");
    // The dialog before this is still open, so the request is dropped without reaching the
    // plug-in.
    EXPECT_TRUE(Wire().empty());
    // Long after, the silent one no longer keeps dialogs out.
    p.m_popupsAsked -= Platform::kDialogPatience;
    // Moving the time of asking back by the full patience replaces a real wait, and the same
    // request that was just dropped now goes out.
    p.PopupsShow(cb, "x", "y", "z");
    EXPECT_EQ(Wire().size(), 1u);

    // Camera: the answer reaches its callback once; the permission requests' answers are dropped.
    Answer("cameraAnswer", 2);
    std::vector<EButtonResponse> camera;
    ZarnExtra::getInstance()->CheckPermissionCamera([&](EButtonResponse r) { camera.push_back(r); });
    // These two share the client with the camera check, so their answers could be mistaken for its
    // own; the single entry in camera below shows that they are not.
    p.mi_client->ShowRequestPermissionCamera();
    p.mi_client->ShowRequestPermissionMicrophone();
    ZarnExtra::getInstance()->ShowToastShort("hi");
    ZarnExtra::getInstance()->ShowToastLong("ho");
    Deliver();
    // The preset 2 arrives as _LAITER.
    EXPECT_EQ(camera, std::vector<EButtonResponse>{EButtonResponse::_LAITER});
    // On the wire the two toasts differ only in the first argument: 1 for the short one, 0 for the
    // long one.
    EXPECT_EQ(Wire(), (std::vector<std::string>{"CheckPermissionCamera", "ShowRequestPermissionCamera",
                                                 "ShowRequestPermissionMicrophone", "ToastShow 1," + Q("hi"),
                                                 "ToastShow 0," + Q("ho")}));
}

}  // namespace

#endif  // LH_HAVE_JNI
