// Writing the profile to the preferences store: every key in a fixed order, one commit per save.
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "game/profile/ProfileEventServices.h"
#include "game/profile/ProfileTutorialServices.h"
#include "game/profile/mods/ModManager.h"
#include "game/profile/save/PlainProfileKeys.h"
#include "game/profile/save/ProfileStore.h"
#include "game/profile/save/TextForms.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {
namespace {

namespace tf = TextForm;
using DataNetworkTransfer::UserData;

// Only two states have a name here. A state without one is logged as its number, so a state with
// the value 7 makes SaveGame's log line end in "7".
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

// One text for SaveGame and SaveGameLocal, so a refusal over the tutorial reads the same in the
// log whichever of them made it.
constexpr std::string_view kUndoneTutorial = "Should not save this time : undone tutorial.";

}  // namespace

// Callers get a usable reference even while saveServices is unset, so they need no null check. The
// fallback is a static local, built once and shared by every later call that needs it.
SaveServices& HSystem::SaveHooks() const {
  static SaveServices plain;
  return saveServices ? *saveServices : plain;
}

// The gated way to save: it asks the tutorial and the game state first, then goes on only if
// isGameResourceChanged is set. With nothing changed it returns without touching the store or
// logging.
void HSystem::SaveGame() {
  // Both halves must hold to refuse. Once isShowFirstPlay is false the save goes ahead, whatever
  // the tutorial answers.
  if (!ProfileTutorialServices::Current().IsTutorialCanSave() && isShowFirstPlay) {
    hm::LogInfo(std::string(kUndoneTutorial));
    return;
  }
  // This relies on the numeric order of GameState. A state added with a value below
  // GAME_STATE_CHECK_REQUIREMENT blocks saving too.
  if (gameCurState() < GameState::GAME_STATE_CHECK_REQUIREMENT) {
    hm::LogInfo("Should not save this time : " + StateName(gameCurState()));
    return;
  }
  // The mark stays until a save went through, so a refused or failed save is tried again.
  if (isGameResourceChanged && SaveGameLocal(false)) isGameResourceChanged = false;
}

// forceSave waives the tutorial check and nothing else. The result is true only if the store
// committed. The changed mark is left alone here, so after a direct call it stands until SaveGame
// gets a save through.
bool HSystem::SaveGameLocal(bool forceSave) {
  if (!forceSave && !ProfileTutorialServices::Current().IsTutorialCanSave() && isShowFirstPlay) {
    hm::LogInfo(std::string(kUndoneTutorial));
    return false;
  }
  // Holds for forced saves as well: WriteProfile replaces the stored keys with what is in memory,
  // and after a failed load that would overwrite the player's stored profile.
  if (!isDataLoadOK) {
    hm::LogInfo("Load fail, can't save.");
    return false;
  }
  // Brings the free spin countdowns up to date before they are written. With 100 left, a mark of
  // 40 and a clock of 65, the slot drops to 75 and its mark moves to 65.
  if (userData.remainFreeSpinTime) {
    const float now = hm::Time::realtimeSinceStartup();
    auto& remain = *userData.remainFreeSpinTime;
    // The two arrays may differ in length, so the shorter one ends the loop and slots beyond it
    // keep their values.
    for (std::size_t i = 0; i < remain.size() && i < lastRealTimeFreeSpin.size(); ++i) {
      // A finished countdown is skipped and its mark stays old. Code that gives the slot new time
      // must set lastRealTimeFreeSpin too, or the next save takes off everything since the old
      // mark.
      if (remain[i] <= 0) continue;
      remain[i] -= now - lastRealTimeFreeSpin[i];
      // Moving the mark along with the subtraction keeps a stretch of time from being charged
      // twice: a save at 65 and another at 70 take off only 5 the second time.
      lastRealTimeFreeSpin[i] = now;
      // With 3 left and 10 elapsed the result would be -7; it is kept as 0, which the check above
      // then skips on later saves.
      if (remain[i] < 0) remain[i] = 0;
    }
  }
  // Must come after the countdown update, because remainFreeSpinTime is one of the keys it writes.
  WriteProfile();
  const bool committed = hm::Prefs::Current().Save();
  if (!committed) {
    hm::LogError("Profile: the store did not commit the save; the profile stays marked changed");
    // exchange returns the old flag while setting it, so the player is told on the first failure
    // and later ones are only logged. A later success does not reset the flag here.
    if (!std::exchange(toldProgressNotSaved_, true)) SaveHooks().ShowProgressNotSaved();
  }
  // Runs whether or not the commit succeeded, and only after the profile has been written.
  CheckProblemBoostItemWhenLocalSave();
  return committed;
}

