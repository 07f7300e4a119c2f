#pragma once
#include "engine/assets/FieldCodec.h"
#include "engine/assets/FieldRange.h"

namespace pw {

// A switch of a body (its mass, gravity, kinematic flag or rotation lock), read and assigned as
// a plain value. An assignment that changes it tells the body, so that the physics looks at the
// body at its next step instead of looking at every body at every step.
template <class T, class Body>
class BodySwitch {
  public:
    BodySwitch(Body& body, T value) : body_(body), value_(value) {}
    BodySwitch(const BodySwitch&) = delete;
    BodySwitch& operator=(const BodySwitch& other) { return *this = other.value_; }
    BodySwitch& operator=(T value) {
        if (value != value_) {
            value_ = value;
            body_.switched();
        }
        return *this;
    }
    operator T() const { return value_; }
    T get() const { return value_; }

  private:
    Body& body_;
    T value_;
};

// Read and written as the value it holds.
template <class T, class Body>
struct FieldCodec<BodySwitch<T, Body>> {
    static void read(const Json& j, BodySwitch<T, Body>& v, ReadContext& ctx) {
        T value = v;
        FieldCodec<T>::read(j, value, ctx);
        v = value;
    }
    static Json write(const BodySwitch<T, Body>& v, WriteContext& ctx) {
        return FieldCodec<T>::write(v.get(), ctx);
    }
    static void copy(const BodySwitch<T, Body>& from, BodySwitch<T, Body>& to, CopyContext& ctx) {
        T value = to;
        copyMember(from.get(), value, ctx);
        to = value;
    }
};

// A numeric switch is range checked as the number it holds.
template <class T, class Body>
bool withinRange(const BodySwitch<T, Body>& v, FieldRange range) {
    return withinRange(v.get(), range);
}
template <class T, class Body>
struct RangeNumber<BodySwitch<T, Body>> {
    using type = T;
};

}  // namespace pw
