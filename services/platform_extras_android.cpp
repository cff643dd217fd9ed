// The extras client over the Java bridge. The plug-in answers on its own
// threads; each answer is queued onto the frame loop and finds its client by
// number, so an answer for a client that is gone is dropped.
#include <stdexcept>

#include "engine/bridge/handles.h"
#include "engine/bridge/jni_bridge.h"
#include "engine/bridge/main_thread.h"
#include "services/java_names.h"
#include "services/platform_extras.h"

namespace jni = engine::jni;

// Defined outside the JNI condition because both builds destroy a unique_ptr to it, which needs
// the complete type. The handle is the number Java hands back with each answer.
struct ClientAndroid::Impl {
    jni::Ref sdk;
    jni::Ref proxy;
    int64_t handle = 0;
};

#if LH_HAVE_JNI

namespace {

using Clients = engine::Handles<ClientAndroid>;

// Carries an answer from a Java thread to the frame loop. The handle and the function are captured
// by value because the native call has returned by the time they are used. The client is looked up
// inside the posted function, not before, since it may be destroyed while the answer waits.
template <class F>
void Answer(jlong h, F f) {
    engine::MainThread::Post([h, f] {
        ClientAndroid* c = Clients::Find(h);
        if (c && c->mi_onPlatform) f(*c->mi_onPlatform);
    });
}
// The Java numbers must match EButtonResponse: 0 yes, 1 no, 2 later, 3 escape. Another number
// survives the cast but equals none of the names, so a quit answer of 7 would play on.
EButtonResponse Response(jint r) { return static_cast<EButtonResponse>(r); }

// The value is passed on as a plain number, not as a button, because Platform compares it with its
// own limits.
void JNICALL NativeOnRateDialogResult(JNIEnv*, jclass, jlong h, jint v) {
    Answer(h, [v](IOnPlatform& p) { p.OnRateDialogResult(v); });
}
void JNICALL NativeOnPopupsResponse(JNIEnv*, jclass, jlong h, jint v) {
    Answer(h, [v](IOnPlatform& p) { p.OnPopupsResponse(Response(v)); });
}
void JNICALL NativeOnCheckPermissionCamera(JNIEnv*, jclass, jlong h, jint v) {
    Answer(h, [v](IOnPlatform& p) { p.OnCheckPermissionCamera(Response(v)); });
}
// Platform overrides this answer and the microphone one with empty bodies, so they end there.
void JNICALL NativeOnShowRequestPermissionCamera(JNIEnv*, jclass, jlong h, jint v) {
    Answer(h, [v](IOnPlatform& p) { p.OnShowRequestPermissionCamera(Response(v)); });
}
void JNICALL NativeOnShowRequestPermissionMicrophone(JNIEnv*, jclass, jlong h, jint v) {
    Answer(h, [v](IOnPlatform& p) { p.OnShowRequestPermissionMicrophone(Response(v)); });
}
// A yes ends in ZarnExtra::OnAppTryQuit, which therefore runs on the frame loop and not on the
// Java thread.
void JNICALL NativeOnAppTryQuit(JNIEnv*, jclass, jlong h, jint v) {
    Answer(h, [v](IOnPlatform& p) { p.OnAppTryQuit(Response(v)); });
}

}  // namespace

std::unique_ptr<ClientAndroid> ClientAndroid::Create(IOnPlatform* _platform) {
    if (!jni::Available() || !jni::HasClass(java::kExtrasPlugin) || !jni::HasClass(java::kExtrasClientProxy))
        return nullptr;
    // Registered before the proxy exists, so the plug-in cannot answer through a method that is
    // not bound yet. "(JI)V" is a long and an int returning nothing, which matches the jlong
    // handle and jint value of the functions above.
    const bool registered = jni::RegisterNatives(
        java::kExtrasClientProxy,
        {{"nativeOnRateDialogResult", "(JI)V", reinterpret_cast<void*>(&NativeOnRateDialogResult)},
         {"nativeOnPopupsResponse", "(JI)V", reinterpret_cast<void*>(&NativeOnPopupsResponse)},
         {"nativeOnCheckPermissionCamera", "(JI)V", reinterpret_cast<void*>(&NativeOnCheckPermissionCamera)},
         {"nativeOnShowRequestPermissionCamera", "(JI)V",
          reinterpret_cast<void*>(&NativeOnShowRequestPermissionCamera)},
         {"nativeOnShowRequestPermissionMicrophone", "(JI)V",
          reinterpret_cast<void*>(&NativeOnShowRequestPermissionMicrophone)},
         {"nativeOnAppTryQuit", "(JI)V", reinterpret_cast<void*>(&NativeOnAppTryQuit)}});
    if (!registered) return nullptr;
    jni::Ref activity = jni::GetStaticObjectField(java::kPlayerClass, "currentActivity", java::kActivityClass);
    if (!activity) return nullptr;
    // Plain new, because the constructor is private and make_unique could not reach it.
    std::unique_ptr<ClientAndroid> c(new ClientAndroid());
    c->mi_onPlatform = _platform;
    c->impl_ = std::make_unique<Impl>();
    Impl& im = *c->impl_;
    // The handle comes before the proxy, whose constructor takes it. The table is given a plain
    // pointer and the unique_ptr keeps ownership, so the destructor must take the entry out again.
    im.handle = Clients::Add(c.get());
    im.proxy = jni::New(java::kExtrasClientProxy, {im.handle});
    // Leaving here or below destroys the client, and its destructor removes the handle, so a
    // half-built client cannot be found.
    if (!im.proxy) return nullptr;
    // The proxy is passed under kExtrasOnClient, not under the class it was created from, to name
    // the parameter type the plug-in's constructor is looked up with.
    im.sdk = jni::New(java::kExtrasPlugin, {jni::Object{activity.get(), java::kActivityClass},
                                            jni::Object{im.proxy.get(), java::kExtrasOnClient}});
    if (!im.sdk) return nullptr;
    return c;
}

