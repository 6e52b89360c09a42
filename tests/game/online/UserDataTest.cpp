// The profile record: new-record values, computed properties, and the small records it carries
// with their binary forms.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/online/FBDecode.h"
#include "game/online/FBEncode.h"
#include "game/online/UserData.h"
#include "game/profile/InfoGun.h"
#include "support/LogCapture.h"

using DataNetworkTransfer::GunMap;
using DataNetworkTransfer::UserData;
using VIrizuzu::InfoGun;
using LootBoxData = UserData::LootBoxData;

TEST(UserDataTest, NewRecordValues) {
  const UserData u;
  EXPECT_EQ(u.numOfFreeSpin, (std::array<std::int32_t, 3>{2, 2, 2}));
  EXPECT_EQ(u.sensitivity, 1.0f);
  EXPECT_TRUE(u.isEnableSoundBG && u.isEnableSoundEffect && u.isAutoBuyAmmo);
  EXPECT_TRUE(u.isUseNotification && u.isNotifyGunRepaired && u.isNotifyPromoPack && u.isNotifyDailyQuest &&
              u.isNotifyDaily && u.isNotifyEvent);
  EXPECT_EQ(u.tutorialStep, 1);
  EXPECT_EQ(u.tutorialStep2, 1);
  EXPECT_EQ(u.tutorialStep3, 1);
  EXPECT_EQ(u.idBoostSale, -1);
  EXPECT_EQ(u.curIdSpecialCashPackByGun, -1);
  EXPECT_EQ(u.challengeMode_playableCounter, -1);
  EXPECT_EQ(u.DailyRecallRewardLevel, -1);
  EXPECT_EQ(u.piggyBank_PigLevel, 1);
  EXPECT_EQ(u.pvpPainPoint, 100);
  EXPECT_EQ(u.langUse, 1);
  EXPECT_EQ(u.CurMissionSniper, 1);
  EXPECT_EQ(u.RemainTimeOfPlayEndless, 1);
  EXPECT_EQ(u.curStepStories, (std::vector<std::int32_t>{0, 0, 0, 0}));
  EXPECT_EQ(u.getRewardsFriendsInfo, (std::array<std::int32_t, 4>{0, 0, 0, 0}));
  EXPECT_TRUE(u.FirstTimeGunTrial && u.TrialAK47 && u.FirstTimeEndlessMission && u.FirstTimeChallengeMission &&
              u.FirstTimeShowUnlockEndless && u.FirstTimeShowUnlockGunTrial && u.FirstTimeLootBox);
  EXPECT_TRUE(u.isFirstIAPSession && u.isNewAdsWordMap && u.firstTimePlayAR && u.dailyQuestNewFeature &&
              u.eventQuestNewFeature);
  // The test reads _guns directly because guns() fills the map on first use and would hide whether
  // a new record starts without one.
  EXPECT_FALSE(u._guns || u.LootBoxSlots || u.listAchievedId || u.currAchievementData || u.questMissionData ||
               u.recommendGunInfo || u.remainFreeSpinTime || u.friendlist);
  EXPECT_EQ(UserData::AliasKey, "woalias");
}

TEST(UserDataTest, GunsAreCreatedOnceWithGunTwo) {
  UserData u;
  // With no loadGunStore link set, the first call builds the map itself, holding gun 2 with all
  // six parts at level 0.
  GunMap& first = u.guns();
  ASSERT_EQ(first.size(), 1u);
  ASSERT_NE(u.GetInfoGunById(2), nullptr);
  EXPECT_EQ(u.GetInfoGunById(2)->part_levels(), std::vector<std::int32_t>(6, 0));
  // The entry goes in through the returned reference, so it lands in the record's own map. A map
  // rebuilt on each call would lose gun 9 and fail both checks below.
  first[9] = InfoGun(9);
  EXPECT_EQ(&u.guns(), &first);
  EXPECT_EQ(u.guns().size(), 2u);
}

