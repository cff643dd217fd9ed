// The builders of the 23 screen sections, in section-table order.
#pragma once

#include "engine/core/game_object.h"

// Declares one builder per screen section; each fills its screen through the shared SectionBuild
// and hands back a game object by reference, so there is no null result to test for. The forward
// declaration is enough because the signatures only refer to the class; code that calls its
// members needs scene/section_build.h.
class SectionBuild;

engine::GameObject& BuildSection_MainMenu(SectionBuild& b);
engine::GameObject& BuildSection_Choose(SectionBuild& b);
engine::GameObject& BuildSection_Game_1_1(SectionBuild& b);
engine::GameObject& BuildSection_Game_1_2(SectionBuild& b);
engine::GameObject& BuildSection_Game_1_3(SectionBuild& b);
engine::GameObject& BuildSection_Game_2_1(SectionBuild& b);
engine::GameObject& BuildSection_Game_2_2(SectionBuild& b);
engine::GameObject& BuildSection_Game_2_3(SectionBuild& b);
engine::GameObject& BuildSection_Game_3_1(SectionBuild& b);
engine::GameObject& BuildSection_Game_3_2(SectionBuild& b);
engine::GameObject& BuildSection_Game_3_3(SectionBuild& b);
engine::GameObject& BuildSection_Game_4_1(SectionBuild& b);
engine::GameObject& BuildSection_Game_4_2(SectionBuild& b);
engine::GameObject& BuildSection_Game_4_3(SectionBuild& b);
engine::GameObject& BuildSection_Game_5_1(SectionBuild& b);
// This step is split into three sections, each with its own pair of fields in Scene_Manager, so
// house 5 has five builders.
engine::GameObject& BuildSection_Game_5_2_0(SectionBuild& b);
engine::GameObject& BuildSection_Game_5_2_1(SectionBuild& b);
engine::GameObject& BuildSection_Game_5_2_2(SectionBuild& b);
engine::GameObject& BuildSection_Game_5_3(SectionBuild& b);
engine::GameObject& BuildSection_Game_6_1(SectionBuild& b);
engine::GameObject& BuildSection_Game_6_2(SectionBuild& b);
engine::GameObject& BuildSection_Game_6_3(SectionBuild& b);
engine::GameObject& BuildSection_Game_6_4(SectionBuild& b);
