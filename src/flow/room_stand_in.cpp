/*
 * Hides the banner on entry; next() returns to scene 1, the room selection.
 */
#include "flow/room_stand_in.h"

#include "ads/mob_ads_network.h"
#include "platform/engine/engine.h"

namespace game {

void RoomStandIn::start() {
    MobAdsNetwork::instance(engine()).with([](MobAdsNetwork& ads) { ads.HideBanner(); }, "HideBanner");
}

void RoomStandIn::next() { engine().loadScene(1); }

}  // namespace game
