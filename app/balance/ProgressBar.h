#pragma once
#include <chrono>
#include <cstddef>
#include <ostream>
#include <string>

namespace pw {

// What a long run shows while it works: on a terminal a bar redrawn in place with the count
// done, the share and the time left; elsewhere a line at every tenth.
class ProgressBar {
  public:
    ProgressBar(std::ostream& out, bool terminal, std::string what, std::size_t total);

    void update(std::size_t done);
    // The last state stays on its own line.
    void finish();

  private:
    std::string line(std::size_t done) const;

    std::ostream& out_;
    bool terminal_;
    std::string what_;
    std::size_t total_;
    std::chrono::steady_clock::time_point started_;
    std::chrono::steady_clock::time_point drawn_{};
    std::size_t tenthShown_ = 0;
    std::size_t done_ = 0;
};

}  // namespace pw
