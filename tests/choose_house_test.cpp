// The house choice through the real pointer path: the strip's swipes and its
// remembered position, the help finger, attention shakes and the houses.
#include <algorithm>

#include "app/driver.h"
#include "app/game_link.h"
#include "content/art/houses.h"
#include "engine/render/art.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "input/c_finger_slide.h"
#include "input/fingers_manager.h"
#include "scene/choose_house_manager.h"
#include "scene/global.h"
#include "scene/mini_game_house.h"
#include "scene/slider_objects.h"
#include "scene_fixture.h"

namespace {

class ChooseTest : public GameSceneTest {
protected:
    app::Driver driver{platform};
    Choose_House_manager* chooser = nullptr;
    Slider_objects* strip = nullptr;

    void Open() {
        StartGame("m_Choose_Section");
        driver.hooks() = app::GameDriverHooks(world);
        ASSERT_TRUE(driver.WaitControl(5));
        chooser = static_cast<Choose_House_manager*>(sm->m_ChooseSelect_manager);
        strip = chooser->m_Slider;
    }
    float W() { return static_cast<float>(world.services().ScreenWidth()); }
    // A swipe across the middle of the screen; +1 moves the finger to the right.
    void Swipe(int dir) {
        const float y = 200;
        const engine::Vec2 a{W() * (dir > 0 ? 0.3f : 0.7f), y}, b{W() * (dir > 0 ? 0.7f : 0.3f), y};
        driver.Drag(a, b, 0.2);
        Seconds(0.4);  // the slide takes 0.25 s
    }
    float Spacings() const { return strip->transform().LocalPosition().x / strip->_deltaX; }
    int SwipeSounds() const {
        int n = 0;
        for (const TraceEvent& e : trace.OfKind("sound")) n += e.Str("name") == "swipe";
        return n;
    }
    void ReturnFromAHouse() {
        Swipe(+1);                                  // gives the help finger its answer
        ASSERT_TRUE(driver.Tap("@m_Minigames_0"));  // house 1 is on screen at the first visit
        ASSERT_TRUE(driver.WaitSection("m_Game_1_1", 5));
        ASSERT_TRUE(driver.WaitControl(5));
        sm->m_Game_1_1_manager->BackButton();
        ASSERT_TRUE(driver.WaitSection("m_Choose_Section", 5));
        ASSERT_TRUE(driver.WaitControl(5));
    }
};

TEST_F(ChooseTest, SwipeBeyondTheEndDoesNothingAndPlaysNothing) {
    Open();
    EXPECT_FLOAT_EQ(Spacings(), 2);  // the first visit starts at the left end
    trace.Clear();
    Swipe(+1);
    EXPECT_FLOAT_EQ(Spacings(), 2);
    EXPECT_EQ(SwipeSounds(), 0);
    // A tap is no swipe either.
    driver.Tap({W() / 2, 100});
    Seconds(0.4);
    EXPECT_FLOAT_EQ(Spacings(), 2);
}

TEST_F(ChooseTest, TwoSlidesMoveFourSpacingsAndThePositionSurvivesAVisitElsewhere) {
    Open();
    trace.Clear();
    Swipe(-1);
    EXPECT_FLOAT_EQ(Spacings(), 0);
    Swipe(-1);
    EXPECT_FLOAT_EQ(Spacings(), -2);
    EXPECT_EQ(SwipeSounds(), 2);
    Swipe(-1);  // the right end
    EXPECT_FLOAT_EQ(Spacings(), -2);
    EXPECT_EQ(SwipeSounds(), 2);
    EXPECT_FLOAT_EQ(Global::f_Choose_X_last, -2);

    // Houses 5 and 6 are on screen now; house 6 starts the bear's first game.
    ASSERT_TRUE(driver.Tap("@m_Minigames_5"));
    ASSERT_TRUE(driver.WaitSection("m_Game_6_1", 5));
    ASSERT_TRUE(driver.WaitControl(5));
    sm->m_Game_6_1_manager->BackButton();
    ASSERT_TRUE(driver.WaitSection("m_Choose_Section", 5));
    EXPECT_FLOAT_EQ(Spacings(), -2);
}

TEST_F(ChooseTest, ButtonsAreBlockedWhileTheStripSlides) {
    Open();
    driver.Drag({W() * 0.7f, 200}, {W() * 0.3f, 200}, 0.2);
    ASSERT_TRUE(strip->Sliding());
    EXPECT_FALSE(ChildHasControl());
    Seconds(0.4);
    EXPECT_TRUE(ChildHasControl());
}

// A slide that ends while a switch covers the screen leaves the buttons to
// the switch: a house under the fader cannot be chosen, and the switch ends
// where it was going.
TEST_F(ChooseTest, SlideEndingDuringASwitchKeepsTheButtonsBlocked) {
    Open();
    driver.Drag({W() * 0.7f, 200}, {W() * 0.3f, 200}, 0.2);
    ASSERT_TRUE(strip->Sliding());
    sm->SwitchScene(sm->m_Choose_Section, sm->m_MainMenu);
    Seconds(0.4);
    ASSERT_FALSE(strip->Sliding());
    ASSERT_TRUE(sm->SwitchRunning());
    EXPECT_FALSE(ChildHasControl());
    trace.Clear();
    for (const char* house : {"@m_Minigames_0", "@m_Minigames_1", "@m_Minigames_2", "@m_Minigames_3"})
        driver.Tap(house);
    EXPECT_TRUE(trace.OfKind("button").empty());
    ASSERT_TRUE(driver.WaitSection("m_MainMenu", 5));
    ASSERT_TRUE(driver.WaitControl(5));
    Seconds(2);
    EXPECT_EQ(CurrentSectionName(), "m_MainMenu");
}

TEST_F(ChooseTest, HelpFingerShowsOnlyUntilItHasBeenAnswered) {
    Open();
    C_FingerSlide* finger = Fingers_Manager::insta->m_Finger_Slide;
    ASSERT_NE(finger, nullptr);
    EXPECT_TRUE(finger->gameObject().ActiveInHierarchy());
    EXPECT_FALSE(Global::b_ChooseMenu_HelpFinger);
    ReturnFromAHouse();
    EXPECT_TRUE(Global::b_ChooseMenu_HelpFinger);
    Seconds(1);
    EXPECT_FALSE(finger->gameObject().ActiveInHierarchy());
}

TEST_F(ChooseTest, HelpFingerComesBackWhenTheChildNeverSwiped) {
    Open();
    ASSERT_TRUE(driver.Tap("@m_Minigames_1"));
    ASSERT_TRUE(driver.WaitSection("m_Game_2_1", 5));
    ASSERT_TRUE(driver.WaitControl(5));
    sm->m_Game_2_1_manager->BackButton();
    ASSERT_TRUE(driver.WaitSection("m_Choose_Section", 5));
    ASSERT_TRUE(driver.WaitControl(5));
    EXPECT_TRUE(Fingers_Manager::insta->m_Finger_Slide->gameObject().ActiveInHierarchy());
}

TEST_F(ChooseTest, EachHouseStartsItsFirstGameOneSecondAfterTheTapThenTheSwitch) {
    Open();
    const char* first[] = {"m_Game_1_1", "m_Game_2_1", "m_Game_3_1",
                           "m_Game_4_1", "m_Game_5_1", "m_Game_6_1"};
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k + 1);
        // Slide until the house is on screen, as a child would.
        const int stop = k < 2 ? 2 : k < 4 ? 0 : -2;
        while (Spacings() > static_cast<float>(stop) + 0.5f) Swipe(-1);
        while (Spacings() < static_cast<float>(stop) - 0.5f) Swipe(+1);
        trace.Clear();
        const double t0 = world.time().time;
        ASSERT_TRUE(driver.Tap("@m_Minigames_" + std::to_string(k)));
        ASSERT_TRUE(driver.WaitSection(first[k], 5));
        auto sw = trace.OfKind("switch");
        ASSERT_EQ(sw.size(), 1u);
        EXPECT_EQ(sw[0].Str("to"), first[k]);
        // The call comes with the press, the switch a second later, the entry after the cover.
        EXPECT_NEAR(sw[0].t - t0, 1.0, 2.5 / 60);
        auto enter = trace.OfKind("enter");
        ASSERT_EQ(enter.size(), 1u);
        EXPECT_NEAR(enter[0].t - sw[0].t, 0.75, 1.5 / 60);
        ASSERT_TRUE(driver.WaitControl(5));
        sm->ManagerOf(sm->SectionByName(first[k]))->BackButton();
        ASSERT_TRUE(driver.WaitSection("m_Choose_Section", 5));
        ASSERT_TRUE(driver.WaitControl(5));
    }
}

