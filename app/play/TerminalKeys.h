#pragma once
#include <optional>
#include <string>

namespace pw {

// Takes the next key off the front of what a terminal sent: a letter in lower case, the arrow
// keys Left and Right as 'a' and 'd' (the steering keys), other characters as they are. The
// other escape sequences are dropped; one cut short stays for the next read. None when no whole
// key is there.
std::optional<char> takeKey(std::string& bytes);

}  // namespace pw
