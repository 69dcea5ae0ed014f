/*
 * Answers from a forced setting if there is one, otherwise from the machine's network interfaces,
 * without sending anything.
 */
#include "engine/net/reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <string>

#include "engine/platform/settings.h"

namespace rexo::net {

bool anyUsableInterface(const ifaddrs* list) {
    for (const ifaddrs* i = list; i; i = i->ifa_next) {
        // An interface may be listed without an address, so the null test must come before the
        // family is read.
        if (!i->ifa_addr || !(i->ifa_flags & IFF_UP) || (i->ifa_flags & IFF_LOOPBACK)) continue;
        const int family = i->ifa_addr->sa_family;
        if (family == AF_INET || family == AF_INET6) return true;
    }
    return false;
}

bool internetReachable() {
    // The match is exact: "On" is not a forced value and falls through to the interface test. A
    // failed interface query counts as unreachable.
    const std::string forced = Settings::global().getString("net.reachable", "auto");
    if (forced == "on" || forced == "true" || forced == "1") return true;
    if (forced == "off" || forced == "false" || forced == "0") return false;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    const bool up = anyUsableInterface(list);
    freeifaddrs(list);
    return up;
}

}  // namespace rexo::net
