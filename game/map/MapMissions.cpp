// The world map's mission and feature points: the fill-up in campaign order, the points built from
// the profile's missions and the default-icon table, and the single points added and removed.
#include <algorithm>
#include <string>

#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/BoxCollider.h"
#include "game/config/ConfigBattle.h"
#include "game/config/ConfigMission.h"
#include "game/config/ConfigPlacement.h"
#include "game/config/ConfigRegion.h"
#include "game/config/MetaTables.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilText.h"
#include "game/map/ControlMap2D.h"
#include "game/map/ControlPointMap2D.h"
#include "game/map/RegionManager.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {

namespace {

// Trial points look up this position row instead of the position passed to AddMissionIconOnMap, so
// they share one spot on the map.
constexpr std::int32_t kTrialPosition = 24;
constexpr std::int32_t kTrialIcon = 15;
// Row ids in the default-icon table. The single Add functions below find their point through these
// alone, so renumbering the table means changing them too.
constexpr std::uint8_t kEndlessRow = 31;
constexpr std::uint8_t kNoReloadRow = 41;
constexpr std::uint8_t kChallengeRow = 51;
constexpr std::uint8_t kSniperRow = 61;
// After the first chapter's boss the sniper missions open.
constexpr std::int32_t kSniperMainMission = 11;
// Set on x and y after SetUp, replacing the scale of one that Place gives; z stays 1. The
// scanner's kFillSpan contains the same factor.
constexpr float kPointScale = 1.41f;
constexpr const char* kBonusIcon = "IconBattleBonus";

// The table is keyed by one byte, so the range is checked before the cast: 256 would otherwise
// wrap to 0 and return another position's row. Null covers a missing table, an id out of range and
// an unknown id alike.
ConfigPosition::RecordPtr PositionRow(std::int32_t idPosition) {
  const auto positions = ConfigManager::instance().configPosition();
  if (!positions || idPosition < 0 || idPosition > 255) return nullptr;
  return positions->GetConfigByID(static_cast<std::uint8_t>(idPosition));
}

// Follows the same byte range rule as PositionRow. An id of 0 is looked up like any other here,
// although IconFor uses 0 to mean that no icon was found.
ConfigIconOnMapUI::RecordPtr IconRow(std::int32_t iconID) {
  const auto icons = ConfigManager::instance().configIconOnMapUI();
  if (!icons || iconID < 0 || iconID > 255) return nullptr;
  return icons->GetConfigByID(static_cast<std::uint8_t>(iconID));
}

// A listed row, not a battle the table makes up past its end.
bool Listed(const ConfigBattle& table, std::int32_t id) {
  return std::any_of(table.records().begin(), table.records().end(),
                     [id](const auto& row) { return row->battleInfoID == id; });
}

// Draws a random icon among those of the battle's difficulty, so two calls for one battle can
// differ. The caller therefore stores the result with the mission. A difficulty outside 1 to 3, or
// a missing table, gives 0, which AddMissionV2 treats as a refusal.
std::int32_t IconFor(std::int32_t difficultInfo) {
  const auto icons = ConfigManager::instance().configIconOnMapUI();
  if (!icons) return 0;
  switch (difficultInfo) {
    case 1:
      return icons->GetRandomIDEasy();
    case 2:
      return icons->GetRandomIDMedium();
    case 3:
      return icons->GetRandomIDHard();
    default:
      return 0;
  }
}

// The battle itself decides which of the two mission tables is asked. A missing table, a missing
// mission and an empty row list all count as having no rows.
bool HasMissionRows(const BattleConfig& battle) {
  ConfigManager& config = ConfigManager::instance();
  const auto table = HSystem::IsUseZombieSpawnV2(&battle) ? config.configMissionV2() : config.configMission();
  const auto rows = table ? table->GetConfigByMission(battle.missionID) : nullptr;
  return rows && !rows->empty();
}

// Resets the local position and scale after parenting, so the point sits exactly on its slot
// whatever values its template carries.
void Place(hm::SceneObject& point, hm::Transform& slot) {
  hm::Transform* t = point.transform();
  t->SetParent(&slot, false);
  t->SetLocalPosition(hm::Vector3::Zero());
  t->SetLocalScale(hm::Vector3::One());
}

}  // namespace

