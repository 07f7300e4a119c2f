#pragma once
#include "engine/log/Trace.h"

namespace pw {

class Runtime;

// The dump events of scripts, written to the runtime's trace.
void dumpStore(Runtime& runtime);
void dumpScene(Runtime& runtime);
// False when no object has that name or path.
bool dumpObject(Runtime& runtime, const std::string& nameOrPath);

}  // namespace pw
