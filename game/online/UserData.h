#pragma once
// The player profile: one plain record of everything the game keeps about the player between
// runs. HSystem owns the one instance; every subsystem reads and writes its fields directly.
// Texts use the empty string for "no value"; a collection that may be missing is an optional.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/online/FBType.h"
#include "game/framework/util/OrderedMap.h"
#include "game/online/ABTestingManager.h"
#include "game/online/ProfileRecords.h"
#include "game/profile/InfoGun.h"

namespace VIrizuzu {
class GLootBox;  // a row of the loot-box table
}

namespace DataNetworkTransfer {

using GunMap = OrderedMap<std::int32_t, VIrizuzu::InfoGun>;
// Offer family (RecommendPackMng::TYPE value) -> pack id -> item indexes.
using RecommendPackMap = OrderedMap<std::int32_t, OrderedMap<std::int32_t, std::vector<std::int32_t>>>;

// What the profile's computed properties need from the rest of the game; HSystem fills these
// once. Each may stay empty: then the property behaves as for no stored guns, no cap, the live
// build and no piggy-bank row.
struct UserDataLinks {
  struct PiggyBankRow {
    std::int32_t GoldPerStep = 0;
    std::int32_t GoldMax = 0;
  };
  // The owned guns kept under "gunstore" in the local store; nullopt when that key is missing.
  std::function<std::optional<GunMap>()> loadGunStore;
  // Rows of the starter-offer table (a plain function: read on every look at the current offer),
  // and the reset of their life times.
  std::int32_t (*starterOfferRowCount)() = nullptr;
  std::function<void()> resetStarterOfferLifeTimes;
  // The build flavour's id suffix: empty for the live flavour, else "-" and the flavour.
  std::function<std::string()> buildIdSuffix;
  // The piggy-bank row of a level (that level's row, else the table's last row).
  std::function<std::optional<PiggyBankRow>(std::int32_t level)> piggyBankRow;
};

class UserData {
 public:
  // One battle-chest slot.
  struct LootBoxData {
    static constexpr std::int32_t STATE_NONE = 0;
    static constexpr std::int32_t STATE_LOCKED = 1;
    static constexpr std::int32_t STATE_WAITING = 2;
    static constexpr std::int32_t STATE_READY = 3;
    static constexpr std::int32_t STATE_OPENED = 4;

    std::int32_t state = STATE_NONE;
    std::int32_t boxId = 0;
    std::int64_t time = 0;  // end of the unlock on the loot-box clock (UTC seconds) while WAITING
    bool canReduceTime = true;
    std::int32_t countFreePerDay = 0;
    std::shared_ptr<const VIrizuzu::GLootBox> gLootBox;  // cached table row; not saved

    // The box's table row (with the live event's fallback), looked up once and kept; none for an
    // unknown id, which is looked up again on the next call.
    std::shared_ptr<const VIrizuzu::GLootBox> GetConfig();
    // Forgets the cached row so that the next look-up reads the table again.
    void ResetConfig() { gLootBox.reset(); }
    // Gold to open the box at once: the full price, less an equal share for every completed
    // reduction step of the wait (rounded half to even), never below 0 nor above the full price.
    // waitTime is in minutes, the step in seconds, now on the loot-box clock.
    std::int32_t GetInstantPriceByTime(std::int32_t instantOpenPrice, float waitTime, float timePerReduceGoldStep,
                                       std::int64_t now = 0) const;

    // Slot record: 0 box id, 1 time (long), 2 state, 3 canReduceTime as 1 or 0.
    FBBytes ToBinary() const;
    // An empty slot (nullptr) is written as 0, 0, 0, 1.
    static FBBytes ToBinary(const LootBoxData* slot);
    // nullopt for an empty slot (box id 0). Bytes that do not decode count as an empty slot.
    static std::optional<LootBoxData> FromBinary(std::span<const std::uint8_t> bytes);

    friend bool operator==(const LootBoxData& a, const LootBoxData& b) {
      return a.state == b.state && a.boxId == b.boxId && a.time == b.time && a.canReduceTime == b.canReduceTime &&
             a.countFreePerDay == b.countFreePerDay;
    }
  };

  UserData() = default;

