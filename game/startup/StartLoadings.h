#pragma once
// The loading kinds that are not battles: the first load of the world map after the system scene
// has started, every later return to the map, and the developer quick start into a battle scene.
#include <string>

#include "game/shell/loading/Loading.h"

namespace VIrizuzu {

class FirstLoading : public Loading {
 public:
  using Loading::Loading;
  float paramX = 0;
  void Update(int32_t stepNumber) override;
};

class MapLoading : public Loading {
 public:
  using Loading::Loading;
  void Update(int32_t stepNumber) override;
};

class FastLoginLoading : public Loading {
 public:
  using Loading::Loading;
  void Update(int32_t stepNumber) override;
};

// The bank and quest screens drawn (hidden, once per run) while the loading screen is up, so their
// first opening from the lobby does not read and build their templates within a frame.
void WarmLobbyScreens();

// Installs the three kinds' makers on the driver (kinds already installed are kept).
void InstallStartLoadings(LoadingManager& loading);

}  // namespace VIrizuzu
