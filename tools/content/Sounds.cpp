#include "tools/content/Sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>
#include <stdexcept>

namespace pw::content {
namespace {

constexpr double kTau = 2.0 * std::numbers::pi;
constexpr double kRate = kSampleRate;

// Repeatable white noise in [-1, 1].
class Noise {
  public:
    float next() {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }

  private:
    std::uint32_t state_ = 12345u;
};

double noteHz(int semitonesFromA4) {
    return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

std::size_t samples(double seconds) {
    return static_cast<std::size_t>(seconds * kRate);
}

// Adds a decaying tone at `start` seconds; with wrap the tail runs on from the start of the
// buffer, so a looping buffer has no seam. The sine turns and the envelope decays by one fixed
// step a sample (a rotation and a product instead of a sine and an exponential each), which
// keeps the music quick to make where the page makes it at the start of play.
void addTone(std::vector<float>& out, double start, double hz, double length, double gain,
             double attack, double decay, bool wrap, double harmonic = 0.0) {
    std::size_t first = samples(start), count = samples(length);
    const double turnCos = std::cos(kTau * hz / kRate), turnSin = std::sin(kTau * hz / kRate);
    const double fall = std::exp(-1.0 / (kRate * decay));
    double c = 1.0, s = 0.0, fade = 1.0;
    for (std::size_t i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / kRate;
        double env = std::min(1.0, t / attack) * fade;
        double v = s + harmonic * 2.0 * s * c;
        std::size_t at = first + i;
        if (at >= out.size()) {
            if (!wrap) break;
            at %= out.size();
        }
        out[at] += static_cast<float>(v * env * gain);
        double nc = c * turnCos - s * turnSin;
        s = s * turnCos + c * turnSin;
        c = nc;
        fade *= fall;
    }
}

void normalize(std::vector<float>& s, float peak) {
    float top = 0.0f;
    for (float v : s) top = std::max(top, std::abs(v));
    if (top <= 0.0f) return;
    for (float& v : s) v *= peak / top;
}

// Fades the first and last milliseconds so an effect starts and stops without a click.
void softEdges(std::vector<float>& s) {
    std::size_t n = std::min(samples(0.004), s.size() / 2);
    for (std::size_t i = 0; i < n; ++i) {
        float g = static_cast<float>(i) / static_cast<float>(n);
        s[i] *= g;
        s[s.size() - 1 - i] *= g;
    }
}

// A gentle looping tune: C, A minor, F and G, two bars each at 96 beats a minute, with a soft
// pad, a walking bass, a plucked melody and light ticks on the off-beats.
std::vector<float> music() {
    constexpr double kBeat = 60.0 / 96.0;
    constexpr int kBars = 8;
    std::vector<float> out(samples(kBars * 4 * kBeat));
    // Chord roots as semitones from A4, and the chord's third and fifth above the root.
    const int roots[4] = {-9, -12, -16, -14};  // C4, A3, F3, G3
    const int thirds[4] = {4, 3, 4, 4};
    // Eight melody steps a bar, as semitones above the chord's root, one pattern per chord.
    const int melody[4][8] = {{0, 4, 7, 12, 7, 4, 9, 7},
                              {0, 3, 7, 12, 10, 7, 3, 7},
                              {0, 4, 7, 9, 12, 9, 7, 4},
                              {0, 4, 7, 11, 14, 11, 7, 2}};
    for (int bar = 0; bar < kBars; ++bar) {
        int chord = bar / 2;
        double barStart = bar * 4 * kBeat;
        for (int voice : {0, thirds[chord], 7}) {
            addTone(out, barStart, noteHz(roots[chord] + voice), 4 * kBeat + 0.6, 0.05, 0.4, 1.6,
                    true);
        }
        for (int beat = 0; beat < 4; ++beat) {
            double t = barStart + beat * kBeat;
            int fifth = beat % 2 == 0 ? 0 : 7;
            addTone(out, t, noteHz(roots[chord] - 12 + fifth), kBeat, 0.22, 0.01, 0.25, true, 0.3);
            for (int half = 0; half < 2; ++half) {
                int step8 = beat * 2 + half;
                if (bar % 2) step8 = 7 - step8;
                if ((beat + half + bar) % 3 == 2) continue;
                int note = roots[chord] + 12 + melody[chord][step8];
                addTone(out, t + half * kBeat / 2, noteHz(note), 0.6, 0.12, 0.005, 0.18, true,
                        0.15);
            }
        }
    }
    Noise noise;
    for (int i = 0; i < kBars * 4; ++i) {
        std::size_t start = samples((i + 0.5) * kBeat), n = samples(0.03);
        for (std::size_t k = 0; k < n && start + k < out.size(); ++k) {
            double env = std::exp(-static_cast<double>(k) / kRate / 0.008);
            out[start + k] += static_cast<float>(noise.next() * 0.04 * env);
        }
    }
    normalize(out, 0.7f);
    return out;
}

// Two quick rising pips.
std::vector<float> collect() {
    std::vector<float> out(samples(0.16));
    addTone(out, 0.0, noteHz(19), 0.08, 0.5, 0.002, 0.03, false, 0.2);
    addTone(out, 0.055, noteHz(24), 0.1, 0.6, 0.002, 0.04, false, 0.2);
    normalize(out, 0.8f);
    softEdges(out);
    return out;
}

// A hollow wooden knock: a click over quickly dying low resonances.
std::vector<float> knock() {
    std::vector<float> out(samples(0.18));
    addTone(out, 0.0, 185.0, 0.18, 0.8, 0.001, 0.035, false);
    addTone(out, 0.0, 410.0, 0.12, 0.5, 0.001, 0.02, false);
    addTone(out, 0.0, 930.0, 0.06, 0.3, 0.001, 0.008, false);
    Noise noise;
    for (std::size_t i = 0; i < samples(0.006); ++i) out[i] += noise.next() * 0.4f;
    normalize(out, 0.8f);
    softEdges(out);
    return out;
}

// A springy hop: a wobbling rising sweep.
std::vector<float> hop() {
    std::vector<float> out(samples(0.32));
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        double hz = 260.0 * std::pow(3.2, t / 0.32) * (1.0 + 0.06 * std::sin(kTau * 18.0 * t));
        phase += kTau * hz / kRate;
        double env = std::min(1.0, t / 0.01) * std::exp(-t / 0.12);
        out[i] = static_cast<float>(std::sin(phase) * env);
    }
    normalize(out, 0.75f);
    softEdges(out);
    return out;
}

// A splash: noise under a closing low-pass, then a few bubbles.
std::vector<float> splash() {
    std::vector<float> out(samples(0.75));
    Noise noise;
    double low = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        double cutoff = 0.5 * std::exp(-t / 0.2) + 0.02;
        low += cutoff * (noise.next() - low);
        double env = std::min(1.0, t / 0.012) * std::exp(-t / 0.16);
        out[i] = static_cast<float>(low * env * 3.0);
    }
    const double bubbles[4][2] = {{0.18, 420}, {0.27, 560}, {0.36, 380}, {0.46, 650}};
    for (auto [at, hz] : bubbles) {
        double phase = 0.0;
        for (std::size_t k = 0; k < samples(0.06); ++k) {
            double t = static_cast<double>(k) / kRate;
            phase += kTau * hz * (1.0 + t * 12.0) / kRate;
            std::size_t idx = samples(at) + k;
            if (idx < out.size())
                out[idx] += static_cast<float>(std::sin(phase) * 0.25 * std::exp(-t / 0.02));
        }
    }
    normalize(out, 0.75f);
    softEdges(out);
    return out;
}

// A cheerful chime: a rising bell arpeggio C, E, G, C.
std::vector<float> chime() {
    std::vector<float> out(samples(1.1));
    const int notes[4] = {3, 7, 10, 15};  // C5, E5, G5, C6
    for (int i = 0; i < 4; ++i) {
        double at = i * 0.09;
        addTone(out, at, noteHz(notes[i] + 12), 1.0 - at, 0.45, 0.003, 0.35, false);
        addTone(out, at, noteHz(notes[i] + 12) * 2.76, 0.4, 0.08, 0.002, 0.08, false);
    }
    normalize(out, 0.8f);
    softEdges(out);
    return out;
}

}  // namespace

