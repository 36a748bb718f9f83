#pragma once
// The scene checker: every fault a scene file has that can be seen before the game runs.
// Loader faults (syntax, nesting, unknown component or field, wrong type, dangling reference,
// missing include) and every need a component declares (its Lookups) that the scene, the scene
// list or the assets do not meet: objects, tags and scenes looked up by name, scenes by index,
// handlers called by name, sprite and sound files, the main camera. It also reports names that
// several objects share where a look-up or a reference needs one, and a "scene" value that is
// not the file's name.

#include <string>
#include <vector>

#include "platform/engine/component_type.h"
#include "platform/engine/scene_loader.h"

namespace sh {

struct CheckContext {
    const ComponentRegistry& registry;
    std::vector<std::string> sceneNames;  // the scene list, in index order
    std::string assetsRoot;               // where sprites/ and sounds/ are; "" skips the files
    std::vector<std::string> languages;   // the voices' folders (sounds/de/); every one must do
};

std::vector<SceneError> checkSceneFile(const std::string& path, const CheckContext& context);

}  // namespace sh
