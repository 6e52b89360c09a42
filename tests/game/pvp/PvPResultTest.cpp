// The PvP result: experience by the final place with level-ups, medals credited once, the video's
// double only before they are.
#include <gtest/gtest.h>

#include "engine/core/Harness.h"
#include "engine/core/SceneObject.h"
#include "game/battle/Gameplay.h"
#include "game/config/LevelTables.h"
#include "game/framework/registry/ConfigManager.h"
#include "game/pvp/BattlePlayer.h"
#include "game/pvp/PvPScreens.h"
#include "game/shell/HSystem.h"
#include "support/LogCapture.h"

namespace VIrizuzu {
namespace {

class PvPResult : public testing::Test {
 protected:
  void SetUp() override {
    auto& registry = ConfigManager::instance();
    auto ranks = std::make_shared<ConfigPvPRankReward>();
    ranks->LoadFromString("rank\texp\treward\n1\t300\t50\n2\t0\t20\n");
    auto levels = std::make_shared<ConfigLevelPvP>();
    levels->LoadFromString("level\texp\tlevelReward\n1\t100\t30\n2\t150\t40\n3\t0\t60\n4\t500\t70\n");
    registry.gameConfigs["configpvprankreward"] = ranks;
    registry.gameConfigs["configlevelpvp"] = levels;
    sys_ = harness_.Create("System")->AddComponent<HSystem>();
    player_ = harness_.Create("You")->AddComponent<BattlePlayer>();
    harness_.Create("Gameplay")->AddComponent<Gameplay>()->AddPvpPlayer(player_->sceneObject());
  }
  void TearDown() override {
    for (const char* key : {"configpvprankreward", "configlevelpvp"}) ConfigManager::instance().gameConfigs.erase(key);
  }

  hm::Harness harness_;
  HSystem* sys_ = nullptr;
  BattlePlayer* player_ = nullptr;
};

TEST_F(PvPResult, FirstPlaceLevelsUpTwiceAndPaysTheMedalsOnce) {
  sys_->userData.level_pvp = 1;
  sys_->userData.XP_pvp = 0;
  const int32_t medals = sys_->pvpMedal();
  player_->rank = 1;
  player_->Score = 120;
  auto* screen = harness_.Create("Result")->AddComponent<PVPResultUI>();
  screen->Show();
  EXPECT_EQ(sys_->level_pvp(), 3) << "300 experience crosses 100 and 150";
  EXPECT_EQ(sys_->XP_pvp(), 50);
  EXPECT_FLOAT_EQ(screen->battleReward.levelBar, 1.0f) << "a row needing no experience shows full";
  EXPECT_EQ(screen->battleReward.totalScore, 120 + 60 + 50);
  EXPECT_EQ(sys_->pvpMedal(), medals + 230) << "credited at once: no video is offered";
  screen->DoubleReward();
  screen->Close();
  EXPECT_EQ(sys_->pvpMedal(), medals + 230) << "nothing more, not doubled after the credit";
}

TEST_F(PvPResult, APlaceWithoutARowPaysOnlyTheScoreAndLevel) {
  sys_->userData.level_pvp = 1;
  sys_->userData.XP_pvp = 0;
  player_->rank = 9;
  player_->Score = 7;
  hm::test::LogCapture log;
  PVPBattleReward reward;
  reward.ShowReward(*player_);
  EXPECT_TRUE(log.Contains("no rank-reward row for place 9"));
  EXPECT_EQ(reward.rrExp, 0);
  EXPECT_EQ(reward.totalScore, 7 + 30);
  reward.DoubleReward();
  EXPECT_EQ(reward.totalScore, 74);
}

}  // namespace
}  // namespace VIrizuzu
