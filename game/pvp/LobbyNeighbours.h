#pragma once
// What the world-ops lobby opens that lives elsewhere and is not in the build yet: the
// recommended-gun screen (both offers show there). Each default logs that its screen is missing;
// the subsystem that builds one installs its own.
#include "game/pvp/LobbyRules.h"

namespace VIrizuzu {

class LobbyNeighbours {
 public:
  virtual ~LobbyNeighbours() = default;
  static LobbyNeighbours& Current();
  // Not owned; null puts the defaults back.
  static void Install(LobbyNeighbours* neighbours);
  static bool IsDefault();
  static void LogIfDefault();

  virtual void ShowGunOffer(const LobbyRules::GunOffer& offer);
  virtual void ShowBoxOffer(const LobbyRules::BoxOffer& offer);
};

}  // namespace VIrizuzu