TEST(UserDataTest, GunsComeFromTheLocalStoreWhenItHasThem) {
  UserData u;
  int loads = 0;
  // The link counts its calls. Two look-ups leave the count at 1, so the loaded map is kept, and
  // gun 2 is absent because a stored map replaces the built-in one instead of being merged with
  // it.
  u.links.loadGunStore = [&loads]() -> std::optional<GunMap> {
    ++loads;
    GunMap stored;
    stored[5] = InfoGun(5);
    return stored;
  };
  EXPECT_NE(u.GetInfoGunById(5), nullptr);
  EXPECT_EQ(u.GetInfoGunById(2), nullptr);
  EXPECT_EQ(loads, 1);

  UserData none;
  // An empty optional means the store holds nothing, and the record then falls back to the map
  // with gun 2.
  none.links.loadGunStore = [] { return std::optional<GunMap>(); };
  EXPECT_NE(none.GetInfoGunById(2), nullptr);
}

TEST(UserDataTest, ComputedProperties) {
  UserData u;
  // Five rows make 4 the highest index, so a stored 7 reads back as 4. The limit is applied on
  // reading: curPromo_ keeps the 7, and -1 passes through unchanged.
  u.links.starterOfferRowCount = [] { return 5; };
  u.setCurPromo(7);
  EXPECT_EQ(u.curPromo(), 4);
  EXPECT_EQ(u.curPromo_, 7);
  u.setCurPromo(-1);
  EXPECT_EQ(u.curPromo(), -1);

  int resets = 0;
  // The setter has a side effect besides storing the value: it runs this link, once for the one
  // call here.
  u.links.resetStarterOfferLifeTimes = [&resets] { ++resets; };
  u.setCurPromoRepeat(3);
  EXPECT_EQ(u.curPromoRepeat(), 3);
  EXPECT_EQ(resets, 1);

  EXPECT_EQ(u.ggid(), "");
  u.setGgid("abc");
  EXPECT_EQ(u.ggid(), "abc");
  // The suffix is added when the id is read, not when it is set, so it shows up on the "abc"
  // stored before the link existed. IsGGIDNull looks at the stored id alone and stays true
  // although ggid() returns "-dev".
  u.links.buildIdSuffix = [] { return std::string("-dev"); };
  EXPECT_EQ(u.ggid(), "abc-dev");
  u.setGgid("");
  EXPECT_EQ(u.ggid(), "-dev");
  EXPECT_TRUE(u.IsGGIDNull());
  EXPECT_TRUE(u.IsWOIDNull());
  u.setWoid("w");
  EXPECT_FALSE(u.IsWOIDNull());

  // The row for level 2 gives 20 gold a step and a limit of 250. Step 12 yields 12 x 20 = 240, and
  // step 13 would yield 260 and is held at 250.
  u.links.piggyBankRow = [](std::int32_t level) {
    return std::optional(DataNetworkTransfer::UserDataLinks::PiggyBankRow{level * 10, 250});
  };
  u.piggyBank_PigLevel = 2;
  u.piggyBank_CurStep = 12;
  EXPECT_EQ(u.piggyBank_CurGoldAmount(), 240);
  u.piggyBank_CurStep = 13;
  EXPECT_EQ(u.piggyBank_CurGoldAmount(), 250);
  u.piggyBank_CurStep = 2000000000;  // the product would overflow 32 bits
  EXPECT_EQ(u.piggyBank_CurGoldAmount(), 250);
}

TEST(UserDataTest, ToUserDataLeavesTheProfileAsItWas) {
  UserData u;
  u.gameMoney = 77;
  UserData::ToUserData(nlohmann::json::object({{"gameMoney", 5}}), u);
  EXPECT_EQ(u.gameMoney, 77);
}

