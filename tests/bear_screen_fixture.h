// The bear's screens' tests use the mini-game fixture as it is: the screen's
// own bot played on across the steps of a test (RunBot), and pictures of
// every phase (ShotsSize, Shot).
#pragma once

#include "mini_game_fixture.h"

class BearScreenTest : public MiniGameTest {};
