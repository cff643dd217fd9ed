// The registration functions of the bots the game ships, one per screen;
// RegisterBuiltInBots (bot.h) calls them all.
#pragma once

namespace app {

void RegisterBot_MainMenu();
void RegisterBot_Choose_Section();
void RegisterBot_Game_1_1();
void RegisterBot_Game_1_2();
void RegisterBot_Game_1_3();
void RegisterBot_Game_2_1();
void RegisterBot_Game_5_1();
void RegisterBot_Game_6_3();
void RegisterBot_Game_4_1();
void RegisterBot_Game_6_4();
void RegisterBot_Game_4_2();
void RegisterBot_Game_4_3();
void RegisterBot_Game_5_3();
void RegisterBot_Game_3_1();
void RegisterBot_Game_5_2_2();
void RegisterBot_Game_2_2();
void RegisterBot_Game_5_2_0();
void RegisterBot_Game_5_2_1();
void RegisterBot_Game_3_2();
void RegisterBot_Game_3_3();
void RegisterBot_Game_6_1();
void RegisterBot_Game_6_2();
void RegisterBot_Game_2_3();

}  // namespace app
