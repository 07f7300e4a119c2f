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

// State while an object tree is copied field by field: the references waiting for the whole copy
// to exist, and where the copy stands, for the fields that are copied by writing them out and
// reading them back (with the reading's checks and error messages).
struct CopyContext {
    // A reference field of the copy and the object its original names; `apply` sets the field
    // to the object the copy takes for it, false when a component it names is not there.
    struct Fixup {
        void* field;
        const SceneObject* target;
        bool (*apply)(void* field, SceneObject* object);
    };
    std::vector<Fixup> fixups;
    const std::string* file = nullptr;    // the copy's name, as the file read errors name
    const SceneObject* object = nullptr;  // the copy's object whose component is copied
    const std::string* type = nullptr;    // that component's type
    const char* field = nullptr;
    WriteContext write;

    // The reading context of the field at hand.
    ReadContext& reading();

  private:
    ReadContext read_;
};

}  // namespace pw
