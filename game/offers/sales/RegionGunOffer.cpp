/*
 * Turns a region win into the profile's saved gun offer: the table rows for that mission are
 * matched to weapons by name, and OfferId gives the result its key.
 */
#include "game/offers/sales/RegionGunOffer.h"

#include "engine/core/Log.h"
#include "game/config/ConfigWeapon.h"
#include "game/config/registry/ConfigManager.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu::RegionGunOffer {

// Adding 1000 keeps each part four digits wide for values 0 to 8999, so the joined parts cannot be
// confused: region 1, kind value 0 and mission 2 give "100110001002".
std::string OfferId(std::int32_t region, RegionMissionType kind, std::int32_t mission) {
  return std::to_string(region + 1000) + std::to_string(static_cast<std::int32_t>(kind) + 1000) +
         std::to_string(mission + 1000);
}

void OnRegionWin(HSystem& sys, std::int32_t region, RegionMissionType kind, std::int32_t mission) {
  auto& u = sys.userData;
  u.recommendGunInfo.reset();
  const auto table = ConfigManager::instance().configRecommendGun();
  const auto weapons = ConfigManager::instance().configItem();
  if (table && weapons) {
    for (const auto& row : *table) {
      if (!row || row->regionId != region || row->missionType != static_cast<std::int32_t>(kind) ||
          row->missionId != mission || row->gunImage.empty()) {
        continue;
      }
      const auto gun = weapons->GetConfigByName(row->gunImage);
      if (!gun) {
        hm::LogWarning("recommend-gun row " + std::to_string(row->id) + ": no gun named " + row->gunImage);
        continue;
      }
      if (u.guns().contains(gun->idItem)) continue;
      RecommendGunInfo offer;
      offer.id = OfferId(region, kind, mission);
      offer.gunId = gun->idItem;
      offer.priceType = row->priceType;
      offer.offerRate1 = row->offerRate1;
      offer.offerRate2 = row->offerRate2;
      // The loop goes on after this, so two matching rows mean two saves.
      u.recommendGunInfo = offer;
      sys.isGameResourceChanged = true;
      sys.SaveGame();
    }
  }
  // Reached with or without an offer. The flag is written both ways, so a true isRate5OK also
  // clears an earlier request.
  if (region == 1 && kind == RegionMissionType::Special && mission == 2) sys.isShowRate = !u.isRate5OK;
}

}  // namespace VIrizuzu::RegionGunOffer
