// The command line: options, errors and exit statuses of whole runs.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/app.h"
#include "app/bots/bot.h"
#include "app/cli.h"
#include "tests/temp_dir.h"

namespace {

// Parses every option once in the "--name value" form, then a second set in the "--name=value"
// form. Each block uses a fresh Options, so a field set by an earlier parse can't satisfy a later
// check.
TEST(CliArgs, EveryOptionReachesItsField) {
    app::Options o;
    auto r = app::ParseArgs({"--headless", "--script", "s.txt", "--trace", "t.jsonl", "--seed", "42",
                             "--size", "800x600", "--start", "m_Game_1_2", "--fullscreen"},
                            o);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.script, "s.txt");
    EXPECT_EQ(o.trace, "t.jsonl");
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.width, 800);
    EXPECT_EQ(o.height, 600);
    EXPECT_EQ(o.start, "m_Game_1_2");
    EXPECT_TRUE(o.fullscreen);
    app::Options demo;
    // Parsed on its own: whole runs refuse --demo next to --script, --trace or --audio-out, as the
    // refused command lines further down show.
    ASSERT_TRUE(app::ParseArgs({"--demo"}, demo).ok);
    EXPECT_TRUE(demo.demo);

    app::Options d;
    // A lone dash is accepted as a script value, although it starts like an option. Neither
    // --headless nor --seed is given here, so the checks below see what the parser derives or
    // leaves unset.
    ASSERT_TRUE(app::ParseArgs({"--script=-", "--size=1920x1080", "--fullscreen", "--windowed"}, d).ok);
    EXPECT_TRUE(d.headless);  // a script runs on the virtual clock
    EXPECT_EQ(d.script, "-");
    EXPECT_EQ(d.width, 1920);
    EXPECT_FALSE(d.fullscreen);  // the last of the two wins
    // The seed is optional, so "not given" stays distinct from any number a user could pass, 0
    // included.
    EXPECT_FALSE(d.seed.has_value());
}

TEST(CliArgs, SoundFlagsAreIndependentAndAudioOutRunsHeadless) {
    // One row holds a command line and the full expected state of the five sound-related fields,
    // so a flag that also switched on a neighbour would fail its row.
    struct Case {
        std::vector<std::string> args;
        bool mute, noMusic, noSound, headless;
        const char* audioOut;
    };
    // The rows show that --no-music and --no-sound together do not add up to --mute, and that the
    // audio output option is the one here that turns headless on. The file name may hold a space,
    // because each argument arrives already split.
    const Case cases[] = {
        {{}, false, false, false, false, ""},
        {{"--mute"}, true, false, false, false, ""},
        {{"--no-music"}, false, true, false, false, ""},
        {{"--no-sound"}, false, false, true, false, ""},
        {{"--no-music", "--no-sound"}, false, true, true, false, ""},
        {{"--audio-out", "run.wav"}, false, false, false, true, "run.wav"},
        {{"--audio-out=a b.wav", "--mute"}, true, false, false, true, "a b.wav"},
        {{"--audio-out", "-x.wav"}, false, false, false, true, "-x.wav"},  // a value, even with a dash
    };
    for (const Case& c : cases) {
        app::Options o;
        auto r = app::ParseArgs(c.args, o);
        // An ASSERT leaves the whole test function, so the first row that fails to parse ends the
        // loop; the field checks below let the remaining rows run.
        ASSERT_TRUE(r.ok) << r.error;
        // The first row has no arguments, so args[0] may be read only after the empty check.
        SCOPED_TRACE(c.args.empty() ? "(none)" : c.args[0]);
        EXPECT_EQ(o.mute, c.mute);
        EXPECT_EQ(o.noMusic, c.noMusic);
        EXPECT_EQ(o.noSound, c.noSound);
        EXPECT_EQ(o.headless, c.headless);
        EXPECT_EQ(o.audioOut, c.audioOut);
    }
}

