// The platform extras: the rate dialog and whether the user has rated, the
// store, site and more-games links, toasts, question dialogs, permission
// requests and the quit confirmation.
//
// Layers: the facade ZarnExtra (one per run) -> Platform (holds the pending
// callbacks, builds the links) -> a client: ClientAndroid speaks to the Java
// plug-in over the engine's bridge and queues its answers onto the frame loop;
// ClientDummy stands in where there is no plug-in (the desktop game) and
// answers at once where an answer is expected. Links are opened through the
// world's application services (headless runs only record them) and traced as
// "link".
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

enum class EButtonResponse : int { _YES = 0, _NO = 1, _LAITER = 2, _ESC = 3 };

using dg_onRateDialog = std::function<void(int _rateValue)>;
using dg_OnPopups = std::function<void(EButtonResponse _eButtonResponse)>;
using dg_OnCheckPermissionCamera = std::function<void(EButtonResponse _eButtonResponse)>;

// Which store the app was installed from; decides the rate link.
enum class EStoreType : int { Google = 0, Huawei = 1 };

// Answers from a client towards the platform.
class IOnPlatform {
public:
    virtual ~IOnPlatform() = default;
    virtual void OnRateDialogResult(int _rateValue) = 0;
    virtual void OnPopupsResponse(EButtonResponse _eButtonResponse) = 0;
    virtual void OnCheckPermissionCamera(EButtonResponse _eButtonResponse) = 0;
    virtual void OnShowRequestPermissionCamera(EButtonResponse _eButtonResponse) = 0;
    virtual void OnShowRequestPermissionMicrophone(EButtonResponse _eButtonResponse) = 0;
    virtual void OnAppTryQuit(EButtonResponse _eButtonResponse) = 0;
};

class IClient {
public:
    virtual ~IClient() = default;
    virtual int GetRateValue() = 0;
    virtual void ShowRateDialog() = 0;
    virtual void SendRateDialogAnalitics() = 0;
    virtual std::string GetUrlRate() = 0;
    virtual std::string GetUrlSite(const std::string& _urlYourSite) = 0;
    virtual std::string GetUrlMoreGames(const std::string& _developerName) = 0;
    virtual void ToastShow(int _showTime, const std::string& _message) = 0;
    virtual void PopupsShow(const std::string& _title, const std::string& _mess,
                            const std::string& _butYes) = 0;
    virtual void PopupsShow(const std::string& _title, const std::string& _mess, const std::string& _butYes,
                            const std::string& _butNo) = 0;
    virtual void PopupsShow(const std::string& _title, const std::string& _mess, const std::string& _butYes,
                            const std::string& _butNo, const std::string& _butLaiter) = 0;
    virtual void CheckPermissionCamera() = 0;
    virtual void ShowRequestPermissionCamera() = 0;
    virtual void ShowRequestPermissionMicrophone() = 0;
    virtual void AppTryQuit(int _systemLanguage) = 0;
};

// Where the links point; the store ids come from the running application.
struct ExtrasLinks {
    EStoreType storeType = EStoreType::Google;
    std::string googleAppId;  // empty: the application identifier of the platform
    std::string huaweiAppId;
};

// The store and ids of the advertising client when it exists, else `fallback`.
ExtrasLinks LinksNow(const ExtrasLinks& fallback);

// Builds the three links as the store expects them. The variable parts are
// percent-encoded, so a name or id cannot add query keys or change the path.
std::string ExtrasRateUrl(const ExtrasLinks& links);
std::string ExtrasSiteUrl(const std::string& _urlYourSite, const std::string& googleAppId);
std::string ExtrasMoreGamesUrl(const std::string& _developerName);
std::string PercentEncode(const std::string& text);

