#pragma once
#include <string>
#include <vector>

#include "app/adreview/AdLedger.h"
#include "engine/log/Trace.h"

namespace pw {

class Runtime;
struct GateState;

// The inspector over a running game: it reads the runtime's trace as it is written and, when
// asked, tells the last decisions (the lines of the report) and each placement's gates as the
// SDK holds them now. It only listens and reads; the game runs as it would without it.
class LiveAdReview {
  public:
    static constexpr std::size_t kLastDecisions = 8;

    explicit LiveAdReview(Runtime& runtime);
    ~LiveAdReview();
    LiveAdReview(const LiveAdReview&) = delete;
    LiveAdReview& operator=(const LiveAdReview&) = delete;

    // What the overlay shows now.
    std::vector<std::string> lines();

    const AdLedger& ledger() const { return ledger_; }

  private:
    void take(const TraceJson& event);

    Runtime& rt_;
    AdLedger ledger_;
    Signal<const TraceJson&>::Token token_ = 0;
};

// A placement's gates in words: "first-request lock armed; cool-down 12.3 s of 30 s left".
std::vector<std::string> gateLines(const GateState& state);

}  // namespace pw
