#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace pw::content {

inline constexpr int kSampleRate = 22050;

struct SoundInfo {
    std::string name;
    double seconds = 0;
    bool loop = false;
};

// The six sounds of the catalogue as the synthesizer makes them: the looping music "bg" and the
// effects "collect", "brick", "jump", "dead" and "final".
const std::vector<SoundInfo>& soundTable();

// Synthesizes one sound of the table as mono samples in [-1, 1].
std::vector<float> synthesize(const std::string& name);

// Writes mono samples in [-1, 1] as a 16-bit PCM WAV file at kSampleRate.
void writeWav(const std::filesystem::path& file, const std::vector<float>& samples);

}  // namespace pw::content