// The desktop stand-in: rate value 0 (or what a test sets), the rate dialog
// answers at once with `rateAnswer`, the quit question with `quitAnswer`;
// toasts, dialogs and permission requests get no answer.
class ClientDummy : public IClient {
public:
    IOnPlatform* mi_onPlatform = nullptr;
    ExtrasLinks links;
    int rateValue = 0;
    int rateAnswer = 0;
    EButtonResponse quitAnswer = EButtonResponse::_YES;
    int analyticsSent = 0;
    int popupsShown = 0;

    int GetRateValue() override { return rateValue; }
    void ShowRateDialog() override;
    void SendRateDialogAnalitics() override { ++analyticsSent; }
    std::string GetUrlRate() override;
    std::string GetUrlSite(const std::string& _urlYourSite) override;
    std::string GetUrlMoreGames(const std::string& _developerName) override;
    void ToastShow(int, const std::string&) override {}
    void PopupsShow(const std::string&, const std::string&, const std::string&) override { ++popupsShown; }
    void PopupsShow(const std::string&, const std::string&, const std::string&, const std::string&) override {
        ++popupsShown;
    }
    void PopupsShow(const std::string&, const std::string&, const std::string&, const std::string&,
                    const std::string&) override {
        ++popupsShown;
    }
    void CheckPermissionCamera() override {}
    void ShowRequestPermissionCamera() override {}
    void ShowRequestPermissionMicrophone() override {}
    void AppTryQuit(int _systemLanguage) override;
};

// Speaks the plug-in's Java wire; Create() gives nothing when there is no JVM
// or the plug-in is missing from the application.
class ClientAndroid : public IClient {
public:
    static std::unique_ptr<ClientAndroid> Create(IOnPlatform* _platform);
    ~ClientAndroid() override;
    IOnPlatform* mi_onPlatform = nullptr;

    int GetRateValue() override;
    void ShowRateDialog() override;
    void SendRateDialogAnalitics() override;
    std::string GetUrlRate() override { return ExtrasRateUrl(LinksNow({})); }
    std::string GetUrlSite(const std::string& _urlYourSite) override;
    std::string GetUrlMoreGames(const std::string& _developerName) override {
        return ExtrasMoreGamesUrl(_developerName);
    }
    void ToastShow(int _showTime, const std::string& _message) override;
    void PopupsShow(const std::string& _title, const std::string& _mess, const std::string& _butYes) override;
    void PopupsShow(const std::string& _title, const std::string& _mess, const std::string& _butYes,
                    const std::string& _butNo) override;
    void PopupsShow(const std::string& _title, const std::string& _mess, const std::string& _butYes,
                    const std::string& _butNo, const std::string& _butLaiter) override;
    void CheckPermissionCamera() override;
    void ShowRequestPermissionCamera() override;
    void ShowRequestPermissionMicrophone() override;
    // Throws when the question could not be asked.
    void AppTryQuit(int _systemLanguage) override;

    struct Impl;

private:
    ClientAndroid() = default;
    std::unique_ptr<Impl> impl_;
};

class Platform : public IOnPlatform {
public:
    using Clock = std::chrono::steady_clock;
    // A dialog that got no answer in this time no longer keeps others out.
    static constexpr std::chrono::seconds kDialogPatience{30};

    static Platform& Instance();
    std::unique_ptr<IClient> mi_client;
    dg_onRateDialog mDel_onRateDialog;
    dg_OnPopups mDel_onPopups;
    dg_OnCheckPermissionCamera mDel_onCheckPermissionCamera;

    int GetRateValue() { return mi_client->GetRateValue(); }
    void ShowRate(dg_onRateDialog _onRateDialog);
    void ShowSite(const std::string& _urlYourSite);
    void ShowMoreGames(const std::string& _developerName);
    void ShowToastShort(const std::string& _message) { mi_client->ToastShow(1, _message); }
    void ShowToastLong(const std::string& _message) { mi_client->ToastShow(0, _message); }
    void PopupsShow(dg_OnPopups _onPopups, const std::string& _title, const std::string& _mess,
                    const std::string& _butYes);
    void PopupsShow(dg_OnPopups _onPopups, const std::string& _title, const std::string& _mess,
                    const std::string& _butYes, const std::string& _butNo);
    void PopupsShow(dg_OnPopups _onPopups, const std::string& _title, const std::string& _mess,
                    const std::string& _butYes, const std::string& _butNo, const std::string& _butLaiter);
    void CheckPermissionCamera(dg_OnCheckPermissionCamera _onCheck);
    void AppTryQuit();