void HSystem::CheckProblemBoostItemWhenLocalSave() {
  for (BoostItems boost : {BoostItems::NeverReload, BoostItems::NeverRepair, BoostItems::NoLimitBullet,
                           BoostItems::DoubleGold}) {
    // The inventoryLoggers test comes first, so a boost without an entry there is never asked for
    // its remaining value. Only a remainder of exactly 0 counts as a problem.
    if (inventoryLoggers.contains(boost) && GetRemainBoostItemValue(boost) == 0) ActionWithBoostProblem(boost);
  }
}

// Fills the store but does not commit; SaveGameLocal does that once afterwards. The key strings
// are the storage format, so renaming one cuts it off from values already saved.
void HSystem::WriteProfile() {
  hm::PrefsStore& store = hm::Prefs::Current();
  ProfileWriter out(store);
  UserData& u = userData;
  const auto text = [&](std::string_view key, const std::string& value) { out.String(key, value); };
  // Takes the whole HSystem because some plain keys live in its own fields and not in userData.
  PlainProfileKeys(out, *this);

  // identity, wallet and progress (the load clamps or announces these)
  out.StringOrRemove("woid", u.woid());
  out.Long("gameMoney", u.gameMoney);
  out.Long("payMoney", u.payMoney);
  out.Long("pvpMedal", u.pvpMedal);
  out.Int("level", u.level);
  out.Int("XP", u.XP);
  out.Int("level_pvp", u.level_pvp);
  out.Int("XP_pvp", u.XP_pvp);
  out.Int("grenadesCount", u.grenadesCount);
  out.Int("aidKitCount", u.aidKitCount);

  // This run's first map time becomes the next run's last play time.
  out.Long("lastLocalTimePlaying", lastplayinglocaltime);

  // tutorial, sales and gun trials
  text("curStepStories", tf::IntList(u.curStepStories));
  out.Int("idGunSale", u.idGunSale);
  out.Int("CurMissionSniper", u.CurMissionSniper);
  out.Int("idBoostSale", u.idBoostSale);
  out.StringOrRemove("MissionTriggerTrial", tf::IntList(u.MissionTriggerTrial));

  // endless mode, missions and inventories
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
  text("eventItems", tf::Pairs(u.eventItems));

  // achievements, quests, spins and offers
  if (u.listAchievedId) text("listAchievementId", tf::IntList(*u.listAchievedId));
  else out.Remove("listAchievementId");
  text("listBattleWaitInit", tf::IntList(u.listBattleWaitInit));
  // An unset optional has its key removed. Skipping the write would leave the value of an earlier
  // save behind, and the next load could bring it back.
  if (u.currAchievementData) text("currAchievementData", tf::AchievementCounts(*u.currAchievementData));
  else out.Remove("currAchievementData");
  if (u.currAchievementActive) text("currAchievementActive", tf::FlagMap(*u.currAchievementActive));
  else out.Remove("currAchievementActive");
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
  out.Int("curPromo_v2", u.curPromo());
  out.Int("curPromoRepeat", u.curPromoRepeat());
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
  const EventSaveKeys keys = ProfileEventServices::Current().CurrentEventKeys();
  // The code name is put straight in front of each key with no separator: "ev7" gives "ev7tokens".
  // Each event thus has its own keys, and those of an earlier event are not removed here.
  const std::string& ev = keys.codeName;
  const std::int32_t form = keys.form;
  out.Long(ev + "tokens", u.lazyEventTokens);
  out.Bool(ev + "IsPaidUser", u.isLazyEventPaidUser);
  out.Bool(ev + "hadGetLoginReward", u.hadGetLoginReward);
  out.Bool(ev + "HaveX2Token", u.havex2Token);
  // Form 1 writes box counts and skin packs, form 2 the claimed ranks, and other forms neither.
  // Keys belonging to the other form stay as they are.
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

  // spins, gifts and session
  text("playFreeSpinCounter", tf::NumArray(u.playFreeSpinCounter));
  text("playGoldSpinCounter", tf::NumArray(u.playGoldSpinCounter));
  text("usedGiftCode", tf::StringList(u.usedGiftCode));
  out.Int("SessionId", u.sessionId);

  text("inventoryOverHeat", tf::Pairs(u.inventoryOverHeat));
  text("dailyQuestData", tf::QuestList(u.dailyQuestClaimedBigReward, u.dailyQuestNewFeature, u.dailyQuestData));
  if (u.LootBoxSlots) text("lootBoxData", tf::LootBoxes(u.LootBoxSlots));
  else out.Remove("lootBoxData");
  out.StringOrRemove("lootBoxFreeTimeInfo", tf::FreeBoxes(u.LootBoxSlots_NextFreeTime));

  if (form == 1) {
    text(ev + "eventQuestData", tf::QuestList(u.eventQuestClaimedBigReward, u.eventQuestNewFeature, u.eventQuestData));
  }
  // This key starts with the mini event's number and not with the event's code name, so number 12
  // gives "12crossbowminieventstoredata".
  out.StringOrRemove(std::to_string(keys.miniEventCodeNumber) + "crossbowminieventstoredata",
                     tf::MiniEvents(u.crossbowminieventdata));

  out.StringOrRemove("regionStoreDatas", tf::Regions(u.regionStoreDatas));
  // Mods are held by ModManager and not by userData, so both strings are taken from it at the
  // moment of the save.
  out.StringOrRemove("modEquip", ModManager::Instance().SlotToString());
  out.StringOrRemove("modInventoryData", ModManager::Instance().ModInventoryToString());
  text("gearInventory", tf::Pairs(u.gearInventory));
  text("gearEquiped", tf::Pairs(u.gearEquiped));

  out.Bool("IsNewAdsWordMap", u.isNewAdsWordMap);
  text("abTestingInfo", tf::Pairs(u.abTestingInfo));
  out.Bool("triggerInterstitialAdsStart", u.isTriggerBannerAdsStart);
  // Without a friend list the stored key is left untouched, unlike the optional values above,
  // whose keys are removed.
  if (u.friendlist) out.String("FriendInvited", u.friendlist->strInvitedList);
  text("getRewardsFriendsInfo", tf::NumArray(u.getRewardsFriendsInfo));
  text("otherInviterList", tf::StringList(u.otherInviterList));
  out.StringOrRemove("listHandSkin", tf::IntList(u.listHandSkin));
  out.Int("curHandSkin", u.curHandSkin);

  // Every type is followed by a semicolon, the last one included: pools of types 1 and 3 give
  // "1;3;", and no pools give an empty string, which is still written.
  std::string apTypes;
  for (const ActionPoint& pool : u.AP) {
    apTypes += std::to_string(pool.typeAP) + ';';
    pool.SaveLocal();
  }
  out.String("listAPTypes", apTypes);

  if (u.recommendGunInfo) out.String("recommendGunInfo", u.recommendGunInfo->ToStringData());
  else out.Remove("recommendGunInfo");
  text("recommendGunStatus", tf::Pairs(u.recommendGunStatus));
  text("getDroneFromLootBox", tf::IntList(u.getDroneFromLootBox));
  text("getGunFromLootBox", tf::Pairs(u.getGunFromLootBox));
}

}  // namespace VIrizuzu
