/*
 * Reads a WAV file held in memory by walking its chunks: an 8-byte head of tag and size, then the
 * body. The walk takes the format fields and the sample bytes, passes over other chunks and stops
 * at the first data chunk. Whether both were found and the format is one that can be played is
 * checked afterwards, so a WavSound that is returned has passed every check.
 */
#include "platform/web/WavFile.h"

#include <stdexcept>

namespace pw {
namespace {

// Builds a little-endian number from its highest byte down: 44 AC 00 00 gives 0xAC44, which is
// 44100. The index is not checked, so callers must have made sure that `size` bytes are there.
std::uint32_t le(const std::vector<std::uint8_t>& b, std::size_t at, int size) {
    std::uint32_t v = 0;
    for (int i = size - 1; i >= 0; --i) v = v << 8 | b[at + static_cast<std::size_t>(i)];
    return v;
}

bool tagAt(const std::vector<std::uint8_t>& b, std::size_t at, const char* tag) {
    return b.size() >= at + 4 && std::equal(tag, tag + 4, b.begin() + static_cast<long>(at));
}

}  // namespace

WavSound parseWav(const std::vector<std::uint8_t>& b) {
    if (!tagAt(b, 0, "RIFF") || !tagAt(b, 8, "WAVE")) throw std::runtime_error("not a WAV file");
    WavSound s;
    bool haveFormat = false, haveData = false;
    for (std::size_t at = 12; at + 8 <= b.size() && !haveData;) {
        std::size_t size = le(b, at + 4, 4);
        std::size_t body = at + 8;
        // Subtracts instead of adding body and size, whose sum could wrap where size_t has 32
        // bits. The loop condition keeps body within the file, so the difference cannot go below
        // zero.
        if (size > b.size() - body) throw std::runtime_error("a chunk runs past the file's end");
        if (tagAt(b, at, "fmt ")) {
            // The fields read below end at byte 16 of the body.
            if (size < 16) throw std::runtime_error("the format chunk is too short");
            if (le(b, body, 2) != 1) throw std::runtime_error("not PCM samples");
            s.channels = static_cast<int>(le(b, body + 2, 2));
            s.sampleRate = static_cast<int>(le(b, body + 4, 4));
            s.bitsPerSample = static_cast<int>(le(b, body + 14, 2));
            haveFormat = true;
        } else if (tagAt(b, at, "data")) {
            s.samples.assign(b.begin() + static_cast<long>(body),
                             b.begin() + static_cast<long>(body + size));
            haveData = true;
        }
        at = body + size + (size & 1);  // chunks are padded to even sizes
    }
    // The walk ends at the data chunk, so a format chunk placed after it counts as absent.
    if (!haveFormat) throw std::runtime_error("no format chunk");
    if (!haveData) throw std::runtime_error("no data chunk");
    if (s.channels < 1 || s.channels > 2) throw std::runtime_error("not mono or stereo");
    if (s.bitsPerSample != 8 && s.bitsPerSample != 16)
        throw std::runtime_error("not 8- or 16-bit samples");
    if (s.sampleRate <= 0) throw std::runtime_error("no sample rate");
    return s;
}

}  // namespace pw
