#pragma once
// Materials shared by name between sprite renderers: a texture offset per texture property (the
// scrolling background moves "_MainTex"). Changing a shared material changes every renderer that
// names it, until someone sets it back.

#include <map>
#include <string>
#include <unordered_map>

#include "platform/engine/engine.h"

namespace sh {

struct Material {
    std::map<std::string, Vec2> offsets;
    // Texture offset in texture widths and heights; (0, 0) for a property never set.
    Vec2 textureOffset(const std::string& property) const {
        const auto it = offsets.find(property);
        return it == offsets.end() ? Vec2{} : it->second;
    }
    void setTextureOffset(const std::string& property, Vec2 offset) { offsets[property] = offset; }
};

class Materials : public EngineService {
  public:
    // The material of this name, made on first use and kept for the run.
    Material& get(const std::string& name) { return byName_[name]; }

  private:
    std::unordered_map<std::string, Material> byName_;
};

}  // namespace sh
