// The game server's season replies: what is read from them, what is refused, and how a report
// reaches the PvP and world-ops seasons (a first answer, a fresh time, a new season, a bad reply).
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/config/ConfigEvents.h"
#include "game/config/ConfigWorldOps.h"
#include "game/config/LevelTables.h"
#include "game/online/FBEncode.h"
#include "game/online/HttpClient.h"
#include "game/pvp/PvPManager.h"
#include "game/pvp/SeasonSource.h"
#include "game/pvp/WorldOpsManager.h"
#include "support/LogCapture.h"
#include "tests/game/profile/ProfileFixture.h"

namespace VIrizuzu::test {
namespace {

using DataNetworkTransfer::HttpClient;
using Bytes = std::vector<std::uint8_t>;

// A PvP reply (code key 25, time key 24) or, with `wo`, a world-ops one (12, 11); a negative time
// or rank leaves that key out.
Bytes Reply(const std::string& code, std::int64_t ms, bool wo = false, std::int64_t rank = -1,
            std::int64_t total = -1, std::int32_t success = 1) {
  // Key 0 is the success mark, 5 the last rank and 8 its total. By default the last two are left
  // out, as in a reply that brings no ended season's place.
  FBEncode e;
  e.addInt(0, success);
  e.addString(wo ? 12 : 25, code);
  if (ms >= 0) e.addLong(wo ? 11 : 24, ms);
  if (rank >= 0) e.addLong(5, rank);
  if (total >= 0) e.addLong(8, total);
  return e.toByteArray();
}

TEST(SeasonReply, OnlyASoundCodeAndTimeMakeAReport) {
  struct Case {
    const char* name;
    SeasonKind kind;
    std::int32_t code;
    Bytes reply;
    bool read;
  };
  // Built by hand because Reply leaves the time key out when given a negative time, which would
  // test a missing time instead.
  FBEncode negative;
  negative.addInt(0, 1);
  negative.addString(25, "PVP_1");
  negative.addLong(24, -5);
  // Mostly one fault against a sound PvP reply of code "PVP_1" and 1000 ms. The long code is 82
  // characters. "Years left" is 400 days, whose milliseconds exceed 32 bits, hence the LL on the
  // first factor. The world-ops case writes keys 25 and 24 where 12 and 11 are read. "na" with
  // time 0 is a valid report that there is no season, not a refusal.
  const Case cases[] = {
      {"no answer", SeasonKind::PvP, HttpClient::kFailed, Reply("PVP_1", 1000), false},
      {"garbage", SeasonKind::PvP, HttpClient::kAnswered, {0xee, 0x01, 0xff, 0xff, 0xff, 0xff, 0x0f}, false},
      {"not a success", SeasonKind::PvP, HttpClient::kAnswered, Reply("PVP_1", 1000, false, -1, -1, 0), false},
      {"no id", SeasonKind::PvP, HttpClient::kAnswered, Reply("PVP", 1000), false},
      {"id not decimal", SeasonKind::PvP, HttpClient::kAnswered, Reply("PVP_1x", 1000), false},
      {"negative id", SeasonKind::PvP, HttpClient::kAnswered, Reply("PVP_-1", 1000), false},
      {"empty code", SeasonKind::PvP, HttpClient::kAnswered, Reply("", 1000), false},
      {"control byte", SeasonKind::PvP, HttpClient::kAnswered, Reply("PV\nP_1", 1000), false},
      {"too long", SeasonKind::PvP, HttpClient::kAnswered, Reply(std::string(80, 'x') + "_1", 1000), false},
      {"no time", SeasonKind::PvP, HttpClient::kAnswered, Reply("PVP_1", -1), false},
      {"negative time", SeasonKind::PvP, HttpClient::kAnswered, negative.toByteArray(), false},
      {"years left", SeasonKind::PvP, HttpClient::kAnswered, Reply("PVP_1", 400LL * 24 * 3600 * 1000), false},
      {"PvP keys in a world-ops reply", SeasonKind::WorldOps, HttpClient::kAnswered, Reply("WOPS_1", 1000), false},
      {"no season", SeasonKind::PvP, HttpClient::kAnswered, Reply("na", 0), true},
      {"a season", SeasonKind::PvP, HttpClient::kAnswered, Reply("PVP_1", 1000), true},
      {"a world-ops season", SeasonKind::WorldOps, HttpClient::kAnswered, Reply("WOPS_2", 1000, true), true},
  };
  for (const Case& c : cases) {
    std::string error;
    const auto report = SeasonSource::Read(c.kind, c.code, c.reply, error);
    EXPECT_EQ(report.has_value(), c.read) << c.name;
    // The message and the report exclude each other: a read reply leaves error empty and a refused
    // one fills it.
    EXPECT_EQ(error.empty(), c.read) << c.name << ": " << error;
  }
}

TEST(SeasonReply, TheLastPlaceIsReadOnlyInsideItsField) {
  std::string error;
  const auto placed = SeasonSource::Read(SeasonKind::PvP, HttpClient::kAnswered, Reply("PVP_2", 9000, false, 4, 250), error);
  ASSERT_TRUE(placed);
  EXPECT_EQ(placed->eventCode, "PVP_2");
  EXPECT_EQ(placed->remainingMs, 9000);
  EXPECT_EQ(placed->lastRank, 4);
  EXPECT_EQ(placed->lastTotal, 250);
  // Rank 300 in a field of 250 drops both numbers to 0 but keeps the season, so a bad place costs
  // the player the place and not the event.
  const auto outside = SeasonSource::Read(SeasonKind::PvP, HttpClient::kAnswered, Reply("PVP_2", 9000, false, 300, 250), error);
  ASSERT_TRUE(outside);
  EXPECT_EQ(outside->lastRank, 0);
  EXPECT_EQ(outside->lastTotal, 0);
}

TEST(SeasonReply, TheEnergyIsReadOnlyWhenItFitsItsPool) {
  struct Case {
    std::int32_t cur, most;
    bool kept;
  };
  // A pool is kept when its current value lies between 0 and its maximum and the maximum itself is
  // plausible. 0 of 5 is a spent but valid pool; 1 of 0 and 1 of 5000 fail on the maximum.
  for (const Case c : {Case{3, 5, true}, Case{0, 5, true}, Case{6, 5, false}, Case{-1, 5, false}, Case{1, 0, false},
                       Case{1, 5000, false}}) {
    FBEncode e;
    e.addInt(0, 1);
    e.addString(25, "PVP_1");
    e.addLong(24, 1000);
    e.addInt(3, c.cur);
    e.addInt(13, c.most);
    std::string error;
    const auto report = SeasonSource::Read(SeasonKind::PvP, HttpClient::kAnswered, e.toByteArray(), error);
    ASSERT_TRUE(report) << "a bad pool does not refuse the season";
    // A maxAP of 0 is how a report says that it carries no energy, so a rejected pool reads the
    // same as an absent one.
    EXPECT_EQ(report->maxAP, c.kept ? c.most : 0) << c.cur << " of " << c.most;
  }
}

class SeasonDelivery : public ProfileFixture {
 protected:
  // PvP gets rows for ids 1 and 2 so that a season can change from PVP_1 to PVP_2; world ops needs
  // just id 1. Reset comes last, so each test starts with the tables in place and no season known.
  SeasonDelivery() {
    UseTableText<ConfigPvP>("configpvp", "Id\tDiff\tTierRewardConfig\tGlobalRankingConfig\n"
                                         "1\t1\tConfigTierRankingReward_S1\tConfigGlobalRankingReward_S1\n"
                                         "2\t1\tConfigTierRankingReward_S1\tConfigGlobalRankingReward_S1\n");
    UseTableText<ConfigWordlOps>("worldops", "Id\tDiff\tTierRewardConfig\tGlobalRankingConfig\n"
                                             "1\t\tConfigTierRankingReward\tConfigGlobalRankingReward\n");
    Reset();
  }
  // The managers keep their season in static members, which outlive the fixture; without this a
  // season opened here would still run in the next test.
  ~SeasonDelivery() override { Reset(); }
  // Puts both seasons back to unanswered. The status is set by hand after the reset, because
  // Refuse and Deliver act differently on a season still being checked and on one already running.
  static void Reset() {
    PvPManager::ResetAllStaticMembers();
    PvPManager::status = PvPManager::PvPStatus::CheckingStatus;
    WorldOpsManager::ResetAllStaticMembers();
    WorldOpsManager::status = WorldOpsManager::WorldOpsStatus::CheckingStatus;
  }
  static SeasonReport Report(const std::string& code, std::int64_t ms, std::int64_t rank = 0, std::int64_t total = 0,
                             std::int32_t curAP = 0, std::int32_t maxAP = 0) {
    // The values fill SeasonReport by position, so their order must follow its fields: code, time
    // left in ms, last rank, last total, current energy, maximum energy.
    return {code, ms, rank, total, curAP, maxAP};
  }
};

TEST_F(SeasonDelivery, AFirstReportOpensTheSeasonAndTheSameCodeOnlyRenewsItsTime) {
  SeasonSource::Deliver(SeasonKind::PvP, Report("PVP_1", 60000, 0, 0, 4, 5));
  EXPECT_EQ(sys().pvpAp.typeAP, 101);
  EXPECT_EQ(sys().pvpAp.curAP, 4);
  // Spends one, from 4 to 3. The next report claims 5 of 5, so a delivery that overwrote the pool
  // would be seen.
  sys().pvpAp.DecreaseAP(1);
  EXPECT_TRUE(PvPManager::isActive());
  EXPECT_EQ(PvPManager::status, PvPManager::PvPStatus::Active);
  EXPECT_EQ(sys().userData.pvpEventCode, "PVP_1");
  sys().userData.curTierRanking_PvP = 3;
  SeasonSource::Deliver(SeasonKind::PvP, Report("PVP_1", 20000, 5, 100, 5, 5));
  // Reports carry milliseconds and the manager keeps seconds: 20000 becomes 20.
  EXPECT_EQ(PvPManager::lRemainingTime, 20);
  EXPECT_EQ(sys().pvpAp.curAP, 3) << "the run keeps what it spent";
  EXPECT_EQ(sys().userData.curTierRanking_PvP, 3);
  EXPECT_EQ(PvPManager::lastEventRank, 0) << "the running season's code brings no ended season's place";
  PvPManager::status = PvPManager::PvPStatus::End;  // as the map marks a season whose time ran out
  // Status and time are both put in the ended state, so that the next report has to bring back
  // both.
  PvPManager::UpdatePvPTime(0, "PVP_1");
  SeasonSource::Deliver(SeasonKind::PvP, Report("PVP_1", 30000));
  EXPECT_EQ(PvPManager::status, PvPManager::PvPStatus::Active) << "more time after the end opens it again";
  EXPECT_EQ(PvPManager::lRemainingTime, 30);

  // World ops is delivered after PvP has been opened, and its checks read its own manager, pool
  // and stored code.
  SeasonSource::Deliver(SeasonKind::WorldOps, Report("WOPS_1", 90000));
  EXPECT_TRUE(WorldOpsManager::isActive());
  EXPECT_LT(sys().worldOpsAp.typeAP, 0) << "no energy in the report: the pool stays unset";
  EXPECT_EQ(sys().userData.worldOpsEventCode, "WOPS_1");
}

TEST_F(SeasonDelivery, ANewSeasonResetsTheLadderAndBringsTheEndedSeasonsPlace) {
  // The stored code and tier are those of an earlier season. Deliver tells a new season from a
  // renewal by comparing codes, so these must be set before the report.
  sys().userData.pvpEventCode = "PVP_1";
  sys().userData.curTierRanking_PvP = 4;
  // "PVP_2" differs from the stored "PVP_1": the id after '_' becomes curPvPId 2, the tier falls
  // from 4 to 0, and place 7 of 300 is kept as the ended season's result.
  SeasonSource::Deliver(SeasonKind::PvP, Report("PVP_2", 60000, 7, 300));
  EXPECT_TRUE(PvPManager::isActive());
  EXPECT_EQ(PvPManager::curPvPId, 2);
  EXPECT_EQ(sys().userData.curTierRanking_PvP, 0);
  EXPECT_EQ(PvPManager::lastEventRank, 7);
  EXPECT_EQ(PvPManager::lastTotalRank, 300);
  EXPECT_EQ(sys().userData.pvpEventCode, "PVP_1") << "the claim stores the new code";

  sys().userData.worldOpsEventCode = "";
  SeasonSource::Deliver(SeasonKind::WorldOps, Report("WOPS_1", 60000, 7, 300));
  EXPECT_EQ(WorldOpsManager::lastEventRank, 0) << "a player with no earlier season has no place to claim";
}

TEST_F(SeasonDelivery, ABadReplyLeavesAnUnansweredSeasonOfflineAndARunningOneAsItWas) {
  // Captures from before the first refusal, since the error counts below are running totals.
  hm::test::LogCapture log;
  // The last argument says whether the fault is the server's: true is counted as an error, while
  // the world-ops call below passes false and the count stays at 1. Either way an unanswered
  // season goes offline.
  SeasonSource::Refuse(SeasonKind::PvP, "the reply does not decode", true);
  EXPECT_EQ(PvPManager::status, PvPManager::PvPStatus::Offline);
  EXPECT_FALSE(PvPManager::isActive());
  EXPECT_EQ(log.Errors(), 1);
  SeasonSource::Refuse(SeasonKind::WorldOps, "no answer (901)", false);
  EXPECT_EQ(WorldOpsManager::status, WorldOpsManager::WorldOpsStatus::Offline);
  EXPECT_EQ(log.Errors(), 1) << "no answer is a warning, not the server's error";

  // Offline is not final: a sound report opens the season, and the refusal that follows then
  // leaves it active.
  SeasonSource::Deliver(SeasonKind::PvP, Report("PVP_1", 60000));
  SeasonSource::Refuse(SeasonKind::PvP, "the reply is not a success", true);
  EXPECT_EQ(PvPManager::status, PvPManager::PvPStatus::Active);
  EXPECT_TRUE(PvPManager::isActive());
}

}  // namespace
}  // namespace VIrizuzu::test
