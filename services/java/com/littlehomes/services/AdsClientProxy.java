package com.littlehomes.services;

import com.zarnads.zarnplugin.core.IOnClient;

// Carries the advertising plug-in's answers to the game. The number stands for
// the game's client; the natives are registered by the game at start-up.
public final class AdsClientProxy implements IOnClient {
    private final long handle;

    public AdsClientProxy(long handle) {
        this.handle = handle;
    }

    @Override
    public void OnStarting() {
        nativeOnStarting(handle);
    }

    @Override
    public void OnBannerHeight(float height) {
        nativeOnBannerHeight(handle, height);
    }

    @Override
    public void OnInterstitialClosed() {
        nativeOnInterstitialClosed(handle);
    }

    private static native void nativeOnStarting(long handle);
    private static native void nativeOnBannerHeight(long handle, float height);
    private static native void nativeOnInterstitialClosed(long handle);
}
