// The repository's own scripts answer a mistake instead of carrying on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/wait.h>

TEST(RepoScripts, TestWithAnUnknownModeSaysSoAndExitsTwo) {
    std::string cmd = "cd '";
    cmd.append(LH_SOURCE_DIR).append("' && ./test no-such-mode >/dev/null 2>&1");
    const int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
}
