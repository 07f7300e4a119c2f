#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/SlotTable.h"

namespace pw {

class Time;

// Calls by method name due at a game time, each owned by a component.
class DelayedCalls {
  public:
    void add(SlotId owner, const std::string& method, double due, double interval,
             std::uint64_t frame);
    void cancel(SlotId owner, const std::string& method);
    void cancelAll(SlotId owner);
    bool pending(SlotId owner, const std::string& method) const;

    struct Due {
        SlotId owner;
        std::string method;
    };
    // Takes the calls due now, in due-time order (ties in the order they were made); repeating
    // calls are re-armed.
    std::vector<Due> takeDue(const Time& time);

  private:
    struct Entry {
        SlotId owner;
        std::string method;
        double due;
        double interval;
        std::uint64_t frame;
        std::uint64_t sequence;
    };
    std::vector<Entry> entries_;
    std::uint64_t sequence_ = 0;
};

}  // namespace pw
