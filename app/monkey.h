// The monkey: a reproducible stream of random presses, taps, drags, long
// holds, swipes and bursts, in the screen, on its edges and a little outside
// it, also in the middle of switches, sent through the same pointer path as a
// finger. It watches for what a child must never meet: an engine error, a
// switch that never ends, a game that never gives control back, objects or
// routines piling up, and (once the events are spent) a screen its bot can no
// longer complete. The same seed gives the same run, so a failure is
// reproduced by its seed and event index.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace app {

class Driver;

struct MonkeyOptions {
    uint64_t events = 1000;
    uint64_t seed = 1;
    std::string start;  // the section the run started in, for the reproduce line
    int width = 1280, height = 720;  // the screen the run saw, for the reproduce line
    // A section to keep the run on: once the events have led elsewhere and
    // the child has control there, the run switches back after a few events,
    // so a short run spends its events on the screen under test. Empty: go
    // wherever the events lead.
    std::string stay;
    int returnAfter = 8;         // events spent elsewhere before going back
    double settle = 2;           // seconds of control on one screen before the bot starts
    double switchTimeout = 20;   // seconds a switch may run
    double controlTimeout = 90;  // seconds without control and without a switch
    double botTimeout = 240;     // seconds the bot may take on the screen left behind
    int sampleEvery = 100;       // events between two samples of the counts
    bool finalBotCheck = true;
    std::ostream* eventLog = nullptr;  // one line per event, when set
    size_t maxFailures = 20;  // reported in full; the rest are only counted
};

// What the monkey watches for growth.
struct MonkeyCounts {
    uint64_t event = 0;
    std::string section;
    size_t objects = 0, components = 0, routines = 0, particles = 0, bodies = 0, sounds = 0;
};

struct MonkeyFailure {
    uint64_t event = 0;  // index of the event after which it was seen (== events: after the run)
    std::string section;
    std::string what;
};

struct MonkeyResult {
    bool ok = true;
    uint64_t eventsRun = 0;
    size_t failureCount = 0;
    std::vector<MonkeyFailure> failures;  // the first maxFailures
    std::vector<std::string> sectionsSeen;
    std::vector<uint64_t> eventsIn;  // events begun in each of sectionsSeen
    std::vector<MonkeyCounts> samples;
    uint64_t frames = 0;
    double gameSeconds = 0;
};

// One pointer gesture of the stream, for tests and logs.
enum class MonkeyGesture { Tap, DoubleTap, Drag, Swipe, Hold, Burst, Jump, Scribble, Wait };
const char* MonkeyGestureName(MonkeyGesture g);

MonkeyResult RunMonkey(Driver& d, const MonkeyOptions& options, std::ostream& out);
// The command line's `--monkey`: 0 when the run found nothing, 1 otherwise.
// LH_MONKEY_LOG=1 in the environment logs every event to `out`.
int MonkeyMain(Driver& d, const MonkeyOptions& options, std::ostream& out);

// The growth test on samples: for each count, within each section, the
// lowest value of the last quarter of the samples above the highest of the
// first half by more than a slack. Empty when nothing grew.
std::string FindGrowth(const std::vector<MonkeyCounts>& samples);

}  // namespace app
