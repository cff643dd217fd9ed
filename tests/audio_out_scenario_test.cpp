// The whole program run headless with --audio-out: a child presses play on
// the main menu and reaches the house choice, and the file holds what was
// heard. The sound flags change only what is heard, never the run.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "wav_file.h"

namespace {

const char* kScript =
    "wait control\n"
    "wait tappable @but_Play\n"
    "tap @but_Play\n"
    "wait section m_Choose_Section\n"
    "wait control\n"
    "wait 1\n";

struct Heard {
    int status = -1;
    std::string err;
    Wav wav;
    std::string trace;
};

Heard Play(const std::string& tag, std::vector<std::string> flags) {
    const std::string wav = WavTempPath("audio_out_" + tag + ".wav");
    const std::string trace = WavTempPath("audio_out_" + tag + ".jsonl");
    std::vector<std::string> args = {"--script", "-", "--audio-out", wav, "--trace", trace};
    args.insert(args.end(), flags.begin(), flags.end());
    std::istringstream in(kScript);
    std::ostringstream out, err;
    Heard h;
    h.status = app::Run(args, in, out, err);
    h.err = err.str();
    h.wav = ReadWav(wav);
    std::ifstream t(trace);
    h.trace.assign(std::istreambuf_iterator<char>(t), std::istreambuf_iterator<char>());
    std::remove(wav.c_str());
    std::remove(trace.c_str());
    return h;
}

double Rms(const std::vector<int16_t>& s, size_t from, size_t to) {
    double sum = 0;
    for (size_t i = from; i < to; ++i) sum += static_cast<double>(s[i]) * s[i];
    return to > from ? std::sqrt(sum / static_cast<double>(to - from)) / 32768.0 : 0.0;
}

bool LeftEqualsRight(const std::vector<int16_t>& s) {
    for (size_t i = 0; i + 1 < s.size(); i += 2)
        if (s[i] != s[i + 1]) return false;
    return true;
}

// The game time of the last trace line of that kind.
double LastTime(const std::string& trace, const std::string& ev) {
    double t = -1;
    std::istringstream lines(trace);
    for (std::string l; std::getline(lines, l);)
        if (l.find("\"ev\":\"" + ev + "\"") != std::string::npos) std::sscanf(l.c_str(), "{\"t\":%lf", &t);
    return t;
}

class AudioOutScenario : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        full = new Heard(Play("full", {}));
        muted = new Heard(Play("mute", {"--mute"}));
        noMusic = new Heard(Play("nomusic", {"--no-music"}));
        noSound = new Heard(Play("nosound", {"--no-sound"}));
    }
    static void TearDownTestSuite() {
        for (Heard** h : {&full, &muted, &noMusic, &noSound}) {
            delete *h;
            *h = nullptr;
        }
    }
    static Heard *full, *muted, *noMusic, *noSound;
};
Heard *AudioOutScenario::full, *AudioOutScenario::muted, *AudioOutScenario::noMusic,
    *AudioOutScenario::noSound;

TEST_F(AudioOutScenario, TheFileIsA16BitWavAsLongAsTheRunAndNotSilent) {
    ASSERT_EQ(full->status, 0) << full->err;
    const Wav& w = full->wav;
    EXPECT_EQ(w.format, 1);
    EXPECT_EQ(w.channels, 2);
    EXPECT_EQ(w.rate, 44100u);
    EXPECT_EQ(w.bits, 16);
    EXPECT_EQ(w.blockAlign, 4);
    EXPECT_EQ(w.byteRate, 44100u * 4);
    EXPECT_EQ(w.riffSize, w.fileSize - 8);
    ASSERT_EQ(w.dataSize, w.samples.size() * 2);

    // The script ends one second after the house choice handed over control;
    // the file covers the run from its first frame, whole 1/60 s frames of it.
    const size_t frames = w.samples.size() / 2;
    EXPECT_EQ(frames % 735, 0u);
    const double control = LastTime(full->trace, "control");
    const double leave = LastTime(full->trace, "switch");
    ASSERT_GT(leave, 1.0);
    ASSERT_GT(control, leave);
    const double length = static_cast<double>(frames) / 44100.0;
    EXPECT_NEAR(length, control + 1.0, 1.5 / 60.0);

    // Heard all through each screen (the birds from the first frames, then the
    // music); only behind the fader, between the tracks, may it fall silent.
    for (double at = 0; at + 0.5 <= length; at += 0.25) {
        if (at + 0.5 > leave && at < control) continue;
        const size_t i = static_cast<size_t>(at * 44100) * 2;
        EXPECT_GT(Rms(w.samples, i, i + 44100), 0.005) << "silent at " << at << " s";
    }
    EXPECT_FALSE(LeftEqualsRight(w.samples));  // the music is stereo
}

TEST_F(AudioOutScenario, FlagsChangeWhatIsHeardNotTheRun) {
    for (const Heard* h : {muted, noMusic, noSound}) {
        ASSERT_EQ(h->status, 0) << h->err;
        EXPECT_EQ(h->trace, full->trace);  // the same events at the same times
        EXPECT_EQ(h->wav.samples.size(), full->wav.samples.size());
    }

    // --mute: a file of silence, of the run's length.
    for (int16_t s : muted->wav.samples)
        if (s != 0) FAIL() << "muted run is not silent";

    // --no-music: the effects (mono clips) without the stereo music.
    EXPECT_TRUE(LeftEqualsRight(noMusic->wav.samples));
    EXPECT_GT(Rms(noMusic->wav.samples, 0, noMusic->wav.samples.size()), 0.01);

    // --no-sound: before the menu music starts (0.77 s) only the birds sound, so nothing is heard.
    const size_t early = 2 * 44100 * 7 / 10;
    EXPECT_EQ(Rms(noSound->wav.samples, 0, early), 0.0);
    EXPECT_GT(Rms(full->wav.samples, 0, early), 0.01);
    EXPECT_GT(Rms(noSound->wav.samples, early, noSound->wav.samples.size()), 0.01);
    EXPECT_FALSE(LeftEqualsRight(noSound->wav.samples));
}

TEST(AudioOutRun, AWriteThatFailsIsNotReportedAsSuccess) {
    std::istringstream in("wait 0.5\n");
    std::ostringstream out, err;
    const int status = app::Run({"--script", "-", "--audio-out", "/dev/full"}, in, out, err);
    EXPECT_EQ(status, 1);
    EXPECT_NE(err.str().find("writing audio file '/dev/full' failed"), std::string::npos) << err.str();
}

}  // namespace
