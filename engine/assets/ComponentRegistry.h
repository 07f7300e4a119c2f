/*
 * Maps component names and C++ classes to type-erased operations that make, read, write, dump and
 * copy components. add() builds one field table from T::fields and wraps it in closures that cast
 * Component to T unchecked, so a Type must only be given components of its own class, as typeOf()
 * selects.
 */
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/assets/FieldTable.h"
#include "engine/core/Component.h"
#include "engine/log/Trace.h"

namespace pw {

// Component types that scene and template files can name, with their field tables.
class ComponentRegistry {
  public:
    struct Type {
        std::string name;
        std::function<std::unique_ptr<Component>()> make;
        std::function<void(Component&, const Json&, ReadContext&)> read;
        std::function<Json(const Component&, WriteContext&)> write;
        // (dump member, value) pairs for object dumps.
        std::function<void(const Component&, TraceJson&, WriteContext&)> dump;
        // Every field of one component of the type into another, as write then read would.
        std::function<void(const Component&, Component&, CopyContext&)> copy;
    };

    template <class T>
    void add(const std::string& name) {
        // Shared, because the closures outlive this call and are copied along with the Type; all
        // of them use this one table.
        auto table = std::make_shared<FieldTable<T>>();
        T::fields(*table);
        Type type{name,
                  [] { return std::make_unique<T>(); },
                  [table](Component& c, const Json& j, ReadContext& ctx) {
                      // "type" is reserved: the table skips it, where it would otherwise fail as
                      // an unknown member.
                      table->read(static_cast<T&>(c), j, ctx, {"type"});
                  },
                  [table](const Component& c, WriteContext& ctx) {
                      return table->write(static_cast<const T&>(c), ctx);
                  },
                  [table](const Component& c, TraceJson& out, WriteContext& ctx) {
                      for (auto& f : table->fields()) {
                          // Only fields marked with dumpAs() appear, under that name rather than
                          // their own.
                          if (!f.dumpAs.empty())
                              out[f.dumpAs] = f.write(static_cast<const T&>(c), ctx);
                      }
                  },
                  [table](const Component& from, Component& to, CopyContext& ctx) {
                      table->copy(static_cast<const T&>(from), static_cast<T&>(to), ctx);
                  }};
        byName_[name] = type;
        // A class added under two names stays findable by both, but typeOf() gives the later one.
        byType_[std::type_index(typeid(T))] = name;
    }

    const Type* find(const std::string& name) const;
    const Type* typeOf(const Component& component) const;

  private:
    std::map<std::string, Type> byName_;
    std::map<std::type_index, std::string> byType_;
};

}  // namespace pw
