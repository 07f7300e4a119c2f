/*
 * Builds a RIFF/WAVE image in memory: a fixed 44-byte header written field by field in file order,
 * then the samples through the same little-endian writer.
 */
#pragma once
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace pw::test {

// A PCM WAV file's bytes: the samples as integers of `bits` width, interleaved.
inline std::vector<std::uint8_t> wavBytes(int rate, int channels, int bits,
                                          const std::vector<int>& samples) {
    std::vector<std::uint8_t> out;
    // Appends the low `bytes` bytes of v, lowest first, whatever the host's byte order:
    // put(0x1234, 2) appends 34, then 12 (hex).
    auto put = [&](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(t[i]));
    };
    int width = bits / 8;
    auto dataSize = static_cast<std::uint32_t>(samples.size() * width);
    tag("RIFF");
    // The RIFF size leaves out its own tag and size field: 44 - 8 = 36 header bytes, plus the
    // data.
    put(36 + dataSize, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(1, 2);
    put(static_cast<std::uint32_t>(channels), 2);
    put(static_cast<std::uint32_t>(rate), 4);
    put(static_cast<std::uint32_t>(rate * channels * width), 4);
    put(static_cast<std::uint32_t>(channels * width), 2);
    put(static_cast<std::uint32_t>(bits), 2);
    tag("data");
    put(dataSize, 4);
    for (int s : samples) put(static_cast<std::uint32_t>(s), width);
    return out;
}

}  // namespace pw::test
