#pragma once
// Whether this run shows ads at all: the grown-ups decide. The settings files or the command line
// allow them or not (`allowed`, set by the front end before the first scene), and the switch in
// the grown-ups' corner can switch allowed ads off, kept in the settings store under "AdsOff".
// With ads off the ad service asks the SDK for nothing: no initialisation, no request, no show.

#include "platform/engine/engine.h"

namespace game {

struct AdChoice : sh::EngineService {
    bool allowed = true;
};

bool adsOn(sh::Engine& engine);
// The corner's switch; switching on does nothing where the settings do not allow ads.
void switchAds(sh::Engine& engine, bool on);

}  // namespace game
