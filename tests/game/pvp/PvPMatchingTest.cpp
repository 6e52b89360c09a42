// The opponent matching on the game clock: ten bots revealed one by one, the countdown, the start,
// and the network dropping during the reveal.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Harness.h"
#include "engine/core/Random.h"
#include "engine/net/Reachability.h"
#include "game/map/RegionMapNeighbours.h"
#include "game/pvp/PvPMatching.h"
#include "game/shell/HSystem.h"
#include "game/startup/Wiring.h"
#include "support/LogCapture.h"
#include "support/SourceContent.h"

namespace VIrizuzu {
namespace {

using State = PVPMatchingPlayer::State;
constexpr float kDt = 1.0f / 60.0f;

class PvPMatchingTest : public testing::Test {
 protected:
  PvPMatchingTest() {
    hm::Reachability::SetOverride(hm::NetworkReachability::ViaLocalNetwork);
    hm::Random::Engine().InitState(7);
    HSystem* sys = harness.Create("System")->AddComponent<HSystem>();
    WireLowerFloors(*sys);  // the bots' guns are found among the built-in models through it
  }
  ~PvPMatchingTest() override { hm::Reachability::SetOverride(std::nullopt); }

  // Frames until the state leaves `state`; the seconds they took.
  float RunWhile(PVPMatchingPlayer& m, State state, int limit = 2000) {
    int frames = 0;
    while (m.stateMatching == state && frames < limit) {
      harness.Step(1, kDt);
      ++frames;
    }
    return static_cast<float>(frames) * kDt;
  }

  hm::test::SourceContent content_;
  hm::Harness harness;
};

TEST_F(PvPMatchingTest, TenBotsAreRevealedThenTheCountdownReadsThreeTwoOne) {
  hm::test::LogCapture log;
  RegionMapNeighbours::Current().MatchingPlayer();  // the region map's road into the matching
  PVPMatchingPlayer* m = harness.FindOne<PVPMatchingPlayer>();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->stateMatching, State::MATCHINGPLAYER);
  EXPECT_TRUE(m->iconWaiting);
  const float reveal = RunWhile(*m, State::MATCHINGPLAYER);
  EXPECT_GE(reveal, 7.0f);
  EXPECT_LE(reveal, 10.3f);
  ASSERT_EQ(m->playerInfo.size(), 10u);
  std::set<std::string> names;
  for (std::size_t i = 0; i < m->playerInfo.size(); ++i) {
    EXPECT_TRUE(m->playerInfo[i].shown);
    EXPECT_FLOAT_EQ(m->playerInfo[i].y, -35.0f * static_cast<float>(i) - 30.0f);
    EXPECT_FALSE(m->playerInfo[i].flag.empty());
    names.insert(m->playerInfo[i].namePlayer);
  }
  EXPECT_EQ(names.size(), 10u);

  RunWhile(*m, State::DOWNLOADGUN);
  EXPECT_FALSE(m->iconWaiting);
  std::vector<std::string> shown;
  while (m->stateMatching == State::WAITSTARTBATTLE) {
    harness.Step(1, kDt);
    const std::string tail = m->lbTimeCountDown.substr(m->lbTimeCountDown.rfind(' ') + 1);
    if (shown.empty() || shown.back() != tail) shown.push_back(tail);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1"}));
  harness.Step(1, kDt);
  EXPECT_EQ(m->stateMatching, State::NONE);
  EXPECT_TRUE(log.Contains("without a region map")) << "the battle starts from the region map";
}

TEST_F(PvPMatchingTest, LosingTheNetworkStopsAfterTheCurrentRow) {
  RegionMapNeighbours::Current().MatchingPlayer();
  PVPMatchingPlayer* m = harness.FindOne<PVPMatchingPlayer>();
  ASSERT_NE(m, nullptr);
  harness.Step(120, kDt);
  const int32_t before = m->playerCount;
  hm::Reachability::SetOverride(hm::NetworkReachability::NotReachable);
  RunWhile(*m, State::MATCHINGPLAYER);
  EXPECT_EQ(m->stateMatching, State::ERROR);
  EXPECT_EQ(m->playerCount, before + 1);
  harness.Step(1, kDt);
  EXPECT_EQ(m->stateMatching, State::NONE);

  m->Init();  // a second search starts over on the same rows
  EXPECT_EQ(m->playerCount, 0);
  for (const auto& row : m->playerInfo) EXPECT_FALSE(row.shown);
}

}  // namespace
}  // namespace VIrizuzu
