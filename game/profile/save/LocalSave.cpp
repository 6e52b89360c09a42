// Writing the profile to the preferences store: every key in a fixed order, one commit per save.
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "game/profile/save/ProfileStore.h"
#include "game/profile/save/TextForms.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {
namespace {

namespace tf = TextForm;
using DataNetworkTransfer::UserData;

std::string StateName(GameState state) {
  switch (state) {
    case GameState::GAME_STATE_NONE:
      return "GAME_STATE_NONE";
    case GameState::GAME_STATE_SPLASH:
      return "GAME_STATE_SPLASH";
    default:
      return std::to_string(static_cast<std::int32_t>(state));
  }
}

constexpr std::string_view kUndoneTutorial = "Should not save this time : undone tutorial.";

}  // namespace

SaveServices& HSystem::SaveHooks() const {
  static SaveServices plain;
  return saveServices ? *saveServices : plain;
}

void HSystem::SaveGame() {
  if (!SaveHooks().IsTutorialCanSave() && isShowFirstPlay) {
    hm::LogInfo(std::string(kUndoneTutorial));
    return;
  }
  if (gameCurState() < GameState::GAME_STATE_CHECK_REQUIREMENT) {
    hm::LogInfo("Should not save this time : " + StateName(gameCurState()));
    return;
  }
  // The mark stays until a save went through, so a refused or failed save is tried again.
  if (isGameResourceChanged && SaveGameLocal(false)) isGameResourceChanged = false;
}

bool HSystem::SaveGameLocal(bool forceSave) {
  if (!forceSave && !SaveHooks().IsTutorialCanSave() && isShowFirstPlay) {
    hm::LogInfo(std::string(kUndoneTutorial));
    return false;
  }
  if (!isDataLoadOK) {
    hm::LogInfo("Load fail, can't save.");
    return false;
  }
  if (userData.remainFreeSpinTime) {
    const float now = hm::Time::realtimeSinceStartup();
    auto& remain = *userData.remainFreeSpinTime;
    for (std::size_t i = 0; i < remain.size() && i < lastRealTimeFreeSpin.size(); ++i) {
      if (remain[i] <= 0) continue;
      remain[i] -= now - lastRealTimeFreeSpin[i];
      lastRealTimeFreeSpin[i] = now;
      if (remain[i] < 0) remain[i] = 0;
    }
  }
  WriteProfile();
  const bool committed = hm::Prefs::Current().Save();
  if (!committed) hm::LogError("Profile: the store did not commit the save; the profile stays marked changed");
  CheckProblemBoostItemWhenLocalSave();
  return committed;
}

void HSystem::CheckProblemBoostItemWhenLocalSave() {
  for (BoostItems boost : {BoostItems::NeverReload, BoostItems::NeverRepair, BoostItems::NoLimitBullet,
                           BoostItems::DoubleGold}) {
    if (inventoryLoggers.contains(boost) && GetRemainBoostItemValue(boost) == 0) ActionWithBoostProblem(boost);
  }
}

