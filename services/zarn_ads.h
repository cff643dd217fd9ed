// The advertising client: a banner and interstitial adverts (rewarded ones
// could be added) through the application's advertising plug-in.
//
// Layers: the facade ZarnAds (one per run) -> zarnads::Platform (one per run:
// the pending callbacks, the ad-unit data) -> a client: zarnads::ClientAndroid,
// which speaks to the Java plug-in over the engine's bridge, or
// zarnads::ClientDummy where there is none (the desktop game). The plug-in's
// answers come on its own threads; the Android client queues them onto the
// frame loop, so every callback here runs on the game's thread.
//
// What the game asks for is traced as "ad" events (Init, Starting,
// BannerSetBackground, BannerShow, BannerHide, InterstitialShow, AppQuit).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/math.h"

enum class StoreType : int { GooglePlay = 0, Huawei = 1, Apple = 2 };
enum class BannerGravity : int { Top = 0, Bottom = 1, TopLeft = 2, TopRight = 3, BottomLeft = 4, BottomRight = 5 };
enum class ContentRating : int { Children = 0, Teen = 1, Adult = 2 };
enum class EAdUnitType : int { _BANNER = 0, _INTERSTITIAL = 1, _REWARD = 2, _ERROR = -99 };
enum class EAdNetworkType : int {
    _CROSS_PROMOTION = 0,
    _EXCHANGE = 1,
    _ZARN_ADVERTISING = 2,
    _ADMOB = 3,
    _FACEBOOK = 4,
    _GLINT_ADS = 5,
    _ERROR = -99
};
enum class EAdUnitPrice : int { _LOW = 0, _MEDIUM = 1, _HIGH = 2 };

using dg_OnStarting = std::function<void()>;
using dg_OnBannerHeight = std::function<void(float _bannerHeight)>;
using dg_OnInterstitialClosed = std::function<void()>;
using dg_OnRewardedNotifier = std::function<void(bool _isFinish, std::string _key, std::string _value)>;

// "#RRGGBB": each channel x 255 truncated, alpha dropped.
std::string ColorText(const engine::Color& c);

// The nine unit ids of a network; this short form has no app id.
struct AdUnitsDataShort {
    std::string m_bannerLow, m_bannerMedium, m_bannerHigh;
    std::string m_interstitialLow, m_interstitialMedium, m_interstitialHigh;
    std::string m_rewardLow, m_rewardMedium, m_rewardHigh;
    virtual ~AdUnitsDataShort() = default;
    virtual std::string AppId() const { return {}; }
};
struct AdUnitsDataFull : AdUnitsDataShort {
    std::string m_AppId;
    std::string AppId() const override { return m_AppId; }
};
struct AdUnitsData {
    AdUnitsDataFull m_admobAds;
    AdUnitsDataShort m_facebookAds;
    AdUnitsDataFull m_glintAds;
    AdUnitsDataShort m_appLovinAds;
};
struct AdUnitsAndroid : AdUnitsData {
    AdUnitsDataShort m_huaweiAds;
    // The ids of the settings' set ("live" or "test").
    static AdUnitsAndroid FromSettings(const char* set);
};
// The test units; only the Android sets are filled on this platform.
struct AdUnitsDummy {
    AdUnitsDataFull m_androidAdmob;
    AdUnitsDataShort m_androidFacebook;
    AdUnitsDataFull m_androidGlintAds;
    AdUnitsDataShort m_androidAppLovin;
    AdUnitsDataShort m_androidHuaweiAds;
    AdUnitsDataFull m_iOSAdmob;
    AdUnitsDataShort m_iOSFacebook;
    AdUnitsDataFull m_iOSGlintAds;
    AdUnitsDataShort m_iOSAppLovin;
    AdUnitsAndroid Android() const;
};

