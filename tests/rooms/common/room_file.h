#pragma once
// A room as the game loads it: its own scene file from assets/scenes, changed first where a test
// needs a fault, so that a room is described once, by its scene.

#include <fstream>
#include <functional>
#include <initializer_list>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "effects/pulse_effect.h"
#include "mechanics/sprite_button.h"
#include "platform/engine/box_collider.h"
#include "platform/engine/scene_loader.h"
#include "rooms/common/room_engine.h"

namespace game::test {

class RoomFile : public RoomEngine {
  protected:
    using Change = std::function<void(nlohmann::json& scene)>;

    // Loads the scene `name`, after `change` where given; false when the scene cannot be built.
    bool load(const std::string& name, const Change& change = {}) {
        const std::string path = std::string(SPARKLE_ASSETS_DIR) + "/scenes/" + name + ".json";
        std::ifstream in(path);
        nlohmann::json scene = nlohmann::json::parse(in, nullptr, false);
        if (scene.is_discarded()) return false;
        if (change) change(scene);
        auto parsed = sh::parseSceneText(scene.dump(), path, registry());
        for (const auto& e : parsed.errors) ADD_FAILURE() << e.text();
        if (!parsed.scene) return false;
        std::shared_ptr<sh::SceneDesc> desc = std::move(parsed.scene);
        engine.registerScene(
            {.name = name, .build = [desc](sh::Engine& e) { sh::instantiateScene(e, *desc); }});
        return engine.loadSceneNow(name);
    }

    // Loads the scene `name` (after `change`), lets the room start and gives its controller, the
    // `Room` on the object of the same name; nullptr, with a test failure, when there is none.
    template <class Room>
    Room* startRoom(const std::string& name, const Change& change = {}) {
        if (!load(name, change)) return nullptr;
        step();
        Room* room = engine.find(name).getComponent<Room>();
        if (!room) ADD_FAILURE() << "the scene has no controller on '" << name << "'";
        return room;
    }
    // A task button a finger can press: live, its collider on.
    static bool usable(const sh::CompRef<SpriteButton>& b) {
        const SpriteButton* button = b.get();
        return button && button->enabled() &&
               button->object().getComponent<sh::BoxCollider>()->enabled();
    }

    // The first object named `name` anywhere in the scene text; a test failure when there is none.
    static nlohmann::json& objectIn(nlohmann::json& scene, const std::string& name) {
        if (nlohmann::json* found = find(scene["objects"], name)) return *found;
        ADD_FAILURE() << "the scene has no object '" << name << "'";
        static nlohmann::json none;
        return none = nlohmann::json::object();
    }
    // Takes the object `name` and its children out of the scene text.
    static void removeFrom(nlohmann::json& scene, const std::string& name) {
        if (!erase(scene["objects"], name)) ADD_FAILURE() << "no object '" << name << "'";
    }
    // The component of type `type` on the object named `name`, in the scene text.
    static nlohmann::json& componentIn(nlohmann::json& scene, const std::string& name,
                                       const std::string& type) {
        for (auto& c : objectIn(scene, name)["components"])
            if (c.value("type", "") == type) return c;
        ADD_FAILURE() << "'" << name << "' has no " << type;
        static nlohmann::json none;
        return none = nlohmann::json::object();
    }

    // The task buttons of the room component `room` (on the object of that name) in `Buttons`
    // order after the hidden entry 0, each numbered by its place, as a change to the scene text.
    static Change buttonsInOrder(const std::string& room, std::vector<std::string> names) {
        return [room, names](nlohmann::json& scene) {
            nlohmann::json list = {"ui/hiddenButton"};
            for (size_t i = 0; i < names.size(); ++i) {
                list.push_back("ui/" + names[i]);
                componentIn(scene, names[i], "SpriteButton")["ObjectNumber"] = i + 1;
            }
            componentIn(scene, room, room)["Buttons"] = list;
        };
    }
    // Each part found by its name in the loaded scene; a test failure for one that is missing.
    void findParts(std::initializer_list<std::pair<sh::ObjectRef*, const char*>> parts) {
        for (auto [part, name] : parts) {
            *part = engine.find(name);
            EXPECT_TRUE(*part) << "the scene has no '" << name << "'";
        }
    }

  private:
    static nlohmann::json* find(nlohmann::json& objects, const std::string& name) {
        for (auto& o : objects) {
            if (o.value("name", "") == name) return &o;
            if (o.contains("children"))
                if (nlohmann::json* found = find(o["children"], name)) return found;
        }
        return nullptr;
    }
    static bool erase(nlohmann::json& objects, const std::string& name) {
        for (auto it = objects.begin(); it != objects.end(); ++it) {
            if (it->value("name", "") == name) {
                objects.erase(it);
                return true;
            }
            if (it->contains("children") && erase((*it)["children"], name)) return true;
        }
        return false;
    }
};

}  // namespace game::test
