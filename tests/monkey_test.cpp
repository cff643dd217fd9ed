// The monkey: reproducible random play, and every kind of failure it must
// catch, each caused on purpose in a real game.
#include "app/monkey.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sstream>

#include "app/bots/bot.h"
#include "app/cli.h"
#include "app/driver.h"
#include "app/game_link.h"
#include "engine/core/component.h"
#include "headless_fixture.h"
#include "base/game_trace.h"
#include "scene/scene_manager.h"
#include "scoped_bot.h"

namespace {

// Faults put into a running game.
class Saboteur : public engine::Component {
    ENGINE_CLASS(Saboteur, engine::Component)
public:
    // Update raises the counter before comparing it, so it is at least 1 there and a value of -1
    // never matches: the fault stays off until a test sets a frame.
    int errorAtFrame = -1;  // logs one engine error then
    int crashAtFrame = -1;  // raises SIGSEGV then
    bool spawnEachFrame = false;
    // Counts this component's own updates, not the world's frames. The first update after
    // Sabotage() is frame 1, however long the game has been running.
    int frame = 0;
    void Update() override {
        ++frame;
        // The test is for equality, not "at or past", so the error is logged once. The engine
        // error test relies on this when it expects exactly one failure.
        if (frame == errorAtFrame) engine::Log::Error("the basket fell through the floor");
        if (frame == crashAtFrame) std::raise(SIGSEGV);
        // Many a frame: the pile-up shows on whatever screen the events lead to.
        if (spawnEachFrame)
            for (int i = 0; i < 20; ++i) world().CreateObject("leak");
    }
};

// Returns the same status at every step and leaves the driver alone, so a test decides how the bot
// check after the random events ends.
class StubBot : public app::Bot {
public:
    app::BotStatus result;
    explicit StubBot(app::BotStatus r) : result(r) {}
    app::BotStatus Step(app::Driver&) override {
        // The text is set before the status goes back, because the monkey's message quotes it
        // after "the bot cannot play m_Game_1_1".
        if (result == app::BotStatus::Failed) failure = "no banana to catch";
        return result;
    }
};

// One game per run, seeded as the command line seeds it.
struct Game {
    // The member order matters: the platform is built on the world and the driver on the platform,
    // and they are destroyed in reverse.
    engine::World world;
    engine::HeadlessPlatform platform{world};
    app::Driver driver{platform};
    explicit Game(const std::string& start, uint64_t seed = 1) {
        world.MakeCurrent();
        // Seeding comes before BuildGame, so random numbers the scene draws while it is built
        // already follow from the seed.
        world.random().Seed(seed);
        app::Options o;
        o.start = start;
        std::string why;
        // A fatal assertion cannot be used in a constructor, so a failed build is recorded here
        // and the test body still runs.
        EXPECT_TRUE(app::BuildGame(world, o, why)) << why;
        driver.hooks() = app::GameDriverHooks(world);
    }
    // The component starts with its faults off. The caller sets the one it wants on the returned
    // reference before the monkey runs any frames.
    Saboteur& Sabotage() { return world.CreateObject("saboteur").AddComponent<Saboteur>(); }
};

// The seed goes into the monkey's options alone. Game seeds the world separately, with 1 by
// default, so a test that depends on a whole run being repeatable hands the same seed to both.
app::MonkeyOptions Options(uint64_t events, uint64_t seed, const std::string& stay = "m_Game_1_1") {
    app::MonkeyOptions o;
    o.events = events;
    o.seed = seed;
    o.start = o.stay = stay;
    o.sampleEvery = 10;
    return o;
}

// Looks for a part of the text, so a caller can leave out numbers that vary from run to run. With
// no failures the answer is false.
bool Mentions(const app::MonkeyResult& r, const std::string& what) {
    for (const app::MonkeyFailure& f : r.failures)
        if (f.what.find(what) != std::string::npos) return true;
    return false;
}

// Gives one "[event] text" line for each failure, to be streamed into an expectation's message. It
// is empty when nothing failed.
std::string Failures(const app::MonkeyResult& r) {
    std::string s;
    for (const app::MonkeyFailure& f : r.failures) s += "[" + std::to_string(f.event) + "] " + f.what + "\n";
    return s;
}

TEST(Monkey, SameSeedSameRunOtherSeedOtherRun) {
    // Each run has its own recorder and its own game, so neither carries over to the next. The
    // recorder is built before the game and outlives it.
    auto run = [](uint64_t seed, std::vector<std::string>& events) {
        TraceRecorder trace;
        Game g("m_Game_1_1", seed);
        std::ostringstream out;
        app::MonkeyOptions o = Options(120, seed);
        // Leaves out the bot's play at the end, so the comparison covers the random events and not
        // a scripted finish.
        o.finalBotCheck = false;
        app::MonkeyResult r = app::RunMonkey(g.driver, o, out);
        // The recorder ends with this call, so its events are copied out as text, which also lets
        // two whole runs be compared with one expectation.
        for (const TraceEvent& e : trace.Events()) events.push_back(e.ToJson());
        return r;
    };
    std::vector<std::string> a, b, c;
    const app::MonkeyResult ra = run(3, a), rb = run(3, b), rc = run(4, c);
    EXPECT_TRUE(ra.ok) << Failures(ra);
    EXPECT_EQ(ra.frames, rb.frames);
    EXPECT_EQ(ra.eventsIn, rb.eventsIn);
    // Two empty traces would be equal and prove nothing, so the comparison needs a run in which
    // enough happened.
    ASSERT_GT(a.size(), 20u);  // the events did things: jobs, buttons, switches
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

// The screen under test gets most of the events, and after them its bot
// still completes it: the game took everything thrown at it.
TEST(Monkey, RandomPlayLeavesTheScreenPlayable) {
    Game g("m_Game_1_1", 11);
    std::ostringstream out;
    const app::MonkeyResult r = app::RunMonkey(g.driver, Options(200, 11), out);
    EXPECT_TRUE(r.ok) << Failures(r) << out.str();
    EXPECT_EQ(r.eventsRun, 200u);
    // front() on an empty vector is undefined, so the test has to end here if no section was
    // recorded.
    ASSERT_FALSE(r.sectionsSeen.empty());
    EXPECT_EQ(r.sectionsSeen.front(), "");  // the first event comes during the opening fade
    // The two lists run in parallel: eventsIn[i] is the number of events that fell in
    // sectionsSeen[i]. More than 100 of the 200 events, over half, must fall on the screen named
    // as the one to stay on.
    uint64_t onScreen = 0;
    for (size_t i = 0; i < r.sectionsSeen.size(); ++i)
        if (r.sectionsSeen[i] == "m_Game_1_1") onScreen = r.eventsIn[i];
    EXPECT_GT(onScreen, 100u) << out.str();
    EXPECT_NE(out.str().find("after the events the bot completed m_Game_1_1"), std::string::npos)
        << out.str();
    // The output only says that the bot finished. Standing on the next screen shows that the game
    // itself accepted the finish and moved on.
    EXPECT_EQ(g.driver.CurrentSection(), "m_Game_1_2");
}

TEST(Monkey, ScreenItsBotCannotFinishIsReported) {
    struct Case {
        const char* what;
        app::BotStatus bot;
        const char* message;
    };
    const Case cases[] = {
        {"bot gives up", app::BotStatus::Failed, "the bot cannot play m_Game_1_1: no banana to catch"},
        {"bot never finishes", app::BotStatus::Running, "stuck: after the events the bot could not complete"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The factory captures c by reference. That holds because c is an element of the cases
        // array, which outlives every pass of the loop.
        ScopedBot bot("m_Game_1_1", [&](const app::BotContext&) { return std::make_unique<StubBot>(c.bot); });
        Game g("m_Game_1_1");
        app::MonkeyOptions o = Options(30, 5);
        // The stub that keeps answering Running never ends by itself, so this limit is what ends
        // its case.
        o.botTimeout = 4;
        std::ostringstream out;
        const app::MonkeyResult r = app::RunMonkey(g.driver, o, out);
        EXPECT_FALSE(r.ok);
        ASSERT_EQ(r.failures.size(), 1u) << Failures(r);
        EXPECT_EQ(r.failures[0].event, 30u);  // after the events
        EXPECT_NE(r.failures[0].what.find(c.message), std::string::npos) << r.failures[0].what;
    }
}

TEST(Monkey, EngineErrorIsReportedWithTheEventItCameAfter) {
    Game g("m_Game_1_1");
    // Frame 400 has to fall inside the 60 events, with some already played and some still to come.
    // The bounds on the event number below check this, so changing the event count or their pace
    // may call for another frame.
    g.Sabotage().errorAtFrame = 400;
    std::ostringstream out;
    app::MonkeyOptions o = Options(60, 2);
    o.finalBotCheck = false;
    const app::MonkeyResult r = app::RunMonkey(g.driver, o, out);
    // One failure also means the error is not reported again on the frames that follow. The test
    // must stop here otherwise, since failures[0] is read next.
    ASSERT_EQ(r.failureCount, 1u) << Failures(r);
    EXPECT_TRUE(Mentions(r, "engine error logged: the basket fell through the floor"));
    EXPECT_GT(r.failures[0].event, 0u);
    EXPECT_LT(r.failures[0].event, 60u);
    // The event number is taken from the result rather than written out, so this checks that the
    // output and the result name the same event.
    EXPECT_NE(out.str().find("FAILED seed 2 event " + std::to_string(r.failures[0].event)), std::string::npos)
        << out.str();
}

TEST(Monkey, SwitchThatNeverEndsAndLostControlStopTheRun) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas below capture nothing. They get
        // the manager as an argument once the game of their case exists.
        void (*fault)(Scene_Manager&);
        const char* message;
    };
    const Case cases[] = {
        {"the fader never calls back",
         [](Scene_Manager& sm) {
             // The fader is removed before the switch is asked for, so the switch starts with
             // nothing to call it back and is expected to be reported as running without ending.
             sm.m_fader = nullptr;
             sm.SwitchScene(sm.m_Game_1_1, sm.m_Choose_Section);
         },
         "without ending"},
        {"the screen stays blocked", [](Scene_Manager& sm) { sm.BlockControlCollider(true); },
         "no switch running and no control"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Game g("m_Game_1_1");
        // Control has to arrive first. Otherwise the opening fade could be taken for the lost
        // control that the fault is meant to cause.
        ASSERT_TRUE(g.driver.WaitControl(5));
        c.fault(*Scene_Manager::insta);
        // Far more events than the run should reach, so that the check for fewer than 100 tells an
        // early stop from a run that simply came to its end.
        app::MonkeyOptions o = Options(100000, 3);
        o.switchTimeout = o.controlTimeout = 5;
        std::ostringstream out;
        const app::MonkeyResult r = app::RunMonkey(g.driver, o, out);
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(Mentions(r, c.message)) << Failures(r);
        EXPECT_LT(r.eventsRun, 100u);  // stopped at once, not after all the events
    }
}

TEST(Monkey, ObjectsPilingUpAreReported) {
    Game g("m_Game_1_1");
    // At 20 objects a frame, 60 frames already leave 1200 more objects in the world.
    g.Sabotage().spawnEachFrame = true;
    std::ostringstream out;
    app::MonkeyOptions o = Options(100, 4);
    o.finalBotCheck = false;
    const app::MonkeyResult r = app::RunMonkey(g.driver, o, out);
    EXPECT_FALSE(r.ok);
    // Either report will do: the test does not fix whether the slow rise or the runaway count is
    // noticed first.
    EXPECT_TRUE(Mentions(r, "objects rose") || Mentions(r, "runaway growth")) << Failures(r);
}

TEST(MonkeyGrowth, OnlyLastingGrowthWithinOneSectionCounts) {
    // Numbers the events from 0 in the order given and keeps the routines at 10, so the object
    // count is the one figure that can grow within a section.
    auto samples = [](std::initializer_list<std::pair<const char*, size_t>> seq) {
        std::vector<app::MonkeyCounts> v;
        uint64_t e = 0;
        for (auto [section, objects] : seq) {
            app::MonkeyCounts c;
            c.event = e++;
            c.section = section;
            c.objects = objects;
            c.routines = 10;
            v.push_back(c);
        }
        return v;
    };
    struct Case {
        const char* what;
        std::vector<app::MonkeyCounts> samples;
        const char* found;  // "" when nothing grew
    };
    // In the steady climb the first four samples reach at most 250 and the last four start at 300,
    // so the halves do not overlap. In the bursts both halves swing between 100 and 160. In the
    // busier section case, a and b each hold eight equal samples once they are taken apart.
    const Case cases[] = {
        {"flat",
         samples({{"a", 100},
                  {"a", 100},
                  {"a", 100},
                  {"a", 100},
                  {"a", 100},
                  {"a", 100},
                  {"a", 100},
                  {"a", 100}}),
         ""},
        {"bursts that come and go",
         samples({{"a", 100},
                  {"a", 160},
                  {"a", 100},
                  {"a", 150},
                  {"a", 100},
                  {"a", 160},
                  {"a", 100},
                  {"a", 150}}),
         ""},
        {"a busier section is not growth",
         samples({{"a", 100},
                  {"b", 900},
                  {"a", 100},
                  {"b", 900},
                  {"a", 100},
                  {"b", 900},
                  {"a", 100},
                  {"b", 900},
                  {"a", 100},
                  {"b", 900},
                  {"a", 100},
                  {"b", 900},
                  {"a", 100},
                  {"b", 900},
                  {"a", 100},
                  {"b", 900}}),
         ""},
        {"too few samples", samples({{"a", 100}, {"a", 200}, {"a", 300}, {"a", 400}}), ""},
        {"steady climb",
         samples({{"a", 100},
                  {"a", 150},
                  {"a", 200},
                  {"a", 250},
                  {"a", 300},
                  {"a", 350},
                  {"a", 400},
                  {"a", 450}}),
         "growth on a: objects rose from at most 250"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string g = app::FindGrowth(c.samples);
        // Searching for an empty text succeeds in any string, so the cases without growth need an
        // exact comparison instead.
        if (*c.found == 0)
            EXPECT_EQ(g, "");
        else
            EXPECT_NE(g.find(c.found), std::string::npos) << g;
    }
}

// A crash cannot be reported like the other failures, but the seed and the
// event it came at still reach the output before the process dies.
TEST(MonkeyDeathTest, CrashNamesSeedAndEvent) {
    // In this style the child process runs the test binary afresh instead of going on from a fork.
    // It has to be set before the death test starts.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The block runs in the child process, and the pattern is matched against that child's
    // standard error, so the crash line cannot be checked through the local stream. The pattern
    // wants an event number that starts with 1 to 9: a crash at event 0 would not match.
    EXPECT_DEATH(
        {
            Game g("m_Game_1_1");
            g.Sabotage().crashAtFrame = 300;
            std::ostringstream out;
            app::MonkeyOptions o = Options(60, 9);
            app::RunMonkey(g.driver, o, out);
        },
        "monkey: CRASH at event [1-9][0-9]* \\(seed 9, section m_Game_1_1\\)");
}

TEST(MonkeyCli, EventsAreAWholeNumber) {
    app::Options o;
    ASSERT_TRUE(app::ParseArgs({"--monkey", "500", "--seed", "7"}, o).ok);
    EXPECT_EQ(o.monkey, 500u);
    // The arguments do not contain --headless, so --monkey has to turn it on by itself.
    EXPECT_TRUE(o.headless);
    // "-3" must not wrap round to a huge unsigned count, and "1.5" must not pass as 1.
    for (const char* bad : {"", "-3", "ten", "1.5"}) {
        app::Options b;
        EXPECT_FALSE(app::ParseArgs({"--monkey", bad}, b).ok) << bad;
    }
}

// The exit status and the line that reproduces a failed run.
TEST(Monkey, MainSaysHowToReproduce) {
    // Options leaves the final bot check on, so a bot that gives up makes the run fail whatever
    // the random events do.
    ScopedBot bot("m_Game_1_1",
                  [](const app::BotContext&) { return std::make_unique<StubBot>(app::BotStatus::Failed); });
    Game g("m_Game_1_1");
    std::ostringstream out;
    EXPECT_EQ(app::MonkeyMain(g.driver, Options(20, 42), out), 1);
    // The expected text ends with a line break straight after the section, so it also shows that
    // no --size is printed for the default size.
    EXPECT_NE(
        out.str().find("reproduce with: littlehomes --headless --monkey 20 --seed 42 --start m_Game_1_1\n"),
        std::string::npos)
        << out.str();
    // A screen size other than the default shaped the run, so the line keeps it.
    app::MonkeyOptions sized = Options(20, 42);
    sized.width = 800;
    sized.height = 1280;
    std::ostringstream out2;
    // The first game has already been played on, so the second run gets a fresh one. Its
    // constructor makes its own world current while the first still exists.
    Game g2("m_Game_1_1");
    EXPECT_EQ(app::MonkeyMain(g2.driver, sized, out2), 1);
    EXPECT_NE(out2.str().find("--seed 42 --start m_Game_1_1 --size 800x1280\n"), std::string::npos) << out2.str();
}

}  // namespace
