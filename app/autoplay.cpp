/*
 * Plays houses as one loop in Run::Play: wait for a new screen with control, make its bot, step
 * the bot until it finishes, then strike the section from needed_, the list of screens the house
 * still lacks. Once that list is empty the run waits for the "salut" trace event and the house
 * choice before the next house starts. The waiting and playing helpers report failure by returning
 * false with result_.message filled in, and Play turns that into the final result through Fail.
 * Progress goes both to the output stream and to the game trace.
 */
#include "app/autoplay.h"

#include <algorithm>
#include <cstdio>
#include <ostream>

#include "app/bots/bot.h"
#include "app/driver.h"
#include "engine/core/world.h"
#include "base/game_trace.h"
#include "scene/scene_manager.h"

namespace app {
namespace {

// Time limits and printed durations in this file are read from the world's realTime;
// CelebrationPops in bot_kit.cpp counts on time().time instead, so the two should not be compared.
double Clock(const Driver& d) {
    return d.world().time().realTime;
}

std::string Seconds(double s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", s);
    return buf;
}

// The sections of a house in the order they are played.
std::vector<std::string> HouseSections(int house) {
    std::vector<std::string> out;
    Scene_Manager* sm = Scene_Manager::insta;
    if (!sm) return out;
    for (engine::GameObject* s = sm->FirstSectionOfHouse(house); s; s = sm->NextSectionOf(s)) {
        std::string name = sm->SectionName(s);
        // A repeated name ends the walk, so a chain that leads back into itself cannot loop for
        // ever: A, B, C, A gives A, B, C.
        if (std::find(out.begin(), out.end(), name) != out.end()) break;
        out.push_back(std::move(name));
    }
    return out;
}

// One autoplay run. It holds references to the driver, the options and the stream, so all three
// must outlive it.
class Run {
public:
    Run(Driver& d, const AutoplayOptions& o, std::ostream& out) : d_(d), o_(o), out_(out) {
        // A listener is used because the event may come while the last bot is still stepping,
        // before WaitHouseChoice looks for it. The lambda captures this, so the destructor has to
        // remove it.
        salutListener_ = GameTrace::AddListener([this](const TraceEvent& e) {
            if (e.ev == "salut") salutSeen_ = true;
        });
    }
    ~Run() { GameTrace::RemoveListener(salutListener_); }

    AutoplayResult Play() {
        RegisterBuiltInBots();
        // House 0 expands to 1 to 6 here, so the rest of the run deals only with real house
        // numbers in houses_.
        if (o_.house == 0)
            for (int h = 1; h <= 6; ++h) houses_.push_back(h);
        else
            houses_.push_back(o_.house);
        StartHouse(0);
        std::string last;  // the section last completed; the next screen must differ
        while (true) {
            std::string section;
            if (!WaitScreen(last, section)) return Fail(result_.message);
            if (!startSeen_) {
                // A run opened on a screen in the middle of a house builds the house from that screen on.
                startSeen_ = true;
                // With needed_ holding A, B, C and a run opened on B, A is dropped and B, C
                // remain. A first screen outside the list, such as a menu, leaves the house whole.
                // Only the first screen of the run is treated this way.
                auto at = std::find(needed_.begin(), needed_.end(), section);
                if (at != needed_.end()) needed_.erase(needed_.begin(), at);
            }
            if (!PlayScreen(section)) return Fail(result_.message);
            last = section;
            // Tested before HouseComplete, so stopping after a house's last screen does not wait
            // for the celebration.
            if (!o_.stopAfter.empty() && section == o_.stopAfter) return Done("stopped after " + section);
            if (HouseComplete()) {
                if (!WaitHouseChoice()) return Fail(result_.message);
                out_ << "autoplay: house " << houses_[houseIndex_] << " built\n";
                GameTrace::Emit("bot",
                                {{"section", "house"}, {"house", houses_[houseIndex_]}, {"status", "built"}});
                if (houseIndex_ + 1 >= houses_.size()) return Done("every house asked for was built");
                StartHouse(houseIndex_ + 1);
                last.clear();  // the house choice is played again
            }
        }
    }

private:
    Driver& d_;
    const AutoplayOptions& o_;
    std::ostream& out_;
    AutoplayResult result_;
    std::vector<int> houses_;
    size_t houseIndex_ = 0;
    std::vector<std::string> needed_;  // the current house's screens not yet completed
    bool salutSeen_ = false;
    bool startSeen_ = false;
    int salutListener_ = 0;

    // Clearing salutSeen_ keeps the previous house's celebration from counting for the new one.
    void StartHouse(size_t index) {
        houseIndex_ = index;
        needed_ = HouseSections(houses_[index]);
        salutSeen_ = false;
    }

