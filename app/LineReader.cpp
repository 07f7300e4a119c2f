/*
 * Collects bytes up to a newline, the limit or the end of input.
 */
#include "app/LineReader.h"

namespace pw {

bool readLineOfAtMost(std::istream& in, std::string& line, std::size_t most, bool& tooLong) {
    line.clear();
    tooLong = false;
    for (int c = in.get(); c != std::char_traits<char>::eof(); c = in.get()) {
        if (c == '\n') return true;
        if (line.size() == most) {
            tooLong = true;
            return true;
        }
        line.push_back(static_cast<char>(c));
    }
    // A last line without a newline still counts; only an empty rest is the end.
    return !line.empty();
}

}  // namespace pw
