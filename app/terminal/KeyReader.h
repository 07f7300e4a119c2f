#pragma once
#include <termios.h>
#include <memory>
#include <optional>
#include <string>

namespace pw {

// Keys from a terminal on standard input, read without waiting for a line or a key: the
// terminal stops echoing and buffering lines while the reader lives.
class KeyReader {
  public:
    // Null when standard input is no terminal.
    static std::unique_ptr<KeyReader> open();
    ~KeyReader();
    KeyReader(const KeyReader&) = delete;
    KeyReader& operator=(const KeyReader&) = delete;

    // A key pressed and not read yet, lower case, Left and Right as 'a' and 'd'; none when there
    // is none.
    std::optional<char> read();

  private:
    explicit KeyReader(const termios& saved) : saved_(saved) {}

    termios saved_;
    std::string pending_;  // bytes read and not taken as keys yet
};

}  // namespace pw
