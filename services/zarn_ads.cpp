/*
 * Carries the game's advert requests down to a client and the client's answers back up to the
 * game's callbacks. ZarnAds::Init copies the settings into the facade and has Platform make the
 * client; Starting then sends the configuration and starts it, once. Later calls go straight
 * through mi_platform->mi_client without a null check, so they rely on Init having run. Platform
 * holds the callbacks for starting, banner height and closed interstitials, while NotifierReward
 * holds the one for a rewarded advert. The ZarnSupport helpers can be called without a facade,
 * since they test for it first.
 */
#include "services/zarn_ads.h"

#include <cstdio>

#include "base/game_trace.h"
#include "engine/bridge/jni_bridge.h"
#include "engine/bridge/main_thread.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "services/device_language.h"
#include "services/service_settings.h"
#include "services/zarn_support.h"

// Color {0.96, 0.93, 0.82} gives 244, 237 and 209, so "#F4EDD1".
std::string ColorText(const engine::Color& c) {
    auto channel = [](float v) {
        int n = static_cast<int>(v * 255.0f);
        // The clamp keeps a channel at two hex digits; 1.2 would otherwise give 306, which prints
        // as "132".
        return n < 0 ? 0 : n > 255 ? 255 : n;
    };
    // '#', six digits and the terminating zero fill the eight bytes exactly.
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", channel(c.r), channel(c.g), channel(c.b));
    return buf;
}

namespace {

// The prefix must end in a dot, since the field name is appended directly: "ads.test.admob." gives
// "ads.test.admob.banner_low". An id that isn't configured stays empty.
void ReadSet(AdUnitsDataShort& u, const std::string& prefix) {
    const ServiceSettings& s = ServiceSettings::Current();
    u.m_bannerLow = s.Get(prefix + "banner_low");
    u.m_bannerMedium = s.Get(prefix + "banner_medium");
    u.m_bannerHigh = s.Get(prefix + "banner_high");
    u.m_interstitialLow = s.Get(prefix + "interstitial_low");
    u.m_interstitialMedium = s.Get(prefix + "interstitial_medium");
    u.m_interstitialHigh = s.Get(prefix + "interstitial_high");
    u.m_rewardLow = s.Get(prefix + "reward_low");
    u.m_rewardMedium = s.Get(prefix + "reward_medium");
    u.m_rewardHigh = s.Get(prefix + "reward_high");
}
void ReadSet(AdUnitsDataFull& u, const std::string& prefix) {
    // The cast selects the short overload for the nine shared ids; without it this function would
    // call itself without end.
    ReadSet(static_cast<AdUnitsDataShort&>(u), prefix);
    u.m_AppId = ServiceSettings::Current().Get(prefix + "app_id");
}

// Empty while no World exists, so callers get no id rather than a crash.
std::string ApplicationIdentifier() {
    engine::World* w = engine::World::Current();
    return w ? w->services().ApplicationIdentifier() : std::string();
}

}  // namespace

// The field's type picks the ReadSet overload: AdMob and Glint are AdUnitsDataFull and also read
// "app_id", the other three read unit ids only.
AdUnitsAndroid AdUnitsAndroid::FromSettings(const char* set) {
    const std::string p = std::string("ads.") + set + ".";
    AdUnitsAndroid a;
    ReadSet(a.m_admobAds, p + "admob.");
    ReadSet(a.m_facebookAds, p + "facebook.");
    ReadSet(a.m_glintAds, p + "glint.");
    ReadSet(a.m_appLovinAds, p + "applovin.");
    ReadSet(a.m_huaweiAds, p + "huawei.");
    return a;
}

// Regroups the five Android sets into the shape SetAdUnitData sends; the iOS sets are left out.
AdUnitsAndroid AdUnitsDummy::Android() const {
    AdUnitsAndroid a;
    a.m_admobAds = m_androidAdmob;
    a.m_facebookAds = m_androidFacebook;
    a.m_glintAds = m_androidGlintAds;
    a.m_appLovinAds = m_androidAppLovin;
    a.m_huaweiAds = m_androidHuaweiAds;
    return a;
}

