// The arithmetic of the event screens: week tabs, tickets, the form-2 draw and the rank scroll, the
// daily reset, the gacha counters, kills and free openings, crate bars, the boss bar, the rank list,
// the download button, and the item-exchange definition with its unsafe addresses.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/config/ConfigEvents.h"
#include "game/events/EventScreenRules.h"
#include "game/events/EventStatics.h"
#include "game/events/HalloweenEvent.h"
#include "game/events/ItemExchangeEvent.h"
#include "game/online/ProfileRecords.h"
#include "tests/support/LogCapture.h"

namespace VIrizuzu::test {
namespace {

using GunTrialRules::TicketInfo;
using OpenType = GachaRules::OpenType;

// Element 0 is the current week and the rest follow in order, going back to 1 after 4. Week 0
// gives the same tabs as week 4, so callers may pass 0 without getting a tab numbered 0.
TEST(GunTrialRules, TabsRunFromTheCurrentWeekAndWrapAfterFour) {
  EXPECT_EQ(GunTrialRules::TabWeeks(0), (std::array<std::int32_t, 4>{4, 1, 2, 3}));
  EXPECT_EQ(GunTrialRules::TabWeeks(2), (std::array<std::int32_t, 4>{2, 3, 4, 1}));
  EXPECT_EQ(GunTrialRules::TabWeeks(4), (std::array<std::int32_t, 4>{4, 1, 2, 3}));
}

TEST(GunTrialRules, TicketStates) {
  // The last four numbers are the day's tickets (5), the purchases allowed per day (2), the gold
  // price (20) and the tickets one purchase gives (3).
  const MiniEventInfo info(MiniEventWeek::Week1, MiniEventForm::Form1, MiniEventGameplay::ShotTarget, 5, 2, 20, 3);
  struct Case {
    int ticket, bought;
    TicketInfo state;
  };
  // With no tickets left, the purchases decide: one of two used still offers a ticket, two of two
  // is out of time. Seven tickets, above the day's five, read NORMAL and not FULL.
  for (const Case& c : {Case{0, 1, TicketInfo::EMPTY_GET}, Case{0, 2, TicketInfo::EMPTY_OUTOFTIME},
                        Case{5, 0, TicketInfo::FULL}, Case{3, 0, TicketInfo::NORMAL}, Case{7, 2, TicketInfo::NORMAL}}) {
    EXPECT_EQ(GunTrialRules::TicketState(c.ticket, c.bought, info), c.state) << c.ticket << " " << c.bought;
  }
}

TEST(GunTrialRules, TheForm2DrawOf30And70) {
  // The upper bound of a share is inclusive, so rolls 0 to 30 pick the first entry (31 rolls) and
  // 31 to 99 the second (69 rolls). Changing <= to < would move roll 30.
  for (int roll = 0; roll <= 99; ++roll) {
    EXPECT_EQ(GunTrialRules::DrawByPercent({30, 70}, roll), roll <= 30 ? 0 : 1) << roll;
  }
  // The shares must add up to 100; 30 and 60 leave 10 rolls without an entry.
  EXPECT_TRUE(GunTrialRules::PercentsComplete({30, 70}));
  EXPECT_FALSE(GunTrialRules::PercentsComplete({30, 60}));
}

TEST(GunTrialRules, TheAutomaticScrollMovesOnlyFromSixRowsBelowTheReachedOne) {
  struct Case {
    int m, rows;
    std::optional<float> target;
  };
  // A row is 76 high. Two reached of ten gives 608 - 228 = 380, and one reached gives 684 - 304 =
  // 380 as well, so the list stops at the same end. Three of eight leaves only five rows above,
  // which stays at 0. Nothing reached gives no target, which differs from a target of 0.
  for (const Case& c : {Case{0, 20, std::nullopt}, Case{3, 8, 0.0f}, Case{2, 10, 8 * 76 - 228.0f},
                        Case{1, 10, 9 * 76 - 304.0f}, Case{4, 10, 6 * 76 - 228.0f}}) {
    EXPECT_EQ(GunTrialRules::ScrollTarget(c.m, c.rows), c.target) << c.m << " of " << c.rows;
  }
}

TEST(GunTrialRules, TheDailyResetKeepsExtraTicketsAddsBullseyeAndClearsTodaysOpenings) {
  const std::vector<MiniEventInfo> infos = {
      {MiniEventWeek::Week1, MiniEventForm::Form1, MiniEventGameplay::ShotTarget, 5, 2, 20, 3},
      {MiniEventWeek::Week2, MiniEventForm::Form2, MiniEventGameplay::KillZombie, 5, 2, 20, 3},
      {MiniEventWeek::Week3, MiniEventForm::Form3, MiniEventGameplay::KillZombie, 0, 0, 0, 0},
      {MiniEventWeek::Week4, MiniEventForm::Form4, MiniEventGameplay::ShotBullEye, 10, 0, 0, 0}};
  std::vector<MiniEventStoreData> entries(4);
  entries[0].ticket = 2;
  entries[0].buytime = 2;
  entries[1].ticket = 8;
  entries[2].rankclaimed = std::vector<std::int32_t>{320401, 310203};
  entries[3].ticket = 4;
  // Week 1 is filled up from 2 to 5 and its purchases return to 0, while week 2 keeps its 8
  // because that is already above 5. Week 4 adds its ten to the 4 it holds. The gacha counters
  // lose only their last two digits, today's openings, so 320401 becomes 320400 and the total of 4
  // survives.
  GunTrialRules::ResetDaily(entries, infos, true);
  EXPECT_EQ(entries[0].ticket, 5);
  EXPECT_EQ(entries[0].buytime, 0);
  EXPECT_EQ(entries[1].ticket, 8);
  EXPECT_EQ(*entries[2].rankclaimed, (std::vector<std::int32_t>{320400, 310200}));
  EXPECT_EQ(entries[3].ticket, 14);
  GunTrialRules::ResetDaily(entries, infos, false);
  EXPECT_EQ(entries[3].ticket, 14);  // week 4 not active
}

// A zero time, kill count or price closes that way of opening. The defaults add 5 kills per
// opening of the day, up to 18, and the box type is fixed at 3.
ConfigForm3GachaBoxRecord Box(int time, int kills, int gold, int ticket, int maxfree = 0, int step = 5, int cap = 18) {
  ConfigForm3GachaBoxRecord box;
  box.BoxType = 3;
  box.freebytime = time;
  box.freebykillzombies = kills;
  box.pricegold = gold;
  box.pricetoken = ticket;
  box.maxfree = maxfree;
  box.zombiestepbystep = step;
  box.maxzombie = cap;
  return box;
}

TEST(GachaRules, KillsNeededGrowByStepUpToTheCap) {
  const ConfigForm3GachaBoxRecord box = Box(0, 10, 0, 0);
  std::vector<int> needs;
  // The need is 10 + 5 * today, cut at 18: 10, 15, then 20 and 25 both read 18.
  for (int today = 0; today < 4; ++today) needs.push_back(GachaRules::RequiredKills(box, today));
  EXPECT_EQ(needs, (std::vector<int>{10, 15, 18, 18}));
}

TEST(GachaRules, CountersEncodeBoxWayTimesAndTodayAndStopAt99) {
  // The decimal digits are box, way, two for the total and two for today: 3, 2, 04, 01.
  const int counter = GachaRules::EncodeCounter(3, OpenType::PriceGold, 4, 1);
  EXPECT_EQ(counter, 320401);
  EXPECT_TRUE(GachaRules::CounterOf(counter, 3, OpenType::PriceGold));
  EXPECT_FALSE(GachaRules::CounterOf(counter, 3, OpenType::PriceTicket));
  EXPECT_EQ(GachaRules::TimesOf(counter), 4);
  EXPECT_EQ(GachaRules::TodayOf(counter), 1);
  // Both counts are cut to 99 so that they stay in their two digits. Uncut, a total of 150 would
  // add 15000 and turn the way digit from 0 to 1, making it another way's counter.
  EXPECT_EQ(GachaRules::EncodeCounter(3, OpenType::FreeByTime, 150, 120), 309999);
}

TEST(GachaRules, AFreeBoxAtBeforeAndAfterItsTime) {
  constexpr std::int64_t minute = GachaRules::kTicksPerMinute;
  const std::int64_t next = 1'000'000 * minute;
  struct Case {
    const char* name;
    std::int64_t now;
    int held;
  };
  // From its time on, a box holds one opening plus one for each full interval passed, up to the
  // maximum of 2. The moment itself counts, one tick earlier does not, and 900 minutes would give
  // 31 without the limit.
  for (const Case& c : {Case{"never opened", next, 2}, Case{"before", next - 1, 0}, Case{"at", next, 1},
                        Case{"one interval after", next + 30 * minute, 2}, Case{"long after", next + 900 * minute, 2}}) {
    // A stored time of 0 means the box has not been opened yet, and it then holds the maximum at
    // once.
    const std::int64_t stored = std::string_view(c.name) == "never opened" ? 0 : next;
    EXPECT_EQ(GachaRules::HeldFree(stored, c.now, 30, 2), c.held) << c.name;
  }
  // The last held opening makes the box wait a whole interval; an earlier one keeps the rest held.
  const std::int64_t now = next + 45 * minute;
  // The first argument is the number held before opening. At 45 minutes past the time two are
  // held; using one must leave a next time that still reads as one held.
  EXPECT_EQ(GachaRules::NextAfterFreeOpening(1, now, 30), now + 30 * minute);
  EXPECT_EQ(GachaRules::HeldFree(GachaRules::NextAfterFreeOpening(2, now, 30), now, 30, 2), 1);
  EXPECT_EQ(GachaRules::SecondsToNextFree(now + 30 * minute, now), 1800);
  EXPECT_EQ(GachaRules::HeldFree(0, now, 0, 2), 0);  // no interval, no free openings
}

TEST(GachaRules, TheButtonTakesTheFirstWayThatApplies) {
  // The two flags say whether a free opening is held and whether the kills suffice. This box
  // offers four ways, so clearing the flags one by one shows the order: time, kills, gold, and
  // tickets only where there is no gold price.
  EXPECT_EQ(GachaRules::ChooseWay(Box(30, 10, 50, 2), true, true), OpenType::FreeByTime);
  EXPECT_EQ(GachaRules::ChooseWay(Box(30, 10, 50, 2), false, true), OpenType::FreeByKillZombie);
  EXPECT_EQ(GachaRules::ChooseWay(Box(30, 10, 50, 2), false, false), OpenType::PriceGold);
  EXPECT_EQ(GachaRules::ChooseWay(Box(0, 0, 0, 2), false, false), OpenType::PriceTicket);
  EXPECT_EQ(GachaRules::ChooseWay(Box(0, 0, 0, 0), false, false), OpenType::None);
}

TEST(CrateRules, TheBarCountsOpeningsModuloTheBigWinInterval) {
  EXPECT_EQ(CrateRules::BarAt(9, 10).count, 9);
  EXPECT_FLOAT_EQ(CrateRules::BarAt(9, 10).fill, 0.9f);
  // Ten modulo ten is 0, which would show an empty bar at the moment of the big win, so an exact
  // multiple shows the interval itself. Zero openings are also a multiple but are no big win.
  EXPECT_EQ(CrateRules::CountShownAfterPurchase(10, 10), 10);  // 9 to 10 of 10: the big win reads full
  EXPECT_TRUE(CrateRules::IsBigWin(10, 10));
  EXPECT_FALSE(CrateRules::IsBigWin(0, 10));
  EXPECT_EQ(CrateRules::CountShownAfterPurchase(13, 10), 3);
  // No crate table: the interval reads -1 or 0 and nothing divides by it.
  for (const int interval : {0, -1}) {
    EXPECT_EQ(CrateRules::BarAt(7, interval).fill, 0.0f);
    EXPECT_FALSE(CrateRules::IsBigWin(7, interval));
    EXPECT_EQ(CrateRules::CountShownAfterPurchase(7, interval), 0);
  }
}

TEST(CrateRules, TheShuffleKeepsSkinsInPlace) {
  for (const int seed : {1, 2, 3, 4, 5}) {
    // A fixed seed makes the shuffle repeatable. The ids 100 and 200 must keep places 0 and 3,
    // while 0 and 1 may change places or stay, so the check accepts both orders.
    hm::Random rng(seed);
    std::vector<LazyEventReward> rewards{{100, 1, ""}, {0, 500, ""}, {1, 10, ""}, {200, 1, ""}};
    HalloweenEvent::RandomRewardAppear(rewards, rng);
    EXPECT_EQ(rewards[0].rewardId, 100);
    EXPECT_EQ(rewards[3].rewardId, 200);
    EXPECT_TRUE((rewards[1].rewardId == 0 && rewards[2].rewardId == 1) ||
                (rewards[1].rewardId == 1 && rewards[2].rewardId == 0));
  }
}

TEST(BossRules, TheBarStepsEvenlyFromTileToTile) {
  // Each tile takes an equal third of the bar, whatever the gap in score. A score of 200 lies
  // halfway from 100 to 300: 1/3 + 1/6 = 0.5. Scores past the last tile stop at 1, and an empty
  // list gives 0.
  const std::vector<std::int32_t> scores{100, 300, 600};
  EXPECT_FLOAT_EQ(BossRules::Progress(scores, 200), 0.5f);
  EXPECT_FLOAT_EQ(BossRules::Progress(scores, 0), 0.0f);
  EXPECT_FLOAT_EQ(BossRules::Progress(scores, 100), 1.0f / 3.0f);
  EXPECT_FLOAT_EQ(BossRules::Progress(scores, 600), 1.0f);
  EXPECT_FLOAT_EQ(BossRules::Progress(scores, 5000), 1.0f);
  EXPECT_FLOAT_EQ(BossRules::Progress({}, 50), 0.0f);
  // The last tile stands at 955 and the others divide that width evenly, so the first of five is
  // at 955 / 5 = 191.
  EXPECT_FLOAT_EQ(BossRules::TileX(0, 5), 191.0f);
  EXPECT_FLOAT_EQ(BossRules::TileX(4, 5), 955.0f);
}

TEST(RankRules, RewardsLayOutLeftToRightWithRoomAfterCash) {
  // Cash 500, gold 10 and the farm skin.
  EXPECT_EQ(RankRules::RewardXs({100, 84, 180}, {true, false, false}), (std::vector<std::int32_t>{50, 152, 284}));
}

TEST(RankRules, VisibleRowsDependOnTheScrollAndTheSecretRanks) {
  // Rows are 96 high and indexed from 0. While the secret ranks are hidden, the list starts at
  // index 3. Near the end it is cut at the row count, as with 3 and 4 of five.
  EXPECT_EQ(RankRules::VisibleRows(0, false, 20), (std::vector<std::int32_t>{3, 4, 5, 6}));
  EXPECT_EQ(RankRules::VisibleRows(0, true, 20), (std::vector<std::int32_t>{0, 1, 2, 3}));
  EXPECT_EQ(RankRules::VisibleRows(96 + 40, true, 20), (std::vector<std::int32_t>{2, 3, 4}));  // r = 40
  EXPECT_EQ(RankRules::VisibleRows(96 + 70, true, 20), (std::vector<std::int32_t>{2, 3, 4, 5}));
  EXPECT_EQ(RankRules::VisibleRows(0, false, 5), (std::vector<std::int32_t>{3, 4}));
  EXPECT_FLOAT_EQ(RankRules::RollTarget(2), 0.0f);
  // Four rows of 96 make 384; a low rank stays at the top instead of rolling to a negative
  // position.
  EXPECT_FLOAT_EQ(RankRules::RollTarget(7), 384.0f);
}

TEST(EventButtonRules, TheDownloadGroupMakesRoomForALongLabel) {
  // A label width of 100 instead of 80 lowers both positions, from 9 to 3 and from -40 to -56.
  EXPECT_EQ(EventButtonRules::DownloadLayout(100), (std::array<std::int32_t, 2>{3, -56}));
  EXPECT_EQ(EventButtonRules::DownloadLayout(80), (std::array<std::int32_t, 2>{9, -40}));
}

TEST(EventButtonRules, TheBundleSuffixEntersTheNameOnlyAsPlainCharacters) {
  hm::test::LogCapture log;
  EXPECT_EQ(EventButtonRules::LiveEventBundleName(""), "EventBundles.hmobj");
  EXPECT_EQ(EventButtonRules::LiveEventBundleName("_b"), "EventBundles_b.hmobj");
  // The suffix is joined without a separator; the two adjacent literals are one string to the
  // compiler.
  EXPECT_EQ(EventButtonRules::LiveEventBundleName("seg-2"), "EventBundles" "seg-2.hmobj");
  // Slashes, dots, spaces and backslashes could change the path or the extension, so such a suffix
  // is dropped whole, not cleaned up, and the plain name is used.
  for (const char* bad : {"/../../x", "a.b", "a b", "..\\c"}) {
    EXPECT_EQ(EventButtonRules::LiveEventBundleName(bad), "EventBundles.hmobj") << bad;
  }
  EXPECT_TRUE(log.Contains("suffix"));
}

// ---- the item-exchange definition ----

constexpr const char* kDefinition = R"({"requirelist":[
  {"eventitemid":"7","eventitemamout":"10","rewarditemid":"0","rewarditemamout":"5"},
  {"eventitemid":"7","eventitemamout":"20","rewarditemid":"4","rewarditemamout":"2"}],
  "mapicon":"https://cdn.example.org/map.png","eventitemicon":"https://cdn.example.org/item.png",
  "startdate":"2024/02/28","enddateitemdropping":"2024/02/29","enddateexchangingitem":"2024/03/10",
  "droppingrate":"0.25"})";

