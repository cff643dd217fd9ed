package com.zarnads.zarnplugin;

import android.app.Activity;
import com.zarnads.zarnplugin.core.IOnClient;
import com.zarnads.zarnplugin.core.IOnNotifier;
import com.zarnads.zarnplugin.core.NotifierAdUnitType;
import lhtest.Wire;

// Test double of the advertising plug-in: records every call and answers from threads of its own.
public final class ZarnAds {
    private final IOnClient client;

    public ZarnAds(Activity activity, IOnClient client, boolean isClienIDUsing, boolean isShowRequestPermissionPolicy,
                   String yourPolicyLink, int language, String accountId, String token, String appId,
                   int contentRating, boolean isTesting, int storeType) {
        this.client = client;
        Wire.record("ZarnAds", activity, client, isClienIDUsing, isShowRequestPermissionPolicy, yourPolicyLink,
                    language, accountId, token, appId, contentRating, isTesting, storeType);
    }

    public void ApplicationPause(boolean paused) { Wire.record("ApplicationPause", paused); }
    public void ScenarioInit(boolean banner, boolean interstitial, boolean reward) {
        Wire.record("ScenarioInit", banner, interstitial, reward);
    }
    public void SetNetworksParams(boolean admob, boolean facebook, boolean glint, boolean cross, boolean exchange,
                                  boolean own, boolean huawei, boolean appLovin) {
        Wire.record("SetNetworksParams", admob, facebook, glint, cross, exchange, own, huawei, appLovin);
    }
    private void network(String name, String... ids) { Wire.record(name, (Object[]) ids); }
    public void AddNetworkAdmob(String a, String b, String c, String d, String e, String f, String g, String h,
                                String i, String j) { network("AddNetworkAdmob", a, b, c, d, e, f, g, h, i, j); }
    public void AddNetworkFacebook(String a, String b, String c, String d, String e, String f, String g, String h,
                                   String i, String j) { network("AddNetworkFacebook", a, b, c, d, e, f, g, h, i, j); }
    public void AddNetworkGlintAds(String a, String b, String c, String d, String e, String f, String g, String h,
                                   String i, String j) { network("AddNetworkGlintAds", a, b, c, d, e, f, g, h, i, j); }
    public void AddNetworkAppLovin(String a, String b, String c, String d, String e, String f, String g, String h,
                                   String i, String j) { network("AddNetworkAppLovin", a, b, c, d, e, f, g, h, i, j); }
    public void AddNetworkHuAds(String a, String b, String c, String d, String e, String f, String g, String h,
                                String i, String j) { network("AddNetworkHuAds", a, b, c, d, e, f, g, h, i, j); }
    public void CreateBannerXml(boolean startAwake, int gravity, boolean background, String color) {
        Wire.record("CreateBannerXml", startAwake, gravity, background, color);
    }

    public void Starting() {
        Wire.record("Starting");
        final float px = Wire.num("bannerPx", 90);
        Wire.answer(() -> {
            client.OnStarting();
            client.OnBannerHeight(px);
        });
    }

    public void BannerShow() { Wire.record("BannerShow"); }
    public void BannerHide() { Wire.record("BannerHide"); }
    public void BannerSetGravity(int gravity) { Wire.record("BannerSetGravity", gravity); }
    public void BannerSetBackground(boolean on) { Wire.record("BannerSetBackground", on); }
    public void BannerSetBackgroundColor(String color) { Wire.record("BannerSetBackgroundColor", color); }
    public float BannerGetHeight() {
        Wire.record("BannerGetHeight");
        return Wire.num("bannerPx", 90);
    }
    public void InterstitialSetPeriodShow(int period) { Wire.record("InterstitialSetPeriodShow", period); }

    public boolean InterstitialShow() {
        Wire.record("InterstitialShow");
        if (Wire.num("interstitial", 0) == 0) return false;
        Wire.answer(client::OnInterstitialClosed);
        return true;
    }

    public int RewardGetTimeToShowing() {
        Wire.record("RewardGetTimeToShowing");
        return Wire.num("rewardWait", 0);
    }

    // Rewards and then closes, as an advert watched to its end does.
    public void RewardShow(boolean ignore, String key, String value) {
        Wire.record("RewardShow", ignore, key, value);
        final IOnNotifier n = NotifierAdUnitType.getInstance().reward;
        if (n == null) return;
        final boolean complete = Wire.num("rewardComplete", 1) == 1;
        Wire.answer(() -> {
            n.OnShowing(3, 2);
            n.OnRewarded(3, 2, complete, key, value);
            n.OnClosed(3, 2);
        });
    }

    public void AppQuit() { Wire.record("AppQuit"); }
}
