/*
 * Serves the data behind a timed event: profile key names, configuration tables, crate draws, rank
 * and boss-challenge rewards, zombie looks and weekly mini events. Tables are loaded on first use
 * through Lazy, when the form or flag in EventStatics calls for them, and are then kept in slots
 * shared by later calls. Lookups build on those accessors and answer a missing table or row with a
 * neutral result such as null, -1 or an empty list. Claims and tokens live in the HSystem profile.
 * After the current event's code changes, ReInitAllStaticVariables has to run so that the keys
 * match it.
 */
#include "game/events/LazyEventController.h"

#include <climits>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/config/ConfigBattle.h"
#include "game/config/ConfigMission.h"
#include "game/config/ConfigSceneObject.h"
#include "game/config/ConfigWeapon.h"
#include "game/config/ConfigZombie.h"
#include "game/config/QuestTables.h"
#include "game/events/EventStatics.h"
#include "game/framework/DataPlayerDefault.h"
#include "game/config/registry/ConfigManager.h"
#include "game/framework/tables/ConfigLoader.h"
#include "game/config/util/HUtilText.h"
#include "game/online/BundleUtil.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {

namespace {

constexpr const char* kConfigsFolder = "DataEvents/Configs/";
constexpr const char* kBossFolder = "DataEvents/Frankenstein/";

// Accepts only crate 0 or 1, even if the table has more rows, and returns null for another index,
// a missing table or a table that is too short. Callers therefore test one pointer instead of
// repeating the bounds checks.
template <class Table>
auto RowAt(const std::shared_ptr<Table>& table, std::int32_t crate) -> typename Table::RecordPtr {
  if (crate < 0 || crate > 1 || !table || static_cast<std::size_t>(crate) >= table->records().size()) return nullptr;
  return table->records()[static_cast<std::size_t>(crate)];
}

bool Holds(const std::vector<std::int32_t>& list, std::int32_t value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

const std::vector<std::string> LazyEventController::configList = {
    "GlootBox_Event",         "LootboxItemRate_Event",          "LootboxModLevelRate_Event",       "ConfigGeneralEvent",
    "ConfigEventBattleChest", "ConfigEventBattleChestPacks", "ConfigEventBattleChestPacksItems"};

// Builds a short log text such as "R:GOLD;V:50" for reward 1 with amount 50. An id without a name
// is printed as its number, so id 7 gives "R:7;V:50".
std::string LazyEventReward::DebugStr() const {
  static const std::map<std::int32_t, const char*> kNames = {
      {0, "CASH"},          {1, "GOLD"},          {2, "BOOST_50DAMAGE"}, {3, "BOOST_30FIRERATE"}, {4, "BOOST_X2CRITICAL"},
      {5, "ITEM_GRENADE"},  {6, "ITEM_AIDKIT"},   {10, "NORELOAD"},      {11, "INFINITYBULLET"},  {12, "DOUBLECASH"},
      {13, "UNBREAKABLE"},  {20, "EXP"},          {21, "GUN"},           {22, "MOD"},             {100, "FARM_SKIN"},
      {200, "PAY_SKIN"},    {300, "GLOVE"},       {400, "GUN_PIECE"},    {500, "MEDAL"}};
  const auto it = kNames.find(rewardId);
  return "R:" + (it == kNames.end() ? std::to_string(rewardId) : std::string(it->second)) + ";V:" +
         std::to_string(amount);
}

// ---- keys ----

void LazyEventController::ComputeKeys() {
  const std::string& ev = EventStatics::currentEventCodeName;
  // Shifts the number keys by a whole block per event. If maxFieldToSave were 100, event number 2
  // would turn base 34001 into 34201. The bases span 34001 to 34016, so blocks of different events
  // stay apart only while maxFieldToSave is at least 16.
  const std::int32_t shift = maxFieldToSave * EventStatics::currentEventCodeNumer;
  // Pairs the two forms of one key: a text name built as event code plus suffix, and a number
  // built as base plus shift. The pointers name the static fields that receive them.
  struct Key {
    std::string* name;
    const char* suffix;
    std::int32_t* number;
    std::int32_t base;
  };
  // A new saved field needs a row here with an unused suffix and an unused base. In the last two
  // rows crtUserDataEventCDNSuffix and crtUserDataWasDownloadedData_Server are the number halves,
  // although their names do not say so.
  const Key keys[] = {
      {&crtUserDataEventTokenCode, "tokens", &crtUserDataEventTokenCodeNumber, 34001},
      {&crtUserDataEventSilverBoxOpenedCode, "SilverBO", &crtUserDataEventSilverBoxOpenedCodeNumber, 34002},
      {&crtUserDataEventGoldBoxOpenedCode, "GoldBO", &crtUserDataEventGoldBoxOpenedCodeNumber, 34003},
      {&crtUserDataEventIsPaidUserCode, "IsPaidUser", &crtUserDataEventIsPaidUserCodeNumber, 34004},
      {&crtUserDataEventHadGetLoginReward, "hadGetLoginReward", &crtUserDataEventHadGetLoginRewardCodeNumber, 34005},
      {&crtUserDataEventSkinPackListPurchased, "skinPackListPurchased",
       &crtUserDataEventSkinPackListPurchasedCodeNumber, 34006},
      {&crtUserDataEventQuestData, "eventQuestData", &crtUserDataEventQuestDataCodeNumber, 34007},
      {&crtUserDataEventQuestDataClaimBigReward, "eventQuestData_ClaimBigReward",
       &crtUserDataEventQuestDataClaimBigRewardCodeNumber, 34008},
      {&crtUserDataEventQuestDataNewFeature, "eventQuestData_NewFeature",
       &crtUserDataEventQuestDataNewFeatureCodeNumber, 34009},
      {&crtUserDataEventClaimedRankReward, "claimedrewardrank", &crtUserDataEventClaimedRankRewardCodeNumber, 34010},
      {&crtUserDataEventFrankensteinScore, "frankensteinscore", &crtUserDataEventFrankensteinScoreCodeNumber, 34011},
      {&crtUserDataEventClaimFrankensteinReward, "claimfrankensteinreward",
       &crtUserDataEventClaimFrankensteinEventCodeNumber, 34012},
      {&crtUserDataEventFrankensteinBattleId, "frankensteinbattleid", &crtUserDataEventFrankensteinBattleIdCodeNumber,
       34013},
      {&crtUserDataEventHaveX2TokenCode, "HaveX2Token", &crtUserDataEventHaveX2TokenCodeNumber, 34014},
      {&crtUserDataEventSegmentSuffix, "segmentSuffix", &crtUserDataEventCDNSuffix, 34015},
      {&crtUserDataWasDownloadedData_Local, "wasDownloadedData", &crtUserDataWasDownloadedData_Server, 34016},
  };
  for (const Key& key : keys) {
    *key.name = ev + key.suffix;
    *key.number = key.base + shift;
  }
  // The mini-event key follows its own event number, which comes first in the name: number 3 gives
  // "3crossbowminieventstoredata". Its numeric key is the base plus that number, without the block
  // shift used above.
  crtUserDataMiniEventStoreData = std::to_string(EventStatics::currentMonkeyEventCodeNumer) + "crossbowminieventstoredata";
  crtUserDataMiniEventStoreDataCodeNumber = kMiniEventKeyBase + EventStatics::currentMonkeyEventCodeNumer;
  CDN_FILE_GAME_EVENT_CURRENT_CONST = ev + "EventConst";
}

// The keys are rebuilt before the profile is asked to load, so that the load runs with the current
// event's names. Without an HSystem only the keys change.
void LazyEventController::ReInitAllStaticVariables() {
  ComputeKeys();
  if (HSystem* sys = HSystem::Existing()) sys->LoadEventDataInfos();
}

// Computed once when the class is first used.
[[maybe_unused]] static const bool g_keysComputed = (LazyEventController::ComputeKeys(), true);

// ---- gate ----

bool LazyEventController::isValidEventTime() const { return openGateForTests; }
// These gates answer from openGateForTests alone; isValidLocalEventTime is the check that compares
// the clock with the event's dates.
bool LazyEventController::isValidEventTimeAndDownloadDone() const { return openGateForTests; }
bool LazyEventController::isValidMonkeyEventTime() const { return openGateForTests; }
bool LazyEventController::isValidMonkeyEventTimeAndDownloadDone() const { return openGateForTests; }

// The week is ignored, so one gate decides the status for all weeks at once.
LazyEventController::MiniEventStatus LazyEventController::GetMiniEventStatus(std::int32_t /*eventweek*/) const {
  return openGateForTests ? MiniEventStatus::Active : MiniEventStatus::Finished;
}

// The period includes its start and excludes its end: at exactly s_mEndEventTime the event is
// already over. The comparison uses local time, so both limits must be local ticks too.
bool LazyEventController::isValidLocalEventTime() const {
  const std::int64_t now = hm::Clock::LocalTicks();
  return now >= EventStatics::s_mStartEventTime && now < EventStatics::s_mEndEventTime;
}

bool LazyEventController::isValidEventConditionInCDNData() const {
  return BundleUtil::requestLoadFromBundles && BundleUtil::abBundles != nullptr;
}

bool LazyEventController::isValidMonkeyEventConditionInCDNData() const { return BundleUtil::eventBundle != nullptr; }

// ---- tables ----

template <class T>
std::shared_ptr<T> LazyEventController::Lazy(std::shared_ptr<T>& slot, bool condition, const char* folder,
                                             const std::string& file) {
  // The condition matters only while the slot is empty: a table already loaded is returned even
  // after its condition turns false. If the load yields null the slot stays empty, and the next
  // call tries again.
  if (!slot && condition) slot = GFramework::ConfigLoader::LoadDataConfig<T>({std::string(folder) + file});
  return slot;
}

// Generates one accessor per table. The condition and the EventStatics file name are evaluated on
// each call, so a change of event form is seen by tables not yet loaded, while a filled slot keeps
// the table of the earlier file name.
#define HM_LAZY(method, Type, slot, condition, folder, file) \
  std::shared_ptr<Type> LazyEventController::method() { return Lazy(slot, condition, folder, EventStatics::file); }

// Crate tables and the object positions need Form 1, the rank tables need Form 2, and the zombie
// and boss tables each depend on their own flag. Accessors outside the active form return null
// unless their slot is already filled.
HM_LAZY(dataEventController, ConfigLazyEventCtrler, dataEventController_, EventStatics::Form == 1, kConfigsFolder,
        currentFileNameDataEvent_Controller)
HM_LAZY(dataEventNormalCrate_DropRewardPercent, ConfigLazyEventRewardTypePct, normalType_, EventStatics::Form == 1,
        kConfigsFolder, currentFileNameDataEvent_PercentRewardsNormal)
HM_LAZY(dataEventNormalCrate_DropValuePercent, ConfigLazyEventRewardValuePct, normalValue_, EventStatics::Form == 1,
        kConfigsFolder, currentFileNameDataEvent_PercentRewardsValueNormal)
HM_LAZY(dataEventEpicCrate_DropRewardPercent, ConfigLazyEventRewardTypePct, epicType_, EventStatics::Form == 1,
        kConfigsFolder, currentFileNameDataEvent_PercentRewardsEpic)
HM_LAZY(dataEventEpicCrate_DropValuePercent, ConfigLazyEventRewardValuePct, epicValue_, EventStatics::Form == 1,
        kConfigsFolder, currentFileNameDataEvent_PercentRewardsValueEpic)
HM_LAZY(configEventObjectPos, ConfigEnvironmentPosition, eventObjectPos_, EventStatics::Form == 1, kConfigsFolder,
        currentFileNameDataEvent_EventObjectOnMap)
HM_LAZY(dataEvent2Rank, ConfigLazyEvent2ItemRequired, rank_, EventStatics::Form == 2, kConfigsFolder,
        currentFileNameDataEvent2_Rank)
HM_LAZY(dataEvent2Reward, ConfigLazyEvent2Reward, rankReward_, EventStatics::Form == 2, kConfigsFolder,
        currentFileNameDataEvent2_Rewards)
HM_LAZY(zombieEquip, ConfigLazyEventZombieEquip, zombieEquip_, EventStatics::EVENT_EQUIP_FOR_ZOMBIE, kConfigsFolder,
        currentFileNameDataEvent_ZombieEquip)
HM_LAZY(zombieEquipDetail, ConfigLazyEventZombieEquipDetail, zombieEquipDetail_, EventStatics::EVENT_EQUIP_FOR_ZOMBIE,
        kConfigsFolder, currentFileNameDataEvent_ZombieEquipDetail)
HM_LAZY(zombieSkin, ConfigLazyEventZombieSkin, zombieSkin_, EventStatics::EVENT_SKIN_FOR_ZOMBIE, kConfigsFolder,
        currentFileNameDataEvent_ZombieSkin)
HM_LAZY(bossChallengeReward, ConfigLazyEventBossChallengeReward, bossReward_, EventStatics::EVENT_BOSS_CHALLENGE,
        kBossFolder, currentFileNameDataEvent_BossChallengeReward)
HM_LAZY(configBattleFrankenstein, ConfigBattle, bossBattle_, EventStatics::EVENT_BOSS_CHALLENGE, kBossFolder,
        currentFileNameDataEvent_BossChallengeConfigBattle)
HM_LAZY(configMissionFrankenstein, ConfigMission, bossMission_, EventStatics::EVENT_BOSS_CHALLENGE, kBossFolder,
        currentFileNameDataEvent_BossChallengeConfigMission)
HM_LAZY(configZombieFrankenstein, ConfigZombie, bossZombie_, EventStatics::EVENT_BOSS_CHALLENGE, kBossFolder,
        currentFileNameDataEvent_BossChallengeConfigZombie)
HM_LAZY(configBattleFrankensteinBiasHealth, ConfigLazyEventBossChallengeBiasHealth, bossBias_,
        EventStatics::EVENT_BOSS_CHALLENGE, kBossFolder, currentFileNameDataEvent_BossChallengeConfigBattleBiasHealth)
HM_LAZY(configFrankensteinSkin, ConfigLazyEventFrankensteinSkin, bossSkin_, EventStatics::EVENT_BOSS_CHALLENGE,
        kBossFolder, currentFileNameDataEvent_BossChallengeConfigSkin)

#undef HM_LAZY

void LazyEventController::InitHalloweenFrankRewards() {
  // Makes the boss reward table available even when EVENT_BOSS_CHALLENGE is off. The normal
  // accessor is tried first; otherwise Lazy runs with its condition forced to true, and from then
  // on the accessor returns the filled slot.
  if (bossChallengeReward()) return;
  Lazy(bossReward_, true, kBossFolder, EventStatics::currentFileNameDataEvent_BossChallengeReward);
}

// Resetting a slot drops only this object's share: a caller still holding the shared_ptr keeps its
// table alive. The next accessor call loads a fresh table if its condition holds.
void LazyEventController::UnLoad() {
  hm::LogInfo("Unload data event!");
  dataEventController_.reset();
  normalType_.reset();
  normalValue_.reset();
  epicType_.reset();
  epicValue_.reset();
  rank_.reset();
  rankReward_.reset();
  zombieEquip_.reset();
  zombieEquipDetail_.reset();
}

// ---- crate form ----

std::int32_t LazyEventController::GetTokensCost(std::int32_t crate) {
  // A cost of -1 means there is no such crate, so callers must test for it before comparing it
  // with a token balance.
  const auto row = RowAt(dataEventController(), crate);
  return row ? row->tokensNeed : -1;
}

std::int32_t LazyEventController::GetMaxTimeOpenToGetBigWin(std::int32_t crate) {
  const auto row = RowAt(dataEventController(), crate);
  return row ? row->bigWinInloop : -1;
}

std::string LazyEventController::GetCrateName(std::int32_t crate) {
  const auto row = RowAt(dataEventController(), crate);
  return row ? row->name : std::string();
}

// Returns how many big-win rounds n openings have completed if n falls exactly on one, otherwise
// 0. With a loop of 10, n = 30 gives 3 and n = 25 gives 0. A loop of -1 makes each opening a big
// win and gives a negative count, so callers test for nonzero, not for positive.
std::int32_t LazyEventController::isRoundBigWin_WithCounter(std::int32_t crate, std::int32_t n) {
  const auto row = RowAt(dataEventController(), crate);
  // Zero openings are never a big win, and a loop of 0 turns big wins off; testing it here also
  // keeps the modulo below from dividing by zero.
  if (!row || n == 0 || row->bigWinInloop == 0) return 0;
  const std::int32_t k = row->bigWinInloop;
  if (k == -1) return n == INT32_MIN ? 0 : -n;  // every opening; n / -1 without overflow
  return n % k == 0 ? n / k : 0;
}

bool LazyEventController::isRoundBigWin(std::int32_t crate, std::int32_t n) {
  return isRoundBigWin_WithCounter(crate, n) != 0;
}

// Crate 0 draws from the normal tables and any other number from the epic ones. The big-win lookup
// accepts only crates 0 and 1, so crate 2 would draw epic rewards but never as a big win.
std::optional<std::vector<LazyEventReward>> LazyEventController::GetRewards(std::int32_t crate, std::int32_t counter,
                                                                            bool isEventFreeUser, bool ownFarm,
                                                                            bool ownPay) {
  const bool normal = crate == 0;
  const auto type = normal ? dataEventNormalCrate_DropRewardPercent() : dataEventEpicCrate_DropRewardPercent();
  const auto value = normal ? dataEventNormalCrate_DropValuePercent() : dataEventEpicCrate_DropValuePercent();
  // The local shared_ptrs keep both tables alive during the call, which takes plain pointers.
  return GetRewardsByCrate(type.get(), value.get(), isRoundBigWin_WithCounter(crate, counter), isEventFreeUser, ownFarm,
                           ownPay);
}

// Draws in two stages: first which reward kinds drop, then one amount for each of them. The result
// is nullopt if a table is missing or no kind dropped; it can also be an empty list, when kinds
// dropped but no amount row was hit.
std::optional<std::vector<LazyEventReward>> LazyEventController::GetRewardsByCrate(
    const ConfigLazyEventRewardTypePct* types, const ConfigLazyEventRewardValuePct* values, std::int32_t bigWins,
    bool isEventFreeUser, bool ownFarm, bool ownPay) {
  if (!types || !values) return std::nullopt;
  const bool big = bigWins != 0;
  // Rng() gives the generator set in random, or the engine's shared one if none is set, so a fixed
  // generator makes the draws repeatable.
  hm::Random& rng = Rng();
  const auto roll = [&] { return rng.Range(0, 100); };
  std::vector<std::int32_t> kinds;
  for (const auto& row : types->records()) {
    // Owned skins are skipped before rolling, so they use up no random numbers and their chance is
    // not passed to another kind.
    if ((row->rewardId == 100 && ownFarm) || (row->rewardId == 200 && ownPay)) continue;
    // Four column pairs exist, for big win or normal and for free or paid user. Both halves of a
    // pair must come from the same case.
    const std::int32_t first = big ? (isEventFreeUser ? row->percentDropBigWin_freeUser : row->percentDropBigWin_paidUser)
                                   : (isEventFreeUser ? row->percentDrop_freeUser : row->percentDrop_paidUser);
    const std::int32_t second = big ? (isEventFreeUser ? row->percentDropBigWin_freeUser_plus
                                                       : row->percentDropBigWin_paidUser_plus)
                                    : (isEventFreeUser ? row->percentDrop_freeUser_plus : row->percentDrop_paidUser_plus);
    // Both rolls must succeed, so chances of 50 and 20 combine to about 10 percent. Kinds are
    // rolled independently and several can drop at once. The second roll is drawn only after the
    // first succeeds, so reordering the tests changes the sequence of random numbers.
    if (roll() < first && roll() < second) kinds.push_back(row->rewardId);
  }
  if (kinds.empty()) return std::nullopt;
  std::vector<LazyEventReward> rewards;
  for (const std::int32_t kind : kinds) {
    // One roll per kind is compared with a running sum of the row chances. With rows of 50, 30 and
    // 20, a roll of 60 passes the first sum of 50 and stops at the second, 80. If the chances add
    // up to less than 100, a high roll gives nothing for that kind.
    const std::int32_t r = roll();
    std::int32_t sum = 0;
    for (const auto& row : values->records()) {
      if (row->rewardId != kind) continue;
      sum += big ? (isEventFreeUser ? row->pctDropBigWin4FreeUser : row->pctDropBigWin4PaidUser)
                 : (isEventFreeUser ? row->pctDropNormal4FreeUser : row->pctDropNormal4PaidUser);
      if (r < sum) {
        rewards.emplace_back(kind, big ? row->valueDropBigWin : row->valueDropNormal, "");
        break;
      }
    }
  }
  return rewards;
}

// ---- rank form ----

ConfigLazyEvent2ItemRequired::RecordList LazyEventController::GetListRank() {
  const auto table = dataEvent2Rank();
  return table ? table->GetListRank() : ConfigLazyEvent2ItemRequired::RecordList{};
}

// The rank is narrowed to 16 bits for the lookup, so it must lie between 0 and 65535.
ConfigLazyEvent2Reward::RecordList LazyEventController::GetRewardRank(std::int32_t rank) {
  const auto table = dataEvent2Reward();
  return table ? table->GetRecordByRank(static_cast<std::uint16_t>(rank)) : ConfigLazyEvent2Reward::RecordList{};
}

bool LazyEventController::IsClaimRewardRank(std::int32_t rank) const {
  const HSystem* sys = System();
  return sys && Holds(sys->userData.claimRankRewardEvent2, rank);
}

// Records the claim and announces the change, but grants nothing; handing out the reward is up to
// the caller.
void LazyEventController::SetClaimRewardRank(std::int32_t rank) {
  HSystem* sys = System();
  if (!sys) return;
  sys->userData.claimRankRewardEvent2.push_back(rank);
  sys->CallLazyEventTokensChange();
}

// True when the rank's requirement is met and its reward is still open. The threshold is
// inclusive: with 100 required, 100 tokens are enough. An unknown rank is logged and counts as not
// reached.
bool LazyEventController::isReachButNotClaim(std::int32_t rankid) {
  const HSystem* sys = System();
  const auto table = dataEvent2Rank();
  const auto row = table ? table->GetRecordByIndex(static_cast<std::uint16_t>(rankid)) : nullptr;
  if (!row) {
    hm::LogWarning("events: no rank " + std::to_string(rankid) + " in the rank table");
    return false;
  }
  return sys && !IsClaimRewardRank(rankid) && sys->lazyEventTokens() >= row->ItemRequired;
}

// Needs both the paid-user flag and a claimed rank 4; having enough tokens for that rank is not
// sufficient.
bool LazyEventController::IsUnlockTop3Rank() const {
  const HSystem* sys = System();
  return sys && sys->userData.isLazyEventPaidUser && Holds(sys->userData.claimRankRewardEvent2, 4);
}

// Takes the first row whose RandName has no capital S, so the result depends on table order.
// INT32_MAX stands for no such row, a requirement that no smaller token count can meet.
std::int32_t LazyEventController::numberTokenToUnlockSecretMode() {
  for (const auto& row : GetListRank())
    if (row->RandName.find('S') == std::string::npos) return row->ItemRequired;
  return INT32_MAX;
}

// ---- boss challenge ----

ConfigLazyEventBossChallengeReward::RecordList LazyEventController::GetFrankensteinRewardList() {
  const auto table = bossChallengeReward();
  return table ? table->records() : ConfigLazyEventBossChallengeReward::RecordList{};
}

ConfigLazyEventBossChallengeReward::RecordPtr LazyEventController::GetFrankensteinRewardById(std::int32_t rankid) {
  for (const auto& row : GetFrankensteinRewardList())
    if (row->RankId == rankid) return row;
  return nullptr;
}

// Searches by RewardId but returns the row's RankId, not its position in the list. The -1 for no
// match is what GetRewardFrankensteinEvent accepts as nothing to do.
std::int32_t LazyEventController::GetIndexFrankensteinRewardId(std::int32_t reward) {
  for (const auto& row : GetFrankensteinRewardList())
    if (row->RewardId == reward) return row->RankId;
  return -1;
}

// Stops at the first row above the score, so the table must be sorted by ascending Score. With
// scores 100, 200 and 300 for ranks 1 to 3, a score of 250 gives rank 2 and a score of 50 gives 0.
std::int32_t LazyEventController::GetCurRankReachedFrankensteinEvent(std::int32_t curScore) {
  std::int32_t rank = 0;
  for (const auto& row : GetFrankensteinRewardList()) {
    if (row->Score > curScore) break;
    rank = row->RankId;
  }
  return rank;
}

// Uses the number of rows as the highest rank, which holds only while ranks run from 1 without
// gaps.
std::int32_t LazyEventController::GetMaxRankRewardFrankensteinReward() {
  return static_cast<std::int32_t>(GetFrankensteinRewardList().size());
}

bool LazyEventController::IsClaimFrankensteinAtRank(std::int32_t rank) const {
  const HSystem* sys = System();
  return sys && Holds(sys->userData.claimRewardFrankensteinEvent, rank);
}

void LazyEventController::SetClaimFrankensteinRewardRank(std::int32_t rankid) {
  if (HSystem* sys = System()) sys->userData.claimRewardFrankensteinEvent.push_back(rankid);
}

// Grants first and records the claim afterwards, so an unknown rank leaves no claim behind.
// Earlier claims are not consulted here; callers check IsClaimFrankensteinAtRank beforehand if a
// rank may be granted only once.
void LazyEventController::GetRewardFrankensteinEvent(std::int32_t rankId) {
  if (rankId == -1) return;
  const auto row = GetFrankensteinRewardById(rankId);
  if (!row) {
    hm::LogWarning("events: no boss-challenge reward of rank " + std::to_string(rankId));
    return;
  }
  GiveRewardFrankenstein(*row);
  SetClaimFrankensteinRewardRank(rankId);
}

// Works outside the boss challenge too, because the reward table is loaded first regardless of the
// flag. The reward id is then turned into a rank, and an unknown id becomes -1 and ends quietly.
void LazyEventController::ForceGetRewardFromFrankEvent(std::int32_t reward) {
  InitHalloweenFrankRewards();
  GetRewardFrankensteinEvent(GetIndexFrankensteinRewardId(reward));
}

// Returns 0 when there is nothing to draw from. The empty check must come before the draw, since
// an index into an empty list would be invalid.
std::int32_t LazyEventController::GetRandomBattleFrankenstein() {
  const auto table = configBattleFrankenstein();
  if (!table || table->records().empty()) {
    hm::LogWarning("events: the boss-challenge battle table is empty, no battle drawn");
    return 0;
  }
  const auto& rows = table->records();
  return rows[static_cast<std::size_t>(Rng().Range(0, static_cast<int>(rows.size())))]->battleInfoID;
}

// Steps through the battles in table order and wraps at the end: with ids 5, 6 and 7, the one
// after 7 is 5. An id not in the table gives 0.
std::int32_t LazyEventController::GetNextBattleFrankenstein(std::int32_t battleid) {
  const auto table = configBattleFrankenstein();
  if (!table) return 0;
  const auto& rows = table->records();
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i]->battleInfoID == battleid) return rows[(i + 1) % rows.size()]->battleInfoID;
  return 0;
}

