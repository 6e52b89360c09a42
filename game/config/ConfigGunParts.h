#pragma once
// Part upgrades: one row per gun, part slot (GunPartType) and level with the stat increase of that
// level, its prices and the delivery time of a cash purchase, plus the per-gun parts view the shop
// builds from them.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/framework/tables/GConfigDataTable.h"
#include "game/config/GunPartType.h"

namespace VIrizuzu {

struct GunPart {
  int32_t gun_id = 0;
  int32_t type = 0;   // GunPartType
  int32_t level = 0;  // 0 is the unfitted slot
  int32_t damage = 0;
  int32_t damage_pvp = 0;
  float max_radius = 0;
  float max_radius_pvp = 0;
  int32_t mag_size = 0;
  int32_t mag_size_pvp = 0;
  float fire_rate = 0;
  float fire_rate_pvp = 0;
  int32_t stability = 0;
  int32_t stability_pvp = 0;
  int32_t cash = 0;
  int32_t gold = 0;
  int32_t delivery_time = 0;  // seconds; 0 fitted at once
  int32_t skip_cost = 0;      // gold to finish the whole delivery now
  int32_t medal = 0;
  int32_t skip_cost_by_time_ = 0;  // the last shortcut price computed

  // The gold price of finishing the running delivery of this gun and slot now: skip_cost, less
  // skip_cost * 300 / delivery_time for every whole five minutes delivered. Without a running
  // delivery, the last price computed. Stored in the row (rows are shared).
  int32_t skip_cost_by_time();
  // The same at the given clock (UTC ticks) for a delivery ending at endTicks (0 or below: none).
  int32_t SkipCostAt(int64_t endTicks, int64_t nowTicks);
  // The price a skip is charged and shown at: SkipCostAt kept within 0..skip_cost, so a clock moved
  // back never asks more than the whole skip.
  int32_t ClampedSkipCostAt(int64_t endTicks, int64_t nowTicks);

  std::string ToString() const;

  HM_TABLE_RECORD(GunPart, HM_COL(gun_id), HM_COL(type), HM_COL(level), HM_COL(damage),
                  HM_COL(damage_pvp), HM_COL(max_radius), HM_COL(max_radius_pvp), HM_COL(mag_size),
                  HM_COL(mag_size_pvp), HM_COL(fire_rate), HM_COL(fire_rate_pvp), HM_COL(stability),
                  HM_COL(stability_pvp), HM_COL(cash), HM_COL(gold), HM_COL(delivery_time),
                  HM_COL(skip_cost), HM_COL(medal))
};

// The parts of one gun: per slot, its rows by level (position = level; empty where no row).
class PartInfosPerGun {
 public:
  using PartList = std::vector<std::shared_ptr<GunPart>>;

  explicit PartInfosPerGun(int32_t gunId) : gun_id(gunId) {}

  int32_t gun_id = 0;

  // Stores the row at that level, growing the slot's list with empty entries as needed.
  void SetGunPart(GunPartType type, int32_t level, std::shared_ptr<GunPart> part);
  // The highest level the slot's list reaches (size - 1); -1 for a slot without rows.
  int32_t NumPartLevels(GunPartType type) const;
  // The row at that level, null where none (the list is padded up to the level).
  std::shared_ptr<GunPart> GetGunPartByLevel(GunPartType type, int32_t level);
  const PartList& Parts(GunPartType type) const;
  // The highest level whose row costs no medal; 1 when none does (the requirement warnings suggest
  // only those levels).
  int32_t NumPartLevelsWithoutMedal(GunPartType type) const;
  // Every slot at its highest level: a fully upgraded gun.
  std::vector<int32_t> NumPartLevelList() const;
  // "GunId=" and each slot's rows, for diagnostics.
  std::string ToString() const;

 private:
  std::array<PartList, static_cast<size_t>(GunPartType::Total)> parts_;
};

class ConfigGunParts : public GFramework::GConfigDataTable<GunPart> {
 public:
  ConfigGunParts() : GConfigDataTable("ConfigGunParts") {}

  // Built on first request and kept for the table's life: the same view on every request. A gun
  // without rows gets an empty view.
  std::shared_ptr<PartInfosPerGun> GetPartInfosByGunId(int32_t gun_id);

 protected:
  void OnDataLoaded() override { map_gunparts.clear(); }

 private:
  std::unordered_map<int32_t, std::shared_ptr<PartInfosPerGun>> map_gunparts;
};

}  // namespace VIrizuzu
