/*
 * Turns requests for rating, links, dialogs and quitting into client calls and brings the answers
 * back to the waiting callbacks. A request passes from the facade to the one Platform, which
 * stores the callback and then asks its client; the answer returns through the On... methods,
 * which empty the slot before calling. Link texts are built by free functions that prefer the ids
 * of the advertising client and are opened through the current world. Init has to run before the
 * facade is used, and the platform itself is built on first use.
 */
#include "services/platform_extras.h"

#include <cstdio>
#include <string_view>

#include "base/game_trace.h"
#include "engine/bridge/jni_bridge.h"
#include "engine/bridge/main_thread.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "services/device_language.h"
#include "services/service_settings.h"
#include "services/zarn_ads.h"

namespace {

engine::World* CurrentWorld() {
    return engine::World::Current();
}

// An explicit id wins; otherwise the running application's identifier is used, and without a world
// the result is empty.
std::string AppId(const ExtrasLinks& links) {
    if (!links.googleAppId.empty()) return links.googleAppId;
    engine::World* w = CurrentWorld();
    return w ? w->services().ApplicationIdentifier() : std::string();
}

void OpenLink(const std::string& url) {
    GameTrace::Emit("link", {{"url", url}});
    if (engine::World* w = CurrentWorld()) w->services().OpenURL(url);
}

}  // namespace

// Works byte by byte on the UTF-8 text: letters, digits and - _ . ~ stay, and the rest becomes %
// plus two hex digits, so "a b" gives "a%20b" and "é" gives "%C3%A9". The loop variable is
// unsigned because a negative char would print as more than two digits.
std::string PercentEncode(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            // Room for the percent sign, two digits and the closing zero.
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            out += buf;
        }
    }
    return out;
}

// Once the advertising client exists its values replace `fallback` entirely, even when an id is
// empty; an empty Google id is then filled in by AppId.
ExtrasLinks LinksNow(const ExtrasLinks& fallback) {
    IZarnAds* ads = ZarnAds::getInstance();
    if (!ads) return fallback;
    ExtrasLinks l;
    l.storeType = ads->GetStoreType() == StoreType::Huawei ? EStoreType::Huawei : EStoreType::Google;
    l.googleAppId = ads->GetGoogleAppID();
    l.huaweiAppId = ads->GetHuaweiAppID();
    return l;
}

std::string ExtrasRateUrl(const ExtrasLinks& links) {
    // The Huawei id goes in as it is, with no fall back to the application identifier.
    if (links.storeType == EStoreType::Huawei)
        return "https://appgallery.huawei.com/marketshare/app/C" + PercentEncode(links.huaweiAppId);
    return "market://details?id=" + PercentEncode(AppId(links));
}

// The site address is put in unencoded because it carries the scheme and slashes; only the id is
// encoded.
std::string ExtrasSiteUrl(const std::string& _urlYourSite, const std::string& googleAppId) {
    return _urlYourSite + "/game/" + PercentEncode(googleAppId);
}

// The colon is encoded too: "My Studio" gives q=pub%3AMy%20Studio.
std::string ExtrasMoreGamesUrl(const std::string& _developerName) {
    return "market://search?q=" + PercentEncode("pub:" + _developerName);
}

// ------------------------------------------------------------------ the stand-in client

void ClientDummy::ShowRateDialog() {
    if (mi_onPlatform) mi_onPlatform->OnRateDialogResult(rateAnswer);
}

std::string ClientDummy::GetUrlRate() {
    return ExtrasRateUrl(LinksNow(links));
}

std::string ClientDummy::GetUrlSite(const std::string& _urlYourSite) {
    return ExtrasSiteUrl(_urlYourSite, AppId(LinksNow(links)));
}

// Defined here rather than with the other Android methods because AppId is local to this file.
std::string ClientAndroid::GetUrlSite(const std::string& _urlYourSite) {
    return ExtrasSiteUrl(_urlYourSite, AppId(LinksNow({})));
}

std::string ClientDummy::GetUrlMoreGames(const std::string& _developerName) {
    return ExtrasMoreGamesUrl(_developerName);
}

void ClientDummy::AppTryQuit(int) {
    if (mi_onPlatform) mi_onPlatform->OnAppTryQuit(quitAnswer);
}

// ------------------------------------------------------------------ platform

std::unique_ptr<Platform>& Platform::Slot() {
    static std::unique_ptr<Platform> slot;
    return slot;
}

Platform& Platform::Instance() {
    auto& slot = Slot();
    if (!slot) slot.reset(new Platform());
    return *slot;
}

Platform::Platform() {
    // The pump goes in before a client exists, since the Java client posts its answers to the main
    // thread queue.
    if (engine::World* w = CurrentWorld()) engine::MainThreadPump::Install(*w);
    if (engine::jni::Available()) {
        mi_client = ClientAndroid::Create(this);
        if (!mi_client) engine::Log::Error("extras plug-in not available: rate, dialogs and quit use the stand-in");
    }
    // Reached both without Java and after a failed Create, so mi_client is set whenever the
    // constructor completes and the other methods call it unchecked.
    if (!mi_client) {
        auto client = std::make_unique<ClientDummy>();
        client->mi_onPlatform = this;
        mi_client = std::move(client);
    }
}

// The platform goes first, taking its client with it, and the queue is cleared afterwards.
void Platform::Reset() {
    Slot().reset();
    engine::MainThread::Clear();
}

