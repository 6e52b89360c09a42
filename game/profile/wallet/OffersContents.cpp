// What a pack holds, and whether the player owns all of it already.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>

#include "game/profile/wallet/BoostWords.h"
#include "game/config/ConfigOffers.h"
#include "game/config/ConfigWeapon.h"
#include "game/config/registry/ConfigManager.h"
#include "game/profile/SaturatedAdd.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {
namespace {

// The words that make a pack count as owned content when the boost is held.
bool IsOwnedContentBoostWord(std::string_view word) {
  return word == "NOLIMITBULLET" || word == "NEVERRELOAD" || word == "NEVERREPAIR" || word == "DOUBLECASH";
}

void AddAmount(std::int32_t& total, std::int32_t amount) { total = SaturatedAdd(total, amount); }

// Pack indexes are 8-bit in the tables; other values match no row.
bool IsPackIndex(std::int32_t packIndex) {
  return packIndex >= 0 && packIndex <= std::numeric_limits<std::uint8_t>::max();
}

ConfigRecommendPackItem::RecordList ItemsOfPack(const ConfigRecommendPackItem& items, std::int32_t packIndex) {
  if (!IsPackIndex(packIndex)) return {};
  return items.GetListItemByPackID(static_cast<std::uint8_t>(packIndex));
}

}  // namespace

BoostItems BoostFromWord(std::string_view word) {
  static constexpr std::pair<std::string_view, BoostItems> kWords[] = {
      {"NOLIMITBULLET", BoostItems::NoLimitBullet}, {"NEVERRELOAD", BoostItems::NeverReload},
      {"50DAMAGE", BoostItems::IncreaseDamage50},   {"30FIRERATE", BoostItems::IncreaseFireSpeed30},
      {"DOUBLECASH", BoostItems::DoubleGold},       {"DOUBLEXP", BoostItems::DoubleXP},
      {"DOUBLECRIT", BoostItems::DoubleFatalRate},  {"NEVERREPAIR", BoostItems::NeverRepair},
  };
  for (const auto& [name, kind] : kWords) {
    if (name == word) return kind;
  }
  return BoostItems::None;
}

bool HSystem::canSkipPromoPack(const RecommendPackRecord* rec,
                               const ConfigRecommendPackItem* configRecommendPackItem) const {
  const std::vector<std::int32_t>* gunIds = nullptr;
  return rec && CanSkipPack(*rec, configRecommendPackItem, gunIds);
}

bool HSystem::CanSkipPack(const RecommendPackRecord& rec, const ConfigRecommendPackItem* configRecommendPackItem,
                          const std::vector<std::int32_t>*& gunIds) const {
  if (!configRecommendPackItem || !IsPackIndex(rec.index)) return false;
  // The pack's rows read in place, in file order, their guns by id: the lobby's offers ask this
  // every frame.
  const auto pack = static_cast<std::uint8_t>(rec.index);
  const auto& rows = configRecommendPackItem->records();
  if (!gunIds) gunIds = &GunIdsOfRows(*configRecommendPackItem);
  const std::vector<std::int32_t>& ids = *gunIds;
  bool owned = false;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& row = rows[i];
    if (row->packID != pack) continue;
    // As views, so a kind of another length is passed over without comparing its letters.
    const std::string_view kind = row->type;
    if (kind == "GUN") {
      const std::int32_t gunId = ids[i];
      if (gunId == -1 || !userData.inventory.contains(gunId)) return false;
      owned = true;
    } else if (kind == "SKIN") {
      const std::int32_t skin = ids[i] == -1 ? -1 : SkinNumberOfIcon(row->icon);
      if (skin == -1 || !IsSkinEnabled(row->item, skin)) return false;
      owned = true;
    } else if (kind == "BOOST") {
      const BoostItems boost = BoostFromWord(row->item);
      if (IsOwnedContentBoostWord(row->item)) owned = true;
      const std::int32_t* held = userData.inventoryBoostItem.find(static_cast<std::int32_t>(boost));
      if (!held || *held == 0 || GetTimeOfTrialBoost(boost) > 0) return false;
    }
  }
  return owned;
}

const std::vector<std::int32_t>& HSystem::GunIdsOfRows(const ConfigRecommendPackItem& items) const {
  // Only its identity and revision are read here: the frame's offer test takes no share of it.
  const ConfigWeapon* guns = ConfigManager::instance().configItemInPlace();
  PackRowGunIds& held = packRowGunIds_;
  const std::uint64_t gunsRevision = guns ? guns->revision() : 0;
  const auto& rows = items.records();
  if (held.items == &items && held.itemsRevision == items.revision() && held.guns == guns &&
      held.gunsRevision == gunsRevision && held.ids.size() == rows.size()) {
    return held.ids;
  }
  held.ids.clear();
  // Only the rows whose kind names a gun are looked up, as the pack test looks them up.
  for (const auto& row : rows) {
    const bool named = guns && row && (row->type == "GUN" || row->type == "SKIN");
    held.ids.push_back(named ? GetGunID(row->item) : -1);
  }
  held.items = &items;
  held.itemsRevision = items.revision();
  held.guns = guns;
  held.gunsRevision = gunsRevision;
  return held.ids;
}

PromoPack HSystem::GetPromoPackItemsByPackID(std::int32_t packID, std::int32_t type) const {
  PromoPack pack;
  const OfferTables tables = OfferSet(type);
  if (!tables.items) return pack;
  const bool piggyBank = type == OfferFamily::PIGGYBANK;
  for (const auto& row : ItemsOfPack(*tables.items, packID)) {
    // The piggy bank sells what it holds now; the row keeps that amount for the purchase road.
    if (piggyBank) row->amount = userData.piggyBank_CurGoldAmount();
    const std::string& kind = row->type;
    if (kind == "GUN") {
      const std::int32_t gunId = GetGunID(row->item);
      if (gunId != -1) pack.listGunID.push_back(gunId);
    } else if (kind == "SKIN" || kind == "SKIN_ONLY") {
      const std::int32_t skin = GetSkinIndex(row->item, row->icon);
      if (skin != -1) (kind == "SKIN" ? pack.listSkin : pack.listSkinOnly)[row->item].push_back(skin);
    } else if (kind == "GOLD") {
      AddAmount(pack.goldAmount, row->amount);
    } else if (kind == "CASH") {
      AddAmount(pack.cashAmount, row->amount);
    } else if (kind == "MEDAL") {
      AddAmount(pack.medalAmount, row->amount);
    } else if (kind == "GRENADE") {
      AddAmount(pack.grenadeAmount, row->amount);
    } else if (kind == "AIDKID") {
      AddAmount(pack.aidKidAmount, row->amount);
    } else if (kind == "BOOST") {
      pack.listBoost.push_back({BoostFromWord(row->item), row->amount});
    }
  }
  return pack;
}

}  // namespace VIrizuzu
