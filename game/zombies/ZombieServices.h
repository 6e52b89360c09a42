#pragma once
// What the zombie code asks of the live events. The default answers as when no event runs;
// the events subsystem installs its own in HSystem::zombieServices.
#include <cstdint>
#include <memory>
#include <vector>

namespace VIrizuzu {

class ConfigLazyEventFrankensteinSkin;

class ZombieServices {
 public:
  virtual ~ZombieServices() = default;

  // The running event's boss-challenge skin table; none without one.
  virtual std::shared_ptr<const ConfigLazyEventFrankensteinSkin> configFrankensteinSkin() const { return nullptr; }
  // The kinds (ZombieModel values) that may wear event equipment.
  virtual std::vector<int32_t> zombieHaveEquip() const { return {1, 14, 16, 17}; }

  // HSystem's services, or the defaults (also without HSystem).
  static const ZombieServices& Current();
  // Whether HSystem still runs on the defaults (developer builds report it at start-up).
  static bool IsAtDefault();
};

}  // namespace VIrizuzu
