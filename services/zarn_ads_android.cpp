// The advertising client over the Java bridge. The plug-in calls the proxies
// on its own threads; each answer is queued onto the frame loop and finds its
// client by number, so an answer for a client that is gone is dropped.
#include "services/zarn_ads.h"

#include "engine/bridge/handles.h"
#include "engine/bridge/jni_bridge.h"
#include "engine/bridge/main_thread.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "services/java_names.h"

namespace zarnads {

namespace jni = engine::jni;

// What the client holds of the Java side: the plug-in object that its calls go to, the callback
// object given to that plug-in, and the number by which callbacks find this client. Java gets the
// number and not a pointer, so a late answer can't reach freed memory.
struct ClientAndroid::Impl {
    jni::Ref sdk;
    jni::Ref proxy;
    int64_t handle = 0;
    // Grows in step with notifierHandles: AddNotifier pushes to both or to neither, so equal
    // indexes belong to the same notifier.
    std::vector<jni::Ref> notifierProxies;
    std::vector<int64_t> notifierHandles;
};

#if LH_HAVE_JNI

namespace {

using Clients = engine::Handles<ClientAndroid>;
using Notifiers = engine::Handles<Notifier>;

// Runs f with the client numbered h on the frame loop. Find is called inside the posted function,
// not before it, because the client may be destroyed between the Java call and the frame that runs
// it. Everything is captured by value, since the native call has returned by then.
template <class F>
void OnClient(jlong h, F f) {
    engine::MainThread::Post([h, f] {
        if (ClientAndroid* c = Clients::Find(h)) f(*c);
    });
}
// The same hand-over for notifiers, which have their own number table; a client's number means
// nothing here.
template <class F>
void OnNotifier(jlong h, F f) {
    engine::MainThread::Post([h, f] {
        if (Notifier* n = Notifiers::Find(h)) f(*n);
    });
}

void JNICALL NativeOnStarting(JNIEnv*, jclass, jlong h) {
    OnClient(h, [](ClientAndroid& c) { c.OnStarting(); });
}
void JNICALL NativeOnBannerHeight(JNIEnv*, jclass, jlong h, jfloat px) {
    OnClient(h, [px](ClientAndroid& c) { c.OnBannerHeight(px); });
}
void JNICALL NativeOnInterstitialClosed(JNIEnv*, jclass, jlong h) {
    OnClient(h, [](ClientAndroid& c) { c.OnInterstitialClosed(); });
}

// Java sends the enums as plain ints and these casts check no range, so the numbering must be the
// same on both sides.
EAdNetworkType Net(jint n) { return static_cast<EAdNetworkType>(n); }
EAdUnitPrice Price(jint p) { return static_cast<EAdUnitPrice>(p); }

void JNICALL NativeOnLoaded(JNIEnv*, jclass, jlong h, jint net, jint price) {
    OnNotifier(h, [net, price](Notifier& n) { n.OnLoaded(Net(net), Price(price)); });
}
void JNICALL NativeOnFailedToLoad(JNIEnv* env, jclass, jlong h, jint net, jint price, jstring msg) {
    // The text is copied before posting: a jstring argument is a local reference, valid only on
    // this thread and until this call returns, while the posted function runs later.
    std::string text = jni::ToString(env, msg);
    OnNotifier(h, [net, price, text](Notifier& n) { n.OnFailedToLoad(Net(net), Price(price), text); });
}
void JNICALL NativeOnShowing(JNIEnv*, jclass, jlong h, jint net, jint price) {
    OnNotifier(h, [net, price](Notifier& n) { n.OnShowing(Net(net), Price(price)); });
}
void JNICALL NativeOnClicked(JNIEnv*, jclass, jlong h, jint net, jint price) {
    OnNotifier(h, [net, price](Notifier& n) { n.OnClicked(Net(net), Price(price)); });
}
void JNICALL NativeOnClosed(JNIEnv*, jclass, jlong h, jint net, jint price) {
    OnNotifier(h, [net, price](Notifier& n) { n.OnClosed(Net(net), Price(price)); });
}
void JNICALL NativeOnRewarded(JNIEnv* env, jclass, jlong h, jint net, jint price, jboolean done, jstring key,
                              jstring value) {
    // Both strings are copied out now for the same reason as in NativeOnFailedToLoad.
    std::string k = jni::ToString(env, key), v = jni::ToString(env, value);
    const bool complete = done == JNI_TRUE;
    OnNotifier(h, [net, price, complete, k, v](Notifier& n) { n.OnRewarded(Net(net), Price(price), complete, k, v); });
}

bool RegisterProxies() {
    const bool client = jni::RegisterNatives(
        java::kAdsClientProxy,
        {{"nativeOnStarting", "(J)V", reinterpret_cast<void*>(&NativeOnStarting)},
         {"nativeOnBannerHeight", "(JF)V", reinterpret_cast<void*>(&NativeOnBannerHeight)},
         {"nativeOnInterstitialClosed", "(J)V", reinterpret_cast<void*>(&NativeOnInterstitialClosed)}});
    const bool notifier = jni::RegisterNatives(
        java::kAdsNotifierProxy,
        {{"nativeOnLoaded", "(JII)V", reinterpret_cast<void*>(&NativeOnLoaded)},
         {"nativeOnFailedToLoad", "(JIILjava/lang/String;)V", reinterpret_cast<void*>(&NativeOnFailedToLoad)},
         {"nativeOnShowing", "(JII)V", reinterpret_cast<void*>(&NativeOnShowing)},
         {"nativeOnClicked", "(JII)V", reinterpret_cast<void*>(&NativeOnClicked)},
         {"nativeOnClosed", "(JII)V", reinterpret_cast<void*>(&NativeOnClosed)},
         {"nativeOnRewarded", "(JIIZLjava/lang/String;Ljava/lang/String;)V",
          reinterpret_cast<void*>(&NativeOnRewarded)}});
    // Both results are stored first, so the notifier class is registered even when the client
    // class failed; one failure still makes the whole call fail.
    return client && notifier;
}

// Gives the ending of the Java method name that AddNotifier calls, so these strings are part of
// the Java interface: _REWARD leads to "AddNotifier_REWARD". A value outside the three cases leads
// to "AddNotifier_ERROR".
const char* UnitTypeName(EAdUnitType t) {
    switch (t) {
        case EAdUnitType::_BANNER: return "_BANNER";
        case EAdUnitType::_INTERSTITIAL: return "_INTERSTITIAL";
        case EAdUnitType::_REWARD: return "_REWARD";
        default: return "_ERROR";
    }
}

}  // namespace

// Makes the client in steps that each need the one before: classes and natives, activity, number,
// callback proxy, then the plug-in object. Any failure gives nullptr, so a client that is returned
// has both impl_ and a usable sdk, which the calls below rely on without checking.
std::unique_ptr<ClientAndroid> ClientAndroid::Create(IOnPlatform* _platform, const StartParams& p) {
    // The order matters: || stops at the first failure, so the natives are registered only once
    // Java and the classes tested here were found.
    if (!jni::Available() || !jni::HasClass(java::kAdsPlugin) || !jni::HasClass(java::kAdsClientProxy) ||
        !RegisterProxies())
        return nullptr;
    jni::Ref activity = jni::GetStaticObjectField(java::kPlayerClass, "currentActivity", java::kActivityClass);
    if (!activity) return nullptr;
    std::unique_ptr<ClientAndroid> c(new ClientAndroid());
    c->mi_platform = _platform;
    c->impl_ = std::make_unique<Impl>();
    Impl& im = *c->impl_;
    // The number comes before the proxy because the proxy's constructor takes it. From here on, an
    // early return destroys c, and the destructor takes the number out of the table again.
    im.handle = Clients::Add(c.get());
    im.proxy = jni::New(java::kAdsClientProxy, {im.handle});
    if (!im.proxy) return nullptr;
    // The arguments are positional and must follow the Java constructor's parameters. The two
    // objects are passed with the type the parameter is declared as, so the proxy goes as the
    // callback interface and not as its own class. Enums go as ints.
    im.sdk = jni::New(java::kAdsPlugin,
                      {jni::Object{activity.get(), java::kActivityClass}, jni::Object{im.proxy.get(), java::kAdsOnClient},
                       p.isClienIDUsing, p.isShowRequestPermissionPolicy, p.yourPolicyLink, p.language, p.accountId,
                       p.token, p.appId, static_cast<int>(p.contentRating), p.isTesting, static_cast<int>(p.storeType)});
    if (!im.sdk) return nullptr;
    return c;
}

// Takes the numbers out before impl_ and its references are destroyed, so answers already queued
// on the frame loop find nothing. The notifiers themselves belong to others and are not deleted
// here.
ClientAndroid::~ClientAndroid() {
    if (!impl_) return;
    Clients::Remove(impl_->handle);
    for (int64_t h : impl_->notifierHandles) Notifiers::Remove(h);
}

// This and the calls below find the Java method by its name, so a string here can't be changed
// without changing the plug-in too.
void ClientAndroid::ApplicationPause(bool _paused) { jni::CallVoid(impl_->sdk.get(), "ApplicationPause", {_paused}); }
void ClientAndroid::ScenarioInit(bool _banner, bool _interstitial, bool _reward) {
    jni::CallVoid(impl_->sdk.get(), "ScenarioInit", {_banner, _interstitial, _reward});
}
void ClientAndroid::SetNetworksParams(bool a, bool b, bool c, bool d, bool e, bool f, bool g, bool h) {
    jni::CallVoid(impl_->sdk.get(), "SetNetworksParams", {a, b, c, d, e, f, g, h});
}
// The caller names the Java method, and the same ten values go to whichever it is. Their order is
// fixed: the application id, then low, medium and high for banner, interstitial and reward.
void ClientAndroid::AddNetwork(const char* _method, const AdUnitsDataShort& u) {
    jni::CallVoid(impl_->sdk.get(), _method,
                  {u.AppId(), u.m_bannerLow, u.m_bannerMedium, u.m_bannerHigh, u.m_interstitialLow,
                   u.m_interstitialMedium, u.m_interstitialHigh, u.m_rewardLow, u.m_rewardMedium, u.m_rewardHigh});
}
void ClientAndroid::CreateBannerXml(bool _startAwake, BannerGravity _gravity, bool _background,
                                    const std::string& _color) {
    jni::CallVoid(impl_->sdk.get(), "CreateBannerXml", {_startAwake, static_cast<int>(_gravity), _background, _color});
}
void ClientAndroid::Starting() { jni::CallVoid(impl_->sdk.get(), "Starting"); }
void ClientAndroid::BannerShow() { jni::CallVoid(impl_->sdk.get(), "BannerShow"); }
void ClientAndroid::BannerHide() { jni::CallVoid(impl_->sdk.get(), "BannerHide"); }
void ClientAndroid::BannerSetGravity(BannerGravity _gravity) {
    jni::CallVoid(impl_->sdk.get(), "BannerSetGravity", {static_cast<int>(_gravity)});
}
void ClientAndroid::BannerSetBackground(bool _isShow) {
    jni::CallVoid(impl_->sdk.get(), "BannerSetBackground", {_isShow});
}
void ClientAndroid::BannerSetBackgroundColor(const std::string& _color) {
    jni::CallVoid(impl_->sdk.get(), "BannerSetBackgroundColor", {_color});
}

namespace {
// Turns pixels into a share of the device height: 150 pixels on a height of 1500 give 0.1. With no
// current world, or a height of zero, the answer is 0 and nothing is divided.
float ScreenFraction(float pixels) {
    engine::World* w = engine::World::Current();
    const int h = w ? w->services().DeviceHeight() : 0;
    return h > 0 ? pixels / static_cast<float>(h) : 0.0f;
}
}  // namespace

// A call that yields no value counts as a banner of height 0.
float ClientAndroid::BannerGetHeight() {
    return ScreenFraction(jni::CallFloat(impl_->sdk.get(), "BannerGetHeight").value_or(0.0f));
}
void ClientAndroid::InterstitialSetPeriodShow(int _periodShow) {
    jni::CallVoid(impl_->sdk.get(), "InterstitialSetPeriodShow", {_periodShow});
}
// No answer from Java counts as no advert shown, so the caller doesn't wait for a closing that
// won't come.
bool ClientAndroid::InterstitialShow() {
    return jni::CallBool(impl_->sdk.get(), "InterstitialShow").value_or(false);
}
int ClientAndroid::RewardGetTimeToShowing() {
    return jni::CallInt(impl_->sdk.get(), "RewardGetTimeToShowing").value_or(0);
}
void ClientAndroid::RewardShow(bool _ignore, const std::string& _key, const std::string& _value) {
    jni::CallVoid(impl_->sdk.get(), "RewardShow", {_ignore, _key, _value});
}
void ClientAndroid::AppQuit() { jni::CallVoid(impl_->sdk.get(), "AppQuit"); }

// Connects a notifier to the plug-in's registry for one kind of advert. The number table keeps a
// plain pointer to _notifier, so the number has to be removed before the notifier is destroyed.
void ClientAndroid::AddNotifier(EAdUnitType _type, Notifier& _notifier) {
    const int64_t h = Notifiers::Add(&_notifier);
    jni::Ref proxy = jni::New(java::kAdsNotifierProxy, {h});
    jni::Ref registry = jni::CallStaticObject(java::kAdsNotifierType, "getInstance", java::kAdsNotifierType);
    // With either object missing, the number is taken back and m_handle stays as it was, so a
    // failed call leaves no entry behind.
    if (!proxy || !registry) {
        Notifiers::Remove(h);
        return;
    }
    jni::CallVoid(registry.get(), std::string("AddNotifier") + UnitTypeName(_type),
                  {jni::Object{proxy.get(), java::kAdsOnNotifier}});
    _notifier.m_handle = h;
    // Kept so that the destructor can remove the number; the proxy is kept beside it for as long
    // as the client lives.
    impl_->notifierHandles.push_back(h);
    impl_->notifierProxies.push_back(std::move(proxy));
}

// This and the two answers below arrive through OnClient, so they run on the frame loop; without a
// platform they are ignored.
void ClientAndroid::OnStarting() {
    if (mi_platform) mi_platform->OnStarting();
}
// Java reports pixels; the platform gets the same share of the height that BannerGetHeight
// returns.
void ClientAndroid::OnBannerHeight(float _pixels) {
    if (mi_platform) mi_platform->OnBannerHeight(ScreenFraction(_pixels));
}
void ClientAndroid::OnInterstitialClosed() {
    if (mi_platform) mi_platform->OnInterstitialClosed();
}

#else  // no Java here: the platform uses the dummy client

// Always nullptr, so no client comes from here, and the empty bodies below are there for the class
// to link.
std::unique_ptr<ClientAndroid> ClientAndroid::Create(IOnPlatform*, const StartParams&) { return nullptr; }
// Defined here and not in the class because destroying impl_ needs the complete Impl, which this
// file defines.
ClientAndroid::~ClientAndroid() = default;
void ClientAndroid::ApplicationPause(bool) {}
void ClientAndroid::ScenarioInit(bool, bool, bool) {}
void ClientAndroid::SetNetworksParams(bool, bool, bool, bool, bool, bool, bool, bool) {}
void ClientAndroid::AddNetwork(const char*, const AdUnitsDataShort&) {}
void ClientAndroid::CreateBannerXml(bool, BannerGravity, bool, const std::string&) {}
void ClientAndroid::Starting() {}
void ClientAndroid::BannerShow() {}
void ClientAndroid::BannerHide() {}
void ClientAndroid::BannerSetGravity(BannerGravity) {}
void ClientAndroid::BannerSetBackground(bool) {}
void ClientAndroid::BannerSetBackgroundColor(const std::string&) {}
// The results in this half are the same as the fallbacks used above when Java gives no value.
float ClientAndroid::BannerGetHeight() { return 0; }
void ClientAndroid::InterstitialSetPeriodShow(int) {}
bool ClientAndroid::InterstitialShow() { return false; }
int ClientAndroid::RewardGetTimeToShowing() { return 0; }
void ClientAndroid::RewardShow(bool, const std::string&, const std::string&) {}
void ClientAndroid::AppQuit() {}
void ClientAndroid::AddNotifier(EAdUnitType, Notifier&) {}
void ClientAndroid::OnStarting() {}
void ClientAndroid::OnBannerHeight(float) {}
void ClientAndroid::OnInterstitialClosed() {}

#endif

}  // namespace zarnads
