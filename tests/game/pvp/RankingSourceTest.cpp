// The game server's ranking replies: the lists read from a sound one, the replies refused (and the
// lists kept), and a delivered ranking building the mode's panel again.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "game/online/FBEncode.h"
#include "game/online/HttpClient.h"
#include "game/pvp/PvPManager.h"
#include "game/pvp/RankingPanels.h"
#include "game/pvp/RankingSource.h"
#include "support/LogCapture.h"
#include "support/SourceContent.h"
#include "tests/game/profile/ProfileFixture.h"

namespace VIrizuzu::test {
namespace {

using DataNetworkTransfer::HttpClient;
using Bytes = std::vector<std::uint8_t>;

struct Entry {
  std::string alias;
  std::int32_t score;
};

// A sound reply by default: a field of 500, the player 40th, two at the top, two round the player.
struct Fields {
  std::int32_t success = 1;
  std::int64_t total = 500;
  std::string alias = "Me_US";
  std::int64_t place = 39;  // from 0
  std::int32_t score = 400;
  // Places in the lists count from 1, unlike the player's own: a group starting at 39 holds places
  // 39 and 40, and the player's place 39 is also the 40th.
  std::int64_t topFirst = 1, groupFirst = 39;
  std::vector<Entry> top = {{"Ann_DE", 900}, {"Bo_Ray_US", 850}};
  std::vector<Entry> group = {{"Cy_FR", 410}, {"Di_IN", 405}};
  std::int32_t topLength = -1;  // the list's stated length, when not its size
  bool withGroup = true;
};

// Encodes one list: key 0 is the stated length, 1 and 2 the first and last place, then aliases
// from 10, scores from 510 and loadouts from 1010. The ranges lie 500 keys apart, so entry 500
// would write its alias on key 510, the first score.
FBEncode List(std::int64_t first, const std::vector<Entry>& entries, std::int32_t length) {
  FBEncode list;
  list.addInt(0, length >= 0 ? length : static_cast<std::int32_t>(entries.size()));
  list.addLong(1, first);
  // With first 39 and two entries the last place is 39 + 2 - 1 = 40.
  list.addLong(2, first + static_cast<std::int64_t>(entries.size()) - 1);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const auto k = static_cast<std::int32_t>(i);
    list.addString(10 + k, entries[i].alias);
    list.addInt(510 + k, entries[i].score);
    list.addString(1010 + k, "4;2;Bramble:7;Thresher:5;11:1;12:2;13:3;14:4;15:5;16:6");
  }
  return list;
}

// Puts the player's own values at the top level and the lists under keys 9 and 10. The stated
// length can be overridden for the top list alone; the group list always states its real size.
Bytes Reply(const Fields& f) {
  FBEncode e;
  e.addInt(0, f.success);
  e.addLong(8, f.total);
  e.addString(2, f.alias);
  e.addLong(5, f.place);
  e.addInt(4, f.score);
  e.addFBEncode(9, List(f.topFirst, f.top, f.topLength));
  if (f.withGroup) e.addFBEncode(10, List(f.groupFirst, f.group, -1));
  return e.toByteArray();
}

TEST(RankingReply, ASoundReplyFillsTheListsWithPlacesAndLoadouts) {
  std::string error;
  // Empty braces give the default Fields, the sound reply that the assertions below are worked out
  // from.
  const auto lists = RankingSource::Read(HttpClient::kAnswered, Reply({}), error);
  ASSERT_TRUE(lists) << error;
  EXPECT_EQ(lists->totalUser, 500);
  EXPECT_EQ(lists->user.PlayerName, "Me");
  EXPECT_EQ(lists->user.CountryCode, "US");
  EXPECT_EQ(lists->user.Rank, 40) << "the player's own place counts from 0";
  ASSERT_EQ(lists->top.size(), 2u);
  EXPECT_EQ(lists->top[1].PlayerName, "Bo_Ray") << "a name keeps its own '_'";
  EXPECT_EQ(lists->top[1].Rank, 2);
  EXPECT_EQ(lists->top[1].Point, 850);
  ASSERT_EQ(lists->group.size(), 2u);
  EXPECT_EQ(lists->group[0].Rank, 39);
  EXPECT_FALSE(lists->group[0].pvpData.empty()) << "a ranked player can become an opponent";
}

TEST(RankingReply, BadRepliesAreRefused) {
  struct Case {
    const char* name;
    std::function<void(Fields&)> spoil;
    std::int32_t code = HttpClient::kAnswered;
  };
  // Each entry changes one thing in a sound reply, so a refusal can only come from that change. A
  // place of 500 counted from 0 would be 501st in a field of 500, and a group starting at 500
  // would put its second entry at 501.
  const Case cases[] = {
      {"no answer", [](Fields&) {}, HttpClient::kFailed},
      {"not a success", [](Fields& f) { f.success = 0; }},
      {"no field", [](Fields& f) { f.total = 0; }},
      {"the player beyond the field", [](Fields& f) { f.place = 500; }},
      {"the player without a country", [](Fields& f) { f.alias = "Me"; }},
      {"a negative score", [](Fields& f) { f.score = -1; }},
      {"no group list", [](Fields& f) { f.withGroup = false; }},
      {"a list longer than it holds", [](Fields& f) { f.topLength = 3; }},
      {"a list too long to be one", [](Fields& f) { f.topLength = 501; }},
      {"places beyond the field", [](Fields& f) { f.groupFirst = 500; }},
      {"place 0 in a list", [](Fields& f) { f.topFirst = 0; }},
      {"a control byte in a name", [](Fields& f) { f.top[0].alias = "A\nn_DE"; }},
  };
  for (const Case& c : cases) {
    Fields f;
    c.spoil(f);
    std::string error;
    EXPECT_FALSE(RankingSource::Read(c.code, Reply(f), error)) << c.name;
    // A refusal has to give its reason too, and error starts empty for each case, so an earlier
    // message cannot pass for this one.
    EXPECT_FALSE(error.empty()) << c.name;
  }
  std::string error;
  EXPECT_FALSE(RankingSource::Read(HttpClient::kAnswered, {0xee, 0x01, 0xff, 0xff, 0xff, 0xff, 0x0f}, error));
}

class RankingDelivery : public ProfileFixture {
 protected:
  hm::test::SourceContent content_;
};

TEST_F(RankingDelivery, ADeliveredRankingBuildsTheModesPanelAgainWithItsEntries) {
  // The season is set up before the panel is built, so that Refresh has a running PvP season to
  // build from.
  PvPManager::GetInfoFromServer("pvp_1", 60000);
  auto* panel = harness.Create("Ranking")->AddComponent<GlobalRankingUI>();
  panel->regionMissionType = RegionMissionType::PvP;
  panel->RankingItemList = harness.Create("List", panel->transform());
  panel->UserRankItem = harness.Create("Own", panel->transform());
  panel->Refresh();
  ASSERT_TRUE(panel->InitSuccess);
  // The row count before any ranking arrives is the baseline. Measuring it keeps the test free of
  // the number of reward bands in the tables.
  const std::size_t bandsOnly = panel->rows.size();

  std::string error;
  auto lists = RankingSource::Read(HttpClient::kAnswered, Reply({}), error);
  ASSERT_TRUE(lists) << error;
  // The other mode's delivery comes first, while the panel still has its baseline count, so a
  // wrong rebuild would show at once.
  RankingSource::Deliver(SeasonKind::WorldOps, *lists);
  EXPECT_EQ(panel->rows.size(), bandsOnly) << "another mode's ranking leaves the panel alone";
  // The test does not call Refresh again; the delivery itself rebuilds the open panel, adding 2
  // top rows and 2 group rows.
  RankingSource::Deliver(SeasonKind::PvP, *lists);
  EXPECT_TRUE(panel->InitSuccess);
  EXPECT_EQ(panel->rows.size(), bandsOnly + 4) << "the two first places and the two round the player";
  EXPECT_EQ(sys().pvpManager().globalRanking.user.Rank, 40);
}

}  // namespace
}  // namespace VIrizuzu::test
