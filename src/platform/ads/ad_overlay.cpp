/*
 * Names the ad kinds for the log; "?" answers a value outside the enum.
 */
#include "platform/ads/ad_overlay.h"

namespace sh {

const char* toString(AdKind kind) {
    switch (kind) {
        case AdKind::Banner:
            return "banner";
        case AdKind::Interstitial:
            return "interstitial";
        case AdKind::Rewarded:
            return "rewarded";
    }
    return "?";
}

}  // namespace sh
