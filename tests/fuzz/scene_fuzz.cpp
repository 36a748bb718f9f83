// Scene text with every game component registered, so component fields are read too. The file
// name sits in the game's scene folder, so includes of the real fragments resolve.

#include <cstddef>
#include <cstdint>
#include <string>

#include "app/components.h"
#include "platform/engine/scene_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const sh::ComponentRegistry registry = [] {
        sh::ComponentRegistry r;
        app::registerAllComponents(r);
        return r;
    }();
    const std::string text(reinterpret_cast<const char*>(data), size);
    sh::parseSceneText(text, SPARKLE_ASSETS_DIR "/scenes/fuzz.json", registry);
    return 0;
}
