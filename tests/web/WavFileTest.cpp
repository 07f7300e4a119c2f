/*
 * Tests the WAV parser on files built in memory. The small helpers append numbers and chunk names
 * to a byte vector, and wav() joins them into a whole file with chosen header fields. One test
 * reads a valid file back; the other feeds in broken ones and compares the exact error text.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/web/WavFile.h"

namespace pw {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Appends the lowest size bytes of v, lowest byte first, as WAV stores numbers: 22050 is 0x5622,
// so four bytes give 22 56 00 00 in hex.
void put(Bytes& b, std::uint32_t v, int size) {
    for (int i = 0; i < size; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void tag(Bytes& b, const char* t) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(t[i]));
}

// A WAV file: RIFF header, a format chunk, an odd-sized chunk to skip, then the samples.
Bytes wav(int format, int channels, int rate, int bits, const Bytes& samples) {
    Bytes b;
    tag(b, "RIFF");
    // The RIFF size is left at 0, so the parser must find its way by the chunk sizes alone.
    put(b, 0, 4);
    tag(b, "WAVE");
    tag(b, "fmt ");
    put(b, 16, 4);
    put(b, static_cast<std::uint32_t>(format), 2);
    put(b, static_cast<std::uint32_t>(channels), 2);
    put(b, static_cast<std::uint32_t>(rate), 4);
    // Bytes per second: 22050 * 2 * 16 / 8 = 88200 for the stereo case below.
    put(b, static_cast<std::uint32_t>(rate * channels * bits / 8), 4);
    put(b, static_cast<std::uint32_t>(channels * bits / 8), 2);
    put(b, static_cast<std::uint32_t>(bits), 2);
    tag(b, "LIST");
    // The chunk declares 3 bytes but takes up 4. A reader that skips only 3 lands on the padding
    // and misses the data chunk.
    put(b, 3, 4);
    put(b, 0x030201, 4);  // three bytes, padded to an even size
    tag(b, "data");
    put(b, static_cast<std::uint32_t>(samples.size()), 4);
    for (std::uint8_t v : samples) b.push_back(v);
    return b;
}

TEST(WavFile, ReadsPcmSamplesPastOtherChunks) {
    WavSound s = parseWav(wav(1, 2, 22050, 16, {1, 0, 2, 0, 3, 0, 4, 0}));
    EXPECT_EQ(s.channels, 2);
    EXPECT_EQ(s.sampleRate, 22050);
    EXPECT_EQ(s.bitsPerSample, 16);
    EXPECT_EQ(s.samples, (Bytes{1, 0, 2, 0, 3, 0, 4, 0}));
}

TEST(WavFile, SaysWhatIsWrongWithABadFile) {
    Bytes good = wav(1, 1, 8000, 8, {128, 129});
    // The data chunk still declares 2 bytes, but only one is left.
    Bytes truncated(good.begin(), good.end() - 1);
    // Keeps 12 bytes of RIFF header and 8 + 16 of format chunk, 36 in all, so the file ends
    // cleanly before any samples.
    Bytes noData(good.begin(), good.begin() + 36);
    struct Case {
        Bytes bytes;
        const char* error;
    };
    Bytes notWav;
    tag(notWav, "nope");
    for (const Case& c :
         {Case{notWav, "not a WAV file"},
          Case{wav(3, 1, 8000, 32, {0, 0, 0, 0}), "not PCM samples"},
          Case{wav(1, 6, 8000, 16, {}), "not mono or stereo"},
          Case{wav(1, 1, 8000, 24, {0, 0, 0}), "not 8- or 16-bit samples"},
          Case{wav(1, 1, 0, 8, {0}), "no sample rate"},
          Case{truncated, "a chunk runs past the file's end"}, Case{noData, "no data chunk"}}) {
        try {
            parseWav(c.bytes);
            ADD_FAILURE() << "no error, expected: " << c.error;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), c.error);
        }
    }
}

}  // namespace
}  // namespace pw
