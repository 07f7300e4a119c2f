#pragma once
#include <ostream>

#include "app/play/PlayView.h"

namespace pw {

// The view as plain lines, for logs and pipes: the story as it happens, the race's standing
// every few seconds of racing, the levels' results and the closing table.
class PlainView : public PlayView {
  public:
    PlainView(std::ostream& out, const ViewSettings& settings, KeySource keys = {});

    void frame(RaceWatch& watch) override;
    std::optional<char> key() override;
    bool readsKeys() const override { return static_cast<bool>(keys_); }
    void close(const std::vector<LevelResult>& results) override;

  private:
    std::ostream& out_;
    KeySource keys_;
    double nextStanding_ = 0.0;
};

}  // namespace pw
