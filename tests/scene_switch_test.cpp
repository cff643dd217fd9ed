#include "scene_fixture.h"

TEST_F(GameSceneTest, StartUpOpensTheMainMenu) {
    StartGame();
    EXPECT_EQ(CurrentSectionName(), "m_MainMenu");
    EXPECT_TRUE(ChildHasControl());
}
