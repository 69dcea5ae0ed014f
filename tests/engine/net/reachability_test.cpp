/*
 * Feeds hand-built ifaddrs lists to anyUsableInterface, then checks that the net.reachable setting
 * overrides the real answer of internetReachable. The lists live on the stack, so the first test
 * does not depend on the network of the machine it runs on.
 */
#include <gtest/gtest.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include "engine/net/reachability.h"
#include "engine/platform/settings.h"

using rexo::net::anyUsableInterface;

TEST(Reachability, NeedsAnInterfaceOtherThanLoopbackThatIsUpWithAnAddress) {
    sockaddr v4{}, v6{}, other{};
    v4.sa_family = AF_INET;
    v6.sa_family = AF_INET6;
    other.sa_family = AF_PACKET;
    const struct {
        unsigned flags;
        sockaddr* addr;
        bool usable;
    } cases[] = {
        {IFF_UP, &v4, true},      {IFF_UP, &v6, true},     {IFF_UP | IFF_LOOPBACK, &v4, false},
        {0, &v4, false},  // down
        {IFF_UP, nullptr, false}, {IFF_UP, &other, false},
    };
    for (const auto& c : cases) {
        // Loopback always heads the list, so a usable candidate is found only if the search goes
        // on along ifa_next.
        ifaddrs loopback{};
        loopback.ifa_flags = IFF_UP | IFF_LOOPBACK;
        loopback.ifa_addr = &v4;
        ifaddrs candidate{};
        candidate.ifa_flags = c.flags;
        candidate.ifa_addr = c.addr;
        loopback.ifa_next = &candidate;
        EXPECT_EQ(anyUsableInterface(&loopback), c.usable) << c.flags;
    }
    EXPECT_FALSE(anyUsableInterface(nullptr));
}

TEST(Reachability, ASettingForcesTheAnswer) {
    auto& s = rexo::Settings::global();
    s.set("net.reachable", "off");
    EXPECT_FALSE(rexo::net::internetReachable());
    s.set("net.reachable", "on");
    EXPECT_TRUE(rexo::net::internetReachable());
    // Settings are global to the process, so later tests would inherit a forced answer.
    s.set("net.reachable", "auto");
}
