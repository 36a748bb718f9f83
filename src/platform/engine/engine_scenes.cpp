// The engine's scenes: the scene list, switching by index or name, and building a scene from its
// file through the scene loader. Kept apart from engine.cpp so that the engine's core knows
// nothing of scene files; the loader builds through the engine's public calls.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/engine/engine.h"
#include "platform/engine/scene_loader.h"
#include "platform/engine/short_text.h"

namespace sh {

void Engine::registerScene(SceneInfo scene) {
    scenes_.push_back(std::move(scene));
}

bool Engine::registerScenesFromManifest(const std::string& manifestPath) {
    nlohmann::json doc;  // stays null, and is refused, unless a file is read
    std::error_code ec;
    if (std::filesystem::is_regular_file(manifestPath, ec)) {  // a folder throws on reading
        std::ifstream in(manifestPath);
        doc = nlohmann::json::parse(in, nullptr, false);
    }
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("scenes") ||
        !doc["scenes"].is_array()) {
        log_.error("scene list " + manifestPath + " is unreadable");
        return false;
    }
    const auto dir = std::filesystem::path(manifestPath).parent_path();
    for (const auto& name : doc["scenes"]) {
        if (!name.is_string()) {
            log_.error("scene list " + manifestPath + ": every entry must be a scene name");
            return false;
        }
        const std::string n = name.get<std::string>();
        registerScene({n, (dir / (n + ".json")).string(), {}});
    }
    return true;
}

void Engine::loadScene(int index) {
    if (index < 0 || size_t(index) >= scenes_.size()) {
        log_.error("scene fault: there is no scene " + std::to_string(index));
        return;
    }
    pendingScene_ = scenes_[size_t(index)].name;
}

void Engine::loadScene(std::string_view name) {
    const auto it = std::find_if(scenes_.begin(), scenes_.end(),
                                 [&](const SceneInfo& s) { return s.name == name; });
    if (it == scenes_.end()) {
        log_.error("scene fault: there is no scene named '" + shortText(name) + "'");
        return;
    }
    pendingScene_ = it->name;
}

int Engine::activeSceneIndex() const {
    for (size_t i = 0; i < scenes_.size(); ++i)
        if (scenes_[i].name == activeScene_) return int(i);
    return -1;
}

bool Engine::loadSceneNow(std::string_view name) {
    const auto it = std::find_if(scenes_.begin(), scenes_.end(),
                                 [&](const SceneInfo& s) { return s.name == name; });
    if (it == scenes_.end()) {
        log_.error("scene fault: there is no scene named '" + shortText(name) + "'");
        return false;
    }
    const SceneInfo info = *it;
    const bool ok = buildScene(info);
    flushDestroyed();
    return ok;
}

void Engine::switchScene() {
    if (!pendingScene_ || (sceneGate_ && !sceneGate_(*pendingScene_))) return;
    const std::string name = *pendingScene_;
    pendingScene_.reset();
    loadSceneNow(name);
}

bool Engine::buildScene(const SceneInfo& scene) {
    if (scene.build) {
        unloadScene();
        activeScene_ = scene.name;
        SilentBuild silent(*this);
        scene.build(*this);
        return true;
    }
    // A faulty file is reported whole and leaves the current scene running.
    SceneLoadResult parsed = parseSceneFile(scene.file, *registry_);
    if (!parsed.errors.empty()) {
        for (const auto& e : parsed.errors) log_.error(e.text());
        log_.error("scene '" + scene.name + "' was not started");
        return false;
    }
    unloadScene();
    activeScene_ = scene.name;
    instantiateScene(*this, *parsed.scene);
    return true;
}

}  // namespace sh
