#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace pw {

// The bytes of a file, or nothing when it cannot be read.
std::optional<std::vector<std::uint8_t>> readFileBytes(const std::filesystem::path& file);

}  // namespace pw