namespace zarnads {

// ------------------------------------------------------------------ notifiers

Notifier::~Notifier() = default;

namespace {
// `first` is the class's own mc_this, so each notifier kind has a separate slot. The notifier must
// outlive its use by the client, which receives a reference.
template <class N>
void Register(N* self, N*& first, EAdUnitType type) {
    if (first) return;  // one registration per kind and run
    first = self;
    // Existing() is used so that making a notifier doesn't create a platform. Without a client the
    // notifier only takes its slot and isn't handed over here, which is why Starting makes the
    // notifiers after Init has made the client.
    if (Platform* p = Platform::Existing(); p && p->mi_client) p->mi_client->AddNotifier(type, *self);
}
template <class N>
void Unregister(N* self, N*& first) {
    // A second notifier of the same kind never took the slot, so its destruction must leave the
    // first one registered.
    if (first == self) first = nullptr;
}
}  // namespace

// Registration runs in the constructor body, when the base is complete and me_adUnitType already
// holds its value.
NotifierBanner::NotifierBanner() : Notifier(EAdUnitType::_BANNER) { Register(this, mc_this, me_adUnitType); }
NotifierBanner::~NotifierBanner() { Unregister(this, mc_this); }
NotifierInterstitial::NotifierInterstitial() : Notifier(EAdUnitType::_INTERSTITIAL) {
    Register(this, mc_this, me_adUnitType);
}
NotifierInterstitial::~NotifierInterstitial() { Unregister(this, mc_this); }
NotifierReward::NotifierReward() : Notifier(EAdUnitType::_REWARD) { Register(this, mc_this, me_adUnitType); }
NotifierReward::~NotifierReward() { Unregister(this, mc_this); }

// Closing without a reward answers false with the key and value saved by ZarnAds::Reward. If
// OnRewarded came first, the callback is already gone and this does nothing.
void NotifierReward::OnClosed(EAdNetworkType, EAdUnitPrice) {
    Answer(false, m_key, m_value);
}

// Passes on the key and value that came with the event, not the saved ones.
void NotifierReward::OnRewarded(EAdNetworkType, EAdUnitPrice, bool _isRewardedComplite, const std::string& _key,
                                const std::string& _value) {
    Answer(_isRewardedComplite, _key, _value);
}

void NotifierReward::Answer(bool _isFinish, const std::string& _key, const std::string& _value) {
    // Taken out first: once per request, and the callback may ask again.
    dg_OnRewardedNotifier cb = std::move(mDel_onRewardedNotifier);
    // A moved-from std::function is in an unspecified state, so it is emptied explicitly; a second
    // answer then finds nothing to call.
    mDel_onRewardedNotifier = nullptr;
    // Copies are required: from OnClosed the parameters refer to m_key and m_value themselves,
    // which are cleared next.
    const std::string key = _key, value = _value;
    m_key.clear();
    m_value.clear();
    // Runs last, so a new request made inside the callback can store its own callback, key and
    // value without their being wiped here.
    if (cb) cb(_isFinish, key, value);
}

// ------------------------------------------------------------------ platform

std::unique_ptr<Platform>& Platform::Slot() {
    static std::unique_ptr<Platform> slot;
    return slot;
}

// Created on first use. The private constructor is out of reach of std::make_unique, hence the
// plain new.
Platform& Platform::Instance() {
    auto& slot = Slot();
    if (!slot) slot.reset(new Platform());
    return *slot;
}

// Null before the first Instance() and after Reset(); never creates a platform.
Platform* Platform::Existing() {
    return Slot().get();
}

void Platform::Reset() {
    Slot().reset();
    // m_adUnitsData is static and survives the platform object, so it needs clearing separately.
    m_adUnitsData = {};
}

// On a true return mi_client is set, which the other Platform methods depend on. The banner
// callback is stored before a client exists, so an answer given while the client is being made
// would still find it.
bool Platform::InitPlatform(dg_OnBannerHeight _onBannerHeight, StartParams _params) {
    mDel_onBannerHeight = std::move(_onBannerHeight);
    // Replaces whatever language the caller put in the parameters; InitLocal leaves it at its
    // default.
    _params.language = DeviceLanguageCode();
    if (mi_client) return false;
    if (engine::World* w = engine::World::Current()) engine::MainThreadPump::Install(*w);
    // Without a JVM the dummy is chosen silently. With a JVM but no usable plug-in, Create gives
    // null, the error is logged, and the dummy takes over as well.
    if (engine::jni::Available()) {
        mi_client = ClientAndroid::Create(this, _params);
        if (!mi_client) engine::Log::Error("advertising plug-in not available: adverts are off for this run");
    }
    if (!mi_client) mi_client = std::make_unique<ClientDummy>(this);
    return true;
}

void Platform::SetAdUnitData(bool _isTesting, const AdUnitsDummy& _dummy) {
    // Testing uses the units passed in by the facade. Otherwise the client supplies them: the
    // "live" set from ClientAndroid, and the units ClientDummy was built with, which are blank as
    // made by InitPlatform.
    m_adUnitsData = _isTesting ? _dummy.Android() : mi_client->AdUnits();
    const AdUnitsAndroid& d = m_adUnitsData;
    // Units are sent whether or not a network is switched on; the switches travel separately
    // through SetNetworksParams.
    mi_client->AddNetwork("AddNetworkAdmob", d.m_admobAds);
    mi_client->AddNetwork("AddNetworkFacebook", d.m_facebookAds);
    mi_client->AddNetwork("AddNetworkGlintAds", d.m_glintAds);
    mi_client->AddNetwork("AddNetworkAppLovin", d.m_appLovinAds);
    if (mi_client->IsAndroid()) mi_client->AddNetwork("AddNetworkHuAds", d.m_huaweiAds);
}

void Platform::Starting(dg_OnStarting _onStarting) {
    // Must be stored before the client starts: ClientDummy calls OnStarting from inside Starting,
    // and a callback stored later would miss it.
    mDel_onStarting = std::move(_onStarting);
    mi_client->Starting();
}

// ClientDummy returns false and never reports a close, so a caller has to carry on by itself on
// false. The stored callback then stays until the next request replaces it.
bool Platform::InterstitialShow(dg_OnInterstitialClosed _onClosed) {
    mDel_onInterstitialClosed = std::move(_onClosed);
    return mi_client->InterstitialShow();
}

// Each pending callback is taken out before it runs: called once, and free to ask again.
void Platform::OnStarting() {
    dg_OnStarting cb = std::move(mDel_onStarting);
    mDel_onStarting = nullptr;
    if (cb) cb();
}

// The height is delivered once per stored callback; later reports find it empty and are ignored.
void Platform::OnBannerHeight(float _fraction) {
    dg_OnBannerHeight cb = std::move(mDel_onBannerHeight);
    mDel_onBannerHeight = nullptr;
    if (cb) cb(_fraction);
}

void Platform::OnInterstitialClosed() {
    dg_OnInterstitialClosed cb = std::move(mDel_onInterstitialClosed);
    mDel_onInterstitialClosed = nullptr;
    if (cb) cb();
}

}  // namespace zarnads

