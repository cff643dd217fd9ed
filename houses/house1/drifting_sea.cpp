#include "houses/house1/drifting_sea.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "input/find.h"
#include "scene/scene_manager.h"

void StepDriftingSea(engine::Transform* sea, engine::Vec3 speed, int& frameCount, int frameCountMax,
                     std::vector<engine::Transform*>& waves, float& waveX, float waveDeltaX) {
    if (sea) sea->SetLocalPosition(sea->LocalPosition() + speed * Find::dt);
    if (++frameCount < frameCountMax) return;
    frameCount = 0;
    const float right = Scene_Manager::insta && Scene_Manager::insta->m_AnchorRight
                            ? Scene_Manager::insta->m_AnchorRight->Position().x
                            : 0;
    for (engine::Transform* w : waves) {
        if (!w || !w->gameObject().ActiveSelf() || w->Position().x <= right) continue;
        w->gameObject().SetActive(false);
        PlaceNextWave(waves, waveX, waveDeltaX);
        break;
    }
}

void PlaceNextWave(std::vector<engine::Transform*>& waves, float& waveX, float waveDeltaX) {
    for (engine::Transform* w : waves) {
        if (!w || w->gameObject().ActiveSelf()) continue;
        w->SetLocalPosition({waveX, 0, 0});
        w->gameObject().SetActive(true);
        waveX -= waveDeltaX;
        return;
    }
}
