#include "scene/game_level_end_salut.h"

void Game_LevelEndSalut::Init() {
    TouchReceiver::Init();
    Off_Objects();
}

void Game_LevelEndSalut::Initilization() {
    TouchReceiver::Initilization();
    Off_Objects();
}

void Game_LevelEndSalut::SpawnEffect(float, int, int) {
    ++spawnCount_;
}

void Game_LevelEndSalut::Off_Objects() {
    if (!b_inited) return;
    StopAllRoutines();
}

void Game_LevelEndSalut::StopSalut() {
    StopAllRoutines();
}

void Game_LevelEndSalut::OnDisable() {
    TouchReceiver::OnDisable();
    Off_Objects();
}
