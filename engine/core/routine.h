// Timed routines: C++20 coroutines owned by a component.
//
//   engine::Routine Game_X::IActivate() {
//       co_await engine::WaitSeconds(time_start);
//       ...
//   }
//   StartRoutine("IActivate", IActivate());
//
// Starting a routine runs its first step at once, before the caller goes on.
// A routine waits seconds of game time, seconds of real time, one frame, or the
// end of another routine. It ends when stopped, when it returns, or when its
// owner's object leaves the active hierarchy.
//
// g++ 12 miscompiles a co_await whose operand builds a temporary with a
// destructor; the awaitables here are trivially destructible and built through
// constructors, so `co_await WaitSeconds(x)` is safe. Routines take their
// parameters by value and are member or free functions, never capturing lambdas.
#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

namespace engine {

enum class WaitKind : uint8_t { None, Frame, GameSeconds, RealSeconds, Routine };

struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

class Routine {
public:
    struct promise_type {
        WaitKind wait = WaitKind::None;
        double seconds = 0;      // requested wait
        uint64_t awaited = 0;    // routine id for WaitKind::Routine
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(h_); }
    Handle Release() { return std::exchange(h_, {}); }

private:
    void Reset() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle h_{};
};

namespace detail {
struct WaitBase {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Waits the given seconds of game (scaled) time; 0 or less waits one frame.
struct WaitSeconds : detail::WaitBase {
    double seconds;
    explicit WaitSeconds(double s) : seconds(s) {}
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = WaitKind::GameSeconds;
        h.promise().seconds = seconds;
    }
};

// Waits the given seconds of real (unscaled) time.
struct WaitRealSeconds : detail::WaitBase {
    double seconds;
    explicit WaitRealSeconds(double s) : seconds(s) {}
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = WaitKind::RealSeconds;
        h.promise().seconds = seconds;
    }
};

// Waits until the next frame's routine pass.
struct NextFrame : detail::WaitBase {
    NextFrame() {}
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = WaitKind::Frame; }
};

// Waits until another routine has ended (at once on the next pass if it already has).
struct WaitRoutine : detail::WaitBase {
    uint64_t id;
    explicit WaitRoutine(RoutineHandle r) : id(r.id) {}
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = WaitKind::Routine;
        h.promise().awaited = id;
    }
};

}  // namespace engine
