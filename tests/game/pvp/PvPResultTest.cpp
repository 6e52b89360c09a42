// The PvP result: experience by the final place with level-ups, medals credited once, the video's
// double only before they are.
#include <gtest/gtest.h>

#include "engine/core/Harness.h"
#include "engine/core/SceneObject.h"
#include "engine/net/Reachability.h"
#include "engine/render/RenderModule.h"
#include "engine/tween/PropertyTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/uidraw/UIDraw.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdsManager.h"
#include "game/battle/Gameplay.h"
#include "game/config/LevelTables.h"
#include "game/config/registry/ConfigManager.h"
#include "game/framework/util/HUtilTime.h"
#include "game/pvp/BattlePlayer.h"
#include "game/pvp/PvPScreens.h"
#include "game/pvp/RankIconControl.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"
#include "support/LogCapture.h"
#include "support/SourceContent.h"
#include "tests/game/ads/FakeAdNetwork.h"

namespace VIrizuzu {
namespace {

// Checks the payout of a finished match in two layers: the reward arithmetic over two small tables
// put into the config registry, then the same arithmetic behind the drawn screen with a scripted
// ad network. Showing the result grants experience, works out the medal total and either credits
// it at once or, when a video is on offer, holds it back. A watched video doubles the held total
// and closing pays whatever is still unpaid. The registry outlives a test, so tear-down takes the
// tables out again.
class PvPResult : public testing::Test {
 protected:
  void SetUp() override {
    auto& registry = ConfigManager::instance();
    auto ranks = std::make_shared<ConfigPvPRankReward>();
    ranks->LoadFromString("rank\texp\treward\n1\t300\t50\n2\t0\t20\n");
    auto levels = std::make_shared<ConfigLevelPvP>();
    // The rows cover both edges of levelling: from level 1 a gain of 300 leaves 200 at level 2 and
    // 50 at level 3, and level 3 needs 0, so the climb stops there although a row 4 exists.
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
  // No frame is stepped before Show, so the player's start has not yet run to clear this score.
  player_->Score = 120;
  auto* screen = harness_.Create("Result")->AddComponent<PVPResultUI>();
  screen->Show();
  EXPECT_EQ(sys_->level_pvp(), 3) << "300 experience crosses 100 and 150";
  EXPECT_EQ(sys_->XP_pvp(), 50);
  EXPECT_FLOAT_EQ(screen->battleReward.levelBar, 1.0f) << "a row needing no experience shows full";
  // Only the reward of the level reached is paid, 60 for level 3, without the 40 of level 2 passed
  // on the way: 120 + 60 + 50 = 230.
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
  // The reward is driven without the screen, so nothing ranks the player again and place 9 stands;
  // through Show a lone player is placed first and the missing row would not be met.
  reward.ShowReward(*player_);
  EXPECT_TRUE(log.Contains("no rank-reward row for place 9"));
  EXPECT_EQ(reward.rrExp, 0);
  // With no experience gained the level stays 1, whose reward is 30: 7 + 30 = 37. Doubling covers
  // score and level reward alike, giving 74.
  EXPECT_EQ(reward.totalScore, 7 + 30);
  reward.DoubleReward();
  EXPECT_EQ(reward.totalScore, 74);
}

// The drawn result screen over a scripted ad network; the watched video reaches the screen
// through the ad rules' reward targets, as in the game.
class PvPResultVideo : public PvPResult {
 protected:
  void SetUp() override {
    hm::RegisterRenderModule();
    hm::RegisterUiDrawModule();
    RegisterPvPScreenComponents();
    RegisterRankIconComponents();
    hm::RegisterTweenComponents();
    hm::Reachability::SetOverride(hm::NetworkReachability::ViaLocalNetwork);
    PvPResult::SetUp();
    sys_->SetNetworkAvailable(true);
    sys_->userData.level_pvp = 1;
    sys_->userData.XP_pvp = 0;
    // This place does not last until the payout: the screen places the lone player first, so the
    // place reward is the 50 of row 1 and not the 20 of row 2.
    player_->rank = 2;
    player_->Score = 100;
    // These counters are static and would otherwise carry their values over from an earlier test
    // in the same process.
    AdsManager::indexDoubleReward = AdsManager::maxAdThisSession = 0;
    gui_ = harness_.Create("Gui")->AddComponent<GuiManager>();
  }
  void TearDown() override {
    PvPResult::TearDown();
    hm::Reachability::SetOverride(std::nullopt);
  }
  // The ad host as the game makes it: the link (started with `key`) and the rules.
  void Ads(const std::string& key, bool filled) {
    hm::SceneObject* host = harness_.Create("[Ads]");
    // Key, fill and outcome are all set before the frame is stepped, since the host's components
    // start in that frame and must find them.
    host->AddComponent<AdManager>()->appKey = key;
    host->AddComponent<AdsManager>();
    net_.hasRewarded = filled;
    net_.onShow = test::FakeAdNetwork::OnShow::Reward;
    harness_.Step();
  }
  PVPResultUI& Screen() {
    PVPResultUI* screen = PvPScreens::Result();
    EXPECT_TRUE(screen && screen->goBtnVideo) << "the drawn template";
    return *screen;
  }
  bool ButtonShown(PVPResultUI& s) { return s.goBtnVideo && s.goBtnVideo->activeSelf(); }

