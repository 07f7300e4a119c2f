#pragma once
#include "app/CommandLine.h"

namespace pw {

// plankway balance: the progression runs, then every level raced by every player model and
// seed, spread over worker processes with a progress bar on standard error; writes the report
// into the output folder and its goals to standard output. Returns the exit status.
int runBalance(const BalanceOptions& options);

}  // namespace pw
