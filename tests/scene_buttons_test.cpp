// The shared side buttons: placement from the anchors, slides, and presses by a real tap.
#include "engine/physics/box_collider_3d.h"
#include "engine/render/camera.h"
#include "scene/button_base.h"
#include "scene/ui_button_move.h"
#include "scene/ui_manager.h"
#include "scene_fixture.h"

TEST_F(GameSceneTest, NextButtonPlacedByOffsetSlidesInFromBeyondTheRightAnchor) {
    StartGame("m_Game_4_3");
    RunUntilControl();
    UI_Button_Move* next = UI_Manager::insta->but_Next;
    Seconds(2);
    // The two seconds before this let the button arrive, because GetAway is ignored unless it is
    // on screen.
    next->GetAway();
    Seconds(1);
    const float ax = sm->m_AnchorRight->Position().x;
    next->NewOffset({0.2f, -0.65f, 0});
    // Puts the button at its off-screen end at once, so the new offset can be checked without a
    // slide.
    next->AtEndPos();
    EXPECT_NEAR(next->transform().Position().x, ax + 0.2f, 1e-4);
    trace.Clear();
    const double t0 = world.time().time;
    next->GetOn();
    Seconds(0.2);
    EXPECT_NEAR(next->transform().Position().x, ax + 0.2f, 1e-4);  // still waiting
    EXPECT_FALSE(next->OnScreen());
    while (!next->OnScreen()) Frames(1);
    // The slide ends 1.25 s after GetOn, with a frame and a half of slack because the loop sees it
    // only at frame ends.
    EXPECT_NEAR(world.time().time - t0, 1.25, 1.5 / 60);
    EXPECT_NEAR(next->transform().Position().x, ax - 0.65f, 1e-4);
    auto sounds = trace.OfKind("sound");
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0].Str("name"), "s_SideButton_On");
    EXPECT_NEAR(sounds[0].t - t0, 0.25 + 0.85, 1.5 / 60);
}

TEST_F(GameSceneTest, SlideAwayOnlyFromOnScreenAndCollidersOffWhileMoving) {
    StartGame("m_Game_4_3");
    RunUntilControl();
    // The back button of the main menu waits off screen: sending it away does nothing.
    UI_Button_Move* back = UI_Manager::insta->but_BackToMenu;
    UI_Button_Move* next = UI_Manager::insta->but_Next;
    Seconds(1.5);
    ASSERT_TRUE(next->OnScreen());
    EXPECT_TRUE(next->m_col->Enabled());
    next->GetAway();
    EXPECT_FALSE(next->m_col->Enabled());
    Seconds(0.5);
    ASSERT_FALSE(next->OnScreen());
    const engine::Vec3 mid = next->transform().LocalPosition();
    next->GetAway();  // moving, so not on screen: ignored
    Frames(1);
    EXPECT_NE(next->transform().LocalPosition(), mid);
    Seconds(0.5);
    // The first call's slide has run to its end, and the collider stays off there too.
    EXPECT_EQ(next->transform().LocalPosition(), next->endPos);
    EXPECT_FALSE(next->m_col->Enabled());

    back->GetAway();
    Seconds(0.5);
    // Parks the button whatever state the call above found it in, so the next GetAway surely
    // starts from off screen and must cause neither movement nor sound.
    back->AtEndPos();
    trace.Clear();
    back->GetAway();
    Seconds(1);
    EXPECT_EQ(back->transform().LocalPosition(), back->endPos);
    EXPECT_TRUE(trace.OfKind("sound").empty());
}

TEST_F(GameSceneTest, TapsThroughThePointerWalkFromTheMenuIntoAHouse) {
    StartGame();
    RunUntilControl();
    engine::Camera* cam = engine::Camera::MainOf(world);
    ASSERT_NE(cam, nullptr);
    // Down and up fall in separate frames, so the game sees the press before the release.
    auto tap = [&](engine::GameObject& o) {
        const engine::Vec3 s = cam->WorldToScreenPoint(o.transform().Position());
        platform.pointer().Down({s.x, s.y});
        Frames(1);
        platform.pointer().Up();
        Frames(1);
    };
    UI_Button_Move* play = UI_Manager::insta->but_Play;
    while (!play->OnScreen()) Frames(1);
    tap(play->gameObject());
    // The limit on game time turns a switch that never comes into a failed check instead of an
    // endless loop.
    const double limit = world.time().time + 6;
    while (CurrentSectionName() != "m_Choose_Section" && world.time().time < limit) Frames(1);
    ASSERT_EQ(CurrentSectionName(), "m_Choose_Section");
    // A tap during the switch's uncovering is caught by the fader.
    engine::GameObject* house =
        &sm->m_Choose_Section->transform().Find("m_Slider/m_Minigames_1")->gameObject();
    // The section's name already reads as the new one while the fader still uncovers it, so the
    // name alone does not mean a tap will count.
    tap(*house);
    Seconds(2.5);
    EXPECT_EQ(CurrentSectionName(), "m_Choose_Section");
    ASSERT_TRUE(ChildHasControl());
    tap(*house);
    const double limit2 = world.time().time + 6;
    while (!(CurrentSectionName() == "m_Game_2_1" && ChildHasControl()) && world.time().time < limit2)
        Frames(1);
    // House objects count from 0 and sections from 1, so m_Minigames_1 opens m_Game_2_1.
    EXPECT_EQ(CurrentSectionName(), "m_Game_2_1");
    EXPECT_TRUE(ChildHasControl());
}

// A house pressed just before its section goes off: its press is cut short,
// and on the next visit the house still takes a tap.
TEST_F(GameSceneTest, ButtonWhosePressWasCutShortTakesTapsAgain) {
    StartGame("m_Choose_Section");
    RunUntilControl();
    auto* house = sm->m_Choose_Section->transform()
                      .Find("m_Slider/m_Minigames_0")
                      ->gameObject()
                      .GetComponent<ButtonBase>();
    ASSERT_NE(house, nullptr);
    ASSERT_NE(house->m_col, nullptr);
    house->ButtonPressed();
    Frames(2);
    EXPECT_FALSE(house->m_col->Enabled());  // no second press meanwhile
    // Switches the section's object directly, without the scene manager, two frames into the press
    // animation, so the animation cannot finish by itself.
    sm->m_Choose_Section->SetActive(false);
    Frames(1);
    sm->m_Choose_Section->SetActive(true);
    Frames(1);
    EXPECT_TRUE(house->m_col->Enabled());
    // The cut came in mid-animation, so the scale has to be put back as well as the collider.
    EXPECT_EQ(house->transform().LocalScale(), house->v_defaultScale);
}