// ------------------------------------------------------------------ facade

bool ZarnAds::Init() {
    // A null callback is allowed, because OnBannerHeight tests it before calling.
    return Init(nullptr);
}

bool ZarnAds::Init(dg_OnBannerHeight _onBannerHeight) {
    if (mi_zarnAds) return false;
    if (engine::World* w = engine::World::Current()) w->services().KeepScreenAwake(true);
    mi_zarnAds.reset(new ZarnAds());
    // Has to come before InitLocal, which copies these fields into the StartParams the client is
    // made with. The settings must therefore be loaded before Init; a later change to them doesn't
    // reach a client already made.
    mi_zarnAds->ApplySettings();
    GameTrace::Emit("ad", {{"call", "Init"}});
    mi_zarnAds->InitLocal(std::move(_onBannerHeight));
    engine::Log::Warning("Create _ZarnAds ...");
    return true;
}

void ZarnAds::ApplySettings() {
    const ServiceSettings& s = ServiceSettings::Current();
    const std::string store = s.Get("ads.store");
    // Only the exact texts "huawei" and "apple" select those stores; other text, including an
    // empty value, means Google Play.
    m_storeType = store == "huawei" ? StoreType::Huawei : store == "apple" ? StoreType::Apple : StoreType::GooglePlay;
    m_GooglePlay_PackageName = s.Get("ads.google_package");
    m_Huawei_AppID = s.Get("ads.huawei_app_id");
    m_Apple_AppID = s.Get("ads.apple_app_id");
    m_zarnAdsAccountId = s.Get("ads.account_id");
    m_zarnAdsToken = s.Get("ads.token");
    m_yourPolicyLink = s.Get("ads.policy_link");
    m_isTesting = s.Flag("ads.testing");
    m_interstitialPeriodShow = s.Number("ads.interstitial_period");
    // The test set is copied in even when testing is off; SetAdUnitData later decides whether it
    // is used.
    const AdUnitsAndroid test = AdUnitsAndroid::FromSettings("test");
    m_adUnitsDummy.m_androidAdmob = test.m_admobAds;
    m_adUnitsDummy.m_androidFacebook = test.m_facebookAds;
    m_adUnitsDummy.m_androidGlintAds = test.m_glintAds;
    m_adUnitsDummy.m_androidAppLovin = test.m_appLovinAds;
    m_adUnitsDummy.m_androidHuaweiAds = test.m_huaweiAds;
}

