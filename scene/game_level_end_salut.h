// The level-end celebration: balloons and fireworks after the last mini-game
// of a house. This holds what the screen switch calls; the balloons and
// fireworks come with their own component.
#pragma once

#include "engine/core/routine.h"
#include "input/touch_receiver.h"

class Game_LevelEndSalut : public TouchReceiver {
    ENGINE_CLASS(Game_LevelEndSalut, TouchReceiver)
public:
    void Init() override;
    // Activates the object and clears what an earlier celebration left.
    void Initilization() override;
    void SpawnEffect(float _delay, int _baloons, int _particles);
    void Off_Objects();
    void StopSalut();
    void OnDisable() override;

    int SpawnCount() const { return spawnCount_; }

private:
    int spawnCount_ = 0;
};
