// The pieces several screens of the cow's house share: the meadow they play
// on and the cow herself, built the same way wherever she appears.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/math.h"

class SectionBuild;
class G51_Cow;
class Game_Manager;

struct MeadowLook {
    bool haystack = true;  // the haystack the hay comes from, back left
    bool tree = true;      // the shady tree, back right
};

// Sky, sun, clouds, hills, a rail fence and the grass, behind everything (orders below -50).
void BuildMeadow(SectionBuild& b, engine::GameObject& root, MeadowLook look);

// The cow "m_Cow" at `pos` (her nose, on the ground line): her picture in the
// child "m_Body" driven by her animator, a shadow, her mouth point and her
// thought bubble. Her walk, colliders and sounds are the screen's own.
G51_Cow& BuildCow(SectionBuild& b, engine::GameObject& parent, engine::Vec3 pos, int order, int shadowOrder);
// The cow as above, standing at `from` and walking to `to` in `seconds` when
// she is spawned: her points "m_Cow_Point1" and "m_Cow_Point2", her mover,
// which tells her when she is there, her steps and her moo. The screen adds
// its other sounds and tuning.
G51_Cow& BuildWalkingCow(SectionBuild& b, engine::GameObject& root, engine::Vec3 from, engine::Vec3 to,
                         float seconds, int order, int shadowOrder);

// `count` drag hints of the manager that share two end points, which the
// screen places on the item to take and its target each time one shows.
void BuildDragHints(SectionBuild& b, engine::GameObject& root, Game_Manager& m, int count,
                    engine::Transform*& from, engine::Transform*& to);
