package com.zarnads.zarnplugin.core;

public interface IOnNotifier {
    void OnLoaded(int network, int price);
    void OnFailedToLoad(int network, int price, String messageError);
    void OnShowing(int network, int price);
    void OnClicked(int network, int price);
    void OnClosed(int network, int price);
    void OnRewarded(int network, int price, boolean isRewardedComplite, String key, String value);
}
