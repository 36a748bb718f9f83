#pragma once
// Boxes drawn over the whole game, in game-view pixels (origin bottom-left, y up), after every
// sprite: the simulated ads' banner and full-screen ads. Sources are asked each drawn frame, so
// what they show is always their current state.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/engine.h"

namespace sh {

struct OverlayBox {
    float x = 0, y = 0, w = 0, h = 0;  // game-view pixels
    Color fill;
    std::string picture;     // drawn over the whole box, above the fill; "" for none
    std::string label;       // drawn centred in the box, "" for none
    float labelHeight = 28;  // game-view pixels
    Color labelColor{0, 0, 0, 1};
};

class ScreenOverlays : public EngineService {
  public:
    using Source = std::function<void(std::vector<OverlayBox>&)>;
    // Adds a source; it appends its boxes, drawn in the order they are appended.
    uint32_t add(Source source) {
        sources_.push_back({nextId_, std::move(source)});
        return nextId_++;
    }
    void remove(uint32_t id) {
        std::erase_if(sources_, [&](const auto& s) { return s.first == id; });
    }
    void collect(std::vector<OverlayBox>& out) const {
        out.clear();
        for (const auto& [_, source] : sources_) source(out);
    }

  private:
    std::vector<std::pair<uint32_t, Source>> sources_;
    uint32_t nextId_ = 1;
};

}  // namespace sh
