/*
 * Calls Java from C++ by class and method name. A call gets the thread's JNIEnv from Env(), opens
 * a LocalFrame, looks the method up by a signature built from the argument types, converts the
 * arguments and runs it; a Java exception is logged and cleared, and the caller gets an empty
 * result. Objects leave as global references in a Ref, since local ones end with the frame. UseVM
 * has to come first: until then there is no environment and calls give their empty answers.
 * Without LH_HAVE_JNI the same functions exist as stubs that give such answers too.
 */
#include "engine/bridge/jni_bridge.h"

#include <atomic>

#include "engine/core/log.h"

namespace engine::jni {

#if LH_HAVE_JNI

namespace {

// Atomic because UseVM may store it on one thread while others read it in Env().
std::atomic<JavaVM*> g_vm{nullptr};

// Detaches, when the thread ends, a thread that Env() attached.
struct AttachedThread {
    // Stays null on a thread that was already attached when Env() met it, so such a thread is not
    // detached behind its owner's back.
    JavaVM* vm = nullptr;
    ~AttachedThread() {
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local AttachedThread t_attached;

// JNI wants java/lang/String where Java source has java.lang.String. A name that already has
// slashes passes unchanged.
std::string Slashed(std::string_view name) {
    std::string s(name);
    for (char& c : s)
        if (c == '.') c = '/';
    return s;
}

// Pushes a local frame for one call and pops it on every way out.
class LocalFrame {
public:
    // Asks for room for 32 local references. With a null env the push is skipped and ok() is
    // false, so callers need only this one check.
    explicit LocalFrame(JNIEnv* env) : env_(env) { ok_ = env_ && env_->PushLocalFrame(32) == 0; }
    ~LocalFrame() {
        // Frees the local references made since the push. A returned value is built before this
        // destructor runs, which is why the callers can make a global reference or copy a string
        // in their return statement.
        if (ok_) env_->PopLocalFrame(nullptr);
    }
    bool ok() const { return ok_; }

private:
    JNIEnv* env_;
    bool ok_ = false;
};

// Names a call in the log, such as "jni: setLevel(I)V".
std::string What(std::string_view method, const std::string& sig) {
    return "jni: " + std::string(method) + sig;
}

// Converts the arguments into `out`; the strings become local references of the current frame.
bool ToValues(JNIEnv* env, const Args& args, std::vector<jvalue>& out) {
    out.resize(args.size());
    for (size_t i = 0; i < args.size(); ++i) {
        // The union member set here must agree with the letter Signature() writes for the same
        // argument; Java reads the value by that letter, without a check.
        jvalue& v = out[i];
        const Arg& a = args[i];
        if (const bool* b = std::get_if<bool>(&a)) v.z = *b ? JNI_TRUE : JNI_FALSE;
        else if (const int* n = std::get_if<int>(&a)) v.i = *n;
        else if (const int64_t* l = std::get_if<int64_t>(&a)) v.j = static_cast<jlong>(*l);
        else if (const float* f = std::get_if<float>(&a)) v.f = *f;
        else if (const std::string* s = std::get_if<std::string>(&a)) {
            v.l = env->NewStringUTF(s->c_str());
            // A failed string leaves an exception pending, and JNI forbids most calls in that
            // state, so the conversion stops here.
            if (Failed(env, "jni: string argument")) return false;
        } else v.l = std::get<Object>(a).obj;
    }
    return true;
}

// What a method call needs: the environment in a local frame, the method and the values.
struct Prepared {
    JNIEnv* env = nullptr;
    jmethodID mid = nullptr;
    // A local reference, valid only while the caller's LocalFrame is open.
    jclass cls = nullptr;
    std::vector<jvalue> values;
};

// Looks the method up in the object's runtime class, so inherited methods are found too. The
// caller must have a LocalFrame open, because the class and the string arguments are local
// references. A null object is logged here; it must not reach GetObjectClass.
bool PrepareCall(JNIEnv* env, jobject obj, std::string_view method, const Args& args, std::string_view ret,
                 Prepared& p) {
    if (!env) return false;
    if (!obj) {
        Log::Error("jni: " + std::string(method) + " called on a null object");
        return false;
    }
    const std::string sig = Signature(args, ret);
    p.env = env;
    p.cls = env->GetObjectClass(obj);
    // The copy into a std::string gives the zero-terminated name JNI needs; a string_view does not
    // promise one.
    p.mid = env->GetMethodID(p.cls, std::string(method).c_str(), sig.c_str());
    if (Failed(env, What(method, sig)) || !p.mid) return false;
    return ToValues(env, args, p.values);
}

// As PrepareCall, but the class comes from its name. It is checked before the method lookup, which
// needs a valid class and no pending exception.
bool PrepareStatic(JNIEnv* env, std::string_view className, std::string_view method, const Args& args,
                   std::string_view ret, Prepared& p) {
    if (!env) return false;
    const std::string sig = Signature(args, ret);
    p.env = env;
    p.cls = env->FindClass(Slashed(className).c_str());
    if (Failed(env, "jni: class " + Slashed(className)) || !p.cls) return false;
    p.mid = env->GetStaticMethodID(p.cls, std::string(method).c_str(), sig.c_str());
    if (Failed(env, What(method, sig)) || !p.mid) return false;
    return ToValues(env, args, p.values);
}

// Makes a result outlive the LocalFrame of the call. A null local gives an empty Ref.
Ref Global(JNIEnv* env, jobject local) {
    Ref r = Ref::FromLocal(local);
    (void)env;
    return r;
}

}  // namespace

// Switches the bridge on; storing null makes Available() false and Env() null again.
void UseVM(JavaVM* vm) {
    g_vm.store(vm);
}

JavaVM* VM() {
    return g_vm.load();
}

bool Available() {
    return g_vm.load() != nullptr;
}

// A JNIEnv belongs to one thread, so it is asked for on each use and must not be kept for another
// thread. An unattached thread is attached on its first call and stays so until it ends; later
// calls then return through GetEnv.
JNIEnv* Env() {
    JavaVM* vm = g_vm.load();
    if (!vm) return nullptr;
    JNIEnv* env = nullptr;
    const jint got = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (got == JNI_OK) return env;
    // Only a detached thread can be helped by attaching; another error, such as an unsupported JNI
    // version, gives null.
    if (got != JNI_EDETACHED) return nullptr;
#ifdef __ANDROID__
    // Android's jni.h takes a JNIEnv** here, the desktop JDK's a void**.
    if (vm->AttachCurrentThread(&env, nullptr) != JNI_OK) return nullptr;
#else
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) return nullptr;
#endif
    // Arms the thread_local destructor. A thread must not end while still attached.
    t_attached.vm = vm;
    return env;
}

// A global reference is valid on any thread and until Reset() deletes it. The local one is left to
// its frame.
Ref Ref::FromLocal(jobject local) {
    Ref r;
    JNIEnv* env = Env();
    if (env && local) r.obj_ = env->NewGlobalRef(local);
    return r;
}

// Releases the reference held so far before taking over the other, or it would leak. The self
// check keeps a self-move from deleting the reference it is meant to keep.
Ref& Ref::operator=(Ref&& o) noexcept {
    if (this != &o) {
        Reset();
        obj_ = o.obj_;
        o.obj_ = nullptr;
    }
    return *this;
}

void Ref::Reset() {
    if (!obj_) return;
    // A JVM already switched off cannot take the reference back; it is gone with it.
    if (JNIEnv* env = Env()) env->DeleteGlobalRef(obj_);
    obj_ = nullptr;
}

// Builds the JNI descriptor: a bool, an int64_t and an Object of type java.util.List with ret "V"
// give "(ZJLjava/util/List;)V". The return type is appended as it stands, so it must already be in
// JNI form.
std::string Signature(const Args& args, std::string_view ret) {
    std::string s = "(";
    for (const Arg& a : args) {
        if (std::holds_alternative<bool>(a)) s += 'Z';
        else if (std::holds_alternative<int>(a)) s += 'I';
        else if (std::holds_alternative<int64_t>(a)) s += 'J';
        else if (std::holds_alternative<float>(a)) s += 'F';
        else if (std::holds_alternative<std::string>(a)) s += "Ljava/lang/String;";
        else s += "L" + Slashed(std::get<Object>(a).type) + ";";
    }
    s += ")";
    s += ret;
    return s;
}

// True if a Java exception was pending; it is then cleared and logged under the given text. It has
// to follow each JNI call that can throw, before the result is used or another call is made.
bool Failed(JNIEnv* env, std::string_view what) {
    if (!env || !env->ExceptionCheck()) return false;
    // Fetched before the clear, which would lose it; cleared before toString is called, since Java
    // methods may not be called with an exception pending.
    jthrowable t = env->ExceptionOccurred();
    env->ExceptionClear();
    std::string text = "exception";
    if (t) {
        jclass cls = env->GetObjectClass(t);
        jmethodID toString = env->GetMethodID(cls, "toString", "()Ljava/lang/String;");
        jobject s = toString ? env->CallObjectMethod(t, toString) : nullptr;
        // toString can throw as well; the log line then keeps the plain word "exception".
        if (env->ExceptionCheck()) env->ExceptionClear();
        else if (s) text = ToString(env, s);
        // Deleted by hand because this function opens no frame of its own.
        if (s) env->DeleteLocalRef(s);
        env->DeleteLocalRef(cls);
        env->DeleteLocalRef(t);
    }
    Log::Error(std::string(what) + ": " + text);
    return true;
}

// Copies the characters into C++ memory. A null Java string gives an empty one, so the two look
// alike to the caller.
std::string ToString(JNIEnv* env, jobject str) {
    if (!env || !str) return {};
    const char* chars = env->GetStringUTFChars(static_cast<jstring>(str), nullptr);
    if (!chars) {
        Failed(env, "jni: string result");
        return {};
    }
    std::string out(chars);
    env->ReleaseStringUTFChars(static_cast<jstring>(str), chars);
    return out;
}

Ref FindClass(std::string_view name) {
    JNIEnv* env = Env();
    LocalFrame frame(env);
    if (!frame.ok()) return {};
    jclass cls = env->FindClass(Slashed(name).c_str());
    if (Failed(env, "jni: class " + Slashed(name)) || !cls) return {};
    return Global(env, cls);
}

// Here a missing class is a normal answer, so the exception is cleared without the log line that
// FindClass would write.
bool HasClass(std::string_view name) {
    JNIEnv* env = Env();
    LocalFrame frame(env);
    if (!frame.ok()) return false;
    jclass cls = env->FindClass(Slashed(name).c_str());
    if (env->ExceptionCheck()) env->ExceptionClear();
    return cls != nullptr;
}

Ref New(std::string_view className, const Args& args) {
    JNIEnv* env = Env();
    LocalFrame frame(env);
    if (!frame.ok()) return {};
    jclass cls = env->FindClass(Slashed(className).c_str());
    if (Failed(env, "jni: class " + Slashed(className)) || !cls) return {};
    const std::string sig = Signature(args, "V");
    // JNI calls a constructor "<init>" and gives it the return type void, hence the "V" in the
    // signature.
    jmethodID ctor = env->GetMethodID(cls, "<init>", sig.c_str());
    if (Failed(env, What(Slashed(className) + ".<init>", sig)) || !ctor) return {};
    std::vector<jvalue> v;
    if (!ToValues(env, args, v)) return {};
    jobject obj = env->NewObjectA(cls, ctor, v.data());
    if (Failed(env, What(Slashed(className) + ".<init>", sig)) || !obj) return {};
    return Global(env, obj);
}

// True means the Java method was found and ran to its end without an exception.
bool CallVoid(jobject obj, std::string_view method, const Args& args) {
    JNIEnv* env = Env();
    LocalFrame frame(env);
    Prepared p;
    if (!frame.ok() || !PrepareCall(env, obj, method, args, "V", p)) return false;
    env->CallVoidMethodA(obj, p.mid, p.values.data());
    return !Failed(env, What(method, Signature(args, "V")));
}

// An empty optional means that the call failed, so a 0 that Java returned can be told apart from
// it.
std::optional<int> CallInt(jobject obj, std::string_view method, const Args& args) {
    JNIEnv* env = Env();
    LocalFrame frame(env);
    Prepared p;
    if (!frame.ok() || !PrepareCall(env, obj, method, args, "I", p)) return std::nullopt;
    const jint r = env->CallIntMethodA(obj, p.mid, p.values.data());
    // After an exception the returned number means nothing, so this check comes before its use.
    if (Failed(env, What(method, Signature(args, "I")))) return std::nullopt;
    return static_cast<int>(r);
}

std::optional<float> CallFloat(jobject obj, std::string_view method, const Args& args) {
    JNIEnv* env = Env();
    LocalFrame frame(env);
    Prepared p;
    if (!frame.ok() || !PrepareCall(env, obj, method, args, "F", p)) return std::nullopt;
    const jfloat r = env->CallFloatMethodA(obj, p.mid, p.values.data());
    if (Failed(env, What(method, Signature(args, "F")))) return std::nullopt;
    return static_cast<float>(r);
}

std::optional<bool> CallBool(jobject obj, std::string_view method, const Args& args) {
    JNIEnv* env = Env();
    LocalFrame frame(env);
    Prepared p;
    if (!frame.ok() || !PrepareCall(env, obj, method, args, "Z", p)) return std::nullopt;
    const jboolean r = env->CallBooleanMethodA(obj, p.mid, p.values.data());
    if (Failed(env, What(method, Signature(args, "Z")))) return std::nullopt;
    return r == JNI_TRUE;
}

// retType must be the return type the Java method declares, not a subclass of it, because it is
// part of the signature looked up. An empty Ref stands for a failed call and for a null result;
// only the failure is logged.
Ref CallObject(jobject obj, std::string_view method, std::string_view retType, const Args& args) {
    JNIEnv* env = Env();
    LocalFrame frame(env);
    Prepared p;
    const std::string ret = "L" + Slashed(retType) + ";";
    if (!frame.ok() || !PrepareCall(env, obj, method, args, ret, p)) return {};
    jobject r = env->CallObjectMethodA(obj, p.mid, p.values.data());
    if (Failed(env, What(method, Signature(args, ret)))) return {};
    return Global(env, r);
}

bool CallStaticVoid(std::string_view className, std::string_view method, const Args& args) {
    JNIEnv* env = Env();
    LocalFrame frame(env);
    Prepared p;
    if (!frame.ok() || !PrepareStatic(env, className, method, args, "V", p)) return false;
    env->CallStaticVoidMethodA(p.cls, p.mid, p.values.data());
    return !Failed(env, What(method, Signature(args, "V")));
}

std::optional<int> CallStaticInt(std::string_view className, std::string_view method, const Args& args) {
    JNIEnv* env = Env();
    LocalFrame frame(env);
    Prepared p;
    if (!frame.ok() || !PrepareStatic(env, className, method, args, "I", p)) return std::nullopt;
    const jint r = env->CallStaticIntMethodA(p.cls, p.mid, p.values.data());
    if (Failed(env, What(method, Signature(args, "I")))) return std::nullopt;
    return static_cast<int>(r);
}

// Empty only when the call fails; a null from Java comes back as an empty string through ToString.
std::optional<std::string> CallStaticString(std::string_view className, std::string_view method,
                                            const Args& args) {
    JNIEnv* env = Env();
    LocalFrame frame(env);
    Prepared p;
    const char* ret = "Ljava/lang/String;";
    if (!frame.ok() || !PrepareStatic(env, className, method, args, ret, p)) return std::nullopt;
    jobject r = env->CallStaticObjectMethodA(p.cls, p.mid, p.values.data());
    if (Failed(env, What(method, Signature(args, ret)))) return std::nullopt;
    return ToString(env, r);
}

Ref CallStaticObject(std::string_view className, std::string_view method, std::string_view retType,
                     const Args& args) {
    JNIEnv* env = Env();
    LocalFrame frame(env);
    Prepared p;
    const std::string ret = "L" + Slashed(retType) + ";";
    if (!frame.ok() || !PrepareStatic(env, className, method, args, ret, p)) return {};
    jobject r = env->CallStaticObjectMethodA(p.cls, p.mid, p.values.data());
    if (Failed(env, What(method, Signature(args, ret)))) return {};
    return Global(env, r);
}

// Reads the field once and returns what it held then; later changes to the field do not show in
// the Ref. A null field gives an empty Ref.
Ref GetStaticObjectField(std::string_view className, std::string_view field, std::string_view type) {
    JNIEnv* env = Env();
    LocalFrame frame(env);
    if (!frame.ok()) return {};
    jclass cls = env->FindClass(Slashed(className).c_str());
    if (Failed(env, "jni: class " + Slashed(className)) || !cls) return {};
    const std::string sig = "L" + Slashed(type) + ";";
    jfieldID id = env->GetStaticFieldID(cls, std::string(field).c_str(), sig.c_str());
    if (Failed(env, "jni: field " + std::string(field) + " " + sig) || !id) return {};
    jobject value = env->GetStaticObjectField(cls, id);
    if (Failed(env, "jni: field " + std::string(field))) return {};
    return Global(env, value);
}

// Binds C++ functions to the native methods of a Java class. A name or signature the class does
// not declare as native raises an exception, which is logged and answered with false.
bool RegisterNatives(std::string_view className, const std::vector<NativeMethod>& methods) {
    JNIEnv* env = Env();
    LocalFrame frame(env);
    if (!frame.ok()) return false;
    jclass cls = env->FindClass(Slashed(className).c_str());
    if (Failed(env, "jni: class " + Slashed(className)) || !cls) return false;
    std::vector<JNINativeMethod> table;
    for (const NativeMethod& m : methods)
        table.push_back({const_cast<char*>(m.name), const_cast<char*>(m.signature), m.function});
    // The table is local to this function and is only needed during this call.
    const jint r = env->RegisterNatives(cls, table.data(), static_cast<jint>(table.size()));
    if (Failed(env, "jni: natives of " + Slashed(className))) return false;
    return r == JNI_OK;
}

#else  // no JNI on this platform: nothing to talk to

void UseVM(JavaVM*) {}
JavaVM* VM() { return nullptr; }
bool Available() { return false; }
JNIEnv* Env() { return nullptr; }
Ref Ref::FromLocal(jobject) { return {}; }
// There is no global reference to give back here, so the pointer is simply moved.
Ref& Ref::operator=(Ref&& o) noexcept {
    obj_ = o.obj_;
    o.obj_ = nullptr;
    return *this;
}
void Ref::Reset() { obj_ = nullptr; }
std::string Signature(const Args&, std::string_view) { return {}; }
Ref FindClass(std::string_view) { return {}; }
bool HasClass(std::string_view) { return false; }
Ref New(std::string_view, const Args&) { return {}; }
bool CallVoid(jobject, std::string_view, const Args&) { return false; }
// The same empty optional as for a failed call, so callers need no separate path for a platform
// without JNI.
std::optional<int> CallInt(jobject, std::string_view, const Args&) { return std::nullopt; }
std::optional<float> CallFloat(jobject, std::string_view, const Args&) { return std::nullopt; }
std::optional<bool> CallBool(jobject, std::string_view, const Args&) { return std::nullopt; }
Ref CallObject(jobject, std::string_view, std::string_view, const Args&) { return {}; }
bool CallStaticVoid(std::string_view, std::string_view, const Args&) { return false; }
std::optional<int> CallStaticInt(std::string_view, std::string_view, const Args&) { return std::nullopt; }
std::optional<std::string> CallStaticString(std::string_view, std::string_view, const Args&) {
    return std::nullopt;
}
Ref CallStaticObject(std::string_view, std::string_view, std::string_view, const Args&) { return {}; }
Ref GetStaticObjectField(std::string_view, std::string_view, std::string_view) { return {}; }
bool RegisterNatives(std::string_view, const std::vector<NativeMethod>&) { return false; }
std::string ToString(JNIEnv*, jobject) { return {}; }
// No Java means no pending exception, so there is nothing to report.
bool Failed(JNIEnv*, std::string_view) { return false; }

#endif

}  // namespace engine::jni
