#include "platform/engine/scene_checker.h"

#include <algorithm>
#include <set>
#include <unordered_map>

namespace sh {

std::vector<SceneError> checkSceneFile(const std::string& path, const ComponentRegistry& registry,
                                       const std::vector<std::string>& sceneNames) {
    SceneLoadResult loaded = parseSceneFile(path, registry);
    if (!loaded.scene) return std::move(loaded.errors);
    const SceneDesc& scene = *loaded.scene;

    std::unordered_map<std::string, std::vector<const ObjectDesc*>> byName;
    std::set<std::string> tags;
    forEachObject(scene, [&](const ObjectDesc& o) {
        byName[o.name].push_back(&o);
        tags.insert(o.tag);
    });
    const auto hasComponent = [&](const ObjectDesc& o, const std::string& typeName) {
        const ComponentType* t = registry.find(typeName);
        return std::any_of(o.components.begin(), o.components.end(), [&](const ComponentDesc& c) {
            return t ? t->matches(*c.probe) : c.type->name == typeName;
        });
    };

    std::vector<SceneError> faults;
    std::set<std::string> reported;  // one report per need, however many components share it
    forEachObject(scene, [&](const ObjectDesc& o) {
        for (const auto& c : o.components) {
            const Lookups& need = c.type->lookups;
            const std::string who = c.type->name + " looks up ";
            const auto report = [&](const std::string& what) {
                if (reported.insert(what).second) faults.push_back({o.file, o.path, who + what});
            };
            for (const auto& n : need.objects) {
                const auto it = byName.find(n.name);
                if (it == byName.end()) {
                    report("object '" + n.name + "', which the scene lacks");
                } else if (!n.component.empty() &&
                           std::none_of(it->second.begin(), it->second.end(),
                                        [&](const ObjectDesc* d) { return hasComponent(*d, n.component); })) {
                    report("object '" + n.name + "' with a " + n.component + ", which it lacks");
                }
            }
            for (const auto& t : need.tags)
                if (!tags.contains(t)) report("tag '" + t + "', which no object of the scene has");
            for (const auto& s : need.scenes)
                if (std::find(sceneNames.begin(), sceneNames.end(), s) == sceneNames.end())
                    report("scene '" + s + "', which the scene list lacks");
        }
    });
    return faults;
}

}  // namespace sh
