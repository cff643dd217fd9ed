// A small bridge to Java through JNI: find classes, make objects, call methods
// by name with plain arguments, read results and static fields, and register
// native methods so a Java class can call back into C++.
//
// Every call checks for a pending Java exception afterwards, clears it and logs
// it as an error: a failing call returns false or nothing, never crashes.
// Local references are released at the end of each call, so a native thread
// that never returns to Java does not pile them up. Objects kept across calls
// are global references owned by `Ref`.
//
// Compiled only where jni.h exists (LH_HAVE_JNI); elsewhere Available() is false.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#if LH_HAVE_JNI
#include <jni.h>
#else
struct _jobject;
using jobject = _jobject*;
struct JavaVM_;
using JavaVM = JavaVM_;
struct JNIEnv_;
using JNIEnv = JNIEnv_;
#endif

namespace engine::jni {

// The JVM the bridge talks to; nullptr switches the bridge off (the desktop game).
void UseVM(JavaVM* vm);
JavaVM* VM();
bool Available();

// The calling thread's environment, attaching the thread to the JVM when it is
// not yet (it is detached again when the thread ends). nullptr without a JVM.
JNIEnv* Env();

// A global reference, released when it goes.
class Ref {
public:
    Ref() = default;
    // Takes a new global reference to `local` (which stays the caller's).
    static Ref FromLocal(jobject local);
    ~Ref() { Reset(); }
    Ref(Ref&& o) noexcept : obj_(o.obj_) { o.obj_ = nullptr; }
    Ref& operator=(Ref&& o) noexcept;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    jobject get() const { return obj_; }
    explicit operator bool() const { return obj_ != nullptr; }
    void Reset();

private:
    jobject obj_ = nullptr;
};

// An object argument with the Java type the method declares for it ("a/b/C").
struct Object {
    jobject obj = nullptr;
    std::string type;
};

// int64_t is a Java long (the handles proxies carry).
using Arg = std::variant<bool, int, int64_t, float, std::string, Object>;
using Args = std::vector<Arg>;

// The JNI signature of a method taking `args` and returning `ret` ("V", "I", "Ljava/lang/String;").
std::string Signature(const Args& args, std::string_view ret);

// Class names are given with slashes or dots.
Ref FindClass(std::string_view name);
// Whether the class can be loaded; a missing one is not logged.
bool HasClass(std::string_view name);
Ref New(std::string_view className, const Args& args);

bool CallVoid(jobject obj, std::string_view method, const Args& args = {});
std::optional<int> CallInt(jobject obj, std::string_view method, const Args& args = {});
std::optional<float> CallFloat(jobject obj, std::string_view method, const Args& args = {});
std::optional<bool> CallBool(jobject obj, std::string_view method, const Args& args = {});
// An object result of the declared type `retType` ("a/b/C").
Ref CallObject(jobject obj, std::string_view method, std::string_view retType, const Args& args = {});

bool CallStaticVoid(std::string_view className, std::string_view method, const Args& args = {});
std::optional<int> CallStaticInt(std::string_view className, std::string_view method, const Args& args = {});
std::optional<std::string> CallStaticString(std::string_view className, std::string_view method,
                                            const Args& args = {});
Ref CallStaticObject(std::string_view className, std::string_view method, std::string_view retType,
                     const Args& args = {});
Ref GetStaticObjectField(std::string_view className, std::string_view field, std::string_view type);

struct NativeMethod {
    const char* name;
    const char* signature;
    void* function;
};
bool RegisterNatives(std::string_view className, const std::vector<NativeMethod>& methods);

// A Java string as UTF-8 (empty for null).
std::string ToString(JNIEnv* env, jobject str);

// Checks for a pending exception: clears it, logs "<what>: <exception>" as an error
// and returns true when there was one.
bool Failed(JNIEnv* env, std::string_view what);

}  // namespace engine::jni
