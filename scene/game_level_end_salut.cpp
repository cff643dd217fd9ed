#include "scene/game_level_end_salut.h"

void Game_LevelEndSalut::Init() {
    GameObj_Base::Init();
    Off_Objects();
}

void Game_LevelEndSalut::Initilization() {
    gameObject().SetActive(true);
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
    Off_Objects();
}
