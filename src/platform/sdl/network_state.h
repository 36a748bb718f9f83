#pragma once
// The network state a desktop can see: reachable while the system has a default route that is
// up on an interface other than loopback. It cannot tell a phone network from a local one, so a
// reachable network is reported as the local one.

#include <istream>

#include "platform/engine/app_services.h"

namespace sh {

// From the text of /proc/net/route and /proc/net/ipv6_route.
Reachability reachabilityFromRoutes(std::istream& ipv4, std::istream& ipv6);
// The system's state now; a system without those files counts as reachable.
Reachability systemReachability();

}  // namespace sh