// The row count is added before subtracting 1 because the index is unsigned. For the first of
// three rows, (0 + 3 - 1) % 3 gives index 2, the last row.
std::int32_t LazyEventController::GetPreBattleFrankenstein(std::int32_t battleid) {
  const auto table = configBattleFrankenstein();
  if (!table) return 0;
  const auto& rows = table->records();
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i]->battleInfoID == battleid) return rows[(i + rows.size() - 1) % rows.size()]->battleInfoID;
  return 0;
}

// Picks the health bias by the equipped gun with the higher unlock level. If slot 1 unlocks at 5
// and slot 2 at 8, slot 2's gun is used; on a tie slot 1 wins. Without a profile or equipped guns,
// gun 1 is used.
std::optional<std::int32_t> LazyEventController::GetZombieBiasHealthBattleFrankenstein() {
  std::int32_t gunId = 1, level = 1;
  if (const HSystem* sys = System()) {
    const auto weapons = ConfigManager::instance().configItem();
    const auto& equipped = sys->userData.equipedItems;
    if (const std::int32_t* slot1 = equipped.find(DataPlayerDefault::Default_SlotEqui1)) {
      gunId = *slot1;
      const auto gun = weapons ? weapons->GetConfigByID(gunId) : nullptr;
      // A gun without a configuration keeps its id for the lookup but is compared at level 1.
      level = gun ? gun->levelUnlock : level;
    }
    if (const std::int32_t* slot2 = equipped.find(DataPlayerDefault::Default_SlotEqui2)) {
      const auto gun = weapons ? weapons->GetConfigByID(*slot2) : nullptr;
      if (gun && gun->levelUnlock > level) gunId = *slot2;
    }
  }
  const auto table = configBattleFrankensteinBiasHealth();
  const auto row = table ? table->GetConfigById(gunId) : nullptr;
  // No value is returned for a gun without a row, so callers can tell a missing bias from a bias
  // of zero.
  if (!row) {
    hm::LogWarning("events: no boss-challenge health bias for gun " + std::to_string(gunId));
    return std::nullopt;
  }
  return row->BiasHealth;
}

