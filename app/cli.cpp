/*
 * Turns the command line into Options by way of one table. ParseArgs finds the row for each
 * argument and runs its setter, which writes straight into Options or explains a refusal through
 * why; Usage prints the same rows as help. CheckCombination runs last, when the whole set of
 * options is known. Parsing stops at the first bad argument and leaves earlier options already
 * written, so a caller must look at ok before using the result.
 */
#include "app/cli.h"

#include <charconv>
#include <functional>
#include <string_view>

#include "app/autoplay.h"
#include "app/safe_text.h"

namespace app {
namespace {

using Setter = std::function<bool(Options&, const std::string& value, std::string& why)>;

// arg decides how ParseArgs treats the row: null means a value is refused, anything else means one
// is required, and the text then appears in the help and in the error for a missing value.
struct OptionRow {
    const char* name;
    const char* arg;  // nullptr for a flag
    const char* help;
    Setter set;
};

// The whole string must be a number: "12x" stops at the x and fails the end test, a sign is not
// accepted, and a number too large for 64 bits sets ec. Since "12x" may still have put 12 in v,
// use v only when this returns true.
bool ParseU64(std::string_view s, uint64_t& v) {
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && p == s.data() + s.size();
}

bool ParseSize(Options& o, const std::string& s, std::string& why) {
    // "1280x720" splits at index 4 into "1280" and "720". "1280x" fails on its empty second half,
    // and "1x2x3" on "2x3".
    const size_t x = s.find_first_of("xX");
    uint64_t w = 0, h = 0;
    if (x == std::string::npos || !ParseU64(std::string_view(s).substr(0, x), w) ||
        !ParseU64(std::string_view(s).substr(x + 1), h)) {
        why = "expected WIDTHxHEIGHT, e.g. 1280x720";
        return false;
    }
    // The range is tested while the numbers are still 64 bits wide, so the casts to int below
    // cannot lose anything, and Options changes only when both sides pass.
    if (w < 64 || h < 64 || w > 16384 || h > 16384) {
        why = "each side must be 64..16384 pixels";
        return false;
    }
    o.width = static_cast<int>(w);
    o.height = static_cast<int>(h);
    return true;
}

// Row makers, so an ordinary option is one line of the table.
OptionRow Flag(const char* name, const char* help, bool Options::*field, bool value = true) {
    // The row keeps a pointer to the member, not to an Options object, so one static table serves
    // any Options. Passing false lets --windowed clear what --fullscreen set; of the two, the
    // later argument wins.
    return {name, nullptr, help, [field, value](Options& o, const std::string&, std::string&) {
                o.*field = value;
                return true;
            }};
}
// An empty value is refused: "--trace=" would otherwise run as if the option were absent.
OptionRow Text(const char* name, const char* arg, const char* help, std::string Options::*field) {
    return {name, arg, help, [field, arg](Options& o, const std::string& v, std::string& why) {
                if (v.empty()) {
                    why = std::string("expected ") + arg;
                    return false;
                }
                o.*field = v;
                return true;
            }};
}

bool SetSeed(Options& o, const std::string& v, std::string& why) {
    uint64_t s = 0;
    if (!ParseU64(v, s)) {
        why = "expected a whole number";
        return false;
    }
    // The field is optional, so a seed of 0 remains distinct from no seed given.
    o.seed = s;
    return true;
}

bool SetScript(Options& o, const std::string& v, std::string& why) {
    if (v.empty()) {
        why = "expected a file name or -";
        return false;
    }
    o.script = v;
    o.headless = true;
    return true;
}

bool SetMonkey(Options& o, const std::string& v, std::string& why) {
    uint64_t n = 0;
    if (!ParseU64(v, n)) {
        why = "expected a whole number of events";
        return false;
    }
    o.monkey = n;
    o.headless = true;
    return true;
}

bool SetAutoplay(Options& o, const std::string& v, std::string& why) {
    int house = 0;
    if (!ParseAutoplayHouse(v, house)) {
        why = "expected a house 1..6 or all";
        return false;
    }
    o.autoplay = house;
    o.headless = true;
    return true;
}

bool SetAudioOut(Options& o, const std::string& v, std::string& why) {
    if (v.empty()) {
        why = "expected a file name";
        return false;
    }
    o.audioOut = v;
    o.headless = true;
    return true;
}

const std::vector<OptionRow>& Rows() {
    // Built on the first call and then shared by parsing and help; the order here is the order of
    // the help text.
    static const std::vector<OptionRow> rows = {
        Flag("--help", "print this help and exit", &Options::help),
        Flag("--list-bots", "print the sections whose screens a bot can play, one a line, and exit",
             &Options::listBots),
        Flag("--headless", "run without a window on the virtual clock", &Options::headless),
        {"--script", "FILE|-", "run a driver script (implies --headless); - reads standard input", SetScript},
        Text("--trace", "FILE", "write every game event as one JSON line", &Options::trace),
        {"--seed", "N", "seed the game's random numbers", SetSeed},
        {"--size", "WxH", "the screen size the game sees (default 1280x720)", ParseSize},
        Text("--start", "SECTION", "open that section (e.g. m_Game_1_2) instead of the main menu",
             &Options::start),
        Flag("--fullscreen", "play full screen", &Options::fullscreen),
        Flag("--windowed", "play in a window (the default)", &Options::fullscreen, false),
        Flag("--demo", "show the renderer's demo scene", &Options::demo),
        {"--autoplay", "HOUSE|all", "play the house's screens by bots (implies --headless)", SetAutoplay},
        Flag("--mute", "no sound at all (the game plays the same)", &Options::mute),
        Flag("--no-music", "sound effects without the music", &Options::noMusic),
        Flag("--no-sound", "music without the sound effects", &Options::noSound),
        {"--audio-out", "FILE.wav", "write the whole mix as 16-bit WAV (implies --headless)", SetAudioOut},
        {"--monkey", "EVENTS", "send that many random presses, drags and swipes (implies --headless)",
         SetMonkey},
        Flag("--show", "watch a headless run (script, autoplay, monkey) in a window, at the game's pace",
             &Options::show),
    };
    return rows;
}

// Modes that each decide what the run does: two of them would silently drop one.
ParseResult CheckCombination(const Options& o) {
    std::vector<std::string> modes;
    if (!o.script.empty()) modes.push_back("--script");
    // This asks whether a value is present, not whether it is nonzero: --monkey 0 still counts as
    // a mode, and so does autoplay's house 0, which stands for all houses.
    if (o.monkey) modes.push_back("--monkey");
    if (o.autoplay) modes.push_back("--autoplay");
    if (o.demo) modes.push_back("--demo");
    // With three modes given, the message names the first two in the order tested above, not in
    // the order typed.
    if (modes.size() > 1) return {false, modes[0] + " and " + modes[1] + " cannot be combined"};
    if (o.demo) {
        // The demo scene is not the game: it has no trace, no sound mix and no sections.
        if (!o.audioOut.empty()) return {false, "--demo and --audio-out cannot be combined"};
        if (!o.trace.empty()) return {false, "--demo and --trace cannot be combined"};
        if (!o.start.empty()) return {false, "--demo and --start cannot be combined"};
        if (o.show) return {false, "--demo and --show cannot be combined"};
    }
    return {};
}

}  // namespace

ParseResult ParseArgs(const std::vector<std::string>& args, Options& out) {
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::string value;
        bool hasInlineValue = false;
        // The split is at the first equals sign, so "--trace=a=b.txt" gives the value "a=b.txt".
        // An argument that does not begin with two dashes stays whole.
        if (size_t eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
            hasInlineValue = true;
        }
        const OptionRow* row = nullptr;
        for (const OptionRow& r : Rows())
            if (name == r.name) row = &r;
        if (!row) return {false, "unknown argument '" + ShowText(args[i]) + "' (try --help)"};
        if (!row->arg) {
            if (hasInlineValue) return {false, name + " takes no value"};
        } else if (!hasInlineValue) {
            if (i + 1 >= args.size()) return {false, name + " needs " + row->arg};
            // The next argument is taken whatever it looks like, which is what lets "--script -"
            // mean standard input. Advancing i keeps the loop from reading the value as an option.
            value = args[++i];
        }
        std::string why;
        if (!row->set(out, value, why)) return {false, name + " " + ShowText(value) + ": " + why};
    }
    return CheckCombination(out);
}

