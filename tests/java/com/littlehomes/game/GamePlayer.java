package com.littlehomes.game;

import android.app.Activity;

// The player class as the application would have it: the running activity in a static field.
public final class GamePlayer {
    public static Activity currentActivity = new Activity("main");
}
