// The platform services' settings: the advertising account, its ad units, the
// store ids, the policy and site links and the parental gate. Nothing of an
// account is built in; everything is empty unless the player's machine says
// otherwise, read once at start-up from
//   $XDG_CONFIG_HOME/littlehomes/services.conf (or ~/.config/littlehomes/services.conf)
// as "key = value" lines ('#' starts a comment), and then from the environment,
// where LH_ plus the key in capitals with '_' for '.' wins over the file
// (ads.account_id -> LH_ADS_ACCOUNT_ID). The values are never logged.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

class ServiceSettings {
public:
    // The settings in use (all defaults until LoadAtStartUp or Set).
    static ServiceSettings& Current();
    // Reads the file and the environment into Current(); the game calls it once.
    static void LoadAtStartUp();

    // Every key the services read, with its default.
    struct Key {
        const char* name;
        const char* fallback;
    };
    static const std::vector<Key>& Keys();

    // Reads "key = value" lines; unknown keys and bad lines are reported by name or number only.
    void ReadText(std::string_view text, std::string_view source);
    void ReadEnvironment();
    void Set(const std::string& key, const std::string& value) { values_[key] = value; }
    void Clear() { values_.clear(); }

    std::string Get(std::string_view key) const;
    bool Flag(std::string_view key) const;
    int Number(std::string_view key) const;

    static std::string EnvironmentName(std::string_view key);
    static std::string FilePath();

private:
    std::map<std::string, std::string, std::less<>> values_;
};