namespace zarnads {

class Notifier;

// The answers a client passes up to the platform (on the game's thread).
class IOnPlatform {
public:
    virtual ~IOnPlatform() = default;
    virtual void OnStarting() = 0;
    virtual void OnBannerHeight(float _fraction) = 0;
    virtual void OnInterstitialClosed() = 0;
};

// What the plug-in object is made with.
struct StartParams {
    bool isClienIDUsing = false;
    bool isShowRequestPermissionPolicy = false;
    std::string yourPolicyLink;
    int language = 0;
    std::string accountId;
    std::string token;
    std::string appId;
    ContentRating contentRating = ContentRating::Children;
    bool isTesting = true;
    StoreType storeType = StoreType::GooglePlay;
};

class IClient {
public:
    virtual ~IClient() = default;
    virtual void ApplicationPause(bool _paused) = 0;
    virtual void ScenarioInit(bool _banner, bool _interstitial, bool _reward) = 0;
    virtual void SetNetworksParams(bool _admob, bool _facebook, bool _glintAds, bool _crossPromotion,
                                   bool _exchange, bool _zarnAdvertising, bool _huAds, bool _appLovin) = 0;
    // `_method` is the wire's name (AddNetworkAdmob, ...).
    virtual void AddNetwork(const char* _method, const AdUnitsDataShort& _units) = 0;
    virtual void CreateBannerXml(bool _startAwake, BannerGravity _gravity, bool _background,
                                 const std::string& _color) = 0;
    virtual void Starting() = 0;
    virtual void BannerShow() = 0;
    virtual void BannerHide() = 0;
    virtual void BannerSetGravity(BannerGravity _gravity) = 0;
    virtual void BannerSetBackground(bool _isShow) = 0;
    virtual void BannerSetBackgroundColor(const std::string& _color) = 0;
    // A fraction of the screen height.
    virtual float BannerGetHeight() = 0;
    virtual void InterstitialSetPeriodShow(int _periodShow) = 0;
    virtual bool InterstitialShow() = 0;
    virtual int RewardGetTimeToShowing() = 0;
    virtual void RewardShow(bool _ignore, const std::string& _key, const std::string& _value) = 0;
    virtual void AppQuit() = 0;
    // Registers the first notifier of a kind with the plug-in.
    virtual void AddNotifier(EAdUnitType _type, Notifier& _notifier) = 0;
    // The ad-unit data the client provides when not testing.
    virtual AdUnitsAndroid AdUnits() = 0;
    virtual bool IsAndroid() const { return false; }
};

// Where there is no plug-in: starts at once, shows nothing.
class ClientDummy : public IClient {
public:
    explicit ClientDummy(IOnPlatform* _platform, AdUnitsDummy _units = {})
        : mi_platform(_platform), m_units(std::move(_units)) {}
    IOnPlatform* mi_platform;
    AdUnitsDummy m_units;

    void ApplicationPause(bool) override {}
    void ScenarioInit(bool, bool, bool) override {}
    void SetNetworksParams(bool, bool, bool, bool, bool, bool, bool, bool) override {}
    void AddNetwork(const char*, const AdUnitsDataShort&) override {}
    void CreateBannerXml(bool, BannerGravity, bool, const std::string&) override {}
    void Starting() override {
        if (mi_platform) mi_platform->OnStarting();
    }
    void BannerShow() override {}
    void BannerHide() override {}
    void BannerSetGravity(BannerGravity) override {}
    void BannerSetBackground(bool) override {}
    void BannerSetBackgroundColor(const std::string&) override {}
    float BannerGetHeight() override { return 0.089f; }
    void InterstitialSetPeriodShow(int) override {}
    bool InterstitialShow() override { return false; }
    int RewardGetTimeToShowing() override { return 0; }
    void RewardShow(bool, const std::string&, const std::string&) override {}
    void AppQuit() override {}
    void AddNotifier(EAdUnitType, Notifier&) override {}
    AdUnitsAndroid AdUnits() override { return m_units.Android(); }
};

// Speaks the plug-in's Java wire. Create() gives nothing (and logs why) when
// there is no JVM or the plug-in's classes are missing from the application.
class ClientAndroid : public IClient {
public:
    static std::unique_ptr<ClientAndroid> Create(IOnPlatform* _platform, const StartParams& _params);
    ~ClientAndroid() override;

    void ApplicationPause(bool _paused) override;
    void ScenarioInit(bool _banner, bool _interstitial, bool _reward) override;
    void SetNetworksParams(bool, bool, bool, bool, bool, bool, bool, bool) override;
    void AddNetwork(const char* _method, const AdUnitsDataShort& _units) override;
    void CreateBannerXml(bool _startAwake, BannerGravity _gravity, bool _background,
                         const std::string& _color) override;
    void Starting() override;
    void BannerShow() override;
    void BannerHide() override;
    void BannerSetGravity(BannerGravity _gravity) override;
    void BannerSetBackground(bool _isShow) override;
    void BannerSetBackgroundColor(const std::string& _color) override;
    float BannerGetHeight() override;
    void InterstitialSetPeriodShow(int _periodShow) override;
    bool InterstitialShow() override;
    int RewardGetTimeToShowing() override;
    void RewardShow(bool _ignore, const std::string& _key, const std::string& _value) override;
    void AppQuit() override;
    void AddNotifier(EAdUnitType _type, Notifier& _notifier) override;
    AdUnitsAndroid AdUnits() override { return AdUnitsAndroid::FromSettings("live"); }
    bool IsAndroid() const override { return true; }