// ---- fill-up ----

void ControlMap2D::InitNewMissionV2(std::int32_t count) {
  // Adds up to `count` missions to the profile: first battles refused earlier, oldest first, then
  // new ones in campaign order. It creates no scene objects; InitIconMission builds the points
  // from the profile afterwards.
  HSystem* sys = HSystem::Existing();
  if (!sys) return;
  std::vector<std::int32_t>& waiting = sys->userData.listBattleWaitInit;
  std::int32_t placed = 0;
  for (std::int32_t pass = 0; pass < count; ++pass) {
    // The search condition has an effect: AddMissionV2 hands the battle to the profile as it
    // answers true, and the search stops there. Each pass thus places one battle at most, and its
    // id must then leave the waiting list or it would be placed again.
    const auto taken = std::find_if(waiting.begin(), waiting.end(), [this](std::int32_t id) { return AddMissionV2(id); });
    if (taken == waiting.end()) continue;
    waiting.erase(taken);
    ++placed;
  }
  const auto battles = ConfigManager::instance().configBattle();
  // A pass gives up after as many refused ids as the table has rows: when no free area or icon
  // fits, the made-up battles past the table would be drawn for ever.
  const std::int32_t bound = battles ? std::max(1, battles->count()) : 1;
  std::int32_t& current = sys->userData.curIndexMission;
  // Counts on from what the waiting list supplied: with a count of 3 and one waiting battle
  // placed, two passes remain.
  for (std::int32_t pass = placed; pass < count; ++pass) {
    bool accepted = false;
    // The budget of refusals belongs to one pass and starts again at 0 in the next. With 40 rows
    // in the table, a pass ends the fill-up after 40 refused ids.
    for (std::int32_t refused = 0; refused < bound && !accepted;) {
      ++current;
      if (!sys->GetMainMissionBattleConfigById(current)) {
        // Stepping back leaves the counter on the last battle that exists, so the next fill-up
        // asks for this same id again instead of skipping it.
        --current;
        isEasyPriority = false;
        return;
      }
      accepted = AddMissionV2(current);
      // The counter does not go back for a refused id, so the waiting list is the only way a
      // skipped battle returns in a later fill-up.
      if (accepted) break;
      // A made-up battle is made again from the table; only listed ones wait for their area.
      if (battles && Listed(*battles, current)) waiting.push_back(current);
      ++refused;
    }
    if (!accepted) {
      hm::LogWarning("world map: " + std::to_string(bound) + " campaign battles up to " + std::to_string(current) +
                     " found no free map area or icon; the fill-up stops");
      break;
    }
  }
  // The preference for easy battles lasts for one fill-up; the early return above clears it as
  // well.
  isEasyPriority = false;
}

// Tries to give one battle a place in the profile. False means refused with the profile unchanged,
// whether the battle or its position is missing, its area is taken, or no icon suits it.
bool ControlMap2D::AddMissionV2(std::int32_t idNewMission) {
  HSystem* sys = HSystem::Existing();
  if (!sys) return false;
  const auto battle = sys->GetMainMissionBattleConfigById(idNewMission);
  if (!battle) return false;
  const auto where = PositionRow(battle->idPosition);
  if (!where) {
    hm::LogWarning("world map: battle " + std::to_string(idNewMission) + " names position " +
                   std::to_string(battle->idPosition) + ", which the position table lacks");
    return false;
  }
  // The tens of the slot number are the area, and an area holds one mission at a time. Slots 23
  // and 27 both give 2, so a mission on 23 keeps a battle for 27 out, while slot 31 is still free.
  const std::int32_t area = where->Pos / 10;
  for (const auto& [key, entry] : sys->userData.dicMission) {
    const auto other = PositionRow(entry.idPosition);
    if (other && other->Pos / 10 == area) return false;
  }
  const std::int32_t icon = IconFor(battle->difficultInfo);
  // While easy battles have priority, a battle of any other difficulty is refused here even if its
  // area is free; InitNewMissionV2 then keeps it waiting if the table lists it.
  if (icon == 0 || (isEasyPriority && battle->difficultInfo != 1)) return false;
  AddMissionToData(idNewMission, icon, battle->idPosition);
  return true;
}

