// Static helpers through which the game shows the banner and requests adverts.
#pragma once

#include <functional>

class ZarnSupport {
public:
    using dg_OnInterstitialClosed = std::function<void()>;
    static bool BannerShow();
    static void BannerHide();
    // Asks for an interstitial; the client decides whether one is shown.
    static void InterstitialShow(dg_OnInterstitialClosed _onClosed = nullptr);
};
