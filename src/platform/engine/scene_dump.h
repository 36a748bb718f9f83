#pragma once
// Writes live objects back out in the scene-file format, with every declared field's current
// value: for debugging a running scene (`--dump`) and for checking that a file round-trips.

#include <nlohmann/json.hpp>

#include "platform/engine/object_ref.h"

namespace sh {

class Engine;

nlohmann::json dumpObject(ObjectRef object);
nlohmann::json dumpScene(Engine& engine);

}  // namespace sh
