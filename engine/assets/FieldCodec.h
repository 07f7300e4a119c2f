#pragma once
#include <cmath>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/assets/FieldContext.h"
#include "engine/assets/JsonInput.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace pw {

// Names of an enumeration's values, for reading by name or number and writing by name.
// Specialise with: static constexpr std::pair<E, const char*> values[] = {...};
template <class E>
struct EnumNames;

template <class V, class = void>
struct FieldCodec;

// A member that is null is unset: the field keeps its value (a fresh record's default), except
// where the field's codec reads null itself (`static constexpr bool readsNull = true`): optional
// values, references and asset names, which null empties.
template <class V>
concept ReadsNull = requires {
    FieldCodec<V>::readsNull;
};

template <class V>
bool skipsNull(const Json& j) {
    return j.is_null() && !ReadsNull<V>;
}

// Reads a member's value into its field by the rule above.
template <class V>
void readMember(const Json& j, V& v, ReadContext& ctx) {
    if (!skipsNull<V>(j)) FieldCodec<V>::read(j, v, ctx);
}

// A codec may copy a field's value straight to another field (`static void copy(const V&, V&,
// CopyContext&)`), giving what writing it out and reading it back would give; any other field
// is copied that way.
template <class V>
concept CopiesDirectly = requires(const V& from, V& to, CopyContext& ctx) {
    FieldCodec<V>::copy(from, to, ctx);
};

template <class V>
void copyMember(const V& from, V& to, CopyContext& ctx) {
    if constexpr (CopiesDirectly<V>) {
        FieldCodec<V>::copy(from, to, ctx);
    } else {
        readMember(FieldCodec<V>::write(from, ctx.write), to, ctx.reading());
    }
}

// Written out and read back: for the values that reading checks and would refuse.
template <class V>
void copyThroughText(const V& from, V& to, CopyContext& ctx) {
    readMember(FieldCodec<V>::write(from, ctx.write), to, ctx.reading());
}

template <>
struct FieldCodec<bool> {
    static void read(const Json& j, bool& v, ReadContext& ctx) {
        if (!j.is_boolean()) ctx.fail("expected true or false");
        v = j.get<bool>();
    }
    static Json write(bool v, WriteContext&) { return v; }
    static void copy(bool from, bool& to, CopyContext&) { to = from; }
};

template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_integral_v<V> && !std::is_same_v<V, bool>>> {
    static void read(const Json& j, V& v, ReadContext& ctx) {
        if (!j.is_number_integer()) ctx.fail("expected an integer");
        auto n = integerIn<V>(j);
        if (!n) ctx.fail("integer out of range");
        v = *n;
    }
    static Json write(V v, WriteContext&) { return v; }
    static void copy(V from, V& to, CopyContext&) { to = from; }
};

template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_floating_point_v<V>>> {
    static void read(const Json& j, V& v, ReadContext& ctx) {
        if (!j.is_number()) ctx.fail("expected a number");
        auto d = floatOf<V>(j);
        if (!d) ctx.fail("number out of range");
        v = *d;
    }
    static Json write(V v, WriteContext&) { return v; }
    // Reading refuses what is not a finite number.
    static void copy(V from, V& to, CopyContext& ctx) {
        if (std::isfinite(from)) {
            to = from;
        } else {
            copyThroughText(from, to, ctx);
        }
    }
};

template <>
struct FieldCodec<std::string> {
    static void read(const Json& j, std::string& v, ReadContext& ctx) {
        if (!j.is_string()) ctx.fail("expected a string");
        v = j.get<std::string>();
    }
    static Json write(const std::string& v, WriteContext&) { return v; }
    static void copy(const std::string& from, std::string& to, CopyContext&) { to = from; }
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void read(const Json& j, E& v, ReadContext& ctx) {
        const auto number = integerIn<long long>(j);
        for (auto& [value, name] : EnumNames<E>::values) {
            if ((j.is_string() && j.get_ref<const std::string&>() == name) ||
                (number && *number == static_cast<long long>(value))) {
                v = value;
                return;
            }
        }
        ctx.fail("unknown value " + excerpt(j));
    }
    static Json write(E v, WriteContext&) {
        for (auto& [value, name] : EnumNames<E>::values) {
            if (value == v) return name;
        }
        return static_cast<long long>(v);
    }
    // Reading refuses a value without a name.
    static void copy(E from, E& to, CopyContext& ctx) {
        for (auto& [value, name] : EnumNames<E>::values) {
            if (value == from) {
                to = from;
                return;
            }
        }
        copyThroughText(from, to, ctx);
    }
};

