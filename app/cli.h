// The command line. Every option is one row of a table in cli.cpp; adding an
// option is adding a row (and a field here).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool help = false;
    bool listBots = false;  // print the sections that have a bot, one a line, and exit
    bool headless = false;
    std::string script;  // a file, or "-" for standard input
    std::string trace;
    std::optional<uint64_t> seed;
    int width = 1280, height = 720;
    std::string start;  // a section field name; empty = the main menu
    bool fullscreen = false;
    bool demo = false;
    std::optional<int> autoplay;  // a house 1..6, or 0 for every house
    // Sound: the game plays the same either way; only what is heard changes.
    bool mute = false;     // nothing at all
    bool noMusic = false;  // effects only
    bool noSound = false;  // music only
    std::string audioOut;  // the headless mix as a 16-bit WAV (implies --headless)

    std::optional<uint64_t> monkey;  // random events to send
    bool show = false;               // watch the headless run in a window
};

struct ParseResult {
    bool ok = true;
    std::string error;  // one line naming the problem
};

ParseResult ParseArgs(const std::vector<std::string>& args, Options& out);
ParseResult ParseArgs(int argc, char** argv, Options& out);
std::string Usage();

}  // namespace app
