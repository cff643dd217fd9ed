package com.littlehomes.services;

import com.zarn.extras.core.IOnClient;

// Carries the extras plug-in's answers (rate, dialogs, permissions, quit) to the game.
public final class ExtrasClientProxy implements IOnClient {
    private final long handle;

    public ExtrasClientProxy(long handle) {
        this.handle = handle;
    }

    @Override
    public void OnRateDialogResult(int result) {
        nativeOnRateDialogResult(handle, result);
    }

    @Override
    public void OnPopupsResponse(int eButtonResponse) {
        nativeOnPopupsResponse(handle, eButtonResponse);
    }

    @Override
    public void OnCheckPermissionCamera(int buttonResponse) {
        nativeOnCheckPermissionCamera(handle, buttonResponse);
    }

    @Override
    public void OnShowRequestPermissionCamera(int buttonResponse) {
        nativeOnShowRequestPermissionCamera(handle, buttonResponse);
    }

    @Override
    public void OnShowRequestPermissionMicrophone(int buttonResponse) {
        nativeOnShowRequestPermissionMicrophone(handle, buttonResponse);
    }

    @Override
    public void OnAppTryQuit(int eButtonResponse) {
        nativeOnAppTryQuit(handle, eButtonResponse);
    }

    private static native void nativeOnRateDialogResult(long handle, int result);
    private static native void nativeOnPopupsResponse(long handle, int response);
    private static native void nativeOnCheckPermissionCamera(long handle, int response);
    private static native void nativeOnShowRequestPermissionCamera(long handle, int response);
    private static native void nativeOnShowRequestPermissionMicrophone(long handle, int response);
    private static native void nativeOnAppTryQuit(long handle, int response);
}
