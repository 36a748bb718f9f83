#pragma once
// Where the game's asset files are. Sprites and sounds are named by their path under their folder,
// without the extension: the sprite "ui/play" is sprites/ui/play.svg.

#include <string>

#include "platform/engine/engine.h"

namespace sh {

class Assets : public EngineService {
  public:
    void setRoot(std::string root) { root_ = std::move(root); }
    const std::string& root() const { return root_; }
    std::string spritesDir() const { return root_ + "/sprites"; }
    std::string soundsDir() const { return root_ + "/sounds"; }
    // The SVG file of a sprite name; "" for names that could leave the sprites folder.
    std::string spriteFile(const std::string& name) const;
    // The WAV or OGG file of a clip name, whichever exists (WAV first); "" when neither does.
    // With a language, its folder (sounds/de/) is searched first: the voices live there.
    std::string soundFile(const std::string& name, const std::string& language = "") const;

  private:
    std::string root_ = ".";
};

// Asset names are relative paths of plain parts: no "..", no absolute paths, no backslashes.
bool isSafeAssetName(const std::string& name);

}  // namespace sh
