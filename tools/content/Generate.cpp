#include "tools/content/Generate.h"

#include <fstream>
#include <stdexcept>

#include "tools/content/Course.h"
#include "tools/content/Hud.h"
#include "tools/content/LevelScene.h"
#include "tools/content/Sounds.h"
#include "tools/content/Sprites.h"
#include "tools/content/Textures.h"

namespace pw::content {
namespace {

Json readTemplate(const std::filesystem::path& assets, const std::string& resource) {
    std::filesystem::path file = assets / "resources" / (resource + ".json");
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(file.string() + ": cannot be read");
    try {
        return Json::parse(in);
    } catch (const Json::parse_error& e) {
        throw std::runtime_error(file.string() + ": not valid JSON: " + e.what());
    }
}

}  // namespace

void generateContent(const std::filesystem::path& assets, const std::filesystem::path& out,
                     std::uint64_t seed) {
    Json racer = readTemplate(assets, "Level/Racer");
    for (int level = 1; level <= kLevels; ++level) {
        Course course = layoutCourse(levelParams(level, seed));
        writeJson(out / "scenes" / (levelSceneName(level) + ".json"), levelScene(course, racer));
    }
    writeJson(out / "resources" / "HUD.json", hudTemplate());
    writeTextures(out);
    writeSprites(out, assets);
    writeSounds(out);
}

}  // namespace pw::content
