#include "content/audio/sound_bank.h"

#include <algorithm>
#include <future>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

#include "content/audio/sound_synth.h"

namespace {

// The bank lives for the whole process and is never freed: scene data holds
// raw pointers to its clips, and static destructors at exit must not pull
// them away. A plain pointer (not destroyed at exit) keeps it reachable.
const synth::SoundSet* g_bank = nullptr;

const std::shared_future<const synth::SoundSet*>& Future() {
    static std::once_flag once;
    static std::shared_future<const synth::SoundSet*> future;
    std::call_once(once, [] {
        auto render = [] {
            const synth::SoundSet* set = new synth::SoundSet(synth::RenderAll());
            g_bank = set;
            return set;
        };
        // Not std::async: where no thread can start, its state waits for
        // ever in the unwinding. A thread of our own fails cleanly instead.
        auto task = std::make_shared<std::packaged_task<const synth::SoundSet*()>>(render);
        future = task->get_future().share();
        try {
            std::thread([task] { (*task)(); }).detach();
        } catch (const std::system_error&) {
            (*task)();  // no threads: made here and now
        }
    });
    return future;
}

const synth::SoundSet& Set() {
    Future().wait();  // publishes g_bank (written before the result was set)
    return *g_bank;
}

const synth::SoundSet::Effect* FindEffect(std::string_view name) {
    const auto& sounds = synth::SoundNames();
    auto it = std::find(sounds.begin(), sounds.end(), name);
    if (it != sounds.end()) name = synth::SoundClipFor()[static_cast<size_t>(it - sounds.begin())];
    if (name.empty()) return nullptr;
    for (const auto& e : Set().effects)
        if (e.name == name) return &e;
    return nullptr;
}

int GroupIndex(std::string_view group) {
    const auto& g = synth::MusicGroups();
    auto it = std::find(g.begin(), g.end(), group);
    return it == g.end() ? -1 : static_cast<int>(it - g.begin());
}

}  // namespace

void SoundBank::Preload() {
    Set();
}
void SoundBank::PreloadAsync() {
    Future();
}

engine::AudioClipPtr SoundBank::Effect(std::string_view name) {
    const auto* e = FindEffect(name);
    return e ? e->clip : nullptr;
}

bool SoundBank::IsLoop(std::string_view name) {
    const auto* e = FindEffect(name);
    return e && e->loop;
}

engine::AudioClipPtr SoundBank::Music(std::string_view group, int variant) {
    const int g = GroupIndex(group);
    if (g < 0 || variant < 0) return nullptr;
    const auto& v = Set().music[static_cast<size_t>(g)];
    return static_cast<size_t>(variant) < v.size() ? v[static_cast<size_t>(variant)] : nullptr;
}

int SoundBank::VariantCount(std::string_view group) {
    const int g = GroupIndex(group);
    return g < 0 ? 0 : static_cast<int>(Set().music[static_cast<size_t>(g)].size());
}

std::vector<std::string> SoundBank::EffectNames() {
    std::vector<std::string> names;
    for (const auto& d : synth::EffectDefs()) names.push_back(d.name);
    return names;
}

const std::vector<std::string>& SoundBank::SoundNames() {
    return synth::SoundNames();
}
const std::vector<std::string>& SoundBank::MusicGroups() {
    return synth::MusicGroups();
}
