// Until a mini-game's own logic is in place its screen can still be walked:
// once the screen has control the next button slides in, and its press moves
// on through the section table (the last screen of a house celebrates and
// goes back to the house choice).
#pragma once

#include "engine/core/routine.h"

class Game_Manager;

void Placeholder_ActivateControl(Game_Manager& gm);
void Placeholder_NextButton(Game_Manager& gm);
engine::Routine Placeholder_INextGameDelayed(Game_Manager* gm);
engine::Routine Placeholder_IFinish(Game_Manager* gm);
