/*
 * Checks the bar-separated text forms that profile data is written to and read from. Values are
 * first written and read back equal, with some texts pinned exactly because both directions depend
 * on the same separators. The later tests feed the readers short, odd or broken text, where each
 * form has its own rule: incomplete parts may be skipped, while bad numbers and some repeated keys
 * throw Error. The two helpers below build the expected maps and the mission records.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/profile/save/TextForms.h"

namespace VIrizuzu::TextForm {
namespace {

using IntPairs = OrderedMap<std::int32_t, std::int32_t>;

// K and V must be named at the call, since they cannot be deduced from nested braces. A key listed
// twice would keep its last value.
template <class K, class V>
OrderedMap<K, V> MapOf(std::initializer_list<std::pair<K, V>> entries) {
  OrderedMap<K, V> map;
  for (const auto& [k, v] : entries) map.insert_or_assign(k, v);
  return map;
}

// A maker that keeps the position found in the text, so the reader's own splitting can be checked.
MisssionInfo PlaceAsGiven(std::int32_t battle, std::uint8_t icon, std::uint8_t position) {
  return MisssionInfo{battle, icon, position};
}

TEST(TextFormTest, ListsAndArraysReadTheirTolerantForms) {
  struct Case {
    std::string text;
    std::vector<std::int32_t> list;                   // ReadIntList
    std::optional<std::vector<std::int32_t>> array;   // ReadIntArray
  };
  // The two readers differ on text without numbers: the list comes back empty, while the array
  // comes back as nullopt.
  const Case cases[] = {
      {"", {}, std::nullopt},
      {"|", {}, std::nullopt},
      {"4|", {4}, std::vector<std::int32_t>{4}},
      {"-7|0|2147483647|", {-7, 0, 2147483647}, std::vector<std::int32_t>{-7, 0, 2147483647}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadIntList(c.text), c.list) << c.text;
    EXPECT_EQ(ReadIntArray(c.text), c.array) << c.text;
  }
  // A stray part is skipped by the list but fails the array.
  EXPECT_EQ(ReadIntList("3|x|5|"), (std::vector<std::int32_t>{3, 5}));
  // An array fails on an empty part as well as on a non-number, whereas ReadStringList below drops
  // the empty part.
  EXPECT_THROW(ReadIntArray("3|x|5|"), Error);
  EXPECT_THROW(ReadIntArray("3||5|"), Error);
  EXPECT_EQ(ReadStringList("a||b c|"), (std::vector<std::string>{"a", "b c"}));
}

TEST(TextFormTest, WrittenFormsReadBackEqual) {
  const std::vector<std::int32_t> ints{3, -1, 0};
  EXPECT_EQ(IntList(ints), "3|-1|0|");
  EXPECT_EQ(ReadIntList(IntList(ints)), ints);

  // The values need enough written digits to come back bit for bit. 16777217 has no exact float
  // and is already 16777216 before it is written.
  const std::vector<float> floats{70.25f, 0.1f, -3e-8f, 16777217.f};
  EXPECT_EQ(ReadFloatArray(NumArray(floats)), floats);
  const std::vector<std::int64_t> longs{638'000'000'000'000'000, -1};
  EXPECT_EQ(ReadLongArray(NumArray(longs)), longs);
  EXPECT_EQ(ReadBoolArray("True|false|TRUE|"), (std::vector<bool>{true, false, true}));

  // The last digits, 123, would be lost if the number passed through a double, whose steps are 128
  // wide at this size.
  const auto longPairs = MapOf<std::int32_t, std::int64_t>({{4, 638'000'000'000'000'123}, {-2, 0}});
  EXPECT_EQ((ReadPairs<std::int32_t, std::int64_t>(Pairs(longPairs))), longPairs);
  // The empty value of "k2" has to survive, so empty parts cannot be dropped here; the key would
  // lose its partner.
  const auto strPairs = MapOf<std::string, std::string>({{"grp", "B"}, {"k2", ""}});
  EXPECT_EQ((ReadPairs<std::string, std::string>(Pairs(strPairs))), strPairs);

  // A colon closes the key and each number, and a bar closes the entry. An empty list still writes
  // its key, as "9:|".
  OrderedMap<std::int32_t, std::vector<std::int32_t>> counters;
  counters.insert_or_assign(7, {3, 0});
  counters.insert_or_assign(9, {});
  EXPECT_EQ(IntArrayMap(counters), "7:3:0:|9:|");
  EXPECT_EQ(ReadIntArrayMap(IntArrayMap(counters)), counters);

  DeliveryMap deliveries;
  deliveries[12][GunPartType::Barrel] = 638'000'000'000'000'000;
  deliveries[12][GunPartType::Muzzle] = 5;
  // Indexing alone creates entry 3 with no deliveries, and that empty entry must survive the round
  // trip.
  deliveries[3];
  EXPECT_EQ(ReadDeliveries(Deliveries(deliveries)), deliveries);

  // Three levels need three separators: a comma after the inner key and each number, a semicolon
  // after each inner entry, and a bar after each outer one.
  DataNetworkTransfer::RecommendPackMap packs;
  packs[2][5] = {1, 4};
  packs[2][6] = {};
  EXPECT_EQ(RecommendPacks(packs), "2:5,1,4,;6,;|");
  EXPECT_EQ(ReadRecommendPacks(RecommendPacks(packs)), packs);

  DataNetworkTransfer::GunMap guns;
  // A gun takes seven parts, its id and six levels, with no mark between guns, so a reader can
  // find the next gun only by counting.
  InfoGun gun(14);
  gun.set_part_levels(std::vector<std::int32_t>{1, 2, 3, 4, 5, 6});
  guns.insert_or_assign(14, gun);
  EXPECT_EQ(Guns(guns), "14|1|2|3|4|5|6|");
  EXPECT_EQ(ReadGuns(Guns(guns)), guns);

  OrderedMap<std::int32_t, QuestData> quests;
  quests.insert_or_assign(2, QuestData{11, 3, 50, 20, 10, 8, 25, true, 1});
  EXPECT_EQ(ReadQuests(Quests(quests)), quests);

  const std::vector<DailyQuestData> tasks{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}};
  const auto daily = ReadQuestList<DailyQuestData>(QuestList(true, false, tasks));
  EXPECT_TRUE(daily.claimedBigReward);
  EXPECT_FALSE(daily.newFeature);
  EXPECT_EQ(daily.tasks, tasks);

  // One event has its optional list and times filled in, the other is left at its defaults; both
  // must come back equal.
  MiniEventStoreData event{5, 2, 1, true, std::vector<std::int32_t>{1, 3}, std::nullopt};
  event.timenextfree.emplace();
  event.timenextfree->insert_or_assign(4, 638'000'000'000'000'000);
  const std::vector<MiniEventStoreData> events{event, MiniEventStoreData{}};
  EXPECT_EQ(ReadMiniEvents(MiniEvents(events)), events);

  SkinData skin{4, 2, {}};
  skin.PartInfo.insert_or_assign(2, 7);
  EXPECT_EQ(Skin(skin), "4;2;2:7:");
  EXPECT_EQ(ReadSkin(Skin(skin)), skin);

  // Regions 2 and 3 are both flagged false, but region 3 has 2 as its third value and is kept,
  // while region 2 has 1 there and is left out.
  const std::vector<RegionStoreData> regions{{1, true, 9, 4, 2}, {2, false, 1, 1, 1}, {3, false, 2, 1, 1}};
  EXPECT_EQ(Regions(regions), "1:1:9:4:2|3:0:2:1:1|");  // a region just started is left out
  EXPECT_EQ(ReadRegions(Regions(regions)), (std::vector<RegionStoreData>{regions[0], regions[2]}));
}

TEST(TextFormTest, PairsNeedTwoPartsPerEntryAndUniqueKeys) {
  // A key without a value is dropped, whether it stands alone or trails after a complete pair.
  EXPECT_TRUE((ReadPairs<std::int32_t, std::int32_t>("5|")).empty());
  EXPECT_EQ((ReadPairs<std::int32_t, std::int32_t>("5|6|")), (MapOf<std::int32_t, std::int32_t>({{5, 6}})));
  EXPECT_EQ((ReadPairs<std::int32_t, std::int32_t>("5|6|7|")), (MapOf<std::int32_t, std::int32_t>({{5, 6}})));
  // A repeated key throws here instead of overwriting, and the two nested map forms below follow
  // the same rule.
  EXPECT_THROW((ReadPairs<std::int32_t, std::int32_t>("5|6|5|7|")), Error);
  EXPECT_THROW((ReadPairs<std::int32_t, std::int32_t>("5|six|")), Error);
  EXPECT_THROW(ReadIntArrayMap("7:1:|7:2:|"), Error);
  EXPECT_THROW(ReadDeliveries("7:0:5:|7:|"), Error);
}

TEST(TextFormTest, MissionsTakeTheirPositionFromTheMakerAndBoundTheirNumbers) {
  // Each mission takes four parts. The first is not handed to the maker; battle 1201, icon 3 and
  // position 9 are, and the position becomes the map key.
  const auto missions = ReadMissions("0|1201|3|9|", PlaceAsGiven);
  ASSERT_EQ(missions.size(), 1u);
  EXPECT_EQ(*missions.find(9), (MisssionInfo{1201, 3, 9}));
  // The maker answers position 40 for a text that says 9, and the entry is filed under 40: the key
  // comes from the returned record.
  const auto moved = ReadMissions("0|1201|3|9|", [](std::int32_t b, std::uint8_t i, std::uint8_t) {
    return MisssionInfo{b, i, 40};
  });
  EXPECT_TRUE(moved.contains(40));
  EXPECT_TRUE(ReadMissions("0|1|2|", PlaceAsGiven).empty());
  // 65536 and 256 are one past the limits for battle and icon. The map below round-trips 65535 and
  // 255, the largest values allowed.
  EXPECT_THROW(ReadMissions("0|65536|3|9|", PlaceAsGiven), Error);
  EXPECT_THROW(ReadMissions("0|12|256|9|", PlaceAsGiven), Error);

  OrderedMap<std::int32_t, MisssionInfo> map;
  map.insert_or_assign(9, MisssionInfo{1201, 3, 9});
  map.insert_or_assign(2, MisssionInfo{65535, 255, 2});
  EXPECT_EQ(ReadMissions(Missions(map), PlaceAsGiven), map);
}

TEST(TextFormTest, RecordFormsTolerateWhatTheirFormAllows) {
  // Loot boxes: a short slot keeps the constructor's values; the list is padded to three.
  const LootBoxSlots boxes = ReadLootBoxes("7;0;2|");
  ASSERT_EQ(boxes.size(), 3u);
  ASSERT_TRUE(boxes[0]);
  EXPECT_EQ(boxes[0]->boxId, 7);
  EXPECT_EQ(boxes[0]->state, 2);
  EXPECT_TRUE(boxes[0]->canReduceTime);
  EXPECT_FALSE(boxes[1]);
  EXPECT_FALSE(boxes[2]);
  EXPECT_EQ(LootBoxes(std::nullopt), "null|null|null|");
  EXPECT_EQ(ReadLootBoxes(LootBoxes(boxes)), boxes);
  // A slot with a single field still yields a box, but not even its id is taken over: boxId stays
  // 0, not 9.
  EXPECT_EQ(ReadLootBoxes("9|")[0]->boxId, 0);

  const auto daily = ReadQuestList<DailyQuestData>("1:0:");
  EXPECT_TRUE(daily.claimedBigReward);
  EXPECT_FALSE(daily.newFeature);
  EXPECT_TRUE(daily.tasks.empty());
  // A task that has begun must be complete: three of its ten numbers throw, while having no tasks
  // at all is fine.
  EXPECT_THROW(ReadQuestList<DailyQuestData>("0:1:1;2;3|"), Error);

  // Achievement counts and flags skip parts of the wrong shape; a repeat wins.
  const auto counts = ReadAchievementCounts("1:5|2|1:7|3:4:1|");
  // "2" has too few parts and "3:4:1" too many, so both are skipped, and key 1 ends with 7 rather
  // than 5.
  ASSERT_EQ(counts.size(), 1u);
  EXPECT_EQ(*counts.find(static_cast<AchievementType>(1)), 7);
  EXPECT_EQ(ReadFlagMap<std::int32_t>("4:true|5:False|"), (MapOf<std::int32_t, bool>({{4, true}, {5, false}})));
  EXPECT_THROW(ReadFlagMap<std::int32_t>("4:yes|"), Error);

  // Armour is read in groups of three, so 3 maps to {2, 40} and the leftover 9 is dropped.
  EXPECT_EQ(ReadArmours("3|2|40|9|"), (MapOf<std::int32_t, InfoArmor>({{3, InfoArmor{2, 40}}})));
  EXPECT_TRUE(ReadGuns("14|1|2|3|4|5|").empty());
  EXPECT_EQ(ReadFreeBoxes("1;2;3|4;5|"), (FreeBoxTimes{MapOf<std::int32_t, std::pair<std::int32_t, std::int64_t>>({{1, {2, 3}}})}));

  // Skins are read over the defaults; a short text leaves them as they are.
  OrderedMap<std::string, SkinData> defaults;
  defaults.insert_or_assign("AK47", SkinData{3, 0, {}});
  defaults.insert_or_assign("M4", SkinData{4, 0, {}});
  EXPECT_EQ(ReadSkins("AK47|", defaults), defaults);
  // Only the gun named in the text is replaced; M4 keeps its default record.
  const auto skins = ReadSkins("AK47|3;1;1:2:|", defaults);
  EXPECT_EQ(skins.find("AK47")->CurrentIndex, 1);
  EXPECT_EQ(*skins.find("M4"), *defaults.find("M4"));
  // A name without a skin text leaves the defaults, but a skin text that is present and too short
  // throws.
  EXPECT_THROW(ReadSkins("AK47|3|", defaults), Error);
}

TEST(TextFormTest, NumbersParseStrictlyAndLocaleFree) {
  EXPECT_EQ(ParseInt(" +42 "), 42);
  // The magnitude of this minimum does not fit a positive int64, so parsing the digits first and
  // negating afterwards would overflow.
  EXPECT_EQ(ParseLong("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
  EXPECT_FLOAT_EQ(ParseFloat("1.5"), 1.5f);
  // Covers empty text, one past the int32 maximum, fractions, hex, trailing letters, a double sign
  // and a decimal comma. Each must throw rather than return the part that could be read.
  for (const char* bad : {"", "2147483648", "1.5", "0x10", "12a", "+-1", "1,5"}) {
    EXPECT_THROW(ParseInt(bad), Error) << bad;
  }
  EXPECT_THROW(ParseFloat("1,5"), Error);
}

}  // namespace
}  // namespace VIrizuzu::TextForm
