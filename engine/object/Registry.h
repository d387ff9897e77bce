#pragma once
#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

// The live components of one kind, in attach order, so a system can visit them without
// scanning every object. Safe against adds and removes while it is being visited: removed
// entries are nulled and compacted afterwards, added ones are visited from the next pass.
template <class T> class Registry {
  public:
    void Add(T* item) { items.push_back(item); }
    void Remove(T* item) {
        auto it = std::find(items.begin(), items.end(), item);
        if (it == items.end()) return;
        if (visiting > 0) {
            *it = nullptr;
            holes = true;
        } else {
            items.erase(it);
        }
    }

    template <class F> void ForEach(F&& fn) {
        Visit guard{*this};
        const std::size_t count = items.size();
        for (std::size_t i = 0; i < count; ++i)
            if (T* item = items[i]) fn(item);
    }

    std::size_t Size() const { return items.size(); }

  private:
    struct Visit {
        Registry& r;
        explicit Visit(Registry& reg) : r(reg) { ++r.visiting; }
        ~Visit() {
            if (--r.visiting == 0 && r.holes) {
                r.items.erase(std::remove(r.items.begin(), r.items.end(), nullptr), r.items.end());
                r.holes = false;
            }
        }
    };
    std::vector<T*> items;
    int visiting = 0;
    bool holes = false;
};

} // namespace engine
