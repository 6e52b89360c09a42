// Reading the profile back from the preferences store over the new-player defaults, with the
// migrations of older keys and the repairs of the action points. An entry that cannot be read
// keeps its default instead of stopping the load; the store is copied aside first so that nothing
// of the player's is lost.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <ctime>
#include <limits>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/config/MetaTables.h"
#include "game/framework/registry/ConfigManager.h"
#include "game/framework/util/TextSplit.h"
#include "game/profile/save/ProfileStore.h"
#include "game/profile/save/TextForms.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {
namespace {

namespace tf = TextForm;
using DataNetworkTransfer::UserData;

// A currency: decimal text, never below 0, at most the 32-bit limit.
std::int32_t Currency(std::string_view text) {
  const std::int64_t value = tf::ParseLong(text);
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, 0, std::numeric_limits<std::int32_t>::max()));
}

template <std::size_t N, class T, class V>
void CopyInto(std::array<T, N>& field, const std::optional<std::vector<V>>& values) {
  if (!values) return;
  for (std::size_t i = 0; i < N && i < values->size(); ++i) field[i] = static_cast<T>((*values)[i]);
}

constexpr std::array kLoggedBoosts{BoostItems::NeverReload, BoostItems::NeverRepair, BoostItems::NoLimitBullet,
                                   BoostItems::DoubleGold};

}  // namespace

bool HSystem::LoadGameLocal() {
  ProfileReader in(hm::Prefs::Current());
  ReadProfile(in);
  unreadableKeys_ = in.unreadable();
  // Copied before anything of this load is committed, so the copy is the store as it was.
  if (!unreadableKeys_.empty()) KeepUnreadableStoreAside();
  SaveAPLocal();
  if (!unreadableKeys_.empty()) SaveHooks().ShowProfileRepaired(unreadableKeys_);
  return true;
}

