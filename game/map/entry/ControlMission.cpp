/*
 * Fills the briefing of the region map's selected mission and acts on its buttons. ShowMissionInfo
 * picks a branch by system_.missiontype, builds a fresh set of lines from the config tables and
 * records the choice in curMissionSelect, which OnStartClick later reads, so a briefing has to be
 * shown before a normal or trial mission can start. Endless and sniper briefings keep Start hidden
 * until a download click has run through BeginDownload to LoadOrDownloadScene, which shows it. The
 * download state is shared with the retry step, and the scene in focus is set by the sniper
 * briefing or the endless click. Recommended guns take a separate path through OnBuyClick, which
 * works on the profile's two weapon slots.
 */
#include "game/map/entry/ControlMission.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/map/entry/BattleEquip.h"
#include "game/map/entry/EntryRegionServices.h"
#include "game/map/entry/GunTrainManager.h"
#include "game/config/ConfigBattle.h"
#include "game/config/ConfigChallenge.h"
#include "game/config/ConfigEndless.h"
#include "game/config/ConfigMission.h"
#include "game/config/ConfigPlacement.h"
#include "game/config/ConfigWeapon.h"
#include "game/config/ConfigZombie.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilText.h"
#include "game/framework/util/HUtilTime.h"
#include "game/framework/DataPlayerDefault.h"
#include "game/config/util/HUtilGame.h"
#include "game/quests/DailyQuestManager.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {
namespace {

// The test is a plain substring search. It works because the entries carry their closing semicolon
// and none of them is the tail of another; a new entry such as "Hotdog;" would hide a later
// "dog;".
void AddOnce(std::string& list, const std::string& entry) {
  if (list.find(entry) == std::string::npos) list += entry;
}

// Cuts at semicolons and drops empty pieces, so "Dog;Toad;" gives two names and not a third empty
// one. A text without a semicolon comes back whole, and an empty text gives no names.
std::vector<std::string> Split(const std::string& list) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  // The bound includes size() so that a last piece without a semicolon is still taken. When none
  // is found, end becomes size() and start moves past it, which ends the loop.
  while (start <= list.size()) {
    const std::size_t end = std::min(list.find(';', start), list.size());
    if (end > start) parts.push_back(list.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

std::string Upper(std::string text) {
  // The cast to unsigned char is needed because toupper is undefined for negative values, which
  // bytes above 127 are where char is signed.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// The endless point's row: the one of its kind, as the map places it; the fixed row when none is.
ConfigPosition::RecordPtr EndlessPosition(const ConfigPosition& positions, std::uint8_t fixed) {
  // The first endless row in table order wins and null rows are passed over. The fixed id is only
  // the fallback and may itself find nothing, so the caller tests the result.
  for (const auto& row : positions.records()) {
    if (row && row->type == "endless") return row;
  }
  return positions.GetConfigByID(fixed);
}

std::string MissionNumberText(std::int32_t id) {
  return HUtil::FormatComposite(HUtil::GetString("Mission {0}", false), {std::int64_t{id}});
}

}  // namespace

// The two comparisons differ on purpose of the limit: endless opens at kMinLevelEndless, sniper
// one level later. With a limit of 10, level 10 opens endless and level 11 opens sniper. The lock
// texts in EndlessLines and ShowMissionInfo state the same levels and must change together with
// this.
bool ControlMission::IsModeLocked(MissionType kind, std::int32_t level) {
  if (kind == MissionType::Endless) return level < kMinLevelEndless;
  if (kind == MissionType::Sniper) return level <= kMinLevelEndless;
  return false;
}

// A difficulty outside 1 to 3 keeps the text passed in, which is why callers hand over the line
// shown before.
std::string ControlMission::DifficultyText(std::int32_t difficulty, const std::string& current) {
  switch (difficulty) {
    case 3: return "Difficulty [be0000]HARD";
    case 2: return "Difficulty [fa6500]MEDIUM";
    case 1: return "Difficulty [db9d00]EASY";
    default: return current;
  }
}

// Chooses by rank: one of three boss types, then hats and shields, then the zombie types. The
// first rank that yields something ends the search, so a mission with one hat wearer and several
// dogs gives just "Hat;". A boss of another type falls through to the spawns. The result is a
// semicolon list for PickZombiePicture and is empty when nothing matches.
std::string ControlMission::GetPicZBShow(std::optional<std::int32_t> bossType, const std::vector<ZombieSpawn>& spawns) {
  if (bossType) {
    if (*bossType == 9) return "ROCKY";
    if (*bossType == 21) return "BUTCHER";
    if (*bossType == 19) return "TROLL";
  }
  bool hat = false;
  bool shield = false;
  std::string list;
  for (const ZombieSpawn& z : spawns) {
    // The comma joins both steps under the one condition, so the flag and the list change together
    // and each word is added once.
    if (z.hatId != 0 && !hat) hat = true, list += "Hat;";
    if (z.shieldId != 0 && !shield) shield = true, list += "Shield;";
  }
  // Both together become one name without a semicolon, so that Split keeps it whole and
  // PickZombiePicture can recognise it.
  if (hat && shield) return "Hat And Shield";
  if (!list.empty()) return list;
  for (const ZombieSpawn& z : spawns) {
    switch (z.zombieType) {
      case 13: AddOnce(list, "Dog;"); break;
      case 16: AddOnce(list, "Venom;"); break;
      case 6: AddOnce(list, "spider;"); break;
      case 15: AddOnce(list, "Desmodus;"); break;
      case 18: AddOnce(list, "Boomer;"); break;
      case 19: AddOnce(list, "Troll;"); break;
      case 20: AddOnce(list, "Toad;"); break;
      case 22: AddOnce(list, "Scientist;"); break;
      default: break;
    }
  }
  return list;
}

std::optional<ControlMission::ZombiePicture> ControlMission::PickZombiePicture(const std::string& list,
                                                                               std::uint32_t pick) {
  const std::vector<std::string> names = Split(list);
  // An empty list has to leave here, since the modulo below would divide by zero.
  if (names.empty()) return std::nullopt;
  ZombiePicture picture;
  // Any pick value is valid because it wraps: with three names, pick 7 takes index 1.
  picture.sprite = names[pick % names.size()];
  picture.name = picture.sprite == "TROLL" ? "Armster" : picture.sprite;
  // The name was copied before this change, so the label still reads "Hat And Shield" while the
  // sprite becomes the shield and the second picture is switched on.
  if (picture.sprite == "Hat And Shield") {
    picture.sprite = "Shield";
    picture.showPic2 = true;
  }
  const bool small = picture.sprite == "Shield" || picture.sprite == "Hat";
  // Shield and hat sprites end at about 1.407, the others at 0.99. This must follow the
  // replacement above, or the combined picture would miss the larger scale.
  picture.scale = (small ? 1.421553f : 1.0f) * 0.99f;
  return picture;
}

std::vector<ControlMission::EndlessRewardRow> ControlMission::UpdateEndlessReward(
    const std::vector<ConfigEndlessRewardRecord>& records, std::int32_t bonusWave, std::size_t childCount) {
  std::vector<EndlessRewardRow> rows;
  for (const ConfigEndlessRewardRecord& r : records) {
    // The grid has one child per five waves: wave 5 gives child 0, wave 20 gives child 3. Waves 0
    // to 4 give -1, which the next test rejects before the cast to an unsigned type could turn it
    // into a huge index.
    const std::int32_t child = r.Wave / 5 - 1;
    if (child < 0 || static_cast<std::size_t>(child) >= childCount) {
      hm::LogError("Endless reward of wave " + std::to_string(r.Wave) + " has no row in the grid");
      continue;
    }
    EndlessRewardRow row{static_cast<std::size_t>(child), {}, "WAVE " + std::to_string(r.Wave), r.FirstRewardGold,
                         r.RewardCash};
    // A wave already reached by bonusWave shows the box whatever its reward. Otherwise the amounts
    // decide, and a row with neither gold nor cash keeps shown empty but is still returned.
    if (bonusWave >= r.Wave) row.shown = "Box";
    else if (r.FirstRewardGold > 0 && r.RewardCash > 0) row.shown = "Gold&Cash";
    else if (r.FirstRewardGold > 0 && r.RewardCash < 1) row.shown = "Gold";
    else if (r.FirstRewardGold < 1 && r.RewardCash > 0) row.shown = "Cash";
    rows.push_back(std::move(row));
  }
  return rows;
}

// The order of the tests matters: the level counts only for a gun that is owned and in a slot, so
// an unequipped gun below the recommended level gives Equip, not Upgrade.
ControlMission::Shortcut ControlMission::RefreshBtnRecommend(bool owned, bool inSlot, std::int32_t level,
                                                             std::int32_t lvRecommend) {
  if (!owned) return Shortcut::CheckIt;
  if (!inSlot) return Shortcut::Equip;
  return level < lvRecommend ? Shortcut::Upgrade : Shortcut::Equipped;
}

ControlMission::Shortcut ControlMission::OnBuyClick(std::int32_t gunId, std::int32_t lvRecommend) {
  EntryRegionServices& map = EntryRegionServices::Current();
  auto& user = system_.userData;
  const bool owned = user.guns().find(gunId) || user.inventory.contains(gunId);
  // An empty slot reads as -1, which the tests for a free slot below rely on.
  const auto slotGun = [&user](std::int32_t slot) {
    const std::int32_t* id = user.equipedItems.find(slot);
    return id ? *id : -1;
  };
  const std::int32_t first = slotGun(DataPlayerDefault::Default_SlotEqui1);
  const std::int32_t second = slotGun(DataPlayerDefault::Default_SlotEqui2);
  const bool inSlot = owned && (first == gunId || second == gunId);
  // A gun not owned opens the shop. An equipped one opens its part upgrade only below the
  // recommended level and otherwise does nothing. A spare one goes into the first free slot, and
  // with both slots taken the shop is opened to choose.
  if (!owned) {
    map.OpenShop(gunId, false, false);
  } else if (inSlot) {
    // Checked before the free slots: an equipped gun must not be equipped a second time.
    if (HUtil::GetLevelItem(gunId) < lvRecommend) {
      map.OpenShop(gunId, false, false);
      map.OpenPartUpgrade(gunId);
    }
  } else if (first < 0) {
    system_.EquipedItems(DataPlayerDefault::Default_SlotEqui1, gunId);
  } else if (second < 0) {
    system_.EquipedItems(DataPlayerDefault::Default_SlotEqui2, gunId);
  } else {
    map.OpenShopToEquip(gunId);
  }
  // The slots are read again because the branches above may have just filled one; the earlier
  // values would still answer Equip for a gun that is now equipped.
  const std::int32_t nowFirst = slotGun(DataPlayerDefault::Default_SlotEqui1);
  const std::int32_t nowSecond = slotGun(DataPlayerDefault::Default_SlotEqui2);
  return RefreshBtnRecommend(owned, owned && (nowFirst == gunId || nowSecond == gunId), HUtil::GetLevelItem(gunId),
                             lvRecommend);
}

// Turns the mission's boss and spawn rows into the plain values GetPicZBShow works on. A missing
// table, an unknown zombie or a mission without spawn rows just contributes nothing, so the list
// may come back empty.
std::string ControlMission::ZombieListOf(const BattleConfig& row) const {
  ConfigManager& tables = ConfigManager::instance();
  const std::shared_ptr<ConfigZombie> zombies = system_.GetConfigZombie();
  std::optional<std::int32_t> boss;
  if (row.bossID != 0 && zombies) {
    if (const auto z = zombies->GetZombieRecord(row.bossID)) boss = z->zombieType;
  }
  std::vector<ZombieSpawn> spawns;
  // Sniper is tested first, so its own spawn table wins even for a row that also asks for the V2
  // spawns.
  const std::shared_ptr<ConfigMission> missions = system_.missiontype == MissionType::Sniper ? tables.configMissionSniper()
                                                  : HSystem::IsUseZombieSpawnV2(&row) ? tables.configMissionV2()
                                                                                      : tables.configMission();
  const auto rows = missions ? missions->GetConfigByMission(row.missionID) : nullptr;
  if (rows && zombies) {
    for (const auto& spawn : *rows) {
      const auto z = spawn ? zombies->GetZombieRecord(spawn->IDZombie) : nullptr;
      if (z) spawns.push_back({z->zombieType, z->hatId, z->shieldId});
    }
  }
  return GetPicZBShow(boss, spawns);
}

// Builds the lines every battle row has in common; the trial and sniper briefings overwrite some
// of them afterwards. It starts from empty lines, so whatever a missing table cannot supply stays
// blank and nothing of the previous mission lingers. Though const, it also writes the static
// DailyQuestManager::SuggestGunID.
ControlMission::BriefingLines ControlMission::MissionLines(const BattleConfig& row,
                                                           const std::string& currentDifficulty) const {
  BriefingLines out;
  out.hasRow = true;
  // Text id 0 names no text: such a battle is introduced by its number alone.
  out.descript = MissionNumberText(row.battleInfoID) + (row.desID > 0 ? " : " + HUtil::GetString(row.desID) : "");
  out.difficulty = DifficultyText(row.difficultInfo, currentDifficulty);
  out.gold = row.paymoney;
  out.cash = row.gamemoney;
  const auto positions = ConfigManager::instance().configPosition();
  if (const auto pos = positions ? positions->GetConfigByID(row.idPosition) : nullptr) {
    out.picScene = pos->picAtPos + "0";
    out.title = Upper(HUtil::GetString(pos->nameIDAtPos));
  }
  // A factor of 1 changes nothing for the player, so the bonus line stays empty.
  if (row.biasReward != 1) out.bonus = HUtil::GetString("REWARD", false) + " x " + std::to_string(row.biasReward);
  out.zombieList = ZombieListOf(row);
  // The daily quests learn the suggested gun from every briefing.
  DailyQuestManager::SuggestGunID = row.suggestGun;
  out.idGunRecommend = row.suggestGun;
  out.lvGunRecommend = row.suggestGunLevel;
  const auto weapons = ConfigManager::instance().configItem();
  if (const auto gun = weapons ? weapons->GetConfigByID(row.suggestGun) : nullptr) out.gunPicture = gun->picName;
  out.stars = row.suggestGunLevel;
  return out;
}

// Gives the goal text for a battle's challenge, or an empty text when the table, the goal or its
// type is unknown. Type 1 has a text only in sniper mode. ShowMissionInfo stores the result for
// the description that follows a sniper download.
std::string ControlMission::GetBattleChallengeDes(const BattleConfig& row) const {
  const auto goals = ConfigManager::instance().configChallengeMission();
  const auto goal = goals ? goals->GetConfigByID(row.ChallengeId) : nullptr;
  if (!goal) return {};
  const std::int64_t count = goal->count;
  switch (goal->challengetype) {
    case 1: return system_.missiontype == MissionType::Sniper ? HUtil::GetString(5317) : std::string{};
    case 2: return HUtil::ParseString(5318, {count});
    case 3: {
      // The name lookups are hooks that may be unset: zombie names then fall back to text 1013,
      // while a victim without a text id leaves its place in the sentence empty.
      const auto nameText = ChallengeTextSources::zombieNameTextId;
      const std::string name = HUtil::GetString(nameText ? nameText(goal->zombie) : 1013);
      return HUtil::ParseString(5322, {count, name});
    }
    case 4: return HUtil::ParseString(2101, {count});
    case 5: return HUtil::ParseString(5501, {count});
    case 6: {
      const auto victimText = ChallengeTextSources::victimNameTextId;
      const std::optional<std::int32_t> text = victimText ? victimText(goal->npcid) : std::nullopt;
      return HUtil::ParseString(5500, {text ? HUtil::GetString(*text) : std::string{}});
    }
    default: return {};
  }
}

ControlMission::BriefingLines ControlMission::EndlessLines(std::size_t gridRows) const {
  constexpr std::uint8_t kEndlessPosition = 25;
  BriefingLines out;
  out.hasRow = true;
  out.lockText1 = HUtil::ParseString(5248, {std::int64_t{kMinLevelEndless}});
  out.lockText2 = HUtil::GetString(5249);
  out.descript = HUtil::GetString(5195);
  out.gunTrialTitle = "ZOMBIE RIVER";
  if (const auto table = ConfigManager::instance().configEndlessReward()) {
    std::vector<ConfigEndlessRewardRecord> records;
    // Null records are skipped here because UpdateEndlessReward takes the records by value and has
    // no test for them.
    for (const auto& r : table->records()) {
      if (r) records.push_back(*r);
    }
    out.endlessRows = UpdateEndlessReward(records, system_.userData.CurrentBonusEndlessWave, gridRows);
  }
  const auto& user = system_.userData;
  out.lbWave = "WAVE";
  out.lbZombieKilled = "ZOMBIES KILLED";
  // Before the first run both counters show 0 without reading the saved values. Afterwards the
  // saved wave is raised by one: a stored 4 reads "WAVE: 5".
  if (user.FirstTimeEndlessMission) {
    out.lbWave += ": 0";
    out.lbZombieKilled += ": 0";
  } else {
    out.lbWave += ": " + std::to_string(user.CurrentEndlessWave + 1);
    out.lbZombieKilled += ": " + std::to_string(user.CurrentEndlessZombieKilled);
    for (const auto& [gun, levelAndSkin] : user.EndlessGunUsed_v2) {
      // Two guns are listed at most, in the container's own order.
      if (out.gunsUsed.size() == 2) break;
      // A saved entry may hold fewer than two numbers; the ones not there count as 0 instead of
      // being read past the end.
      const auto at = [&levelAndSkin](std::size_t i) { return i < levelAndSkin.size() ? levelAndSkin[i] : 0; };
      out.gunsUsed.push_back({gun, at(0), at(1)});
    }
  }
  const auto positions = ConfigManager::instance().configPosition();
  if (const auto pos = positions ? EndlessPosition(*positions, kEndlessPosition) : nullptr) {
    // Unlike in the mission briefings the plain picture name comes first here, and the one ending
    // in "0" is only the fallback.
    out.picScene = pos->picAtPos;
    out.picSceneFallback = pos->picAtPos + "0";
    out.title = Upper(HUtil::GetString(pos->nameIDAtPos));
  }
  return out;
}

// Shows the battle named by MissionTrialId. Without a row the old lines stay, but curMissionSelect
// has already moved to the trial's id.
void ControlMission::ShowGunTrialMissionInfo() {
  curMissionSelect = system_.userData.MissionTrialId;
  const std::string difficulty = lines.difficulty;
  const auto trials = ConfigManager::instance().configGunTrainBattle();
  const auto row = trials ? trials->GetConfigByID(curMissionSelect) : nullptr;
  if (!row) return;
  lines = MissionLines(*row, difficulty);
  // These changes have to follow MissionLines, which replaces the whole set of lines, including
  // the title cleared at the end.
  lines.descript = HUtil::GetString(5163);
  lines.gunTrialTitle = "GUN TRIAL";
  // The trial names its gun where the others say "RECOMMEND:".
  if (const auto weapons = ConfigManager::instance().configItem()) {
    if (const auto gun = weapons->GetConfigByID(row->suggestGun)) lines.recommend = HUtil::GetString(gun->idName);
  }
  // The starter pack's gun is tried in the skin the pack offers.
  const std::int32_t skin = system_.userData.GunTrialSkin;
  if (skin > 0 && row->suggestGun == GunTrainManager::TrialGunIDOnStarterPack && lines.gunPicture != "Empty") {
    // The skin number is appended to the picture name, so skin 2 gives a name ending in "_2".
    lines.gunPicture += "_" + std::to_string(skin);
  }
  lines.gunPictureFromServer = true;
  lines.title.clear();
}

void ControlMission::OnShopClick() { EntryRegionServices::Current().OpenShopFromMap(); }

// Returns false when the sniper battle row or the map mark is not found; active, shownKind and the
// Start button have been set by then. Besides choosing the lines, it prepares what OnStartClick
// and the download clicks use later.
bool ControlMission::ShowMissionInfo(std::int32_t idMark) {
  active = true;
  shownKind = system_.missiontype;
  // Endless and sniper missions show Start only once their scene is loaded (the download step).
  const bool needsScene = system_.missiontype == MissionType::Endless || system_.missiontype == MissionType::Sniper;
  btnStartShown = !needsScene && !IsModeLocked(system_.missiontype, system_.level());
  const std::string difficulty = lines.difficulty;
  switch (system_.missiontype) {
    case MissionType::Trial:
      ShowGunTrialMissionInfo();
      return true;
    case MissionType::Endless:
      curMissionSelect = 0;
      lines = EndlessLines(endlessGridRows);
      return true;
    case MissionType::Sniper: {
      // Zero is harmless for endless and sniper, since OnStartClick leaves for those modes before
      // it tests the selection.
      curMissionSelect = 0;
      const std::int32_t battle = system_.userData.CurMissionSniper;
      const auto row = system_.GetConfigByID(battle, MissionType::None);
      if (!row) {
        // A save from a longer sniper table, or a table cut short: no briefing to show.
        hm::LogError("sniper mission " + std::to_string(battle) + " has no battle row; briefing not shown");
        return false;
      }
      // The mark and the goal text are set aside here and shown only by LoadOrDownloadScene; until
      // the scene is loaded the general text 5515 stands in the description.
      missionSniperIdMark = idMark;
      missionSniperBattleDes = GetBattleChallengeDes(*row);
      FocusSniperScene();
      lines = MissionLines(*row, difficulty);
      lines.descript = HUtil::GetString(5515);
      // One above the endless limit, to match IsModeLocked, which still locks sniper at the limit
      // itself.
      lines.lockText1 = HUtil::ParseString(5248, {std::int64_t{kMinLevelEndless + 1}});
      lines.lockText2 = HUtil::GetString(5249);
      return true;
    }
    default: break;
  }
  curMissionSelect = 0;
  if (!system_.userData.dicMission.contains(idMark)) {
    hm::LogError("idMark " + std::to_string(idMark) + " NOT FOUND");
    return false;
  }
  curMissionSelect = idMark;
  // This is a copy, so the quick-play battle below can replace it without changing the profile's
  // mission.
  MisssionInfo info = *system_.userData.dicMission.find(idMark);
  // The developer quick-play panel's typed battle shows instead of the mark's.
  const std::int32_t fastPlay = system_.missionServices ? system_.missionServices->FastPlayMissionID() : 0;
  const auto trials = ConfigManager::instance().configGunTrainBattle();
  const auto trialRows = static_cast<std::int32_t>(trials ? trials->records().size() : 0);
  // The typed number counts as a trial only up to the number of trial rows; a larger one goes on
  // to the ordinary lookup below.
  if (fastPlay != 0 && fastPlayGunTrial && fastPlayGunTrial() && fastPlay <= trialRows) {
    // The panel's trial battle shows in place of the day's, which is kept to be put back.
    BackupTrialMissionId = system_.userData.MissionTrialId;
    system_.userData.MissionTrialId = fastPlay;
    // The mode itself must switch, because OnStartClick chooses the trial path by missiontype. The
    // values set at the top were for the old mode, hence shownKind and the Start button are set
    // again.
    system_.missiontype = MissionType::Trial;
    shownKind = MissionType::Trial;
    btnStartShown = true;
    ShowGunTrialMissionInfo();
    return true;
  }
  if (fastPlay != 0) {
    if (const auto typed = system_.GetConfigByID(fastPlay, MissionType::None)) {
      // The selection becomes the typed battle's id instead of the mark. If the id has no row,
      // both the selection and info keep the mark's mission.
      curMissionSelect = fastPlay;
      info = MisssionInfo{fastPlay, 0, typed->idPosition};
    } else {
      hm::LogError(std::to_string(fastPlay) + " NOT FOUND");
    }
  }
  const auto row = system_.GetConfigByID(info.battleInfoID, MissionType::None);
  if (!row) return true;  // the screen keeps what it showed before
  lines = MissionLines(*row, difficulty);
  // The place comes from the mission info and overrides the one MissionLines took from the battle
  // row, so a battle placed at another point shows that point's picture and title.
  if (const auto positions = ConfigManager::instance().configPosition()) {
    if (const auto pos = positions->GetConfigByID(info.idPosition)) {
      lines.picScene = pos->picAtPos + "0";
      lines.title = Upper(HUtil::GetString(pos->nameIDAtPos));
    }
  }
  return true;
}

// Weapons are corrected and the boosts of the last battle cleared before any screen opens,
// whatever the mode. Endless and normal missions go on to the equip screen, sniper and trial to
// the gun train manager.
void ControlMission::OnStartClick() {
  system_.FixedWrongEquipWeapon();
  system_.boostUsedInBattle.clear();
  switch (system_.missiontype) {
    case MissionType::Endless: equip_.ShowMe(); return;
    case MissionType::Sniper: gunTrain_.OnPlayClick(); return;
    default: break;
  }
  // Zero means that no mission was found for the briefing, so nothing may start.
  if (curMissionSelect == 0) return;
  // Must be set before the next screen is opened, since the selection is handed on through system_
  // and not as an argument.
  system_.curMissionSelect = curMissionSelect;
  if (system_.missiontype == MissionType::Trial) gunTrain_.OnPlayClick();
  else equip_.ShowMe();
}

// Puts the mode back to Normal, so a special mode does not carry over to the next mark opened. The
// lines are left as they are.
void ControlMission::OnCloseClick() {
  system_.missiontype = MissionType::Normal;
  active = false;
  curMissionSelect = 0;
}

// Decides whether a download may begin and changes no state itself. A missing network is reported
// before a download under way, and a refusal stays silent when no message box is set.
bool ControlMission::StartDownload(bool network) {
  if (!network) {
    if (messageBox) messageBox(5230);
    return false;
  }
  if (isSceneDownloading) {
    if (messageBox) messageBox(5574);
    return false;
  }
  return true;
}

// The two China Town scenes are the sniper missions' downloads; any other scene leaves the focus.
void ControlMission::FocusSniperScene() {
  const MisssionInfo current = system_.GetCurMissionSelect();
  // With no mission, table or place the focus also keeps its earlier value. OnDownloadSniperClick
  // is what reads it.
  if (current.battleInfoID == 0) return;
  const auto positions = ConfigManager::instance().configPosition();
  const auto pos = positions ? positions->GetConfigByID(current.idPosition) : nullptr;
  if (!pos) return;
  if (pos->idScene == kChinaTownCam02SceneId) currentSceneNameOnDownloadFocus = kChinaTownCam02Scene;
  else if (pos->idScene == kChinaTownSceneId) currentSceneNameOnDownloadFocus = kChinaTownScene;
}

void ControlMission::OnDownloadSniperClick(bool network) {
  if (!StartDownload(network)) return;
  // A mission outside the two downloadable scenes names none: marking a download under way
  // would block every later click.
  if (system_.missiontype != MissionType::Sniper || currentSceneNameOnDownloadFocus.empty()) {
    hm::LogWarning("Sniper download asked without a scene to load; nothing started");
    return;
  }
  BeginDownload(currentSceneNameOnDownloadFocus);
}

void ControlMission::OnDownloadEndlessClick(bool network) {
  if (!StartDownload(network)) return;
  if (system_.missiontype != MissionType::Endless) {
    hm::LogWarning("Endless download asked outside the endless briefing; nothing started");
    return;
  }
  currentSceneNameOnDownloadFocus = kEndlessScene;
  BeginDownload(kEndlessScene);
}

// The marks are set before the load call because that call clears them; set afterwards, they would
// leave a download under way for good and StartDownload would refuse each later click.
void ControlMission::BeginDownload(std::string scene) {
  isSceneDownloading = true;
  timeToRetryCheckingNetwork = hm::Time::time();
  currentSceneOnDownloading = scene;
  LoadOrDownloadScene(std::move(scene), false);
}

// Meant to be called repeatedly with the current time. It acts once per kRetryPeriod while a
// download is marked, and a start time of 0.0 means there is none.
void ControlMission::NetworkRetryStep(double now, bool reachable, const NetworkProbe& probe) {
  if (!isSceneDownloading || timeToRetryCheckingNetwork == 0.0) return;
  if (now - timeToRetryCheckingNetwork < kRetryPeriod) return;
  // The period restarts before the probe is sent, so a slow answer does not cause another probe on
  // the next call.
  timeToRetryCheckingNetwork = now;
  isNetworkOnDownloadingSignalOk = reachable;
  // Without a probe the retry counts as a failed one.
  if (!probe) return OnRetryProbe(reachable, false);
  probe([this, reachable](bool ok) { OnRetryProbe(reachable, ok); });
}

void ControlMission::OnRetryProbe(bool reachable, bool ok) {
  lastProbeOk = ok;
  // The download is tested again because the answer may arrive after it has ended. Reloading is
  // left to the case where the network was reported unreachable but the probe got through.
  if (reachable || !isSceneDownloading) return;  // the probe's answer is only kept
  if (lastProbeOk) {
    LoadOrDownloadScene(currentSceneOnDownloading, false);
    return;
  }
  // The count rises even without a message box. From the limit on, each further failure shows the
  // notice again.
  if (++retryDownloadingCounter >= kRetriesBeforeNotice && messageBox) messageBox(5230);
}

// Ends the download state, records the scene as loaded and brings up Start. The name must be taken
// by value: OnRetryProbe passes currentSceneOnDownloading, which is cleared here before the name
// is stored.
void ControlMission::LoadOrDownloadScene(std::string sceneName, bool isLoadFromCache) {
  isSceneDownloading = false;
  timeToRetryCheckingNetwork = 0.0;
  currentSceneOnDownloading.clear();
  cdnSceneInRam.insert(std::move(sceneName));
  btnStartShown = true;
  // Only now does the sniper briefing reveal its mission number and goal, from the values
  // ShowMissionInfo set aside.
  if (!isLoadFromCache && system_.missiontype == MissionType::Sniper) {
    lines.descript = MissionNumberText(missionSniperIdMark) + " : " + missionSniperBattleDes;
  }
  // After this a further sniper download finds no scene until ShowMissionInfo sets the focus
  // again. A load from cache keeps the focus.
  if (!isLoadFromCache) currentSceneNameOnDownloadFocus.clear();
}

}  // namespace VIrizuzu
