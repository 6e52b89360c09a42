/*
 * Ties each plain storage key to its field in one template, where the io object passed in decides
 * whether the value goes out or comes back. The three-argument PlainProfileKeys handles one group,
 * chosen by a PlainKeys value; the two-argument one runs through all groups and is what
 * WriteProfile calls. Fields come from the HSystem passed in, either from its userData or from the
 * object itself, and nothing is kept here between calls. An io type needs String, Int, Long, Float
 * and Bool, each taking a key and a field. A new plain key needs one line in its group, and both
 * directions then have it.
 */
#pragma once
// The profile's keys that each hold one value as it stands in its field (no migration, clamp or
// repair). One list for both directions, so the save and the load cannot drift apart; the load
// reads the groups at their places among the other keys.
#include "game/shell/HSystem.h"

namespace VIrizuzu {

// The values only pick a case in the switch below and are not stored, so reordering them does not
// affect existing saves. A new enumerator moves no data until it has a case in the switch and a
// call in the two-argument overload.
enum class PlainKeys {
  Identity,  // identity (woid and the rest follow)
  IdentityRest,  // alias and version
  Account,  // account and progress counters
  Settings,  // settings, notifications, recall and tutorial steps
  Unlocks,  // unlocks and bonus missions
  SaleTimes,  // the gun sale's end and the reminder
  Sales,  // the boost sale, gun trials and endless mode
  Armour,  // the armour worn
  EventData,  // event data
  Offers,  // quests and offers
  Gear,  // rankings, mod trade and drone
  Spins,  // spins, purchases, language and gifts
  Social,  // rating and invitations
  Session,  // first purchase session, packs and first start
  SystemSession,  // session bookkeeping of HSystem
  Previews,  // previews and reward limit
  Ads,  // video ads
  AbTesting,  // A/B testing id
  Friends,  // friend rewards
  Challenge,  // challenge mode, sniper feedback, tracking and purchases
  Arcade,  // AR mode and session counters
  Rest,  // daily reward, seasons, piggy bank and pain point
};

// Hands each key of `group` with its field to `io`: a ProfileWriter writes them, a ProfileReader
// reads back those present. Keys that need more than that are written and read on their own.
template <class Io>
void PlainProfileKeys(Io& io, HSystem& s, PlainKeys group) {
  // This has to be a reference: a reader assigns into these fields, and with a copy the loaded
  // values would be lost on return. For the same reason HSystem is passed non-const even though a
  // save only reads it.
  DataNetworkTransfer::UserData& u = s.userData;
  // There is no default, so a compiler that warns about unhandled enumerators can point out a
  // group without a case. Such a value would pass through without touching any key.
  switch (group) {
    case PlainKeys::Identity:
      io.String("udid", u.udid);
      io.String("fbid", u.fbid);
      io.String("twid", u.twid);
      // The quoted text is the stored name, and the field may be called something else, as here. A
      // field can be renamed freely; a changed key no longer finds the value saved under the old
      // one.
      io.String("ggid", u._ggid);
      return;
    case PlainKeys::IdentityRest:
      // The save writes this group straight after Identity, and woid only later in WriteProfile.
      // The split therefore matters only to a caller that asks for single groups.
      io.String("woalias", u.aliasName);
      io.Int("NewUserVersion", u.newUserVersion);
      return;
    case PlainKeys::Account:
      // The method name fixes the kind of value stored. As the same line serves save and load, the
      // two agree on it; if a field changes its type, the method here has to be reconsidered too.
      io.Float("purchasedMoney", u.purchasedmoney);
      io.Int("userType_v2", u.userType);
      io.Bool("isLoginGoogle", u.isLoginGoogle);
      // The spelling is part of the key, so it has to stay exactly as it stands for saved values
      // to be found again.
      io.Bool("isSynchonized", u.isSynchonized);
      io.Int("tapjoyMoney", u.tapjoyMoney);
      io.Int("curLevelBossMission", u.curLevelBossMission);
      io.Int("curIndexMission", u.curIndexMission);
      io.Int("countBattleInit", u.countBattleInit);
      return;
    case PlainKeys::Settings:
      io.Float("sensitivity", u.sensitivity);
      io.Bool("isEnableSoundBG", u.isEnableSoundBG);
      io.Bool("isEnableSoundEffect", u.isEnableSoundEffect);
      io.Bool("isAutoBuyAmmo", u.isAutoBuyAmmo);
      io.Int("showDamageType", u.showDamageType);
      io.Bool("isNotifyDaily", u.isNotifyDaily);
      io.Bool("isNotifyDailyQuest", u.isNotifyDailyQuest);
      io.Bool("isNotifyEvent", u.isNotifyEvent);
      io.Bool("isNotifyGunRepaired", u.isNotifyGunRepaired);
      io.Bool("isNotifyPromoPack", u.isNotifyPromoPack);
      io.Bool("isUseNotification", u.isUseNotification);
      io.Int("DailyRecallRewardLevel", u.DailyRecallRewardLevel);
      io.Bool("isGet3DayOffReward", u.isGet3DayOffReward);
      io.Bool("isGet7DayOffReward", u.isGet7DayOffReward);
      io.Bool("isGet14DayOffReward", u.isGet14DayOffReward);
      // Steps two and three each have a flag saved beside them, while the first step has only its
      // number. The keys begin with an underscore that the fields do not have.
      io.Int("_tutorialStep", u.tutorialStep);
      io.Int("_tutorialStep2", u.tutorialStep2);
      io.Bool("_tutorialStep2Act", u.tutorialStep2Active);
      io.Int("_tutorialStep3", u.tutorialStep3);
      io.Bool("_tutorialStep3Act", u.tutorialStep3Active);
      return;
    case PlainKeys::Unlocks:
      io.Long("curDataUnlockObj", u.curDataUnlockObj);
      io.Int("dayHaveBonusMission", u.dayHaveBonusMission);
      return;
    case PlainKeys::SaleTimes:
      io.Long("timeSaleEnd", u.timeSaleEnd);
      io.Long("timePopupRemindFB", u.timePopupRemindFB);
      return;
    case PlainKeys::Sales:
      io.Long("timeSaleBoostEnd", u.timeSaleBoostEnd);
      io.Bool("FirstTimeGunTrial", u.FirstTimeGunTrial);
      io.Bool("TrialAK47", u.TrialAK47);
      io.Int("HaveTrialMissionInDay", u.HaveTrialMissionInDay);
      io.Int("MissionTrialId", u.MissionTrialId);
      io.Int("GunTrialSkin", u.GunTrialSkin);
      io.Long("DateTriggerMission", u.DateTriggerMission);
      io.Bool("FirstTimeEndlessMission", u.FirstTimeEndlessMission);
      io.Bool("FirstTimeShowUnlockEndless", u.FirstTimeShowUnlockEndless);
      io.Bool("FirstTimeShowUnlockGunTrial", u.FirstTimeShowUnlockGunTrial);
      io.Bool("FirstTimeChallengeMission", u.FirstTimeChallengeMission);
      io.Bool("FirstTimeLootBox", u.FirstTimeLootBox);
      // Only the single-value counters of endless mode are here. EndlessGunUsed and
      // EndlessGunUsed_v2 are maps that must be turned into text first, so WriteProfile writes
      // them on its own.
      io.Int("CurrentEndlessWave", u.CurrentEndlessWave);
      io.Int("RemainTimeOfPlayEndless", u.RemainTimeOfPlayEndless);
      io.Int("CurrentEndlessZombieKilled", u.CurrentEndlessZombieKilled);
      io.Int("CurrentBonusEndlessWave", u.CurrentBonusEndlessWave);
      io.Int("CurrentBoxBonusEndlessWave", u.CurrentBoxBonusEndlessWave);
      io.Long("TimeRefreshRewardEndless", u.TimeRefreshRewardEndless);
      io.Long("TimeServerRefreshRewardEndless", u.TimeServerRefreshRewardEndless);
      return;
    case PlainKeys::Armour:
      // Saves only the current choice. The armour collection is turned into text and written by
      // WriteProfile under "armor".
      io.Int("_curArmor", u.curArmor);
      return;
    case PlainKeys::EventData:
      // This key carries no event code name, so there is one slot for whichever event is running,
      // unlike the prefixed event keys in WriteProfile.
      io.String("dataEvent", u.dataEvent);
      return;
    case PlainKeys::Offers:
      io.Int("levelQuestMission", u.levelQuestMission);
      io.Long("lastTimeOpenPromoPack", u.lastTimeOpenPromoPack);
      io.Long("lastTimeWaitPromoPack", u.lastTimeWaitPromoPack);
      // Key and field differ here and again at crtIdSpecialCashPack below. Search for the field
      // name as well as the key when tracing either value.
      io.Long("lastTimeOpenSpecialPack", u.lastTimeOpenSpecialCashPack);
      io.Long("lastWeekendDealDay", u.lastWeekendDealDay);
      io.Int("crtIdSpecialCashPack", u.curIdSpecialCashPackByGun);
      io.Int("playBatleTime", u.playBatleTime);
      io.Bool("isShowingPromoPack", u.isShowingPromoPack);
      io.Bool("isShowingPromoPackIntro", u.isShowingPromoPackIntro);
      io.Bool("isPlayedSpecOps1", u.isPlayedSpecOps1);
      io.Bool("isPlayedMainMission5", u.isPlayedMainMission5);
      io.Int("watchedVideoCount", u.watchedVideoCount);
      return;
    case PlainKeys::Gear:
      io.Int("curTierRanking", u.curTierRanking);
      io.Bool("isFinishPersonalTierRanking", u.isFinishPersonalTierRanking);
      io.Int("curWorldOpsDiff", u.curWorldOpsDiff);
      io.Int("curTierRanking_PvP", u.curTierRanking_PvP);
      io.Bool("isFinishPersonalTierRanking_PvP", u.isFinishPersonalTierRanking_PvP);
      io.Int("modTradePoint", u.modTradePoint);
      io.Int("droneinbattle", u.droneinbattle);
      return;
    case PlainKeys::Spins:
      io.Bool("skipEventPopupToday", u.skipEventPopupToday);
      io.Bool("isFirstPurchase", u.isFirstPurchase);
      io.Int("playFreeSpinTime", u.playFreeSpinTime);
      io.Int("playGoldSpinTime", u.playGoldSpinTime);
      // The 2 belongs to the key alone, as it does for countryCode2 below. A value stored under
      // the same name without it is not read or written by this list.
      io.Int("langUse2", u.langUse);
      io.String("countryCode2", u.countryCode);
      io.Int("dayFirstGetGift", u.dayFirstGetGift);
      // Another pair whose names differ: the value stored as curGiftGot lives in countLastDayGift.
      io.Int("curGiftGot", u.countLastDayGift);
      return;
    case PlainKeys::Social:
      io.Bool("isRate5OK", u.isRate5OK);
      io.Bool("isReceiveGoldLiked", u.isReceiveGoldLiked);
      io.Bool("isFirstInvited", u.isFirstInvited);
      io.Bool("isReceiveGoldInvited", u.isReceiveGoldInvited);
      // The count is saved apart from the invited list, which WriteProfile writes only if
      // friendlist is set. The number therefore gets saved even when there is no list.
      io.Int("numPeopleInvited", u.numPeopleInvited);
      io.Int("dayGetFreeFB", u.dayGetFreeFB);
      return;
    case PlainKeys::Session:
      io.Bool("IsFirstIAPSession", u.isFirstIAPSession);
      io.Int("NumberOf100Pack", u.numberOf100Pack);
      io.Int("NumberOf50Pack", u.numberOf50Pack);
      io.Bool("SkipTracking", u.skipTracking);
      io.Long("FirstStartTime", u.firstStartTime);
      return;
    case PlainKeys::SystemSession:
      // From here to the end of the group the fields belong to HSystem itself, which is why the
      // function takes the whole object and not just its UserData.
      io.Long("playingTimeInMin", s.playingTimeInMin);
      io.Int("playingTimeInDay", s.playingTimeInDay);
      io.Long("serverTimeStartPlayingGame", s.serverTimeStartPlayingGame);
      io.Int("playingSession", s.playingSession);
      io.Int("playingFailed", s.playingFailed);
      io.Bool("isPurchasedGold", s.isPurchasedGold);
      io.Int("purchasedCount", s.purchasedCount);
      io.String("prevPurchased", s.prevPurchased);
      io.Int("enterGiftCodeFailed", s.enterGiftCodeFailed);
      io.Float("realTimeLockGiftCode", s.realTimeLockGiftCode);
      return;
    case PlainKeys::Previews:
      io.String("dataPreviewZombie", u.dataPreviewZombie);
      io.Int("moneyGameRewardLimit", u.moneyGameRewardLimit);
      return;
    case PlainKeys::Ads:
      // dicVideoAdsInfo is spread over one key per counter and not stored as one text. A counter
      // added to it is not saved until it gets its own line here.
      io.Int("AI_adsWorldMap", u.dicVideoAdsInfo.adsWorldMap);
      io.Int("AI_adsSpin", u.dicVideoAdsInfo.adsSpin);
      io.Int("AI_adsReSpawn", u.dicVideoAdsInfo.adsReSpawn);
      io.Int("AI_adsDoubReward", u.dicVideoAdsInfo.adsDoubReward);
      io.Int("AI_adsFreeGold", u.dicVideoAdsInfo.adsFreeGold);
      io.Int("AI_adsIncreateAP", u.dicVideoAdsInfo.adsIncreateAP);
      io.Int("AI_adsIncreateWOAP", u.dicVideoAdsInfo.adsIncreateWOAP);
      io.Int("AI_adsDoubReward_PvP", u.dicVideoAdsInfo.adsDoubReward_PvP);
      io.Int("AI_viewAdsCount", u.dicVideoAdsInfo.viewAdsCount);
      return;
    case PlainKeys::AbTesting:
      // Only the id is plain. The abTestingInfo pairs are converted to text and written by
      // WriteProfile under their own key.
      io.String("abTesting_ddsdk_user_id", u.abTesting_ddsdk_user_id);
      return;
    case PlainKeys::Friends:
      io.Bool("IsG5FriendFb", u.IsGetRewards5FriendsFB);
      io.Bool("IsG10FriendFb", u.IsGetRewards10FriendsFB);
      io.Int("numOfOtherFriend", u.numOfOtherFriend);
      return;
    case PlainKeys::Challenge:
      io.Int("CMPlayableCounter", u.challengeMode_playableCounter);
      io.Long("CMTimeRChargeMarker", u.challengeMode_timeRechargeMarker);
      io.Int("CMCurBattleCounter", u.challengeMode_curbattleCounter);
      io.String("CMCurGunName", u.challengeMode_curGunName);
      io.Bool("IsReqLoginFB", u.isReqLoginFacebook);
      // This group mixes fields of UserData and HSystem. The store sees only the key, so a field
      // could move from one object to the other without affecting existing saves, as long as its
      // key stays the same.
      io.Int("CMPlayedPerDayCounter", s.playedChallengeModeCounterPerday);
      io.Int("CMBoughtChallengeTurnCounterPerDay", s.boughtChallengeTurnCounterPerday);
      io.Bool("isFeedBackSniper", u.isFeedBackSniper);
      io.Int("trk_totalGolds", s.trk_totalGolds);
      io.Int("trk_totalCashes", s.trk_totalCashes);
      io.Int("trk_totalGrenades", s.trk_totalGrenades);
      io.Int("trk_totalAidKits", s.trk_totalAidKits);
      io.Int("trk_totalEndlessPlayedCounter", s.trk_totalEndlessPlayedCounter);
      io.Int("trk_totalChallengePlayedCounter", s.trk_totalChallengePlayedCounter);
      io.Int("trk_totalMainMissionPlayedCounter", s.trk_totalMainMissionPlayedCounter);
      io.Int("trk_totalSessionPerDay", s.trk_totalSessionPerDay);
      io.Int("trk_totalGrenadesUsed", s.trk_totalGrenadesUsed);
      io.Int("trk_totalAidKitUsed", s.trk_totalAidKitUsed);
      io.Int("trk_totalSkipQuest", s.trk_totalSkipQuest);
      io.Int("trk_totalCompletedDailyQuest", s.trk_totalCompletedDailyQuest);
      io.Int("trk_totalRebornCounter", s.trk_totalRebornCounter);
      io.Long("trk_timeSpanToEnterGame", s.trk_timeSpanToEnterGame);
      io.Int("lifeIAPCounter", u.lifeIAPCounter);
      return;
    case PlainKeys::Arcade:
      io.Float("highScoreAR", u.highScoreAR);
      io.Bool("firstTimePlayAR", u.firstTimePlayAR);
      io.Int("countClickAR", u.countClickAR);
      // The keys of this and the next two lines are much shorter than the fields they stand for,
      // so the key text alone will not lead to the field.
      io.Bool("restoredPurchase", s.isUsedRestoreNonConsumablePurchaseInThisDevice);
      io.Int("requestLoginFBCounter", s.popupRequestLoginFacebookTimelifeCounter);
      io.Long("timerecordToPlayingGame", s.timeToPlayingGameRecordOnceAtBeginning);
      io.Int("sessionPlayingGamePerDay", s.sessionPlayingGamePerDay);
      return;
    case PlainKeys::Rest:
      io.Bool("firstTimeDailyReward", u.firstTimeDailyReward);
      io.String("worldOpsEventCode", u.worldOpsEventCode);
      io.String("pvpEventCode", u.pvpEventCode);
      // Level and step go as Int, but the buying time below cannot. A tick value near 6.4e17 is
      // far beyond a 32-bit integer, and floats of that size lie 2^36 apart, about 6.9e10 ticks of
      // 100 ns or 1.9 hours.
      io.Int("piggyBank_PigLevel", u.piggyBank_PigLevel);
      io.Int("piggyBank_CurStep", u.piggyBank_CurStep);
      // Decimal text: a float would lose about two hours of a present-day tick value.
      io.Long("piggyBank_BuyingTime", u.piggyBank_BuyingTime);
      io.Bool("boughtPocketOfGold", u.boughtPocketOfGold);
      io.Int("pvpPainPoint", u.pvpPainPoint);
      return;
  }
}

// Every group, in order.
template <class Io>
void PlainProfileKeys(Io& io, HSystem& s) {
  // The groups are listed by hand, so one missing here would still compile but never be written by
  // WriteProfile. Each call has three arguments and so reaches the switch above, not this overload
  // again.
  PlainProfileKeys(io, s, PlainKeys::Identity);
  PlainProfileKeys(io, s, PlainKeys::IdentityRest);
  PlainProfileKeys(io, s, PlainKeys::Account);
  PlainProfileKeys(io, s, PlainKeys::Settings);
  PlainProfileKeys(io, s, PlainKeys::Unlocks);
  PlainProfileKeys(io, s, PlainKeys::SaleTimes);
  PlainProfileKeys(io, s, PlainKeys::Sales);
  PlainProfileKeys(io, s, PlainKeys::Armour);
  PlainProfileKeys(io, s, PlainKeys::EventData);
  PlainProfileKeys(io, s, PlainKeys::Offers);
  PlainProfileKeys(io, s, PlainKeys::Gear);
  PlainProfileKeys(io, s, PlainKeys::Spins);
  PlainProfileKeys(io, s, PlainKeys::Social);
  PlainProfileKeys(io, s, PlainKeys::Session);
  PlainProfileKeys(io, s, PlainKeys::SystemSession);
  PlainProfileKeys(io, s, PlainKeys::Previews);
  PlainProfileKeys(io, s, PlainKeys::Ads);
  PlainProfileKeys(io, s, PlainKeys::AbTesting);
  PlainProfileKeys(io, s, PlainKeys::Friends);
  PlainProfileKeys(io, s, PlainKeys::Challenge);
  PlainProfileKeys(io, s, PlainKeys::Arcade);
  PlainProfileKeys(io, s, PlainKeys::Rest);
}

}  // namespace VIrizuzu
