// What a battle's result pays, and that it is in the store before the player can leave.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "ResultFixture.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdsManager.h"
#include "game/battle/dialogs/ReviveUI.h"
#include "tests/game/ads/FakeAdNetwork.h"
#include "tests/game/shell/ScreenFixture.h"
#include "game/battle/result/BattlePayout.h"
#include "game/battle/dialogs/BattleDialogSeam.h"
#include "game/map/entry/EntryRegionServices.h"
#include "game/battle/result/ExtraRewardUI.h"
#include "game/startup/PlayerDialogSeam.h"
#include "game/config/ConfigRewards.h"
#include "engine/ui/Label.h"
#include "game/battle/hud/WavePanels.h"
#include "game/battle/result/ResultView.h"
#include "game/battle/BattleScene.h"
#include "game/battle/trials/TargetObject.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TweenTextMatrix.h"
#include "engine/core/Transform.h"
#include "engine/core/SceneObject.h"

namespace VIrizuzu::test {
namespace {

using K = eTypeLuckyGift;

TEST(Payout, SharesAndDoublingStayInRange) {
  struct Case { int32_t number; int32_t share; };
  for (const Case c : {Case{7, 2}, Case{10, 3}, Case{99, 29}, Case{0, 0}, Case{1, 0}}) {
    EXPECT_EQ(BattlePayout::LossShare(c.number, 30.0f), c.share) << c.number;
  }
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  EXPECT_EQ(BattlePayout::BaseCash(100, true), 200);
  EXPECT_EQ(BattlePayout::BaseCash(100, false), 100);
  EXPECT_EQ(BattlePayout::BaseCash(kMax / 2 + 1, true), kMax);
  PayoutLines lines;
  BattlePayout::Merge(lines, K::GameMoney, 0, kMax);
  BattlePayout::Merge(lines, K::GameMoney, 0, 5);
  EXPECT_EQ(lines.front().number, kMax);
}

class PayoutFlowTest : public ResultFixture {};

TEST(PayoutFlow, EachCaseCreditsOnceAndIsStoredBeforeTheRowsShow) {
  struct Case {
    const char* name;
    bool win;
    bool doubleGold;
    int collectedCash;  // dropped in battle: in the item drops and the total reward
    int exp;
    std::string lucky;
    int cash, gold, xp;  // balances after the settlement
  };
  const Case cases[] = {
      {"win", true, false, 0, 0, "", 1100, 55, 0},
      {"win with double gold", true, true, 0, 0, "", 1200, 55, 0},
      {"win with drops and lucky cash", true, false, 7, 0, "1\t0\t0\t500\t100\n", 1607, 55, 0},
      {"lucky gold adds to the gold line", true, false, 0, 0, "1\t1\t0\t3\t100\n", 1100, 58, 0},
      {"lucky kind not paid adds nothing", true, false, 0, 0, "1\t10\t0\t40\t100\n", 1100, 55, 0},
      {"loss pays no base, 30 % of cash, exp in full", false, true, 7, 7, "", 1002, 50, 7},
      {"loss share after a lucky gift", false, false, 8, 0, "1\t0\t0\t2\t100\n", 1003, 50, 0},
      {"loss of 99 collected", false, false, 99, 0, "", 1029, 50, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Battle fresh;  // a new battle and profile per case
    fresh.Lucky(c.lucky);
    fresh.sys().curBoostItemUsed[static_cast<std::size_t>(BoostItems::DoubleGold)] = c.doubleGold;
    auto dropped = Line(K::GameMoney, 0, c.collectedCash);
    if (c.collectedCash > 0) {
      fresh.gameplay->AddItemDrop(dropped);
      fresh.gameplay->AddTotalReward(dropped);
    }
    if (c.exp > 0) fresh.gameplay->AddTotalReward(Line(K::EXP, 0, c.exp));
    const int32_t xpBefore = fresh.sys().XP();

    ControlResult& result = fresh.EndAndSettle(c.win);
    EXPECT_FALSE(result.totalRowShown);  // paid and stored before anything shows
    EXPECT_EQ(fresh.sys().gameMoney(), c.cash);
    EXPECT_EQ(fresh.sys().payMoney(), c.gold);
    EXPECT_EQ(fresh.sys().XP() - xpBefore, c.xp);
    EXPECT_EQ(fresh.Saved("gameMoney"), std::to_string(c.cash));
    EXPECT_EQ(fresh.Saved("payMoney"), std::to_string(c.gold));
    // The battle's own line is not changed by the lucky gift or the doubling.
    EXPECT_EQ(dropped->number, c.collectedCash);

    // The rows and the close pay nothing more.
    fresh.harness.Step(300);
    result.Close();
    fresh.harness.Step(2);
    EXPECT_EQ(fresh.sys().gameMoney(), c.cash);
    EXPECT_EQ(fresh.sys().payMoney(), c.gold);
  }
}

TEST_F(PayoutFlowTest, LuckyRowsOfTheTableAreNotChanged) {
  const auto table = UseTableText<ConfigLuckyMissionGift>("configluckymissiongift",
                                                          "ID\tType\tvalue\tnumber\tpercent\n1\t0\t0\t500\t100\n");
  EndAndSettle(true);
  EXPECT_EQ(table->records().front()->number, 500);
  EXPECT_EQ(sys().gameMoney(), 1600);
}

TEST_F(PayoutFlowTest, ALossWithDropsClosedBeforeItsTotalRowShowsKeepsTheCredit) {
  gameplay->AddItemDrop(Line(K::GameMoney, 0, 10));
  gameplay->AddTotalReward(Line(K::GameMoney, 0, 10));
  ControlResult& result = EndAndSettle(false);
  harness.Step(152);  // 2.6 s into the layout: the quit text shows, the total row not yet
  EXPECT_TRUE(result.itemDropRowShown);
  EXPECT_FALSE(result.totalRowShown);
  ASSERT_TRUE(result.quitTextShown);
  result.OnCloseClick();
  EXPECT_TRUE(result.isClosing);
  EXPECT_EQ(sys().gameNextState, GameState::GAME_STATE_LOADING_MAP);
  EXPECT_EQ(sys().gameMoney(), 1003);
  EXPECT_EQ(Saved("gameMoney"), "1003");
}

TEST_F(PayoutFlowTest, ATapBeforeTheQuitTextSkipsAndTheNextCloses) {
  ControlResult& result = EndAndSettle(true);
  harness.Step(60);
  ASSERT_FALSE(result.quitTextShown);
  result.OnCloseClick();
  EXPECT_FALSE(result.isClosing);
  harness.Step(2);
  EXPECT_TRUE(result.itemDropRowShown);
  EXPECT_TRUE(result.totalRowShown);
  EXPECT_TRUE(result.quitTextShown);

  result.OnCloseClick();  // within 0.5 s of the last tap: ignored
  EXPECT_FALSE(result.isClosing);
  harness.Step(40);
  const int32_t played = sys().userData.playBatleTime;
  result.OnCloseClick();
  EXPECT_TRUE(result.isClosing);
  EXPECT_EQ(sys().gameNextState, GameState::GAME_STATE_LOADING_MAP);
  EXPECT_EQ(result.lbBtnQuit, "Loading...");
  EXPECT_EQ(sys().userData.playBatleTime, played + 1);
  result.Close();
  EXPECT_EQ(sys().userData.playBatleTime, played + 1);
  EXPECT_EQ(sys().gameMoney(), 1100);
}

// Leaving the result frees the next battle's zombies after a failed paid revive and has the map
// show the quest popup.
TEST_F(PayoutFlowTest, ClosingUnfreezesTheNextBattleAndAsksForTheQuestPopup) {
  ControlResult& result = EndAndSettle(true);
  GuiManager* gui = GuiManager::Existing();
  if (!gui) gui = AddScreenManager(harness);
  gui->autoShowMonkeyEvent = false;
  ReviveUI::isNeedPauseZB = true;
  result.Close();
  EXPECT_FALSE(ReviveUI::isNeedPauseZB);
  EXPECT_TRUE(gui->autoShowQ);
}

TEST_F(PayoutFlowTest, WinWaitsTwoSecondsLossFive) {
  gameplay->Lose("test");
  ControlResult* result = ControlResult::Find();
  ASSERT_NE(result, nullptr);
  harness.Step(150);
  EXPECT_FALSE(result->settled);
  EXPECT_EQ(result->idShow, 0);
  harness.Step(160);
  EXPECT_TRUE(result->settled);
  EXPECT_EQ(result->idShow, 1);
  gameplay->Win("late");  // the battle is over: neither ends it again nor reopens the result
  harness.Step(200);
  EXPECT_EQ(result->idShow, 1);
}

TEST_F(PayoutFlowTest, ClosingSaturatesTheBattleCounter) {
  sys().userData.playBatleTime = std::numeric_limits<int32_t>::max();
  ControlResult& result = EndAndSettle(true);
  result.Close();
  EXPECT_EQ(sys().userData.playBatleTime, std::numeric_limits<int32_t>::max());
}

TEST_F(PayoutFlowTest, WithoutABattleConfigurationNothingIsPaidButThePlayerCanLeave) {
  gameplay->currBattle.reset();
  gameplay->AddTotalReward(Line(K::GameMoney, 0, 40));
  gameplay->Win("test");
  ControlResult* result = ControlResult::Find();
  ASSERT_NE(result, nullptr);
  harness.Step(130);
  EXPECT_TRUE(result->quitTextShown);
  EXPECT_EQ(sys().gameMoney(), 1000);
  harness.Step(40);
  result->OnCloseClick();
  EXPECT_TRUE(result->isClosing);
}

// The ad side as the result screen sees it: a video starts, and its end is reported later.
struct FakeAds : BattleDialogSeam {
  bool haveVideo = true;
  bool starts = true;
  int started = 0;
  std::function<void(bool)> done;
  bool HaveRewardedVideo(const char*) const override { return haveVideo; }
  bool ShowRewardedVideo(const char*, std::function<void(bool)> end) override {
    ++started;
    done = std::move(end);
    return starts;
  }
  void End(bool finished) const {
    if (done) done(finished);
  }
  bool IsDefault() const override { return false; }
};

class ExtraRewardFlow : public ResultFixture {
 protected:
  ExtraRewardFlow() {
    RegisterBattleComponents();  // the offer's template
    UseTableText<ConfigExtraReward>("configextrareward", "ShowPopup\tMultiphy\tTimeLeft\tNPCText\ntrue\t2\t30\tDouble?\n");
    sys().isNetworkAvailable_private = true;
    BattleDialogSeam::Install(&ads);
  }
  ~ExtraRewardFlow() override { BattleDialogSeam::Install(nullptr); }
  ExtraRewardUI* Offer() { return harness.world().FindObjectOfType<ExtraRewardUI>(true); }
  FakeAds ads;
};

TEST_F(ExtraRewardFlow, AWonBattleOffersItsCashAndGoldDoubledAfterTheTotalRow) {
  gameplay->AddTotalReward(Line(K::GameMoney, 0, 25));  // with the base 100: 125 cash, 5 gold
  ControlResult& result = EndAndSettle(true);
  harness.Step(140);  // 2.3 s into the layout
  EXPECT_FALSE(result.extraRewardOffered);
  EXPECT_FALSE(result.quitTextShown);
  harness.Step(20);
  ASSERT_TRUE(result.extraRewardOffered);
  ExtraRewardUI* offer = Offer();
  ASSERT_NE(offer, nullptr);
  EXPECT_TRUE(offer->sceneObject()->activeSelf());
  EXPECT_EQ(offer->CashReward->text(), "250");
  EXPECT_EQ(offer->GoldReward->text(), "10");
  harness.Step(30);
  EXPECT_TRUE(result.quitTextShown) << "the quit text half a second after the offer";
}

// One battle of a case table with the ad side and the extra-reward row in place.
struct AdBattle {
  AdBattle() {
    RegisterBattleComponents();
    fresh.UseTableText<ConfigExtraReward>("configextrareward", "ShowPopup\tMultiphy\tTimeLeft\tNPCText\ntrue\t2\t30\t-\n");
    fresh.sys().isNetworkAvailable_private = true;
    BattleDialogSeam::Install(&side);
  }
  ~AdBattle() { BattleDialogSeam::Install(nullptr); }
  Battle fresh;
  FakeAds side;
};

TEST(ExtraRewardCases, ALossOrAMissingVideoOffersNothing) {
  struct Case { const char* name; bool win; bool haveVideo; float quitAt; };
  for (const Case c : {Case{"loss", false, true, 2.5f}, Case{"no video", true, false, 3.5f}}) {
    SCOPED_TRACE(c.name);
    AdBattle b;
    Battle& fresh = b.fresh;
    b.side.haveVideo = c.haveVideo;
    ControlResult& result = fresh.EndAndSettle(c.win);
    fresh.harness.Step(static_cast<int>(c.quitAt * 60) - 10);
    EXPECT_FALSE(result.quitTextShown);
    fresh.harness.Step(15);
    EXPECT_TRUE(result.quitTextShown);
    fresh.harness.Step(120);
    EXPECT_FALSE(result.extraRewardOffered);
  }
}

TEST(ExtraRewardCases, TheVideoPaysOncePerFinishedViewThisScreenStarted) {
  struct Case {
    const char* name;
    bool clicked;
    std::vector<bool> ends;  // finished or not, in order
    int cash, gold;
  };
  const Case cases[] = {
      {"an end without a view started here", false, {true}, 1100, 55},
      {"view not finished", true, {false, true}, 1100, 55},
      {"view finished, reported twice", true, {true, true}, 1200, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AdBattle b;
    Battle& fresh = b.fresh;
    FakeAds& side = b.side;
    ControlResult& result = fresh.EndAndSettle(true);
    if (c.clicked) result.DoubleRewardClick();
    for (const bool finished : c.ends) side.End(finished);
    EXPECT_EQ(fresh.sys().gameMoney(), c.cash);
    EXPECT_EQ(fresh.sys().payMoney(), c.gold);
    EXPECT_EQ(fresh.Saved("gameMoney"), std::to_string(c.cash));
    // One more finished view pays when none has yet, and never a second helping.
    result.DoubleRewardClick();
    side.End(true);
    EXPECT_EQ(fresh.sys().gameMoney(), 1200);
    EXPECT_EQ(fresh.Saved("gameMoney"), "1200");
  }
}

TEST_F(ExtraRewardFlow, TheSecondHelpingShowsTheCashAndGoldLinesDoubled) {
  gameplay->AddTotalReward(Line(K::EXP, 0, 12));
  ControlResult& result = EndAndSettle(true);
  harness.Step(200);
  result.DoubleRewardClick();
  ads.End(true);
  EXPECT_EQ(sys().gameMoney(), 1200);
  harness.Step(40);
  ASSERT_TRUE(result.secondHelpingShown);
  for (const PayoutLine& line : result.totalRow) {
    const bool doubled = line.typeGift == K::GameMoney || line.typeGift == K::PayMoney;
    EXPECT_EQ(line.credited, doubled ? 2 * line.number : line.number) << static_cast<int>(line.typeGift);
  }
}

// The game's own seam has no ad service yet: no video is ready, so the offer never opens and the
// quit text comes at the no-video time.
TEST_F(ExtraRewardFlow, WithoutAnAdServiceNoOfferOpens) {
  PlayerDialogSeam::InstallForGame();
  ControlResult& result = EndAndSettle(true);
  harness.Step(260);
  EXPECT_FALSE(result.extraRewardOffered);
  EXPECT_EQ(Offer(), nullptr);
  EXPECT_TRUE(result.quitTextShown);
  EXPECT_EQ(sys().gameMoney(), 1100);
  EXPECT_EQ(sys().payMoney(), 55);
}

// The game's own seam hands the result's `done` down to the ad network: a watched video there pays
// the double reward, and is stored.
TEST_F(ExtraRewardFlow, AVideoWatchedThroughTheGamesSeamPaysTheDoubleReward) {
  FakeAdNetworkScope scope;
  FakeAdNetwork& net = *scope.network;
  net.hasRewarded = true;
  net.onShow = FakeAdNetwork::OnShow::Reward;
  harness.Create("[Ads]")->AddComponent<AdManager>()->appKey = "1a2b3c4d";
  harness.Create("[AdRules]")->AddComponent<AdsManager>()->Init();
  harness.Step();
  PlayerDialogSeam::InstallForGame();
  ControlResult& result = EndAndSettle(true);
  result.DoubleRewardClick();
  EXPECT_EQ(net.rewardedShows, 1);
  EXPECT_EQ(sys().gameMoney(), 1200);
  EXPECT_EQ(sys().payMoney(), 60);
  EXPECT_EQ(Saved("gameMoney"), "1200");
}

}  // namespace
}  // namespace VIrizuzu::test

namespace VIrizuzu::test {
namespace {

TEST(EndlessResult, BestsAdvanceAndAreStoredWithTheCredit) {
  struct Case {
    const char* name;
    int wave;
    bool first;
    int bestAfter, bonusAfter;
  };
  const Case cases[] = {
      {"wave 12 against 10", 12, false, 12, 12},
      {"wave 9 against 10", 9, false, 10, 10},
      {"wave 9, first endless battle", 9, true, 9, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Battle b;
    b.sys().missiontype = MissionType::Endless;
    b.sys().userData.CurrentEndlessWave = 10;
    b.sys().userData.CurrentBonusEndlessWave = 10;
    b.sys().userData.FirstTimeEndlessMission = c.first;
    ControlResult::zombieKilled = 33;
    b.gameplay->currWaveBattle = c.wave;
    b.gameplay->AddTotalReward(Line(eTypeLuckyGift::GameMoney, 0, 20));
    b.gameplay->AddWaveReward(Line(eTypeLuckyGift::Boost, 3, 1));
    ControlResult& result = b.EndAndSettle(false);
    EXPECT_EQ(result.lbMission, "MISSION ENDLESS");
    EXPECT_EQ(b.sys().userData.CurrentEndlessWave, c.bestAfter);
    EXPECT_EQ(b.sys().userData.CurrentBonusEndlessWave, c.bonusAfter);
    EXPECT_FALSE(b.sys().userData.FirstTimeEndlessMission);
    EXPECT_EQ(b.sys().missiontype, MissionType::Normal);
    EXPECT_EQ(b.sys().gameMoney(), 1006);  // no base reward; the collected cash at the loss share
    EXPECT_EQ(b.Saved("gameMoney"), "1006");
    ASSERT_EQ(result.waveBonusRow.size(), 1u);
    b.harness.Step(240);  // the quit text comes a second after the total row
    EXPECT_TRUE(result.waveBonusRowShown);
    EXPECT_TRUE(result.quitTextShown);
  }
  ControlResult::ResetScore();
}

// The map hears of each lasting boost line the wave-bonus row shows; the buttons follow the total row.
TEST(EndlessResult, TheWaveBonusRowTellsTheMapItsLastingBoostsAndTheButtonsFollow) {
  struct Map : EntryRegionServices {
    std::vector<int32_t> boosts;
    void AddEndlessBoostReward(int32_t kind) override { boosts.push_back(kind); }
  };
  for (const bool ar : {false, true}) {
    SCOPED_TRACE(ar ? "AR" : "endless");
    Map map;
    EntryRegionServices::Install(&map);
    Battle b;
    b.sys().missiontype = ar ? MissionType::AR : MissionType::Endless;
    b.gameplay->AddWaveReward(Line(K::Boost, 3, 2));
    b.gameplay->AddWaveReward(Line(K::Boost, 4, 1));
    b.gameplay->AddWaveReward(Line(K::Boost, 0, 1));  // a damage boost is not lasting
    b.gameplay->AddWaveReward(Line(K::GameMoney, 0, 40));
    ControlResult& result = b.EndAndSettle(false);
    b.harness.Step(100);  // 1.75 s into the layout
    EXPECT_TRUE(map.boosts.empty()) << "told when the row shows";
    b.harness.Step(30);
    EXPECT_EQ(map.boosts, (std::vector<int32_t>{static_cast<int32_t>(BoostItems::NeverReload),
                                                static_cast<int32_t>(BoostItems::NoLimitBullet)}));
    b.harness.Step(60);  // 3.25 s: buttons half a second after the total row at 2.5 s
    EXPECT_TRUE(result.shareButtonShown);
    EXPECT_EQ(result.leaderboardButtonShown, ar);
    EntryRegionServices::Install(nullptr);
  }
}

// The mission line names the mission the player chose: a map mission by its battle's number (its
// map mark's key is no number a player knows), a region mission by its number in the region.
TEST(MissionLine, EachKindNamesItsMissionAsThePlayerKnowsIt) {
  struct Case { MissionType kind; RegionMissionType region; int32_t regionNumber; int32_t battle; const char* line; };
  for (const Case c : {Case{MissionType::Normal, RegionMissionType::None, 0, 3, "Mission 3"},
                       Case{MissionType::RegionMission, RegionMissionType::Main, 7, 120, "Mission 7"},
                       Case{MissionType::RegionMission, RegionMissionType::Farm, 2, 120, "Mission 2"},
                       Case{MissionType::RegionMission, RegionMissionType::Trial, 4, 120, "DAILY MISSION"},
                       Case{MissionType::Trial, RegionMissionType::None, 0, 9, "GUN TRIAL"}}) {
    EXPECT_EQ(ControlResult::MissionLine(c.kind, c.region, c.regionNumber, c.battle), c.line) << c.line;
  }
}

TEST_F(PayoutFlowTest, AMapMissionsResultNamesItsBattleNotItsMark) {
  config->battleInfoID = 1;
  sys().curMissionSelect = 0;  // the first mark's key
  EXPECT_EQ(EndAndSettle(true).lbMission, "Mission 1");
}

TEST_F(PayoutFlowTest, TheSettlementRecommendsTheBattlesSuggestedGun) {
  config->suggestGun = 9;
  EndAndSettle(false);
  EXPECT_EQ(sys().idGunRecommand, 9);
}

// An AR battle ends on its own layout: the endless bests, and the kill counter turned into the
// high score counting the battle's AR score.
TEST(EndlessResult, AnARBattleShowsItsScoreAsTheHighScore) {
  RegisterBattleComponents();  // the drawn screen
  Battle b;
  b.sys().missiontype = MissionType::AR;
  ControlResult::zombieKilled = 33;
  ARScoreUI* score = b.harness.Create("ARScore")->AddComponent<ARScoreUI>();
  ARScoreUI::Instance = score;
  score->score_current = 7;
  b.gameplay->currWaveBattle = 4;
  ControlResult& result = b.EndAndSettle(false);
  b.harness.Step(120);
  EXPECT_EQ(result.lbMission, "MISSION AR");
  ResultView* view = result.view.Get();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(view->lbZBKillTitle && view->lbZBKill);
  // The caption types itself in on the wall clock; its end is what a player reads.
  if (auto* typing = view->lbZBKillTitle->sceneObject()->GetComponent<TweenTextMatrix>()) typing->CompleteEff();
  EXPECT_EQ(view->lbZBKillTitle->text(), "HIGH SCORE");
  EXPECT_EQ(view->lbZBKill->text(), "7") << "the AR score, not the kills";
  EXPECT_EQ(b.sys().missiontype, MissionType::Normal);
  ARScoreUI::Instance = nullptr;
  ControlResult::ResetScore();
}

// The mission line and the counters' captions type themselves in when the panel shows.
TEST(EndlessResult, TheMissionLineAndCaptionsPlayTheirTextEffect) {
  RegisterBattleComponents();
  TutorialManager::Register();  // the text effect's component
  Battle b;
  ControlResult& result = b.EndAndSettle(true);
  b.harness.Step(120);
  ResultView* view = result.view.Get();
  ASSERT_NE(view, nullptr);
  const auto effects = view->goMain->GetComponentsInChildren<TweenTextMatrix>();
  ASSERT_EQ(effects.size(), 4u);
  TweenTextMatrix* mission = view->lbMission->sceneObject()->GetComponent<TweenTextMatrix>();
  ASSERT_NE(mission, nullptr);
  EXPECT_EQ(mission->saveText, result.lbMission) << "it plays the line it shows";
  mission->CompleteEff();
  EXPECT_EQ(view->lbMission->text(), result.lbMission) << "and ends on it";
  ControlResult::ResetScore();
}

// A crossbow target trial ends on its own layout: the counters give way to the broken targets of
// each scoring kind with the tokens they earned (bottles 10, crates 20, drones 50 each).
TEST(EndlessResult, ACrossbowTrialListsItsBrokenTargetsAndTokens) {
  RegisterBattleComponents();
  Battle b;
  b.sys().missiontype = MissionType::CrossbowEventTrialTarget;
  TargetObject::ResetDestroyList();
  for (const int id : {1, 1, 3}) TargetObject::AddToDestroyList(id);
  ControlResult& result = b.EndAndSettle(true);
  b.harness.Step(200);
  ResultView* view = result.view.Get();
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(view->goCounters->activeSelf());
  ASSERT_TRUE(view->goCrossbowResult->activeSelf());
  const auto text = [view](std::size_t item, const char* label) {
    hm::Transform* t = view->goCrossbowResultItem->GetChild(item)->Find(label);
    return t->sceneObject()->GetComponent<hm::UILabel>()->text();
  };
  EXPECT_EQ(text(0, "lbnumofobject"), "x2");
  EXPECT_EQ(text(0, "lbnumoftoken"), "20");
  EXPECT_EQ(text(1, "lbnumofobject"), "x0");
  EXPECT_EQ(text(2, "lbnumoftoken"), "50");
  EXPECT_FALSE(view->goCrossbowResultItem->GetChild(3)->sceneObject()->activeSelf()) << "the bullseye scores nothing";
  EXPECT_TRUE(result.quitTextShown);
  EXPECT_EQ(b.sys().missiontype, MissionType::Normal);
  TargetObject::ResetDestroyList();
  ControlResult::ResetScore();
}

}  // namespace
}  // namespace VIrizuzu::test
