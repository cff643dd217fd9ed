// Static helpers through which the game shows the banner and requests adverts.
#pragma once

#include <string>

#include "services/zarn_ads.h"

class ZarnSupport {
public:
    using dg_OnInterstitialClosed = ::dg_OnInterstitialClosed;
    // Always true: the banner is the plug-in's to show or not.
    static bool BannerShow();
    static void BannerHide();
    // Asks for an interstitial; true when the plug-in shows one.
    static bool InterstitialShow(dg_OnInterstitialClosed _onClosed = nullptr);
    static void RewardShow(dg_OnRewardedNotifier _on, const std::string& _key, const std::string& _value);
    static void RewardShowIgnore(dg_OnRewardedNotifier _on, const std::string& _key, const std::string& _value);
};