ClientAndroid::~ClientAndroid() {
    // The implementation is attached after construction, so it can still be null if creating it
    // throws.
    if (impl_) Clients::Remove(impl_->handle);
}

int ClientAndroid::GetRateValue() { return jni::CallInt(impl_->sdk.get(), "GetRateValue").value_or(0); }
// Only asks; the chosen value comes back later through NativeOnRateDialogResult.
void ClientAndroid::ShowRateDialog() { jni::CallVoid(impl_->sdk.get(), "ShowRateDialog"); }
void ClientAndroid::SendRateDialogAnalitics() { jni::CallVoid(impl_->sdk.get(), "SendRateDialogAnalitics"); }
// Platform passes 1 for a short toast and 0 for a long one.
void ClientAndroid::ToastShow(int _showTime, const std::string& _message) {
    jni::CallVoid(impl_->sdk.get(), "ToastShow", {_showTime, _message});
}
// The three overloads call the same Java name and differ only in the number of strings, so the
// argument list selects the Java method.
void ClientAndroid::PopupsShow(const std::string& t, const std::string& m, const std::string& y) {
    jni::CallVoid(impl_->sdk.get(), "PopupsShow", {t, m, y});
}
void ClientAndroid::PopupsShow(const std::string& t, const std::string& m, const std::string& y,
                               const std::string& n) {
    jni::CallVoid(impl_->sdk.get(), "PopupsShow", {t, m, y, n});
}
void ClientAndroid::PopupsShow(const std::string& t, const std::string& m, const std::string& y,
                               const std::string& n, const std::string& l) {
    jni::CallVoid(impl_->sdk.get(), "PopupsShow", {t, m, y, n, l});
}
void ClientAndroid::CheckPermissionCamera() { jni::CallVoid(impl_->sdk.get(), "CheckPermissionCamera"); }
void ClientAndroid::ShowRequestPermissionCamera() {
    jni::CallVoid(impl_->sdk.get(), "ShowRequestPermissionCamera");
}
void ClientAndroid::ShowRequestPermissionMicrophone() {
    jni::CallVoid(impl_->sdk.get(), "ShowRequestPermissionMicrophone");
}
// The result is checked here because a question that was not asked brings no answer; Platform
// catches the exception and counts it as a yes.
void ClientAndroid::AppTryQuit(int _systemLanguage) {
    if (!jni::CallVoid(impl_->sdk.get(), "AppTryQuitShow", {_systemLanguage}))
        throw std::runtime_error("AppTryQuitShow failed");
}

#else  // no Java here: the platform uses the dummy client

// Create is the only place that makes this client, so the bodies below are never run; they exist
// because the class is declared in both builds and its virtual methods need definitions.
std::unique_ptr<ClientAndroid> ClientAndroid::Create(IOnPlatform*) { return nullptr; }
// Defaulted here and not in the header, where Impl is still incomplete.
ClientAndroid::~ClientAndroid() = default;
int ClientAndroid::GetRateValue() { return 0; }
void ClientAndroid::ShowRateDialog() {}
void ClientAndroid::SendRateDialogAnalitics() {}
void ClientAndroid::ToastShow(int, const std::string&) {}
void ClientAndroid::PopupsShow(const std::string&, const std::string&, const std::string&) {}
void ClientAndroid::PopupsShow(const std::string&, const std::string&, const std::string&, const std::string&) {}
void ClientAndroid::PopupsShow(const std::string&, const std::string&, const std::string&, const std::string&,
                               const std::string&) {}
void ClientAndroid::CheckPermissionCamera() {}
void ClientAndroid::ShowRequestPermissionCamera() {}
void ClientAndroid::ShowRequestPermissionMicrophone() {}
void ClientAndroid::AppTryQuit(int) {}

#endif