    // Called on the game's thread with the plug-in's answers.
    void OnStarting();
    void OnBannerHeight(float _pixels);
    void OnInterstitialClosed();

    struct Impl;

private:
    ClientAndroid() = default;
    std::unique_ptr<Impl> impl_;
    IOnPlatform* mi_platform = nullptr;
};

// The per-advert events of the plug-in; the base ignores them all.
class Notifier {
public:
    explicit Notifier(EAdUnitType _type) : me_adUnitType(_type) {}
    virtual ~Notifier();
    const EAdUnitType me_adUnitType;
    virtual void OnLoaded(EAdNetworkType, EAdUnitPrice) {}
    virtual void OnFailedToLoad(EAdNetworkType, EAdUnitPrice, const std::string&) {}
    virtual void OnShowing(EAdNetworkType, EAdUnitPrice) {}
    virtual void OnClicked(EAdNetworkType, EAdUnitPrice) {}
    virtual void OnClosed(EAdNetworkType, EAdUnitPrice) {}
    virtual void OnRewarded(EAdNetworkType, EAdUnitPrice, bool, const std::string&, const std::string&) {}
    // The proxy the Android client made for this notifier (0: none).
    int64_t m_handle = 0;
};

class NotifierBanner : public Notifier {
public:
    NotifierBanner();
    ~NotifierBanner() override;
    static inline NotifierBanner* mc_this = nullptr;
};
class NotifierInterstitial : public Notifier {
public:
    NotifierInterstitial();
    ~NotifierInterstitial() override;
    static inline NotifierInterstitial* mc_this = nullptr;
};
class NotifierReward : public Notifier {
public:
    NotifierReward();
    ~NotifierReward() override;
    static inline NotifierReward* mc_this = nullptr;
    dg_OnRewardedNotifier mDel_onRewardedNotifier;
    std::string m_key, m_value;
    void OnClosed(EAdNetworkType, EAdUnitPrice) override;
    void OnRewarded(EAdNetworkType, EAdUnitPrice, bool _isRewardedComplite, const std::string& _key,
                    const std::string& _value) override;

private:
    void Answer(bool _isFinish, const std::string& _key, const std::string& _value);
};

class Platform : public IOnPlatform {
public:
    static Platform& Instance();
    static Platform* Existing();
    std::unique_ptr<IClient> mi_client;
    dg_OnStarting mDel_onStarting;
    dg_OnBannerHeight mDel_onBannerHeight;
    dg_OnInterstitialClosed mDel_onInterstitialClosed;
    static inline AdUnitsAndroid m_adUnitsData;

    // Makes the client once; false when one exists already.
    bool InitPlatform(dg_OnBannerHeight _onBannerHeight, StartParams _params);
    void SetAdUnitData(bool _isTesting, const AdUnitsDummy& _dummy);
    void Starting(dg_OnStarting _onStarting);
    bool InterstitialShow(dg_OnInterstitialClosed _onClosed);

    void OnStarting() override;
    void OnBannerHeight(float _fraction) override;
    void OnInterstitialClosed() override;

    ClientDummy* Dummy() const { return dynamic_cast<ClientDummy*>(mi_client.get()); }
    static void Reset();

private:
    Platform() = default;
    static std::unique_ptr<Platform>& Slot();
};

}  // namespace zarnads

