/*
 * Drives the game with a seeded stream of pointer gestures and reports what goes wrong. RunMonkey
 * builds a Monkey whose Run loop picks a gesture, sends it through the Driver, then checks for
 * logged errors, endless switches and lost control, sampling world counts at intervals. When the
 * events are spent without a forced stop, the samples go through FindGrowth and a bot plays the
 * screen left behind. Failures gather in a MonkeyResult, which MonkeyMain turns into a summary, a
 * reproduce line and an exit code. The file-level globals mirror the current event and section so
 * a signal handler can print them when the process dies.
 */
#include "app/monkey.h"

#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <ostream>

#include "app/bots/bot.h"
#include "app/driver.h"
#include "engine/anim/particle_emitter.h"
#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider_3d.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "input/touch_item_control.h"
#include "scene/game_scene.h"
#include "base/game_trace.h"
#include "scene/scene_manager.h"
#include "scene/ui_button_move.h"
#include "scene/ui_manager.h"
#include "sound/sound_manager.h"

// Sanitizer reports end the process their own way; the death callback still runs.
#if defined(__SANITIZE_ADDRESS__)
#define LH_HAVE_SANITIZER_HEADER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// The feature test is nested because a compiler without __has_feature could not parse the call in
// a combined condition.
#define LH_HAVE_SANITIZER_HEADER 1
#endif
#endif
#ifdef LH_HAVE_SANITIZER_HEADER
#include <sanitizer/common_interface_defs.h>
#endif

