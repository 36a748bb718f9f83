/*
 * Checks a requested screenshot name and joins it to the folder, or returns "" with the reason in
 * `why`.
 */
#include "platform/engine/screenshot_paths.h"

#include "platform/engine/assets.h"

namespace sh {

std::string screenshotFile(const std::string& folder, const std::string& requested,
                           std::string& why) {
    // The size test refuses a bare ".png", which has no name before the extension.
    if (!requested.ends_with(".png") || requested.size() <= 4) {
        why = "a screenshot is a .png file";
        return "";
    }
    if (folder.empty()) {
        why = "no --screenshots folder was given";
        return "";
    }
    if (!isSafeAssetName(requested)) {
        why = "a screenshot path is relative and stays inside the screenshot folder (no '..')";
        return "";
    }
    return folder + "/" + requested;
}

}  // namespace sh
