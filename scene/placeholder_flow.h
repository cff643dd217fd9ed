// Until a mini-game's own logic is in place its screen can still be walked:
// once the screen has control the next button slides in, and its press moves
// on through the section table (the last screen of a house celebrates and
// goes back to the house choice). Back slides the next button away with the
// back button, as on every screen (Game_Manager::BackButton).
#pragma once

class Game_Manager;

void Placeholder_ActivateControl(Game_Manager& gm);
void Placeholder_NextButton(Game_Manager& gm);
