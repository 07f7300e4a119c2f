#pragma once
#include <set>

namespace pw {

// The identity numbers that channel data assets take as their host slot number when none is
// authored: positive, issued once each, and never one already in use as a slot number. One
// instance serves a whole run; its owner loads every data asset through it.
class IdentityHashes {
  public:
    // Marks an authored slot number as taken (numbers below 1 are never issued anyway).
    void reserve(int number);
    int issue();

  private:
    std::set<int> used_;
    int next_ = 1;
};

}  // namespace pw
