#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace pw {

// A sound in memory: interleaved float samples in [-1, 1], one or two channels.
struct WavClip {
    int sampleRate = 44100;
    int channels = 1;
    std::vector<float> samples;

    std::size_t frames() const { return channels > 0 ? samples.size() / channels : 0; }
};

// Reads a PCM WAV file's bytes (8, 16, 24 or 32-bit integers or 32-bit floats; more than two
// channels keep the first two). Nothing, with the reason in `error`, for anything else.
std::optional<WavClip> readWav(std::span<const std::uint8_t> bytes, std::string& error);

}  // namespace pw