TEST(ItemExchange, ADefinitionReadsItsRequirementsWithVirtualIdsAndStaysInactive) {
  const auto data = ItemExchange::Parse(kDefinition);
  ASSERT_TRUE(data.has_value());
  ASSERT_EQ(data->requireList.size(), 2u);
  // The letter follows the position in the list, so two requirements on the same item 7 have
  // separate ids under which an exchange can be recorded.
  EXPECT_EQ(data->requireList[0].vitualIDEventItem, "7A");
  EXPECT_EQ(data->requireList[1].vitualIDEventItem, "7B");
  EXPECT_EQ(data->requireList[1].numberEventItem, 20);
  EXPECT_EQ(data->requireList[1].rewardType, 4);
  EXPECT_EQ(data->currentIdEventItem, "7");
  EXPECT_FLOAT_EQ(data->droppingRate, 0.25f);
  // Dates are day counts; 2024 is a leap year, so the 29th exists and is one day later.
  EXPECT_EQ(data->endDateItemDropping - data->startDate, 1);
  EXPECT_FALSE(data->isActive);
}

TEST(ItemExchange, NoEventAndMalformedDefinitionsGiveNoEvent) {
  hm::test::LogCapture log;
  const std::string good = kDefinition;
  // Replaces the first occurrence. The searched text must be in the definition, because replace
  // throws when find returns npos.
  const auto with = [&](const std::string& from, const std::string& to) {
    std::string s = good;
    s.replace(s.find(from), from.size(), to);
    return s;
  };
  // The edited copies each break one thing: a number in words, one too large for 32 bits, a 29
  // February in 2023, a date with the day first, a rate in words, an unclosed brace, and a key in
  // the wrong case. One bad field rejects the whole definition.
  const std::vector<std::string> bad = {
      "", "noevent", "\"noevent\"", "[1,2]", "{", "null",
      with("\"10\"", "\"ten\""), with("\"10\"", "\"99999999999\""), with("2024/02/29", "2023/02/29"),
      with("2024/03/10", "10/03/2024"), with("\"0.25\"", "\"fast\""), with("\"requirelist\":[", "\"requirelist\":{\"a\":["),
      with("\"mapicon\"", "\"mapIcon\"")};
  for (const std::string& text : bad) EXPECT_FALSE(ItemExchange::Parse(text).has_value()) << text;
  EXPECT_TRUE(log.Contains("cannot be read"));
}

