#pragma once
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// A connection that disconnects itself when it goes out of scope (or on Disconnect()).
class Connection {
  public:
    Connection() = default;
    explicit Connection(std::function<void()> disconnect) : undo(std::move(disconnect)) {}
    Connection(Connection&& o) noexcept : undo(std::move(o.undo)) { o.undo = nullptr; }
    Connection& operator=(Connection&& o) noexcept {
        if (this != &o) {
            Disconnect();
            undo = std::move(o.undo);
            o.undo = nullptr;
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Disconnect(); }
    void Disconnect() {
        if (undo) {
            auto u = std::move(undo);
            undo = nullptr;
            u();
        }
    }
    // Keeps the handler connected for the life of the signal.
    void Release() { undo = nullptr; }

  private:
    std::function<void()> undo;
};

// Handlers called in the order they were added. Safe against handlers that add or
// remove handlers (or destroy the signal's owner's other handlers) while it emits.
template <class... Args> class Signal {
  public:
    Signal() : slots(std::make_shared<std::vector<Slot>>()) {}
    Signal(const Signal&) : Signal() {} // a copied widget starts with no handlers
    Signal& operator=(const Signal&) { return *this; }

    Connection Connect(std::function<void(Args...)> fn) {
        int id = nextId++;
        slots->push_back({id, std::make_shared<std::function<void(Args...)>>(std::move(fn))});
        std::weak_ptr<std::vector<Slot>> weak = slots;
        return Connection([weak, id] {
            if (auto s = weak.lock())
                for (auto it = s->begin(); it != s->end(); ++it)
                    if (it->id == id) {
                        s->erase(it);
                        break;
                    }
        });
    }
    // For handlers that live as long as the signal (scene-built wiring).
    void AddListener(std::function<void(Args...)> fn) { Connect(std::move(fn)).Release(); }
    void RemoveAllListeners() { slots->clear(); }
    std::size_t Count() const { return slots->size(); }

    void Emit(Args... args) const {
        auto keep = slots; // the signal's owner may be destroyed by a handler
        std::vector<Slot> snapshot = *keep;
        for (auto& s : snapshot) {
            bool stillConnected = false;
            for (auto& live : *keep)
                if (live.id == s.id) stillConnected = true;
            if (stillConnected) (*s.fn)(args...);
        }
    }

  private:
    struct Slot {
        int id;
        std::shared_ptr<std::function<void(Args...)>> fn;
    };
    std::shared_ptr<std::vector<Slot>> slots;
    int nextId = 1;
};

} // namespace engine
