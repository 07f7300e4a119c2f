#include "app/terminal/KeyReader.h"

#include <poll.h>
#include <unistd.h>

#include <cctype>

namespace pw {

std::unique_ptr<KeyReader> KeyReader::open() {
    termios saved{};
    if (!isatty(STDIN_FILENO) || tcgetattr(STDIN_FILENO, &saved) != 0) return nullptr;
    termios raw = saved;
    raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
    raw.c_cc[VMIN] = 0;
    raw.c_cc[VTIME] = 0;
    if (tcsetattr(STDIN_FILENO, TCSANOW, &raw) != 0) return nullptr;
    return std::unique_ptr<KeyReader>(new KeyReader(saved));
}

KeyReader::~KeyReader() {
    tcsetattr(STDIN_FILENO, TCSANOW, &saved_);
}

std::optional<char> KeyReader::read() {
    pollfd in{STDIN_FILENO, POLLIN, 0};
    if (poll(&in, 1, 0) <= 0 || !(in.revents & POLLIN)) return std::nullopt;
    char c = 0;
    if (::read(STDIN_FILENO, &c, 1) != 1) return std::nullopt;
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

}  // namespace pw
