/*
 * One engine-wide reference decides which copy stays: the first to wake stores itself there, and a
 * later one finds it taken and destroys its own object.
 */
#include "flow/bg_sound_controller.h"

#include "platform/engine/engine.h"

namespace game {

namespace {

struct MusicKeeper : sh::EngineService {
    sh::CompRef<BgSoundController> instance;
};

}  // namespace

sh::CompRef<BgSoundController> BgSoundController::instance(sh::Engine& engine) {
    return engine.service<MusicKeeper>().instance;
}

void BgSoundController::awake() {
    MusicKeeper& keeper = engine().service<MusicKeeper>();
    if (keeper.instance && keeper.instance.get() != this) {
        object().destroyImmediate();
        return;
    }
    // Reached only while no other copy holds the place.
    keeper.instance = this;
    object().keepAcrossLoads();
}

}  // namespace game
