/*
 * Converts a RIFF WAVE file held in memory into float samples of one or two channels. readWav
 * walks the chunks: the format chunk goes through readFormat, whose checks sampleAt and the frame
 * arithmetic rely on, and the first data chunk after it is converted and returned at once, so
 * later chunks are not looked at. Chunks of other kinds are skipped by their size.
 */
#include "platform/audio/WavClip.h"

#include <cstring>

namespace pw {
namespace {

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kFloat = 3;
constexpr std::uint16_t kExtensible = 0xFFFE;

std::uint32_t u32(const std::uint8_t* p) {
    // The top byte is widened before the shift, since 128 or more moved up by 24 bits does not fit
    // a signed int.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t u16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

struct Format {
    std::uint16_t code = 0;
    int channels = 0;
    int rate = 0;
    int bits = 0;
};

// Divides whole numbers by half their range, giving -1 up to about 1. Eight-bit samples are
// unsigned with silence at 128, so 0 gives -1 and 255 about 0.992; the wider ones are signed, and
// a 16-bit -32768 gives -1.
float sampleAt(const std::uint8_t* p, const Format& f) {
    switch (f.bits) {
        case 8:
            return (static_cast<int>(p[0]) - 128) / 128.0f;
        case 16:
            return static_cast<std::int16_t>(u16(p)) / 32768.0f;
        case 24: {
            // The three bytes into the top of a 32-bit word, then down with the sign.
            auto v = static_cast<std::int32_t>((p[0] << 8) | (p[1] << 16) |
                                               (static_cast<std::uint32_t>(p[2]) << 24)) >>
                     8;
            return static_cast<float>(v) / 8388608.0f;
        }
        // Only 32 bits get here, as readFormat lets no other width through. Float samples are kept
        // as they are, even beyond 1.
        default:
            if (f.code == kFloat) {
                float v;
                std::uint32_t bits = u32(p);
                std::memcpy(&v, &bits, sizeof v);
                return v;
            }
            return static_cast<float>(static_cast<std::int32_t>(u32(p))) / 2147483648.0f;
    }
}

bool readFormat(const std::uint8_t* p, std::uint32_t size, Format& f, std::string& error) {
    if (size < 16) {
        error = "the format chunk is too short";
        return false;
    }
    f.code = u16(p);
    f.channels = u16(p + 2);
    f.rate = static_cast<int>(u32(p + 4));
    f.bits = u16(p + 14);
    // The extensible form holds its real code at offset 24, so 26 bytes are needed; a shorter
    // chunk keeps the outer code and is refused below.
    if (f.code == kExtensible && size >= 26) f.code = u16(p + 24);
    bool intBits = f.code == kPcm && (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32);
    bool floatBits = f.code == kFloat && f.bits == 32;
    if (!intBits && !floatBits) {
        error =
            "not PCM (format " + std::to_string(f.code) + ", " + std::to_string(f.bits) + " bits)";
        return false;
    }
    // At least one channel also means readWav does not divide by a frame size of 0. A rate too big
    // for int has turned negative and fails the lower bound.
    if (f.channels < 1 || f.rate < 1000 || f.rate > 384000) {
        error = "bad channel count or sample rate";
        return false;
    }
    return true;
}

}  // namespace

std::optional<WavClip> readWav(std::span<const std::uint8_t> bytes, std::string& error) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        error = "not a RIFF WAVE file";
        return std::nullopt;
    }
    Format format;
    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint8_t* chunk = bytes.data() + at;
        std::uint32_t size = u32(chunk + 4);
        std::size_t body = at + 8;
        std::size_t available = bytes.size() - body;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size > available || !readFormat(bytes.data() + body, size, format, error)) {
                if (error.empty()) error = "the format chunk is cut short";
                return std::nullopt;
            }
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat) {
                error = "the data chunk comes before the format chunk";
                return std::nullopt;
            }
            // A data chunk cut short (a file still being written) keeps what is there.
            std::size_t length = std::min<std::size_t>(size, available);
            int width = format.bits / 8;
            // A partial last frame is dropped: 10 bytes of 16-bit stereo, at 4 bytes a frame, make
            // 2 frames.
            std::size_t frames = length / (static_cast<std::size_t>(width) * format.channels);
            WavClip clip;
            clip.sampleRate = format.rate;
            clip.channels = std::min(format.channels, 2);
            clip.samples.reserve(frames * clip.channels);
            for (std::size_t i = 0; i < frames; ++i) {
                // The stride spans all the file's channels, though at most the first two are kept.
                const std::uint8_t* frame = bytes.data() + body + i * width * format.channels;
                for (int c = 0; c < clip.channels; ++c) {
                    clip.samples.push_back(sampleAt(frame + c * width, format));
                }
            }
            return clip;
        }
        // An odd-sized chunk is followed by a pad byte: a body at 20 with size 5 puts the next
        // chunk at 26.
        at = body + size + (size & 1u);
    }
    error = haveFormat ? "no data chunk" : "no format chunk";
    return std::nullopt;
}

}  // namespace pw
