// Numbers that stand for C++ objects on the Java side. A Java proxy holds the
// number, not a pointer: an answer that arrives after its object is gone finds
// nothing and is dropped.
#pragma once

#include <cstdint>
#include <mutex>
#include <unordered_map>

namespace engine {

template <class T>
class Handles {
public:
    static int64_t Add(T* obj) {
        std::lock_guard<std::mutex> lock(Lock());
        const int64_t id = ++Next();
        Map()[id] = obj;
        return id;
    }
    static void Remove(int64_t id) {
        std::lock_guard<std::mutex> lock(Lock());
        Map().erase(id);
    }
    static T* Find(int64_t id) {
        std::lock_guard<std::mutex> lock(Lock());
        auto it = Map().find(id);
        return it == Map().end() ? nullptr : it->second;
    }

private:
    static std::mutex& Lock() {
        static std::mutex m;
        return m;
    }
    static std::unordered_map<int64_t, T*>& Map() {
        static std::unordered_map<int64_t, T*> m;
        return m;
    }
    static int64_t& Next() {
        static int64_t n = 0;
        return n;
    }
};

}  // namespace engine
