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
    // Takes the calls due now into `out` (in place of its contents), in due-time order (ties in
    // the order they were made); repeating calls are re-armed.
    void takeDue(const Time& time, std::vector<Due>& out);
    // Room for this many pending calls.
    void reserve(std::size_t calls);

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
    std::vector<Entry> due_;
    std::uint64_t sequence_ = 0;
};

}  // namespace pw
