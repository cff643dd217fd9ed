// The in-game panels: the pop-up, the falling panel and the item buttons.
#include "effects/move_point_to_point.h"
#include "effects/time_scale.h"
#include "scene/button_base.h"
#include "scene/fall_down_panel_game.h"
#include "scene/popup_panel_game.h"
#include "scene/ui_panel_button.h"
#include "scene/ui_panel_for_items.h"
#include "scene_fixture.h"

namespace {

// A screen manager that only listens.
class ProbeManager : public Game_Manager {
    ENGINE_CLASS(ProbeManager, Game_Manager)
public:
    std::vector<int> pressed;
    // Keeps every value in order, so a test can compare the whole sequence and notice a doubled or
    // missing call as well as a wrong last state.
    std::vector<bool> blocks;
    int starts = 0;
    // None of these overrides calls the base class, so a call from a panel or a button is noted
    // and has no further effect.
    void StartGame() override { ++starts; }
    void Panel_Button_Pressed(int _num) override { pressed.push_back(_num); }
    void CheckBlock(bool value) override { blocks.push_back(value); }
};

class Receiver : public engine::Component {
    ENGINE_CLASS(Receiver, engine::Component)
public:
    int calls = 0;
    // ButtonBase finds the method by its text name, so "Hit" here must match the m_function that
    // ChildButton sets.
    static void RegisterMethods(engine::MethodBuilder<Receiver>& m) { m.Method("Hit", &Receiver::Hit); }
    void Hit() { ++calls; }
};

class PanelTest : public GameSceneTest {
protected:
    engine::GameObject* stage = nullptr;
    ProbeManager* probe = nullptr;
    void SetUp() override {
        // This is the fixture's own StartGame, not the manager's. It comes first because the
        // objects made below need the running game.
        StartGame();
        stage = &Make("stage");
        probe = &Make("probe").AddComponent<ProbeManager>();
    }
    // Init as at start-up, then the entry of the section.
    template <class T>
    void Prepare(T& c) {
        c.Init();
        c.Init_AtStart();
    }
    // Makes a button under the parent that calls Hit on r. With m_receiveAtEnd off the call
    // arrives within ButtonPressed, so a test can read r.calls on the next line without running
    // frames.
    ButtonBase& ChildButton(engine::GameObject& parent, Receiver& r) {
        auto& b = Make("button", &parent).AddComponent<ButtonBase>();
        b.m_receiver = &r;
        b.m_function = "Hit";
        b.m_receiveAtEnd = false;
        b.Init();
        return b;
    }
};

TEST_F(PanelTest, PopupButtonsReactOnlyOnceTheOpeningCurveHasRun) {
    engine::GameObject& obj = Make("popup", stage);
    auto& ts = obj.AddComponent<TimeScale>();
    // The first curve opens the panel from scale 0 to 1 and the second closes it from 1 to 0, each
    // over the 0.4 s set below. The waits in this test are worked out from that length.
    ts.m_curve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    ts.m_curve2 = engine::AnimationCurve::EaseInOut(0, 1, 1, 0);
    ts.m_TimeScale = 0.4f;
    ts.Init();
    auto& popup = obj.AddComponent<Popup_Panel_game>();
    engine::GameObject& blocker = Make("blocker", stage);
    popup.m_Blocker = &blocker;
    auto& r = Make("receiver").AddComponent<Receiver>();
    ButtonBase& b = ChildButton(obj, r);
    popup.m_childsButtons = {&b};
    Prepare(popup);
    EXPECT_EQ(obj.transform().LocalScale(), (engine::Vec3{0, 0, 0}));
    EXPECT_FALSE(blocker.ActiveSelf());

    trace.Clear();
    popup.EnablePanel();
    EXPECT_TRUE(blocker.ActiveSelf());
    ASSERT_EQ(trace.OfKind("sound").size(), 1u);
    EXPECT_EQ(trace.OfKind("sound")[0].Str("name"), "Panel_On_Screen");
    // Times add up from EnablePanel: the press at 0.3 s comes before the curve ends at 0.4 s and
    // is lost, not kept for later. The buttons open at 0.45 s, so the press at 0.47 s counts.
    Seconds(0.3);
    b.ButtonPressed();
    Seconds(0.1);
    EXPECT_EQ(r.calls, 0);  // still opening
    Seconds(0.07);          // 0.05 s after the curve
    b.ButtonPressed();
    EXPECT_EQ(r.calls, 1);
    EXPECT_NEAR(obj.transform().LocalScale().x, 1, 1e-4);

    popup.DisablePanelWithBlocker();
    // Pressed in the same frame as the close. The count is still 1 at the end, which shows that
    // the buttons are shut off at once and not when the panel has gone.
    b.ButtonPressed();
    // The blocker goes at 0.3 s, so it is still there at 0.25 s and gone at 0.32 s. The panel
    // itself stays active until its curve has run and is checked at 0.47 s.
    Seconds(0.25);
    EXPECT_TRUE(blocker.ActiveSelf());
    Seconds(0.07);
    EXPECT_FALSE(blocker.ActiveSelf());  // 0.1 s before the curve ends
    EXPECT_TRUE(obj.ActiveSelf());
    Seconds(0.15);
    EXPECT_FALSE(obj.ActiveSelf());  // closed at scale 0
    EXPECT_EQ(r.calls, 1);

    // Reopened while a close with the blocker is still under way: the blocker stays.
    popup.EnablePanel();
    Seconds(0.5);
    popup.DisablePanelWithBlocker();
    // The panel is reopened 0.1 s into the close, before the blocker's 0.3 s are up. The next
    // check comes 0.6 s after that close began, so a leftover step of it would have hidden the
    // blocker by then.
    Seconds(0.1);
    popup.EnablePanel();
    Seconds(0.5);
    EXPECT_TRUE(blocker.ActiveSelf());
    EXPECT_NEAR(obj.transform().LocalScale().x, 1, 1e-4);
}

// A start button of a section reaches the screen's own StartGame by name.
TEST_F(PanelTest, AStartButtonCallsTheScreensOwnStartGame) {
    auto& b = Make("start", stage).AddComponent<ButtonBase>();
    // ProbeManager registers no methods itself, unlike Receiver, so the name has to be found
    // through its base class and the call still has to land in the override.
    b.m_receiver = probe;
    b.m_function = "StartGame";
    b.m_receiveAtEnd = false;
    b.Init();
    b.ButtonPressed();
    EXPECT_EQ(probe->starts, 1);
}

TEST_F(PanelTest, FallingPanelReportsItsStateAndTheClosingButtonDecidesPlay) {
    engine::GameObject& above = Make("above", stage);
    above.transform().SetPosition({0, 8, 0});
    engine::GameObject& open = Make("open", stage);
    open.transform().SetPosition({0, 1, 0});
    engine::GameObject& obj = Make("falling", stage);
    auto& mover = obj.AddComponent<MovePointToPoint>();
    // The panel waits at the first point, y = 8, and drops to the second, y = 1, in 0.5 s. The
    // waits of 0.6 s below leave a little over for each move.
    mover.m_Point1 = &above.transform();
    mover.m_Point2 = &open.transform();
    mover.f_move_time = 0.5f;
    auto& panel = obj.AddComponent<FallDown_Panel_game>();
    mover.Init();
    Prepare(panel);
    EXPECT_FALSE(obj.ActiveSelf());
    EXPECT_EQ(obj.transform().Position(), above.transform().Position());

    probe->m_Playing = true;
    panel.EnablePanel(probe);
    Seconds(0.6);
    EXPECT_EQ(obj.transform().Position(), open.transform().Position());
    EXPECT_EQ(probe->blocks, std::vector<bool>{true});
    // The first pass closes the panel opened above. The second reopens it without naming a
    // manager, and the probe must still get the block calls.
    for (int resume : {0, 1}) {
        SCOPED_TRACE(resume);
        if (resume) {
            panel.EnablePanel();
            Seconds(0.6);
        }
        // Play is set to the opposite of what the button should leave, so the check cannot pass by
        // itself: with resume 0 it starts true and must end false.
        probe->m_Playing = !resume;
        CButton_Prm p;
        p._int = resume;
        panel.DisablePanel(p);
        // Checked before any frame runs: play is decided at the press, while the block is checked
        // after the panel has moved away.
        EXPECT_EQ(probe->m_Playing, resume != 0);
        Seconds(0.6);
        EXPECT_FALSE(obj.ActiveSelf());
        EXPECT_EQ(probe->blocks.back(), false);
    }
    // Two rounds of opening and closing give exactly four calls, so none is doubled or skipped.
    EXPECT_EQ(probe->blocks, (std::vector<bool>{true, false, true, false}));
}

class ItemPanelTest : public PanelTest {
protected:
    UI_Panel_for_Items* panel = nullptr;
    std::vector<UI_Panel_Button*> buttons;
    // Builds three buttons at heights 0, 1.5 and 3 within the panel, numbered 10 to 12. Numbers
    // that differ from the positions 0 to 2 show which of the two gets reported.
    void Build3() {
        engine::GameObject& obj = Make("items", stage);
        obj.transform().SetPosition({0, 1, 0});
        panel = &obj.AddComponent<UI_Panel_for_Items>();
        for (int i = 0; i < 3; ++i) {
            engine::GameObject& bo = Make("item", &obj);
            bo.transform().SetLocalPosition({0, 1.5f * static_cast<float>(i), 0});
            auto& ts = bo.AddComponent<TimeScale>();
            // The curve starts and ends at 1, so the pulse leaves the size alone but still takes
            // its 0.3 s, which the wait after the right press counts on.
            ts.m_curve = engine::AnimationCurve::EaseInOut(0, 1, 1, 1);
            ts.m_TimeScale = 0.3f;
            ts.Init();
            auto& b = bo.AddComponent<UI_Panel_Button>();
            b.i_button_number = 10 + i;
            b.Init();
            buttons.push_back(&b);
        }
        panel->m_Buttons = buttons;
        Prepare(*panel);
        // Presses are reported to the current manager, so the probe has to stand there before a
        // button is pressed.
        sm->m_current_manager = probe;
    }
};

TEST_F(ItemPanelTest, ButtonsSlideInOneAfterAnotherFromBeyondTheSide) {
    Build3();
    EXPECT_NEAR(panel->transform().Position().x, sm->m_AnchorRight->Position().x - 0.35f, 1e-4);
    for (UI_Panel_Button* b : buttons) EXPECT_EQ(b->transform().LocalPosition(), b->m_Start_Pos);
    // The panel stands at y = 1: each button keeps its own height within it.
    for (size_t i = 0; i < buttons.size(); ++i)
        EXPECT_NEAR(buttons[i]->transform().Position().y, 1 + 1.5f * static_cast<float>(i), 1e-4);
    // The 1 is the position of the right button in m_Buttons, not its number: afterwards
    // buttons[1] is the one with b_Actived set.
    panel->ButtonsMoveOnScreen(true, 1, 0);
    Seconds(1.05);  // the first has arrived, the third started 0.5 s late
    EXPECT_EQ(buttons[0]->transform().LocalPosition(), buttons[0]->m_Screen_Pos);
    EXPECT_NE(buttons[2]->transform().LocalPosition(), buttons[2]->m_Screen_Pos);
    // That makes 1.65 s in all. The third button, 0.5 s behind, has then had 1.15 s of its own,
    // more than the first one needed.
    Seconds(0.6);
    for (UI_Panel_Button* b : buttons) {
        EXPECT_EQ(b->transform().LocalPosition(), b->m_Screen_Pos);
        EXPECT_TRUE(b->TakesPresses());
    }
    EXPECT_TRUE(buttons[1]->b_Actived);
    EXPECT_FALSE(buttons[0]->b_Actived);
}

TEST_F(ItemPanelTest, WrongButtonWobblesAndReportsNothingRightOneReportsOnceAndAllLeave) {
    Build3();
    panel->ButtonsMoveOnScreen(true, 1, 0);
    Seconds(2);
    buttons[0]->ButtonPressed();
    float peak = 0;
    // The wobble starts and ends upright, so the angle is read on every frame and the largest tilt
    // is kept.
    for (int f = 0; f < 60; ++f) {
        Frames(1);
        float z = buttons[0]->transform().LocalEulerZ();
        // The angle is read as 0 to 360, so a tilt of 15 degrees to the other side comes back as
        // 345. Taking off 360 gives -15, whose size is 15.
        if (z > 180) z -= 360;
        peak = std::max(peak, std::abs(z));
    }
    Frames(2);
    EXPECT_NEAR(peak, 15, 0.5);
    EXPECT_NEAR(buttons[0]->transform().LocalEulerZ(), 0, 1e-3);
    EXPECT_TRUE(probe->pressed.empty());
    EXPECT_TRUE(buttons[0]->TakesPresses());

    buttons[1]->ButtonPressed();
    buttons[1]->ButtonPressed();               // taken once
    EXPECT_FALSE(buttons[0]->TakesPresses());  // all blocked while the right one pulses
    Seconds(0.35);
    // The report comes after the 0.3 s pulse and carries the button's number, 10 + 1, not its
    // position.
    EXPECT_EQ(probe->pressed, std::vector<int>{11});
    Seconds(2);
    // All three leave, the wrong ones too, and by now a second report from the doubled press would
    // have arrived as well.
    for (UI_Panel_Button* b : buttons) EXPECT_EQ(b->transform().LocalPosition(), b->m_Start_Pos);
    EXPECT_EQ(probe->pressed, std::vector<int>{11});
}

}  // namespace