void HSystem::ReadProfile(ProfileReader& in) {
  UserData& u = userData;
  const auto set = [](auto& field) { return [&field](std::int32_t v) { field = v; }; };
  (void)set;

  // 1. identity
  in.String("udid", u.udid);
  in.String("fbid", u.fbid);
  in.String("twid", u.twid);
  in.String("ggid", u._ggid);
  if (!in.String("woid", u._woid) && !u._ggid.empty()) u._woid = u._ggid;
  in.String("woalias", u.aliasName);
  in.Int("NewUserVersion", u.newUserVersion);

  // 2. wallet and progress
  in.Float("purchasedMoney", u.purchasedmoney);
  in.Int("userType_v2", u.userType);
  in.Bool("isLoginGoogle", u.isLoginGoogle);
  in.Bool("isSynchonized", u.isSynchonized);
  in.Text("gameMoney", [&](std::string_view t) { u.gameMoney = Currency(t); });
  in.Text("payMoney", [&](std::string_view t) { u.payMoney = Currency(t); });
  in.Text("pvpMedal", [&](std::string_view t) { u.pvpMedal = Currency(t); });
  in.Int("tapjoyMoney", u.tapjoyMoney);
  in.Int("level", [this](std::int32_t v) { level(v); });
  in.Int("XP", [this](std::int32_t v) { XP(v); });
  in.Int("level_pvp", [this](std::int32_t v) { level_pvp(v); });
  in.Int("XP_pvp", [this](std::int32_t v) { XP_pvp(v); });
  in.Int("grenadesCount", [this](std::int32_t v) { grenadesCount(v); });
  in.Int("aidKitCount", [this](std::int32_t v) { aidKitCount(v); });
  in.Int("curLevelBossMission", u.curLevelBossMission);
  in.Int("curIndexMission", u.curIndexMission);
  in.Int("countBattleInit", u.countBattleInit);

  // 3. settings and tutorial
  in.Float("sensitivity", u.sensitivity);
  in.Bool("isEnableSoundBG", u.isEnableSoundBG);
  in.Bool("isEnableSoundEffect", u.isEnableSoundEffect);
  in.Bool("isAutoBuyAmmo", u.isAutoBuyAmmo);
  in.Int("showDamageType", u.showDamageType);
  in.Bool("isNotifyDaily", u.isNotifyDaily);
  in.Bool("isNotifyDailyQuest", u.isNotifyDailyQuest);
  in.Bool("isNotifyEvent", u.isNotifyEvent);
  in.Bool("isNotifyGunRepaired", u.isNotifyGunRepaired);
  in.Bool("isNotifyPromoPack", u.isNotifyPromoPack);
  in.Bool("isUseNotification", u.isUseNotification);
  in.Int("DailyRecallRewardLevel", u.DailyRecallRewardLevel);
  in.Bool("isGet3DayOffReward", u.isGet3DayOffReward);
  in.Bool("isGet7DayOffReward", u.isGet7DayOffReward);
  in.Bool("isGet14DayOffReward", u.isGet14DayOffReward);
  in.Long("lastLocalTimePlaying", u.lastLocalTimePlaying);
  in.Int("_tutorialStep", u.tutorialStep);
  in.Int("_tutorialStep2", u.tutorialStep2);
  in.Bool("_tutorialStep2Act", u.tutorialStep2Active);
  in.Int("_tutorialStep3", u.tutorialStep3);
  in.Bool("_tutorialStep3Act", u.tutorialStep3Active);
  if (in.Text("curStepStories", [&](std::string_view t) { u.curStepStories = tf::ReadIntList(t); })) {
    SaveHooks().LoadDataTutorial();
  }

  // 4. unlocks
  in.Long("curDataUnlockObj", u.curDataUnlockObj);
  in.Int("dayHaveBonusMission", u.dayHaveBonusMission);
  in.Int("CurMissionSniper", u.CurMissionSniper);
  u.CurMissionSniper = std::max(u.CurMissionSniper, 1);

  // 5. sales, trials, endless
  in.Int("idGunSale", [this](std::int32_t v) { idGunSale(v); });
  in.Long("timeSaleEnd", u.timeSaleEnd);
  in.Long("timePopupRemindFB", u.timePopupRemindFB);
  in.Int("idBoostSale", [this](std::int32_t v) { idBoostSale(v); });
  in.Long("timeSaleBoostEnd", u.timeSaleBoostEnd);
  in.Bool("FirstTimeGunTrial", u.FirstTimeGunTrial);
  in.Bool("TrialAK47", u.TrialAK47);
  in.Int("HaveTrialMissionInDay", u.HaveTrialMissionInDay);
  in.Int("MissionTrialId", u.MissionTrialId);
  in.Int("GunTrialSkin", u.GunTrialSkin);
  in.Text("MissionTriggerTrial", [&](std::string_view t) { u.MissionTriggerTrial = tf::ReadIntList(t); });
  in.Long("DateTriggerMission", u.DateTriggerMission);
  in.Bool("FirstTimeEndlessMission", u.FirstTimeEndlessMission);
  in.Bool("FirstTimeShowUnlockEndless", u.FirstTimeShowUnlockEndless);
  in.Bool("FirstTimeShowUnlockGunTrial", u.FirstTimeShowUnlockGunTrial);
  in.Bool("FirstTimeChallengeMission", u.FirstTimeChallengeMission);
  in.Bool("FirstTimeLootBox", u.FirstTimeLootBox);
  in.Int("CurrentEndlessWave", u.CurrentEndlessWave);
  in.Int("RemainTimeOfPlayEndless", u.RemainTimeOfPlayEndless);
  in.Int("CurrentEndlessZombieKilled", u.CurrentEndlessZombieKilled);
  in.Int("CurrentBonusEndlessWave", u.CurrentBonusEndlessWave);
  in.Int("CurrentBoxBonusEndlessWave", u.CurrentBoxBonusEndlessWave);
  in.Long("TimeRefreshRewardEndless", u.TimeRefreshRewardEndless);
  in.Long("TimeServerRefreshRewardEndless", u.TimeServerRefreshRewardEndless);

  // 6. the older per-gun endless counts become the first of two counters
  in.Text("EndlessGunUsed", [&](std::string_view t) { u.EndlessGunUsed = tf::ReadPairs<std::int32_t, std::int32_t>(t); });
  if (!u.EndlessGunUsed.empty()) {
    u.EndlessGunUsed_v2 = {};
    for (const auto& [gun, count] : u.EndlessGunUsed) u.EndlessGunUsed_v2[gun] = {count, 0};
    u.EndlessGunUsed.clear();
  }
  in.Text("EndlessGunUsed_v2", [&](std::string_view t) { u.EndlessGunUsed_v2 = tf::ReadIntArrayMap(t); });

  // 7. missions and inventories
  const auto intPairs = [&](std::string_view key, OrderedMap<std::int32_t, std::int32_t>& field) {
    return in.Text(key, [&](std::string_view t) { field = tf::ReadPairs<std::int32_t, std::int32_t>(t); });
  };
  intPairs("challengeMode_missions", u.challengeMode_missions);
  in.Text("CutSceneMapPlayed", [&](std::string_view t) { u.CutSceneMapPlayed = tf::ReadIntList(t); });
  in.Text("upgradeDeliveryTime", [&](std::string_view t) { u.upgradeDeliveryTime = tf::ReadDeliveries(t); });
  intPairs("inventory", u.inventory);
  intPairs("unlockinventory", u.unlockinventory);
  intPairs("ammoInventory", u.ammoInventory);
  intPairs("equipedItems", u.equipedItems);
  intPairs("equipedPVPItems", u.equipedPVPItems);
  const tf::MissionMaker makeMission = [this](std::int32_t battle, std::uint8_t icon, std::uint8_t position) {
    return NewMisssionInfo(battle, icon, position);
  };
  if (in.Text("dicMissionV2", [&](std::string_view t) { u.dicMission = tf::ReadMissions(t, makeMission); })) {
    DicMissionChange.Invoke();
  }
  in.Text("armor", [&](std::string_view t) { u.armor = tf::ReadArmours(t); });
  in.Int("_curArmor", u.curArmor);

  // 8. boosts over a fresh default table
  in.Text("inventoryBoostItem", [&](std::string_view t) {
    const auto parts = GFramework::SplitKeepingEmpty(t, '|');
    auto stored = tf::ReadPairs<std::int32_t, std::int32_t>(t);
    InitDefaultBoost(u.inventoryBoostItem);
    if (parts.size() < 3) return;
    for (const auto& [boost, count] : stored) u.inventoryBoostItem[boost] = count;
  });

  // 9. events, achievements, quests, spins and offers
  in.String("dataEvent", u.dataEvent);
  in.Text("eventItems", [&](std::string_view t) { u.eventItems = tf::ReadPairs<std::string, std::int32_t>(t); });
  in.Text("listAchievementId", [&](std::string_view t) { u.listAchievedId = tf::ReadIntList(t); });
  in.Text("listBattleWaitInit", [&](std::string_view t) { u.listBattleWaitInit = tf::ReadIntList(t); });
  in.Text("currAchievementData", [&](std::string_view t) { u.currAchievementData = tf::ReadAchievementCounts(t); });
  in.Text("currAchievementActive",
          [&](std::string_view t) { u.currAchievementActive = tf::ReadFlagMap<AchievementType>(t); });
  in.Int("levelQuestMission", u.levelQuestMission);
  in.Int("currSkull", [this](std::int32_t v) { currSkull(v); });
  in.Text("questMissionData", [&](std::string_view t) { u.questMissionData = tf::ReadQuests(t); });
  in.Text("questReceivedStatus", [&](std::string_view t) { u.questReceivedStatus = tf::ReadFlagMap<std::int32_t>(t); });
  intPairs("questLoopCount", u.questLoopCount);
  intPairs("achievementLoopCount", u.achievementLoopCount);
  in.Text("numOfFreeSpin", [&](std::string_view t) { CopyInto(u.numOfFreeSpin, tf::ReadIntArray(t)); });
  in.Text("lastTimeFreeSpin", [&](std::string_view t) { CopyInto(u.lastTimeFreeSpin, tf::ReadLongArray(t)); });
  in.Text("remainFreeSpinTime", [&](std::string_view t) {
    if (auto values = tf::ReadFloatArray(t)) u.remainFreeSpinTime = std::move(values);
  });
  in.Long("lastTimeOpenPromoPack", u.lastTimeOpenPromoPack);
  in.Long("lastTimeWaitPromoPack", u.lastTimeWaitPromoPack);
  in.Long("lastTimeOpenSpecialPack", u.lastTimeOpenSpecialCashPack);
  in.Int("crtIdSpecialCashPack", u.curIdSpecialCashPackByGun);
  in.Int("playBatleTime", u.playBatleTime);
  in.Bool("isShowingPromoPack", u.isShowingPromoPack);
  in.Bool("isShowingPromoPackIntro", u.isShowingPromoPackIntro);
  in.Bool("isPlayedSpecOps1", u.isPlayedSpecOps1);
  in.Bool("isPlayedMainMission5", u.isPlayedMainMission5);
  in.Int("curPromo_v2", u.curPromo_);
  in.Int("curPromoRepeat", [&](std::int32_t v) { u.setCurPromoRepeat(v); });
  in.Int("watchedVideoCount", u.watchedVideoCount);
  in.Text("boughtPromoPack", [&](std::string_view t) { u.boughtPromoPack = tf::ReadIntList(t); });
  in.Text("boughtMoneyCount", [&](std::string_view t) { u.boughtMoneyCount = tf::ReadIntList(t); });
  in.Text("boughtRecommendPack", [&](std::string_view t) { u.boughtRecommendPack = tf::ReadRecommendPacks(t); });
  in.Text("ignoredRecommendPack", [&](std::string_view t) { u.ignoredRecommendPack = tf::ReadRecommendPacks(t); });
  intPairs("boughtLimitedPacks", u.boughtLimitedPacks);
  const auto longPairs = [&](std::string_view key, OrderedMap<std::int32_t, std::int64_t>& field) {
    in.Text(key, [&](std::string_view t) { field = tf::ReadPairs<std::int32_t, std::int64_t>(t); });
  };
  longPairs("serverTimeStartDailyPacks", u.serverTimeStartDailyPacks);
  longPairs("localTimeStartDailyPacks", u.localTimeStartDailyPacks);
  longPairs("localTimeLastDailyPacks", u.localTimeLastDailyPacks);
  longPairs("inventoryBoostItemTrialTime", u.inventoryBoostItemTrialTime);
  intPairs("inventoryBoostItemTrialReason", u.inventoryBoostItemTrialReason);
  intPairs("inventoryBoostItemTimeOfPlay", u.inventoryBoostItemTimeOfPlay);
  in.Text("gunSkinInfo", [&](std::string_view t) { u.gunSkinInfo = tf::ReadPairs<std::string, std::int32_t>(t); });
  in.Text("gunSkinData", [&](std::string_view t) { u.gunSkinData = tf::ReadSkins(t, InitDefaultGunSkin()); });

  // 10. the rifle's first skin
  RepairRifleSkin();

  // 11. live event and mini event
  ReadEventKeys(in);
  in.Text(std::to_string(SaveHooks().CurrentMiniEventCodeNumber()) + "crossbowminieventstoredata",
          [&](std::string_view t) { u.crossbowminieventdata = tf::ReadMiniEvents(t); });

  // 12. regions and mods
  in.Text("regionStoreDatas", [&](std::string_view t) { u.regionStoreDatas = tf::ReadRegions(t); });
  std::string text;
  if (in.String("modEquip", text)) SaveHooks().ApplyModEquip(text);
  if (in.String("modInventoryData", text)) SaveHooks().ApplyModInventory(text);

  // 13. gear, rankings, spins, language
  intPairs("gearInventory", u.gearInventory);
  intPairs("gearEquiped", u.gearEquiped);
  in.Int("curTierRanking", u.curTierRanking);
  in.Bool("isFinishPersonalTierRanking", u.isFinishPersonalTierRanking);
  in.Int("curWorldOpsDiff", u.curWorldOpsDiff);
  in.Int("curTierRanking_PvP", u.curTierRanking_PvP);
  in.Bool("isFinishPersonalTierRanking_PvP", u.isFinishPersonalTierRanking_PvP);
  in.Int("modTradePoint", u.modTradePoint);
  in.Int("droneinbattle", u.droneinbattle);
  in.Bool("skipEventPopupToday", u.skipEventPopupToday);
  in.Bool("isFirstPurchase", u.isFirstPurchase);
  in.Int("playFreeSpinTime", u.playFreeSpinTime);
  in.Int("playGoldSpinTime", u.playGoldSpinTime);
  in.Text("playFreeSpinCounter", [&](std::string_view t) { CopyInto(u.playFreeSpinCounter, tf::ReadIntArray(t)); });
  in.Text("playGoldSpinCounter", [&](std::string_view t) { CopyInto(u.playGoldSpinCounter, tf::ReadIntArray(t)); });
  in.Int("langUse2", u.langUse);
  in.String("countryCode2", u.countryCode);
  in.Int("dayFirstGetGift", u.dayFirstGetGift);
  in.Int("curGiftGot", u.countLastDayGift);
  isLoadedCountry = true;

  // 14. social and session
  in.Bool("isRate5OK", u.isRate5OK);
  in.Bool("isReceiveGoldLiked", u.isReceiveGoldLiked);
  in.Bool("isFirstInvited", u.isFirstInvited);
  in.Bool("isReceiveGoldInvited", u.isReceiveGoldInvited);
  in.Int("numPeopleInvited", u.numPeopleInvited);
  in.Int("dayGetFreeFB", u.dayGetFreeFB);
  in.Text("usedGiftCode", [&](std::string_view t) { u.usedGiftCode = tf::ReadStringList(t); });
  in.Int("SessionId", [&](std::int32_t v) {
    u.sessionId = v == std::numeric_limits<std::int32_t>::max() ? v : v + 1;
  });
  in.Bool("IsFirstIAPSession", u.isFirstIAPSession);
  in.Int("NumberOf100Pack", u.numberOf100Pack);
  in.Int("NumberOf50Pack", u.numberOf50Pack);
  in.Bool("SkipTracking", u.skipTracking);
  in.Long("FirstStartTime", u.firstStartTime);

  // 15. session bookkeeping of HSystem
  in.Long("playingTimeInMin", playingTimeInMin);
  in.Int("playingTimeInDay", playingTimeInDay);
  in.Long("serverTimeStartPlayingGame", serverTimeStartPlayingGame);
  in.Int("playingSession", playingSession);
  in.Int("playingFailed", playingFailed);
  in.Bool("isPurchasedGold", isPurchasedGold);
  in.Int("purchasedCount", purchasedCount);
  in.String("prevPurchased", prevPurchased);
  in.Int("enterGiftCodeFailed", enterGiftCodeFailed);
  in.Float("realTimeLockGiftCode", realTimeLockGiftCode);

  // 16. previews, daily quests, loot boxes
  in.String("dataPreviewZombie", u.dataPreviewZombie);
  in.Text("inventoryOverHeat",
          [&](std::string_view t) { u.inventoryOverHeat = tf::ReadPairs<std::int32_t, std::string>(t); });
  in.Int("moneyGameRewardLimit", u.moneyGameRewardLimit);
  in.Text("dailyQuestData", [&](std::string_view t) {
    auto list = tf::ReadQuestList<DailyQuestData>(t);
    u.dailyQuestData = std::move(list.tasks);
    u.dailyQuestClaimedBigReward = list.claimedBigReward;
    u.dailyQuestNewFeature = list.newFeature;
  });
  in.Text("lootBoxData", [&](std::string_view t) { u.LootBoxSlots = tf::ReadLootBoxes(t); });
  in.Text("lootBoxFreeTimeInfo", [&](std::string_view t) { u.LootBoxSlots_NextFreeTime = tf::ReadFreeBoxes(t); });

  // 17. video-ad counters
  VideoAdsInfo& ads = u.dicVideoAdsInfo;
  in.Int("AI_adsWorldMap", ads.adsWorldMap);
  in.Int("AI_adsSpin", ads.adsSpin);
  in.Int("AI_adsReSpawn", ads.adsReSpawn);
  in.Int("AI_adsDoubReward", ads.adsDoubReward);
  in.Int("AI_adsFreeGold", ads.adsFreeGold);
  in.Int("AI_adsIncreateAP", ads.adsIncreateAP);
  in.Int("AI_adsIncreateWOAP", ads.adsIncreateWOAP);
  in.Int("AI_adsDoubReward_PvP", ads.adsDoubReward_PvP);
  in.Int("AI_viewAdsCount", ads.viewAdsCount);

  // 18. ads and A/B groups
  u.isNewAdsWordMap = true;
  in.Bool("IsNewAdsWordMap", u.isNewAdsWordMap);
  in.String("abTesting_ddsdk_user_id", u.abTesting_ddsdk_user_id);
  in.Text("abTestingInfo", [&](std::string_view t) { u.abTestingInfo = tf::ReadPairs<std::string, std::string>(t); });
  u.isTriggerBannerAdsStart = false;
  in.Bool("triggerInterstitialAdsStart", u.isTriggerBannerAdsStart);

  // 19. friends
  if (!u.friendlist) u.friendlist.emplace();
  if (in.String("FriendInvited", u.friendlist->strInvitedList)) {
    listToInviteByUniqueId.clear();
    for (std::string_view id : GFramework::SplitDroppingEmpty(u.friendlist->strInvitedList, ';')) listToInviteByUniqueId.emplace_back(id);
  }
  in.Bool("IsG5FriendFb", u.IsGetRewards5FriendsFB);
  in.Bool("IsG10FriendFb", u.IsGetRewards10FriendsFB);
  in.Text("getRewardsFriendsInfo", [&](std::string_view t) { CopyInto(u.getRewardsFriendsInfo, tf::ReadIntArray(t)); });
  in.Int("numOfOtherFriend", u.numOfOtherFriend);
  in.Text("otherInviterList", [&](std::string_view t) { u.otherInviterList = tf::ReadStringList(t); });

  // 20. the endless day counter of the loadout screen
  in.Long("LasttimePlayEndless", battleEndlessLasttime);
  in.Int("PlayEndlessPerDayCounter", battleEndlessPlayedPerDay);

  // 21.
  LoadBoostItemToTracker("Local");

  // 22. challenge mode, tracking, gloves, AR
  in.Int("CMPlayableCounter", u.challengeMode_playableCounter);
  in.Long("CMTimeRChargeMarker", u.challengeMode_timeRechargeMarker);
  in.Int("CMCurBattleCounter", u.challengeMode_curbattleCounter);
  in.String("CMCurGunName", u.challengeMode_curGunName);
  in.Bool("IsReqLoginFB", u.isReqLoginFacebook);
  in.Int("CMPlayedPerDayCounter", playedChallengeModeCounterPerday);
  in.Int("CMBoughtChallengeTurnCounterPerDay", boughtChallengeTurnCounterPerday);
  in.Bool("isFeedBackSniper", u.isFeedBackSniper);
  in.Int("trk_totalGolds", trk_totalGolds);
  in.Int("trk_totalCashes", trk_totalCashes);
  in.Int("trk_totalGrenades", trk_totalGrenades);
  in.Int("trk_totalAidKits", trk_totalAidKits);
  in.Int("trk_totalEndlessPlayedCounter", trk_totalEndlessPlayedCounter);
  in.Int("trk_totalChallengePlayedCounter", trk_totalChallengePlayedCounter);
  in.Int("trk_totalMainMissionPlayedCounter", trk_totalMainMissionPlayedCounter);
  in.Int("trk_totalSessionPerDay", trk_totalSessionPerDay);
  in.Int("trk_totalGrenadesUsed", trk_totalGrenadesUsed);
  in.Int("trk_totalAidKitUsed", trk_totalAidKitUsed);
  in.Int("trk_totalSkipQuest", trk_totalSkipQuest);
  in.Int("trk_totalCompletedDailyQuest", trk_totalCompletedDailyQuest);
  in.Int("trk_totalRebornCounter", trk_totalRebornCounter);
  in.Long("trk_timeSpanToEnterGame", trk_timeSpanToEnterGame);
  in.Int("lifeIAPCounter", u.lifeIAPCounter);
  in.Text("listHandSkin", [&](std::string_view t) { u.listHandSkin = tf::ReadIntList(t); });
  in.Int("curHandSkin", u.curHandSkin);
  u.curHandSkin = std::max(u.curHandSkin, 0);
  in.Float("highScoreAR", u.highScoreAR);
  in.Bool("firstTimePlayAR", u.firstTimePlayAR);
  in.Int("countClickAR", u.countClickAR);
  in.Bool("restoredPurchase", isUsedRestoreNonConsumablePurchaseInThisDevice);
  in.Int("requestLoginFBCounter", popupRequestLoginFacebookTimelifeCounter);
  in.Long("timerecordToPlayingGame", timeToPlayingGameRecordOnceAtBeginning);
  in.Int("sessionPlayingGamePerDay", sessionPlayingGamePerDay);

  // 23, 24. action points, then their repairs against the table
  if (in.String("listAPTypes", text)) {
    u.AP.clear();
    for (std::string_view type : GFramework::SplitDroppingEmpty(text, ';')) {
      ActionPoint pool;
      pool.LoadLocal(type);
      u.AP.push_back(pool);
    }
  }
  RepairActionPoints();  // saved by the caller once the store is safe

  // 25. gun recommendation, piggy bank and the rest
  if (in.String("recommendGunInfo", text) && !text.empty()) u.recommendGunInfo.emplace(text);
  in.Text("recommendGunStatus",
          [&](std::string_view t) { u.recommendGunStatus = tf::ReadPairs<std::string, std::int32_t>(t); });
  in.Bool("firstTimeDailyReward", u.firstTimeDailyReward);
  in.String("worldOpsEventCode", u.worldOpsEventCode);
  in.String("pvpEventCode", u.pvpEventCode);
  in.Int("piggyBank_PigLevel", u.piggyBank_PigLevel);
  in.Int("piggyBank_CurStep", u.piggyBank_CurStep);
  in.Long("piggyBank_BuyingTime", u.piggyBank_BuyingTime);
  in.Bool("boughtPocketOfGold", u.boughtPocketOfGold);
  in.Text("getDroneFromLootBox", [&](std::string_view t) { u.getDroneFromLootBox = tf::ReadIntList(t); });
  intPairs("getGunFromLootBox", u.getGunFromLootBox);
  in.Int("pvpPainPoint", u.pvpPainPoint);
}

