// The folders form one direction, read from the includes themselves: each
// folder includes only itself and the folders below it (ARCHITECTURE.md), the
// engine only itself, a house only itself, houses/common and lower folders.
// A header left at an old place that only includes the new one is judged by
// what it includes. The few upward includes not yet turned round are listed
// below; the list only shrinks (a listed include that is gone fails too).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kRoot = LH_SOURCE_DIR;

// Bottom to top.
const std::vector<std::string> kLayers = {"engine", "base",  "content", "sound",         "effects", "input",
                                          "services", "scene", "pieces", "houses/common", "houses/house", "app"};

// Upward includes still to be turned round: "file -> included header".
const std::set<std::string> kKnownUpward = {
    // Items and effects still tell the screen manager directly.
    "effects/time_scale.cpp -> scene/game_manager.h",
    "effects/time_scale.cpp -> scene/global.h",
    "effects/cloud_mass_mover.cpp -> scene/scene_manager.h",
    "input/g_following_item.cpp -> scene/game_manager.h",
    "input/g_following_item.cpp -> scene/scene_manager.h",
    // The drag controller and the tap ray press the scene's buttons.
    "input/touch_item_control.cpp -> scene/button_base.h",
    "input/input_raycast.cpp -> scene/button_base.h",
    // The bear's art takes the animal character's look.
    "content/art/bear.h -> pieces/g31_rabbit.h",
};

std::string FolderOf(const std::string& rel) {
    const size_t a = rel.find('/');
    if (a == std::string::npos) return "";
    const std::string top = rel.substr(0, a);
    if (top != "houses") return top;
    const size_t b = rel.find('/', a + 1);
    return b == std::string::npos ? "" : rel.substr(0, b);
}

int RankOf(const std::string& folder) {
    const std::string f = folder.rfind("houses/house", 0) == 0 ? "houses/house" : folder;
    for (size_t i = 0; i < kLayers.size(); ++i)
        if (kLayers[i] == f) return static_cast<int>(i);
    return -1;  // tests, bench, tools: not layered
}

std::vector<std::string> Includes(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> out;
    std::string line;
    while (std::getline(in, line)) {
        size_t i = line.find_first_not_of(" \t");
        if (i == std::string::npos || line[i] != '#') continue;
        i = line.find_first_not_of(" \t", i + 1);
        if (i == std::string::npos || line.compare(i, 7, "include") != 0) continue;
        const size_t open = line.find('"', i + 7);
        const size_t close = open == std::string::npos ? open : line.find('"', open + 1);
        if (close != std::string::npos) out.push_back(line.substr(open + 1, close - open - 1));
    }
    return out;
}

// A header that holds nothing but comments, #pragma once and includes.
bool IsForwarder(const fs::path& file) {
    if (file.extension() != ".h") return false;
    std::ifstream in(file);
    std::string line;
    bool any = false;
    while (std::getline(in, line)) {
        const size_t s = line.find_first_not_of(" \t\r");
        if (s == std::string::npos || line.compare(s, 2, "//") == 0 || line.compare(s, 12, "#pragma once") == 0)
            continue;
        if (line.compare(s, 8, "#include") != 0) return false;
        any = true;
    }
    return any;
}

// What an include stands for: itself, or (through forwarders) what they include.
void Resolve(const std::string& rel, std::vector<std::string>& out, int depth = 0) {
    const fs::path p = kRoot / rel;
    if (depth < 4 && fs::exists(p) && IsForwarder(p)) {
        for (const std::string& i : Includes(p)) Resolve(i, out, depth + 1);
        return;
    }
    out.push_back(rel);
}

}  // namespace

TEST(Layering, EveryIncludeGoesToTheSameFolderOrALowerOne) {
    std::vector<std::string> wrong;
    std::set<std::string> seenKnown;
    size_t files = 0;
    for (const char* top : {"engine", "base", "content", "sound", "effects", "input", "services", "scene",
                                   "pieces", "houses", "app"}) {
        if (!fs::exists(kRoot / top)) continue;
        for (const auto& e : fs::recursive_directory_iterator(kRoot / top)) {
            const fs::path& p = e.path();
            if (p.extension() != ".h" && p.extension() != ".cpp") continue;
            const std::string rel = fs::relative(p, kRoot).generic_string();
            const std::string from = FolderOf(rel);
            const int rank = RankOf(from);
            ++files;
            for (const std::string& inc : Includes(p)) {
                std::vector<std::string> targets;
                Resolve(inc, targets);
                for (const std::string& t : targets) {
                    if (!fs::exists(kRoot / t)) continue;  // a system or library header
                    const std::string to = FolderOf(t);
                    if (to == from || RankOf(to) < 0) continue;
                    const bool engineOut = from == "engine";
                    const bool otherHouse = from.rfind("houses/house", 0) == 0 && to.rfind("houses/house", 0) == 0;
                    if (!engineOut && !otherHouse && RankOf(to) <= rank) continue;
                    const std::string edge = rel + " -> " + t;
                    if (kKnownUpward.count(edge)) {
                        seenKnown.insert(edge);
                        continue;
                    }
                    wrong.push_back(edge);
                }
            }
        }
    }
    EXPECT_GT(files, 200u) << "the sources were not found under " << kRoot;
    for (const std::string& w : wrong) ADD_FAILURE() << "includes upward: " << w;
    for (const std::string& k : kKnownUpward)
        EXPECT_TRUE(seenKnown.count(k)) << "no longer upward, take it off the list: " << k;
}

// The program's layer is a library of its own on top: nothing in the game names it.
TEST(Layering, TheGameDoesNotIncludeTheProgramsLayer) {
    for (const char* top : {"engine", "base", "content", "sound", "effects", "input", "services", "scene",
                                   "pieces", "houses"}) {
        if (!fs::exists(kRoot / top)) continue;
        for (const auto& e : fs::recursive_directory_iterator(kRoot / top))
            for (const std::string& inc : Includes(e.path()))
                EXPECT_NE(inc.rfind("app/", 0), 0u) << e.path() << " includes " << inc;
    }
}