// The price falls by whole steps of elapsed time. For the third case the wait is 60 x 60 = 3600 s,
// 2700 s are left, so 900 s have passed: one full step of 600 s out of six, and 30 x 5/6 = 25.
TEST(LootBoxDataTest, InstantPrice) {
  const struct {
    std::int32_t state;
    std::int64_t timeLeft;
    std::int32_t price;
    // The two units differ: the wait is in minutes, while the step is in seconds like timeLeft.
    float waitMinutes, step;
    std::int32_t expected;
  } cases[] = {
      {LootBoxData::STATE_READY, 0, 30, 60, 600, 30},       // not waiting: full price
      {LootBoxData::STATE_WAITING, 3600, 30, 60, 600, 30},  // just started
      {LootBoxData::STATE_WAITING, 2700, 30, 60, 600, 25},
      {LootBoxData::STATE_WAITING, 30, 5, 1, 30, 2},        // 2.5 rounds to even
      {LootBoxData::STATE_WAITING, 45, 10, 1, 15, 8},       // 7.5 rounds to even
      {LootBoxData::STATE_WAITING, 10, 10, 1, 0, 10},       // no step in the row
      {LootBoxData::STATE_WAITING, 10, 10, 0, 15, 10},      // no wait in the row
      {LootBoxData::STATE_WAITING, 330, 100, 10, 60, 60},   // 270 of 600 s gone: four steps
      {LootBoxData::STATE_WAITING, 0, 100, 10, 60, 0},      // the wait is over
      {LootBoxData::STATE_WAITING, -500, 100, 10, 60, 0},   // long past: never below 0
      {LootBoxData::STATE_WAITING, 5000, 100, 10, 60, 100}, // clock turned back: never above
  };
  for (const auto& c : cases) {
    LootBoxData slot;
    slot.state = c.state;
    slot.time = c.timeLeft;
    EXPECT_EQ(slot.GetInstantPriceByTime(c.price, c.waitMinutes, c.step), c.expected)
        << c.price << " " << c.timeLeft;
  }
}

TEST(LootBoxDataTest, SlotRecordsRoundTripAndEmptySlotsStayEmpty) {
  LootBoxData slot;
  slot.state = LootBoxData::STATE_WAITING;
  slot.boxId = 4;
  // This value does not fit in 32 bits, so the round trip fails if the time is narrowed on either
  // side.
  slot.time = 1LL << 40;
  slot.canReduceTime = false;
  EXPECT_EQ(LootBoxData::FromBinary(slot.ToBinary()), slot);
  // A box that waits for its unlock has state 0 too; it is still a box.
  slot.state = LootBoxData::STATE_NONE;
  slot.time = 0;
  EXPECT_EQ(LootBoxData::FromBinary(slot.ToBinary()), slot);

  // A null slot is written as a real record with the entries 0, 0, 0 and 1. The fallback of -1
  // passed to getInt below tells a stored 0 from an entry that was never written.
  const FBBytes empty = LootBoxData::ToBinary(nullptr);
  FBDecode r;
  ASSERT_TRUE(r.decode(empty));
  EXPECT_EQ(r.getInt(0, -1), 0);
  EXPECT_EQ(r.getLong(1), 0);
  EXPECT_EQ(r.getInt(2, -1), 0);
  EXPECT_EQ(r.getInt(3, -1), 1);
  EXPECT_FALSE(LootBoxData::FromBinary(empty).has_value());

  // A record without a state is not an empty slot: the defaults make a slot of box -1.
  const auto partial = LootBoxData::FromBinary(FBBytes{});
  // Empty bytes must give a slot built from defaults, unlike the explicit empty record above,
  // which gives no slot at all.
  ASSERT_TRUE(partial.has_value());
  EXPECT_EQ(partial->boxId, -1);
  EXPECT_TRUE(partial->canReduceTime);
}