// Each refusal must return ok == false with a message that quotes the offending text or states the
// accepted form. The message itself carries no newline; the whole-run tests below expect exactly
// one, at the end of the error output.
TEST(CliArgs, BadArgumentsAreNamedInOneLine) {
    struct Case {
        std::vector<std::string> args;
        const char* mentions;
    };
    // The --size rows fail at different stages: "abc" and "800x" don't have the WIDTHxHEIGHT form,
    // while "10x10" has it but lies outside 64..16384. "-1" is taken as the value of --seed and
    // then refused, so the message quotes both words. "12z" shows that trailing characters after a
    // number are refused rather than ignored.
    const Case cases[] = {
        {{"--bogus"}, "--bogus"},
        {{"play"}, "play"},
        {{"--size", "abc"}, "--size abc"},
        {{"--size", "10x10"}, "64..16384"},
        {{"--size", "800x"}, "WIDTHxHEIGHT"},
        {{"--seed", "-1"}, "--seed -1"},
        {{"--seed", "12z"}, "whole number"},
        {{"--trace"}, "--trace needs FILE"},
        {{"--script"}, "--script needs"},
        {{"--help=yes"}, "takes no value"},
        {{"--mute=1"}, "--mute takes no value"},
        {{"--no-music=yes"}, "--no-music takes no value"},
        {{"--audio-out"}, "--audio-out needs FILE.wav"},
        {{"--audio-out="}, "expected a file name"},
        {{"--nomusic"}, "--nomusic"},
    };
    for (const Case& c : cases) {
        app::Options o;
        auto r = app::ParseArgs(c.args, o);
        // Every row has at least one argument, so args[0] exists here without a check.
        EXPECT_FALSE(r.ok) << c.args[0];
        EXPECT_NE(r.error.find(c.mentions), std::string::npos) << r.error;
        EXPECT_EQ(r.error.find('\n'), std::string::npos);
    }
}

// The exit status and everything written to the two output streams, copied out so that tests can
// compare them after the run.
struct RunOut {
    int status;
    std::string out, err;
};

// Runs the whole program inside the test process with string streams in place of the standard
// ones. stdinText is what a script given as "-" reads; other runs can leave it empty.
RunOut RunApp(std::vector<std::string> args, const std::string& stdinText = "") {
    std::istringstream in(stdinText);
    std::ostringstream out, err;
    int s = app::Run(args, in, out, err);
    return {s, out.str(), err.str()};
}


TEST(CliRun, HelpListsOptionsAndExitsZero) {
    RunOut r = RunApp({"--help"});
    EXPECT_EQ(r.status, 0);
    for (const char* opt : {"--headless", "--script", "--trace", "--seed", "--size", "--start", "--demo",
                            "--mute", "--no-music", "--no-sound", "--audio-out FILE.wav"})
        EXPECT_NE(r.out.find(opt), std::string::npos) << opt;
}

// Tools learn the screens with a bot from the program itself, not from its sources.
TEST(CliRun, ListBotsPrintsEveryScreenWithABotAndExitsZero) {
    RunOut r = RunApp({"--list-bots"});
    EXPECT_EQ(r.status, 0);
    // The expected list is read from the registry after registering here, so any bot this call
    // added that the run had not printed would make the comparison fail. The order must match too.
    app::RegisterBuiltInBots();
    std::string expected;
    for (const std::string& s : app::RegisteredBots()) expected += s + "\n";
    EXPECT_EQ(r.out, expected);
    // Fixed names keep the test from passing when both lists are empty. The newline in each string
    // pins the end of the name: "m_Game_1_1" can't be satisfied by a longer name such as
    // "m_Game_1_10".
    for (const char* s : {"m_MainMenu\n", "m_Choose_Section\n", "m_Game_1_1\n", "m_Game_1_3\n"})
        EXPECT_NE(r.out.find(s), std::string::npos) << s;
}

