/*
 * Passes invented IPv4 and IPv6 route tables to reachabilityFromRoutes and checks whether they
 * amount to a network. The texts have the layout of Linux's /proc/net/route and
 * /proc/net/ipv6_route, and come from string streams so that the result does not depend on the
 * machine's own network.
 */
#include "platform/sdl/network_state.h"

#include <gtest/gtest.h>

#include <sstream>

namespace sh {
namespace {

// Only the IPv4 table has a heading; the IPv6 one begins with its first route.
constexpr const char* kHeading = "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\n";
// The IPv6 table writes an address as 32 hex digits without colons, so this is the all-zero
// address of a default route.
const std::string kZero(32, '0');

TEST(NetworkState, ADefaultRouteThatIsUpOffLoopbackIsANetwork) {
    // Flags are hexadecimal bits: 0003 is up (1) with a gateway (2), while 0002 lacks the up bit.
    // The line cut short has a default destination but no flags at all, so it must not count
    // either.
    struct Case {
        const char* name;
        std::string ipv4;
        std::string ipv6;
        Reachability expected;
    } cases[] = {
        {"an IPv4 default route",
         std::string(kHeading) + "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\n"
                                 "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\n",
         "", Reachability::ViaLocalAreaNetwork},
        {"only a local net",
         std::string(kHeading) + "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\n", "",
         Reachability::NotReachable},
        {"a default route that is down",
         std::string(kHeading) + "wlan0\t00000000\t010200C0\t0002\t0\t0\t0\t00000000\n", "",
         Reachability::NotReachable},
        {"an IPv6 default route", kHeading,
         kZero + " 00 " + kZero +
             " 00 fd000000000000000000000000000001 00000400 00000010 00000000 00000003 eth0\n",
         Reachability::ViaLocalAreaNetwork},
        {"loopback's reject route", kHeading,
         kZero + " 00 " + kZero + " 00 " + kZero + " ffffffff 00000001 00000000 00200200 lo\n",
         Reachability::NotReachable},
        {"nothing at all", "", "", Reachability::NotReachable},
        {"a line cut short", std::string(kHeading) + "eth0\t00000000\n", "",
         Reachability::NotReachable},
    };
    for (const auto& c : cases) {
        std::istringstream ipv4(c.ipv4), ipv6(c.ipv6);
        EXPECT_EQ(reachabilityFromRoutes(ipv4, ipv6), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace sh
