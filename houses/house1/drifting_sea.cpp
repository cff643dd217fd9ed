/*
 * Drifts the sea on each call and reuses a fixed set of wave objects to keep its left side filled.
 * The caller owns frameCount and waveX and must keep them between calls, since waveX remembers
 * where the next wave goes.
 */
#include "houses/house1/drifting_sea.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "input/find.h"
#include "scene/scene_manager.h"

void StepDriftingSea(engine::Transform* sea, engine::Vec3 speed, int& frameCount, int frameCountMax,
                     std::vector<engine::Transform*>& waves, float& waveX, float waveDeltaX) {
    if (sea) sea->SetLocalPosition(sea->LocalPosition() + speed * Find::dt);
    // With a maximum of 10, nine calls only drift and the tenth also checks the waves.
    if (++frameCount < frameCountMax) return;
    frameCount = 0;
    const float right = Scene_Manager::insta && Scene_Manager::insta->m_AnchorRight
                            ? Scene_Manager::insta->m_AnchorRight->Position().x
                            : 0;
    for (engine::Transform* w : waves) {
        if (!w || !w->gameObject().ActiveSelf() || w->Position().x <= right) continue;
        // Switched off first, so PlaceNextWave has at least one inactive wave to lay out.
        w->gameObject().SetActive(false);
        PlaceNextWave(waves, waveX, waveDeltaX);
        break;
    }
    const float left = Scene_Manager::insta && Scene_Manager::insta->m_AnchorLeft
                           ? Scene_Manager::insta->m_AnchorLeft->Position().x
                           : 0;
    // A check of a few frames lets the band drift well under a unit; a unit of margin covers it.
    const float halfSpan = waveDeltaX * kWaveSpan * 0.5f;
    bool covered = false;
    for (engine::Transform* w : waves)
        if (w && w->gameObject().ActiveSelf() && w->Position().x - halfSpan * w->LossyScale().x < left - 1)
            covered = true;
    // If no wave is inactive, nothing is placed and waveX stays put.
    if (!covered) PlaceNextWave(waves, waveX, waveDeltaX);
}

void PlaceNextWave(std::vector<engine::Transform*>& waves, float& waveX, float waveDeltaX) {
    for (engine::Transform* w : waves) {
        if (!w || w->gameObject().ActiveSelf()) continue;
        w->SetLocalPosition({waveX, 0, 0});
        w->gameObject().SetActive(true);
        // A spacing of 2 starting from 0 gives 0, -2, -4.
        waveX -= waveDeltaX;
        return;
    }
}