// Both ids are cut to one byte. For AddMissionV2 the position has already passed PositionRow's
// range check; another caller has to keep to 0 to 255 itself.
void ControlMap2D::AddMissionToData(std::int32_t battleInfoID, std::int32_t iconID, std::int32_t idPosition) {
  if (HSystem* sys = HSystem::Existing()) {
    sys->AddMissionToData(battleInfoID, static_cast<std::uint8_t>(iconID), static_cast<std::uint8_t>(idPosition));
  }
}

// ---- mission points ----

void ControlMap2D::InitIconMission() {
  HSystem* sys = HSystem::Existing();
  if (!sys) return;
  // The old points go at once, before the new ones are built into the same slots. The list also
  // holds the trial's point, so InitIconTrialMission has to run after this for that point to
  // remain.
  for (const auto& point : listGoIconMission) {
    if (hm::SceneObject* o = point.Get()) hm::DestroyImmediate(o);
  }
  listGoIconMission.clear();
  // A copy, because the loop erases from the profile's own map; iterating over that map directly
  // would leave the iterator dangling after an erase.
  const auto missions = sys->userData.dicMission;
  for (const auto& [key, entry] : missions) {
    if (!AddMissionIconOnMap(entry.battleInfoID, entry.iconID, entry.idPosition, MissionType::Normal)) {
      hm::LogInfo("world map: battle " + std::to_string(entry.battleInfoID) + " at position " + std::to_string(key) +
                  " cannot be shown and leaves the map");
      // Dropping the entry also frees its area, which AddMissionV2 would otherwise keep finding
      // occupied.
      sys->userData.dicMission.erase(key);
    }
  }
  // A quarter turn about the y axis puts the flat sign edge-on, so it is seen only when there are
  // no missions. PlaceDefaultIcon sets this reference, so the feature points must be placed first
  // for the sign to be turned.
  if (hm::SceneObject* sign = goUnderconstruction.Get()) {
    sign->transform()->SetLocalEulerAngles({0.0f, missions.empty() ? 0.0f : 90.0f, 0.0f});
  }
}

// Shared by mission and feature points. The result can be null, either without a template or world
// or when the template carries no ControlPointMap2D, so callers test it before SetUp.
ControlPointMap2D* ControlMap2D::PlacePoint(hm::SceneObject& slotObject) {
  const auto source = hm::Template::Load(ControlPointMap2D::kPath);
  if (!source || !world()) {
    hm::LogError(std::string("world map: no point template at ") + ControlPointMap2D::kPath);
    return nullptr;
  }
  hm::SceneObject* point = source->Instantiate(*world(), slotObject.transform());
  Place(*point, *slotObject.transform());
  return point->GetComponent<ControlPointMap2D>();
}

