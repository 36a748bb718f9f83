/*
 * Shows the banner at start; sel() stores its number in GameManager before loading scene 2.
 */
#include "flow/sel.h"

#include "ads/mob_ads_network.h"
#include "flow/game_manager.h"

namespace game {

void Sel::start() {
    MobAdsNetwork::instance(engine()).with([](MobAdsNetwork& ads) { ads.showBanner(); });
}

void Sel::sel(int32_t num) {
    GameManager::Instance(engine()).selectionButtons = num;
    engine().loadScene(2);
}

}  // namespace game
