#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace pw {

// The record a host event message carries as JSON text. Members the text lacks stay unset.
struct CallBackInfo {
    std::optional<std::string> type;   // ad-kind code as decimal text
    std::optional<std::string> param;  // host slot number as decimal text
    std::optional<std::string> msg;    // free text, never read

    // Absent, with error saying why, when the text is not a JSON object. A member of another
    // type counts as unset, except that a whole number in type or param counts as its decimal
    // text (hosts that write the slot as a number still have their reward granted); other
    // members are ignored.
    static std::optional<CallBackInfo> parse(std::string_view text, std::string& error);
};

}  // namespace pw