TEST(InfoGunTest, BinaryFormRoundTripsAndReadsDefaults) {
  InfoGun gun(17);
  const std::vector<std::int32_t> levels{1, 2, 3, 4, 5, 5};
  gun.set_part_levels(levels);
  InfoGun back;
  back.LoadFromBinary(gun.ToBinary());
  EXPECT_EQ(back, gun);

  // Only entry 0, the gun id, is written. Without a part count in entry 1 the gun gets six parts,
  // each at level 0.
  FBEncode noCount;
  noCount.addInt(0, 8);
  InfoGun six;
  six.LoadFromBinary(noCount.toByteArray());
  EXPECT_EQ(six.gun_id, 8);
  EXPECT_EQ(six.part_levels(), std::vector<std::int32_t>(6, 0));

  // Entry 1 is the part count and the levels start at entry 2, so a count of 3 covers entries 2 to
  // 4. Entry 3 is left out on purpose: its part reads as -1, not 0, and keeps the gun from
  // counting as fully upgraded.
  FBEncode three;
  three.addInt(0, 8);
  three.addInt(1, 3);
  three.addInt(2, 4);
  three.addInt(4, 6);
  InfoGun short3;
  short3.LoadFromBinary(three.toByteArray());
  EXPECT_EQ(short3.part_levels(), (std::vector<std::int32_t>{4, -1, 6}));
  EXPECT_FALSE(short3.IsFullUpgrade());
  short3.FullUpgrade();
  EXPECT_TRUE(short3.IsFullUpgrade());
}

TEST(InfoGunTest, UndecodableRecordLeavesTheGunAndLogs) {
  InfoGun gun(3);
  // The capture must exist before the load, or the message would be missed. A failed load keeps
  // the gun as it was instead of resetting it.
  hm::test::LogCapture log;
  gun.LoadFromBinary(FBBytes{0x02, 0x00, 0x07, 0x08, 0x01, 0x09});
  EXPECT_EQ(gun, InfoGun(3));
  EXPECT_TRUE(log.Contains("!!! DECODE GUN INFO ERROR - NEED CHECK !!!"));

  // A count far beyond the data does not allocate for it.
  FBEncode huge;
  huge.addInt(0, 1);
  huge.addInt(1, 2000000000);
  InfoGun big;
  big.LoadFromBinary(huge.toByteArray());
  // Just an upper bound is fixed here, so the exact number of parts for such a record may change
  // without breaking the test.
  EXPECT_LE(big.part_levels().size(), 16u);
}

TEST(ProfileRecordsTest, ActionPointAndRecommendationForms) {
  ActionPoint ap;
  ap.typeAP = 1;
  ap.curAP = 4;
  ap.maxAP = 10;
  ap.rechargeTime = 300;
  // A value far beyond 32 bits, so the round trip also proves that the checkpoint is carried in
  // full.
  ap.checkpointLastRecharge = 638000000000000000;
  ActionPoint back;
  back.LoadFromBinary(ap.ToBinary());
  EXPECT_EQ(back, ap);

  // The pool starts with non-default values to show that they do not survive this load. Unlike
  // InfoGun above, the pool goes back to its defaults, with the checkpoint at -1.
  ActionPoint bad;
  bad.curAP = 9;
  bad.maxAP = 9;
  bad.LoadFromBinary(FBBytes{0x08, 0x00, 0x05});
  EXPECT_EQ(bad, ActionPoint{.checkpointLastRecharge = -1});

  // Five fields separated by bars, with offerRate2 as the last. Both rates are exact in binary, so
  // comparing floats with == holds, also after the trip through text.
  const RecommendGunInfo info("rg1|12|2|0.5|0.25");
  EXPECT_EQ(info.id, "rg1");
  EXPECT_EQ(info.gunId, 12);
  EXPECT_EQ(info.priceType, 2);
  EXPECT_EQ(info.offerRate2, 0.25f);
  EXPECT_EQ(RecommendGunInfo(info.ToStringData()), info);
  // Four fields instead of five, or a number that does not parse, give a wholly default record.
  // Not even the readable id "a" is kept.
  EXPECT_EQ(RecommendGunInfo("a|1|2|3"), RecommendGunInfo());
  EXPECT_EQ(RecommendGunInfo("a|x|2|3|4"), RecommendGunInfo());
}
