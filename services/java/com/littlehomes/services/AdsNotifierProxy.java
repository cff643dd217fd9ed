package com.littlehomes.services;

import com.zarnads.zarnplugin.core.IOnNotifier;

// Carries one kind of advert's events (banner, interstitial or reward) to its notifier in the game.
public final class AdsNotifierProxy implements IOnNotifier {
    private final long handle;

    public AdsNotifierProxy(long handle) {
        this.handle = handle;
    }

    @Override
    public void OnLoaded(int network, int price) {
        nativeOnLoaded(handle, network, price);
    }

    @Override
    public void OnFailedToLoad(int network, int price, String messageError) {
        nativeOnFailedToLoad(handle, network, price, messageError);
    }

    @Override
    public void OnShowing(int network, int price) {
        nativeOnShowing(handle, network, price);
    }

    @Override
    public void OnClicked(int network, int price) {
        nativeOnClicked(handle, network, price);
    }

    @Override
    public void OnClosed(int network, int price) {
        nativeOnClosed(handle, network, price);
    }

    @Override
    public void OnRewarded(int network, int price, boolean isRewardedComplite, String key, String value) {
        nativeOnRewarded(handle, network, price, isRewardedComplite, key, value);
    }

    private static native void nativeOnLoaded(long handle, int network, int price);
    private static native void nativeOnFailedToLoad(long handle, int network, int price, String messageError);
    private static native void nativeOnShowing(long handle, int network, int price);
    private static native void nativeOnClicked(long handle, int network, int price);
    private static native void nativeOnClosed(long handle, int network, int price);
    private static native void nativeOnRewarded(long handle, int network, int price, boolean isRewardedComplite,
                                                String key, String value);
}