  // ---- Identity and account ----
  std::string _ggid;
  std::string _woid;
  std::string udid;
  std::string fbid;
  std::string twid;
  static constexpr std::string_view AliasKey = "woalias";
  std::string aliasName;
  std::string worldOpsEventCode;
  std::string pvpEventCode;
  float purchasedmoney = 0;
  std::int32_t userType = 0;
  bool isLoginGoogle = false;
  bool isReqLoginFacebook = false;
  bool isSynchonized = false;

  // ---- Wallet, level, consumables and campaign progress ----
  std::int32_t gameMoney = 0;
  std::int32_t payMoney = 0;
  std::int32_t pvpMedal = 0;
  std::int32_t tapjoyMoney = 0;
  std::int32_t level = 0;
  std::int32_t level_pvp = 0;
  std::int32_t XP = 0;
  std::int32_t XP_pvp = 0;
  std::int32_t grenadesCount = 0;
  std::int32_t aidKitCount = 0;
  std::int32_t curLevelBossMission = 0;
  std::int32_t curIndexMission = 0;
  std::int32_t countBattleInit = 0;

  // ---- Lucky spin and timed offers ----
  std::array<std::int32_t, 3> numOfFreeSpin{2, 2, 2};
  std::array<std::int64_t, 3> lastTimeFreeSpin{0, 0, 0};
  std::optional<std::vector<float>> remainFreeSpinTime;
  std::int64_t lastTimeOpenPromoPack = 0;
  std::int64_t lastTimeWaitPromoPack = 0;
  std::int64_t lastTimeOpenSpecialCashPack = 0;
  // The day number (local days since 0001-01-01) of the Saturday whose weekend deal was offered.
  std::int64_t lastWeekendDealDay = 0;
  std::int32_t curIdSpecialCashPackByGun = -1;

  // ---- Gear, inventories and map missions ----
  std::int32_t curArmor = 0;
  OrderedMap<std::int32_t, InfoArmor> armor;
  std::optional<GunMap> _guns;
  OrderedMap<std::int32_t, OrderedMap<GunPartType, std::int64_t>> upgradeDeliveryTime;
  OrderedMap<std::int32_t, std::int32_t> inventory;
  OrderedMap<std::int32_t, std::string> inventoryOverHeat;
  OrderedMap<std::int32_t, std::int32_t> unlockinventory;
  OrderedMap<std::int32_t, std::int32_t> ammoInventory;
  OrderedMap<std::int32_t, std::int32_t> equipedItems;
  OrderedMap<std::int32_t, std::int32_t> equipedPVPItems;
  std::vector<std::int32_t> listBattleWaitInit;
  OrderedMap<std::int32_t, MisssionInfo> dicMission;

  // ---- Settings ----
  float sensitivity = 1;
  bool isEnableSoundBG = true;
  bool isEnableSoundEffect = true;
  bool isAutoBuyAmmo = true;
  std::int32_t showDamageType = 0;
  bool isUseNotification = true;
  bool isNotifyGunRepaired = true;
  bool isNotifyPromoPack = true;
  bool isNotifyDailyQuest = true;
  bool isNotifyDaily = true;
  bool isNotifyEvent = true;

  // ---- Return rewards ----
  std::int32_t DailyRecallRewardLevel = -1;
  bool isGet3DayOffReward = false;
  bool isGet7DayOffReward = false;
  bool isGet14DayOffReward = false;
  std::int64_t lastLocalTimePlaying = 0;

  // ---- Item-exchange event and boosts ----
  std::string dataEvent;
  OrderedMap<std::string, std::int32_t> eventItems;
  OrderedMap<std::int32_t, std::int32_t> inventoryBoostItem;
  OrderedMap<std::int32_t, std::int64_t> inventoryBoostItemTrialTime;
  OrderedMap<std::int32_t, std::int32_t> inventoryBoostItemTrialReason;
  OrderedMap<std::int32_t, std::int32_t> inventoryBoostItemTimeOfPlay;