// Status 2 means the run was refused for its arguments or files; a script that ran and failed
// gives 1, as in the next test.
TEST(CliRun, BadArgumentMissingFileAndBadLineExitTwo) {
    RunOut bad = RunApp({"--size", "huge"});
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("--size huge"), std::string::npos);

    RunOut missing = RunApp({"--script", "/nonexistent/dir/s.txt"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("/nonexistent/dir/s.txt"), std::string::npos);

    testutil::TempDir dir;
    const std::string path = dir.Write("cli_bad_line.txt", "# a comment\nwait 0.1\ntap 10\n");
    RunOut line = RunApp({"--script", path});
    EXPECT_EQ(line.status, 2);
    EXPECT_NE(line.err.find(path + ":3: tap"), std::string::npos) << line.err;
    // The first newline must also be the last character. On empty output both sides would be npos
    // and compare equal, so this check relies on the message check before it.
    EXPECT_EQ(line.err.find('\n'), line.err.size() - 1);  // one line

    RunOut trace = RunApp({"--headless", "--trace", "/nonexistent/dir/t.jsonl"});
    EXPECT_EQ(trace.status, 2);
    EXPECT_NE(trace.err.find("t.jsonl"), std::string::npos);

    for (const char* where : {"/nonexistent/dir/a.wav", "/"}) {  // no such directory; a directory
        RunOut wav = RunApp({"--audio-out", where});
        EXPECT_EQ(wav.status, 2) << where;
        EXPECT_NE(wav.err.find(std::string("cannot write audio file '") + where + "'"), std::string::npos)
            << wav.err;
        EXPECT_EQ(wav.err.find('\n'), wav.err.size() - 1) << wav.err;
    }
    // The path is writable, so the refusal can come only from combining the two options, not from
    // the file.
    RunOut demo = RunApp({"--demo", "--audio-out", dir.Path("demo.wav")});
    EXPECT_EQ(demo.status, 2);
    EXPECT_NE(demo.err.find("--audio-out"), std::string::npos);
}

// An expectation that fails while the script runs gives status 1. The check stops after "found "
// because the section actually open at that moment is not what is being tested.
TEST(CliRun, FailedExpectExitsOneSayingWhatWasExpectedAndFound) {
    testutil::TempDir dir;
    const std::string path = dir.Write("cli_expect.txt", "wait 0.5\nexpect section m_Nowhere\nwait 1\n");
    RunOut r = RunApp({"--script", path});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(":2: expected section m_Nowhere, found "), std::string::npos) << r.err;

    // After 0.1 of waiting the game has not yet handed over control, so the expectation fails. A
    // script from standard input is named "-" in messages, where a file would show its path.
    RunOut piped = RunApp({"--script", "-"}, "wait 0.1\nexpect control\n");
    EXPECT_EQ(piped.status, 1);
    EXPECT_NE(piped.err.find("-:2: expected the child to have control"), std::string::npos) << piped.err;
}

