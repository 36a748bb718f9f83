/*
 * Flattens a request into one log line, keywords in the order added and extras sorted by key, as
 * the map keeps them.
 */
#include "platform/ads/ad_request.h"

namespace sh {

std::string describe(const AdRequest& request) {
    std::string out = "keywords=[";
    // The comma goes before all but the first, so an empty list gives "[]".
    for (size_t i = 0; i < request.keywords.size(); ++i)
        out += (i ? "," : "") + request.keywords[i];
    out += "] extras={";
    bool first = true;
    for (const auto& [key, value] : request.extras) {
        out += (first ? "" : ",") + key + "=" + value;
        first = false;
    }
    out += "} childDirected=";
    out += request.childDirected ? "yes" : "no";
    out += " maxContentRating=";
    out += request.maxContentRating == AdContentRating::General ? "G" : "unspecified";
    return out;
}

}  // namespace sh
