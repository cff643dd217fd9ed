package com.zarnads.zarnplugin.core;

import lhtest.Wire;

// Test double: keeps the registered notifiers so the advert double can answer through them.
public final class NotifierAdUnitType {
    private static NotifierAdUnitType instance = new NotifierAdUnitType();
    public volatile IOnNotifier banner, interstitial, reward;

    public static NotifierAdUnitType getInstance() {
        return instance;
    }

    public static void reset() {
        instance = new NotifierAdUnitType();
    }

    public void AddNotifier_BANNER(IOnNotifier n) {
        Wire.record("AddNotifier_BANNER", n);
        banner = n;
    }

    public void AddNotifier_INTERSTITIAL(IOnNotifier n) {
        Wire.record("AddNotifier_INTERSTITIAL", n);
        interstitial = n;
    }

    public void AddNotifier_REWARD(IOnNotifier n) {
        Wire.record("AddNotifier_REWARD", n);
        reward = n;
    }
}