void HSystem::RepairRifleSkin() {
  UserData& u = userData;
  if (!u.gunSkinInfo.contains("AK47")) return;
  SkinData* rifle = u.gunSkinData.find("AK47");
  if (!rifle) {
    hm::LogError("Profile: the rifle has a skin entry but no skin record; nothing repaired");
    return;
  }
  // Once: the part is given only while skin 1 holds none, not again on every load.
  const std::int32_t* parts = rifle->PartInfo.find(1);
  if (IsSkinEnabled("AK47", 1) || (parts && *parts > 0)) return;
  rifle->PartInfo[1] += 1;
  rifle->CurrentIndex = 1;
}

void HSystem::LoadEventDataInfos() {
  ProfileReader in(hm::Prefs::Current());
  ReadEventKeys(in);
}

void HSystem::ReadEventKeys(ProfileReader& in) {
  UserData& u = userData;
  const std::string ev = SaveHooks().CurrentEventCodeName();
  const std::int32_t form = SaveHooks().CurrentEventForm();
  const auto list = [&](const std::string& key, std::vector<std::int32_t>& field) {
    field.clear();
    in.Text(key, [&](std::string_view t) { field = tf::ReadIntList(t); });
  };
  u.lazyEventTokens = 0;
  in.Text(ev + "tokens", [&](std::string_view t) { u.lazyEventTokens = tf::ParseInt(t); });
  u.isLazyEventPaidUser = false;
  in.Bool(ev + "IsPaidUser", u.isLazyEventPaidUser);
  u.hadGetLoginReward = false;
  in.Bool(ev + "hadGetLoginReward", u.hadGetLoginReward);
  u.havex2Token = false;
  in.Bool(ev + "HaveX2Token", u.havex2Token);
  if (form == 1) {
    u.SilverBoxOpened = 0;
    in.Int(ev + "SilverBO", u.SilverBoxOpened);
    u.GoldenBoxOpened = 0;
    in.Int(ev + "GoldBO", u.GoldenBoxOpened);
    list(ev + "skinPackListPurchased", u.skinPackListPurchased);
  } else if (form == 2) {
    list(ev + "claimedrewardrank", u.claimRankRewardEvent2);
  }
  u.lazyEventFrankensteinScore = 0;
  in.Int(ev + "frankensteinscore", u.lazyEventFrankensteinScore);
  u.frankensteinBattelId = 0;
  in.Int(ev + "frankensteinbattleid", u.frankensteinBattelId);
  list(ev + "claimfrankensteinreward", u.claimRewardFrankensteinEvent);
  if (form == 1) {
    in.Text(ev + "eventQuestData", [&](std::string_view t) {
      auto quests = tf::ReadQuestList<EventQuestData>(t);
      u.eventQuestData = std::move(quests.tasks);
      u.eventQuestClaimedBigReward = quests.claimedBigReward;
      u.eventQuestNewFeature = quests.newFeature;
    });
  }
  in.String(ev + "segmentSuffix", u.lazyEventCDNSuffix);
  u.wasDownloadedEventData = false;
  in.Bool(ev + "wasDownloadedData", u.wasDownloadedEventData);
}

