#pragma once
// Scene files: JSON descriptions of objects, read in two steps. parseSceneFile reads and checks a
// file (and the fragments it includes) without touching any engine; instantiateScene builds the
// checked description into an engine. A faulty file never reaches the second step.
//
// Format (docs/scene-format.md has the whole of it):
//   {"scene": "MainMenu",
//    "objects": [
//      {"name": "playButton", "tag": "Untagged", "active": true,
//       "position": [x, y, z], "rotation": [x, y, z], "scale": [x, y, z],
//       "components": [{"type": "SpriteButton", "enabled": true, "TouchUp": "play",
//                       "targetObject": "MainMenu"}],
//       "children": [ ... ]},
//      {"include": "shared/praise.json"}]}
// References are object paths from the scene's roots ("Canvas/playButton").

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/engine/component_type.h"
#include "platform/engine/math.h"

namespace sh {

class Engine;

// A scene file or fragment nests at most this many levels of JSON lists and objects (an object
// in a "children" list takes two); fragments are included at most this many deep.
inline constexpr int kMaxSceneNesting = 64;
inline constexpr int kMaxIncludeDepth = 8;
// Our scenes are tens of kilobytes; a file past this is refused before it is read.
inline constexpr size_t kMaxSceneFile = 16 << 20;

struct SceneError {
    std::string file;
    std::string objectPath;  // "" for faults of the file as a whole
    std::string message;
    std::string text() const;
};

struct ComponentDesc {
    const ComponentType* type = nullptr;
    bool enabled = true;
    nlohmann::json fields;
    std::unique_ptr<Component> probe;  // a default instance, to check fields and references
};

struct ObjectDesc {
    std::string name;
    std::string tag = "Untagged";
    bool active = true;
    Vec3 position, rotation, scale{1, 1, 1};
    std::vector<ComponentDesc> components;
    std::vector<ObjectDesc> children;
    std::string path;  // from the scene's roots
    std::string file;  // the file it was written in
};

struct SceneDesc {
    std::string name;
    std::vector<ObjectDesc> roots;
    std::vector<std::string> files;  // the scene file and every fragment it included
};

struct SceneLoadResult {
    std::unique_ptr<SceneDesc> scene;  // set only when there are no errors
    std::vector<SceneError> errors;
};

SceneLoadResult parseSceneFile(const std::string& path, const ComponentRegistry& registry);
SceneLoadResult parseSceneText(const std::string& text, const std::string& fileName,
                               const ComponentRegistry& registry);

// Builds the objects under the engine's roots; they wake (awake, onEnable) once all are built.
void instantiateScene(Engine& engine, const SceneDesc& scene);

// The object at a path from the scene's roots ("room/lamp"); the first of equal paths.
const ObjectDesc* findObject(const SceneDesc& scene, const std::string& path);

// Every object of the description, depth first.
void forEachObject(const SceneDesc& scene, const std::function<void(const ObjectDesc&)>& fn);

}  // namespace sh