// Under Google Play a package name shorter than 6 characters gives way to the application's own
// identifier: "a.b" is replaced, "com.ab" is kept. The Huawei and Apple ids are returned as
// configured, even when empty.
std::string ZarnAds::StartAppId() const {
    if (m_storeType == StoreType::Huawei) return m_Huawei_AppID;
    if (m_storeType == StoreType::Apple) return m_Apple_AppID;
    return m_GooglePlay_PackageName.size() >= 6 ? m_GooglePlay_PackageName : ApplicationIdentifier();
}

bool ZarnAds::InitLocal(dg_OnBannerHeight _onBannerHeight) {
    // A borrowed pointer: Platform's slot owns the object, so the facade must not be used after
    // Platform::Reset.
    mi_platform = &zarnads::Platform::Instance();
    zarnads::StartParams p;
    p.isClienIDUsing = m_isClienIDUsing;
    p.isShowRequestPermissionPolicy = m_isShowRequestPermissionPolicy;
    p.yourPolicyLink = m_yourPolicyLink;
    p.accountId = m_zarnAdsAccountId;
    p.token = m_zarnAdsToken;
    p.appId = StartAppId();
    p.contentRating = m_contentRating;
    p.isTesting = m_isTesting;
    p.storeType = m_storeType;
    if (!mi_platform->InitPlatform(std::move(_onBannerHeight), std::move(p))) {
        engine::Log::Error("InitPlatform = ERROR");
        return false;
    }
    return true;
}

// Null before Init and after Reset, so callers have to test it.
IZarnAds* ZarnAds::getInstance() {
    return mi_zarnAds.get();
}

ZarnAds* ZarnAds::Concrete() {
    return mi_zarnAds.get();
}

void ZarnAds::Reset() {
    // The facade goes first: its notifiers clear their mc_this slots, and its raw pointer to the
    // platform is gone before the platform is destroyed.
    mi_zarnAds.reset();
    zarnads::Platform::Reset();
    engine::MainThread::Clear();
}

// Only an empty package name falls back here, so "a.b" is returned as it is, unlike in StartAppId.
// The store type plays no part.
std::string ZarnAds::GetGoogleAppID() {
    return m_GooglePlay_PackageName.empty() ? ApplicationIdentifier() : m_GooglePlay_PackageName;
}

// The facade owns the notifiers, while mc_this and the client merely refer to them. All three are
// made whatever the m_...IsUse switches say.
void ZarnAds::SetNotifier() {
    m_notifierBanner = std::make_unique<zarnads::NotifierBanner>();
    m_notifierInterstitial = std::make_unique<zarnads::NotifierInterstitial>();
    m_notifierReward = std::make_unique<zarnads::NotifierReward>();
}

void ZarnAds::Starting(dg_OnStarting _onStarting) {
    // A repeated call does nothing, and its callback is dropped without being called.
    if (m_isStart) return;
    // Set before any work, because ClientDummy runs the callback inside this call and that
    // callback could call Starting again.
    m_isStart = true;
    GameTrace::Emit("ad", {{"call", "Starting"}});
    SetNotifier();
    zarnads::IClient& c = *mi_platform->mi_client;
    c.ScenarioInit(m_bannerIsUse, m_interstitialIsUse, m_rewardIsUse);
    // Eight plain bools in the order IClient::SetNetworksParams declares them; swapping two still
    // compiles.
    c.SetNetworksParams(m_isAdmob, m_isFacebook, m_isGlintAds, m_isCrossPromotion, m_isExchange,
                        m_isZarnAdvertising, m_isHuAds, m_isAppLovin);
    mi_platform->SetAdUnitData(m_isTesting, m_adUnitsDummy);
    c.CreateBannerXml(m_bannerStartAwake, m_bannerGravity, m_bannerIsBackgraund, ColorText(m_bannerBackgraungColor));
    c.InterstitialSetPeriodShow(m_interstitialPeriodShow);
    // Comes last, so the scenario, networks, unit ids, banner and period have been handed to the
    // client before it starts.
    mi_platform->Starting(std::move(_onStarting));
}

void ZarnAds::BannerShow() {
    mi_platform->mi_client->BannerShow();
}

