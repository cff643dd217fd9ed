/*
 * Turns the platform's language name into a fixed number by its place in a list.
 */
#include "services/device_language.h"

#include <array>

#include "engine/core/world.h"

int LanguageCode(std::string_view name) {
    // New names go at the end: inserting one would shift the codes after it.
    static constexpr std::array<std::string_view, 12> kNames{
        "Unknown", "English", "Russian",  "German", "French",     "Spanish",
        "Italian", "Chinese", "Japanese", "Korean", "Portuguese", "Ukrainian"};
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<int>(i);
    return 0;
}

int DeviceLanguageCode() {
    engine::World* w = engine::World::Current();
    return LanguageCode(w ? w->services().DeviceLanguage() : std::string());
}
