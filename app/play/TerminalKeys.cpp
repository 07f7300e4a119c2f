#include "app/play/TerminalKeys.h"

#include <cctype>

namespace pw {
namespace {

constexpr char kEscape = '\x1b';

// The length of the escape sequence at the front (ESC [ or ESC O, parameters, a final
// letter or ~); 0 while it is cut short.
std::size_t sequenceLength(const std::string& bytes) {
    if (bytes.size() < 2) return 0;
    if (bytes[1] != '[' && bytes[1] != 'O') return 1;  // a lone Escape
    for (std::size_t i = 2; i < bytes.size(); ++i) {
        auto c = static_cast<unsigned char>(bytes[i]);
        if (std::isalpha(c) || c == '~') return i + 1;
    }
    return 0;
}

}  // namespace

std::optional<char> takeKey(std::string& bytes) {
    while (!bytes.empty()) {
        if (bytes[0] != kEscape) {
            char c = bytes[0];
            bytes.erase(0, 1);
            return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        std::size_t length = sequenceLength(bytes);
        if (length == 0) return std::nullopt;
        char last = bytes[length - 1];
        bytes.erase(0, length);
        if (length > 2 && last == 'D') return 'a';
        if (length > 2 && last == 'C') return 'd';
    }
    return std::nullopt;
}

}  // namespace pw
