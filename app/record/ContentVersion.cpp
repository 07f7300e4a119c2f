/*
 * Folds the files below the asset roots into one 64-bit hash and returns it as text. For each
 * root, filesBelow lists the relative paths in a fixed order, then each path and its file's bytes
 * go into a single running Digest. The order of the add calls is part of the result, so changing
 * it changes every version.
 */
#include "app/record/ContentVersion.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/assets/Resources.h"

namespace pw {
namespace {

namespace fs = std::filesystem;

// 64-bit FNV-1a.
class Digest {
  public:
    void add(const char* bytes, std::size_t size) {
        for (std::size_t i = 0; i < size; ++i) {
            value_ ^= static_cast<unsigned char>(bytes[i]);
            value_ *= 0x100000001b3ULL;
        }
    }
    // The size + 1 takes in the closing NUL, which keeps neighbouring texts apart: "ab" then "c"
    // hashes differently from "a" then "bc".
    void add(const std::string& text) { add(text.data(), text.size() + 1); }
    std::uint64_t value() const { return value_; }

  private:
    std::uint64_t value_ = 0xcbf29ce484222325ULL;
};

std::vector<std::string> filesBelow(const fs::path& root) {
    std::vector<std::string> files;
    std::error_code error;
    for (fs::recursive_directory_iterator it(root, error), end; !error && it != end;
         it.increment(error)) {
        if (it->is_regular_file(error))
            files.push_back(it->path().lexically_relative(root).generic_string());
    }
    // Directory iteration has no specified order; without the sort, equal trees could hash
    // differently.
    std::sort(files.begin(), files.end());
    return files;
}

void addFile(Digest& digest, const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::array<char, 1 << 16> buffer;
    // The last, partial block makes read fail, yet gcount still holds its bytes, so both are
    // tested.
    while (in.read(buffer.data(), buffer.size()) || in.gcount() > 0) {
        digest.add(buffer.data(), static_cast<std::size_t>(in.gcount()));
    }
}

}  // namespace

std::string contentVersion(const Resources& resources) {
    Digest digest;
    const fs::path generated = fs::path(PW_GENERATED_DIR).lexically_normal();
    for (const fs::path& root : resources.roots()) {
        if (root.lexically_normal() == generated) continue;
        digest.add("root");
        for (const std::string& file : filesBelow(root)) {
            digest.add(file);
            addFile(digest, root / file);
        }
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out = "fnv64:";
    // From the top four bits down, leading zeros kept: always 16 digits.
    for (int shift = 60; shift >= 0; shift -= 4) out += kHex[(digest.value() >> shift) & 0xf];
    return out;
}

}  // namespace pw
