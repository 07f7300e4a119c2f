#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace pw {

// A PCM WAV sound: 8- or 16-bit samples, one or two channels, interleaved.
struct WavSound {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::vector<std::uint8_t> samples;
};

// Reads a PCM WAV file's bytes; throws std::runtime_error saying what is wrong with them.
WavSound parseWav(const std::vector<std::uint8_t>& bytes);

}  // namespace pw
