/*
 * Switches the terminal on standard input to silent, unbuffered input, collects the bytes that
 * have arrived, hands them out a key at a time and restores the saved settings at the end.
 */
#include "app/terminal/KeyReader.h"

#include <poll.h>
#include <unistd.h>

#include "app/play/TerminalKeys.h"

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
    if (poll(&in, 1, 0) > 0 && (in.revents & POLLIN)) {
        char bytes[64];
        ssize_t n = ::read(STDIN_FILENO, bytes, sizeof bytes);
        if (n > 0) pending_.append(bytes, static_cast<std::size_t>(n));
    }
    // Runs even when nothing new arrived, since one read can bring several keys.
    return takeKey(pending_);
}

}  // namespace pw
