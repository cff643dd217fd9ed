// The progress bar: instant and gradual fills, an inactive bar, reset on entry.
#include <gtest/gtest.h>

#include "headless_fixture.h"
#include "pieces/g_11_progress_bar.h"

namespace {

class ProgressBarTest : public HeadlessTest {
protected:
    g_11_ProgressBar* bar = nullptr;
    engine::Transform* line = nullptr;
    void SetUp() override {
        engine::GameObject& o = Make("bar");
        line = &Make("m_Line", &o).transform();
        bar = &o.AddComponent<g_11_ProgressBar>();
        bar->m_Line = line;
        bar->v_Scale_Range = {0.1f, 2.1f};
        bar->Init();
        bar->Init_AtStart();
        Frames(1);
    }
    float Len() const { return line->LocalScale().x; }
};

TEST_F(ProgressBarTest, InstantFillIsDrawnAtOnceAndEntryEmptiesIt) {
    bar->SetValue(1);
    EXPECT_FLOAT_EQ(Len(), 2.1f);
    EXPECT_EQ(line->LocalScale().y, 1);
    bar->SetValue(1.5f);  // not clamped: longer than full
    EXPECT_FLOAT_EQ(Len(), 3.1f);
    bar->Init_AtStart();
    EXPECT_FLOAT_EQ(Len(), 0.1f);
    EXPECT_EQ(bar->f_Value, 0);
}

TEST_F(ProgressBarTest, GradualFillGrowsAndTheLaterCallWins) {
    bar->b_Instantly = false;
    bar->SetValue(0.5f);
    Frames(3);
    EXPECT_GT(Len(), 0.1f);
    EXPECT_LT(Len(), 1.1f);
    bar->SetValue(1);  // while the first change still runs
    Seconds(0.5);
    // Ends within one frame's step of the second target.
    EXPECT_NEAR(Len(), 2.1f, 2.0f / 0.2f / 60.0f + 1e-3f);
    EXPECT_FLOAT_EQ(bar->f_Value, 1);
}

TEST_F(ProgressBarTest, InactiveBarOnlyStoresTheValueThenGrowsFromWhatItShows) {
    bar->b_Instantly = false;
    bar->gameObject().SetActive(false);
    bar->SetValue(0.5f);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(Len(), 0.1f);
    EXPECT_FLOAT_EQ(bar->f_Value, 0.5f);
    bar->gameObject().SetActive(true);
    bar->SetValue(1);
    Frames(1);
    EXPECT_GT(Len(), 0.1f);
    Seconds(0.5);
    EXPECT_NEAR(Len(), 2.1f, 0.2f);
}

}  // namespace
