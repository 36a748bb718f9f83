/*
 * Maps asset names to file paths, after checking that each name is a plain relative path.
 */
#include "platform/engine/assets.h"

#include <filesystem>

namespace sh {

namespace fs = std::filesystem;

bool isSafeAssetName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) return false;
    // A trailing slash yields an empty last part, so "ui/" is refused too.
    for (const auto& part : fs::path(name))
        if (part == ".." || part == "." || part.empty()) return false;
    return name.find('\0') == std::string::npos;
}

std::string Assets::spriteFile(const std::string& name) const {
    return isSafeAssetName(name) ? spritesDir() + "/" + name + ".svg" : "";
}

std::string Assets::soundFile(const std::string& name, const std::string& language) const {
    if (!isSafeAssetName(name)) return "";
    // The empty string stands for the sounds folder itself. For "de" the order is de/x.wav,
    // de/x.ogg, x.wav, x.ogg; a language that is not one plain folder name is passed over.
    for (const std::string& folder : {language, std::string()}) {
        if (!folder.empty() && (!isSafeAssetName(folder) || folder.find('/') != std::string::npos))
            continue;
        const std::string base = soundsDir() + "/" + (folder.empty() ? "" : folder + "/") + name;
        for (const char* ext : {".wav", ".ogg"}) {
            std::string path = base + ext;
            std::error_code ec;
            if (fs::is_regular_file(path, ec)) return path;
        }
    }
    return "";
}

}  // namespace sh
