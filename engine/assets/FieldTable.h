#pragma once
#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/FieldCodec.h"
#include "engine/assets/FieldRange.h"

namespace pw {

// The authored fields of a record or component type, by member name: reads them from JSON
// (unknown members and wrong types are errors naming the member, null members are unset), writes
// them back for dumps and copies. A type lists its fields in `static void fields(FieldTable<T>&)`.
template <class T>
class FieldTable {
  public:
    struct Field {
        std::string name;
        std::string dumpAs;
        std::function<void(T&, const Json&, ReadContext&)> read;
        std::function<Json(const T&, WriteContext&)> write;
        std::function<void(const T&, T&, CopyContext&)> copy;
    };

    template <class V, class Base>
    requires std::is_base_of_v<Base, T> FieldTable& field(std::string name, V Base::*member) {
        add({std::move(name), "",
             [member](T& t, const Json& j, ReadContext& ctx) { readMember(j, t.*member, ctx); },
             [member](const T& t, WriteContext& ctx) {
                 return FieldCodec<V>::write(t.*member, ctx);
             },
             [member](const T& from, T& to, CopyContext& ctx) {
                 copyMember(from.*member, to.*member, ctx);
             }});
        return *this;
    }

    // A numeric field with its range: a number outside it is a bad asset.
    template <RangeChecked V, class Base>
    requires std::is_base_of_v<Base, T> FieldTable& field(std::string name, V Base::*member,
                                                          FieldRange range) {
        field(std::move(name), member);
        fields_.back().read = [member, range](T& t, const Json& j, ReadContext& ctx) {
            readMember(j, t.*member, ctx);
            checkRange(t.*member, range, j, ctx);
        };
        return *this;
    }

    // A field read and written through the type's own accessors (to keep invariants).
    template <class V>
    FieldTable& property(std::string name, std::function<V(const T&)> get,
                         std::function<void(T&, V)> set) {
        return property<V>(std::move(name), std::move(get), std::move(set), std::nullopt);
    }
    template <RangeChecked V>
    FieldTable& property(std::string name, std::function<V(const T&)> get,
                         std::function<void(T&, V)> set, FieldRange range) {
        return property<V>(std::move(name), std::move(get), std::move(set),
                           std::optional<FieldRange>(range));
    }

    // Shows the last field in object dumps under the given member name.
    FieldTable& dumpAs(std::string member) {
        fields_.back().dumpAs = std::move(member);
        return *this;
    }

    const std::vector<Field>& fields() const { return fields_; }

    void read(T& target, const Json& j, ReadContext& ctx,
              const std::set<std::string>& reserved = {}) const {
        if (!j.is_object()) ctx.fail("expected an object");
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (reserved.count(it.key())) continue;
            const Field* f = find(it.key());
            ctx.member = it.key();
            if (!f) ctx.fail("unknown member");
            f->read(target, it.value(), ctx);
        }
        ctx.member.clear();
    }

    Json write(const T& source, WriteContext& ctx) const {
        Json out = Json::object();
        for (const Field& f : fields_) out[f.name] = f.write(source, ctx);
        return out;
    }

    // Every field of `source` into `target`, in the order a read of what write() gives sets
    // them (by name), so that setters that depend on each other see the same sequence.
    void copy(const T& source, T& target, CopyContext& ctx) const {
        for (std::size_t i : byName_) {
            ctx.field = fields_[i].name.c_str();
            fields_[i].copy(source, target, ctx);
        }
        ctx.field = nullptr;
    }

  private:
    template <class V>
    FieldTable& property(std::string name, std::function<V(const T&)> get,
                         std::function<void(T&, V)> set, std::optional<FieldRange> range) {
        add({std::move(name), "",
             [set, range](T& t, const Json& j, ReadContext& ctx) {
                 if (skipsNull<V>(j)) return;
                 V v{};
                 FieldCodec<V>::read(j, v, ctx);
                 if constexpr (RangeChecked<V>) {
                     if (range) checkRange(v, *range, j, ctx);
                 }
                 set(t, std::move(v));
             },
             [get](const T& t, WriteContext& ctx) { return FieldCodec<V>::write(get(t), ctx); },
             [get, set](const T& from, T& to, CopyContext& ctx) {
                 V v{};
                 copyMember(get(from), v, ctx);
                 set(to, std::move(v));
             }});
        return *this;
    }

    template <class V>
    static void checkRange(const V& v, FieldRange range, const Json& j, ReadContext& ctx) {
        if (withinRange(v, range)) return;
        ctx.fail(rangeMessage<V>(range) + (j.is_number() ? ", not " + excerpt(j) : ""));
    }

    void add(Field f) {
        fields_.push_back(std::move(f));
        byName_.push_back(fields_.size() - 1);
        std::sort(byName_.begin(), byName_.end(), [this](std::size_t a, std::size_t b) {
            return fields_[a].name < fields_[b].name;
        });
    }

    const Field* find(const std::string& name) const {
        for (const Field& f : fields_) {
            if (f.name == name) return &f;
        }
        return nullptr;
    }
    std::vector<Field> fields_;
    std::vector<std::size_t> byName_;
};

// Reads a plain record with defaults for missing members.
template <class T>
void readRecord(T& record, const Json& j, ReadContext& ctx,
                const std::set<std::string>& reserved = {}) {
    FieldTable<T> table;
    T::fields(table);
    table.read(record, j, ctx, reserved);
}

}  // namespace pw

namespace pw {

template <class T>
concept HasFieldTable = requires(FieldTable<T>& t) {
    T::fields(t);
};

// Plain records nested in other records read and write through their own field tables.
template <class V>
requires(HasFieldTable<V> && !std::is_base_of_v<Component, V>) struct FieldCodec<V> {
    static void read(const Json& j, V& v, ReadContext& ctx) {
        std::string outer = ctx.prefix + ctx.member + ".";
        std::string savedPrefix = ctx.prefix;
        ctx.prefix = outer;
        readRecord(v, j, ctx);
        ctx.prefix = savedPrefix;
    }
    static Json write(const V& v, WriteContext& ctx) {
        FieldTable<V> table;
        V::fields(table);
        return table.write(v, ctx);
    }
    static void copy(const V& from, V& to, CopyContext& ctx) {
        static const FieldTable<V> table = [] {
            FieldTable<V> t;
            V::fields(t);
            return t;
        }();
        const char* field = ctx.field;
        table.copy(from, to, ctx);
        ctx.field = field;
    }
};

}  // namespace pw