ParseResult ParseArgs(int argc, char** argv, Options& out) {
    std::vector<std::string> args;
    // Starts at 1 because argv[0] is conventionally the program's name.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return ParseArgs(args, out);
}

std::string Usage() {
    std::string u =
        "usage: littlehomes [options]\n"
        "With no options the game plays in a window.\n\n";
    for (const OptionRow& r : Rows()) {
        std::string left = std::string("  ") + r.name + (r.arg ? std::string(" ") + r.arg : "");
        // Help texts line up at column 26: "  --monkey EVENTS" is 17 characters and gets 9 spaces.
        // A left part of 26 or more gets two spaces instead, so that the texts never touch.
        if (left.size() < 26)
            left.resize(26, ' ');
        else
            left += "  ";
        u += left + r.help + "\n";
    }
    u += "\nScript commands, one a line (# starts a comment; a point is X Y in pixels from the\n"
         "bottom-left corner, or @name / @root/child/... for an object's screen position):\n"
         "  wait SECONDS | wait control [SECONDS] | wait section NAME [SECONDS] | wait tappable @OBJ "
         "[SECONDS]\n"
         "  down POINT | move POINT | up | tap POINT | hold POINT SECONDS\n"
         "  drag POINT POINT SECONDS\n"
         "  expect section NAME | expect control | expect active @OBJ | expect inactive @OBJ\n"
         "  query @OBJ | screenshot FILE.png\n"
         "Exit status: 0 done, 1 a failed expect or step, 2 a bad argument or script line.\n";
    return u;
}

}  // namespace app