// Builds one mission point from its battle, icon and position rows. Everything that can be refused
// is checked before PlacePoint, so those refusals leave nothing behind in the scene.
// InitIconMission takes false as the sign to drop the mission.
bool ControlMap2D::AddMissionIconOnMap(std::int32_t battleInfoID, std::int32_t iconID, std::int32_t positionID,
                                       MissionType type) {
  HSystem* sys = HSystem::Existing();
  hm::SceneObject* list = obListPos.Get();
  if (!sys || !list) return false;
  const bool trial = type == MissionType::Trial;
  const auto trains = ConfigManager::instance().configGunTrainBattle();
  const auto battle = trial ? (trains ? trains->GetConfigByID(battleInfoID) : nullptr)
                            : sys->GetConfigByID(battleInfoID, MissionType::None);
  const auto icon = IconRow(iconID);
  const auto where = PositionRow(trial ? kTrialPosition : positionID);
  if (!battle || !icon || !where) return false;
  // Slots are children named by their number: a row with Pos 23 needs a child called "23".
  // Renaming the children in the scene makes their missions unplaceable.
  hm::Transform* slot = list->transform()->Find(std::to_string(where->Pos));
  if (!slot) return false;
  const bool ordinary = battle->biasReward == 1;
  // Only a battle with a biasReward of 1 is refused for lack of mission rows; any other value is
  // shown without them and, unless it is a trial, gets the bonus icon.
  if (!HasMissionRows(*battle) && ordinary) return false;
  ControlPointMap2D* point = PlacePoint(*slot->sceneObject());
  if (!point) return false;
  listGoIconMission.emplace_back(point->sceneObject());
  ControlPointMap2D::Setup setup;
  setup.iconName = ordinary || trial ? icon->iconName : kBonusIcon;
  // A battle without a map name (id 0) shows none.
  if (trial) setup.nameMap = "Gun Trial";
  else if (battle->id_NameIconMap != 0) setup.nameMap = HUtil::GetString(battle->id_NameIconMap);
  setup.funcName = icon->funcAction;
  // The mark is the position passed in, even for a trial, whose slot comes from kTrialPosition
  // instead.
  setup.idMark = positionID;
  setup.scriptToInvoke = this;
  setup.strMission = std::to_string(battleInfoID);
  setup.difficultInfo = battle->difficultInfo;
  setup.type = type;
  setup.highlight = where->highlight;
  setup.highlightX = where->highlightPosX;
  setup.highlightY = where->highlightPosY;
  point->SetUp(setup);
  point->transform()->SetLocalScale({kPointScale, kPointScale, 1.0f});
  return true;
}

// Searches mission and trial points only, since feature points never enter this list. Entries
// whose object is gone are passed over, and the first match wins.
ControlPointMap2D* ControlMap2D::MissionPoint(std::int32_t idPosition) const {
  for (const auto& object : listGoIconMission) {
    hm::SceneObject* o = object.Get();
    ControlPointMap2D* point = o ? o->GetComponent<ControlPointMap2D>() : nullptr;
    if (point && point->idMark == idPosition) return point;
  }
  return nullptr;
}

// ---- feature points ----

void ControlMap2D::InitIconDefault() {
  const auto rows = ConfigManager::instance().configDefaultIcon();
  if (!rows || rows->isEmpty()) return;
  for (const auto& row : rows->GetAllConfig()) {
    AddDefaultIconOnMap(*row);
    // The endless point placed with the others is not placed again when endless play unlocks.
    if (row->id == kEndlessRow) haveEndlessIconOnMap = true;
  }
}

// Filters the table's rows before placing them. Type "S" needs level 1, a test that is skipped
// when there is no HSystem; types "SN" and "AR" are never placed through here.
void ControlMap2D::AddDefaultIconOnMap(const DefaultIconConfig& row) {
  const auto icon = IconRow(row.iconID);
  if (!icon) return;
  if (icon->funcAction == "NoReloadTrial") return;
  const HSystem* sys = HSystem::Existing();
  if ((icon->type == "S" && sys && sys->level() < 1) || icon->type == "SN" || icon->type == "AR") return;
  PlaceDefaultIcon(row, *icon);
}

// Places a feature point without the filters of AddDefaultIconOnMap. The point is not added to
// listGoIconMission, so a rebuild of the missions leaves it standing.
void ControlMap2D::PlaceDefaultIcon(const DefaultIconConfig& row, const IconOnMapUIConfig& iconRow) {
  const auto* icon = &iconRow;
  const auto where = PositionRow(row.idPosition);
  hm::SceneObject* list = obListPos.Get();
  hm::Transform* slot = where && list ? list->transform()->Find(std::to_string(where->Pos)) : nullptr;
  if (!slot) return;
  // Whatever already occupies the slot is shrunk to nothing rather than destroyed, so references
  // to it stay valid.
  for (std::size_t i = 0; i < slot->childCount(); ++i) slot->GetChild(i)->SetLocalScale(hm::Vector3::Zero());
  ControlPointMap2D* point = PlacePoint(*slot->sceneObject());
  controlPointMap2D = hm::Ref<ControlPointMap2D>(point);
  if (!point) return;
  ControlPointMap2D::Setup setup;
  setup.iconName = icon->iconName;
  setup.nameMap = HUtil::GetString(row.nameMapID);
  setup.funcName = icon->funcAction;
  setup.scriptToInvoke = this;
  setup.type = icon->type == "S" ? MissionType::Endless : icon->type == "C" ? MissionType::Challenge : MissionType::Normal;
  setup.highlight = where->highlight;
  setup.highlightX = where->highlightPosX;
  setup.highlightY = where->highlightPosY;
  point->SetUp(setup);
  point->transform()->SetLocalScale({kPointScale, kPointScale, 1.0f});
  hm::SceneObject* object = point->sceneObject();
  // Some actions need more than a placed point. The references kept here let other methods find
  // the object later: the sign for InitIconMission, the sniper point for Sniperhandler and
  // RemoveSniperIcon.
  if (icon->funcAction == "TimingGift") {
    if (auto* collider = object->GetComponent<hm::UIBoxCollider>()) collider->SetEnabled(false);
  } else if (icon->funcAction == "Underconstruction") {
    goUnderconstruction = hm::Ref<hm::SceneObject>(object);
  } else if (icon->funcAction == "Sniper") {
    goSniperIcon = hm::Ref<hm::SceneObject>(object);
  } else if (icon->funcAction == "AR") {
    goARIcon = hm::Ref<hm::SceneObject>(object);
  }
}