    void OnRateDialogResult(int _rateValue) override;
    void OnPopupsResponse(EButtonResponse _eButtonResponse) override;
    void OnCheckPermissionCamera(EButtonResponse _eButtonResponse) override;
    void OnShowRequestPermissionCamera(EButtonResponse) override {}
    void OnShowRequestPermissionMicrophone(EButtonResponse) override {}
    void OnAppTryQuit(EButtonResponse _eButtonResponse) override;

    // When the pending dialog was asked (tests move it back in time).
    Clock::time_point m_popupsAsked{};

    // The stand-in client, for the desktop and tests.
    ClientDummy* Dummy() const { return dynamic_cast<ClientDummy*>(mi_client.get()); }

    // Forgets the instance (a fresh run, for tests).
    static void Reset();

private:
    Platform();
    static std::unique_ptr<Platform>& Slot();
    bool DialogBusy();
};

class IZarnExtra {
public:
    virtual ~IZarnExtra() = default;
    virtual int GetRateValue() = 0;
    virtual void ShowRate(dg_onRateDialog _onRateDialog) = 0;
    virtual void ShowSite() = 0;
    virtual void ShowMoreGames() = 0;
    virtual void ShowToastShort(const std::string& _message) = 0;
    virtual void ShowToastLong(const std::string& _message) = 0;
    virtual void PopupsShow(dg_OnPopups _onPopups, const std::string& _title, const std::string& _mess,
                            const std::string& _butYes) = 0;
    virtual void CheckPermissionCamera(dg_OnCheckPermissionCamera _onCheck) = 0;
    virtual void AppTryQuit() = 0;
};

class ZarnExtra : public IZarnExtra {
public:
    Platform* mi_platform = nullptr;
    // Template data: the makers' web address and their publisher name in the store.
    std::string m_urlYourSite;
    std::string m_developerName;

    // Creates the facade once per run; false when it already exists.
    static bool Init();
    // The facade, or nullptr before Init.
    static IZarnExtra* getInstance();
    static ZarnExtra* Concrete();
    // The quit answer: yes quits the application, anything else plays on.
    static void OnAppTryQuit(EButtonResponse _eButtonResponse);
    // Forgets the facade and the platform (a fresh run, for tests).
    static void Reset();

    int GetRateValue() override { return mi_platform->GetRateValue(); }
    void ShowRate(dg_onRateDialog _onRateDialog) override { mi_platform->ShowRate(std::move(_onRateDialog)); }
    void ShowSite() override { mi_platform->ShowSite(m_urlYourSite); }
    void ShowMoreGames() override { mi_platform->ShowMoreGames(m_developerName); }
    void ShowToastShort(const std::string& _message) override { mi_platform->ShowToastShort(_message); }
    void ShowToastLong(const std::string& _message) override { mi_platform->ShowToastLong(_message); }
    void PopupsShow(dg_OnPopups _onPopups, const std::string& _title, const std::string& _mess,
                    const std::string& _butYes) override {
        mi_platform->PopupsShow(std::move(_onPopups), _title, _mess, _butYes);
    }
    void CheckPermissionCamera(dg_OnCheckPermissionCamera _onCheck) override {
        mi_platform->CheckPermissionCamera(std::move(_onCheck));
    }
    void AppTryQuit() override { mi_platform->AppTryQuit(); }

private:
    static inline std::unique_ptr<ZarnExtra> mi_zarnExtra;
};