TEST(ItemExchange, OnlyWebAddressesAreFetchedAndCachedUnderAHash) {
  EXPECT_TRUE(ItemExchange::IsFetchableAddress("https://cdn.example.org/a.png"));
  EXPECT_TRUE(ItemExchange::IsFetchableAddress("HTTP://cdn.example.org/a.png"));
  // Local paths, other schemes and a scheme without a host are refused; the scheme itself may be
  // in capitals.
  for (const char* url : {"file:///etc/passwd", "/data/profile.sqlite", "../../x.png", "ftp://a/b", "https://", ""}) {
    EXPECT_FALSE(ItemExchange::IsFetchableAddress(url)) << url;
  }
  // The address contributes no path parts to the file name, so the file cannot land outside its
  // folder. The same address must give the same name again, or a cached picture would not be
  // found.
  const std::string name = ItemExchange::CacheNameFor("https://cdn.example.org/../../etc/passwd");
  EXPECT_EQ(name.find('/'), std::string::npos);
  EXPECT_EQ(name.find(".."), std::string::npos);
  EXPECT_NE(name, ItemExchange::CacheNameFor("https://cdn.example.org/b.png"));
  EXPECT_EQ(name, ItemExchange::CacheNameFor("https://cdn.example.org/../../etc/passwd"));
}

TEST(ItemExchange, RewardKindsOutsideTheTableShowAndGrantNothing) {
  // Kinds 0 and 9 are the ends of the table, and 10 and -1 lie just outside it, so the lookup
  // needs a check on both sides.
  EXPECT_EQ(ItemExchange::SpriteOf(0), "Icon_Gold0");
  EXPECT_EQ(ItemExchange::SpriteOf(9), "NeverRepair");
  EXPECT_EQ(ItemExchange::SpriteOf(10), "");
  EXPECT_EQ(ItemExchange::SpriteOf(-1), "");
}

}  // namespace
}  // namespace VIrizuzu::test