template <glm::length_t N>
struct FieldCodec<glm::vec<N, float, glm::defaultp>> {
    using V = glm::vec<N, float, glm::defaultp>;
    static void read(const Json& j, V& v, ReadContext& ctx) {
        if (!j.is_array() || j.size() != N)
            ctx.fail("expected an array of " + std::to_string(N) + " numbers");
        for (glm::length_t i = 0; i < N; ++i) {
            FieldCodec<float>::read(j[i], v[i], ctx);
        }
    }
    static Json write(const V& v, WriteContext&) {
        Json out = Json::array();
        for (glm::length_t i = 0; i < N; ++i) out.push_back(v[i]);
        return out;
    }
    static void copy(const V& from, V& to, CopyContext& ctx) {
        for (glm::length_t i = 0; i < N; ++i) {
            if (!std::isfinite(from[i])) {
                copyThroughText(from, to, ctx);
                return;
            }
        }
        to = from;
    }
};

template <class V>
struct FieldCodec<std::optional<V>> {
    static constexpr bool readsNull = true;
    static void read(const Json& j, std::optional<V>& v, ReadContext& ctx) {
        if (j.is_null()) {
            v.reset();
            return;
        }
        V inner{};
        FieldCodec<V>::read(j, inner, ctx);
        v = std::move(inner);
    }
    static Json write(const std::optional<V>& v, WriteContext& ctx) {
        return v ? FieldCodec<V>::write(*v, ctx) : Json(nullptr);
    }
    static void copy(const std::optional<V>& from, std::optional<V>& to, CopyContext& ctx) {
        if (!from) {
            to.reset();
            return;
        }
        V inner{};
        copyMember(*from, inner, ctx);
        to = std::move(inner);
    }
};

template <class V, class A>
struct FieldCodec<std::vector<V, A>> {
    static void read(const Json& j, std::vector<V, A>& v, ReadContext& ctx) {
        if (!j.is_array()) ctx.fail("expected an array");
        v.clear();
        v.reserve(j.size());
        for (const Json& item : j) {
            v.emplace_back();
            FieldCodec<V>::read(item, v.back(), ctx);
        }
    }
    static Json write(const std::vector<V, A>& v, WriteContext& ctx) {
        Json out = Json::array();
        for (const V& item : v) out.push_back(FieldCodec<V>::write(item, ctx));
        return out;
    }
    static void copy(const std::vector<V, A>& from, std::vector<V, A>& to, CopyContext& ctx) {
        to.clear();
        to.reserve(from.size());
        for (const V& item : from) {
            to.emplace_back();
            copyMember(item, to.back(), ctx);
        }
    }
};

// References are spelled as text and resolved once every object of the file exists.
template <class T>
struct FieldCodec<Ref<T>> {
    static constexpr bool readsNull = true;
    static void read(const Json& j, Ref<T>& v, ReadContext& ctx) {
        v.reset();
        if (j.is_null()) return;
        if (!j.is_string()) ctx.fail("expected a reference (object path or #id)");
        ctx.fixups.push_back(
            [&v, text = j.get<std::string>(), member = ctx.member, prefix = ctx.prefix, &ctx] {
                // Where the reference was read, for its error.
                auto fail = [&](const std::string& what) {
                    ReadContext at;
                    at.file = ctx.file;
                    at.prefix = prefix;
                    at.member = member;
                    at.fail(what);
                };
                SceneObject* target = ctx.resolve ? ctx.resolve(text) : nullptr;
                if (!target) fail("no object " + quote(text));
                if constexpr (std::is_base_of_v<SceneObject, T>) {
                    v = Ref<T>(target);
                } else {
                    T* component = target->getComponent<T>();
                    if (!component)
                        fail("object " + quote(text) + " lacks the referenced component");
                    v = Ref<T>(component);
                }
            });
    }
    static Json write(const Ref<T>& v, WriteContext& ctx) {
        T* target = v.get();
        if (!target) return nullptr;
        if constexpr (std::is_base_of_v<SceneObject, T>) {
            return ctx.spell(*target);
        } else {
            return ctx.spell(target->object());
        }
    }
    // Resolved once the whole copy exists, as a read reference is: to the object the copy takes
    // for the one named, and for a component to that object's first component of the type.
    static void copy(const Ref<T>& from, Ref<T>& to, CopyContext& ctx) {
        to.reset();
        T* target = from.get();
        if (!target) return;
        const SceneObject* object;
        if constexpr (std::is_base_of_v<SceneObject, T>) {
            object = target;
        } else {
            object = &target->object();
        }
        ctx.fixups.push_back({&to, object, &resolve});
    }
    static bool resolve(void* field, SceneObject* object) {
        Ref<T>& v = *static_cast<Ref<T>*>(field);
        if constexpr (std::is_base_of_v<SceneObject, T>) {
            v = Ref<T>(object);
            return true;
        } else {
            T* component = object->getComponent<T>();
            v = Ref<T>(component);
            return component != nullptr;
        }
    }
};

}  // namespace pw
