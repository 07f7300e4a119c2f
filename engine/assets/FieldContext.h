#pragma once
#include <functional>
#include <string>
#include <vector>

namespace pw {

class SceneObject;

// State shared while one file is read: where errors point, and references waiting for every
// object of the file to exist.
struct ReadContext {
    std::string file;
    std::string prefix;  // where the member sits, e.g. "Canvas/Title/Text."
    std::string member;
    // Resolves a reference text ("Root/Child", "#id", a copy's handle token) to an object.
    std::function<SceneObject*(const std::string&)> resolve;
    std::vector<std::function<void()>> fixups;

    [[noreturn]] void fail(const std::string& what) const;
};

// State while objects are written out (for dumps and copies): how references are spelled.
struct WriteContext {
    std::function<std::string(const SceneObject&)> spell;
};

}  // namespace pw
