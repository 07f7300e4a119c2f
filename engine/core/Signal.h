#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace pw {

// A multicast list of listeners. Listeners added or removed while the signal is being raised take
// effect from the next raise. A raise copies nothing: listeners live at fixed places, and one
// removed during a raise is let go once the outermost raise has ended.
template <class... Args>
class Signal {
  public:
    using Listener = std::function<void(Args...)>;
    using Token = std::uint64_t;

    Token subscribe(Listener listener) {
        listeners_.push_back({++lastToken_, std::make_unique<Listener>(std::move(listener))});
        ++live_;
        return lastToken_;
    }

    void unsubscribe(Token token) {
        for (Entry& e : listeners_) {
            if (e.token != token || e.removed) continue;
            e.removed = true;
            e.removedDuring = raises_;
            --live_;
        }
        if (raising_ == 0) sweep();
    }

    void raise(Args... args) const {
        RaiseScope scope(*this);
        const std::uint64_t raise = raises_;
        const std::size_t count = listeners_.size();
        for (std::size_t i = 0; i < count; ++i) {
            const Entry& e = listeners_[i];
            if (e.removed && e.removedDuring < raise) continue;
            if (*e.listener) (*e.listener)(args...);
        }
    }

    bool empty() const { return live_ == 0; }
    std::size_t size() const { return live_; }

  private:
    struct Entry {
        Token token = 0;
        std::unique_ptr<Listener> listener;
        bool removed = false;
        std::uint64_t removedDuring = 0;  // the last raise begun when it was removed
    };
    struct RaiseScope {
        explicit RaiseScope(const Signal& s) : signal(s) {
            ++signal.raising_;
            ++signal.raises_;
        }
        ~RaiseScope() {
            if (--signal.raising_ == 0) signal.sweep();
        }
        const Signal& signal;
    };
    void sweep() const {
        if (live_ != listeners_.size()) {
            std::erase_if(listeners_, [](const Entry& e) { return e.removed; });
        }
    }

    mutable std::vector<Entry> listeners_;
    mutable int raising_ = 0;
    mutable std::uint64_t raises_ = 0;
    std::size_t live_ = 0;
    Token lastToken_ = 0;
};

}  // namespace pw