// ---- the event's zombie looks ----

bool LazyEventController::HaveQuestShotEventObject() const {
  if (EventStatics::Form != 1) return false;
  const auto table = ConfigManager::instance().configEventQuest();
  return table && table->HaveQuestType(3, 3);
}

std::int32_t LazyEventController::GetNumberOfZombieEquip() {
  const auto table = zombieEquip();
  return table ? static_cast<std::int32_t>(table->records().size()) : 0;
}

// Valid indexes run from 0 to GetNumberOfZombieEquip() - 1; anything else gives null. An index is
// a table position and must not be mixed up with the id used by GetZombieEventEquipById.
ConfigLazyEventZombieEquip::RecordPtr LazyEventController::GetZombieEventEquipByIndex(std::int32_t index) {
  const auto table = zombieEquip();
  if (!table || index < 0 || static_cast<std::size_t>(index) >= table->records().size()) return nullptr;
  return table->records()[static_cast<std::size_t>(index)];
}

ConfigLazyEventZombieEquip::RecordPtr LazyEventController::GetZombieEventEquipById(std::int32_t id) {
  const auto table = zombieEquip();
  return table ? table->GetConfigById(static_cast<std::uint16_t>(id)) : nullptr;
}

// The detail row is keyed by equipment and zombie together, so both ids must fit in 16 bits.
ConfigLazyEventZombieEquipDetail::RecordPtr LazyEventController::GetZombieEventEquipDetail(std::int32_t equipid,
                                                                                          std::int32_t zombieid) {
  const auto table = zombieEquipDetail();
  return table ? table->GetConfigById(static_cast<std::uint16_t>(equipid), static_cast<std::uint16_t>(zombieid))
               : nullptr;
}

