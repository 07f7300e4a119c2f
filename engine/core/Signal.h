#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace pw {

// A multicast list of listeners. Listeners added or removed while the signal is being raised take
// effect from the next raise.
template <class... Args>
class Signal {
  public:
    using Listener = std::function<void(Args...)>;
    using Token = std::uint64_t;

    Token subscribe(Listener listener) {
        listeners_.push_back({++lastToken_, std::move(listener)});
        return lastToken_;
    }

    void unsubscribe(Token token) {
        std::erase_if(listeners_, [token](const Entry& e) { return e.token == token; });
    }

    void raise(Args... args) const {
        auto copy = listeners_;
        for (auto& entry : copy) {
            if (entry.listener) entry.listener(args...);
        }
    }

    bool empty() const { return listeners_.empty(); }
    std::size_t size() const { return listeners_.size(); }

  private:
    struct Entry {
        Token token;
        Listener listener;
    };
    std::vector<Entry> listeners_;
    Token lastToken_ = 0;
};

}  // namespace pw
