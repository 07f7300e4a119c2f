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

// Writes sounds/NAME.wav (16-bit PCM, mono) under root for every sound of the table.
void writeSounds(const std::filesystem::path& root);

}  // namespace pw::content