std::int32_t LazyEventController::GetNumberOfZombieSkin() {
  const auto table = zombieSkin();
  return table ? static_cast<std::int32_t>(table->records().size()) : 0;
}

// Takes a table position, whereas GetZombieEventSkinById takes an id. The sign is tested before
// the cast, which would turn a negative index into a huge one.
ConfigLazyEventZombieSkin::RecordPtr LazyEventController::GetZombieEventSkinByIndex(std::int32_t index) {
  const auto table = zombieSkin();
  if (!table || index < 0 || static_cast<std::size_t>(index) >= table->records().size()) return nullptr;
  return table->records()[static_cast<std::size_t>(index)];
}

ConfigLazyEventZombieSkin::RecordPtr LazyEventController::GetZombieEventSkinById(std::int32_t id) {
  const auto table = zombieSkin();
  return table ? table->GetConfigById(static_cast<std::uint16_t>(id)) : nullptr;
}

// ---- weekly mini events ----

const MiniEventInfo* LazyEventController::GetMiniEventInfo(std::int32_t week) const {
  // The result points into EventStatics::miniEventInfos, so it must not be deleted or kept after
  // that list changes.
  for (const MiniEventInfo& info : EventStatics::miniEventInfos)
    if (static_cast<std::int32_t>(info.week) == week) return &info;
  return nullptr;
}

