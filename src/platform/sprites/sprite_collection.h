#pragma once
// Named collections of sprites for the sprite toolkit. A sprite's id is its place in its
// collection. A collection is a folder under the sprites folder: "ui" holds the SVG files of
// sprites/ui/, sorted by file name, each named by its file name without ".svg". Collections can
// also be defined in code.

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/engine.h"

namespace sh {

struct SpriteCollection {
    std::string name;
    std::vector<std::string> names;  // by id

    // The id of a sprite name; -1 when the collection has no such sprite.
    int idOf(std::string_view spriteName) const;
    // The sprite asset ("ui/play") of an id; "" for an id outside the collection.
    std::string assetOf(int id) const;
};

class SpriteCollections : public EngineService {
  public:
    explicit SpriteCollections(Engine& engine) : engine_(engine) {}
    // The collection of this name, read from its folder on first use; nullptr (logged once) when
    // there is none.
    const SpriteCollection* find(const std::string& name);
    void define(std::string name, std::vector<std::string> spriteNames);

  private:
    Engine& engine_;
    std::map<std::string, SpriteCollection, std::less<>> byName_;
    std::set<std::string, std::less<>> missing_;
};

}  // namespace sh
