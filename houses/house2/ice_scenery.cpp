/*
 * Lays four pictures from back to front: as the sorting order rises from -100 to -92, the fixed
 * depths fall from 20 to 17, while the sun's depth comes from the caller.
 */
#include "houses/house2/ice_scenery.h"

#include "content/art/ice.h"
#include "scene/section_build.h"

void IceScenery(SectionBuild& b, engine::GameObject& root, float horizon, engine::Vec3 sun) {
    using O = IceSceneryOrder;
    const float hw = b.HalfWidth() * 1.25f, hh = b.HalfHeight();
    b.Art(root, "sky", ice_art::Sky({hw * 2, hh * 2}), {0, 0, 20}, O::kSky);
    b.Art(root, "sun", ice_art::PaleSun(), sun, O::kSun);
    b.Art(root, "far_ice", ice_art::FarIce({hw * 2, 1.5f}), {0, horizon - 0.1f, 18}, O::kFarIce);
    // The height reaches from the horizon to the bottom edge plus 0.2 spare: with hh 5 and horizon
    // -1 it is 4.2.
    b.Art(root, "snow", ice_art::SnowField({hw * 2, horizon + hh + 0.2f}), {0, horizon, 17}, O::kSnow);
}