  // ---- Achievements and quests ----
  std::optional<std::vector<std::int32_t>> listAchievedId;
  std::optional<OrderedMap<AchievementType, std::int32_t>> currAchievementData;
  std::optional<OrderedMap<AchievementType, bool>> currAchievementActive;
  std::int32_t levelQuestMission = 0;
  std::optional<OrderedMap<std::int32_t, QuestData>> questMissionData;
  std::vector<std::int32_t> skippedQuest;
  std::int32_t currSkull = 0;
  OrderedMap<std::int32_t, bool> questReceivedStatus;
  OrderedMap<std::int32_t, std::int32_t> questLoopCount;
  OrderedMap<std::int32_t, std::int32_t> achievementLoopCount;
  std::vector<DailyQuestData> dailyQuestData;
  bool dailyQuestClaimedBigReward = false;
  bool dailyQuestNewFeature = true;
  std::vector<EventQuestData> eventQuestData;
  bool eventQuestClaimedBigReward = false;
  bool eventQuestNewFeature = true;

  // ---- Tutorials, unlocks and one-time sales ----
  std::int32_t tutorialStep = 1;
  std::int32_t tutorialStep2 = 1;
  std::int32_t tutorialStep3 = 1;
  bool tutorialStep2Active = false;
  bool tutorialStep3Active = false;
  std::int32_t dayHaveBonusMission = 0;
  std::int32_t idGunSale = 0;
  std::int32_t idBoostSale = -1;
  std::vector<std::int32_t> curStepStories{0, 0, 0, 0};
  std::int64_t curDataUnlockObj = 0;

  // ---- Gun trial and first-time flags ----
  std::int32_t HaveTrialMissionInDay = 0;
  std::vector<std::int32_t> MissionTriggerTrial;
  std::int32_t MissionTrialId = 0;
  std::int32_t GunTrialSkin = 0;
  std::int64_t DateTriggerMission = 0;
  bool FirstTimeGunTrial = true;
  bool TrialAK47 = true;
  bool FirstTimeEndlessMission = true;
  bool FirstTimeChallengeMission = true;
  bool FirstTimeShowUnlockEndless = true;
  bool FirstTimeShowUnlockGunTrial = true;
  bool FirstTimeLootBox = true;

  // ---- Endless and sniper modes ----
  std::int32_t RemainTimeOfPlayEndless = 1;
  std::int32_t CurrentEndlessWave = 0;
  std::int32_t CurrentEndlessZombieKilled = 0;
  std::int32_t CurrentBonusEndlessWave = 0;
  std::int32_t CurrentBoxBonusEndlessWave = 0;
  std::int64_t TimeRefreshRewardEndless = 0;
  std::int64_t TimeServerRefreshRewardEndless = 0;
  OrderedMap<std::int32_t, std::int32_t> EndlessGunUsed;
  OrderedMap<std::int32_t, std::vector<std::int32_t>> EndlessGunUsed_v2;
  std::int32_t CurMissionSniper = 1;

  // ---- Regions, rankings, mods and gear ----
  std::vector<RegionStoreData> regionStoreDatas;
  std::int32_t curTierRanking = 0;
  bool isFinishPersonalTierRanking = false;
  std::int32_t curWorldOpsDiff = 0;
  std::int32_t curTierRanking_PvP = 0;
  bool isFinishPersonalTierRanking_PvP = false;
  std::int32_t modTradePoint = 0;
  std::int32_t droneinbattle = 0;
  OrderedMap<std::int32_t, std::int32_t> gearInventory;
  OrderedMap<std::int32_t, std::int32_t> gearEquiped;
  std::vector<std::int32_t> CutSceneMapPlayed;

  // ---- Sales, spins and gloves ----
  std::int64_t timeSaleEnd = 0;
  std::int64_t timeSaleBoostEnd = 0;
  std::int32_t playBatleTime = 0;
  std::int64_t timePopupRemindFB = 0;
  std::vector<std::int32_t> listHandSkin;
  std::int32_t curHandSkin = 0;
  std::int32_t playFreeSpinTime = 0;
  std::int32_t playGoldSpinTime = 0;
  std::array<std::int32_t, 3> playFreeSpinCounter{0, 0, 0};
  std::array<std::int32_t, 3> playGoldSpinCounter{0, 0, 0};

