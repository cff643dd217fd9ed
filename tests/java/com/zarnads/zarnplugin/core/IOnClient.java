package com.zarnads.zarnplugin.core;

public interface IOnClient {
    void OnStarting();
    void OnBannerHeight(float height);
    void OnInterstitialClosed();
}
