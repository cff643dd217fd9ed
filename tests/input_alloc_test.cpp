// Polling and dispatch allocate nothing: counted with a replaced global
// operator new that only counts while a test asks it to.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "headless_fixture.h"
#include "input/input_class.h"
#include "input/touch_receiver.h"

// A sanitizer brings its own allocator; replacing operator new beside it mixes
// the two, so the count runs in the plain builds only.
#if defined(__SANITIZE_ADDRESS__)
#define LH_OWN_ALLOCATOR 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LH_OWN_ALLOCATOR 0
#endif
#endif
#ifndef LH_OWN_ALLOCATOR
#define LH_OWN_ALLOCATOR 1
#endif

namespace {
std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};
}  // namespace

#if LH_OWN_ALLOCATOR
void* operator new(std::size_t n) {
    if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// Out of line, so g++ does not see free() meet a pointer from a new-expression.
[[gnu::noinline]] static void ReleaseBlock(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p) noexcept {
    ReleaseBlock(p);
}
void operator delete(void* p, std::size_t) noexcept {
    ReleaseBlock(p);
}
#endif

namespace {

class Counting : public TouchReceiver {
public:
    int calls = 0, inZone = 0;
    void OnGesture(const CGesture& g) override {
        TouchReceiver::OnGesture(g);
        ++calls;
        inZone += m_InZone;
    }
};

class InputAllocTest : public HeadlessTest {};

TEST_F(InputAllocTest, PollAndDispatchToTenReceiversAllocateNothing) {
    if (!LH_OWN_ALLOCATOR) GTEST_SKIP() << "allocation counting needs the plain allocator";
    auto& input = Make("Input").AddComponent<InputClass>();
    input.Init();
    std::vector<Counting*> receivers;
    for (int i = 0; i < 10; ++i) {
        auto& r = Make("r").AddComponent<Counting>();
        r.activeZone = {0.1f * static_cast<float>(i), 0, 0.1f, 1};
        r.Init();
        r.Initilization();
        receivers.push_back(&r);
    }
    Seconds(1);
    // Each step: set the pointer, run a frame (which polls twice), then poll
    // twice more by hand with counting on.
    auto polls = [&](auto setPointer) {
        setPointer();
        Frames(1);
        g_allocations = 0;
        g_counting = true;
        input.MouseCheck();
        input.MouseCheck();
        g_counting = false;
        return g_allocations.load();
    };
    EXPECT_EQ(polls([&] { platform.pointer().Down({100, 100}); }), 0);
    EXPECT_EQ(polls([&] { platform.pointer().Move({400, 120}); }), 0);
    EXPECT_EQ(polls([] {}), 0);
    EXPECT_EQ(polls([&] { platform.pointer().Up(); }), 0);
    EXPECT_EQ(polls([&] { platform.pointer().Down({640, 360}); }), 0);
    EXPECT_EQ(polls([&] { platform.pointer().Up(); }), 0);
    for (auto* r : receivers) EXPECT_EQ(r->calls, 6 * 4);
}

}  // namespace