TEST(CliRun, QueryPrintsOneJsonLine) {
    // Asking for an object that does not exist is a valid question: the answer is found:false and
    // the status stays 0. The exact comparison also means nothing else may reach standard output.
    RunOut r = RunApp({"--script", "-"}, "query @nothing_here\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "{\"query\":\"@nothing_here\",\"found\":false}\n");
}


// Arguments that the game refuses before it runs anything: exit 2 and one
// line naming the problem.
TEST(CliRun, RefusedCommandLinesExitTwoWithOneLine) {
    testutil::TempDir dir;
    const std::string script = dir.Write("s.txt", "wait 0.1\n");
    // 1 << 20 is 1,048,576 letters. The message must shorten such an argument, which the size
    // limit of 400 below checks.
    const std::string longToken = "--" + std::string(1 << 20, 'a');
    struct Case {
        std::vector<std::string> args;
        const char* mentions;
    };
    // Three kinds of refusal: options that exclude each other, empty or unreadable values, and
    // outputs that would land on the script or on each other. /dev/zero supplies bytes without end
    // and without a newline, so reading has to stop at the line limit instead of waiting for the
    // line to finish. The last row holds a raw escape character, which must come back as the
    // visible text \x1b.
    const Case cases[] = {
        {{"--script", script, "--monkey", "10"}, "--script and --monkey cannot be combined"},
        {{"--autoplay", "1", "--monkey", "10"}, "--monkey and --autoplay cannot be combined"},
        {{"--script", script, "--autoplay", "1"}, "--script and --autoplay cannot be combined"},
        {{"--demo", "--script", script}, "--script and --demo cannot be combined"},
        {{"--demo", "--trace", dir.Path("t.jsonl")}, "--demo and --trace cannot be combined"},
        {{"--demo", "--audio-out", dir.Path("a.wav")}, "--demo and --audio-out cannot be combined"},
        {{"--script="}, "--script : expected a file name"},
        {{"--trace="}, "--trace : expected FILE"},
        {{"--start="}, "--start : expected SECTION"},
        {{"--script", dir.Root()}, "cannot read script"},
        {{"--script", "/dev/zero"}, "line 1 is longer than 4096 bytes"},
        {{"--script", script, "--trace", script}, "is the same file as the script"},
        {{"--script", script, "--audio-out", script}, "is the same file as the script"},
        {{"--headless", "--trace", dir.Path("x"), "--audio-out", dir.Path("x")}, "is the same file as --trace"},
        {{longToken}, "aaaa..."},
        {{"--bad\x1b[31m"}, "--bad\\x1b[31m"},
    };
    for (const Case& c : cases) {
        RunOut r = RunApp(c.args);
        // Cut to 40 characters because one row's argument is about a megabyte long and would
        // otherwise flood a failure report.
        SCOPED_TRACE(c.args[0].substr(0, 40));
        EXPECT_EQ(r.status, 2) << r.err.substr(0, 300);
        EXPECT_NE(r.err.find(c.mentions), std::string::npos) << r.err.substr(0, 300);
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err.substr(0, 300);
        EXPECT_LT(r.err.size(), 400u);
        // A raw escape character in the message could change the terminal's colours, so it must be
        // printed as text.
        EXPECT_EQ(r.err.find('\x1b'), std::string::npos);
    }
    // Nothing refused was touched: the script is as it was.
    std::ifstream f(script);
    // Two rows name this script as an output as well. Opening it for writing before the same-file
    // check could have emptied it, so the content is compared and not just the messages.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), "wait 0.1\n");
}

// Every line of a script is checked before the first runs, from a file and
// from standard input alike; a byte-order mark is not a command.
TEST(CliRun, ScriptsAreCheckedWholeBeforeTheyRun) {
    testutil::TempDir dir;
    const std::string shot = dir.Path("first.png");
    // The first two lines are valid and the third is not. If commands ran as they were read, the
    // screenshot would exist by the time the error was found.
    RunOut piped = RunApp({"--script", "-"}, "screenshot " + shot + "\nwait 0.1\nbogus\n");
    EXPECT_EQ(piped.status, 2);
    EXPECT_NE(piped.err.find("-:3: unknown command 'bogus'"), std::string::npos) << piped.err;
    EXPECT_FALSE(std::filesystem::exists(shot));  // line 1 never ran

    // The three bytes are the UTF-8 byte-order mark. In the literal, \xBF ends at "w" because that
    // is not a hex digit; a command starting with a to f would be swallowed into the escape.
    const std::string bom = dir.Write("bom.txt", "\xEF\xBB\xBFwait 0.1\n");
    EXPECT_EQ(RunApp({"--script", bom}).status, 0);
}

// An output that cannot be written in full fails the run, naming the file.
TEST(CliRun, FailedWritesFailTheRun) {
    // On Linux this device opens normally but every write fails as if the disk were full. That
    // separates a failure during the run, status 1, from a trace path that can't be opened, status
    // 2.
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    RunOut trace = RunApp({"--script", "-", "--trace", "/dev/full"}, "wait 0.5\n");
    EXPECT_EQ(trace.status, 1);
    EXPECT_NE(trace.err.find("writing trace file '/dev/full' failed"), std::string::npos) << trace.err;

    RunOut shot = RunApp({"--script", "-"}, "wait 0.2\nscreenshot /dev/full\n");
    EXPECT_EQ(shot.status, 1);
    EXPECT_NE(shot.err.find("-:2: screenshot"), std::string::npos) << shot.err;
}

}  // namespace
