#include "flow/loading_screen.h"

#include "ads/ad_choice.h"
#include "ads/mob_ads_network.h"
#include "flow/game_manager.h"
#include "flow/room_list.h"
#include "platform/engine/app_services.h"

namespace game {

namespace {

struct LoadingState : sh::EngineService {
    int32_t adCount = 0;
};

constexpr double kWaitSeconds = 3;

}  // namespace

int32_t LoadingScreen::adCount(sh::Engine& engine) {
    return engine.service<LoadingState>().adCount;
}

void LoadingScreen::start() {
    // The picture that leaves room for an ad only where one may come.
    const bool online = engine().app().reachability() != sh::Reachability::NotReachable;
    (online && adsOn(engine()) ? loadingad : loading).setActive(true);
    MobAdsNetwork::instance(engine()).with([](MobAdsNetwork& ads) { ads.showBanner(); });
    invoke("LoadScene", kWaitSeconds);
}

void LoadingScreen::waitOver() {
    engine().log().print("show next button");
    // Every pass asks for an interstitial; the counter only says when it starts again.
    int32_t& count = engine().service<LoadingState>().adCount;
    count = count + 1 >= 4 ? 0 : count + 1;
    MobAdsNetwork::instance(engine()).with([](MobAdsNetwork& ads) {
        ads.showInterstitial();
        ads.loadInterstitial();
        ads.hideBanner();
    });
    nextButton.setActive(true);
}

void LoadingScreen::next() {
    if (const Room* room = roomNumbered(engine(), GameManager::instance(engine()).selectionButtons))
        engine().loadScene(room->scene);
}

}  // namespace game
