// What the three screens of the rabbit's garden share: the scenery behind
// the bed (sky, sun, clouds, hills, meadow, fence, a birch) in summer or under
// snow, and the helper paw reaching in from the right.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {
class GameObject;
class Transform;
class Sprite;
class ParticleEmitter;
class SpriteRenderer;
}  // namespace engine
class G12_Lapa;
class G_Following_Item;
class Game_Manager;
class SectionBuild;
struct G01Item;

// Sorting orders shared by the garden screens, back to front.
namespace garden_order {
inline constexpr int kSky = -100, kSun = -96, kCloud = -94, kHills = -90, kBirch = -88, kMeadow = -86,
                     kFence = -84, kBed = -70, kHole = -60;
inline constexpr int kRabbit = 10, kItem = 20, kPaw = 60, kHeld = 64, kSnow = 70;
}  // namespace garden_order

struct GardenScenery {
    std::vector<engine::SpriteRenderer*> pictures;  // everything drawn, for a change of light
    float groundTop = 0.6f;                          // world y where the meadow meets the hills
};

GardenScenery BuildGardenScenery(SectionBuild& b, engine::GameObject& root, bool winter);
// The paw at height y; it stops with its palm at the given distance from the right edge.
G12_Lapa& BuildGardenPaw(SectionBuild& b, engine::GameObject& root, float y, float stopFromEdge = 1.7f);
// The paw's entry for an item it brings in and keeps waiting beside until sent away.
G01Item GardenPawEntry(G_Following_Item& item, const char* name);
// The screen's help finger 0: a drag the manager starts with StartHelpDrag, from the step's item to its target.
void GardenHelpDrag(SectionBuild& b, engine::GameObject& root, Game_Manager& m);
// A puff of bits thrown up and falling back (snow off a shovel, earth round a pulled carrot),
// played once each time it is played; `angle` is the middle of the throw, in degrees.
engine::ParticleEmitter& GardenBurst(SectionBuild& b, engine::GameObject& parent, const char* name,
                                     engine::Vec3 pos, const engine::Sprite& bit, int count, float angle,
                                     float spread, int order);
// Snow falling over the whole screen, not yet started.
// Prewarmed, it starts as if it had been snowing for a while.
engine::ParticleEmitter& BuildSnowfall(SectionBuild& b, engine::GameObject& root, const char* name, float rate,
                                      bool prewarm = false);
