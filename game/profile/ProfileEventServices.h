#pragma once
// What the profile asks of the live event and the weekly mini events (game/events/): the event's
// identity that keys its part of the saved profile, the mini events the wallet credits, the
// gun-trial screen the credits refresh, and the boss challenge's tables. The defaults answer as
// with no event at all; the events' side is installed at start-up (game/startup/WireLowerFloors.cpp).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/framework/ServiceLayer.h"

namespace VIrizuzu {

class ConfigBattle;
class ConfigZombie;
class HSystem;

// The live event's identity (EventStatics): its code name and number, its form and boss challenge,
// and the mini events' code number.
struct EventSaveKeys {
  std::string codeName;
  std::int32_t codeNumber = 0;
  std::int32_t form = 0;
  bool bossChallenge = false;
  std::int32_t miniEventCodeNumber = 0;
};

// One weekly mini event as the wallet sees it: its week (1 to 4), its form (1 to 4), and whether the
// event core calls it active.
struct WalletMiniEvent {
  std::int32_t week = 0;
  std::int32_t form = 0;
  bool active = false;
};

class ProfileEventServices : public SeamSlot<ProfileEventServices> {
 public:
  virtual ~ProfileEventServices() = default;

  // By default the built-in event definition's own identity, so that the profile is saved and read
  // under the same keys whether or not the events' side is installed yet.
  virtual EventSaveKeys CurrentEventKeys() const { return {"memorialday2017", 0, 1, false, 0}; }
  // The weeks of the event definition in their order, each with its state in the event core of
  // `sys`.
  virtual std::vector<WalletMiniEvent> MiniEvents(HSystem& sys) const {
    (void)sys;
    return {};
  }

  // The gun-trial screen: the week it last opened (0 without the screen), and, while it shows a
  // week, its score and its data drawn again.
  virtual std::int32_t GunTrialWeek() const { return 0; }
  virtual void RefreshGunTrialScore() {}
  virtual void RefreshGunTrialData() {}

  // The live event's token drops: the kill table (chance in per cent and amount, in pairs; null while
  // the event defines none) and the tokens of a boss kill.
  virtual const std::vector<std::int32_t>* KillZombieTokenDropRate() const { return nullptr; }
  virtual std::int32_t KillBossToken() const { return 20; }

  // The boss challenge's battle and zombie tables of the event core of `sys`; null while none runs.
  virtual std::shared_ptr<ConfigBattle> FrankensteinBattleTable(HSystem& sys) const {
    (void)sys;
    return nullptr;
  }
  virtual std::shared_ptr<ConfigZombie> FrankensteinZombieTable(HSystem& sys) const {
    (void)sys;
    return nullptr;
  }
};

}  // namespace VIrizuzu