// The template data of the facade.
class Ads {
public:
    virtual ~Ads() = default;
    StoreType m_storeType = StoreType::GooglePlay;
    std::string m_GooglePlay_PackageName;
    std::string m_Huawei_AppID, m_Apple_AppID;
    std::string m_zarnAdsAccountId, m_zarnAdsToken;
    bool m_isTesting = true;
    ContentRating m_contentRating = ContentRating::Children;
    bool m_isClienIDUsing = false, m_isShowRequestPermissionPolicy = false;
    std::string m_yourPolicyLink;
    bool m_isAdmob = true, m_isFacebook = false, m_isGlintAds = false, m_isZarnAdvertising = false,
         m_isCrossPromotion = false, m_isExchange = false, m_isHuAds = false, m_isAppLovin = false;
    bool m_bannerIsUse = true, m_bannerStartAwake = true, m_bannerIsBackgraund = true;
    engine::Color m_bannerBackgraungColor{0.96f, 0.93f, 0.82f, 1};
    BannerGravity m_bannerGravity = BannerGravity::Bottom;
    bool m_interstitialIsUse = true;
    int m_interstitialPeriodShow = 60;
    bool m_rewardIsUse = false;
    bool m_isStart = false;
    zarnads::Platform* mi_platform = nullptr;
    AdUnitsDummy m_adUnitsDummy;
};

class IZarnAds {
public:
    virtual ~IZarnAds() = default;
    virtual StoreType GetStoreType() = 0;
    virtual std::string GetGoogleAppID() = 0;
    virtual std::string GetHuaweiAppID() = 0;
    virtual std::string GetAppleAppID() = 0;
    virtual void Starting(dg_OnStarting _onStarting) = 0;
    virtual void BannerShow() = 0;
    virtual void BannerHide() = 0;
    virtual void BannerSetGravity(BannerGravity _gravity) = 0;
    virtual void BannerSetBackground(bool _isShow) = 0;
    virtual void BannerSetBackgroundColor(const engine::Color& _color) = 0;
    virtual float BannerGetHeight() = 0;
    virtual void InterstitialSetPeriodShow(int _periodShow) = 0;
    virtual bool InterstitialShow(dg_OnInterstitialClosed _onInterstitialClosed) = 0;
    virtual int RewardGetTimeToShowing() = 0;
    virtual void RewardShow(dg_OnRewardedNotifier _on, const std::string& _key, const std::string& _value) = 0;
    virtual void RewardShowIgnore(dg_OnRewardedNotifier _on, const std::string& _key,
                                  const std::string& _value) = 0;
    virtual void AppQuit() = 0;
    virtual void ApplicationPause(bool _paused) = 0;
};

class ZarnAds : public Ads, public IZarnAds {
public:
    // Makes the facade and its client once per run; false when it exists already.
    static bool Init();
    static bool Init(dg_OnBannerHeight _onBannerHeight);
    static IZarnAds* getInstance();
    static ZarnAds* Concrete();
    static bool Exists() { return mi_zarnAds != nullptr; }
    // Forgets the facade, the platform and their notifiers (a fresh run, for tests).
    static void Reset();
    // The facade's template data from the settings (ids, account, links, period).
    void ApplySettings();

    StoreType GetStoreType() override { return m_storeType; }
    std::string GetGoogleAppID() override;
    std::string GetHuaweiAppID() override { return m_Huawei_AppID; }
    std::string GetAppleAppID() override { return m_Apple_AppID; }
    void Starting(dg_OnStarting _onStarting) override;
    void BannerShow() override;
    void BannerHide() override;
    void BannerSetGravity(BannerGravity _gravity) override;
    void BannerSetBackground(bool _isShow) override;
    void BannerSetBackgroundColor(const engine::Color& _color) override;
    float BannerGetHeight() override;
    void InterstitialSetPeriodShow(int _periodShow) override;
    bool InterstitialShow(dg_OnInterstitialClosed _onInterstitialClosed) override;
    int RewardGetTimeToShowing() override;
    void RewardShow(dg_OnRewardedNotifier _on, const std::string& _key, const std::string& _value) override;
    void RewardShowIgnore(dg_OnRewardedNotifier _on, const std::string& _key, const std::string& _value) override;
    void AppQuit() override;
    void ApplicationPause(bool _paused) override;

    // The app id the plug-in is made with.
    std::string StartAppId() const;

private:
    bool InitLocal(dg_OnBannerHeight _onBannerHeight);
    void SetNotifier();
    void Reward(bool _ignore, dg_OnRewardedNotifier _on, const std::string& _key, const std::string& _value);
    std::unique_ptr<zarnads::NotifierBanner> m_notifierBanner;
    std::unique_ptr<zarnads::NotifierInterstitial> m_notifierInterstitial;
    std::unique_ptr<zarnads::NotifierReward> m_notifierReward;
    static inline std::unique_ptr<ZarnAds> mi_zarnAds;
};