void ZarnAds::BannerHide() {
    mi_platform->mi_client->BannerHide();
}

void ZarnAds::BannerSetGravity(BannerGravity _gravity) {
    mi_platform->mi_client->BannerSetGravity(_gravity);
}

void ZarnAds::BannerSetBackground(bool _isShow) {
    GameTrace::Emit("ad", {{"call", "BannerSetBackground"}, {"on", _isShow}});
    mi_platform->mi_client->BannerSetBackground(_isShow);
}

void ZarnAds::BannerSetBackgroundColor(const engine::Color& _color) {
    mi_platform->mi_client->BannerSetBackgroundColor(ColorText(_color));
}

// A fraction, not pixels: ClientDummy's 0.089 on a screen 1000 pixels high means 89 pixels.
float ZarnAds::BannerGetHeight() {
    return mi_platform->mi_client->BannerGetHeight();
}

// Goes to the client only and leaves m_interstitialPeriodShow alone. Starting sends that stored
// period, so a different one should be set after it.
void ZarnAds::InterstitialSetPeriodShow(int _periodShow) {
    mi_platform->mi_client->InterstitialSetPeriodShow(_periodShow);
}

bool ZarnAds::InterstitialShow(dg_OnInterstitialClosed _onInterstitialClosed) {
    return mi_platform->InterstitialShow(std::move(_onInterstitialClosed));
}

int ZarnAds::RewardGetTimeToShowing() {
    return mi_platform->mi_client->RewardGetTimeToShowing();
}

void ZarnAds::Reward(bool _ignore, dg_OnRewardedNotifier _on, const std::string& _key, const std::string& _value) {
    // The callback, key and value are parked before the request goes out, ready for the answer. A
    // pending callback is replaced without being called. Before Starting there is no notifier, so
    // the callback is dropped while the request still reaches the client.
    if (zarnads::NotifierReward* n = zarnads::NotifierReward::mc_this) {
        n->mDel_onRewardedNotifier = std::move(_on);
        n->m_key = _key;
        n->m_value = _value;
    }
    mi_platform->mi_client->RewardShow(_ignore, _key, _value);
}

void ZarnAds::RewardShow(dg_OnRewardedNotifier _on, const std::string& _key, const std::string& _value) {
    Reward(false, std::move(_on), _key, _value);
}

void ZarnAds::RewardShowIgnore(dg_OnRewardedNotifier _on, const std::string& _key, const std::string& _value) {
    Reward(true, std::move(_on), _key, _value);
}

void ZarnAds::AppQuit() {
    GameTrace::Emit("ad", {{"call", "AppQuit"}});
    mi_platform->mi_client->AppQuit();
}

void ZarnAds::ApplicationPause(bool _paused) {
    mi_platform->mi_client->ApplicationPause(_paused);
}

// ------------------------------------------------------------------ support helpers

bool ZarnSupport::BannerShow() {
    // Traced before the facade is looked up, so the event records the game's request even when
    // adverts were never set up.
    GameTrace::Emit("ad", {{"call", "BannerShow"}});
    if (IZarnAds* ads = ZarnAds::getInstance()) ads->BannerShow();
    // True even without a facade, so the result doesn't tell whether a banner appeared.
    return true;
}

void ZarnSupport::BannerHide() {
    GameTrace::Emit("ad", {{"call", "BannerHide"}});
    if (IZarnAds* ads = ZarnAds::getInstance()) ads->BannerHide();
}

bool ZarnSupport::InterstitialShow(dg_OnInterstitialClosed _onClosed) {
    GameTrace::Emit("ad", {{"call", "InterstitialShow"}});
    IZarnAds* ads = ZarnAds::getInstance();
    // Without a facade the result is false and the callback is never called; the caller must
    // continue on its own.
    return ads && ads->InterstitialShow(std::move(_onClosed));
}

// Without a facade the request vanishes: the callback isn't called and no result reports it.
void ZarnSupport::RewardShow(dg_OnRewardedNotifier _on, const std::string& _key, const std::string& _value) {
    if (IZarnAds* ads = ZarnAds::getInstance()) ads->RewardShow(std::move(_on), _key, _value);
}

void ZarnSupport::RewardShowIgnore(dg_OnRewardedNotifier _on, const std::string& _key, const std::string& _value) {
    if (IZarnAds* ads = ZarnAds::getInstance()) ads->RewardShowIgnore(std::move(_on), _key, _value);
}
