// Feeds arbitrary bytes to the ad data reader as an asset file is read: bad JSON and bad assets
// must end in their errors, never in a crash or another exception; JSON the reader accepts must
// read as the JSON library reads it.
#include <cstddef>
#include <cstdint>

#include "ads/model/AdDataReader.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/JsonInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    std::optional<pw::Json> j = pw::parseJson(text, error);
    if (!j) return 0;
    // The policy's reader builds what the library's own reader builds.
    if (*j != pw::Json::parse(text)) __builtin_trap();
    try {
        pw::ReadContext ctx;
        ctx.file = "fuzz.json";
        auto ad = pw::readAdData(*j, ctx);
        pw::IdentityHashes hashes;
        hashes.reserve(ad->param);
        ad->onLoaded(hashes);
    } catch (const pw::AssetError&) {
    }
    return 0;
}
