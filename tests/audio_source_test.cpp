// The audio source's state machine: play, stop, pause, loop, one-shots,
// enabled flag and inactive objects, driven through real frames.
#include "engine/audio/audio_source.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "headless_fixture.h"

using engine::AudioClip;
using engine::AudioSource;

namespace {

// The sample content hardly matters in these tests, which read positions and flags; the length
// does, since it decides in which frame a clip ends.
std::shared_ptr<AudioClip> Dc(const char* name, size_t frames, float v = 0.5f) {
    return AudioClip::FromFloat(name, 1, std::vector<float>(frames, v));
}

// 44100 / 60 divides without remainder, so positions after whole frames can be compared for
// equality.
constexpr size_t kFrame = 735;  // frames of audio in one 1/60 s frame

// One source under a parent of its own, so a case can switch off either the object or its
// ancestor. The raw pointers refer to objects that live in the world and are good only until the
// parent is destroyed; the clips are shared. The short clip (1000) ends within the second frame (2
// * 735 = 1470), the long one lasts 60 frames.
struct Rig {
    engine::GameObject* parent;
    engine::GameObject* obj;
    AudioSource* src;
    std::shared_ptr<AudioClip> shortClip = Dc("short", 1000);
    std::shared_ptr<AudioClip> longClip = Dc("long", 44100);
};

using Step = std::function<void(Rig&, HeadlessTest&)>;

// The expected values are read straight after the last op, with no extra frame. A paused source
// counts as not playing, and pos is the main clip's position alone: one-shots never move it.
struct Case {
    std::string name;
    std::vector<std::string> ops;
    bool playing;
    bool paused;
    int oneShots;
    size_t pos;
};

}  // namespace

class AudioSourceTest : public HeadlessTest {
protected:
    // Starts with the long clip set but not playing, so a case that says nothing about clips
    // cannot run off the end by accident.
    Rig MakeRig() {
        Rig r;
        r.parent = &Make("parent");
        r.obj = &Make("src", r.parent);
        r.src = &r.obj->AddComponent<AudioSource>();
        r.src->SetClip(r.longClip);
        return r;
    }
    // Applies one word of a case's script. "poe" only sets a flag, which takes effect at a later
    // enable or reactivation. Time passes only in "frame"; the other ops act between frames.
    // FAIL() returns from this function alone, so after an unknown op the test is marked failed
    // but the caller goes on with the next op.
    void Run(Rig& r, const std::string& op) {
        if (op == "play")
            r.src->Play();
        else if (op == "stop")
            r.src->Stop();
        else if (op == "pause")
            r.src->Pause();
        else if (op == "unpause")
            r.src->UnPause();
        else if (op == "loop")
            r.src->loop = true;
        else if (op == "poe")
            r.src->playOnEnable = true;
        else if (op == "short")
            r.src->SetClip(r.shortClip);
        else if (op == "noclip")
            r.src->SetClip(nullptr);
        else if (op == "oneshot")
            r.src->PlayOneShot(r.shortClip, 0.5f);
        else if (op == "disable")
            r.src->SetEnabled(false);
        else if (op == "enable")
            r.src->SetEnabled(true);
        else if (op == "hide")
            r.obj->SetActive(false);
        else if (op == "show")
            r.obj->SetActive(true);
        else if (op == "hideparent")
            r.parent->SetActive(false);
        else if (op == "showparent")
            r.parent->SetActive(true);
        else if (op == "frame")
            Frames(1);
        else if (op == "seek")
            r.src->SetTimeSamples(10000);
        else
            FAIL() << "unknown op " << op;
    }
};

