/*
 * Shows the banner on start; a tapped button's number goes into the shared GameManager before
 * scene 2 is requested.
 */
#include "flow/room_selection.h"

#include "ads/mob_ads_network.h"
#include "flow/game_manager.h"

namespace game {

void RoomSelection::start() {
    MobAdsNetwork::instance(engine()).with([](MobAdsNetwork& ads) { ads.showBanner(); });
}

void RoomSelection::sel(int32_t num) {
    GameManager::instance(engine()).selectionButtons = num;
    engine().loadScene(2);
}

}  // namespace game
