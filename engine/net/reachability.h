#pragma once
// Whether the internet may be reachable: some interface other than loopback is up and has an IPv4 or IPv6
// address. It says nothing about whether a server answers. The setting "net.reachable" forces the answer
// ("on" or "off"; anything else asks the interfaces).
struct ifaddrs;

namespace rexo::net {

bool internetReachable();
// The interface test on a list as getifaddrs() gives it.
bool anyUsableInterface(const ifaddrs* list);

}  // namespace rexo::net
