// The repository's own scripts answer a mistake instead of carrying on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>

#include "temp_dir.h"

namespace fs = std::filesystem;

TEST(RepoScripts, TestWithAnUnknownModeSaysSoAndExitsTwo) {
    std::string cmd = "cd '";
    cmd.append(LH_SOURCE_DIR).append("' && ./test no-such-mode >/dev/null 2>&1");
    const int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
}

// A browser build that fails must not pass off the previous build's files as
// its own. The script runs from a copy of the tree (in a folder with a space
// in its name) with stand-ins for the compilers, whose wasm build fails.
TEST(RepoScripts, WebBuildFailsWhenTheWasmBuildFailsEvenWithAnOldBuildLeftOver) {
    testutil::TempDir tmp;
    const fs::path root = fs::path(tmp.Root()) / "a tree";
    const fs::path bin = fs::path(tmp.Root()) / "bin";
    const fs::path out = root / "build-web";
    for (const fs::path& d : {root / "tools" / "web", root / "build", root / "web", bin, out / "box2d" / "bin",
                              out / "box2d-2.4.1", out / "wasm"})
        fs::create_directories(d);
    fs::copy_file(fs::path(LH_SOURCE_DIR) / "tools" / "web-build", root / "tools" / "web-build");
    fs::copy_file(fs::path(LH_SOURCE_DIR) / "tools" / "web" / "emoji_list.py", root / "tools" / "web" / "emoji_list.py");
    auto write = [](const fs::path& p, const std::string& text, bool exec = false) {
        std::ofstream(p) << text;
        if (exec) fs::permissions(p, fs::perms::owner_all, fs::perm_options::add);
    };
    for (const fs::path& p : {root / "build" / "liblh_engine.a", root / "web" / "index.html", root / "web" / "lh_glue.js",
                              out / "box2d" / "bin" / "libbox2d.a"})
        write(p, "");
    // What an earlier, successful build left.
    for (const char* f : {"littlehomes.js", "littlehomes.wasm", "littlehomes.data"}) write(out / "wasm" / f, "old");
    for (const char* tool : {"em++", "dpkg-source", "emcmake", "pkg-config"}) write(bin / tool, "#!/bin/sh\nexit 0\n", true);
    write(bin / "g++",
          "#!/bin/sh\nwhile [ $# -gt 1 ]; do [ \"$1\" = -o ] && printf '#!/bin/sh\\ncat >\"$1\"\\n' >\"$2\" && "
          "chmod +x \"$2\"; shift; done\n",
          true);
    write(bin / "cmake", "#!/bin/sh\n[ \"$1\" = --build ] && { echo 'error: the build broke'; exit 1; }\nexit 0\n", true);

    const std::string cmd = "PATH='" + bin.string() + "':\"$PATH\" LH_WEB_BUILD='" + out.string() + "' '" +
                            (root / "tools" / "web-build").string() + "' >'" + tmp.Path("log") + "' 2>&1";
    const int status = std::system(cmd.c_str());
    std::ifstream logFile(tmp.Path("log"));
    const std::string log((std::istreambuf_iterator<char>(logFile)), std::istreambuf_iterator<char>());
    ASSERT_TRUE(WIFEXITED(status)) << log;
    EXPECT_NE(WEXITSTATUS(status), 0) << log;
    EXPECT_FALSE(fs::exists(out / "site" / "littlehomes.wasm")) << log;
}

// The sanitizer options name the leak suppressions by path; in a checkout
// whose path has a space every sanitized program refused to start. The
// monkey stage runs here on a stand-in game built with the sanitizer.
TEST(RepoScripts, MonkeyCiRunsASanitizedGameInAFolderWithASpace) {
    testutil::TempDir tmp;
    const fs::path root = fs::path(tmp.Root()) / "a tree";
    for (const fs::path& d : {root / "tools", root / "tests", root / "build-asan"}) fs::create_directories(d);
    fs::copy_file(fs::path(LH_SOURCE_DIR) / "tools" / "monkey-ci", root / "tools" / "monkey-ci");
    fs::copy_file(fs::path(LH_SOURCE_DIR) / "tests" / "lsan.supp", root / "tests" / "lsan.supp");
    std::ofstream(tmp.Path("game.cpp")) << "#include <cstdio>\n#include <cstring>\n"
                                           "int main(int argc, char** argv) {\n"
                                           "  if (argc > 1 && !std::strcmp(argv[1], \"--list-bots\")) std::puts(\"m_Game_1_1\");\n"
                                           "  return 0;\n}\n";
    const std::string game = (root / "build-asan" / "littlehomes").string();
    std::string cmd = "g++ -fsanitize=address '" + tmp.Path("game.cpp") + "' -o '" + game + "' 2>/dev/null";
    if (std::system(cmd.c_str()) != 0) GTEST_SKIP() << "no AddressSanitizer build here";

    cmd = "env -u LSAN_OPTIONS -u ASAN_OPTIONS MONKEY_JOBS=2 '" + (root / "tools" / "monkey-ci").string() + "' >'" +
          tmp.Path("log") + "' 2>&1";
    const int status = std::system(cmd.c_str());
    std::ifstream logFile(tmp.Path("log"));
    const std::string log((std::istreambuf_iterator<char>(logFile)), std::istreambuf_iterator<char>());
    ASSERT_TRUE(WIFEXITED(status)) << log;
    EXPECT_EQ(WEXITSTATUS(status), 0) << log;
}
