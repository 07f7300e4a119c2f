#pragma once
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// The native build's generated root, and a file's bytes.
namespace pw::test {

inline const std::filesystem::path kGenerated = PW_GENERATED_DIR;

inline std::string slurp(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace pw::test
