/*
 * Judges the network by the kernel's routing tables, read as text. Each parser looks for a default
 * route whose interface and flags pass usable(), and one such route in either table is enough.
 */
#include "platform/sdl/network_state.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <string>

namespace sh {

namespace {

constexpr unsigned long kRouteUp = 0x1;
constexpr unsigned long kRouteReject = 0x200;

bool usable(const std::string& iface, const std::string& flagsHex) {
    unsigned long flags = 0;
    const char* end = flagsHex.data() + flagsHex.size();
    // The whole text must be hexadecimal. A number too large for the type leaves flags at 0 and so
    // fails the test for an up route below.
    if (std::from_chars(flagsHex.data(), end, flags, 16).ptr != end) return false;
    return iface != "lo" && (flags & kRouteUp) && !(flags & kRouteReject);
}

// "Iface Destination Gateway Flags ..." after one heading line; the default route goes to 0.
bool ipv4Default(std::istream& in) {
    std::string line;
    // Drops the heading line.
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::istringstream f(line);
        std::string iface, destination, gateway, flags;
        if (f >> iface >> destination >> gateway >> flags && destination == "00000000" &&
            usable(iface, flags))
            return true;
    }
    return false;
}

// "destination prefix source prefix next-hop metric refs use flags iface", no heading.
bool ipv6Default(std::istream& in) {
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream f(line);
        std::string destination, prefix, source, sourcePrefix, hop, metric, refs, use, flags, iface;
        // The prefix length matters as well as the address: a narrower route can also start at all
        // zeros. A line short of fields fails the extraction and is passed over.
        if (f >> destination >> prefix >> source >> sourcePrefix >> hop >> metric >> refs >> use >>
                flags >> iface &&
            destination == std::string(32, '0') && prefix == "00" && usable(iface, flags))
            return true;
    }
    return false;
}

}  // namespace

Reachability reachabilityFromRoutes(std::istream& ipv4, std::istream& ipv6) {
    return ipv4Default(ipv4) || ipv6Default(ipv6) ? Reachability::ViaLocalAreaNetwork
                                                  : Reachability::NotReachable;
}

Reachability systemReachability() {
    std::ifstream ipv4("/proc/net/route");
    std::ifstream ipv6("/proc/net/ipv6_route");
    // Only when both files are missing is the network assumed; a single missing one reads as a
    // table without routes.
    if (!ipv4 && !ipv6) return Reachability::ViaLocalAreaNetwork;
    return reachabilityFromRoutes(ipv4, ipv6);
}

}  // namespace sh