const std::vector<SoundInfo>& soundTable() {
    static const std::vector<SoundInfo> table = {
        {"bg", 8 * 4 * 60.0 / 96.0, true},
        {"collect", 0.16, false},
        {"brick", 0.18, false},
        {"jump", 0.32, false},
        {"dead", 0.75, false},
        {"final", 1.1, false},
    };
    return table;
}

std::vector<float> synthesize(const std::string& name) {
    if (name == "bg") return music();
    if (name == "collect") return collect();
    if (name == "brick") return knock();
    if (name == "jump") return hop();
    if (name == "dead") return splash();
    if (name == "final") return chime();
    throw std::invalid_argument("no sound '" + name + "'");
}

void writeWav(const std::filesystem::path& file, const std::vector<float>& samples) {
    // A canonical RIFF header: the format chunk of 16-bit PCM, then the data chunk.
    auto data = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> bytes(44 + data);
    std::size_t at = 0;
    auto put = [&](std::uint32_t v, int width) {
        for (int i = 0; i < width; ++i) bytes[at++] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    auto tag = [&](const char* four) {
        std::copy(four, four + 4, bytes.begin() + static_cast<std::ptrdiff_t>(at));
        at += 4;
    };
    tag("RIFF");
    put(36 + data, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(1, 2);  // PCM
    put(1, 2);  // mono
    put(kSampleRate, 4);
    put(kSampleRate * 2, 4);
    put(2, 2);
    put(16, 2);
    tag("data");
    put(data, 4);
    for (float v : samples) {
        long level = std::lrint(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
        put(static_cast<std::uint16_t>(static_cast<std::int16_t>(level)), 2);
    }
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error(file.string() + ": cannot be written");
}

}  // namespace pw::content
