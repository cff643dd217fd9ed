/*
 * Keeps the settings as text in one shared ServiceSettings object, filled from a config file and
 * then from environment variables. Keys() is the table the rest leans on: it decides which names
 * the two readers accept and which default a lookup falls back to. LoadAtStartUp empties the
 * object, reads the file, then the environment, so the later source wins. Get hands out the stored
 * text, while Flag and Number interpret it and return to the default when the text is unusable.
 */
#include "services/service_settings.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/core/log.h"

namespace {

// Returns a copy without blanks at either end, so "  a b \r" gives "a b". Dropping '\r' lets files
// with Windows line ends read the same, and text of blanks alone gives an empty string.
std::string Trim(std::string_view s) {
    size_t a = 0, b = s.size();
    while (a < b && (s[a] == ' ' || s[a] == '\t' || s[a] == '\r')) ++a;
    while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t' || s[b - 1] == '\r')) --b;
    return std::string(s.substr(a, b - a));
}

// Key holds bare pointers, so the text behind them must outlive the table. Literals do; the
// composed names are kept in a static vector that isn't changed after it is built.
std::vector<ServiceSettings::Key> MakeKeys() {
    std::vector<ServiceSettings::Key> k = {
        {"ads.account_id", ""},
        {"ads.token", ""},
        {"ads.policy_link", ""},
        // Test adverts until the machine names a real account.
        {"ads.testing", "1"},
        {"ads.store", "google"},
        {"ads.google_package", ""},
        {"ads.huawei_app_id", ""},
        {"ads.apple_app_id", ""},
        {"ads.interstitial_period", "60"},
        {"extras.site", "https://littlehomes.example"},
        {"extras.developer", "Little Homes"},
        // Nothing leaves the game before an adult has answered; off only for kiosks.
        {"parental_gate", "1"},
    };
    // The ad-unit ids: a live and a test set per network.
    static const std::vector<std::string> names = [] {
        // Combines 2 sets, 5 networks and 10 fields into 100 names, from "ads.live.admob.app_id"
        // to "ads.test.huawei.reward_high".
        std::vector<std::string> out;
        for (const char* set : {"live", "test"})
            for (const char* net : {"admob", "facebook", "glint", "applovin", "huawei"})
                for (const char* field : {"app_id", "banner_low", "banner_medium", "banner_high",
                                          "interstitial_low", "interstitial_medium", "interstitial_high",
                                          "reward_low", "reward_medium", "reward_high"})
                    out.push_back(std::string("ads.") + set + "." + net + "." + field);
        return out;
    }();
    for (const std::string& n : names) k.push_back({n.c_str(), ""});
    return k;
}

}  // namespace

ServiceSettings& ServiceSettings::Current() {
    static ServiceSettings s;
    return s;
}

const std::vector<ServiceSettings::Key>& ServiceSettings::Keys() {
    static const std::vector<Key> keys = MakeKeys();
    return keys;
}

// "ads.live.admob.app_id" becomes "LH_ADS_LIVE_ADMOB_APP_ID". The explicit a-z range keeps the
// result independent of the locale; digits and '_' pass through.
std::string ServiceSettings::EnvironmentName(std::string_view key) {
    std::string n = "LH_";
    for (char c : key) n += c == '.' ? '_' : static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    return n;
}

// A non-empty XDG_CONFIG_HOME settles the path, even if no file exists there; HOME isn't tried
// afterwards. With neither set the path is empty and LoadAtStartUp skips the file.
std::string ServiceSettings::FilePath() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && *xdg) return std::string(xdg) + "/littlehomes/services.conf";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::string(home) + "/.config/littlehomes/services.conf";
    return {};
}

void ServiceSettings::LoadAtStartUp() {
    ServiceSettings& s = Current();
    // Values given through Set before this call are dropped too.
    s.Clear();
    const std::string path = FilePath();
    if (!path.empty()) {
        std::ifstream in(path);
        if (in) {
            std::stringstream text;
            text << in.rdbuf();
            s.ReadText(text.str(), path);
        }
    }
    s.ReadEnvironment();
}

void ServiceSettings::ReadText(std::string_view text, std::string_view source) {
    int lineNo = 0;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // The last line may lack its '\n': find then gives npos, the whole rest is the line, and
        // emptying text ends the loop.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++lineNo;
        // The cut comes before the split at '=', so a value can't contain '#': "ads.store = apple
        // # x" stores "apple".
        if (const size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        if (Trim(line).empty()) continue;
        // Only the first '=' splits, so "ads.token = ab=cd" keeps "ab=cd" as the value.
        const size_t eq = line.find('=');
        const std::string where = std::string(source) + ":" + std::to_string(lineNo);
        if (eq == std::string_view::npos) {
            engine::Log::Warning(where + ": not a 'key = value' line, ignored");
            continue;
        }
        const std::string key = Trim(line.substr(0, eq));
        // Left of the '=' is no key when it holds what keys never do ("ads.token: abc=", "ads.token abc="):
        // a value typed on the wrong side, named by the line number only.
        if (key.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789._") != std::string::npos) {
            engine::Log::Warning(where + ": not a 'key = value' line, ignored");
            continue;
        }
        bool known = false;
        for (const Key& k : Keys()) known = known || key == k.name;
        if (!known) {
            // The key only: a value may be a secret typed on the wrong line.
            engine::Log::Warning(where + ": unknown setting '" + key + "', ignored");
            continue;
        }
        // A repeated key keeps its last value. "ads.store =" stores an empty string, which is not
        // the same as leaving the key out: Get then returns it instead of the default.
        values_[key] = Trim(line.substr(eq + 1));
    }
}

// Asks for known keys only. The text is stored untrimmed, and a variable that is set but empty
// still replaces the file's value.
void ServiceSettings::ReadEnvironment() {
    for (const Key& k : Keys())
        if (const char* v = std::getenv(EnvironmentName(k.name).c_str())) values_[k.name] = v;
}

// A stored value wins even when empty, and a key given through Set is found even if Keys() lacks
// it. An unknown key with no stored value gives an empty string.
std::string ServiceSettings::Get(std::string_view key) const {
    if (auto it = values_.find(key); it != values_.end()) return it->second;
    for (const Key& k : Keys())
        if (key == k.name) return k.fallback;
    return {};
}

bool ServiceSettings::Flag(std::string_view key) const {
    std::string v = Get(key);
    // A key left without a value chooses nothing: its default holds (the gate stays on).
    if (v.empty())
        for (const Key& k : Keys())
            if (key == k.name) v = k.fallback;
    // The words are compared exactly, in lower case; other non-empty text counts as on.
    return !(v.empty() || v == "0" || v == "off" || v == "false" || v == "no");
}

// Accepts a value only if the whole text is a decimal number that fits an int: "90" gives 90,
// while "90s", "" and "99999999999" give the key's default, or 0 for an unknown key.
int ServiceSettings::Number(std::string_view key) const {
    const std::string v = Get(key);
    char* end = nullptr;
    // strtol reports overflow through errno but doesn't clear it on success, so an older ERANGE
    // would otherwise reject a good number.
    errno = 0;
    const long n = std::strtol(v.c_str(), &end, 10);
    const bool fits = errno != ERANGE && n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
    // The empty check is needed because strtol on "" also stops at '\0' and would pass as 0.
    if (!v.empty() && *end == '\0' && fits) return static_cast<int>(n);
    for (const Key& k : Keys())
        if (key == k.name) return std::atoi(k.fallback);
    return 0;
}
