// Game-wide values that outlive any one screen; never stored.
#pragma once

#include <string>

struct Global {
    static inline bool b_ChooseMenu_HelpFinger = false;
    static inline std::string str_TimeScale = "time_scale";
    static inline float f_Choose_X_last = 2;
    // Back to the values of a fresh run (tests build several games in one process).
    static void Reset() {
        b_ChooseMenu_HelpFinger = false;
        str_TimeScale = "time_scale";
        f_Choose_X_last = 2;
    }
};
