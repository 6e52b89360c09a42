#pragma once
// What the battle entry screens ask of their neighbours: the region map (its active region, the
// selected mission and the requirements of a mission for a gun), the weapon shop, the bank, the
// glove-skin panel and the content server's gun pictures. The default has one region, no selection,
// no requirements, and opens nothing.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/map/entry/BattleRequirement.h"

namespace VIrizuzu {

class EntryRegionServices {
 public:
  virtual ~EntryRegionServices() = default;

  // The region manager's answers.
  virtual std::int32_t CurActiveRegion() const;
  virtual std::int32_t MaxRegion() const;
  // The region the map shows.
  virtual std::int32_t RegionId() const;
  virtual std::int32_t SelectedMissionId() const { return 0; }
  virtual std::int32_t SelectedMissionType() const { return 0; }
  // gunId -1: the equipped gun.
  virtual std::vector<BattleRequirement> GetRequirement(std::int32_t missionId, std::int32_t missionType,
                                                        std::int32_t gunId) const;
  // Selects the current mission again (the panel redraws for a newly equipped gun).
  virtual void ReselectMission() {}
  // Starts the selected mission with its requirements unmet.
  virtual void StartMissionOk() {}
  virtual void OpenShop(std::int32_t gunId, bool recommendText, bool requireInfo) {
    (void)gunId, (void)recommendText, (void)requireInfo;
  }
  // The shop on the gun with its skin carousel open, on page `targetPage` once (-1: the worn look).
  virtual void OpenShopSkins(std::int32_t gunId, std::int32_t targetPage) {
    (void)targetPage;
    OpenShop(gunId, false, false);
  }
  // The shop as the map opens it: the last viewed gun, else the gun of the first slot.
  virtual void OpenShopFromMap() {}
  virtual void OpenShopGunTab(std::int32_t gunType) { (void)gunType; }
  // The shop on the gun, asked to equip it in place of one of the two equipped.
  virtual void OpenShopToEquip(std::int32_t gunId) { OpenShop(gunId, false, false); }
  // The shop's gun info starts the upgrade of that gun.
  virtual void OpenPartUpgrade(std::int32_t gunId) { (void)gunId; }
  // The shop's part-upgrade panel for these requirements (it picks the part; back closes the shop).
  virtual void OpenUpgradePart(const std::vector<BattleRequirement>& requirements) { (void)requirements; }
  // A boost won in an endless battle's wave bonus, for the map to announce (BoostItems value).
  virtual void AddEndlessBoostReward(std::int32_t boostKind) { (void)boostKind; }

  enum class BankTab : std::int32_t { Item = 0, Extra = 1 };
  // The bank on a tab, with an item id for the Extra tab (0: none). A bank opened on an item calls
  // `closedAfterPurchase` with that id when it closes after a purchase.
  virtual void OpenBank(BankTab tab, std::int32_t itemId, std::function<void(std::int32_t)> closedAfterPurchase) {
    (void)tab, (void)itemId, (void)closedAfterPurchase;
  }
  // The loadout's glove-skin panel, its list prepared; false when there is none to show.
  virtual bool ShowGloveSkins() { return false; }
  virtual void HideGloveSkins() {}
  // A gun picture no atlas holds, asked for from the content server; `arrived` runs once it is in
  // an atlas. By default the system's skin request.
  virtual void RequestSkinPicture(const std::string& sprite, std::function<void()> arrived);

  static EntryRegionServices& Current();
  // Not owned; null puts the default back.
  static void Install(EntryRegionServices* services);
  static bool IsDefault();
};

}  // namespace VIrizuzu
