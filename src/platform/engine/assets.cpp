#include "platform/engine/assets.h"

#include <filesystem>

namespace sh {

namespace fs = std::filesystem;

bool isSafeAssetName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) return false;
    for (const auto& part : fs::path(name))
        if (part == ".." || part == "." || part.empty()) return false;
    return name.find('\0') == std::string::npos;
}

std::string Assets::spriteFile(const std::string& name) const {
    return isSafeAssetName(name) ? spritesDir() + "/" + name + ".svg" : "";
}

std::string Assets::soundFile(const std::string& name) const {
    if (!isSafeAssetName(name)) return "";
    for (const char* ext : {".wav", ".ogg"}) {
        std::string path = soundsDir() + "/" + name + ext;
        std::error_code ec;
        if (fs::is_regular_file(path, ec)) return path;
    }
    return "";
}

}  // namespace sh
