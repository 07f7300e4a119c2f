// Feeds arbitrary bytes to the ad data reader: bad JSON and bad assets must end in their
// errors, never in a crash.
#include <cstddef>
#include <cstdint>

#include "ads/model/AdDataReader.h"
#include "engine/assets/AssetError.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        pw::Json j = pw::Json::parse(data, data + size);
        pw::ReadContext ctx;
        ctx.file = "fuzz.json";
        auto ad = pw::readAdData(j, ctx);
        pw::IdentityHashes hashes;
        hashes.reserve(ad->param);
        ad->onLoaded(hashes);
    } catch (const pw::AssetError&) {
    } catch (const pw::Json::exception&) {
    }
    return 0;
}
