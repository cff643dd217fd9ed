// The level-end celebration: balloons and fireworks after the last mini-game
// of a house. This holds what the screen switch calls; the balloons and
// fireworks come with their own component.
#pragma once

#include "engine/core/routine.h"
#include "scene/game_obj_base.h"

class Game_LevelEndSalut : public GameObj_Base {
    ENGINE_CLASS(Game_LevelEndSalut, GameObj_Base)
public:
    void Init() override;
    // Activates the object and clears what an earlier celebration left.
    virtual void Initilization();
    void SpawnEffect(float _delay, int _baloons, int _particles);
    void Off_Objects();
    void StopSalut();
    void OnDisable() override;

    int SpawnCount() const { return spawnCount_; }

private:
    int spawnCount_ = 0;
};
