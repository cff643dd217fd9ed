// The names of the game's sounds and music groups: the values scene data
// stores, shared by the sound manager and the synthesised bank.
#pragma once

// Values are fixed: scene data stores them by number.
enum class ESound : int {
    s_None = 0,
    s_FingerHelp = 1,
    s_SideButton_On = 2,
    s_SideButton_Off = 3,
    Panel_On_Screen = 4,
    Panel_Off_Screen = 5,
    s_Collision = 6,
    s_Fail = 7,
    s_Think_Cloud = 8,
    s_Item_OnScreen = 9,
    s_Item_OffScreen = 10,
    s_Magic_1 = 11,
    s_Magic_2_banan = 12,
    s_Pers_Trebble = 13,
    s_Item_To_Resp = 14,
    s_Item_Taken = 15,
    s_Busket_OnScreen = 16,
    s_Bidon_OnScreen = 17,
    s_Bidon_OffScreen = 18,
    s_Seno_OnScreen = 19,
    s_HoneyBucket_OnScreen = 20,
    s_Busket_OffScreen = 21,
};
inline constexpr int kESoundCount = 22;

enum class EMusic : int {
    none = 0,
    mainMenu = 1,
    choose = 2,
    game1 = 3,
    game2 = 4,
    game3 = 5,
    game4 = 6,
    game5 = 7,
    game6 = 8
};
inline constexpr int kEMusicCount = 9;

const char* ToString(ESound s);
const char* ToString(EMusic m);
