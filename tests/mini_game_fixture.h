// Fixture for scenario tests of a real mini-game: the whole game scene on the
// headless clock, the screen entered from the house choice through the real
// switch, a driver on the pointer path, the trace, and the placing helpers
// the bots use (app/bots/bot_kit.h), so a test drops an item where a bot's
// finger would.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/bots/bot.h"
#include "app/bots/bot_kit.h"
#include "app/cli.h"
#include "app/driver.h"
#include "app/game_link.h"
#include "engine/core/game_object.h"
#include "headless_fixture.h"
#include "input/g_following_item.h"
#include "scene/game_manager.h"
#include "base/game_trace.h"
#include "scene/scene_manager.h"
#include "scene/ui_button_move.h"
#include "scene/ui_manager.h"

class MiniGameTest : public HeadlessTest {
protected:
    TraceRecorder trace;
    app::Driver driver{platform};
    Scene_Manager* sm = nullptr;
    // The screen's bot, when a test lets it play part of the screen.
    std::unique_ptr<app::Bot> bot;

    // The screen size the scene is built for; call before Enter.
    void ScreenSize(int w, int h) { platform.SetScreenSize(w, h); }

    // Builds the game on the house choice and switches into `section` as a
    // press there would; returns its manager once the child has control (null,
    // with a test failure, when the section is not reached or its manager is not an M).
    template <class M>
    M* Enter(const std::string& section, double seconds = 10) {
        if (!BuildOn("m_Choose_Section")) return nullptr;
        // What the house choice did is not the screen's.
        trace.Clear();
        if (!SwitchTo(section, seconds)) return nullptr;
        M* m = dynamic_cast<M*>(sm->m_current_manager);
        EXPECT_NE(m, nullptr) << section << " has no manager of the type asked for";
        return m;
    }
    // Builds the game and runs its start-up on the given section (as `--start` does).
    bool BuildOn(const std::string& start) {
        app::Options o;
        o.start = start;
        std::string why;
        if (!app::BuildGame(world, o, why)) {
            ADD_FAILURE() << why;
            return false;
        }
        sm = Scene_Manager::insta;
        driver.hooks() = app::GameDriverHooks(world);
        const app::Check c = driver.WaitControl(10);
        EXPECT_TRUE(c) << c.message;
        return static_cast<bool>(c);
    }
    // From the current section into `section` through the real switch, until the child has control.
    bool SwitchTo(const std::string& section, double seconds = 10) {
        engine::GameObject* to = sm->SectionByName(section);
        if (!to) {
            ADD_FAILURE() << "no section " << section;
            return false;
        }
        sm->SwitchScene(sm->SectionByName(driver.CurrentSection()), to);
        const app::Check in = driver.WaitSection(section, seconds);
        const app::Check c = in ? driver.WaitControl(seconds) : in;
        EXPECT_TRUE(c) << c.message;
        return static_cast<bool>(c);
    }
    // Runs frames until the condition holds or the seconds pass; whether it holds.
    template <class F>
    bool Until(F f, double seconds) {
        const double t0 = world.time().time;
        while (!f() && world.time().time - t0 < seconds) Frames(1);
        return f();
    }
    engine::Vec2 ScreenOf(engine::Vec3 w) { return app::ToScreen(driver, w).value_or(engine::Vec2{}); }
    engine::Vec2 ScreenOf(const engine::GameObject& o) { return ScreenOf(o.transform().Position()); }
    // Whether a world point lies on the screen, at least `margin` pixels inside its edges.
    bool OnScreen(engine::Vec3 w, float margin = 20) {
        const auto s = app::ToScreen(driver, w);
        const float sw = static_cast<float>(world.services().ScreenWidth());
        const float sh = static_cast<float>(world.services().ScreenHeight());
        return s && s->x >= margin && s->x <= sw - margin && s->y >= margin && s->y <= sh - margin;
    }
    // Starts the section's bot afresh.
    void StartBot(const std::string& section, app::BotContext context = {}) {
        app::RegisterBuiltInBots();
        bot = app::MakeBot(section, context);
        ASSERT_TRUE(bot);
        bot->Start(driver);
    }
    // Lets the started bot play until the condition holds, then lifts a held
    // finger; whether it held in time (false at once when the bot fails).
    template <class F>
    bool BotUntil(F done, double seconds) {
        const double t0 = world.time().time;
        while (!done() && world.time().time - t0 < seconds) {
            const double before = world.time().time;
            if (bot->Step(driver) == app::BotStatus::Failed) return false;
            if (world.time().time == before) Frames(1);
        }
        if (driver.world().pointer().held) driver.Up();
        return done();
    }
    // Plays on with the section's bot (the same one across calls) until `stop`
    // holds, the bot is done or the seconds pass.
    void RunBot(const std::string& section, double seconds, const std::function<bool()>& stop) {
        if (!bot) {
            ASSERT_NO_FATAL_FAILURE(StartBot(section));
        }
        const double t0 = world.time().time;
        app::BotStatus s = app::BotStatus::Running;
        while (s == app::BotStatus::Running && world.time().time - t0 < seconds && !stop()) {
            const uint64_t f = world.time().frameCount;
            s = bot->Step(driver);
            if (world.time().frameCount == f) Frames(1);
        }
        ASSERT_NE(s, app::BotStatus::Failed) << bot->failure;
    }

