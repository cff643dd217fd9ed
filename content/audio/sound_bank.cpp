#include "content/audio/sound_bank.h"

#include <algorithm>
#include <cstdlib>
#include <condition_variable>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

#include "content/audio/sound_synth.h"
#include "engine/core/heap.h"

namespace {

// The group whose music is made with the effects at start-up: the first screen's.
constexpr std::string_view kFirstGroup = "mainMenu";
#if defined(__EMSCRIPTEN__)
// No threads in the browser: a group made on demand would stall the switch
// that asks for it, so every song is made at start-up, as the page loads.
constexpr bool kMusicOnDemand = false;
#else
constexpr bool kMusicOnDemand = true;
#endif

// One song of the bank: made on demand, kept while anyone holds it (a
// source playing it, or the pins below).
struct SongSlot {
    std::mutex mutex;
    std::weak_ptr<const engine::AudioClip> made;
    std::shared_future<engine::AudioClipPtr> making;  // valid while a thread makes it
};

// Every global of the bank lives for the whole process and is never freed:
// scene data holds raw pointers to its clips, and a song still being made
// on a worker at exit must not find them gone.
struct Bank {
    const synth::SoundSet* set = nullptr;  // music entries are on-demand stand-ins
    std::vector<SongSlot> songs{synth::SongDefs().size()};
    std::mutex pinMutex;
    int groupsKept = kMusicOnDemand ? 1 : 0;
    // Groups asked for, newest first, with their songs held made.
    std::deque<std::pair<std::string, std::vector<engine::AudioClipPtr>>> pinned;
    std::mutex workMutex;
    std::condition_variable workDone;
    int working = 0;  // music makers running on their own threads
};

Bank& B() {
    static Bank* b = new Bank;
    return *b;
}

engine::AudioClipPtr MakeSong(size_t i);

const std::shared_future<const synth::SoundSet*>& Future() {
    static std::once_flag once;
    static std::shared_future<const synth::SoundSet*> future;
    std::call_once(once, [] {
        auto render = [] {
            const auto& defs = synth::SongDefs();
            // The first screen's songs now; every other song when its screen comes.
            synth::SoundSet made;
            try {
                made = synth::RenderAll(
                    0, [](const synth::SongDef& s) { return !kMusicOnDemand || s.group == kFirstGroup; });
            } catch (const std::bad_alloc&) {
                // No sound rather than no game: `made` stays empty, every effect answers nothing.
            }
            auto* set = new synth::SoundSet(std::move(made));
            std::vector<engine::AudioClipPtr> first;
            const auto& groups = synth::MusicGroups();
            for (size_t i = 0; i < defs.size(); ++i) {
                const auto g = static_cast<size_t>(std::find(groups.begin(), groups.end(), defs[i].group) -
                                                   groups.begin());
                if (set->music.size() <= g) set->music.resize(groups.size());
                auto& variants = set->music[g];
                if (variants.size() <= static_cast<size_t>(defs[i].variant))
                    variants.resize(static_cast<size_t>(defs[i].variant) + 1);
                engine::AudioClipPtr& entry = variants[static_cast<size_t>(defs[i].variant)];
                if (entry) {
                    B().songs[i].made = entry;
                    first.push_back(entry);
                }
                entry = engine::AudioClip::OnDemand(defs[i].group + "_" + std::to_string(defs[i].variant), 2,
                                                    [i] { return MakeSong(i); });
            }
            {
                std::lock_guard<std::mutex> lock(B().pinMutex);
                B().pinned.emplace_front(std::string(kFirstGroup), std::move(first));
            }
            B().set = set;
            return static_cast<const synth::SoundSet*>(set);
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
    Future().wait();  // publishes the set (written before the result was set)
    return *B().set;
}

// Song i, made now unless it is made or being made; a second asker waits for the first.
engine::AudioClipPtr MakeSong(size_t i) {
    SongSlot& slot = B().songs[i];
    std::promise<engine::AudioClipPtr> promise;
    std::shared_future<engine::AudioClipPtr> wait;
    {
        std::lock_guard<std::mutex> lock(slot.mutex);
        if (engine::AudioClipPtr p = slot.made.lock()) return p;
        if (slot.making.valid()) {
            wait = slot.making;
        } else {
            slot.making = promise.get_future().share();
        }
    }
    if (wait.valid()) return wait.get();
    engine::AudioClipPtr clip;
    try {
        auto notes = synth::MakeMusicContext();
        clip = synth::MakeSongClip(synth::SongDefs()[i], *notes);
    } catch (const std::bad_alloc&) {
        clip = nullptr;  // no music rather than no game
    }
    {
        std::lock_guard<std::mutex> lock(slot.mutex);
        slot.made = clip;
        slot.making = {};
    }
    promise.set_value(clip);
    return clip;
}

std::vector<size_t> SongsOf(std::string_view group) {
    std::vector<size_t> out;
    const auto& defs = synth::SongDefs();
    for (size_t i = 0; i < defs.size(); ++i)
        if (defs[i].group == group) out.push_back(i);
    return out;
}

// Makes `group` the newest asked for and lets go of the groups past the
// limit; answers whether its songs are all made and held already. The order
// is the order of asking, whichever worker finishes first.
bool PinFirst(std::string_view group) {
    std::vector<engine::AudioClipPtr> dropped;  // freed outside the lock
    bool made = false;
    {
        std::lock_guard<std::mutex> lock(B().pinMutex);
        auto& p = B().pinned;
        auto it = std::find_if(p.begin(), p.end(), [&](const auto& e) { return e.first == group; });
        if (it == p.end()) {
            p.emplace_front(std::string(group), std::vector<engine::AudioClipPtr>{});
        } else {
            std::rotate(p.begin(), it, std::next(it));
            made = !p.front().second.empty();
        }
        const size_t keep = B().groupsKept <= 0 ? p.size() : static_cast<size_t>(B().groupsKept);
        while (p.size() > keep) {
            for (auto& c : p.back().second) dropped.push_back(std::move(c));
            p.pop_back();
        }
    }
    return made;
}

void MakeGroup(const std::string& group) {
    std::vector<engine::AudioClipPtr> clips;
    for (size_t i : SongsOf(group))
        if (engine::AudioClipPtr c = MakeSong(i)) clips.push_back(std::move(c));
    {
        std::lock_guard<std::mutex> lock(B().pinMutex);
        auto& p = B().pinned;
        auto it = std::find_if(p.begin(), p.end(), [&](const auto& e) { return e.first == group; });
        // Let go of already (another group was asked for meanwhile): freed below.
        if (it != p.end()) it->second.swap(clips);
    }
    clips.clear();
    // The song's float mixes were freed on this thread's heap.
    engine::ReturnFreedMemory();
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

void SoundBank::PrepareMusic(std::string_view group) {
    if (GroupIndex(group) <= 0) return;  // unknown, or "none"
    Set();
    if (PinFirst(group)) return;
    // A worker still making at exit would find the song tables gone.
    static const bool waitsAtExit = std::atexit([] { SoundBank::WaitForMusic(); }) == 0;
    (void)waitsAtExit;
    std::string name(group);
    {
        std::lock_guard<std::mutex> lock(B().workMutex);
        ++B().working;
    }
    auto work = [name] {
        MakeGroup(name);
        std::lock_guard<std::mutex> lock(B().workMutex);
        --B().working;
        B().workDone.notify_all();
    };
    try {
        std::thread(work).detach();
    } catch (const std::system_error&) {
        work();  // no threads: made here and now
    }
}

void SoundBank::WaitForMusic() {
    std::unique_lock<std::mutex> lock(B().workMutex);
    B().workDone.wait(lock, [] { return B().working == 0; });
}

void SoundBank::KeepMusicGroups(int groups) {
    std::lock_guard<std::mutex> lock(B().pinMutex);
    B().groupsKept = groups;
}

size_t SoundBank::MusicBytesMade() {
    Set();
    size_t bytes = 0;
    for (SongSlot& slot : B().songs) {
        std::lock_guard<std::mutex> lock(slot.mutex);
        if (engine::AudioClipPtr p = slot.made.lock()) bytes += p->MemoryBytes();
    }
    return bytes;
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