TEST_F(AudioSourceTest, StateMachineTable) {
    // The loop case ends at 1470 % 1000 = 470, and the seek case at 10000 + 735 = 10735. Two
    // stacked one-shots are both still there after one frame because 735 is short of their 1000.
    // Pausing with only a one-shot running holds it, yet IsPaused stays false, as no main clip was
    // playing.
    const std::vector<Case> cases = {
        {"fresh source is silent", {"frame"}, false, false, 0, 0},
        {"play advances with the clock", {"play", "frame"}, true, false, 0, kFrame},
        {"short clip ends and rewinds", {"short", "play", "frame", "frame"}, false, false, 0, 0},
        {"looping clip wraps at its end",
         {"short", "loop", "play", "frame", "frame"},
         true,
         false,
         0,
         (2 * kFrame) % 1000},
        {"pause holds the position", {"play", "frame", "pause", "frame", "frame"}, false, true, 0, kFrame},
        {"unpause resumes",
         {"play", "frame", "pause", "frame", "unpause", "frame"},
         true,
         false,
         0,
         2 * kFrame},
        {"play on a paused source resumes",
         {"play", "frame", "pause", "play", "frame"},
         true,
         false,
         0,
         2 * kFrame},
        {"play while playing restarts", {"play", "frame", "frame", "play", "frame"}, true, false, 0, kFrame},
        {"stop rewinds", {"play", "frame", "stop", "frame"}, false, false, 0, 0},
        {"seek then play starts there", {"seek", "play", "frame"}, true, false, 0, 10000 + kFrame},
        {"play without a clip does nothing", {"noclip", "play", "frame"}, false, false, 0, 0},
        {"unpause without pause does nothing", {"unpause", "frame"}, false, false, 0, 0},
        {"disable stops", {"play", "frame", "disable", "frame"}, false, false, 0, 0},
        {"enable does not resume by itself",
         {"play", "frame", "disable", "enable", "frame"},
         false,
         false,
         0,
         0},
        {"play on enable starts from the beginning",
         {"poe", "play", "frame", "disable", "enable", "frame"},
         true,
         false,
         0,
         kFrame},
        {"play while disabled is refused", {"disable", "play", "frame"}, false, false, 0, 0},
        {"inactive object stops and refuses", {"play", "hide", "play", "frame"}, false, false, 0, 0},
        {"inactive parent stops", {"play", "frame", "hideparent", "frame"}, false, false, 0, 0},
        {"reactivation plays when asked",
         {"poe", "hideparent", "showparent", "frame"},
         true,
         false,
         0,
         kFrame},
        {"one-shot is not the main clip", {"oneshot"}, false, false, 1, 0},
        {"one-shot ends by itself", {"oneshot", "frame", "frame"}, false, false, 0, 0},
        {"one-shots stack", {"oneshot", "oneshot", "frame"}, false, false, 2, 0},
        {"stop ends one-shots", {"play", "oneshot", "frame", "stop"}, false, false, 0, 0},
        {"pause holds one-shots", {"oneshot", "pause", "frame", "frame"}, false, false, 1, 0},
        {"clip change stops the main clip only", {"play", "oneshot", "short"}, false, false, 1, 0},
        {"one-shot on a disabled source is refused", {"disable", "oneshot"}, false, false, 0, 0},
        {"disable ends one-shots", {"oneshot", "disable"}, false, false, 0, 0},
    };
    for (const Case& c : cases) {
        // The checks below are EXPECTs, so one bad case does not stop the rest; the trace tells
        // which case failed.
        SCOPED_TRACE(c.name);
        Rig r = MakeRig();
        for (const std::string& op : c.ops) Run(r, op);
        EXPECT_EQ(r.src->IsPlaying(), c.playing);
        EXPECT_EQ(r.src->IsPaused(), c.paused);
        EXPECT_EQ(r.src->OneShotCount(), c.oneShots);
        EXPECT_EQ(r.src->TimeSamples(), c.pos);
        // Takes the child and its source along. Left alive, a source would go on being advanced in
        // the frames of later cases and fail the count after the loop.
        world.Destroy(*r.parent);
    }
    EXPECT_EQ(engine::AudioSystem::Of(world).SourceCount(), 0u);
}

TEST_F(AudioSourceTest, VolumeIsClampedAndTimeIsInSeconds) {
    Rig r = MakeRig();
    r.src->SetVolume(3.0f);
    EXPECT_EQ(r.src->Volume(), 1.0f);
    r.src->SetVolume(-1.0f);
    EXPECT_EQ(r.src->Volume(), 0.0f);
    r.src->SetTime(0.5);
    // 0.5 s * 44100 = 22050.
    EXPECT_EQ(r.src->TimeSamples(), 22050u);
    EXPECT_DOUBLE_EQ(r.src->Time(), 0.5);
    r.src->SetTime(99.0);  // past the end: the last frame
    EXPECT_EQ(r.src->TimeSamples(), 44099u);
}

// 30 frames * 735 = 22050, half the long clip, so the source is still within it when read.
TEST_F(AudioSourceTest, SourcesFollowTheWorldsRealClockNotItsTimeScale) {
    Rig r = MakeRig();
    world.time().timeScale = 0.0f;  // a game pause must not freeze the sound
    r.src->Play();
    Frames(30);
    EXPECT_EQ(r.src->TimeSamples(), 22050u);
}

// The ten paused frames are dropped, not caught up on: the position goes from 735 to 1470, where
// catching up would give 12 * 735 = 8820.
TEST_F(AudioSourceTest, PausedSystemFreezesSourcesAndSkipsThePause) {
    Rig r = MakeRig();
    auto& sys = engine::AudioSystem::Of(world);
    r.src->Play();
    Frames(1);
    sys.SetPaused(true);
    Frames(10);
    EXPECT_EQ(r.src->TimeSamples(), kFrame);
    sys.SetPaused(false);
    Frames(1);
    EXPECT_EQ(r.src->TimeSamples(), 2 * kFrame);
}

// The rig holds the shared pointer throughout, so the raw one has a living owner to be matched to.
TEST_F(AudioSourceTest, RawClipPointersFindTheirSharedOwner) {
    Rig r = MakeRig();
    const AudioClip* raw = r.shortClip.get();
    r.src->SetClip(raw);
    EXPECT_EQ(r.src->Clip(), r.shortClip);
    r.src->PlayOneShot(raw, 1.0f);
    EXPECT_EQ(r.src->OneShotCount(), 1);
    // The cast picks the raw-pointer overload explicitly; null there clears the clip, and the
    // check below shows it is not logged as an error.
    r.src->SetClip(static_cast<const AudioClip*>(nullptr));
    EXPECT_EQ(r.src->Clip(), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}