// One dialog at a time; one that never got its answer is given up after a while
// instead of keeping every later dialog out for the rest of the run.
bool Platform::DialogBusy() {
    // A dialog shown with an empty callback leaves nothing pending, so it does not hold back the
    // next one.
    if (!mDel_onPopups) return false;
    // The steady clock ignores changes of the device time. With a patience of 30 seconds, a dialog
    // asked 29 seconds ago still blocks, and one asked 30 seconds ago does not.
    if (Clock::now() - m_popupsAsked < kDialogPatience) return true;
    engine::Log::Warning("a dialog got no answer: it is given up");
    mDel_onPopups = nullptr;
    return false;
}

void Platform::ShowRate(dg_onRateDialog _onRateDialog) {
    mDel_onRateDialog = std::move(_onRateDialog);
    mi_client->ShowRateDialog();
}

void Platform::ShowSite(const std::string& _urlYourSite) {
    OpenLink(mi_client->GetUrlSite(_urlYourSite));
}

void Platform::ShowMoreGames(const std::string& _developerName) {
    OpenLink(mi_client->GetUrlMoreGames(_developerName));
}

void Platform::PopupsShow(dg_OnPopups _onPopups, const std::string& _title, const std::string& _mess,
                          const std::string& _butYes) {
    // While another dialog is pending the new request is dropped: nothing is shown and its
    // callback is not called.
    if (DialogBusy()) return;
    mDel_onPopups = std::move(_onPopups);
    m_popupsAsked = Clock::now();
    mi_client->PopupsShow(_title, _mess, _butYes);
}

void Platform::PopupsShow(dg_OnPopups _onPopups, const std::string& _title, const std::string& _mess,
                          const std::string& _butYes, const std::string& _butNo) {
    if (DialogBusy()) return;
    mDel_onPopups = std::move(_onPopups);
    m_popupsAsked = Clock::now();
    mi_client->PopupsShow(_title, _mess, _butYes, _butNo);
}

void Platform::PopupsShow(dg_OnPopups _onPopups, const std::string& _title, const std::string& _mess,
                          const std::string& _butYes, const std::string& _butNo,
                          const std::string& _butLaiter) {
    if (DialogBusy()) return;
    mDel_onPopups = std::move(_onPopups);
    m_popupsAsked = Clock::now();
    mi_client->PopupsShow(_title, _mess, _butYes, _butNo, _butLaiter);
}

void Platform::CheckPermissionCamera(dg_OnCheckPermissionCamera _onCheck) {
    mDel_onCheckPermissionCamera = std::move(_onCheck);
    mi_client->CheckPermissionCamera();
}

void Platform::AppTryQuit() {
    const int language = DeviceLanguageCode();
    try {
        mi_client->AppTryQuit(language);
    } catch (const std::exception& e) {
        // A question that cannot be asked counts as a yes.
        engine::Log::Warning(std::string("quit question could not be asked: ") + e.what());
        OnAppTryQuit(EButtonResponse::_YES);
    }
}

void Platform::OnRateDialogResult(int _rateValue) {
    // A value of 5 sends the analytics and opens the store page, 3 sends the analytics only, and
    // 99 does neither. The callback gets the value in all three cases.
    if (_rateValue <= 98) {
        mi_client->SendRateDialogAnalitics();
        if (_rateValue > 3) OpenLink(mi_client->GetUrlRate());
    }
    // Taken out first: the callback may open the dialog again.
    dg_onRateDialog cb = std::move(mDel_onRateDialog);
    mDel_onRateDialog = nullptr;
    if (cb) cb(_rateValue);
}

void Platform::OnPopupsResponse(EButtonResponse _eButtonResponse) {
    dg_OnPopups cb = std::move(mDel_onPopups);
    // A moved-from std::function has no guaranteed state, so it is emptied explicitly; DialogBusy
    // reads this slot to decide whether a dialog is pending.
    mDel_onPopups = nullptr;
    if (cb) cb(_eButtonResponse);
}

void Platform::OnCheckPermissionCamera(EButtonResponse _eButtonResponse) {
    dg_OnCheckPermissionCamera cb = std::move(mDel_onCheckPermissionCamera);
    mDel_onCheckPermissionCamera = nullptr;
    if (cb) cb(_eButtonResponse);
}

void Platform::OnAppTryQuit(EButtonResponse _eButtonResponse) {
    ZarnExtra::OnAppTryQuit(_eButtonResponse);
}

// ------------------------------------------------------------------ facade

bool ZarnExtra::Init() {
    if (mi_zarnExtra) return false;
    mi_zarnExtra = std::make_unique<ZarnExtra>();
    // Both settings are copied once, so a later change to them does not reach an existing facade.
    mi_zarnExtra->m_urlYourSite = ServiceSettings::Current().Get("extras.site");
    mi_zarnExtra->m_developerName = ServiceSettings::Current().Get("extras.developer");
    mi_zarnExtra->mi_platform = &Platform::Instance();
    engine::Log::Warning("Create _ZarnExtra ...");
    return true;
}

IZarnExtra* ZarnExtra::getInstance() {
    return mi_zarnExtra.get();
}

ZarnExtra* ZarnExtra::Concrete() {
    return mi_zarnExtra.get();
}

void ZarnExtra::OnAppTryQuit(EButtonResponse _eButtonResponse) {
    // No, later, escape and any unknown value all count as playing on.
    if (_eButtonResponse != EButtonResponse::_YES) {
        engine::Log::Error("pressed the button Continue");
        return;
    }
    if (IZarnAds* ads = ZarnAds::getInstance()) ads->AppQuit();
    GameTrace::Emit("quit");
    if (engine::World* w = CurrentWorld()) w->services().Quit();
}

void ZarnExtra::Reset() {
    // The facade holds a plain pointer to the platform, so it is dropped before the platform is
    // destroyed.
    mi_zarnExtra.reset();
    Platform::Reset();
}
