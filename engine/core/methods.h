// Calls by name. A component class lists the methods and routines that may be
// reached by name:
//
//   class Scene_Manager : public engine::Component {
//       ENGINE_CLASS(Scene_Manager, engine::Component)
//   public:
//       static void RegisterMethods(engine::MethodBuilder<Scene_Manager>& m) {
//           m.Method("SwitchMiddle", &Scene_Manager::SwitchMiddle);
//           m.Routine("IAudioFade", &Scene_Manager::IAudioFadeOut);
//       }
//   };
//
// A method may take one parameter record; a call passes it as a std::any and a
// missing or different record gives the method a default-constructed one.
#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "engine/core/routine.h"

namespace engine {

class Component;

class MethodTable {
public:
    using Call = std::function<void(Component&, const std::any*)>;
    using MakeRoutine = std::function<Routine(Component&)>;

    explicit MethodTable(const MethodTable* parent) : parent_(parent) {}
    const Call* FindMethod(std::string_view name) const;
    const MakeRoutine* FindRoutine(std::string_view name) const;

    void AddMethod(std::string name, Call c) { methods_[std::move(name)] = std::move(c); }
    void AddRoutine(std::string name, MakeRoutine r) { routines_[std::move(name)] = std::move(r); }

    template <class T>
    static MethodTable Build(const MethodTable* parent);

private:
    const MethodTable* parent_;
    std::unordered_map<std::string, Call> methods_;
    std::unordered_map<std::string, MakeRoutine> routines_;
};

template <class T>
class MethodBuilder {
public:
    explicit MethodBuilder(MethodTable& t) : t_(t) {}

    void Method(std::string name, void (T::*m)()) {
        t_.AddMethod(std::move(name), [m](Component& c, const std::any*) { (static_cast<T&>(c).*m)(); });
    }
    template <class P>
    void Method(std::string name, void (T::*m)(P)) {
        using Rec = std::remove_cvref_t<P>;
        t_.AddMethod(std::move(name), [m](Component& c, const std::any* a) {
            const Rec* rec = a ? std::any_cast<Rec>(a) : nullptr;
            if (rec) {
                (static_cast<T&>(c).*m)(*rec);
            } else {
                Rec def{};
                (static_cast<T&>(c).*m)(def);
            }
        });
    }
    void Routine(std::string name, engine::Routine (T::*m)()) {
        t_.AddRoutine(std::move(name), [m](Component& c) { return (static_cast<T&>(c).*m)(); });
    }

private:
    MethodTable& t_;
};

template <class T>
MethodTable MethodTable::Build(const MethodTable* parent) {
    MethodTable t(parent);
    if constexpr (requires(MethodBuilder<T>& b) { T::RegisterMethods(b); }) {
        MethodBuilder<T> b(t);
        T::RegisterMethods(b);
    }
    return t;
}

}  // namespace engine

// Gives a component class its method table. Put it first in the class body.
#define ENGINE_CLASS(Self, Base)                                                             \
public:                                                                                      \
    using Super = Base;                                                                      \
    static const ::engine::MethodTable& StaticMethods() {                                    \
        static const ::engine::MethodTable table = ::engine::MethodTable::Build<Self>(&Base::StaticMethods()); \
        return table;                                                                        \
    }                                                                                        \
    const ::engine::MethodTable& Methods() const override { return StaticMethods(); }        \
                                                                                             \
private:
