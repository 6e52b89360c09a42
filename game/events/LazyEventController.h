#pragma once
// The runtime core of the live event: the gate, the event's tables read on first use for the
// event's form and flags, the crate, rank and boss-challenge rules, the event's zombie looks, the
// mini-event queries, the reward routines, and the names and numbers under which the profile keeps
// the current event. Reached as HSystem::lazyEventController().
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/battle/lootbox/EventReward.h"
#include "game/config/ConfigEvents.h"

struct MiniEventStoreData;

namespace hm {
class Random;
}

namespace VIrizuzu {

class ConfigBattle;
class ConfigMission;
class ConfigZombie;
class ConfigEnvironmentPosition;
struct ConfigForm3GachaRewardRecord;
struct MiniEventInfo;
class HSystem;

// One drawn crate reward.
struct LazyEventReward {
  LazyEventReward() = default;
  LazyEventReward(std::int32_t id, std::int32_t value, std::string iconName)
      : rewardId(id), amount(value), icon(std::move(iconName)) {}
  std::int32_t rewardId = 0;
  std::int32_t amount = 0;
  std::string icon;
  std::string DebugStr() const;
  friend bool operator==(const LazyEventReward&, const LazyEventReward&) = default;
};

class LazyEventController {
 public:
  enum class EventForm : std::int32_t { FORM1 = 1, FORM2 = 2 };
  enum class LazyEventCrate : std::int32_t { CHEAP = 0, EPIC = 1 };
  enum class MiniEventStatus : std::int32_t { Incoming = 0, Active = 1, Finished = 2 };

  static constexpr std::int32_t maxFieldToSave = 20;
  static constexpr std::int32_t kMiniEventKeyBase = 39000;

  // ---- names and numbers of the current event's profile keys ----
  static inline std::string crtUserDataEventTokenCode, crtUserDataEventSilverBoxOpenedCode,
      crtUserDataEventGoldBoxOpenedCode, crtUserDataEventIsPaidUserCode, crtUserDataEventHadGetLoginReward,
      crtUserDataEventSkinPackListPurchased, crtUserDataEventQuestData, crtUserDataEventQuestDataClaimBigReward,
      crtUserDataEventQuestDataNewFeature, crtUserDataEventClaimedRankReward, crtUserDataEventFrankensteinScore,
      crtUserDataEventClaimFrankensteinReward, crtUserDataEventFrankensteinBattleId, crtUserDataEventHaveX2TokenCode,
      crtUserDataEventSegmentSuffix, crtUserDataWasDownloadedData_Local, crtUserDataMiniEventStoreData;
  static inline std::int32_t crtUserDataEventTokenCodeNumber = 0, crtUserDataEventSilverBoxOpenedCodeNumber = 0,
                             crtUserDataEventGoldBoxOpenedCodeNumber = 0, crtUserDataEventIsPaidUserCodeNumber = 0,
                             crtUserDataEventHadGetLoginRewardCodeNumber = 0,
                             crtUserDataEventSkinPackListPurchasedCodeNumber = 0,
                             crtUserDataEventQuestDataCodeNumber = 0,
                             crtUserDataEventQuestDataClaimBigRewardCodeNumber = 0,
                             crtUserDataEventQuestDataNewFeatureCodeNumber = 0,
                             crtUserDataEventClaimedRankRewardCodeNumber = 0,
                             crtUserDataEventFrankensteinScoreCodeNumber = 0,
                             crtUserDataEventClaimFrankensteinEventCodeNumber = 0,
                             crtUserDataEventFrankensteinBattleIdCodeNumber = 0,
                             crtUserDataEventHaveX2TokenCodeNumber = 0, crtUserDataEventCDNSuffix = 0,
                             crtUserDataWasDownloadedData_Server = 0, crtUserDataMiniEventStoreDataCodeNumber = 0;
  static inline std::string CDN_FILE_GAME_EVENT_CURRENT_CONST;
  static const std::vector<std::string> configList;

  // Recomputes the key names and numbers from EventStatics, then reads the event part of the
  // profile again under them.
  static void ReInitAllStaticVariables();
  static void ComputeKeys();

  // ---- the gate (closed in play; tests open it) ----
  bool isValidEventTime() const;
  bool isValidEventTimeAndDownloadDone() const;
  bool isValidMonkeyEventTime() const;
  bool isValidMonkeyEventTimeAndDownloadDone() const;
  MiniEventStatus GetMiniEventStatus(std::int32_t eventweek) const;
  bool isValidLocalEventTime() const;
  bool isValidEventConditionInCDNData() const;
  bool isValidMonkeyEventConditionInCDNData() const;
  // Test seam only: how an open event is recognised is not decided, so play never opens it.
  static inline bool openGateForTests = false;

  // ---- tables ----
  std::shared_ptr<ConfigLazyEventCtrler> dataEventController();
  std::shared_ptr<ConfigLazyEventRewardTypePct> dataEventNormalCrate_DropRewardPercent();
  std::shared_ptr<ConfigLazyEventRewardValuePct> dataEventNormalCrate_DropValuePercent();
  std::shared_ptr<ConfigLazyEventRewardTypePct> dataEventEpicCrate_DropRewardPercent();
  std::shared_ptr<ConfigLazyEventRewardValuePct> dataEventEpicCrate_DropValuePercent();
  std::shared_ptr<ConfigEnvironmentPosition> configEventObjectPos();
  std::shared_ptr<ConfigLazyEvent2ItemRequired> dataEvent2Rank();
  std::shared_ptr<ConfigLazyEvent2Reward> dataEvent2Reward();
  std::shared_ptr<ConfigLazyEventZombieEquip> zombieEquip();
  std::shared_ptr<ConfigLazyEventZombieEquipDetail> zombieEquipDetail();
  std::shared_ptr<ConfigLazyEventZombieSkin> zombieSkin();
  std::shared_ptr<ConfigLazyEventBossChallengeReward> bossChallengeReward();
  std::shared_ptr<ConfigBattle> configBattleFrankenstein();
  std::shared_ptr<ConfigMission> configMissionFrankenstein();
  std::shared_ptr<ConfigZombie> configZombieFrankenstein();
  std::shared_ptr<ConfigLazyEventBossChallengeBiasHealth> configBattleFrankensteinBiasHealth();
  std::shared_ptr<ConfigLazyEventFrankensteinSkin> configFrankensteinSkin();

  void InitHalloweenFrankRewards();
  void UnLoad();
  void InitAllDataPackage() {}

  // ---- crate form ----
  std::int32_t GetTokensCost(std::int32_t crate);
  std::int32_t GetMaxTimeOpenToGetBigWin(std::int32_t crate);
  std::string GetCrateName(std::int32_t crate);
  bool isRoundBigWin(std::int32_t crate, std::int32_t historyOpenCrateCounter);
  std::int32_t isRoundBigWin_WithCounter(std::int32_t crate, std::int32_t historyOpenCrateCounter);
  // None when nothing was drawn.
  std::optional<std::vector<LazyEventReward>> GetRewards(std::int32_t crate, std::int32_t userHistoryOpenCrateCounter,
                                                         bool isEventFreeUser, bool isOwnGunM4Event,
                                                         bool isOwnGunSoundBreakerEvent);
  std::optional<std::vector<LazyEventReward>> GetRewardsByCrate(const ConfigLazyEventRewardTypePct* dataGenType,
                                                                const ConfigLazyEventRewardValuePct* dataGenValue,
                                                                std::int32_t bigWins, bool isEventFreeUser,
                                                                bool isOwnFarmSkin, bool isOwnPaySkin);

  // ---- rank form ----
  ConfigLazyEvent2ItemRequired::RecordList GetListRank();
  ConfigLazyEvent2Reward::RecordList GetRewardRank(std::int32_t rank);
  bool IsClaimRewardRank(std::int32_t rank) const;
  void SetClaimRewardRank(std::int32_t rank);
  bool isReachButNotClaim(std::int32_t rankid);
  bool IsUnlockTop3Rank() const;
  std::int32_t numberTokenToUnlockSecretMode();

  // ---- boss challenge ----
  ConfigLazyEventBossChallengeReward::RecordList GetFrankensteinRewardList();
  ConfigLazyEventBossChallengeReward::RecordPtr GetFrankensteinRewardById(std::int32_t rankid);
  std::int32_t GetIndexFrankensteinRewardId(std::int32_t reward);
  std::int32_t GetCurRankReachedFrankensteinEvent(std::int32_t curScore);
  std::int32_t GetMaxRankRewardFrankensteinReward();
  bool IsClaimFrankensteinAtRank(std::int32_t rank) const;
  void SetClaimFrankensteinRewardRank(std::int32_t rankid);
  void GetRewardFrankensteinEvent(std::int32_t rankId);
  void ForceGetRewardFromFrankEvent(std::int32_t reward);
  // 0 on an empty or missing table.
  std::int32_t GetRandomBattleFrankenstein();
  std::int32_t GetNextBattleFrankenstein(std::int32_t battleid);
  std::int32_t GetPreBattleFrankenstein(std::int32_t battleid);
  // None when the chosen gun has no row: the battle keeps its own bias.
  std::optional<std::int32_t> GetZombieBiasHealthBattleFrankenstein();
  static std::int32_t GetFrankensteinScoreByKillZombie(std::int32_t zombieid) { return zombieid == 32609 ? 10 : 1; }

