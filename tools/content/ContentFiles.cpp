/*
 * Keeps a table from relative path to the function that makes that file. The constructor fills it
 * through add; it reads the level template at once but leaves level layout, painting and sound
 * synthesis to the stored functions. make looks up one path and runs its function, so a single
 * file costs only its own work.
 */
#include "tools/content/ContentFiles.h"

#include <fstream>
#include <memory>
#include <stdexcept>

#include "tools/content/AppIcon.h"
#include "tools/content/Course.h"
#include "tools/content/Hud.h"
#include "tools/content/LevelScene.h"
#include "tools/content/Sounds.h"
#include "tools/content/Sprites.h"
#include "tools/content/Textures.h"

namespace pw::content {
namespace {

namespace fs = std::filesystem;

// The icon sizes a home screen asks a web app for.
constexpr int kIconSides[] = {192, 512};

Json readTemplate(const fs::path& assets, const std::string& resource) {
    fs::path file = assets / "resources" / (resource + ".json");
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(file.string() + ": cannot be read");
    try {
        return Json::parse(in);
    } catch (const Json::parse_error& e) {
        // Rethrown with the path, which the parser cannot know because it sees only a stream.
        throw std::runtime_error(file.string() + ": not valid JSON: " + e.what());
    }
}

void save(const Picture& p, const fs::path& file, PictureFiles format) {
    if (format == PictureFiles::Png) {
        p.savePng(file);
    } else {
        p.saveTga(file);
    }
}

Picture draw(const SpriteRecipe& recipe) {
    Picture p(recipe.width, recipe.height);
    recipe.draw(p);
    return p;
}

}  // namespace

void ContentFiles::add(std::string relative, Maker maker) {
    // Copies the path before the next line moves it away. Paths must be distinct: emplace keeps
    // the first maker, while names_ would list a repeated path twice.
    names_.push_back(relative);
    makers_.emplace(std::move(relative), std::move(maker));
}

ContentFiles::ContentFiles(const fs::path& assets, std::uint64_t seed, PictureFiles pictures) {
    // Parsed once and shared by the level makers, whose pointers keep it alive after the
    // constructor. An unreadable template throws here, before a file is written.
    auto racer = std::make_shared<const Json>(readTemplate(assets, "Level/Racer"));
    for (int level = 1; level <= kLevels; ++level) {
        add("scenes/" + levelSceneName(level) + ".json", [racer, level, seed](const fs::path& f) {
            writeJson(f, levelScene(layoutCourse(levelParams(level, seed)), *racer));
        });
    }
    add("resources/HUD.json", [](const fs::path& f) { writeJson(f, hudTemplate()); });
    const std::string extension = pictures == PictureFiles::Png ? ".png" : ".tga";
    auto addPicture = [&](const std::string& stem, std::function<Picture()> paint) {
        // This function runs after the constructor has returned, so it holds its own paint and
        // pictures; a reference to either would dangle.
        add(stem + extension, [paint = std::move(paint), pictures](const fs::path& f) {
            save(paint(), f, pictures);
        });
    };
    for (TextureRecipe& t : textureRecipes()) addPicture("textures/" + t.name, std::move(t.draw));
    for (const SpriteRecipe& s : hudSprites()) {
        addPicture("textures/sprites/" + s.name, [s] { return draw(s); });
        add("resources/Sprites/" + s.name + ".json", [s](const fs::path& f) {
            writeJson(f, Json{{"width", s.width}, {"height", s.height}});
        });
    }
    for (const SpriteRecipe& s : sdkSprites(assets)) {
        addPicture("textures/sprites/" + s.name, [s] { return draw(s); });
    }
    for (const SoundInfo& s : soundTable()) {
        add("sounds/" + s.name + ".wav",
            [name = s.name](const fs::path& f) { writeWav(f, synthesize(name)); });
    }
    for (int side : kIconSides) {
        // With PNG pictures, side 192 ends up as "icons/icon-192.png".
        SpriteRecipe icon = appIcon(side);
        addPicture("icons/" + icon.name, [icon] { return draw(icon); });
    }
}

bool ContentFiles::make(const std::string& relative, const fs::path& root) const {
    auto it = makers_.find(relative);
    if (it == makers_.end()) return false;
    fs::path file = root / relative;
    // Opening a file for writing does not create its folders, so they must exist before the maker
    // runs.
    fs::create_directories(file.parent_path());
    it->second(file);
    return true;
}

}  // namespace pw::content
