#include "game/pvp/RankIconControl.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/config/LevelTables.h"
#include "game/framework/registry/ConfigManager.h"
#include "game/framework/util/HUtilText.h"

namespace VIrizuzu {

namespace {
int32_t MaxPvPLevel() {
  const auto levels = ConfigManager::instance().configLevelPvP();
  return levels ? levels->GetMaxLevel() : 0;
}
}  // namespace

bool RankIconControl::BadgeWanted() const {
  return regionMissionType == RegionMissionType::PvP && level <= MaxPvPLevel();
}

void RankIconControl::Start() {
  badgeShown = regionMissionType == RegionMissionType::PvP;
  textShown = regionMissionType == RegionMissionType::None;
  InitPos();
}

void RankIconControl::Update() {
  badgeShown = BadgeWanted();
  textShown = regionMissionType == RegionMissionType::None;
}

void RankIconControl::InitIcon(int32_t shownLevel) {
  level = shownLevel;
  badgeShown = BadgeWanted();
  textShown = regionMissionType == RegionMissionType::None;
  if (regionMissionType == RegionMissionType::None) {
    rankText = HUtil::GetString(std::string_view("Rank"), false) + " " + std::to_string(level);
    return;
  }
  const auto icons = ConfigManager::instance().configRankIcon();
  const auto row = icons ? icons->GetConfigByLevel(level) : nullptr;
  if (!row) return;
  sprites = {row->back1, row->back2, row->icon1, row->icon2, row->icon3, row->icon4, row->icon5};
  anchorLayout = row->obIndexNeo;
  anchorY = row->adjustY;
  nameIcon.clear();
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    alpha[i] = sprites[i] == "E" ? kEmptyAlpha : 1.0f;
    if (i >= 2) nameIcon += sprites[i];
  }
}

void PvPRankInfo::Init() {
  if (isInitialized) return;
  isInitialized = true;
  const auto levels = ConfigManager::instance().configLevelPvP();
  if (!levels) return;
  const auto& rows = levels->records();
  for (std::size_t i = 1; i < rows.size(); ++i) {
    hm::SceneObject* badge = world()->CreateObject("Rank" + std::to_string(rows[i]->level), transform());
    auto* icon = badge->AddComponent<RankIconControl>();
    icon->InitIcon(rows[i]->level);
    rankList.push_back(icon);
  }
}

void RegisterRankIconComponents() {
  hm::ComponentRegistry::Register<RankIconControl>("RankIconControl");
  hm::ComponentRegistry::Register<PvPRankInfo>("PvPRankInfo");
}

}  // namespace VIrizuzu