TEST_F(ChooseTest, TappingAHouseMakesItReactAndASecondHouseChangesNothing) {
    Open();
    MiniGame_House* h = chooser->m_Minigames[1];
    engine::GameObject& animal = h->transform().Find("body/m_Animal")->gameObject();
    const float restY = animal.transform().LocalPosition().y;
    ASSERT_TRUE(driver.Tap("@m_Minigames_1"));
    Seconds(0.15);
    EXPECT_GT(animal.transform().LocalPosition().y, restY);  // the animal hops
    ASSERT_TRUE(driver.Tap("@m_Minigames_0"));               // blocked: the choice is made
    ASSERT_TRUE(driver.WaitSection("m_Game_2_1", 5));
    EXPECT_EQ(trace.OfKind("switch").back().Str("to"), "m_Game_2_1");
}

TEST_F(ChooseTest, HouseNumberOutsideOneToSixSwitchesNowhere) {
    Open();
    trace.Clear();
    CButton_Prm p;
    p._int = 7;
    chooser->StartGame(p);
    Seconds(2);
    EXPECT_TRUE(trace.OfKind("switch").empty());
    EXPECT_EQ(CurrentSectionName(), "m_Choose_Section");
}

TEST_F(ChooseTest, AttentionShakesTakeTurnsAmongTheHousesOnScreen) {
    Open();
    std::vector<MiniGame_House*> seen;
    MiniGame_House* last = nullptr;
    const std::vector<MiniGame_House*> onScreen = chooser->HousesOnScreen();
    ASSERT_GE(onScreen.size(), 2u);
    for (int i = 0; i < 60 * 24; ++i) {
        Frames(1);
        if (chooser->i_last_random != last) {
            last = chooser->i_last_random;
            seen.push_back(last);
        }
    }
    // A shake every 2 s, each by another house than the one before: the last shaker changes every time.
    ASSERT_GE(seen.size(), 11u);
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_NE(std::find(onScreen.begin(), onScreen.end(), seen[i]), onScreen.end());
        if (i > 0) {
            EXPECT_NE(seen[i], seen[i - 1]);
        }
    }
}

}  // namespace

// An emoji is a bitmap 128 rows tall: each animal in its doorway stays within
// it on a 1080-row screen, also at the height of its house's touch pulse.
TEST_F(ChooseTest, TheAnimalsAreNeverDrawnPastTheirGlyphsBitmap) {
    platform.SetScreenSize(2400, 1080);
    Open();
    const float perUnit = engine::Camera::MainOf(world)->PixelsPerUnit();
    for (MiniGame_House* h : chooser->m_Minigames) {
        const engine::Transform& animal = *h->transform().Find("body/m_Animal");
        const auto* r = animal.gameObject().GetComponent<engine::SpriteRenderer>();
        ASSERT_TRUE(r && r->sprite);
        const float rows = static_cast<float>(engine::Art::EmojiGlyph(houses::Animal(h->i_number_game))->height);
        float tallest = 0;
        h->Touched();
        for (int f = 0; f < 45; ++f) {
            tallest = std::max(tallest, r->sprite->Size().y * animal.LossyScale().y * perUnit);
            Frames(1);
        }
        EXPECT_LE(tallest, rows + 0.5f) << "house " << h->i_number_game;
        EXPECT_GE(tallest, 0.8f * rows) << "house " << h->i_number_game << ": the animal shrank too far";
    }
}