void HSystem::LoadMiniEventData(std::string_view key) {
  ProfileReader in(hm::Prefs::Current());
  in.Text(key, [&](std::string_view t) { userData.crossbowminieventdata = tf::ReadMiniEvents(t); });
}

void HSystem::LoadBoostItemToTracker(std::string_view source) {
  for (BoostItems boost : kLoggedBoosts) {
    const std::int32_t* count = userData.inventoryBoostItem.find(static_cast<std::int32_t>(boost));
    if (!count || *count < 1 || inventoryLoggers.contains(boost)) continue;
    const bool trial = userData.inventoryBoostItemTrialTime.contains(static_cast<std::int32_t>(boost));
    inventoryLoggers[boost] =
        "S:" + GetBoostName(boost) + ";" + std::string(source) + ";" + "IS:" + (trial ? "True" : "False") + ";";
  }
}

void HSystem::ApplyMissingTypeFromData() {
  RepairActionPoints();
  SaveAPLocal();
}

void HSystem::RepairActionPoints() {
  std::vector<ActionPoint>& pools = userData.AP;
  const auto table = ConfigManager::instance().configAP();
  if (table) {
    const auto& rows = table->GetAllData();
    if (pools.empty()) {
      for (const auto& row : rows) pools.push_back(ActionPoint::Make(row->type, row->maxAP, row->maxAP, row->rechargeTime));
    }
    for (const auto& row : rows) {
      const auto it = std::find_if(pools.begin(), pools.end(), [&](const ActionPoint& p) { return p.typeAP == row->type; });
      if (it == pools.end()) pools.push_back(ActionPoint::Make(row->type, row->maxAP, row->maxAP, row->rechargeTime));
      else it->rechargeTime = row->rechargeTime;
    }
  }
  for (ActionPoint& pool : pools) pool.StartRecharge();
}

