package com.zarn.extras.core;

public interface IOnClient {
    void OnRateDialogResult(int result);
    void OnPopupsResponse(int eButtonResponse);
    void OnCheckPermissionCamera(int buttonResponse);
    void OnShowRequestPermissionCamera(int buttonResponse);
    void OnShowRequestPermissionMicrophone(int buttonResponse);
    void OnAppTryQuit(int eButtonResponse);
}
