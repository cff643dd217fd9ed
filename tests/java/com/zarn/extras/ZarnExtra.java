package com.zarn.extras;

import android.app.Activity;
import com.zarn.extras.core.IOnClient;
import lhtest.Wire;

// Test double of the extras plug-in: records every call; answers from threads of its own
// with the numbers the test set (a dialog without a set answer is never answered).
public final class ZarnExtra {
    private final IOnClient client;

    public ZarnExtra(Activity activity, IOnClient client) {
        this.client = client;
        Wire.record("ZarnExtra", activity, client);
    }

    public int GetRateValue() {
        Wire.record("GetRateValue");
        return Wire.num("rateValue", 0);
    }

    public void ShowRateDialog() {
        Wire.record("ShowRateDialog");
        final int v = Wire.num("rateAnswer", 5);
        Wire.answer(() -> client.OnRateDialogResult(v));
    }

    public void SendRateDialogAnalitics() { Wire.record("SendRateDialogAnalitics"); }
    public void ToastShow(int showTime, String message) { Wire.record("ToastShow", showTime, message); }

    private void popup() {
        final int v = Wire.num("popupsAnswer", -1);
        if (v >= 0) Wire.answer(() -> client.OnPopupsResponse(v));
    }
    public void PopupsShow(String title, String mess, String yes) {
        Wire.record("PopupsShow", title, mess, yes);
        popup();
    }
    public void PopupsShow(String title, String mess, String yes, String no) {
        Wire.record("PopupsShow", title, mess, yes, no);
        popup();
    }
    public void PopupsShow(String title, String mess, String yes, String no, String later) {
        Wire.record("PopupsShow", title, mess, yes, no, later);
        popup();
    }

    public void CheckPermissionCamera() {
        Wire.record("CheckPermissionCamera");
        Wire.answer(() -> client.OnCheckPermissionCamera(Wire.num("cameraAnswer", 0)));
    }
    public void ShowRequestPermissionCamera() {
        Wire.record("ShowRequestPermissionCamera");
        Wire.answer(() -> client.OnShowRequestPermissionCamera(0));
    }
    public void ShowRequestPermissionMicrophone() {
        Wire.record("ShowRequestPermissionMicrophone");
        Wire.answer(() -> client.OnShowRequestPermissionMicrophone(0));
    }

    public void AppTryQuitShow(int language) {
        Wire.record("AppTryQuitShow", language);
        if (Wire.num("quitFails", 0) == 1) throw new IllegalStateException("no window to ask in");
        final int v = Wire.num("quitAnswer", 0);
        Wire.answer(() -> client.OnAppTryQuit(v));
    }
}
