/*
 * Builds a sprite recipe from the caller's name and drawing function plus a width and height read
 * from a JSON file; the reading and its checks happen when the recipe is made, before anything is
 * drawn.
 */
#include "tools/content/SpriteRecipe.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace pw::content {
namespace {

constexpr int kLargestSide = 4096;

int side(const nlohmann::json& size, const char* key, const std::filesystem::path& file) {
    auto it = size.find(key);
    if (it == size.end() || !it->is_number_integer() || it->get<int>() < 1 ||
        it->get<int>() > kLargestSide) {
        throw std::runtime_error(file.string() + ": '" + key + "' is not a size from 1 to " +
                                 std::to_string(kLargestSide));
    }
    return it->get<int>();
}

}  // namespace

SpriteRecipe sizedBySource(const std::filesystem::path& assets, std::string name,
                           std::function<void(Picture&)> draw) {
    std::filesystem::path file = assets / "resources" / "Sprites" / (name + ".json");
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(file.string() + ": cannot be read");
    // Exceptions are off here, so malformed text yields a discarded value, which is no object and
    // meets the error below.
    nlohmann::json size = nlohmann::json::parse(in, nullptr, false);
    if (!size.is_object()) throw std::runtime_error(file.string() + ": not a JSON object");
    return {std::move(name), side(size, "width", file), side(size, "height", file),
            std::move(draw)};
}

}  // namespace pw::content
