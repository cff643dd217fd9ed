// A bear's screen under test: its manager once entered (at the size
// LH_SHOTS_SIZE asks for), the screen's own bot played on across the steps of
// a test (RunBot), the hands it has shown (Hints) and pictures of its phases
// named after it (Shot).
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "mini_game_fixture.h"

template <class M>
class BearScreenTest : public MiniGameTest {
protected:
    BearScreenTest(std::string section, std::string shots) : section_(std::move(section)), shots_(std::move(shots)) {}

    M* m = nullptr;

    void EnterScreen() {
        ShotsSize();
        m = MiniGameTest::Enter<M>(section_);
        ASSERT_NE(m, nullptr);
    }
    void Shot(const std::string& name) { MiniGameTest::Shot(shots_, name); }
    void RunBot(double seconds, const std::function<bool()>& stop) { MiniGameTest::RunBot(section_, seconds, stop); }
    // How many hands of the kind ("Touch", "Slide", "Figure") the screen has shown.
    int Hints(const std::string& finger) const {
        int n = 0;
        for (const TraceEvent& e : trace.OfKind("hint")) n += e.Str("finger") == finger;
        return n;
    }

private:
    std::string section_;
    std::string shots_;
};