  // ---- Promotions and purchases ----
  bool isShowingPromoPack = false;
  bool isShowingPromoPackIntro = false;
  bool isPlayedSpecOps1 = false;
  bool isPlayedMainMission5 = false;
  std::int32_t curPromo_ = 0;
  std::int32_t curPromoRepeat_ = 0;
  std::int32_t watchedVideoCount = 0;
  std::vector<std::int32_t> boughtPromoPack;
  std::vector<std::int32_t> boughtMoneyCount;  // list price in US cents per purchase
  RecommendPackMap boughtRecommendPack;
  RecommendPackMap ignoredRecommendPack;
  OrderedMap<std::int32_t, std::int32_t> boughtLimitedPacks;
  OrderedMap<std::int32_t, std::int64_t> serverTimeStartDailyPacks;
  OrderedMap<std::int32_t, std::int64_t> localTimeStartDailyPacks;
  OrderedMap<std::int32_t, std::int64_t> localTimeLastDailyPacks;

  // ---- Weapon skins ----
  OrderedMap<std::string, std::int32_t> gunSkinInfo;
  OrderedMap<std::string, SkinData> gunSkinData;

  // ---- Live events ----
  std::int32_t lazyEventTokens = 0;
  std::int32_t SilverBoxOpened = 0;
  std::int32_t GoldenBoxOpened = 0;
  bool isLazyEventPaidUser = false;
  bool havex2Token = false;
  std::vector<std::int32_t> claimRankRewardEvent2;
  std::int32_t lazyEventFrankensteinScore = 0;
  std::vector<std::int32_t> claimRewardFrankensteinEvent;
  std::int32_t frankensteinBattelId = 0;
  std::string lazyEventCDNSuffix;
  bool wasDownloadedEventData = false;
  bool skipEventPopupToday = false;
  bool hadGetLoginReward = false;
  std::vector<std::int32_t> skinPackListPurchased;
  std::vector<MiniEventStoreData> crossbowminieventdata;

  // ---- First purchase, language, gifts and social rewards ----
  bool isFirstPurchase = false;
  std::int32_t langUse = 1;
  std::string countryCode;
  std::int32_t dayFirstGetGift = 0;
  std::int32_t countLastDayGift = 0;
  bool isRate5OK = false;
  std::string dataPreviewZombie;
  std::string dataPreviewZombieTemp;
  bool isReceiveGoldLiked = false;
  bool isFirstInvited = false;
  bool isReceiveGoldInvited = false;
  std::int32_t numPeopleInvited = 0;
  std::int32_t dayGetFreeFB = 0;
  std::vector<std::string> usedGiftCode;

  // ---- Session and bookkeeping ----
  std::int32_t sessionId = 0;
  bool isFirstIAPSession = true;
  std::int32_t numberOf100Pack = 0;
  std::int32_t numberOf50Pack = 0;
  bool skipTracking = false;
  std::int32_t newUserVersion = 0;
  std::int64_t firstStartTime = 0;
  std::int32_t moneyGameRewardLimit = 0;

  // ---- Adverts and A/B groups ----
  VideoAdsInfo dicVideoAdsInfo;
  bool isNewAdsWordMap = true;
  std::int32_t intersAmountOfDay = 0;
  ABTestingManager abTestingManager;
  std::string abTesting_ddsdk_user_id;
  OrderedMap<std::string, std::string> abTestingInfo;
  bool isTriggerBannerAdsStart = false;

  // ---- Friends ----
  std::optional<SocialFriendList> friendlist;
  bool IsGetRewards5FriendsFB = false;
  bool IsGetRewards10FriendsFB = false;
  std::array<std::int32_t, 4> getRewardsFriendsInfo{0, 0, 0, 0};
  std::int32_t numOfOtherFriend = 0;
  std::vector<std::string> otherInviterList;

  // ---- Challenge mode ----
  std::int32_t challengeMode_playableCounter = -1;
  std::int64_t challengeMode_timeRechargeMarker = 0;
  OrderedMap<std::int32_t, std::int32_t> challengeMode_missions;
  std::int32_t challengeMode_curbattleCounter = 0;
  std::string challengeMode_curGunName;

  // ---- Special offers, AR mode and other flags ----
  bool isBoughtCurrentSpeicalOfferPack1 = false;
  bool isBoughtCurrentSpeicalOfferPack2 = false;
  bool isBoughtCurrentSpeicalOfferForm2Pack1 = false;
  bool isBoughtCurrentSpeicalOfferForm2Pack2 = false;
  std::int32_t lifeIAPCounter = 0;
  bool isFeedBackSniper = false;
  float highScoreAR = 0;
  bool firstTimePlayAR = true;
  std::int32_t countClickAR = 0;