// Weeks count from 1, so week 1 is list[0]; week 0 or one past the end is logged and gives null.
// The result points into the profile, so writes through it change the saved data directly, and it
// should not be kept while the list is resized.
MiniEventStoreData* LazyEventController::GetMiniEventUserData(std::int32_t week) const {
  HSystem* sys = System();
  if (!sys) return nullptr;
  auto& list = sys->userData.crossbowminieventdata;
  if (week < 1 || static_cast<std::size_t>(week) > list.size()) {
    hm::LogWarning("events: no mini-event record for week " + std::to_string(week));
    return nullptr;
  }
  return &list[static_cast<std::size_t>(week - 1)];
}

// Gameplay 3 gives "MiniEvent3"; 1 and anything outside 2 to 4 fall back to "MiniEvent1".
std::string LazyEventController::GetMiniEventSpriteName(std::int32_t gameplay) {
  return gameplay >= 2 && gameplay <= 4 ? "MiniEvent" + std::to_string(gameplay) : "MiniEvent1";
}

// Gameplays 2 to 4 map to texts 100117 to 100119, and everything else shares 100116 with gameplay
// 1. The description ids start right after, at 100120, so a fifth gameplay cannot simply extend
// this formula.
std::string LazyEventController::GetMiniGameName(std::int32_t gameplay) {
  return HUtil::GetString(gameplay >= 2 && gameplay <= 4 ? 100115 + gameplay : 100116);
}

// Uses the same fallback as the name: gameplay 2 gives text 100121, 4 gives 100123, and values
// outside 2 to 4 give 100120. The ranges in both methods have to change together, or a name would
// appear with another game's description.
std::string LazyEventController::GetMiniGameDes(std::int32_t gameplay) {
  return HUtil::GetString(gameplay >= 2 && gameplay <= 4 ? 100119 + gameplay : 100120);
}

// Forms other than 1 to 3 share one default text, so a new form still shows a description.
std::string LazyEventController::GetScoreDesByForm(std::int32_t formEvent) {
  switch (formEvent) {
    case 1: return HUtil::GetString(5592);
    case 2: return HUtil::GetString(5593);
    case 3: return HUtil::GetString(5610);
    default: return HUtil::GetString(100128);
  }
}

// ---- helpers ----

hm::Random& LazyEventController::Rng() const { return random ? *random : hm::Random::Engine(); }

HSystem* LazyEventController::System() const { return HSystem::Existing(); }

}  // namespace VIrizuzu