void HSystem::WriteProfile() {
  hm::PrefsStore& store = hm::Prefs::Current();
  ProfileWriter out(store);
  UserData& u = userData;
  const auto text = [&](std::string_view key, const std::string& value) { out.String(key, value); };

  // identity, wallet and progress
  out.String("udid", u.udid);
  out.String("fbid", u.fbid);
  out.String("twid", u.twid);
  out.String("ggid", u._ggid);
  out.StringOrRemove("woid", u.woid());
  out.String("woalias", u.aliasName);
  out.Float("purchasedMoney", u.purchasedmoney);
  out.Int("userType_v2", u.userType);
  out.Bool("isLoginGoogle", u.isLoginGoogle);
  out.Bool("isSynchonized", u.isSynchonized);
  out.Long("gameMoney", u.gameMoney);
  out.Long("payMoney", u.payMoney);
  out.Long("pvpMedal", u.pvpMedal);
  out.Int("tapjoyMoney", u.tapjoyMoney);
  out.Int("level", u.level);
  out.Int("XP", u.XP);
  out.Int("level_pvp", u.level_pvp);
  out.Int("XP_pvp", u.XP_pvp);
  out.Int("grenadesCount", u.grenadesCount);
  out.Int("aidKitCount", u.aidKitCount);
  out.Int("curLevelBossMission", u.curLevelBossMission);
  out.Int("curIndexMission", u.curIndexMission);
  out.Int("countBattleInit", u.countBattleInit);

  // settings, notifications and recall
  out.Float("sensitivity", u.sensitivity);
  out.Bool("isEnableSoundBG", u.isEnableSoundBG);
  out.Bool("isEnableSoundEffect", u.isEnableSoundEffect);
  out.Bool("isAutoBuyAmmo", u.isAutoBuyAmmo);
  out.Int("showDamageType", u.showDamageType);
  out.Bool("isNotifyDaily", u.isNotifyDaily);
  out.Bool("isNotifyDailyQuest", u.isNotifyDailyQuest);
  out.Bool("isNotifyEvent", u.isNotifyEvent);
  out.Bool("isNotifyGunRepaired", u.isNotifyGunRepaired);
  out.Bool("isNotifyPromoPack", u.isNotifyPromoPack);
  out.Bool("isUseNotification", u.isUseNotification);
  out.Int("DailyRecallRewardLevel", u.DailyRecallRewardLevel);
  out.Bool("isGet3DayOffReward", u.isGet3DayOffReward);
  out.Bool("isGet7DayOffReward", u.isGet7DayOffReward);
  out.Bool("isGet14DayOffReward", u.isGet14DayOffReward);
  out.Long("lastLocalTimePlaying", lastplayinglocaltime);

  // tutorial, sales and gun trials
  out.Int("_tutorialStep", u.tutorialStep);
  out.Int("_tutorialStep2", u.tutorialStep2);
  out.Bool("_tutorialStep2Act", u.tutorialStep2Active);
  out.Int("_tutorialStep3", u.tutorialStep3);
  out.Bool("_tutorialStep3Act", u.tutorialStep3Active);
  text("curStepStories", tf::IntList(u.curStepStories));
  out.Long("curDataUnlockObj", u.curDataUnlockObj);
  out.Int("dayHaveBonusMission", u.dayHaveBonusMission);
  out.Int("idGunSale", u.idGunSale);
  out.Int("CurMissionSniper", u.CurMissionSniper);
  out.Long("timeSaleEnd", u.timeSaleEnd);
  out.Long("timePopupRemindFB", u.timePopupRemindFB);
  out.Int("idBoostSale", u.idBoostSale);
  out.Long("timeSaleBoostEnd", u.timeSaleBoostEnd);
  out.Bool("FirstTimeGunTrial", u.FirstTimeGunTrial);
  out.Bool("TrialAK47", u.TrialAK47);
  out.Int("HaveTrialMissionInDay", u.HaveTrialMissionInDay);
  out.Int("MissionTrialId", u.MissionTrialId);
  out.Int("GunTrialSkin", u.GunTrialSkin);
  out.StringOrRemove("MissionTriggerTrial", tf::IntList(u.MissionTriggerTrial));
  out.Long("DateTriggerMission", u.DateTriggerMission);
  out.Bool("FirstTimeEndlessMission", u.FirstTimeEndlessMission);
  out.Bool("FirstTimeShowUnlockEndless", u.FirstTimeShowUnlockEndless);
  out.Bool("FirstTimeShowUnlockGunTrial", u.FirstTimeShowUnlockGunTrial);
  out.Bool("FirstTimeChallengeMission", u.FirstTimeChallengeMission);
  out.Bool("FirstTimeLootBox", u.FirstTimeLootBox);

  // endless mode, missions and inventories
  out.Int("CurrentEndlessWave", u.CurrentEndlessWave);
  out.Int("RemainTimeOfPlayEndless", u.RemainTimeOfPlayEndless);
  out.Int("CurrentEndlessZombieKilled", u.CurrentEndlessZombieKilled);
  out.Int("CurrentBonusEndlessWave", u.CurrentBonusEndlessWave);
  out.Int("CurrentBoxBonusEndlessWave", u.CurrentBoxBonusEndlessWave);
  out.Long("TimeRefreshRewardEndless", u.TimeRefreshRewardEndless);
  out.Long("TimeServerRefreshRewardEndless", u.TimeServerRefreshRewardEndless);
  text("EndlessGunUsed", tf::Pairs(u.EndlessGunUsed));
  text("EndlessGunUsed_v2", tf::IntArrayMap(u.EndlessGunUsed_v2));
  text("challengeMode_missions", tf::Pairs(u.challengeMode_missions));
  out.StringOrRemove("CutSceneMapPlayed", tf::IntList(u.CutSceneMapPlayed));
  text("upgradeDeliveryTime", tf::Deliveries(u.upgradeDeliveryTime));
  text("inventory", tf::Pairs(u.inventory));
  text("unlockinventory", tf::Pairs(u.unlockinventory));
  text("ammoInventory", tf::Pairs(u.ammoInventory));
  text("equipedItems", tf::Pairs(u.equipedItems));
  text("equipedPVPItems", tf::Pairs(u.equipedPVPItems));
  text("dicMissionV2", tf::Missions(u.dicMission));
  text("armor", tf::Armours(u.armor));
  text("gunstore", tf::Guns(u.guns()));
  text("inventoryBoostItem", tf::Pairs(u.inventoryBoostItem));
  out.String("dataEvent", u.dataEvent);
  text("eventItems", tf::Pairs(u.eventItems));
  out.Int("_curArmor", u.curArmor);

  // achievements, quests, spins and offers
  if (u.listAchievedId) text("listAchievementId", tf::IntList(*u.listAchievedId));
  else out.Remove("listAchievementId");
  text("listBattleWaitInit", tf::IntList(u.listBattleWaitInit));
  if (u.currAchievementData) text("currAchievementData", tf::AchievementCounts(*u.currAchievementData));
  else out.Remove("currAchievementData");
  if (u.currAchievementActive) text("currAchievementActive", tf::FlagMap(*u.currAchievementActive));
  else out.Remove("currAchievementActive");
  out.Int("levelQuestMission", u.levelQuestMission);
  out.Int("currSkull", u.currSkull);
  if (u.questMissionData) text("questMissionData", tf::Quests(*u.questMissionData));
  else out.Remove("questMissionData");
  text("questReceivedStatus", tf::FlagMap(u.questReceivedStatus));
  text("questLoopCount", tf::Pairs(u.questLoopCount));
  text("achievementLoopCount", tf::Pairs(u.achievementLoopCount));
  text("numOfFreeSpin", tf::NumArray(u.numOfFreeSpin));
  text("lastTimeFreeSpin", tf::NumArray(u.lastTimeFreeSpin));
  if (u.remainFreeSpinTime) text("remainFreeSpinTime", tf::NumArray(*u.remainFreeSpinTime));
  else out.Remove("remainFreeSpinTime");
  out.Long("lastTimeOpenPromoPack", u.lastTimeOpenPromoPack);
  out.Long("lastTimeWaitPromoPack", u.lastTimeWaitPromoPack);
  out.Long("lastTimeOpenSpecialPack", u.lastTimeOpenSpecialCashPack);
  out.Int("crtIdSpecialCashPack", u.curIdSpecialCashPackByGun);
  out.Int("playBatleTime", u.playBatleTime);
  out.Bool("isShowingPromoPack", u.isShowingPromoPack);
  out.Bool("isShowingPromoPackIntro", u.isShowingPromoPackIntro);
  out.Bool("isPlayedSpecOps1", u.isPlayedSpecOps1);
  out.Bool("isPlayedMainMission5", u.isPlayedMainMission5);
  out.Int("curPromo_v2", u.curPromo());
  out.Int("curPromoRepeat", u.curPromoRepeat());
  out.Int("watchedVideoCount", u.watchedVideoCount);
  text("boughtPromoPack", tf::IntList(u.boughtPromoPack));
  text("boughtMoneyCount", tf::IntList(u.boughtMoneyCount));
  text("boughtRecommendPack", tf::RecommendPacks(u.boughtRecommendPack));
  text("ignoredRecommendPack", tf::RecommendPacks(u.ignoredRecommendPack));
  text("boughtLimitedPacks", tf::Pairs(u.boughtLimitedPacks));
  text("serverTimeStartDailyPacks", tf::Pairs(u.serverTimeStartDailyPacks));
  text("localTimeStartDailyPacks", tf::Pairs(u.localTimeStartDailyPacks));
  text("localTimeLastDailyPacks", tf::Pairs(u.localTimeLastDailyPacks));
  text("inventoryBoostItemTrialTime", tf::Pairs(u.inventoryBoostItemTrialTime));
  text("inventoryBoostItemTrialReason", tf::Pairs(u.inventoryBoostItemTrialReason));
  text("inventoryBoostItemTimeOfPlay", tf::Pairs(u.inventoryBoostItemTimeOfPlay));
  text("gunSkinInfo", tf::Pairs(u.gunSkinInfo));
  text("gunSkinData", tf::Skins(u.gunSkinData));

  // the live event's keys
  const std::string ev = SaveHooks().CurrentEventCodeName();
  const std::int32_t form = SaveHooks().CurrentEventForm();
  out.Long(ev + "tokens", u.lazyEventTokens);
  out.Bool(ev + "IsPaidUser", u.isLazyEventPaidUser);
  out.Bool(ev + "hadGetLoginReward", u.hadGetLoginReward);
  out.Bool(ev + "HaveX2Token", u.havex2Token);
  if (form == 1) {
    out.Int(ev + "SilverBO", u.SilverBoxOpened);
    out.Int(ev + "GoldBO", u.GoldenBoxOpened);
    text(ev + "skinPackListPurchased", tf::IntList(u.skinPackListPurchased));
  } else if (form == 2) {
    text(ev + "claimedrewardrank", tf::IntList(u.claimRankRewardEvent2));
  }
  out.Int(ev + "frankensteinscore", u.lazyEventFrankensteinScore);
  out.Int(ev + "frankensteinbattleid", u.frankensteinBattelId);
  text(ev + "claimfrankensteinreward", tf::IntList(u.claimRewardFrankensteinEvent));
  out.String(ev + "segmentSuffix", u.lazyEventCDNSuffix);
  out.Bool(ev + "wasDownloadedData", u.wasDownloadedEventData);

  // spins, language, social and session
  out.Bool("skipEventPopupToday", u.skipEventPopupToday);
  out.Bool("isFirstPurchase", u.isFirstPurchase);
  out.Int("playFreeSpinTime", u.playFreeSpinTime);
  out.Int("playGoldSpinTime", u.playGoldSpinTime);
  text("playFreeSpinCounter", tf::NumArray(u.playFreeSpinCounter));
  text("playGoldSpinCounter", tf::NumArray(u.playGoldSpinCounter));
  out.Int("langUse2", u.langUse);
  out.String("countryCode2", u.countryCode);
  out.Int("dayFirstGetGift", u.dayFirstGetGift);
  out.Int("curGiftGot", u.countLastDayGift);
  out.Bool("isRate5OK", u.isRate5OK);
  out.Bool("isReceiveGoldLiked", u.isReceiveGoldLiked);
  out.Bool("isFirstInvited", u.isFirstInvited);
  out.Bool("isReceiveGoldInvited", u.isReceiveGoldInvited);
  out.Int("numPeopleInvited", u.numPeopleInvited);
  out.Int("dayGetFreeFB", u.dayGetFreeFB);
  text("usedGiftCode", tf::StringList(u.usedGiftCode));
  out.Int("SessionId", u.sessionId);
  out.Bool("IsFirstIAPSession", u.isFirstIAPSession);
  out.Int("NumberOf100Pack", u.numberOf100Pack);
  out.Int("NumberOf50Pack", u.numberOf50Pack);
  out.Bool("SkipTracking", u.skipTracking);
  out.Int("NewUserVersion", u.newUserVersion);
  out.Long("FirstStartTime", u.firstStartTime);

  // session bookkeeping of HSystem
  out.Long("playingTimeInMin", playingTimeInMin);
  out.Int("playingTimeInDay", playingTimeInDay);
  out.Long("serverTimeStartPlayingGame", serverTimeStartPlayingGame);
  out.Int("playingSession", playingSession);
  out.Int("playingFailed", playingFailed);
  out.Bool("isPurchasedGold", isPurchasedGold);
  out.Int("purchasedCount", purchasedCount);
  out.String("prevPurchased", prevPurchased);
  out.Int("enterGiftCodeFailed", enterGiftCodeFailed);
  out.Float("realTimeLockGiftCode", realTimeLockGiftCode);

  out.String("dataPreviewZombie", u.dataPreviewZombie);
  text("inventoryOverHeat", tf::Pairs(u.inventoryOverHeat));
  out.Int("moneyGameRewardLimit", u.moneyGameRewardLimit);
  text("dailyQuestData", tf::QuestList(u.dailyQuestClaimedBigReward, u.dailyQuestNewFeature, u.dailyQuestData));
  if (u.LootBoxSlots) text("lootBoxData", tf::LootBoxes(u.LootBoxSlots));
  else out.Remove("lootBoxData");
  out.StringOrRemove("lootBoxFreeTimeInfo", tf::FreeBoxes(u.LootBoxSlots_NextFreeTime));

  if (form == 1) {
    text(ev + "eventQuestData", tf::QuestList(u.eventQuestClaimedBigReward, u.eventQuestNewFeature, u.eventQuestData));
  }
  out.StringOrRemove(std::to_string(SaveHooks().CurrentMiniEventCodeNumber()) + "crossbowminieventstoredata",
                     tf::MiniEvents(u.crossbowminieventdata));

  out.StringOrRemove("regionStoreDatas", tf::Regions(u.regionStoreDatas));
  out.StringOrRemove("modEquip", SaveHooks().ModEquipText());
  out.StringOrRemove("modInventoryData", SaveHooks().ModInventoryText());
  text("gearInventory", tf::Pairs(u.gearInventory));
  text("gearEquiped", tf::Pairs(u.gearEquiped));
  out.Int("curTierRanking", u.curTierRanking);
  out.Bool("isFinishPersonalTierRanking", u.isFinishPersonalTierRanking);
  out.Int("curWorldOpsDiff", u.curWorldOpsDiff);
  out.Int("curTierRanking_PvP", u.curTierRanking_PvP);
  out.Bool("isFinishPersonalTierRanking_PvP", u.isFinishPersonalTierRanking_PvP);
  out.Int("modTradePoint", u.modTradePoint);
  out.Int("droneinbattle", u.droneinbattle);

  const VideoAdsInfo& ads = u.dicVideoAdsInfo;
  out.Int("AI_adsWorldMap", ads.adsWorldMap);
  out.Int("AI_adsSpin", ads.adsSpin);
  out.Int("AI_adsReSpawn", ads.adsReSpawn);
  out.Int("AI_adsDoubReward", ads.adsDoubReward);
  out.Int("AI_adsFreeGold", ads.adsFreeGold);
  out.Int("AI_adsIncreateAP", ads.adsIncreateAP);
  out.Int("AI_adsIncreateWOAP", ads.adsIncreateWOAP);
  out.Int("AI_adsDoubReward_PvP", ads.adsDoubReward_PvP);
  out.Int("AI_viewAdsCount", ads.viewAdsCount);

  out.Bool("IsNewAdsWordMap", u.isNewAdsWordMap);
  out.String("abTesting_ddsdk_user_id", u.abTesting_ddsdk_user_id);
  text("abTestingInfo", tf::Pairs(u.abTestingInfo));
  out.Bool("triggerInterstitialAdsStart", u.isTriggerBannerAdsStart);
  if (u.friendlist) out.String("FriendInvited", u.friendlist->strInvitedList);
  out.Bool("IsG5FriendFb", u.IsGetRewards5FriendsFB);
  out.Bool("IsG10FriendFb", u.IsGetRewards10FriendsFB);
  text("getRewardsFriendsInfo", tf::NumArray(u.getRewardsFriendsInfo));
  out.Int("numOfOtherFriend", u.numOfOtherFriend);
  text("otherInviterList", tf::StringList(u.otherInviterList));
  out.Int("CMPlayableCounter", u.challengeMode_playableCounter);
  out.Long("CMTimeRChargeMarker", u.challengeMode_timeRechargeMarker);
  out.Int("CMCurBattleCounter", u.challengeMode_curbattleCounter);
  out.String("CMCurGunName", u.challengeMode_curGunName);
  out.Bool("IsReqLoginFB", u.isReqLoginFacebook);
  out.Int("CMPlayedPerDayCounter", playedChallengeModeCounterPerday);
  out.Int("CMBoughtChallengeTurnCounterPerDay", boughtChallengeTurnCounterPerday);
  out.Bool("isFeedBackSniper", u.isFeedBackSniper);
  out.StringOrRemove("listHandSkin", tf::IntList(u.listHandSkin));
  out.Int("curHandSkin", u.curHandSkin);

  out.Int("trk_totalGolds", trk_totalGolds);
  out.Int("trk_totalCashes", trk_totalCashes);
  out.Int("trk_totalGrenades", trk_totalGrenades);
  out.Int("trk_totalAidKits", trk_totalAidKits);
  out.Int("trk_totalEndlessPlayedCounter", trk_totalEndlessPlayedCounter);
  out.Int("trk_totalChallengePlayedCounter", trk_totalChallengePlayedCounter);
  out.Int("trk_totalMainMissionPlayedCounter", trk_totalMainMissionPlayedCounter);
  out.Int("trk_totalSessionPerDay", trk_totalSessionPerDay);
  out.Int("trk_totalGrenadesUsed", trk_totalGrenadesUsed);
  out.Int("trk_totalAidKitUsed", trk_totalAidKitUsed);
  out.Int("trk_totalSkipQuest", trk_totalSkipQuest);
  out.Int("trk_totalCompletedDailyQuest", trk_totalCompletedDailyQuest);
  out.Int("trk_totalRebornCounter", trk_totalRebornCounter);
  out.Long("trk_timeSpanToEnterGame", trk_timeSpanToEnterGame);

  out.Int("lifeIAPCounter", u.lifeIAPCounter);
  out.Float("highScoreAR", u.highScoreAR);
  out.Bool("firstTimePlayAR", u.firstTimePlayAR);
  out.Int("countClickAR", u.countClickAR);
  out.Bool("restoredPurchase", isUsedRestoreNonConsumablePurchaseInThisDevice);
  out.Int("requestLoginFBCounter", popupRequestLoginFacebookTimelifeCounter);
  out.Long("timerecordToPlayingGame", timeToPlayingGameRecordOnceAtBeginning);
  out.Int("sessionPlayingGamePerDay", sessionPlayingGamePerDay);

  std::string apTypes;
  for (const ActionPoint& pool : u.AP) {
    apTypes += std::to_string(pool.typeAP) + ';';
    pool.SaveLocal();
  }
  out.String("listAPTypes", apTypes);

  if (u.recommendGunInfo) out.String("recommendGunInfo", u.recommendGunInfo->ToStringData());
  else out.Remove("recommendGunInfo");
  text("recommendGunStatus", tf::Pairs(u.recommendGunStatus));
  out.Bool("firstTimeDailyReward", u.firstTimeDailyReward);
  out.String("worldOpsEventCode", u.worldOpsEventCode);
  out.String("pvpEventCode", u.pvpEventCode);
  out.Int("piggyBank_PigLevel", u.piggyBank_PigLevel);
  out.Int("piggyBank_CurStep", u.piggyBank_CurStep);
  // Decimal text: a float would lose about two hours of a present-day tick value.
  out.Long("piggyBank_BuyingTime", u.piggyBank_BuyingTime);
  out.Bool("boughtPocketOfGold", u.boughtPocketOfGold);
  text("getDroneFromLootBox", tf::IntList(u.getDroneFromLootBox));
  text("getGunFromLootBox", tf::Pairs(u.getGunFromLootBox));
  out.Int("pvpPainPoint", u.pvpPainPoint);
}

}  // namespace VIrizuzu
