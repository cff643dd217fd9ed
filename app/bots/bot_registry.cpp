/*
 * Keeps one table for the whole program from section name to bot factory, and holds the button
 * helpers that bots share. RegisterBuiltInBots fills the table through the per-screen functions,
 * after which MakeBot looks up a section and calls its factory for a fresh bot. Registration has
 * to come before the lookup, since an unknown section simply yields nullptr.
 */
#include "app/bots/bot_registry.h"

#include <algorithm>
#include <map>

#include "app/bots/bot.h"
#include "app/driver.h"
#include "engine/core/game_object.h"
#include "scene/ui_button_move.h"

namespace app {
namespace {

// A static inside the function is built on first use, so registration does not depend on the order
// in which files are initialised. std::less<> lets a string_view be looked up without making a
// std::string.
std::map<std::string, BotFactory, std::less<>>& Table() {
    static std::map<std::string, BotFactory, std::less<>> table;
    return table;
}

}  // namespace

BotFactory RegisterBot(std::string section, BotFactory factory) {
    auto& table = Table();
    BotFactory previous;
    if (auto it = table.find(section); it != table.end()) {
        previous = std::move(it->second);
        // The old entry must go first, because emplace does not overwrite an existing key. With an
        // empty factory nothing is put back, which is how a bot is removed.
        table.erase(it);
    }
    if (factory) table.emplace(std::move(section), std::move(factory));
    return previous;
}

std::unique_ptr<Bot> MakeBot(std::string_view section, const BotContext& context) {
    auto it = Table().find(section);
    if (it == Table().end() || !it->second) return nullptr;
    return it->second(context);
}

bool HasBot(std::string_view section) {
    return Table().find(section) != Table().end();
}

// The names come out sorted, since the map is ordered by key.
std::vector<std::string> RegisteredBots() {
    std::vector<std::string> names;
    for (const auto& [name, factory] : Table()) names.push_back(name);
    return names;
}

void RegisterBuiltInBots() {
    static bool done = false;
    if (done) return;
    // The flag guards only later calls: a registration made before the first call can still be
    // replaced by a built-in one.
    done = true;
    // One line per screen's bot.
    RegisterBot_MainMenu();
    RegisterBot_Choose_Section();
    RegisterBot_Game_1_1();
    RegisterBot_Game_1_2();
    RegisterBot_Game_1_3();
    RegisterBot_Game_2_1();
    RegisterBot_Game_5_1();
    RegisterBot_Game_6_3();
    RegisterBot_Game_4_1();
    RegisterBot_Game_6_4();
    RegisterBot_Game_4_2();
    RegisterBot_Game_4_3();
    RegisterBot_Game_5_3();
    RegisterBot_Game_3_1();
    RegisterBot_Game_5_2_2();
    RegisterBot_Game_2_2();
    RegisterBot_Game_5_2_0();
    RegisterBot_Game_5_2_1();
    RegisterBot_Game_3_2();
    RegisterBot_Game_3_3();
    RegisterBot_Game_6_1();
    RegisterBot_Game_6_2();
    RegisterBot_Game_2_3();
}

bool ButtonOnScreen(Driver& d, std::string_view ref) {
    engine::GameObject* o = d.Find(ref);
    if (!o || !o->ActiveInHierarchy()) return false;
    const UI_Button_Move* move = o->GetComponent<UI_Button_Move>();
    // An object without a UI_Button_Move does not slide, so being active is enough.
    return !move || move->OnScreen();
}

bool TapButtonWhenOn(Driver& d, std::string_view ref) {
    if (!ButtonOnScreen(d, ref)) return false;
    return static_cast<bool>(d.Tap(ref));
}

}  // namespace app
