// The bear's house played by its bots through the command line: from the main
// menu, and opened on its second screen, each back to the house choice.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/bots/bot.h"

namespace {

TEST(HouseSixAutoplay, BuildsTheHouseFromTheMainMenuAndFromItsSecondScreen) {
    app::RegisterBuiltInBots();
    for (const char* s : {"m_Game_6_1", "m_Game_6_2", "m_Game_6_3", "m_Game_6_4"})
        if (!app::HasBot(s)) GTEST_SKIP() << "no bot yet for " << s;
    struct Run {
        std::vector<std::string> args;
        std::vector<const char*> screens;
    };
    const Run runs[] = {
        {{"--autoplay", "6"}, {"m_Game_6_1", "m_Game_6_2", "m_Game_6_3", "m_Game_6_4"}},
        {{"--start", "m_Game_6_2", "--autoplay", "6"}, {"m_Game_6_2", "m_Game_6_3", "m_Game_6_4"}},
    };
    for (const Run& r : runs) {
        std::istringstream in;
        std::ostringstream out, err;
        EXPECT_EQ(app::Run(r.args, in, out, err), 0) << out.str() << err.str();
        for (const char* s : r.screens)
            EXPECT_NE(out.str().find(std::string("autoplay: ") + s + " completed"), std::string::npos) << out.str();
        EXPECT_NE(out.str().find("house 6 built"), std::string::npos) << out.str();
    }
}

}  // namespace
