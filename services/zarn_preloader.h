// The logo screen the application opens on: the makers' emblem fades in and
// out over a white background, which then fades out too (about 3.2 s), while
// the advertising client starts and, once it has, the extras client. The
// sound bank is made on other threads meanwhile, and the program may give a
// piece of preparation to run each frame (the first screen's art). Then the
// program's own loader brings in the game scene.
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class World;
}  // namespace engine

struct ZarnPreloaderCanvas {
    engine::GameObject* mh_obj = nullptr;
    engine::SpriteRenderer* mh_logo = nullptr;
    engine::SpriteRenderer* mh_fon = nullptr;
};

class ZarnPreloader : public engine::Component {
    ENGINE_CLASS(ZarnPreloader, engine::Component)
public:
    ZarnPreloaderCanvas mc_canvasPort;
    ZarnPreloaderCanvas mc_canvasLand;
    static inline ZarnPreloader* mc_this = nullptr;

    // Loads the game scene; the logo screen is gone by then.
    std::function<void()> m_loadGameScene;
    // A little preparation per frame while the logo shows; true once all is done.
    std::function<bool()> m_warmUp;

    ~ZarnPreloader() override;
    void OnDestroy() override;
    void Start() override;
    // Starts the advertising client when it is made now.
    static void Init();
    void OnZarnAdsStart();
    engine::Routine IEShowLogo(ZarnPreloaderCanvas _canvas);

private:
    void WarmUp();
    bool warmed_ = false;
};

// The logo screen: a root "m_ZarnPreloader" with a canvas per orientation.
ZarnPreloader& BuildLogoScreen(engine::World& world);