void HSystem::KeepUnreadableStoreAside() {
  auto* file = dynamic_cast<hm::SqlitePrefsStore*>(&hm::Prefs::Current());
  if (!file || !file->IsOnDisk()) {
    hm::LogWarning("Profile: the store is not a file; the unreadable entries are repaired in place");
    return;
  }
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, ".unreadable-%Y%m%d-%H%M%S", &utc);
  const std::filesystem::path from = file->Path();
  const std::filesystem::path aside = from.string() + stamp;
  std::error_code ec;
  std::filesystem::copy_file(from, aside, std::filesystem::copy_options::overwrite_existing, ec);
  const std::filesystem::path wal = from.string() + "-wal";
  if (!ec && std::filesystem::exists(wal)) {
    std::filesystem::copy_file(wal, aside.string() + "-wal", std::filesystem::copy_options::overwrite_existing, ec);
  }
  if (ec) hm::LogError("Profile: could not keep the store aside as " + aside.string() + ": " + ec.message());
  else hm::LogWarning("Profile: the store as it was is kept as " + aside.string());
}

void HSystem::ClearDataLocal() {
  static constexpr std::string_view kKeys[] = {
      "udid", "fbid", "twid", "ggid", "purchasedMoney", "isLoginGoogle", "isSynchonized", "gameMoney", "payMoney",
      "tapjoyMoney", "level", "XP", "grenadesCount", "aidKitCount", "curLevelBossMission", "inventory",
      "equipedItems", "armor", "_curArmor", "inventoryBoostItem", "listAchievementId", "currAchievementData",
      "currAchievementActive", "levelQuestMission", "questMissionData", "currSkull", "questReceivedStatus",
      "questLoopCount", "achievementLoopCount", "lastTimeOpenPromoPack", "lastTimeWaitPromoPack",
      "lastTimeOpenSpecialPack", "lastTimeFreeSpin", "remainFreeSpinTime", "playBatleTime", "isShowingPromoPack",
      "watchedVideoCount", "boughtPromoPack", "boughtMoneyCount", "boughtLimitedPacks", "serverTimeStartDailyPacks",
      "localTimeStartDailyPacks", "localTimeLastDailyPacks", "isFirstPurchase", "playFreeSpinTime", "langUse2",
      "countryCode2", "dayFirstGetGift", "curGiftGot", "isRate5OK", "isReceiveGoldLiked", "isFirstInvited",
      "isReceiveGoldInvited", "numPeopleInvited", "dayGetFreeFB", "usedGiftCode", "SessionId", "IsFirstIAPSession",
      "NumberOf100Pack", "NumberOf50Pack", "SkipTracking", "playingTimeInMin", "playingTimeInDay", "playingSession",
      "playingFailed", "enterGiftCodeFailed", "realTimeLockGiftCode", "triggerInterstitialAdsStart",
      // the bare names of keys that moved to a versioned name
      "userType", "dicMission", "currQuestMission", "curPromo"};
  ProfileWriter out(hm::Prefs::Current());
  for (std::string_view key : kKeys) out.Remove(key);
  InitDataPlayerDefault();
}

void HSystem::OnChangeAllData() {
  GamemoneyChange.Invoke();
  PaymoneyChange.Invoke();
  LevelChange.Invoke();
  LevelPvPChange.Invoke();
}

}  // namespace VIrizuzu
