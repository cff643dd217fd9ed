// The start-up's initialisation order, seen from components placed in the scene.
#include <string>
#include <vector>

#include "effects/sprite_obj_animation.h"
#include "input/input_class.h"
#include "scene/ui_manager.h"
#include "scene_fixture.h"
#include "sound/sound_manager.h"

namespace {
std::vector<std::string>* g_log = nullptr;

struct ProbeItem : GameObj_Base {
    float anchorXSeen = 0;
    bool inputReady = false, soundReady = false;
    void Init() override {
        GameObj_Base::Init();
        anchorXSeen = Scene_Manager::insta->m_AnchorRight->Position().x;
        inputReady = InputClass::insta != nullptr;
        soundReady = SoundManager::insta != nullptr;
        g_log->push_back("item " + gameObject().name);
    }
    void Init_AtStart() override { g_log->push_back("item entry " + gameObject().name); }
};

struct ProbeManager : Game_Manager {
    void Init() override { g_log->push_back("manager"); }
};

struct ProbeAnimation : SpriteObjAnimation {
    void Init() override {
        SpriteObjAnimation::Init();
        g_log->push_back("animation");
    }
};
}  // namespace

TEST_F(GameSceneTest, StartUpInitialisesEveryComponentOnceInOrderInactiveOnesIncluded) {
    std::vector<std::string> order;
    g_log = &order;
    platform.SetScreenSize(1024, 768);  // 4:3: the anchors move in
    Build("m_Game_1_1");
    // Extra components in a section that is off at start-up, one of them on an inactive child.
    engine::GameObject& a = Make("probe_a", sm->m_Game_1_2);
    auto& pa = a.AddComponent<ProbeItem>();
    engine::GameObject& b = Make("probe_b", &a);
    b.SetActive(false);
    auto& pb = b.AddComponent<ProbeItem>();
    engine::GameObject& c = Make("probe_c", sm->m_Game_1_2);
    c.AddComponent<ProbeManager>();
    c.AddComponent<ProbeAnimation>();
    sm->f_CollectAllObjects();
    Frames(1);

    // Layout and the touch reader come first; the sound manager after every component.
    EXPECT_NEAR(pa.anchorXSeen, 5.0f * 1024 / 768, 1e-3);
    EXPECT_TRUE(pa.inputReady);
    EXPECT_FALSE(pa.soundReady);
    EXPECT_TRUE(pb.b_inited);
    EXPECT_EQ(pb.m_parent, &a.transform());
    // Items, then managers, then frame animations (which, being game components, also come first).
    const std::vector<std::string> expected = {"item probe_a", "item probe_b", "animation", "manager",
                                               "animation"};
    EXPECT_EQ(order, expected);
    // Only the entered section's components are put back into their starting state.
    Seconds(2);
    for (const std::string& s : order) EXPECT_EQ(s.find("entry"), std::string::npos) << s;
    EXPECT_EQ(sm->m_Game_1_2_manager->m_all_GameObj.size(), 3u);  // both probes and the animation
    g_log = nullptr;
}

TEST(GameSceneLifetime, SingletonsAreForgottenWithTheirWorld) {
    {
        engine::World w;
        engine::HeadlessPlatform p(w);
        BuildGameScene(w, {});
        p.StepSeconds(1.2);
        ASSERT_EQ(CurrentSectionName(), "m_MainMenu");
        ASSERT_NE(SoundManager::insta, nullptr);
    }
    EXPECT_EQ(Scene_Manager::insta, nullptr);
    EXPECT_EQ(SoundManager::insta, nullptr);
    EXPECT_EQ(UI_Manager::insta, nullptr);
    EXPECT_EQ(CurrentSectionName(), "");
    EXPECT_FALSE(ChildHasControl());
    EXPECT_EQ(SectionRoot("m_MainMenu"), nullptr);
}
