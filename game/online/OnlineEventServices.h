#pragma once
// What the bundle loaders (BundleUtil, BundleLoaders.cpp) ask of the live event (game/events/): the
// event core's zombie looks, its packs and task list once their tables were emptied, and whether the
// event's map decor is to be read. The defaults answer as with no event at all; the events' side is
// installed at start-up (game/startup/WireLowerFloors.cpp).
#include <cstdint>
#include <memory>

#include "game/framework/ServiceLayer.h"

namespace VIrizuzu {

class ConfigLazyEventFrankensteinSkin;
class HSystem;
struct ConfigLazyEventZombieEquipRecord;
struct ConfigLazyEventZombieSkinRecord;

class OnlineEventServices : public SeamSlot<OnlineEventServices> {
 public:
  virtual ~OnlineEventServices() = default;

  // ---- the event core of `sys` (LazyEventController) ----
  // The zombies' event equipment and skins by index, and the boss challenge's skin table.
  virtual std::int32_t GetNumberOfZombieEquip(HSystem& sys) const {
    (void)sys;
    return 0;
  }
  virtual std::shared_ptr<ConfigLazyEventZombieEquipRecord> GetZombieEventEquipByIndex(HSystem& sys,
                                                                                       std::int32_t index) const {
    (void)sys, (void)index;
    return nullptr;
  }
  virtual std::int32_t GetNumberOfZombieSkin(HSystem& sys) const {
    (void)sys;
    return 0;
  }
  virtual std::shared_ptr<ConfigLazyEventZombieSkinRecord> GetZombieEventSkinByIndex(HSystem& sys,
                                                                                     std::int32_t index) const {
    (void)sys, (void)index;
    return nullptr;
  }
  virtual std::shared_ptr<ConfigLazyEventFrankensteinSkin> configFrankensteinSkin(HSystem& sys) const {
    (void)sys;
    return nullptr;
  }
  // The event pack tables were emptied: the core forgets what it read of them; then it sets up its
  // packs again.
  virtual void UnLoad(HSystem& sys) { (void)sys; }
  virtual void InitAllDataPackage(HSystem& sys) { (void)sys; }
  // The event's time window is open and its data downloaded.
  virtual bool isValidEventTimeAndDownloadDone(HSystem& sys) const {
    (void)sys;
    return false;
  }

  // ---- the event's task list of `sys` (EventQuestManager) ----
  virtual void UpdateQuestInfo(HSystem& sys, bool isDataObsolete) { (void)sys, (void)isDataObsolete; }

  // ---- the event definition (EventStatics) ----
  // The event decorates the world map (its decor table is read from the event bundle).
  virtual bool IsEventDecorForMap() const { return false; }
};

}  // namespace VIrizuzu
