#pragma once
// Whether the device has a network: on a desktop, any interface up besides loopback is the local
// network. Tests and headless runs set what the game should see.
#include <optional>

namespace hm {

enum class NetworkReachability { NotReachable, ViaCarrier, ViaLocalNetwork };

class Reachability {
 public:
  static NetworkReachability Status();
  static void SetOverride(std::optional<NetworkReachability> status);
  static std::optional<NetworkReachability> Override();
};

const char* ToString(NetworkReachability status);

}  // namespace hm
