// The Java classes the platform clients speak to, as the plug-ins name them,
// and the application's own classes: the player class that holds the running
// activity and the proxies that carry the plug-ins' answers back.
#pragma once

namespace java {

inline constexpr const char* kPlayerClass = "com/littlehomes/game/GamePlayer";
inline constexpr const char* kActivityClass = "android/app/Activity";

// Variables: a test points one at a class that is not there, as in an application built without it.
inline const char* kAdsPlugin = "com/zarnads/zarnplugin/ZarnAds";
inline constexpr const char* kAdsOnClient = "com/zarnads/zarnplugin/core/IOnClient";
inline constexpr const char* kAdsOnNotifier = "com/zarnads/zarnplugin/core/IOnNotifier";
inline constexpr const char* kAdsNotifierType = "com/zarnads/zarnplugin/core/NotifierAdUnitType";
inline constexpr const char* kAdsClientProxy = "com/littlehomes/services/AdsClientProxy";
inline constexpr const char* kAdsNotifierProxy = "com/littlehomes/services/AdsNotifierProxy";

inline const char* kExtrasPlugin = "com/zarn/extras/ZarnExtra";
inline constexpr const char* kExtrasOnClient = "com/zarn/extras/core/IOnClient";
inline constexpr const char* kExtrasClientProxy = "com/littlehomes/services/ExtrasClientProxy";

}  // namespace java