namespace app {
namespace {

// ------------------------------------------------------------ crash report
// A crash cannot be caught and reported like the other failures; what it
// can still say is where the stream was. Only plain memory is touched here.
volatile sig_atomic_t g_active = 0;
// Copy of the event index kept outside Monkey, because a signal handler has no object to ask.
volatile uint64_t g_event = 0;
uint64_t g_seed = 0;
char g_section[64] = "";

// Formats by hand because printf is not allowed in a signal handler. Digits come out lowest first,
// so 407 fills buf as 704 and is reversed into out. The do-while makes 0 print one digit, and 24
// bytes hold the 20 digits of the largest uint64_t.
void WriteNumber(uint64_t v) {
    char buf[24];
    int n = 0;
    do {
        buf[n++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v && n < 24);
    char out[24];
    for (int i = 0; i < n; ++i) out[i] = buf[n - 1 - i];
    // Descriptor 2 is standard error, written directly so that no stream buffer is involved.
    ssize_t w = write(2, out, static_cast<size_t>(n));
    (void)w;
}
void WriteText(const char* s) {
    ssize_t w = write(2, s, std::strlen(s));
    (void)w;
}

// Reached from a signal handler and from the sanitizer's death callback. Clearing g_active before
// writing means one crash prints one report, even when both paths run or a write faults again.
void ReportCrash() {
    if (!g_active) return;
    g_active = 0;
    WriteText("monkey: CRASH at event ");
    WriteNumber(g_event);
    WriteText(" (seed ");
    WriteNumber(g_seed);
    WriteText(", section ");
    WriteText(g_section);
    WriteText(")\n");
}

// After the report the default action is restored and the signal raised again, so the process
// still ends with the original signal and its parent sees the true cause.
void OnFatalSignal(int sig) {
    ReportCrash();
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

// Arms the crash report for the length of one run. The state is global, so two of these must not
// overlap.
class CrashReporter {
public:
    explicit CrashReporter(uint64_t seed) {
        g_seed = seed;
        g_event = 0;
        g_section[0] = 0;
        // Set once the seed, event and section hold this run's values, so a report cannot show
        // those of an earlier run.
        g_active = 1;
        // Keeps the handler that was installed before for each signal, for the destructor to put
        // back.
        for (int s : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) old_[s] = std::signal(s, OnFatalSignal);
#ifdef LH_HAVE_SANITIZER_HEADER
        __sanitizer_set_death_callback(ReportCrash);
#endif
    }
    ~CrashReporter() {
        // Disarmed first: a signal arriving while the handlers are being restored prints nothing.
        g_active = 0;
        for (auto& [s, h] : old_) std::signal(s, h);
#ifdef LH_HAVE_SANITIZER_HEADER
        __sanitizer_set_death_callback(nullptr);
#endif
    }

private:
    std::map<int, void (*)(int)> old_;
};

// ---------------------------------------------------------------- the run

std::string Seconds(double s) {
    // One decimal is enough for messages: 12.34 becomes 12.3.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", s);
    return buf;
}

struct Weighted {
    MonkeyGesture g;
    int weight;
};
// Relative weights. They add up to 100 now, so each reads as a percentage, but PickGesture sums
// them itself and a new entry needs no rebalancing. Any change here alters what a given seed
// produces.
constexpr Weighted kGestures[] = {
    {MonkeyGesture::Tap, 30},   {MonkeyGesture::DoubleTap, 5}, {MonkeyGesture::Drag, 15},
    {MonkeyGesture::Swipe, 10}, {MonkeyGesture::Hold, 7},      {MonkeyGesture::Burst, 10},
    {MonkeyGesture::Jump, 6},   {MonkeyGesture::Scribble, 5},  {MonkeyGesture::Wait, 12},
};

// One run over one driver. The options are held by reference and must outlive the object.
class Monkey {
public:
    // The seed is spread by an odd multiplier, which maps different seeds to different states even
    // as it wraps at 64 bits, so neighbouring seeds start far apart.
    Monkey(Driver& d, const MonkeyOptions& o, std::ostream& out)
        : d_(d), o_(o), out_(out), rng_(o.seed * 0x9E3779B97F4A7C15ull + 0x4D4F4E4Bull) {
        // Notes when a button last acted. PlayOnce uses the time to tell a press of the events
        // from one of the bot.
        buttonListener_ = GameTrace::AddListener([this](const TraceEvent& e) {
            if (e.ev == "button") lastButton_ = Clock();
        });
    }
    // The listener captured this, so it must go before the object does. Copying is deleted for the
    // same reason: a copy would share the listener's id and remove it a second time.
    ~Monkey() { GameTrace::RemoveListener(buttonListener_); }
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    MonkeyResult Run() {
        CrashReporter crash(o_.seed);
        const uint64_t firstFrame = d_.world().time().frameCount;
        const double firstTime = Clock();
        // Errors logged before the run are not counted against it.
        errorsSeen_ = engine::Log::ErrorCount();
        for (uint64_t i = 0; i < o_.events && !stop_; ++i) {
            index_ = i;
            g_event = i;
            // Must come before the count below: a section seen for the first time gets its slot in
            // eventsIn here.
            NoteSection();
            ++result_.eventsIn[sectionIndex_];
            // Things move and appear within a section too, so the aim points are renewed every 20
            // events as well as on a section change.
            if (i % 20 == 0) RefreshTargets();
            const MonkeyGesture g = PickGesture();
            // Taken before the gesture, so the log line shows when the event began although it is
            // written after it.
            const double t = d_.world().time().time;
            points_.clear();
            Gesture(g);
            if (o_.eventLog)
                *o_.eventLog << "monkey: event " << i << " t=" << Seconds(t) << ' '
                             << (lastSection_.empty() ? "-" : lastSection_) << ' ' << MonkeyGestureName(g)
                             << points_ << '\n';
            AfterEvent();
            // Runs after the checks, so a switch it starts is first judged after the next event.
            if (!stop_) KeepOnStay();
            if (o_.sampleEvery > 0 && i % static_cast<uint64_t>(o_.sampleEvery) == 0) Sample();
        }
        // A stop during event 41 means 42 events were run. From here index_ equals that number,
        // which marks later failures as seen after the events.
        result_.eventsRun = stop_ ? index_ + 1 : o_.events;
        index_ = result_.eventsRun;
        g_event = index_;
        // No finger may stay down into the final sample and the bot's play.
        if (d_.platform().pointer().IsDown()) d_.Up();
        if (!stop_) {
            Sample();
            // The last sample is taken first so that the growth test covers the end of the run.
            if (std::string g = FindGrowth(result_.samples); !g.empty()) Fail(g);
        }
        // Ordinary failures do not prevent the bot check; only a stop does, since the game is then
        // stuck or overgrown.
        if (!stop_ && o_.finalBotCheck) BotCheck();
        // Catches errors logged after the last check, for example while waiting for the bot's
        // screen to move on.
        CheckErrors();
        result_.frames = d_.world().time().frameCount - firstFrame;
        result_.gameSeconds = Clock() - firstTime;
        result_.ok = result_.failureCount == 0;
        return result_;
    }

private:
    Driver& d_;
    const MonkeyOptions& o_;
    std::ostream& out_;
    engine::Random rng_;
    engine::LogCapture log_;
    MonkeyResult result_;
    uint64_t index_ = 0;
    bool stop_ = false;
    int errorsSeen_ = 0;
    // Position in the captured log up to which lines were already looked at, so an error is quoted
    // in one failure only.
    size_t logSeen_ = 0;
    // Screen points of things with a collider, which PickPoint aims at.
    std::vector<engine::Vec2> targets_;
    double switchSince_ = -1;     // when the running switch was first seen
    double noControlSince_ = -1;  // when control was last seen lost outside a switch
    std::string lastSection_;
    size_t sectionIndex_ = 0;  // of lastSection_ in sectionsSeen
    int awayEvents_ = 0;
    std::string points_;  // the event's points, for the event log
    int buttonListener_ = 0;
    // Starts far in the past so that no button seems recent before the first one is pressed.
    double lastButton_ = -1e9;  // when a button last made its call       // events since the run left the
                                // section it stays on

    double Clock() const { return d_.world().time().realTime; }
    float W() const { return static_cast<float>(d_.platform().services().width); }
    float H() const { return static_cast<float>(d_.platform().services().height); }

    // Records a failure without ending the run; callers that cannot go on set stop_ themselves.
    // Each failure is printed and counted, but only the first maxFailures are stored.
    void Fail(const std::string& what) {
        MonkeyFailure f{index_, d_.CurrentSection(), what};
        ++result_.failureCount;
        out_ << "monkey: FAILED seed " << o_.seed << " event " << f.event << " (" << f.section
             << "): " << what << '\n';
        if (result_.failures.size() < o_.maxFailures) result_.failures.push_back(std::move(f));
    }

    void NoteSection() {
        const std::string s = d_.CurrentSection();
        // lastSection_ starts empty, and the first section may have an empty name too. The second
        // test makes sure that one still gets its slot.
        if (s == lastSection_ && !result_.sectionsSeen.empty()) return;
        lastSection_ = s;
        // A plain char copy for the crash report, cut to 63 characters if the name is longer.
        std::snprintf(g_section, sizeof g_section, "%s", s.c_str());
        auto& seen = result_.sectionsSeen;
        // A section visited again finds its old slot, so its events add up over all visits.
        sectionIndex_ = static_cast<size_t>(std::find(seen.begin(), seen.end(), s) - seen.begin());
        if (sectionIndex_ == seen.size()) {
            seen.push_back(s);
            result_.eventsIn.push_back(0);
        }
        // The old points belong to the screen just left.
        RefreshTargets();
    }

    // Where a finger could hit something: random presses alone would seldom
    // find a button, so a good share aim at what is there.
    void RefreshTargets() {
        targets_.clear();
        engine::World& w = d_.world();
        // Objects for which the driver gives no screen point are left out.
        auto add = [this](engine::GameObject& obj) {
            if (auto p = d_.ScreenPointOf(obj)) targets_.push_back(*p);
        };
        for (engine::Collider2D* c : w.FindComponents<engine::Collider2D>())
            if (c->Enabled()) add(c->gameObject());
        for (engine::BoxCollider3D* c : w.FindComponents<engine::BoxCollider3D>())
            if (c->Enabled()) add(c->gameObject());
    }

    float Range(float lo, float hi) { return rng_.Range(lo, hi); }
    // The upper bound is excluded: Int(0, 5) gives 0 to 4, fit for indexing five entries.
    int Int(int lo, int hiExclusive) { return rng_.Range(lo, hiExclusive); }
    bool Chance(float p) { return rng_.Value() < p; }

    // Gestures take their points here, not from PickPoint, so that the event log shows each one in
    // order.
    engine::Vec2 Point() {
        const engine::Vec2 p = PickPoint();
        if (o_.eventLog) {
            char buf[48];
            std::snprintf(buf, sizeof buf, " %.0f,%.0f", p.x, p.y);
            points_ += buf;
        }
        return p;
    }
    engine::Vec2 PickPoint() {
        const float w = W(), h = H();
        // With targets the shares are 40% near a target, 10% on an edge, 10% outside and 40%
        // anywhere inside. Without targets the first share falls through to the edge case, which
        // then takes 50%.
        const float r = rng_.Value();
        if (r < 0.4f && !targets_.empty()) {
            const engine::Vec2 t = targets_[static_cast<size_t>(Int(0, static_cast<int>(targets_.size())))];
            // Up to 40 pixels off on each axis, so near misses happen as well as hits.
            return {t.x + Range(-40, 40), t.y + Range(-40, 40)};
        }
        if (r < 0.5f) {  // on an edge or a corner, exactly
            // Both the last pixel and the size itself are tried, to cover comparisons that are off
            // by one at the border.
            const float xs[] = {0, 1, w - 1, w, Range(0, w)};
            const float ys[] = {0, 1, h - 1, h, Range(0, h)};
            return {xs[Int(0, 5)], ys[Int(0, 5)]};
        }
        if (r < 0.6f) {  // a little outside the window
            // First a point in the window widened by 15% on each side, then one axis is forced
            // outside, so the result is never inside. At width 1280 the forced x lies in -192 to
            // -1 or 1281 to 1472.
            engine::Vec2 p{Range(-0.15f * w, 1.15f * w), Range(-0.15f * h, 1.15f * h)};
            if (Chance(0.5f))
                p.x = Chance(0.5f) ? Range(-0.15f * w, -1) : Range(w + 1, 1.15f * w);
            else
                p.y = Chance(0.5f) ? Range(-0.15f * h, -1) : Range(h + 1, 1.15f * h);
            return p;
        }
        return {Range(0, w), Range(0, h)};
    }

    MonkeyGesture PickGesture() {
        int total = 0;
        for (const Weighted& g : kGestures) total += g.weight;
        // Walks the table, taking off each weight passed. For r = 37, Tap leaves 7 and DoubleTap
        // leaves 2, which is below 15, so Drag is picked.
        int r = Int(0, total);
        for (const Weighted& g : kGestures) {
            if (r < g.weight) return g.g;
            r -= g.weight;
        }
        return MonkeyGesture::Tap;
    }

    // A press and a release queued before one frame: a finger quicker than a frame.
    void QuickTap(engine::Vec2 p) {
        d_.platform().pointer().Down(p);
        d_.platform().pointer().Up();
        d_.Frames(1);
    }

    void Gesture(MonkeyGesture g) {
        switch (g) {
            case MonkeyGesture::Tap:
                if (Chance(0.2f))
                    QuickTap(Point());
                else
                    d_.Tap(Point());
                break;
            case MonkeyGesture::DoubleTap: {
                const engine::Vec2 p = Point();
                d_.Tap(p);
                // Half the time the second tap follows at once, otherwise after 1 to 7 extra
                // frames.
                if (Chance(0.5f)) d_.Frames(Int(1, 8));
                d_.Tap(p);
                break;
            }
            case MonkeyGesture::Drag:
                d_.Drag(Point(), Point(), Range(0.1f, 1.5f));
                break;
            case MonkeyGesture::Swipe: {
                // Fast and long, often ending beyond the window.
                const engine::Vec2 a = Point();
                const float ang = Range(0, 6.2831853f);
                // Scaled by the longer side: at 1280 by 720 the swipe covers 384 to 1536 pixels.
                const float len = Range(0.3f, 1.2f) * std::max(W(), H());
                d_.Drag(a, {a.x + len * std::cos(ang), a.y + len * std::sin(ang)}, Range(0.02f, 0.12f));
                break;
            }
            case MonkeyGesture::Hold:
                // Mostly up to 3 seconds, with some holds of 3 to 8 for things that react only to
                // a long press.
                d_.Hold(Point(), Chance(0.15f) ? Range(3, 8) : Range(0.3f, 3));
                break;
            case MonkeyGesture::Burst: {
                // Several fingers drumming: presses frame after frame at different places.
                const int n = Int(2, 7);
                for (int k = 0; k < n; ++k) {
                    if (Chance(0.5f))
                        QuickTap(Point());
                    else
                        d_.Tap(Point());
                }
                break;
            }
            case MonkeyGesture::Jump: {
                // A second finger takes over while the first is down: the point leaps.
                d_.Down(Point());
                d_.Frames(Int(0, 10));
                d_.Move(Point());
                d_.Frames(Int(0, 20));
                if (Chance(0.3f)) d_.Move(Point());
                d_.Up();
                break;
            }
            case MonkeyGesture::Scribble: {
                engine::Vec2 p = Point();
                d_.Down(p);
                const int n = Int(10, 90);
                for (int k = 0; k < n; ++k) {
                    // A random walk with no clamping, so a scribble begun near an edge can wander
                    // out of the window.
                    p.x += Range(-40, 40);
                    p.y += Range(-40, 40);
                    d_.Move(p);
                }
                d_.Up();
                break;
            }
            case MonkeyGesture::Wait:
                d_.Wait(Chance(0.2f) ? Range(1, 4) : Range(0.02f, 0.6f));
                break;
        }
    }

    void CheckErrors() {
        const int errors = engine::Log::ErrorCount();
        // Comparing the count keeps the usual case cheap; the log is read only when something was
        // added. Several errors from one event become one failure, joined by bars.
        if (errors == errorsSeen_) return;
        errorsSeen_ = errors;
        std::string text;
        const auto& lines = log_.Lines();
        // Steps over lines of other levels as well, so they are not scanned again next time.
        for (; logSeen_ < lines.size(); ++logSeen_)
            if (lines[logSeen_].level == engine::LogLevel::Error)
                text += (text.empty() ? "" : " | ") + lines[logSeen_].text;
        Fail("engine error logged: " + (text.empty() ? std::string("(not captured)") : text));
    }

    // Keeps two timers of which at most one runs: one for a switch in progress, one for control
    // missing outside a switch. Time is looked at between events only, so a long gesture can delay
    // a report beyond the limit.
    void AfterEvent() {
        CheckErrors();
        const Scene_Manager* sm = Scene_Manager::insta;
        const double now = Clock();
        if (sm && sm->SwitchRunning()) {
            // Set at the first sighting and kept while the switch lasts. Seen first at 100 s with
            // a limit of 20, it fails at the first check after 120 s.
            if (switchSince_ < 0) switchSince_ = now;
            // Lost control is normal during a switch, so that wait starts afresh once the switch
            // is over.
            noControlSince_ = -1;
            if (now - switchSince_ > o_.switchTimeout) {
                Fail("a switch has run for " + Seconds(now - switchSince_) + " s without ending");
                // More events would only repeat the same failure.
                stop_ = true;
            }
            return;
        }
        switchSince_ = -1;
        if (d_.HasControl()) {
            noControlSince_ = -1;
            return;
        }
        if (noControlSince_ < 0) noControlSince_ = now;
        if (now - noControlSince_ > o_.controlTimeout) {
            Fail("no switch running and no control for " + Seconds(now - noControlSince_) + " s");
            stop_ = true;
        }
    }

    void Sample() {
        engine::World& w = d_.world();
        MonkeyCounts c;
        c.event = index_;
        c.section = d_.CurrentSection();
        c.objects = w.ObjectCount();
        c.components = w.ComponentCount();
        c.routines = w.routines().Count();
        for (engine::ParticleEmitter* p : w.FindComponents<engine::ParticleEmitter>(true))
            c.particles += static_cast<size_t>(p->ParticleCount());
        // A world without this system keeps the count at 0; the same goes for sound.
        if (auto* ph = w.GetSystem<engine::Physics2D>()) c.bodies = static_cast<size_t>(ph->BodyCount());
        if (auto* au = w.GetSystem<engine::AudioSystem>()) c.sounds = au->SourceCount() + au->TailCount();
        result_.samples.push_back(c);
        // Far beyond anything a screen holds: stop before the machine does.
        const MonkeyCounts& first = result_.samples.front();
        // Measured against the run's first sample, whatever its section. With 300 objects at the
        // start the limit is 6200; the fixed part leaves room for a run that began on a nearly
        // empty screen.
        if (c.objects > 4 * first.objects + 5000 || c.routines > 4 * first.routines + 5000) {
            Fail("runaway growth: " + std::to_string(c.objects) + " objects, " + std::to_string(c.routines) +
                 " routines (at the start " + std::to_string(first.objects) + ", " +
                 std::to_string(first.routines) + ")");
            stop_ = true;
        }
    }

    // Null when no section is to be kept or the scene manager does not exist, which turns the
    // whole return mechanism off.
    engine::GameObject* StaySection() const {
        const Scene_Manager* sm = Scene_Manager::insta;
        return sm && !o_.stay.empty() ? sm->SectionByName(o_.stay) : nullptr;
    }

    // Back to the screen under test, the way the game's own buttons switch.
    bool SwitchToStay() {
        Scene_Manager* sm = Scene_Manager::insta;
        engine::GameObject* stay = StaySection();
        // A refusal is not an error. Callers try again later, after another event or at the next
        // poll of a wait.
        if (!sm || !stay || sm->SwitchRunning() || !d_.HasControl()) return false;
        engine::GameObject* here = sm->SectionByName(d_.CurrentSection());
        if (here == stay) return false;
        // Leave as the screen's own exit does: the main menu's side buttons
        // slide away as Play sends them, a mini-game's loops stop as its back
        // button stops them.
        if (here == sm->m_MainMenu) {
            // Play arrives last of the side buttons: the child's way out.
            UI_Manager* ui = UI_Manager::insta;
            if (ui && ui->but_Play && !ui->but_Play->OnScreen()) return false;
            if (ui) ui->UI_GetAway();
        } else if (SoundManager* snd = SoundManager::insta) {
            snd->StopSoundLoop();
            snd->StopSoundLoop_2();
            snd->StopSoundLoop_3();
        }
        // True means the switch was requested, not that it has ended; PlayOnce therefore waits for
        // the game to settle again.
        sm->SwitchScene(here, stay);
        return true;
    }

    void KeepOnStay() {
        if (!StaySection()) return;
        if (d_.CurrentSection() == o_.stay) {
            awayEvents_ = 0;
            return;
        }
        // Switching is tried from the returnAfter-th event away. A refusal leaves the counter
        // standing, so each later event tries again; success resets it and gives the switch time
        // to finish.
        if (++awayEvents_ >= o_.returnAfter && SwitchToStay()) awayEvents_ = 0;
    }

    // Control held on one screen for the settle time, no switch running: a
    // button pressed by the last events has had its time to start its switch.
    bool Settle() {
        std::string section;
        double since = -1;
        return bool(d_.WaitUntil(
            [&] {
                const Scene_Manager* sm = Scene_Manager::insta;
                const bool calm = d_.HasControl() && !(sm && sm->SwitchRunning());
                const std::string now = d_.CurrentSection();
                if (!calm || now != section) {
                    section = now;
                    since = calm ? Clock() : -1;
                    return false;
                }
                return Clock() - since >= o_.settle;
            },
            o_.switchTimeout + o_.controlTimeout + o_.settle, [] { return std::string(); }));
    }

    // The screen the events left behind must still be playable: its bot,
    // started now, completes it. A press the events made just before (Next,
    // a house) may still move the game on while the bot plays; then the
    // screen was done by the events, and the bot gets it once more.
    void BotCheck() {
        // Attempts 0 and 1 may be repeated, so the bot plays at most three times before a game
        // that keeps moving on counts as a failure. Failed needs no message here, since PlayOnce
        // has already reported it.
        for (int attempt = 0;; ++attempt) {
            std::string section;
            const BotOutcome r = PlayOnce(section);
            if (r == BotOutcome::Done) return;
            if (r == BotOutcome::MovedOnByEvents && attempt < 2) {
                out_ << "monkey: a press of the events moved " << section << " on; its bot plays it again\n";
                continue;
            }
            if (r == BotOutcome::MovedOnByEvents)
                Fail("after the events the game kept leaving " + section + " for '" + d_.CurrentSection() +
                     "' while its bot played it");
            return;
        }
    }

    // Done also covers a section that has no bot. MovedOnByEvents is kept apart from Failed
    // because the caller may retry it.
    enum class BotOutcome { Done, Failed, MovedOnByEvents };

    // A press and a release inside one frame report no release: the drag
    // controller keeps what it took until the next touch. The child's next
    // touch ends it; so does this one, where the hand is.
    void LetGo() {
        const Scene_Manager* sm = Scene_Manager::insta;
        TouchItemControl* hand = sm ? sm->m_itemController : nullptr;
        // Nothing to do when the hand holds nothing, or when a finger is still down and its
        // release is yet to come.
        if (!hand || !hand->m_follow_Target || d_.platform().pointer().IsDown()) return;
        if (auto p = d_.ScreenPointOf(hand->gameObject())) d_.Tap(*p);
    }

    // Readies the game, returns to the kept section if there is one, then steps that section's bot
    // to an outcome. The section is written out for the caller's messages only once the game has
    // settled on it.
    BotOutcome PlayOnce(std::string& section) {
        LetGo();
        if (!Settle()) {
            Fail("no control after the events");
            return BotOutcome::Failed;
        }
        if (StaySection() && d_.CurrentSection() != o_.stay) {
            // SwitchToStay is the wait's condition itself, so it is called until the game accepts
            // the switch.
            const Check back = d_.WaitUntil([this] { return SwitchToStay(); }, o_.controlTimeout,
                                            [] { return std::string(); });
            if (!back || !Settle()) {
                Fail("no control after the switch back to " + o_.stay);
                return BotOutcome::Failed;
            }
        }
        section = d_.CurrentSection();
        RegisterBuiltInBots();
        BotContext ctx;
        // Only a row with a positive house number overrides the context's default.
        if (const Scene_Manager* sm = Scene_Manager::insta)
            if (const SectionRow* row = sm->RowOf(sm->SectionByName(section)); row && row->house > 0)
                ctx.house = row->house;
        std::unique_ptr<Bot> bot = MakeBot(section, ctx);
        if (!bot) {
            out_ << "monkey: no bot for " << section << "; its screen was not played after the events\n";
            return BotOutcome::Done;
        }
        // Taken before the bot can press anything: a button time below it must come from the
        // events.
        const double start = Clock();
        const double until = start + o_.botTimeout;
        bot->Start(d_);
        while (true) {
            // A bot step may or may not advance the game. If the frame count has not moved, one
            // frame is run below; otherwise the clock could stand still and the time limit would
            // never be reached.
            const uint64_t frame = d_.world().time().frameCount;
            const BotStatus s = bot->Step(d_);
            CheckErrors();
            // Tested before the section check, so a bot that reports completion as the screen
            // changes is not taken for one that was interrupted.
            if (s == BotStatus::Completed) break;
            if (s == BotStatus::Failed) {
                Fail("after the events the bot cannot play " + section + ": " + bot->failure);
                return BotOutcome::Failed;
            }
            if (d_.world().time().frameCount == frame) d_.Frames(1);
            if (d_.CurrentSection() != section) {
                // Moved on by a press made before the bot began, none of the bot's own.
                if (lastButton_ < start && lastButton_ >= start - 10) {
                    if (d_.platform().pointer().IsDown()) d_.Up();
                    return BotOutcome::MovedOnByEvents;
                }
                Fail("after the events the game left " + section + " for '" + d_.CurrentSection() +
                     "' while its bot played it");
                return BotOutcome::Failed;
            }
            if (Clock() >= until) {
                Fail("stuck: after the events the bot could not complete " + section + " within " +
                     Seconds(o_.botTimeout) + " s");
                return BotOutcome::Failed;
            }
        }
        if (d_.platform().pointer().IsDown()) d_.Up();
        // Completion alone is not enough: the screen must also lead on to another section within
        // the time a switch may take.
        const Check moved = d_.WaitUntil([this, &section] { return d_.CurrentSection() != section; },
                                         o_.switchTimeout, [] { return std::string(); });
        if (!moved) {
            Fail("after its bot's last press " + section + " did not move on");
            return BotOutcome::Failed;
        }
        out_ << "monkey: after the events the bot completed " << section << '\n';
        return BotOutcome::Done;
    }
};

}  // namespace

// There is no default case, so a compiler can warn when a new gesture lacks a name; the question
// mark is for values outside the enum.
const char* MonkeyGestureName(MonkeyGesture g) {
    switch (g) {
        case MonkeyGesture::Tap:
            return "tap";
        case MonkeyGesture::DoubleTap:
            return "double-tap";
        case MonkeyGesture::Drag:
            return "drag";
        case MonkeyGesture::Swipe:
            return "swipe";
        case MonkeyGesture::Hold:
            return "hold";
        case MonkeyGesture::Burst:
            return "burst";
        case MonkeyGesture::Jump:
            return "jump";
        case MonkeyGesture::Scribble:
            return "scribble";
        case MonkeyGesture::Wait:
            return "wait";
    }
    return "?";
}

std::string FindGrowth(const std::vector<MonkeyCounts>& samples) {
    // Grouped because screens differ in size: moving from a small one to a large one is not
    // growth. The pointers refer into samples, which outlives them.
    std::map<std::string, std::vector<const MonkeyCounts*>> bySection;
    for (const MonkeyCounts& c : samples) bySection[c.section].push_back(&c);
    struct Field {
        const char* name;
        // A pointer to member lets one loop test all the counts.
        size_t MonkeyCounts::*f;
        size_t slack;
    };
    const Field fields[] = {
        {"objects", &MonkeyCounts::objects, 20},   {"components", &MonkeyCounts::components, 40},
        {"routines", &MonkeyCounts::routines, 20}, {"particles", &MonkeyCounts::particles, 400},
        {"bodies", &MonkeyCounts::bodies, 20},     {"sounds", &MonkeyCounts::sounds, 30},
    };
    for (const auto& [section, list] : bySection) {
        // With 8 samples the halves and quarters still hold 4 and 2 values; fewer would let a
        // single odd sample decide.
        if (list.size() < 8) continue;
        const size_t n = list.size();
        for (const Field& f : fields) {
            // Starting values that the first sample compared replaces or equals.
            size_t earlyMax = 0, lateMin = SIZE_MAX;
            for (size_t i = 0; i < n / 2; ++i) earlyMax = std::max(earlyMax, list[i]->*f.f);
            // The stretch between the first half and the last quarter is ignored, as growth may be
            // under way there. Taking the lowest late value means a brief peak does not count,
            // only a level that stays up.
            for (size_t i = n - n / 4; i < n; ++i) lateMin = std::min(lateMin, list[i]->*f.f);
            // Large counts get a proportional allowance: with at most 200 objects early the slack
            // is 50, so every late sample must exceed 250. With 40 the fixed 20 applies, and the
            // mark is 60.
            const size_t slack = std::max(f.slack, earlyMax / 4);
            if (lateMin > earlyMax + slack)
                return "growth on " + (section.empty() ? std::string("no section") : section) + ": " +
                       f.name + " rose from at most " + std::to_string(earlyMax) + " (events " +
                       std::to_string(list.front()->event) + ".." + std::to_string(list[n / 2 - 1]->event) +
                       ") to at least " + std::to_string(lateMin) + " (events " +
                       std::to_string(list[n - n / 4]->event) + ".." + std::to_string(list.back()->event) +
                       ")";
        }
    }
    return {};
}

// Each call uses a fresh Monkey, so no timers, counts or random state carry over between runs.
MonkeyResult RunMonkey(Driver& d, const MonkeyOptions& options, std::ostream& out) {
    Monkey m(d, options, out);
    return m.Run();
}

int MonkeyMain(Driver& d, const MonkeyOptions& given, std::ostream& out) {
    // A copy, because the environment may switch on the event log and the caller's options are
    // const.
    MonkeyOptions options = given;
    // An unset or empty variable, or exactly 0, leaves the log as the caller set it.
    if (const char* log = std::getenv("LH_MONKEY_LOG"); log && *log && std::strcmp(log, "0") != 0)
        options.eventLog = &out;
    const MonkeyResult r = RunMonkey(d, options, out);
    out << "monkey: " << r.eventsRun << " events, " << r.frames << " frames, " << Seconds(r.gameSeconds)
        << " s of play; events by section:";
    for (size_t i = 0; i < r.sectionsSeen.size(); ++i)
        out << ' ' << (r.sectionsSeen[i].empty() ? "-" : r.sectionsSeen[i]) << ' ' << r.eventsIn[i];
    out << '\n';
    if (r.ok) {
        out << "monkey: ok (seed " << options.seed << ")\n";
        return 0;
    }
    // Start and size are printed only when they differ from the defaults, which keeps the usual
    // command short.
    out << "monkey: " << r.failureCount << " failure(s); reproduce with: littlehomes --headless --monkey "
        << options.events << " --seed " << options.seed
        << (options.start.empty() ? std::string() : " --start " + options.start)
        << (options.width == 1280 && options.height == 720
                ? std::string()
                : " --size " + std::to_string(options.width) + "x" + std::to_string(options.height))
        << '\n';
    return 1;
}

}  // namespace app