namespace {
ConfigDefaultIcon::RecordPtr DefaultRow(std::uint8_t id) {
  const auto rows = ConfigManager::instance().configDefaultIcon();
  return rows ? rows->GetConfigByID(id) : nullptr;
}
}  // namespace

void ControlMap2D::AddEndlessIcon() {
  if (const auto row = DefaultRow(kEndlessRow)) {
    AddDefaultIconOnMap(*row);
    haveEndlessIconOnMap = true;
  }
}

void ControlMap2D::AddChallengeIcon() {
  if (const auto row = DefaultRow(kChallengeRow)) AddDefaultIconOnMap(*row);
}

void ControlMap2D::AddSniperIcon() {
  const auto row = DefaultRow(kSniperRow);
  const auto icon = row ? IconRow(row->iconID) : nullptr;
  if (!icon) {
    hm::LogWarning("world map: no sniper point (default-icon row 61 or its icon row is missing)");
    return;
  }
  // Goes straight to PlaceDefaultIcon, because AddDefaultIconOnMap turns away icons of type "SN".
  PlaceDefaultIcon(*row, *icon);
  if (goSniperIcon) hm::LogInfo("world map: the sniper missions' point is placed");
}

void ControlMap2D::Sniperhandler(bool isForceActive) {
  if (goSniperIcon) return;
  // The questionnaire after the last sniper mission closes them for good.
  if (const HSystem* sys = HSystem::Existing(); sys && sys->userData.isFeedBackSniper) return;
  // Forcing skips this progress test only; a point already placed or a finished questionnaire
  // still stops it. Unforced, progress 10 in region 1 places nothing and 11 does.
  if (!isForceActive && RegionManager::GetCurProgress(1, RegionMissionType::Main) < kSniperMainMission) return;
  AddSniperIcon();
}

void ControlMap2D::AddNoReloadTrialIcon() {
  if (const auto row = DefaultRow(kNoReloadRow)) AddDefaultIconOnMap(*row);
}

void ControlMap2D::RemoveNoReloadTrialIcon() {
  if (hm::SceneObject* o = goTrialNoReload.Get()) hm::Destroy(o);
  goTrialNoReload = nullptr;
}

void ControlMap2D::RemoveSniperIcon() {
  if (hm::SceneObject* o = goSniperIcon.Get()) hm::Destroy(o);
  // Cleared right away, so that Sniperhandler can place a new point without waiting for the old
  // object to go.
  goSniperIcon = nullptr;
}

void ControlMap2D::InitIconTrialMission() {
  const HSystem* sys = HSystem::Existing();
  // A trial id of 0 means the player has no trial.
  if (!sys || sys->userData.MissionTrialId == 0) return;
  const auto trains = ConfigManager::instance().configGunTrainBattle();
  const auto row = trains ? trains->GetConfigByID(sys->userData.MissionTrialId) : nullptr;
  if (!row) return;
  AddMissionIconOnMap(row->battleInfoID, kTrialIcon, row->idPosition, MissionType::Trial);
}

}  // namespace VIrizuzu