  // ---- the event's zombie looks ----
  bool HaveQuestShotEventObject() const;
  std::int32_t GetNumberOfZombieEquip();
  ConfigLazyEventZombieEquip::RecordPtr GetZombieEventEquipByIndex(std::int32_t index);
  ConfigLazyEventZombieEquip::RecordPtr GetZombieEventEquipById(std::int32_t id);
  ConfigLazyEventZombieEquipDetail::RecordPtr GetZombieEventEquipDetail(std::int32_t equipid, std::int32_t zombieid);
  std::int32_t GetNumberOfZombieSkin();
  ConfigLazyEventZombieSkin::RecordPtr GetZombieEventSkinByIndex(std::int32_t index);
  ConfigLazyEventZombieSkin::RecordPtr GetZombieEventSkinById(std::int32_t id);

  // ---- weekly mini events ----
  const MiniEventInfo* GetMiniEventInfo(std::int32_t week) const;
  // None past the list (logged).
  MiniEventStoreData* GetMiniEventUserData(std::int32_t week) const;
  std::int32_t GetCurMainMiniGame() const { return 0; }
  void ActiveNextMiniEvent() {}
  static std::string GetMiniEventSpriteName(std::int32_t gameplay);
  static std::string GetMiniGameName(std::int32_t gameplay);
  static std::string GetMiniGameDes(std::int32_t gameplay);
  static std::string GetScoreDesByForm(std::int32_t formEvent);

  // ---- rewards ----
  void GiveRewardEvent(const ConfigLazyEvent2Reward::RecordList& reward, std::int32_t milestoneLevel);
  void GiveEventReward(const std::vector<EventReward>& rewards);
  void GiveRewardFrankenstein(const ConfigLazyEventBossChallengeRewardRecord& record);
  static bool GetRewardDetail(std::int32_t rewardid, std::int32_t& rewardtype, std::int32_t& itemid,
                              std::int32_t& skinid);
  static std::string GetSpriteNameByRewardId(std::int32_t rewardid);
  // A row with min above max draws between the two.
  static std::vector<EventReward> GetGachaRewardFrom3(const std::vector<std::shared_ptr<ConfigForm3GachaRewardRecord>>& records,
                                                      hm::Random& random);
  std::vector<EventReward> GetGachaRewardFrom3(const std::vector<std::shared_ptr<ConfigForm3GachaRewardRecord>>& records);
  std::int32_t NumOfRewardAvailable();

  // The generator of the crate draws; the engine's unless a test sets one.
  hm::Random* random = nullptr;

 private:
  hm::Random& Rng() const;
  HSystem* System() const;
  // Grants one rank or boss-challenge row; `boxGun` is the gun the shop button of a skin box opens.
  bool GrantSkinReward(std::int32_t code, const std::shared_ptr<std::int32_t>& boxGun);
  void ShowSkinBox(std::int32_t gunId, std::int32_t skinId, std::shared_ptr<const std::int32_t> shopGun);
  void ShowGloveBox(const std::string& picName, std::int32_t nameId);

  template <class T>
  std::shared_ptr<T> Lazy(std::shared_ptr<T>& slot, bool condition, const char* folder, const std::string& file);

 public:
  // The slots behind the table properties: empty until the first read loads them (a test may fill
  // one first).
  std::shared_ptr<ConfigLazyEventCtrler> dataEventController_;
  std::shared_ptr<ConfigLazyEventRewardTypePct> normalType_, epicType_;
  std::shared_ptr<ConfigLazyEventRewardValuePct> normalValue_, epicValue_;
  std::shared_ptr<ConfigEnvironmentPosition> eventObjectPos_;
  std::shared_ptr<ConfigLazyEvent2ItemRequired> rank_;
  std::shared_ptr<ConfigLazyEvent2Reward> rankReward_;
  std::shared_ptr<ConfigLazyEventZombieEquip> zombieEquip_;
  std::shared_ptr<ConfigLazyEventZombieEquipDetail> zombieEquipDetail_;
  std::shared_ptr<ConfigLazyEventZombieSkin> zombieSkin_;
  std::shared_ptr<ConfigLazyEventBossChallengeReward> bossReward_;
  std::shared_ptr<ConfigBattle> bossBattle_;
  std::shared_ptr<ConfigMission> bossMission_;
  std::shared_ptr<ConfigZombie> bossZombie_;
  std::shared_ptr<ConfigLazyEventBossChallengeBiasHealth> bossBias_;
  std::shared_ptr<ConfigLazyEventFrankensteinSkin> bossSkin_;
};

}  // namespace VIrizuzu
