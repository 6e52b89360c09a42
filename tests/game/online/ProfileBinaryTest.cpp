// The profile's binary form: a mid-game profile written and read back, with the reader's own rules,
// the PvP loadout on its own keys, and counts that promise more than their keys can hold.
#include <gtest/gtest.h>

#include "engine/prefs/Prefs.h"
#include "game/online/FBDecode.h"
#include "game/online/FBEncode.h"
#include "game/online/HMKeys.h"
#include "game/online/UserData.h"

namespace DataNetworkTransfer {
namespace {

using K = HMKeys;

// Prefs for the A/B loader the reader calls.
class ProfileBinaryTest : public ::testing::Test {
 protected:
  // SetCurrent returns the store that was active before, and the destructor puts it back while
  // prefs still exists.
  ProfileBinaryTest() : previous_(hm::Prefs::SetCurrent(&prefs)) {}
  ~ProfileBinaryTest() override { hm::Prefs::SetCurrent(previous_); }
  hm::MemoryPrefsStore prefs;

 private:
  hm::PrefsStore* previous_;
};

// Fills nearly every block with at least one entry, so a block lost on the way shows up. The
// stored-form test pins the size and hash of these bytes, so changing any written value here
// breaks it, even with the writer untouched.
UserData MidGame() {
  UserData u;
  u.udid = "device";
  u._ggid = "g-1";
  u._woid = "w-1";
  u.aliasName = "Hunter";
  u.purchasedmoney = 4.99f;
  u.userType = 2;
  u.gameMoney = 12345;
  u.payMoney = 67;
  u.pvpMedal = 8;
  u.level = 14;
  u.XP = 900;
  u.level_pvp = 3;
  u.grenadesCount = 5;
  u.numOfFreeSpin = {1, 0, 2};
  u.lastTimeFreeSpin = {10, 20, 30};
  u.remainFreeSpinTime = std::vector<float>{1.5f, 2.5f};
  u.curArmor = 4;
  u.armor.insert_or_assign(4, InfoArmor{3, 70});
  VIrizuzu::InfoGun ak(7);
  ak.set_part_levels(std::vector<std::int32_t>{1, 2, 3, 4, 5, 6});
  GunMap guns;
  guns.insert_or_assign(7, ak);
  guns.insert_or_assign(2, VIrizuzu::InfoGun(2));
  u.setGuns(guns);
  u.upgradeDeliveryTime[7].insert_or_assign(GunPartType::Barrel, 555);
  u.inventory.insert_or_assign(1, 2);
  u.equipedItems.insert_or_assign(0, 7);
  // Three PvP entries against one in equipedItems: if the two loadouts shared keys, the lengths
  // and contents read back would not match.
  u.equipedPVPItems.insert_or_assign(0, 7);
  u.equipedPVPItems.insert_or_assign(1, 2);
  u.equipedPVPItems.insert_or_assign(2, 9);
  u.inventoryBoostItem.insert_or_assign(3, 4);
  u.listBattleWaitInit = {5, 6};
  // The first number is the battle id. The reader keeps a mission only from 2 upward, so 30
  // survives the round trip.
  u.dicMission.insert_or_assign(12, MisssionInfo{30, 2, 12});
  u.sensitivity = 1.25f;
  u.isEnableSoundBG = false;
  u.eventItems.insert_or_assign("skull", 3);
  u.listAchievedId = std::vector<std::int32_t>{1, 4};
  u.questMissionData = OrderedMap<std::int32_t, QuestData>{};
  u.questMissionData->insert_or_assign(1, QuestData{11, 2, 10, 4, 3, 9, 50, true, 1});
  // One filled slot among three empty ones would be ambiguous, so the filled slot comes first and
  // the two after it stay empty through the round trip.
  u.LootBoxSlots = std::vector<std::optional<UserData::LootBoxData>>{std::nullopt, std::nullopt, std::nullopt};
  UserData::LootBoxData box;
  box.state = UserData::LootBoxData::STATE_WAITING;
  box.boxId = 3;
  box.time = 999;
  box.canReduceTime = false;
  (*u.LootBoxSlots)[0] = box;
  u.LootBoxSlots_NextFreeTime.insert_or_assign(1, std::pair{2, std::int64_t{777}});
  u.dailyQuestData.push_back(DailyQuestData{1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  u.tutorialStep = 40;
  u.curHandSkin = 2;
  u.EndlessGunUsed_v2.insert_or_assign(7, std::vector<std::int32_t>{3, 1});
  u.CurMissionSniper = 5;
  u.curPromoRepeat_ = 2;
  u.boughtRecommendPack[1].insert_or_assign(10, std::vector<std::int32_t>{1, 2});
  u.ignoredRecommendPack[2].insert_or_assign(20, std::vector<std::int32_t>{3});
  // Too large for 32 bits, so a writer or reader that narrowed the value would be caught.
  u.localTimeLastDailyPacks.insert_or_assign(4, 1234567890123);
  u.gunSkinInfo.insert_or_assign("AK47", 1);
  SkinData skin;
  skin.GunID = 7;
  skin.CurrentIndex = 1;
  skin.PartInfo.insert_or_assign(1, 3);
  u.gunSkinData.insert_or_assign("AK47", skin);
  u.lazyEventTokens = 21;
  u.countryCode = "FR";
  u.usedGiftCode = {"A1", "B2"};
  u.newUserVersion = 8;
  // Also beyond 32 bits. This field travels as text, which is why the reader has to cope with one
  // that is not a number.
  u.firstStartTime = 638000000000000000;
  u.abTestingManager.PreInitArray();
  u.abTestingManager.allTestingAB = {ABTestingType::A, ABTestingType::B, ABTestingType::A};
  u.abTestingInfo.insert_or_assign("exp", "on");
  u.friendlist = SocialFriendList{{}, {}, "f1;f2"};
  u.otherInviterList = {"x"};
  u.regionStoreDatas = {RegionStoreData(1, true, 31, 6, 4)};
  u.crossbowminieventdata = {MiniEventStoreData{5, 2, 1, true, std::vector<std::int32_t>{1, 3}, std::nullopt}};
  u.gearInventory.insert_or_assign(100, 1);
  u.curTierRanking_PvP = 4;
  u.AP = {ActionPoint::Make(0, 3, 5, 60), ActionPoint::Make(1, 1, 5, 60)};
  u.recommendGunInfo = RecommendGunInfo("r1|7|1|0.5|0.25");
  u.recommendGunStatus.insert_or_assign("r1", 1);
  u.piggyBank_BuyingTime = 42;
  u.getDroneFromLootBox = {9};
  u.pvpPainPoint = 55;
  return u;
}

// Holds values that belong to other owners but are stored with the profile. Some are carried in
// the bytes and handed back by the reader; the code numbers select the keys, so writer and reader
// need the same ones.
UserData::BinaryContext Context() {
  UserData::BinaryContext c;
  c.lastPlayingLocalTime = 6380000;
  c.modEquipText = "1:2|";
  c.eventCodeNumber = 3;
  c.eventForm = 1;
  c.miniEventCodeNumber = 2;
  return c;
}

TEST_F(ProfileBinaryTest, AMidGameProfileComesBackWholeThroughItsBinaryForm) {
  UserData written = MidGame();
  UserData::BinaryContext out = Context();
  const FBBytes bytes = written.ToBinayData(out);
  UserData read;
  UserData::BinaryContext in = Context();
  // Emptied so that the checks below can only pass with values taken from the bytes. The code
  // numbers stay, because the reader needs them to find the event keys.
  in.lastPlayingLocalTime = 0;
  in.modEquipText.clear();
  ASSERT_TRUE(read.ToThisByBinaryData(bytes, in));
  // The profile is written a second time from what was read. A field the reader dropped or altered
  // would change these bytes, which spares a comparison field by field; the checks below name the
  // blocks most easily mixed up.
  UserData::BinaryContext again = Context();
  EXPECT_EQ(read.ToBinayData(again), bytes) << "every carried field reads back as written";
  EXPECT_EQ(in.lastPlayingLocalTime, 6380000) << "the last play time goes back to its owner";
  EXPECT_EQ(in.modEquipText, "1:2|");
  EXPECT_EQ(read.equipedPVPItems, written.equipedPVPItems) << "the PvP loadout keeps its own keys";
  EXPECT_EQ(read.inventoryBoostItem, written.inventoryBoostItem);
  EXPECT_EQ(read.gunSkinData, written.gunSkinData);
  EXPECT_EQ(read.curTierRanking_PvP, 4);
  EXPECT_EQ(read.abTestingManager.GetContentData(), "A;B;A;");
  EXPECT_EQ(read.regionStoreDatas, written.regionStoreDatas);
  EXPECT_EQ(read.crossbowminieventdata[0].rankclaimed, (std::vector<std::int32_t>{1, 3}));
  EXPECT_EQ(read.lazyEventTokens, 21);

  FBDecode d;
  ASSERT_TRUE(d.decode(bytes));
  // The default of -1 separates a missing key from a stored zero.
  EXPECT_EQ(d.getInt(K::HM_USERDATA_KEY_EQUIP_PVPITEMS_V2_LENGTH, -1), 3);
  EXPECT_EQ(d.getInt(K::HM_USERDATA_KEY_INVENTORY_BOOST_ITEMS_LENGTH, -1), 1);
  // Each event code has a block of 20 keys: code 3 puts the count at 34001 + 60 = 34061.
  EXPECT_TRUE(d.containsKey(34001 + 20 * 3)) << "the event's token count sits in its code number's block";
  EXPECT_TRUE(d.containsKey(39002)) << "the mini event's text at its code number";
}

// Saves already on players' devices hold this form: the writer must keep producing it exactly.
TEST_F(ProfileBinaryTest, TheWrittenBytesStayTheStoredForm) {
  UserData u = MidGame();
  UserData::BinaryContext c = Context();
  const FBBytes bytes = u.ToBinayData(c);
  // Each byte is mixed in by XOR and then multiplied, in that order. The unsigned arithmetic wraps
  // at 64 bits, as the hash requires.
  std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
  for (const std::uint8_t b : bytes) hash = (hash ^ b) * 1099511628211ull;
  // The size narrows down a failure: a different size means fields were added, lost or resized,
  // while an equal size with another hash means changed values or order.
  EXPECT_EQ(bytes.size(), 1430u);
  EXPECT_EQ(hash, 8736113342692088741ull);
}

TEST_F(ProfileBinaryTest, TheReaderAppliesItsOwnRules) {
  // Starts from the valid profile and spoils single fields, so each expectation below traces back
  // to one line here.
  UserData u = MidGame();
  // With no id written, the reader falls back to the _ggid value, here g-1.
  u._woid.clear();
  u.gameMoney = -5;
  u.CurMissionSniper = 0;
  u.curHandSkin = -5;
  // Battle id 1 lies just under the limit of 2, so the reader drops mission 3 while mission 12
  // with battle id 30 stays.
  u.dicMission.insert_or_assign(3, MisssionInfo{1, 0, 3});
  u.LootBoxSlots = std::vector<std::optional<UserData::LootBoxData>>{std::nullopt};
  // The pool in the middle is unset. The stored count is still 3 and the keys keep their places,
  // so 172 and 174 are written and 173 is left out. The reader then skips the hole and ends with
  // two pools.
  u.AP = {ActionPoint::Make(0, 1, 5, 60), ActionPoint{}, ActionPoint::Make(1, 1, 5, 60)};
  UserData::BinaryContext c = Context();
  c.eventForm = 0;
  const FBBytes bytes = u.ToBinayData(c);
  FBDecode d;
  ASSERT_TRUE(d.decode(bytes));
  EXPECT_FALSE(d.containsKey(K::HM_USERDATA_KEY_WO_ID)) << "an empty world-ops id is not written";
  EXPECT_FALSE(d.containsKey(K::HM_USERDATA_KEY_CURRENT_EVENT_QUEST_DATA_LENGTH)) << "no event form 1";
  EXPECT_EQ(d.getInt(K::HM_USERDATA_KEY_AP_LENGTH, -1), 3);
  EXPECT_TRUE(d.containsKey(172) && !d.containsKey(173) && d.containsKey(174));

  UserData r;
  UserData::BinaryContext in = Context();
  in.eventForm = 0;
  ASSERT_TRUE(r.ToThisByBinaryData(bytes, in));
  // The next checks show the reader's limits: money of -5 becomes 0, sniper mission 0 becomes 1,
  // and a hand skin of -5 becomes 0.
  EXPECT_EQ(r._woid, "g-1");
  EXPECT_EQ(r.gameMoney, 0);
  EXPECT_EQ(r.CurMissionSniper, 1);
  EXPECT_EQ(r.curHandSkin, 0);
  EXPECT_FALSE(r.dicMission.contains(3)) << "a battle id below 2 is dropped";
  EXPECT_TRUE(r.dicMission.contains(12));
  ASSERT_TRUE(r.LootBoxSlots);
  EXPECT_EQ(r.LootBoxSlots->size(), 3u) << "padded to three";
  EXPECT_EQ(r.AP.size(), 2u) << "the unset pool is lost";
  ASSERT_TRUE(r.friendlist);
  EXPECT_EQ(r.friendlist->strInvitedList, "f1;f2");

  UserData otherEvent;
  UserData::BinaryContext elsewhere = Context();
  // Code 4 looks for the token count at 34001 + 80 = 34081, but it was written at 34061, so tokens
  // of one event never count for another.
  elsewhere.eventCodeNumber = 4;
  otherEvent.ToThisByBinaryData(bytes, elsewhere);
  EXPECT_EQ(otherEvent.lazyEventTokens, 0) << "another event's keys differ";
}

TEST_F(ProfileBinaryTest, ForgedCountsCannotSpinAndJunkKeepsWhatDecoded) {
  FBEncode e;
  e.addString(K::HM_USERDATA_KEY_UDID, "forged");
  // The largest 32-bit count. A reader that looped up to it would take over two billion steps, so
  // the loop has to be bounded by the size of the key block, whatever the count says.
  e.addInt(K::HM_USERDATA_KEY_INVENTORY_LENGTH, 2147483647);
  // The same count with no entry behind it at all; the result must be an empty list.
  e.addInt(K::HM_USERDATA_KEY_AP_LENGTH, 2147483647);
  // Start times are stored as text, and this one can't be parsed, so the 77 set below has to
  // survive.
  e.addString(K::HM_USERDATA_KEY_FIRST_START_TIME, "soon");
  FBEncode pair;
  pair.addInt(0, 1);
  pair.addInt(1, 9);
  e.addBinary(K::HM_USERDATA_KEY_INVENTORY_ROOT + 5, pair.toByteArray());
  e.addBinary(K::HM_USERDATA_KEY_INVENTORY_ROOT + 1500, pair.toByteArray());
  FBBytes bytes = e.toByteArray();
  UserData u;
  u.firstStartTime = 77;
  UserData::BinaryContext c;
  EXPECT_TRUE(u.ToThisByBinaryData(bytes, c));
  EXPECT_EQ(u.udid, "forged");
  EXPECT_EQ(u.inventory.size(), 1u) << "only the entries inside the block's keys";
  EXPECT_TRUE(u.AP.empty());
  EXPECT_EQ(u.firstStartTime, 77) << "a start time that is not a number keeps the old one";
  ASSERT_TRUE(u.friendlist) << "the friend list exists before its text is stored";

  // Two stray bytes after an otherwise valid form. The call reports false, yet the fields in front
  // of them are applied, so a caller must not take false to mean that the profile is unchanged.
  bytes.push_back(0xEE);
  bytes.push_back(0x01);
  UserData junk;
  EXPECT_FALSE(junk.ToThisByBinaryData(bytes, c));
  EXPECT_EQ(junk.udid, "forged") << "what decoded before the junk is used";
}

TEST_F(ProfileBinaryTest, AFreshProfileWritesEmptyBlocks) {
  // Nothing is set, not even the optional loot box slots and quest data. Their lengths are still
  // written as 0, so the reader meets an empty block and not a missing one.
  UserData fresh;
  UserData::BinaryContext c;
  const FBBytes bytes = fresh.ToBinayData(c);
  FBDecode d;
  ASSERT_TRUE(d.decode(bytes));
  EXPECT_EQ(d.getInt(K::HM_USERDATA_KEY_ARMOR_LENGTH, -1), 0);
  EXPECT_EQ(d.getInt(K::HM_USERDATA_KEY_LOOTBOX_LENGTH, -1), 0);
  EXPECT_EQ(d.getInt(K::HM_USERDATA_KEY_QUEST_MISSION_DATA_LENGTH, -1), 0);
}

}  // namespace
}  // namespace DataNetworkTransfer

namespace DataNetworkTransfer {
namespace {

TEST(ProfileTextForms, RegionAndMiniEventExamples) {
  // A region built from its id alone leaves no text. The next line shows that a false flag is not
  // what drops it, since region 2 with explicit values is written.
  EXPECT_EQ(UserData::RegionDataToString({RegionStoreData(1, true, 31, 6, 4), RegionStoreData(2)}), "1:1:31:6:4|");
  EXPECT_EQ(UserData::RegionDataToString({RegionStoreData(2, false, 1, 1, 2)}), "2:0:1:1:2|");
  EXPECT_EQ(UserData::RegionDataFromString("1:1:31:6:4|"),
            std::vector<RegionStoreData>{RegionStoreData(1, true, 31, 6, 4)});
  EXPECT_TRUE(UserData::RegionDataFromString("").empty());
  // Empty parts between separators are skipped and do not become default regions.
  EXPECT_TRUE(UserData::RegionDataFromString("||").empty());

  UserData u;
  // An empty list is written as the word "null", and reading that word back changes nothing, so
  // the single entry set next is still there afterwards.
  EXPECT_EQ(u.MiniEventDataToString(), "null");
  u.crossbowminieventdata = {MiniEventStoreData{}};
  u.MiniEventDataFromString("null");
  EXPECT_EQ(u.crossbowminieventdata.size(), 1u) << "\"null\" leaves the list";
  // Inside an entry, "null" stands for an unset list or map.
  EXPECT_EQ(u.MiniEventDataToString(), "0;0;0;0;null;null|");
  OrderedMap<std::int32_t, std::int64_t> next;
  next.insert_or_assign(2, 1200);
  u.crossbowminieventdata = {MiniEventStoreData{5, 2, 1, true, std::vector<std::int32_t>{1, 3}, next}};
  // Four plain numbers come first, with the flag as 1, then the claimed ranks as 1:3: and the map
  // as key and value, 2:1200:. Each inner value ends with a colon and the entry with a bar.
  EXPECT_EQ(u.MiniEventDataToString(), "5;2;1;1;1:3:;2:1200:|");
  const auto written = u.crossbowminieventdata;
  u.MiniEventDataFromString("5;2;1;1;1:3:;2:1200:|");
  EXPECT_EQ(u.crossbowminieventdata, written);
  // A shorter entry with five fields and no map is still accepted. The fourth field is the flag,
  // and the map may end up unset or empty.
  u.MiniEventDataFromString("4;1;0;1;null|");
  ASSERT_EQ(u.crossbowminieventdata.size(), 1u);
  const MiniEventStoreData& five = u.crossbowminieventdata[0];
  EXPECT_EQ(five.token, 4);
  EXPECT_TRUE(five.haveplayminievent);
  EXPECT_TRUE(!five.timenextfree || five.timenextfree->empty());
}

TEST(SocialFriends, InvitedIdsMatchWholeAndTheListsCountAndRemoveByID) {
  SocialFriendList friends;
  EXPECT_FALSE(friends.IsIdAvailableInInvitedList("12"));
  friends.AddFriendIdToInvitedList("123");
  // Ids are joined with a separator only between them, so the empty vector added next leaves no
  // trailing one.
  friends.AddFriendIdToInvitedList(std::vector<std::string>{"45", "6"});
  friends.AddFriendIdToInvitedList(std::vector<std::string>{});
  EXPECT_EQ(friends.strInvitedList, "123;45;6");
  // "12" and "23" are parts of 123, and "123;45" spans a separator. A plain substring search would
  // find all of them, as well as the empty id, so the match has to be made on whole ids.
  for (const auto& [id, invited] : {std::pair{"123", true}, {"12", false}, {"23", false}, {"45", true}, {"6", true},
                                    {"", false}, {"123;45", false}}) {
    EXPECT_EQ(friends.IsIdAvailableInInvitedList(id), invited) << id;
  }
  friends.AddInfoToInvitableList({"a", "Ann", "", ""});
  friends.AddInfoToInvitableList({"b", "Bo", "", ""});
  // Returns the new size of the friend list, which is separate from the invitable list filled
  // above.
  EXPECT_EQ(friends.AddInfoToMyFriends({"c", "Cy", "", ""}), 1u);
  EXPECT_TRUE(friends.RemoveInfoFromInvitableList("a"));
  // The entry is already gone, so a second removal reports false and leaves the remaining friend
  // in place.
  EXPECT_FALSE(friends.RemoveInfoFromInvitableList("a"));
  EXPECT_EQ(friends.GetInvitableListSize(), 1u);
  // Here every id is followed by a separator, unlike the invited list's text, which has none at
  // its end.
  EXPECT_EQ(friends.invitableList.ToDBString(), "b;");
  EXPECT_EQ(SocialUserList{}.ToDBString(), "");
}

}  // namespace
}  // namespace DataNetworkTransfer
