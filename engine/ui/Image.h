#pragma once
#include "engine/assets/FieldTable.h"
#include "engine/core/Component.h"
#include "engine/ui/Color.h"
#include "engine/ui/Sprite.h"

namespace pw {

template <>
struct FieldCodec<Sprite> {
    static constexpr bool readsNull = true;
    static void read(const Json& j, Sprite& v, ReadContext& ctx) {
        if (j.is_null()) {
            v = {};
            return;
        }
        FieldCodec<std::string>::read(j, v.name, ctx);
    }
    static Json write(const Sprite& v, WriteContext&) {
        return v.empty() ? Json(nullptr) : Json(v.name);
    }
    static void copy(const Sprite& from, Sprite& to, CopyContext&) {
        to = {};
        to.name = from.name;
    }
};

// A picture widget, optionally filled only in part (fill amount 0 to 1).
class Image : public Component {
  public:
    Sprite sprite;
    Color color = kWhite;

    float fillAmount() const { return fill_; }
    void setFillAmount(float fill);
    // Sizes the widget's rectangle to the sprite's pixel size.
    void setNativeSize();

    static void fields(FieldTable<Image>& t);

  private:
    float fill_ = 1.0f;
};

}  // namespace pw