    // Pictures for a person to look at, written only when LH_SHOTS names a
    // folder: Shot(name) as name.png; Shot(screen, name) as
    // screen_WxH_name.png at the size LH_SHOTS_SIZE asks for (ShotsSize, before entering).
    void ShotsSize() {
        if (const char* size = std::getenv("LH_SHOTS_SIZE")) {
            int w = 0, h = 0;
            if (std::sscanf(size, "%dx%d", &w, &h) == 2) ScreenSize(w, h);
        }
    }
    void Shot(const std::string& name) {
        if (const char* dir = std::getenv("LH_SHOTS")) driver.Screenshot(std::string(dir) + "/" + name + ".png");
    }
    void Shot(const std::string& screen, const std::string& name) {
        if (const char* dir = std::getenv("LH_SHOTS")) {
            const char* size = std::getenv("LH_SHOTS_SIZE");
            driver.Screenshot(std::string(dir) + "/" + screen + "_" + (size ? size : "1280x720") + "_" + name + ".png");
        }
    }

    // Drags the item as a finger would and lifts the finger right on `at`.
    void FingerDrop(const G_Following_Item& item, engine::Vec3 at, double seconds = 0.45) {
        EXPECT_TRUE(app::DragItemTo(driver, item, at, seconds));
    }
    // Drags the item so that the carried item (or its point `itemPoint`) comes down on `at`.
    void ItemDrop(const G_Following_Item& item, engine::Vec3 at, double seconds = 0.45) {
        EXPECT_TRUE(app::DragItemOnto(driver, item, at, seconds));
    }
    void ItemDrop(const G_Following_Item& item, engine::Vec3 at, engine::Vec3 itemPoint, double seconds) {
        EXPECT_TRUE(app::DragItemOnto(driver, item, at, itemPoint, seconds));
    }
    // Presses the shared next (or back) button once it has slid in; false when it never does.
    bool PressNext(double seconds = 5) { return PressWhenTappable("@m_Next_Button", seconds); }
    bool PressBack(double seconds = 5) { return PressWhenTappable("@m_Back_Button", seconds); }
    bool PressWhenTappable(std::string_view ref, double seconds) {
        if (!driver.WaitTappable(ref, seconds)) return false;
        return static_cast<bool>(driver.Tap(ref));
    }
    // How often the trace holds an event of the kind, or a sound of the name.
    int Count(std::string_view kind) const { return static_cast<int>(trace.OfKind(kind).size()); }
    int Jobs() const { return Count("job"); }
    int Sounds(std::string_view name) const {
        int n = 0;
        for (const TraceEvent& e : trace.OfKind("sound")) n += e.Str("name") == name;
        return n;
    }
};
