// The balance run races in worker processes and draws with PLplot: the native program's alone.
#include <iostream>

#include "app/balance/BalanceCommand.h"

namespace pw {

int runBalance(const BalanceOptions&) {
    std::cerr << "plankway: balance is not available in this build (build/plankway has it)\n";
    return 1;
}

}  // namespace pw
