/*
 * Gives the text name of a sound or music value by using its number as an index into a table, with
 * a range check that turns other numbers into "?".
 */
#include "base/sound_names.h"

const char* ToString(ESound s) {
    // The order must follow the enum's numbers: value 5 gives "Panel_Off_Screen". The size comes
    // from kESoundCount, so an extra name fails to compile, but a missing one leaves a null
    // pointer in the last slot.
    static const char* const names[kESoundCount] = {"s_None",
                                                    "s_FingerHelp",
                                                    "s_SideButton_On",
                                                    "s_SideButton_Off",
                                                    "Panel_On_Screen",
                                                    "Panel_Off_Screen",
                                                    "s_Collision",
                                                    "s_Fail",
                                                    "s_Think_Cloud",
                                                    "s_Item_OnScreen",
                                                    "s_Item_OffScreen",
                                                    "s_Magic_1",
                                                    "s_Magic_2_banan",
                                                    "s_Pers_Trebble",
                                                    "s_Item_To_Resp",
                                                    "s_Item_Taken",
                                                    "s_Busket_OnScreen",
                                                    "s_Bidon_OnScreen",
                                                    "s_Bidon_OffScreen",
                                                    "s_Seno_OnScreen",
                                                    "s_HoneyBucket_OnScreen",
                                                    "s_Busket_OffScreen"};
    // An enum with a fixed int type can hold a number that has no enumerator, so both ends are
    // checked: 21 gives the last name, while -1 and 22 give "?".
    const int i = static_cast<int>(s);
    return (i >= 0 && i < kESoundCount) ? names[i] : "?";
}

const char* ToString(EMusic m) {
    // Same rule as the sound table: game1 is 3, so it must stay the fourth entry.
    static const char* const names[kEMusicCount] = {"none",  "mainMenu", "choose", "game1", "game2",
                                                    "game3", "game4",    "game5",  "game6"};
    const int i = static_cast<int>(m);
    return (i >= 0 && i < kEMusicCount) ? names[i] : "?";
}
