/*
 * Builds the table of files once, then makes each under `out`, with pictures as PNG by default.
 */
#include "tools/content/Generate.h"

namespace pw::content {

void generateContent(const std::filesystem::path& assets, const std::filesystem::path& out,
                     std::uint64_t seed) {
    ContentFiles files(assets, seed);
    for (const std::string& name : files.names()) files.make(name, out);
}

}  // namespace pw::content
