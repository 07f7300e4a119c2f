/*
 * Holds a label's content and style as plain data and describes them to the field table, with the
 * color bound to kUnitRange.
 */
#pragma once
#include <string>

#include "engine/assets/FieldTable.h"
#include "engine/core/Component.h"
#include "engine/ui/Color.h"

namespace pw {

// A text label.
class Text : public Component {
  public:
    std::string text;
    int fontSize = 14;
    float lineSpacing = 1.0f;
    Color color{0.0f, 0.0f, 0.0f, 1.0f};

    static void fields(FieldTable<Text>& t) {
        // Each dumpAs follows the field it names; lineSpacing alone has none.
        t.field("text", &Text::text)
            .dumpAs("text")
            .field("fontSize", &Text::fontSize)
            .dumpAs("fontSize")
            .field("lineSpacing", &Text::lineSpacing)
            .field("color", &Text::color, kUnitRange)
            .dumpAs("color");
    }
};

}  // namespace pw
