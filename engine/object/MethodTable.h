#pragma once
#include <string_view>
#include <vector>

#include "engine/routine/Routine.h"

namespace engine {

// The methods of one behaviour class that can be called by name (delayed calls,
// sprite-button messages, animation events). Each entry takes no argument or one int,
// or starts a timed sequence.
template <class T> class MethodTable {
  public:
    struct Entry {
        std::string_view name;
        void (T::*noArg)() = nullptr;
        void (T::*intArg)(int) = nullptr;
        Routine (T::*routine)() = nullptr;
        Entry(std::string_view n, void (T::*m)()) : name(n), noArg(m) {}
        Entry(std::string_view n, void (T::*m)(int)) : name(n), intArg(m) {}
        Entry(std::string_view n, Routine (T::*m)()) : name(n), routine(m) {}
    };

    MethodTable(std::initializer_list<Entry> list) : entries(list) {}

    // Calls the named method; an int-taking method called without an argument gets 0,
    // a no-argument method ignores a given one. False when the class has no such name.
    bool Call(T& self, std::string_view name, const int* arg) const {
        for (const Entry& e : entries) {
            if (e.name != name) continue;
            if (e.noArg)
                (self.*e.noArg)();
            else if (e.intArg)
                (self.*e.intArg)(arg ? *arg : 0);
            else if (e.routine)
                self.StartCoroutine((self.*e.routine)());
            return true;
        }
        return false;
    }

  private:
    std::vector<Entry> entries;
};

} // namespace engine
