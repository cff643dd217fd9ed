#include "services/zarn_ads.h"

#include "base/game_trace.h"
#include "services/zarn_support.h"

bool ZarnAds::Init() {
    if (s_created) return false;
    s_created = true;
    GameTrace::Emit("ad", {{"call", "Init"}});
    return true;
}

void ZarnAds::Starting(dg_OnStarting _onStarting) {
    if (s_started) return;
    s_started = true;
    GameTrace::Emit("ad", {{"call", "Starting"}});
    // The dummy client is ready at once.
    if (_onStarting) _onStarting();
}

void ZarnAds::BannerSetBackground(bool _isShow) {
    GameTrace::Emit("ad", {{"call", "BannerSetBackground"}, {"on", _isShow}});
}

void ZarnAds::Reset() {
    s_created = false;
    s_started = false;
}

bool ZarnSupport::BannerShow() {
    GameTrace::Emit("ad", {{"call", "BannerShow"}});
    return true;
}

void ZarnSupport::BannerHide() {
    GameTrace::Emit("ad", {{"call", "BannerHide"}});
}

void ZarnSupport::InterstitialShow(dg_OnInterstitialClosed) {
    GameTrace::Emit("ad", {{"call", "InterstitialShow"}});
}
