// Autoplay: plays the game screen by screen through the real pointer path,
// each screen by the bot registered for its section (app/bots/bot.h), and
// reports every screen a bot completed (trace event "bot" and a line on the
// output). A house is done when all of its screens were completed, the
// celebration ran and the game is back at the house choice with control.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace app {

class Driver;

struct AutoplayOptions {
    int house = 0;               // 1..6; 0 plays every house in order
    double screenTimeout = 120;  // seconds of play a screen may take, bot included
    // Ends the run with success once this section was completed (for playing
    // a single screen opened with --start); empty: play whole houses.
    std::string stopAfter;
};

struct AutoplayResult {
    bool ok = false;
    std::string message;                 // the failure, or a summary
    std::vector<std::string> completed;  // sections completed, in order
};

// Parses "1".."6" or "all" into a house number (0 for all); false otherwise.
bool ParseAutoplayHouse(const std::string& text, int& house);

AutoplayResult RunAutoplay(Driver& d, const AutoplayOptions& options, std::ostream& out);
// The command line's `--autoplay`: an exit status (0 only when every house asked for was built).
int AutoplayMain(Driver& d, int house, std::ostream& out);

}  // namespace app
