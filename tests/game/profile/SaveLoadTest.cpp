/*
 * Checks how HSystem writes the profile to the current preferences store and reads it back. A test
 * fills the live UserData or plants raw keys, saves through SaveGame or SaveGameLocal, and then
 * calls Restart, which drops the profile, applies the new-player defaults and loads over them. An
 * unreadable key therefore keeps its default, is listed in UnreadableKeys and is reported through
 * RecordingSaveServices. Some tests swap in another store and have to put the fixture's store back
 * before theirs is destroyed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "game/config/MetaTables.h"
#include "game/framework/DataPlayerDefault.h"
#include "game/tutorial/TutorialManager.h"
#include "tests/game/config/WeaponTestTables.h"
#include "tests/game/profile/MissionTestTables.h"
#include "game/events/EventStatics.h"
#include "tests/game/profile/ProfileFixture.h"
#include "tests/support/LogCapture.h"

namespace VIrizuzu::test {
namespace {

using DataNetworkTransfer::UserData;

class RecordingSaveServices : public SaveServices {
 public:
  // One call adds one entry, so told.size() counts the notices and told[0] holds the keys named in
  // the first.
  void ShowProfileRepaired(const std::vector<std::string>& keys) override { told.push_back(keys); }
  void ShowProgressNotSaved() override { ++toldNotSaved; }
  std::vector<std::vector<std::string>> told;
  int toldNotSaved = 0;
};

// A store whose commits fail, as a full disk would.
class FailingStore final : public hm::PrefsBuffer {
 public:
  // Only the commit is overridden, so keys can still be set and the failure first shows when the
  // save tries to finish.
  bool Save() override { return false; }
};

class SaveLoadTest : public ProfileFixture {
 protected:
  SaveLoadTest() {
    // Two pools: type 0 holds up to 30 points and type 1 up to 10. The action-point repair is
    // checked against these rows.
    UseTable("configap", hm::test::MakeTable<ConfigAP>({{{"id", "1"}, {"type", "0"}, {"maxAP", "30"}, {"rechargeTime", "300"}},
                                                        {{"id", "2"}, {"type", "1"}, {"maxAP", "10"}, {"rechargeTime", "900"}}}));
    // Loading moves a mission to its battle row's position; an unknown battle would be made up at random.
    UseTable(kMainBattles, hm::test::MakeTable<ConfigBattle>({Battle(60000, 7)}));
    sys().saveServices = &services;
    // Event keys are stored under this prefix, and the form decides which of them are read and
    // written. Form 1 includes the silver box counter that the full round trip compares.
    EventStatics::currentEventCodeName = "ev9_";
    EventStatics::Form = 1;
    sys().InitDataPlayerDefault();
    // Saving is refused until a load has succeeded. The flag is set by hand so that a test can
    // save before its first Restart.
    sys().isDataLoadOK = true;
    sys()._gamecurstate = GameState::GAME_STATE_MAP;
  }

  // The event settings are statics and would otherwise carry over into the next test.
  ~SaveLoadTest() override { EventStatics::ResetToDefaults(); }

  // The profile as the next run sees it: new-player defaults, then the load.
  void Restart() {
    // The HSystem object stays, along with its event subscriptions. The defaults must go in before
    // the load, because a key that is absent or unreadable keeps whatever value is there.
    sys().userData = UserData{};
    sys().inventoryLoggers.clear();
    sys().InitDataPlayerDefault();
    // A failed ASSERT leaves this helper but not the calling test, whose own checks still run
    // afterwards.
    ASSERT_TRUE(sys().LoadGameLocal());
  }

  RecordingSaveServices services;
};

// Every kind of field away from its default.
void FillMidGame(HSystem& s) {
  UserData& u = s.userData;
  u.udid = "dev42";
  u.fbid = "fb";
  u._ggid = "gg";
  u.setWoid("wo");
  u.aliasName = "Ash";
  u.purchasedmoney = 19.99f;
  u.userType = 2;
  u.isLoginGoogle = true;
  // Close to the 32-bit limit of 2147483647, so a detour through a float would show up as a
  // changed amount.
  u.gameMoney = 2'000'000'000;
  u.payMoney = 345;
  u.pvpMedal = 12;
  u.level = 17;
  u.XP = 900;
  u.level_pvp = 3;
  u.grenadesCount = 8;
  u.curLevelBossMission = 4;
  u.sensitivity = 0.35f;
  u.isEnableSoundBG = false;
  u.DailyRecallRewardLevel = 2;
  // An 18-digit tick count is beyond what a double holds exactly, so it survives only if it is
  // stored as an integer or as text.
  s.lastplayinglocaltime = 638'412'345'678'901'234;
  u.tutorialStep = 9;
  u.tutorialStep2Active = true;
  u.curStepStories = {1, 2, 0, 5};
  // Bit 40 lies outside a 32-bit integer, so this catches a key that is stored too narrow.
  u.curDataUnlockObj = 1LL << 40;
  u.CurMissionSniper = 6;
  u.timeSaleEnd = 1'700'000'000;
  u.idBoostSale = 3;
  u.MissionTriggerTrial = {4, 8};
  u.FirstTimeLootBox = false;
  u.CurrentEndlessWave = 12;
  u.TimeServerRefreshRewardEndless = 638'000'000'000'000'001;
  u.EndlessGunUsed_v2.insert_or_assign(7, {3, 1});
  u.challengeMode_missions.insert_or_assign(5, 11);
  u.CutSceneMapPlayed = {1};
  u.upgradeDeliveryTime[5][GunPartType::Grip] = 638'000'000'000'000'777;
  u.inventory.insert_or_assign(5, 3);
  u.ammoInventory.insert_or_assign(5, 270);
  u.equipedItems.insert_or_assign(0, 5);
  u.equipedPVPItems.insert_or_assign(1, 2);
  u.dicMission.insert_or_assign(7, MisssionInfo{60000, 2, 7});
  u.armor.insert_or_assign(1, InfoArmor{3, 55});
  InfoGun gun(5);
  gun.set_part_levels(std::vector<std::int32_t>{1, 0, 2, 0, 3, 4});
  u.guns().insert_or_assign(5, gun);
  u.inventoryBoostItem[static_cast<std::int32_t>(BoostItems::DoubleXP)] = 4;
  u.dataEvent = "ev";
  u.eventItems.insert_or_assign("candy", 9);
  u.curArmor = 1;
  u.listAchievedId = std::vector<std::int32_t>{3, 4};
  u.currAchievementData.emplace().insert_or_assign(static_cast<AchievementType>(2), 30);
  u.currAchievementActive.emplace().insert_or_assign(static_cast<AchievementType>(2), true);
  u.questMissionData.emplace().insert_or_assign(1, QuestData{1, 2, 3, 4, 5, 6, 7, true, 0});
  u.questReceivedStatus.insert_or_assign(8, true);
  u.numOfFreeSpin = {0, 1, 2};
  u.lastTimeFreeSpin = {638'000'000'000'000'000, 0, 5};
  u.remainFreeSpinTime = std::vector<float>{0, 12.5f, 0};
  u.curIdSpecialCashPackByGun = 4;
  u.curPromoRepeat_ = 2;
  u.boughtMoneyCount = {499, 999};
  // Family 1, promotion 2, packs 0 and 3: the nesting that SetBoughtPackInPromoType fills.
  u.boughtRecommendPack[1][2] = {0, 3};
  u.serverTimeStartDailyPacks.insert_or_assign(3, 638'000'000'000'000'003);
  u.inventoryBoostItemTrialReason.insert_or_assign(1, 2);
  u.gunSkinInfo.insert_or_assign("M4", 1);
  u.gunSkinData["M4"].CurrentIndex = 2;
  u.gunSkinData["M4"].PartInfo.insert_or_assign(2, 3);
  u.lazyEventTokens = 77;
  u.SilverBoxOpened = 2;
  u.skinPackListPurchased = {6};
  u.claimRewardFrankensteinEvent = {1, 2};
  u.lazyEventCDNSuffix = "_b";
  u.langUse = 4;
  u.countryCode = "IT";
  u.usedGiftCode = {"SPRING", "HM2"};
  u.sessionId = 6;
  u.firstStartTime = 638'000'000'000'000'010;
  s.playingTimeInMin = 5000;
  s.purchasedCount = 3;
  s.prevPurchased = "gold_1";
  s.realTimeLockGiftCode = 61.5f;
  u.inventoryOverHeat.insert_or_assign(5, "1700000000");
  u.dailyQuestData = {DailyQuestData{1, 2, 3, 4, 5, 6, 7, 8, 9, 1}};
  u.dailyQuestNewFeature = false;
  u.eventQuestData = {EventQuestData{{9, 8, 7, 6, 5, 4, 3, 2, 1, 0}}};
  // One filled slot followed by two empty ones: the empty slots have to come back as empty and in
  // their places.
  u.LootBoxSlots = {UserData::LootBoxData{2, 4, 600, false, 0, nullptr}, std::nullopt, std::nullopt};
  u.LootBoxSlots_NextFreeTime.insert_or_assign(2, {1, 638'000'000'000'000'020});
  u.crossbowminieventdata = {MiniEventStoreData{5, 1, 0, true, std::nullopt, std::nullopt}};
  u.regionStoreDatas = {RegionStoreData{1, true, 9, 2, 3}};
  u.gearEquiped.insert_or_assign(1, 4);
  u.droneinbattle = 2;
  u.dicVideoAdsInfo.adsSpin = 3;
  u.isNewAdsWordMap = false;
  u.abTestingInfo.insert_or_assign("shop", "B");
  u.isTriggerBannerAdsStart = true;
  // The load splits this text at the semicolons into listToInviteByUniqueId. The trailing one must
  // not produce an empty third name.
  u.friendlist.emplace().strInvitedList = "a1;b2;";
  u.getRewardsFriendsInfo = {1, 0, 1, 0};
  u.otherInviterList = {"x"};
  u.challengeMode_playableCounter = 2;
  s.playedChallengeModeCounterPerday = 1;
  u.listHandSkin = {1, 4};
  u.curHandSkin = 4;
  s.trk_totalGolds = 1234;
  s.trk_timeSpanToEnterGame = 638'000'000'000'000'030;
  u.highScoreAR = 88.5f;
  s.sessionPlayingGamePerDay = 2;
  u.recommendGunInfo.emplace("r1|5|1|0.5|0.25");
  u.recommendGunStatus.insert_or_assign("r1", 1);
  u.piggyBank_CurStep = 4;
  u.piggyBank_BuyingTime = 638'412'345'678'901'234;
  u.getGunFromLootBox.insert_or_assign(9, 1);
  u.pvpPainPoint = -40;
}

TEST_F(SaveLoadTest, AFullProfileComesBackFieldByField) {
  FillMidGame(sys());
  ASSERT_TRUE(sys().SaveGameLocal(false));
  EXPECT_EQ(prefs.SaveCount(), 1);
  const UserData saved = sys().userData;  // as the save left it (free-spin timers brought up to date)
  const auto savedTime = sys().playingTimeInMin;
  const auto savedPlayTime = sys().lastplayinglocaltime;

  Restart();
  const UserData& u = sys().userData;
  // Checked first, because a key that failed to load would otherwise show up below only as a
  // puzzling default value.
  EXPECT_TRUE(sys().UnreadableKeys().empty());
// Compares one field with the saved copy and prints the field's name on failure, so a new profile
// field is covered by setting it in FillMidGame and adding it to this list.
#define SAME(field) EXPECT_EQ(u.field, saved.field) << #field
  SAME(udid); SAME(fbid); SAME(_ggid); SAME(_woid); SAME(aliasName); SAME(purchasedmoney); SAME(userType);
  SAME(isLoginGoogle); SAME(gameMoney); SAME(payMoney); SAME(pvpMedal); SAME(level); SAME(XP); SAME(level_pvp);
  SAME(grenadesCount); SAME(curLevelBossMission); SAME(sensitivity); SAME(isEnableSoundBG);
  SAME(DailyRecallRewardLevel); SAME(tutorialStep); SAME(tutorialStep2Active); SAME(curStepStories);
  SAME(curDataUnlockObj); SAME(CurMissionSniper); SAME(timeSaleEnd); SAME(idBoostSale); SAME(MissionTriggerTrial);
  SAME(FirstTimeLootBox); SAME(CurrentEndlessWave); SAME(TimeServerRefreshRewardEndless); SAME(EndlessGunUsed_v2);
  SAME(challengeMode_missions); SAME(CutSceneMapPlayed); SAME(upgradeDeliveryTime); SAME(inventory);
  SAME(ammoInventory); SAME(equipedItems); SAME(equipedPVPItems); SAME(dicMission); SAME(armor);
  SAME(inventoryBoostItem); SAME(dataEvent); SAME(eventItems); SAME(curArmor); SAME(listAchievedId);
  SAME(currAchievementData); SAME(currAchievementActive); SAME(questMissionData); SAME(questReceivedStatus);
  SAME(numOfFreeSpin); SAME(lastTimeFreeSpin); SAME(remainFreeSpinTime); SAME(curIdSpecialCashPackByGun);
  SAME(curPromoRepeat_); SAME(boughtMoneyCount); SAME(boughtRecommendPack); SAME(serverTimeStartDailyPacks);
  SAME(inventoryBoostItemTrialReason); SAME(gunSkinInfo); SAME(gunSkinData); SAME(lazyEventTokens);
  SAME(SilverBoxOpened); SAME(skinPackListPurchased); SAME(claimRewardFrankensteinEvent); SAME(lazyEventCDNSuffix);
  SAME(langUse); SAME(countryCode); SAME(usedGiftCode); SAME(firstStartTime); SAME(inventoryOverHeat);
  SAME(dailyQuestData); SAME(dailyQuestNewFeature); SAME(eventQuestData); SAME(LootBoxSlots);
  SAME(LootBoxSlots_NextFreeTime); SAME(crossbowminieventdata); SAME(regionStoreDatas); SAME(gearEquiped);
  SAME(droneinbattle); SAME(dicVideoAdsInfo); SAME(isNewAdsWordMap); SAME(abTestingInfo);
  SAME(isTriggerBannerAdsStart); SAME(friendlist); SAME(getRewardsFriendsInfo); SAME(otherInviterList);
  SAME(challengeMode_playableCounter); SAME(listHandSkin); SAME(curHandSkin); SAME(highScoreAR);
  SAME(recommendGunInfo); SAME(recommendGunStatus); SAME(piggyBank_CurStep); SAME(piggyBank_BuyingTime);
  SAME(getGunFromLootBox); SAME(pvpPainPoint);
#undef SAME
  // The load counts a new session, so the stored 6 comes back as 7.
  EXPECT_EQ(u.sessionId, saved.sessionId + 1);
  // The system's last-playing time of the saved run becomes the profile's lastLocalTimePlaying in
  // the next one.
  EXPECT_EQ(u.lastLocalTimePlaying, savedPlayTime);
  EXPECT_EQ(sys().playingTimeInMin, savedTime);
  EXPECT_EQ(sys().prevPurchased, "gold_1");
  EXPECT_EQ(sys().realTimeLockGiftCode, 61.5f);
  EXPECT_EQ(sys().purchasedCount, 3);
  EXPECT_EQ(sys().trk_totalGolds, 1234);
  EXPECT_EQ(sys().playedChallengeModeCounterPerday, 1);
  EXPECT_EQ(sys().listToInviteByUniqueId, (std::vector<std::string>{"a1", "b2"}));
  EXPECT_EQ(sys().userData.guns(), saved._guns.value());
}

TEST_F(SaveLoadTest, SaveGameWritesOnlyWhenAllowedAndKeepsTheMarkUntilCommitted) {
  sys().isGameResourceChanged = false;
  sys().SaveGame();
  EXPECT_EQ(prefs.SaveCount(), 0);  // nothing changed

  sys().isGameResourceChanged = true;
  sys()._gamecurstate = GameState::GAME_STATE_SPLASH;
  {
    hm::test::LogCapture log;
    sys().SaveGame();
    EXPECT_TRUE(log.Contains("Should not save this time : GAME_STATE_SPLASH"));
  }
  EXPECT_EQ(prefs.SaveCount(), 0);
  // A refused save must leave the mark set, or the change would be forgotten once saving is
  // allowed again.
  EXPECT_TRUE(sys().isGameResourceChanged);

  sys()._gamecurstate = GameState::GAME_STATE_MAP;
  sys().isShowFirstPlay = true;
  // During the first play the tutorial decides whether saving is allowed. Both SaveGame and the
  // unforced SaveGameLocal obey it. The flag is static, so it is switched back on below.
  TutorialManager::isTutorialCanSave = false;
  sys().SaveGame();
  EXPECT_FALSE(sys().SaveGameLocal(false));
  EXPECT_EQ(prefs.SaveCount(), 0);
  EXPECT_TRUE(sys().SaveGameLocal(true));  // taken over from the server
  EXPECT_EQ(prefs.SaveCount(), 1);

  TutorialManager::isTutorialCanSave = true;
  FailingStore full;
  // This store is a local object, so the fixture's own has to be made current again before the
  // test ends.
  hm::Prefs::SetCurrent(&full);
  sys().SaveGame();
  EXPECT_TRUE(sys().isGameResourceChanged) << "a failed commit must be tried again";
  sys().SaveGame();
  EXPECT_EQ(services.toldNotSaved, 1) << "the player is told once";
  hm::Prefs::SetCurrent(&prefs);
  sys().SaveGame();
  EXPECT_FALSE(sys().isGameResourceChanged);
  // One forced save plus the retry that succeeded. The two failed attempts went to the other store
  // and are not counted here.
  EXPECT_EQ(prefs.SaveCount(), 2);

  // Forcing gets past the tutorial but not past this flag: a profile that was not loaded must not
  // overwrite the stored one.
  sys().isDataLoadOK = false;
  EXPECT_FALSE(sys().SaveGameLocal(true));
  EXPECT_EQ(prefs.SaveCount(), 2);
}

TEST_F(SaveLoadTest, FreeSpinTimersAreBroughtUpToDateBeforeTheSave) {
  const float now = hm::Time::realtimeSinceStartup();
  sys().userData.remainFreeSpinTime = std::vector<float>{100, 10, 0};
  sys().lastRealTimeFreeSpin = {now, now, now};
  // After 30 seconds the wheel at 100 has 70 left, and the one at 10 stops at 0 instead of going
  // to -20.
  harness.AdvanceRealTime(30);
  ASSERT_TRUE(sys().SaveGameLocal(false));
  const float later = hm::Time::realtimeSinceStartup();
  EXPECT_NEAR((*sys().userData.remainFreeSpinTime)[0], 70, 0.01);
  EXPECT_EQ((*sys().userData.remainFreeSpinTime)[1], 0);
  EXPECT_EQ((*sys().userData.remainFreeSpinTime)[2], 0);
  // The mark moves to the time of the save. If it stayed behind, the next save would take the same
  // 30 seconds off again.
  EXPECT_EQ(sys().lastRealTimeFreeSpin[0], later);
  EXPECT_EQ(sys().lastRealTimeFreeSpin[2], now);  // a wheel at 0 keeps its mark
}

TEST_F(SaveLoadTest, KeysKeptOnlyWhileFilledAreRemovedWhenEmpty) {
  for (const char* key : {"woid", "MissionTriggerTrial", "CutSceneMapPlayed", "listHandSkin", "lootBoxData",
                          "lootBoxFreeTimeInfo", "regionStoreDatas", "recommendGunInfo", "listAchievementId"}) {
    // Plants old values under keys whose fields are empty in the profile, so leaving them
    // unwritten would not be enough: the save has to delete them.
    prefs.SetString(key, "1|");
  }
  sys().userData._ggid = "g-77";
  sys().userData.LootBoxSlots_NextFreeTime = {};
  ASSERT_TRUE(sys().SaveGameLocal(false));
  for (const char* key : {"woid", "MissionTriggerTrial", "CutSceneMapPlayed", "listHandSkin", "lootBoxData",
                          "lootBoxFreeTimeInfo", "regionStoreDatas", "recommendGunInfo", "listAchievementId"}) {
    EXPECT_FALSE(prefs.Saved().contains(key)) << key;
  }
  Restart();
  // With no woid stored, woid() answers with _ggid. Had the planted "1|" survived the save, it
  // would have come back instead.
  EXPECT_EQ(sys().userData.woid(), "g-77");  // no stale account id comes back
}

TEST_F(SaveLoadTest, AnOlderStoreIsMigrated) {
  prefs.SetString("EndlessGunUsed", "7|3|");
  // A float near this size moves in steps of 2^36 ticks, so the migrated stamp can only equal the
  // rounded value, not the digits written here.
  prefs.SetFloat("piggyBank_BuyingTime", 638'412'345'678'901'234.f);
  prefs.SetInt("SessionId", 4);
  // This and the keys after it hold values out of range, which the load brings to the nearest
  // allowed one: -50 becomes 0, 99999999999 becomes 2147483647, mission 0 becomes 1 and hand skin
  // -3 becomes 0.
  prefs.SetString("gameMoney", "-50");
  prefs.SetString("payMoney", "99999999999");
  prefs.SetInt("CurMissionSniper", 0);
  prefs.SetInt("curHandSkin", -3);
  prefs.SetInt("userType", 3);  // the bare name is no longer read
  Restart();
  const UserData& u = sys().userData;
  EXPECT_TRUE(u.EndlessGunUsed.empty());
  ASSERT_TRUE(u.EndlessGunUsed_v2.find(7));
  // The old form kept one number per gun. It becomes the first of two in the new form, and the
  // second starts at 0.
  EXPECT_EQ(*u.EndlessGunUsed_v2.find(7), (std::vector<std::int32_t>{3, 0}));
  EXPECT_EQ(u.piggyBank_BuyingTime, static_cast<std::int64_t>(638'412'345'678'901'234.f));
  EXPECT_EQ(u.sessionId, 5);
  EXPECT_EQ(u.gameMoney, 0);
  EXPECT_EQ(u.payMoney, 2147483647);
  EXPECT_EQ(u.CurMissionSniper, 1);
  EXPECT_EQ(u.curHandSkin, 0);
  EXPECT_EQ(u.userType, 0);

  // Saved again in the current form: the stamp keeps every digit and the session its count.
  sys().userData.piggyBank_BuyingTime = 638'412'345'678'901'234;
  ASSERT_TRUE(sys().SaveGameLocal(false));
  EXPECT_EQ(prefs.GetString("piggyBank_BuyingTime"), "638412345678901234");
  // Only a load raises the session count, from 4 to 5 here. Saving writes it as it stands.
  EXPECT_EQ(prefs.GetInt("SessionId"), 5);
  // The old key is emptied by the save, so the next load does not migrate it a second time.
  EXPECT_TRUE(prefs.GetString("EndlessGunUsed").empty());

  // A stored second-form map replaces the migrated one.
  prefs.SetString("EndlessGunUsed", "7|3|");
  prefs.SetString("EndlessGunUsed_v2", "8:1:2:|");
  Restart();
  EXPECT_FALSE(sys().userData.EndlessGunUsed_v2.contains(7));
  EXPECT_TRUE(sys().userData.EndlessGunUsed_v2.contains(8));
}

// Stored texts with repeated ids: the boosts take the later count, the armour and gun records
// fail their key only; a rifle skin entry without its record and an energy pool's time that is no
// number take the same road.
TEST_F(SaveLoadTest, RepeatedIdsAndBrokenRepairsFailOnlyTheirKey) {
  // The text is a run of id and count pairs, here boost 2 with 1 and then boost 2 with 5.
  prefs.SetString("inventoryBoostItem", "2|1|2|5|");
  prefs.SetString("armor", "4|1|90|4|2|80|");
  // A gun record is an id followed by six part levels, so this text holds gun 3 twice.
  prefs.SetString("gunstore", "3|1|1|1|1|1|1|3|2|2|2|2|2|2|");
  prefs.SetString("gunSkinInfo", "AK47|1|");
  prefs.SetString("gunSkinData", "");
  prefs.SetString("listAPTypes", "0;");
  prefs.SetInt("typeAP_0", 0);
  prefs.SetInt("curAP_0", 7);
  prefs.SetString("rechargeTimeAP_0", "soon");
  prefs.SetString("payMoney", "55");
  Restart();
  const UserData& u = sys().userData;
  EXPECT_EQ(*u.inventoryBoostItem.find(2), 5) << "a repeated boost id writes over the earlier one";
  // The load fills in the boosts that the text does not name, so the map has all eight entries
  // although one was stored.
  EXPECT_EQ(u.inventoryBoostItem.size(), 8u);
  const auto& bad = sys().UnreadableKeys();
  for (const char* key : {"armor", "gunstore", "gunSkinData", "rechargeTimeAP_0"}) {
    EXPECT_NE(std::find(bad.begin(), bad.end(), key), bad.end()) << key;
  }
  // The exact count shows that no further key was dragged down by the four broken ones.
  EXPECT_EQ(bad.size(), 4u);
  EXPECT_EQ(u.payMoney, 55) << "the rest loads";
  ASSERT_EQ(services.told.size(), 1u) << "the player is told once";
  ASSERT_FALSE(u.AP.empty());
  // Only the recharge time of the pool is unreadable. Its points were stored under their own key
  // and are kept.
  EXPECT_EQ(u.AP[0].curAP, 7);
}

// The change events raised while loading find the keys read before them in place.
TEST_F(SaveLoadTest, ListenersOfTheLoadSeeTheKeysReadBeforeThem) {
  prefs.SetString("udid", "dev-7");
  prefs.SetInt("curLevelBossMission", 9);
  prefs.SetInt("level", 12);
  prefs.SetInt("_tutorialStep", 4);
  prefs.SetString("countryCode2", "JP");
  std::string udidAtLevel;
  int bossAtLevel = 0, tutorialAtLevel = -1;
  // The subscription belongs to the system object, so it outlives the profile that Restart
  // replaces. The listener reads sys().userData when the event fires and thus sees the half-loaded
  // profile.
  sys().LevelChange.Subscribe([&] {
    udidAtLevel = sys().userData.udid;
    bossAtLevel = sys().userData.curLevelBossMission;
    tutorialAtLevel = sys().userData.tutorialStep;
  });
  Restart();
  EXPECT_EQ(sys().userData.level, 12);
  EXPECT_EQ(udidAtLevel, "dev-7");
  EXPECT_EQ(bossAtLevel, 9) << "read ahead of the wallet and levels";
  EXPECT_NE(tutorialAtLevel, 4) << "the settings and tutorial come after them";
  EXPECT_EQ(sys().userData.tutorialStep, 4);
}

TEST_F(SaveLoadTest, MalformedEntriesKeepTheirDefaultsAndTheRestLoads) {
  prefs.SetString("gameMoney", "lots");
  // Gun 5 appears twice, and unlike a repeated boost this makes the whole inventory key
  // unreadable.
  prefs.SetString("inventory", "5|6|5|7|");
  prefs.SetString("level", "12");  // the wrong kind
  prefs.SetString("payMoney", "77");
  prefs.SetString("ammoInventory", "5|30|");
  prefs.SetInt("level_pvp", 4);
  prefs.Save();
  Restart();
  const UserData& u = sys().userData;
  // The list is compared in order, so it also fixes the order in which the load reads these keys:
  // wallet, level, then inventory.
  EXPECT_EQ(sys().UnreadableKeys(), (std::vector<std::string>{"gameMoney", "level", "inventory"}));
  EXPECT_EQ(u.gameMoney, DataPlayerDefault::Default_GameMoney);
  EXPECT_EQ(u.level, DataPlayerDefault::Default_Level);
  EXPECT_EQ(u.payMoney, 77);
  EXPECT_EQ(*u.ammoInventory.find(5), 30);
  ASSERT_EQ(services.told.size(), 1u);
  EXPECT_EQ(services.told[0].size(), 3u);

  // The repaired profile saves, so the next run reads sound entries.
  ASSERT_TRUE(sys().SaveGameLocal(false));
  // The default of 2500 has replaced the unreadable text, which is why the second restart finds
  // nothing to report.
  EXPECT_EQ(prefs.GetString("gameMoney"), "2500");
  Restart();
  EXPECT_TRUE(sys().UnreadableKeys().empty());
  EXPECT_EQ(services.told.size(), 1u);
}

TEST_F(SaveLoadTest, AnUnreadableStoreFileIsKeptAside) {
  // The process id in the name keeps test runs that happen at the same time out of each other's
  // directory.
  const auto dir = std::filesystem::temp_directory_path() / ("hm_save_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  {
    auto file = hm::SqlitePrefsStore::Open(dir / "profile.db");
    hm::Prefs::SetCurrent(file.get());
    file->SetString("gameMoney", "lots");
    file->SetInt("XP", 40);
    ASSERT_TRUE(file->Save());
    Restart();
    // The file store is destroyed at the end of this block, so the fixture's store must be current
    // again before that.
    hm::Prefs::SetCurrent(&prefs);
  }
  std::vector<std::filesystem::path> aside;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    // The copy carries the store's name plus a suffix. SQLite may put a -wal file beside a
    // database, and that one must not count as a second copy.
    if (entry.path().filename().string().starts_with("profile.db.unreadable-") &&
        !entry.path().string().ends_with("-wal")) {
      aside.push_back(entry.path());
    }
  }
  ASSERT_EQ(aside.size(), 1u);
  auto copy = hm::SqlitePrefsStore::Open(aside[0]);
  // The copy holds the store as it was before any repair, the broken text as well as the readable
  // keys.
  EXPECT_EQ(copy->GetString("gameMoney"), "lots");
  EXPECT_EQ(copy->GetInt("XP"), 40);
  copy->Close();
  std::filesystem::remove_all(dir);
}

TEST_F(SaveLoadTest, LoadRepairsActionPointsTheRifleSkinOnceAndStartsBoostLogs) {
  // The store lists pools 0 and 99 while the table knows 0 and 1, which gives one pool to refresh,
  // one to keep and one to add.
  prefs.SetString("listAPTypes", "0;99;");
  prefs.SetInt("typeAP_0", 0);
  prefs.SetInt("curAP_0", 4);
  prefs.SetInt("maxAP_0", 30);
  prefs.SetString("rechargeTimeAP_0", "60");
  prefs.SetInt("typeAP_99", 99);
  prefs.SetInt("curAP_99", 1);
  prefs.SetInt("maxAP_99", 1);
  prefs.SetString("gunSkinInfo", "AK47|1|");
  prefs.SetString("gunSkinData", "AK47|5;0;|");
  prefs.SetString("inventoryBoostItem", "4|1|0|2|");
  Restart();
  const auto& pools = sys().userData.AP;
  ASSERT_EQ(pools.size(), 3u);
  EXPECT_EQ(pools[0].typeAP, 0);
  EXPECT_EQ(pools[0].rechargeTime, 300);  // the table's
  EXPECT_EQ(pools[1].typeAP, 99);         // kept though the table lacks it
  EXPECT_EQ(pools[2].typeAP, 1);          // added full
  EXPECT_EQ(pools[2].curAP, 10);
  // No save has run since the restart, so the load itself writes the completed list back: the
  // stored pools first, the added one last.
  EXPECT_EQ(prefs.GetString("listAPTypes"), "0;99;1;");

  const SkinData& rifle = *sys().userData.gunSkinData.find("AK47");
  // gunSkinInfo names skin 1 but the stored record has no entry for it. The load adds the entry
  // with a value of 1 and makes it the current skin.
  EXPECT_EQ(*rifle.PartInfo.find(1), 1);
  EXPECT_EQ(rifle.CurrentIndex, 1);
  ASSERT_TRUE(sys().SaveGameLocal(false));
  // A second round trip, because the repair adds to the record: run again on repaired data, it
  // must leave the 1 as it is.
  Restart();
  EXPECT_EQ(*sys().userData.gunSkinData.find("AK47")->PartInfo.find(1), 1) << "the repair must not add again";

  EXPECT_EQ(sys().inventoryLoggers.at(BoostItems::DoubleGold), "S:DoubleGold;Local;IS:False;");
  EXPECT_EQ(sys().inventoryLoggers.size(), 2u);  // NoLimitBullet too; none for boosts at 0
  EXPECT_EQ(*sys().userData.inventoryBoostItem.find(static_cast<std::int32_t>(BoostItems::DoubleXP)), 0);
  EXPECT_EQ(sys().userData.inventoryBoostItem.size(), 8u);
}

TEST_F(SaveLoadTest, EventKeysFollowTheEventForm) {
  prefs.SetInt("ev9_SilverBO", 5);
  prefs.SetString("ev9_claimedrewardrank", "2|");
  // In form 2 the silver box key is neither read nor written: the live 3 is not replaced by the
  // stored 5, and the save leaves that 5 alone. The rank reward key is still read, into the field
  // for this form.
  EventStatics::Form = 2;
  sys().userData.SilverBoxOpened = 3;
  sys().LoadEventDataInfos();
  EXPECT_EQ(sys().userData.SilverBoxOpened, 3);
  EXPECT_EQ(sys().userData.claimRankRewardEvent2, (std::vector<std::int32_t>{2}));
  ASSERT_TRUE(sys().SaveGameLocal(false));
  EXPECT_EQ(prefs.GetInt("ev9_SilverBO"), 5);  // not written in form 2
  EXPECT_EQ(prefs.GetString("ev9_claimedrewardrank"), "2|");
}

TEST_F(SaveLoadTest, ClearingTheLocalProfileDeletesItsKeysAndStartsOver) {
  FillMidGame(sys());
  ASSERT_TRUE(sys().SaveGameLocal(false));
  // The load no longer reads this bare key, but an older store may still contain it, so clearing
  // has to delete it too.
  prefs.SetInt("userType", 1);
  sys().ClearDataLocal();
  for (const char* key : {"gameMoney", "inventory", "SessionId", "triggerInterstitialAdsStart", "userType"}) {
    EXPECT_FALSE(prefs.HasKey(key)) << key;
  }
  EXPECT_TRUE(prefs.HasKey("pvpPainPoint"));  // overwritten by the next save instead
  // After the deletion the live profile is back at the new-player defaults, so the 2,000,000,000
  // from FillMidGame must be gone from memory as well as from the store.
  EXPECT_EQ(sys().userData.gameMoney, DataPlayerDefault::Default_GameMoney);
  EXPECT_EQ(sys().userData.level, DataPlayerDefault::Default_Level);
}

}  // namespace
}  // namespace VIrizuzu::test
