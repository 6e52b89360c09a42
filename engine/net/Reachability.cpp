/*
 * Answers from the override when one is set, else from the system's interface list, read anew on
 * each call. It looks at local interfaces only and contacts no host.
 */
#include "engine/net/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace hm {
namespace {

std::optional<NetworkReachability> gOverride;

// The list has one entry per address, and an entry may have no address at all. One entry must meet
// every condition: an IPv4 or IPv6 address, up, running, not loopback. A failed query counts as no
// network.
bool HasNonLoopbackInterfaceUp() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool found = false;
  for (const ifaddrs* a = list; a != nullptr && !found; a = a->ifa_next) {
    if (a->ifa_addr == nullptr) continue;
    const int family = a->ifa_addr->sa_family;
    const unsigned flags = a->ifa_flags;
    found = (family == AF_INET || family == AF_INET6) && (flags & IFF_UP) != 0 && (flags & IFF_RUNNING) != 0 &&
            (flags & IFF_LOOPBACK) == 0;
  }
  freeifaddrs(list);
  return found;
}

}  // namespace

NetworkReachability Reachability::Status() {
  if (gOverride) return *gOverride;
  // ViaCarrier is never detected here; only an override yields it.
  return HasNonLoopbackInterfaceUp() ? NetworkReachability::ViaLocalNetwork : NetworkReachability::NotReachable;
}

void Reachability::SetOverride(std::optional<NetworkReachability> status) { gOverride = status; }

std::optional<NetworkReachability> Reachability::Override() { return gOverride; }

const char* ToString(NetworkReachability status) {
  switch (status) {
    case NetworkReachability::NotReachable: return "NotReachable";
    case NetworkReachability::ViaCarrier: return "ViaCarrier";
    case NetworkReachability::ViaLocalNetwork: return "ViaLocalNetwork";
  }
  return "NotReachable";
}

}  // namespace hm
