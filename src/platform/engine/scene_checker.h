#pragma once
// The scene checker: every fault a scene file has that can be seen before the game runs.
// Loader faults (syntax, unknown component or field, wrong type, dangling reference, missing
// include) and every object name, tag and scene name that a component declares it will look
// up (its Lookups) and the scene or the scene list lacks.

#include <string>
#include <vector>

#include "platform/engine/component_type.h"
#include "platform/engine/scene_loader.h"

namespace sh {

std::vector<SceneError> checkSceneFile(const std::string& path, const ComponentRegistry& registry,
                                       const std::vector<std::string>& sceneNames);

}  // namespace sh
