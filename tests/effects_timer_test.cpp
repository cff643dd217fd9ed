/*
 * Checks a countdown timer by feeding it time steps by hand, without an engine world. Update
 * returns true once, on the step that takes the remaining time below zero, and clears active.
 */
#include <gtest/gtest.h>

#include "effects/c_timer.h"

TEST(CTimerTest, ExpiresOnTheUpdateThatPassesBelowZero) {
    CTimer t(1);
    EXPECT_FALSE(t.Update(0.4f));
    EXPECT_FALSE(t.Update(0.4f));
    EXPECT_NEAR(t.GetCurTime(), 0.2f, 1e-6);
    // w is the elapsed share: 1 - 0.2 / 1 = 0.8.
    EXPECT_NEAR(t.w, 0.8f, 1e-6);
    EXPECT_TRUE(t.Update(0.4f));
    EXPECT_NEAR(t.GetCurTime(), -0.2f, 1e-6);
    EXPECT_FALSE(t.active);
    EXPECT_EQ(t.w, 1);
    EXPECT_FALSE(t.Update(0.4f));  // reports once
}

TEST(CTimerTest, ConstructorsAndRestarts) {
    CTimer stopped;
    EXPECT_FALSE(stopped.active);
    EXPECT_EQ(stopped.time, 0);
    EXPECT_FALSE(stopped.Update(1));

    CTimer held(2, false);
    EXPECT_FALSE(held.active);
    EXPECT_EQ(held.time, 2);
    held.Start();
    EXPECT_TRUE(held.active);
    EXPECT_EQ(held.curTime, 2);

    CTimer negative(-1, false);
    negative.Start();
    EXPECT_FALSE(negative.active);

    CTimer t(4);
    t.Update(1);
    // Resumes a quarter of the way in: 10 * (1 - 0.25) = 7.5 left.
    t.StartContinue(10, 0.25f);
    EXPECT_TRUE(t.active);
    EXPECT_FLOAT_EQ(t.curTime, 7.5f);
    EXPECT_FLOAT_EQ(t.w, 0.25f);

    t.Stop();
    t.SetTime(3);  // SetTime leaves the running state alone
    EXPECT_FALSE(t.active);
    EXPECT_EQ(t.curTime, 3);
    EXPECT_EQ(t.GetCurTime(), 3);
    t.Stop();
    EXPECT_EQ(t.curTime, -1);
}

TEST(CTimerTest, ZeroDurationNeverYieldsNaN) {
    CTimer t(0);
    // Zero is not below zero, so this step does not expire.
    EXPECT_FALSE(t.Update(0));
    EXPECT_EQ(t.w, 1);
    EXPECT_TRUE(t.Update(0.01f));
}