    // Callers pass result_.message itself as `why`; the assignment is then a self-assignment,
    // which leaves a std::string unchanged.
    AutoplayResult Fail(const std::string& why) {
        result_.ok = false;
        result_.message = why;
        out_ << "autoplay: FAILED: " << why << '\n';
        return result_;
    }
    AutoplayResult Done(const std::string& what) {
        result_.ok = true;
        result_.message = what;
        out_ << "autoplay: done: " << what << '\n';
        return result_;
    }

    // Waits for a screen other than `last` whose child has control.
    bool WaitScreen(const std::string& last, std::string& section) {
        // This wait has its own full screenTimeout; PlayScreen starts a fresh one when the bot is
        // made.
        const double until = Clock(d_) + o_.screenTimeout;
        while (Clock(d_) < until) {
            section = d_.CurrentSection();
            // Leaving out `last` matters because a finished screen can still be current, with
            // control, for some frames after its bot's last press.
            if (!section.empty() && section != last && d_.HasControl()) return true;
            d_.Frames(1);
        }
        result_.message = "no new screen took control within " + Seconds(o_.screenTimeout) + " s after " +
                          (last.empty() ? std::string("the start") : last) + " (now at '" +
                          d_.CurrentSection() + "')";
        return false;
    }

    // Runs one bot from Start to its end. False means result_.message says why: no bot, a failed
    // bot, a screen left too early or the time used up.
    bool PlayScreen(const std::string& section) {
        BotContext ctx;
        ctx.house = houses_[houseIndex_];
        std::unique_ptr<Bot> bot = MakeBot(section, ctx);
        if (!bot) {
            result_.message = "no bot for screen " + section;
            return false;
        }
        const double start = Clock(d_);
        const double until = start + o_.screenTimeout;
        bot->Start(d_);
        while (true) {
            // The frame count is taken before Step to tell whether the bot used any frames itself;
            // if it did not, one is run below so that time moves on.
            const uint64_t frame = d_.world().time().frameCount;
            const BotStatus s = bot->Step(d_);
            // Completed is handled before the section is compared, so a last press that already
            // switched the screen counts as success and not as leaving early.
            if (s == BotStatus::Completed) break;
            if (s == BotStatus::Failed) {
                result_.message = section + ": " + (bot->failure.empty() ? "the bot failed" : bot->failure);
                return false;
            }
            if (d_.world().time().frameCount == frame) d_.Frames(1);
            if (d_.CurrentSection() != section) {
                result_.message = section + ": the game left the screen for '" + d_.CurrentSection() +
                                  "' before the bot finished it";
                return false;
            }
            if (Clock(d_) >= until) {
                result_.message = section + ": not finished within " + Seconds(o_.screenTimeout) + " s";
                return false;
            }
        }
        result_.completed.push_back(section);
        // Sections outside the house's list, such as the house choice, remove nothing here, though
        // they are still recorded in completed.
        needed_.erase(std::remove(needed_.begin(), needed_.end(), section), needed_.end());
        GameTrace::Emit("bot", {{"section", section}, {"status", "completed"}});
        out_ << "autoplay: " << section << " completed in " << Seconds(Clock(d_) - start) << " s\n";
        return true;
    }

    bool HouseComplete() const { return needed_.empty(); }

    // After the last screen of a house: the celebration, then the house choice with control.
    bool WaitHouseChoice() {
        const double until = Clock(d_) + o_.screenTimeout;
        while (Clock(d_) < until) {
            // Both signs are needed: being at the house choice without the event is not enough. On
            // a timeout the message names whichever is lacking, the celebration first.
            if (salutSeen_ && d_.CurrentSection() == "m_Choose_Section" && d_.HasControl()) return true;
            d_.Frames(1);
        }
        result_.message = "house " + std::to_string(houses_[houseIndex_]) + ": " +
                          (salutSeen_ ? "no return to the house choice" : "no celebration") + " within " +
                          Seconds(o_.screenTimeout) + " s of the last screen";
        return false;
    }
};

}  // namespace

// Accepts exactly "all" or one digit from 1 to 6, so "0", "07" and an empty text are refused and
// leave `house` untouched. "4" becomes '4' - '0' = 4.
bool ParseAutoplayHouse(const std::string& text, int& house) {
    if (text == "all") {
        house = 0;
        return true;
    }
    if (text.size() == 1 && text[0] >= '1' && text[0] <= '6') {
        house = text[0] - '0';
        return true;
    }
    return false;
}

// The Run lives only for this call, so its trace listener is gone when the result is returned.
AutoplayResult RunAutoplay(Driver& d, const AutoplayOptions& options, std::ostream& out) {
    Run run(d, options, out);
    return run.Play();
}

// Uses the default time limit and no stopAfter, so success requires whole houses.
int AutoplayMain(Driver& d, int house, std::ostream& out) {
    AutoplayOptions o;
    o.house = house;
    return RunAutoplay(d, o, out).ok ? kExitOk : kExitFailed;
}

}  // namespace app