  hm::test::SourceContent content_;
  test::FakeAdNetworkScope scope_;
  test::FakeAdNetwork& net_ = *scope_.network;
  GuiManager* gui_ = nullptr;
};

TEST_F(PvPResultVideo, WithoutAKeyOrAFillTheButtonHidesAndTheMedalsComeAtOnce) {
  struct Case { const char* key; bool filled; };
  // Each case fails one condition alone: no key with a video ready, then a key with no video
  // ready.
  for (const Case c : {Case{"", true}, Case{"app-key", false}}) {
    SCOPED_TRACE(c.key);
    Ads(c.key, c.filled);
    PVPResultUI& screen = Screen();
    // Read before Show, which credits at once when there is no video. The second round starts from
    // the level the first one reached, so the expected total is taken from the screen.
    const int32_t medals = sys_->pvpMedal();
    screen.Show();
    EXPECT_FALSE(ButtonShown(screen));
    EXPECT_TRUE(screen.isSaveResource);
    EXPECT_EQ(sys_->pvpMedal(), medals + screen.battleReward.totalScore);
    harness_.world().Destroy(harness_.Find("[Ads]"));
    harness_.Step();
  }
}

TEST_F(PvPResultVideo, AWatchedVideoDoublesTheMedalsOnceAndHidesTheButton) {
  Ads("app-key", true);
  PVPResultUI& screen = Screen();
  const int32_t medals = sys_->pvpMedal();
  screen.Show();
  const int32_t total = screen.battleReward.totalScore;
  // The frame stepped in Ads lets the player's start clear the score, so the total is 0 + 60 + 50
  // = 110; passing 100 takes both the level and the place reward.
  ASSERT_GT(total, 100);
  ASSERT_TRUE(ButtonShown(screen));
  EXPECT_EQ(sys_->pvpMedal(), medals) << "the medals wait for the video or the close";
  EXPECT_EQ(screen.lbx2Cash->text().rfind("x2 ", 0), 0u);
  screen.OnClickShowVideoAds();
  harness_.Step();
  EXPECT_EQ(net_.rewardedShows, 1);
  EXPECT_FALSE(ButtonShown(screen));
  EXPECT_EQ(screen.battleReward.totalScore, 2 * total);
  harness_.Step(60);
  ASSERT_TRUE(screen.battleReward.lbTotal);
  EXPECT_EQ(screen.battleReward.lbTotal->text(), HUtil::GetStringFormatNum(2 * total)) << "counted up to the new total";
  // A stray second reward and a second click double nothing more.
  screen.DoubleReward();
  screen.OnClickShowVideoAds();
  EXPECT_EQ(net_.rewardedShows, 1);
  // The first Close pays the held medals, 2 * 110 = 220, and the second finds them already paid.
  screen.Close();
  screen.Close();
  EXPECT_EQ(sys_->pvpMedal(), medals + 2 * total);
}

// The only player places first at level 1: score 100; 300 experience reaches level 3 (reward 60,
// the top row: no experience needed, 50 kept); place reward 50.
TEST_F(PvPResultVideo, TheRewardsCountUpOneAfterAnotherAndTheButtonComesLast) {
  Ads("", false);
  player_->Score = 100;  // the battle player's start cleared it
  PVPResultUI& screen = Screen();
  screen.Show();
  PVPBattleReward& r = screen.battleReward;
  ASSERT_TRUE(r.lbScore && r.lbLevelReward && r.lbRankReward && r.lbTotal && r.btnNext && r.curLevelIcon);
  // 45 frames fall inside the sequence: the score has finished, the level reward is running and
  // the place reward waits its turn. Changing the durations or the gaps moves this point.
  harness_.Step(45);
  EXPECT_EQ(r.lbScore->text(), "100");
  EXPECT_NE(r.lbLevelReward->text(), "60") << "still counting";
  EXPECT_EQ(r.lbRankReward->text(), "0") << "not yet started";
  EXPECT_FALSE(r.btnNext->activeSelf());
  harness_.Step(90);
  EXPECT_EQ(r.lbLevelReward->text(), "60");
  EXPECT_EQ(r.lbRankReward->text(), "50");
  EXPECT_EQ(r.lbTotal->text(), "210");
  EXPECT_TRUE(r.btnNext->activeSelf()) << "the way on, once the counting is done";
  EXPECT_EQ(r.curLevelIcon->level, 3);
  EXPECT_EQ(r.nextLevelIcon->level, 4);
  EXPECT_EQ(r.lbLevelBar->text(), "50 / 0");
  screen.Close();
  EXPECT_TRUE(GuiManager::Existing()->autoShowQ) << "the map opens its queued pop-ups";
}

// From level 1 with no experience the developer row adds 120 (level 2 with 20 of 150) and a level
// (3, whose row needs none), redrawing the badges and the bar; the payout stays as it was.
TEST_F(PvPResultVideo, TheDeveloperRowShowsOnlyWithCheatsAndMovesTheLevelNotThePayout) {
  Ads("", false);
  PVPResultUI& screen = Screen();
  screen.Show();
  ASSERT_TRUE(screen.cheatObj && screen.rankPoint && screen.battleReward.cheatExpInput &&
              screen.battleReward.cheatExpButton);
  EXPECT_FALSE(screen.cheatObj->activeSelf()) << "a player's build shows no developer row";
  screen.Close();
  sys_->isUseCheat = true;
  screen.Show();
  harness_.Step();
  ASSERT_TRUE(screen.cheatObj->activeSelf());
  // Show has granted experience, so the level is put back by hand. The total and the balance are
  // read after the credit, to prove that the cheats below touch neither.
  sys_->userData.level_pvp = 1;
  sys_->userData.XP_pvp = 0;
  const int32_t total = screen.battleReward.totalScore;
  const int32_t medals = sys_->pvpMedal();
  screen.Cheat_IncPoint_OnClick();
  screen.Cheat_IncPoint_OnClick();
  screen.Cheat_DesPoint_OnClick();
  EXPECT_EQ(screen.rankPoint->text(), "1");
  hm::UIInput& input = *screen.battleReward.cheatExpInput;
  const hm::UIButton& add = *screen.battleReward.cheatExpButton;
  // Only a whole positive number enables the button; digits with a trailing letter are refused as
  // well.
  for (const char* typed : {"", "abc", "0", "-5", "12x"}) {
    input.SetValue(typed);
    EXPECT_FALSE(add.isEnabled()) << "'" << typed << "'";
  }
  input.SetValue("120");
  EXPECT_TRUE(add.isEnabled());
  screen.Cheat_UpExp_OnClick();
  PVPBattleReward& r = screen.battleReward;
  EXPECT_EQ(sys_->level_pvp(), 2);
  EXPECT_EQ(r.curLevelIcon->level, 2);
  EXPECT_EQ(r.lbLevelBar->text(), "20 / 150");
  screen.Cheat_UpRank_OnClick();
  EXPECT_EQ(r.nextLevelIcon->level, 4);
  // Raising the level keeps the 20 experience; only the need changes, from 150 to the 0 of row 3.
  EXPECT_EQ(r.lbLevelBar->text(), "20 / 0");
  EXPECT_EQ(r.totalScore, total);
  screen.Close();
  EXPECT_EQ(sys_->pvpMedal(), medals) << "paid at the second Show already, once";
  screen.Show();
  EXPECT_EQ(screen.rankPoint->text(), "0") << "each result starts the count again";
}

TEST_F(PvPResultVideo, OfflineTheVideoIsNotShownAndCloseStillPaysOnce) {
  Ads("app-key", true);
  PVPResultUI& screen = Screen();
  const int32_t medals = sys_->pvpMedal();
  screen.Show();
  const int32_t total = screen.battleReward.totalScore;
  // The network goes after Show, so the button was already offered and the click has to check the
  // connection for itself.
  hm::Reachability::SetOverride(hm::NetworkReachability::NotReachable);
  screen.OnClickShowVideoAds();
  EXPECT_EQ(net_.rewardedShows, 0);
  EXPECT_TRUE(ButtonShown(screen));
  // No reward came, so the undoubled total is still held and Close is what pays it.
  screen.Close();
  EXPECT_EQ(sys_->pvpMedal(), medals + total);
}

}  // namespace
}  // namespace VIrizuzu