  // ---- Battle chests, energy, gun recommendation, piggy bank and PvP ----
  // In slot order; an empty optional is an empty slot.
  std::optional<std::vector<std::optional<LootBoxData>>> LootBoxSlots;
  // Loot-box id -> (opens used, next free time).
  OrderedMap<std::int32_t, std::pair<std::int32_t, std::int64_t>> LootBoxSlots_NextFreeTime;
  std::vector<ActionPoint> AP;
  std::optional<RecommendGunInfo> recommendGunInfo;
  OrderedMap<std::string, std::int32_t> recommendGunStatus;
  std::int32_t piggyBank_PigLevel = 1;
  std::int32_t piggyBank_CurStep = 0;
  std::int64_t piggyBank_BuyingTime = 0;
  bool boughtPocketOfGold = false;
  bool firstTimeDailyReward = false;
  std::vector<std::int32_t> getDroneFromLootBox;
  OrderedMap<std::int32_t, std::int32_t> getGunFromLootBox;
  std::int32_t pvpPainPoint = 100;

  // Wiring to the rest of the game (not part of the record).
  UserDataLinks links;

  // ---- Properties ----
  float purchasedMoney() const { return purchasedmoney; }
  void setPurchasedMoney(float value) { purchasedmoney = value; }
  // The owned guns, loaded on first read from the local store, else gun 2 alone.
  GunMap& guns();
  void setGuns(GunMap value) { _guns = std::move(value); }
  // curPromo_ capped at the last row of the starter-offer table.
  std::int32_t curPromo() const;
  // The same for a table of `rows` rows the caller has already fetched.
  std::int32_t curPromo(std::int32_t rows) const;
  void setCurPromo(std::int32_t value) { curPromo_ = value; }
  std::int32_t curPromoRepeat() const { return curPromoRepeat_; }
  // Stores the value, then has every starter offer recompute its life time.
  void setCurPromoRepeat(std::int32_t value);
  // The account id with the build's id suffix.
  std::string ggid() const;
  void setGgid(std::string value) { _ggid = std::move(value); }
  const std::string& woid() const { return _woid; }
  void setWoid(std::string value) { _woid = std::move(value); }
  // Gold held by the piggy bank: steps times the level's gold per step, at most its maximum.
  std::int32_t piggyBank_CurGoldAmount() const;

  // ---- Operations ----
  VIrizuzu::InfoGun* GetInfoGunById(std::int32_t gunid);
  bool IsGGIDNull() const { return _ggid.empty(); }
  bool IsWOIDNull() const { return _woid.empty(); }
  // The binary form of the game server (a tagged record keyed by HMKeys), and its reader. The
  // values HSystem keeps beside the profile travel in `BinaryContext`; the reader gives back the
  // ones it read in the same form.
  struct BinaryContext {
    std::int64_t lastPlayingLocalTime = 0;
    std::string modEquipText;
    std::string modInventoryText;
    std::int32_t eventCodeNumber = 0;
    std::int32_t eventForm = 0;
    bool eventBossChallenge = false;
    std::int32_t miniEventCodeNumber = 0;
    // Read back: the A/B tests the record left without a group.
    std::string abTestingMissing;
  };
  FBBytes ToBinayData(const BinaryContext& context);
  // The region and mini-event lists as one line of text each (the binary form and the local save).
  static std::string RegionDataToString(const std::vector<RegionStoreData>& regions);
  static std::vector<RegionStoreData> RegionDataFromString(std::string_view text);
  std::string MiniEventDataToString() const;
  // Replaces the mini-event list; an empty text or "null" leaves it as it is.
  void MiniEventDataFromString(std::string_view text);
  // Overwrites the fields the record carries; what decodes before a fault is kept. Returns false
  // when the bytes did not decode to the end.
  bool ToThisByBinaryData(std::span<const std::uint8_t> bytes, BinaryContext& context);
  // Leaves the profile as it was: nothing is taken from the node.
  static void ToUserData(const nlohmann::json& node, UserData& profile);
};

}  // namespace DataNetworkTransfer
