/*
 * Maps between sprite names, ids and asset strings, and loads collections from disk on demand.
 * find() tries the known collections, then the known failures, and only then lists the folder;
 * what it finds goes through define(), so folder and code collections share one map.
 */
#include "platform/sprites/sprite_collection.h"

#include <algorithm>
#include <filesystem>

#include "platform/engine/assets.h"

namespace sh {

namespace fs = std::filesystem;

int SpriteCollection::idOf(std::string_view spriteName) const {
    const auto it = std::find(names.begin(), names.end(), spriteName);
    return it == names.end() ? -1 : int(it - names.begin());
}

std::string SpriteCollection::assetOf(int id) const {
    if (id < 0 || id >= int(names.size())) return "";
    return name + "/" + names[size_t(id)];
}

void SpriteCollections::define(std::string name, std::vector<std::string> spriteNames) {
    SpriteCollection c{name, std::move(spriteNames)};
    byName_.insert_or_assign(std::move(name), std::move(c));
}

const SpriteCollection* SpriteCollections::find(const std::string& name) {
    if (const auto it = byName_.find(name); it != byName_.end()) return &it->second;
    // Checked after byName_, so a collection defined in code after a failed lookup is still found.
    if (missing_.contains(name)) return nullptr;
    const std::string dir = engine_.service<Assets>().spritesDir() + "/" + name;
    std::vector<std::string> names;
    std::error_code ec;
    if (isSafeAssetName(name) && fs::is_directory(dir, ec)) {
        for (const auto& e : fs::directory_iterator(dir, ec))
            if (e.is_regular_file() && e.path().extension() == ".svg")
                names.push_back(e.path().stem().string());
        // Directory order is unspecified and ids are positions, so sorting keeps them repeatable.
        // Adding a file can shift the ids after it.
        std::sort(names.begin(), names.end());
    }
    if (names.empty()) {
        engine_.log().error("sprite collection '" + name + "' not found: no SVG files in " + dir);
        missing_.insert(name);  // logged once
        return nullptr;
    }
    define(name, std::move(names));
    // Map entries stay put, so this pointer survives later defines; redefining the same name
    // changes what it points to.
    return &byName_.at(name);
}

}  // namespace sh
