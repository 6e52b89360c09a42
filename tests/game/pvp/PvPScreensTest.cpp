// The drawn PvP battle screens: the score board's rows with the killer lit and the guns' pictures,
// the kill feed's lines laid out name, gun, name and stepping up, the respawn screen's countdown
// and gold respawn, and the match's clock on the HUD to the match's end.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/assets/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderModule.h"
#include "engine/tween/PropertyTween.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/uidraw/UIDraw.h"
#include "game/battle/BattlePvPServices.h"
#include "game/battle/Gameplay.h"
#include "game/battle/hud/MainUIController.h"
#include "game/battle/hud/MainUIEvent.h"
#include "game/config/ConfigBattle.h"
#include "game/config/registry/ConfigManager.h"
#include "game/profile/missions/HSystemMissionsTypes.h"
#include "game/pvp/PvPBattleServices.h"
#include "game/config/LevelTables.h"
#include "game/pvp/BattlePlayer.h"
#include "game/pvp/GRankingData.h"
#include "game/pvp/PvPScreens.h"
#include "game/pvp/RankingPanels.h"
#include "game/pvp/RankIconControl.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/HMessageBox.h"
#include "support/LogCapture.h"
#include "support/SourceContent.h"
#include "tests/game/profile/GunTestTables.h"

namespace VIrizuzu::test {
namespace {

// Draws the battle's screens from their templates into a harness world and reads back labels,
// sprites, colours and positions. The fixture registers the component types first, then makes the
// screens' owner and the battle; the tests add players, report a kill, open the respawn screen or
// fill a ranking row, and step frames where something moves or counts down. A kill reported to the
// feed also decides whom the score board lights. Time has two sources: stepped frames drive the
// animations and the respawn countdown, while the fixture's clock drives the match.
constexpr int32_t kGun = 2;

class PvPScreensTest : public InventoryFixture {
 protected:
  PvPScreensTest() {
    hm::RegisterRenderModule();
    hm::RegisterUiDrawModule();
    hm::RegisterTweenComponents();
    RegisterPvPScreenComponents();
    RegisterRankIconComponents();
    RegisterBattleHudComponents();
    ServeWeapons({WeaponRow(kGun, 1, "Bramble", 1)});
    gui = harness.Create("Gui")->AddComponent<GuiManager>();
    battle = harness.Create("Gameplay")->AddComponent<Gameplay>();
  }
  // The flag is static, so a test that ends with the respawn screen up would otherwise leave it
  // set for the next one.
  ~PvPScreensTest() override { PVPRespawnUI::isShow = false; }

  BattlePlayer* Player(const std::string& name, int32_t score, const std::string& country = "US") {
    hm::SceneObject* object = harness.Create(name);
    auto* p = object->AddComponent<BattlePlayer>();
    // Every name but "You" gets an alias that differs from the object's name, so a row printing
    // the object's name instead would be noticed.
    p->aliasName = name == "You" ? "You" : name + "Alias";
    p->country = country;
    p->Score = score;
    p->MaxHP = p->Hp = 100;
    BattlePlayer::Weapon gun;
    gun.itemId = kGun;
    p->weapons = {gun};
    battle->AddPvpPlayer(object);
    return p;
  }
  // The false leaves inactive objects out, so the count is of rows really on the board.
  static std::vector<PVPBattleScoreItem*> Rows(PVPBattleScore& board) {
    return board.sceneObject()->GetComponentsInChildren<PVPBattleScoreItem>(false);
  }
  // Gold is changed by a difference, negative when lowering: from 0, a call with 9 adds 9, and
  // from 9 a call with 10 adds 1.
  void SetGold(int32_t gold) { sys().AddPayMoney(gold - sys().payMoney()); }

  hm::test::SourceContent content_;
  GuiManager* gui = nullptr;
  Gameplay* battle = nullptr;
};

TEST_F(PvPScreensTest, TheRespawnBoardDrawsEveryPlayerWithTheKillerLitAndTheirGuns) {
  BattlePlayer* you = Player("You", 5);
  BattlePlayer* killer = Player("Player0", 40, "BR");
  Player("Player1", 10);
  // Set by hand, as reporting a kill to the feed does not count it: the victim's row below still
  // reads 0/0.
  killer->killCount = 1;
  // Has to come before Show, since this report is where the board learns whom to light as the
  // killer.
  gui->pvpKillerLog()->ShowPVPKiller(*killer, *you, kGun);
  PVPRespawnUI* screen = gui->pvpRespawnUI();
  ASSERT_TRUE(screen->content) << "the drawn template";
  screen->Show();
  PVPBattleScore& board = *screen->battlescoreboard;
  const auto rows = Rows(board);
  ASSERT_EQ(rows.size(), 3u);
  struct Case { const char* name; const char* kd; PVPBattleScoreRow::Highlight lit; };
  // Expected by score, 40, 10, 5, which differs from the order the players were added in (5, 40,
  // 10).
  const Case cases[] = {{"Player0Alias", "1/0", PVPBattleScoreRow::Killer}, {"Player1Alias", "0/0", PVPBattleScoreRow::None},
                        {"You", "0/0", PVPBattleScoreRow::You}};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_EQ(rows[i]->lbName->text(), cases[i].name) << "highest score first";
    EXPECT_EQ(rows[i]->lbPosition->text(), std::to_string(i + 1));
    EXPECT_EQ(rows[i]->lbKillDead->text(), cases[i].kd);
    EXPECT_EQ(rows[i]->highlightBG->enabled(), cases[i].lit != PVPBattleScoreRow::None);
    EXPECT_TRUE(rows[i]->gunPicture->enabled()) << "the gun's picture";
    EXPECT_FLOAT_EQ(rows[i]->gunPicture->transform()->localScale().x, PVPBattleScoreItem::GUN_2D_SCALE);
  }
  EXPECT_EQ(rows[0]->flag->spriteName(), "BR");
  EXPECT_FLOAT_EQ(rows[0]->highlightBG->color().r, 1.0f) << "the killer in red";
  EXPECT_FLOAT_EQ(rows[2]->highlightBG->color().b, 1.0f) << "the player in blue";
  EXPECT_NE(rows[1]->rankIcon.Get(), rows[2]->rankIcon.Get()) << "each copied row draws its own badge";
  // Drawing the board also writes the place back to the player: 5 points is third of three.
  EXPECT_EQ(you->rank, 3);
  EXPECT_FALSE(gui->pvpKillerLog()->sceneObject()->activeSelf()) << "the feed goes with the HUD under the board";
  screen->Hide();
  EXPECT_TRUE(gui->pvpKillerLog()->sceneObject()->activeSelf());
}

TEST_F(PvPScreensTest, FeedLinesLayOutNameGunNameAndStepUpAsNewerOnesCome) {
  BattlePlayer* a = Player("Player0", 0);
  BattlePlayer* b = Player("Player1", 0);
  PVPKillerLog* feed = gui->pvpKillerLog();
  feed->ShowPVPKiller(*a, *b, kGun);
  // A gun id of -1 marks a kill without a gun, drawn with the grenade.
  feed->ShowPVPKiller(*a, *b, -1);
  ASSERT_EQ(feed->actives.size(), 2u);
  PVPKillerLogItem& gunLine = *feed->actives[0].view;
  PVPKillerLogItem& grenadeLine = *feed->actives[1].view;
  EXPECT_TRUE(gunLine.kill_gun->sceneObject()->activeSelf());
  EXPECT_FALSE(gunLine.kill_grenade->sceneObject()->activeSelf());
  EXPECT_FALSE(grenadeLine.kill_gun->sceneObject()->activeSelf()) << "a grenade kill shows the grenade";
  EXPECT_TRUE(grenadeLine.kill_grenade->sceneObject()->activeSelf());
  // The positions are local to the one line, and a label's x is its left edge, so x plus width
  // gives its right edge.
  const float name1 = gunLine.name1->transform()->localPosition().x;
  const float gun = gunLine.kill_gun->transform()->localPosition().x;
  const float name2 = gunLine.name2->transform()->localPosition().x;
  EXPECT_LT(name1 + static_cast<float>(gunLine.name1->width()), gun) << "killer, then the gun";
  EXPECT_LT(gun, name2) << "then the victim";
  const float bgLeft = gunLine.BG->transform()->localPosition().x;
  const float bgRight = bgLeft + static_cast<float>(gunLine.BG->width());
  EXPECT_LT(bgLeft, gunLine.flag1->transform()->localPosition().x) << "the background starts before the killer";
  // The line's contents start at x 0, so -bgLeft is the left margin: a background starting at -10
  // must end 10 past the victim's name, which keeps both margins equal whatever the names' widths.
  EXPECT_FLOAT_EQ(bgRight - (name2 + static_cast<float>(gunLine.name2->width())), -bgLeft)
      << "and ends as far past the victim's name";
  harness.Step(30);
  EXPECT_FLOAT_EQ(gunLine.transform()->localPosition().y, PVPKillerLog::kLineHeight) << "stepped up a line";
  EXPECT_FLOAT_EQ(grenadeLine.transform()->localPosition().y, 0.0f);
  // Long enough for both lines to fade. A finished line leaves actives and is hidden, not
  // destroyed, so its view can serve a later kill.
  harness.Step(6 * 60);
  EXPECT_FALSE(gunLine.sceneObject()->activeSelf()) << "faded and back in the pool";
  EXPECT_TRUE(feed->actives.empty());
  feed->ShowPVPKiller(*a, *b, kGun);
  // Clear is tried with a line still showing: that one must go back too, so that the pool holds
  // the full kLines again.
  feed->Clear();
  EXPECT_EQ(feed->pools.size(), PVPKillerLog::kLines) << "a new match takes every line back";
  EXPECT_TRUE(feed->sceneObject()->GetComponentsInChildren<PVPKillerLogItem>(false).empty()) << "and off the screen";
}

TEST_F(PvPScreensTest, TheGoldRespawnCostsTenAndTheCountdownClosesABoxLeftOpen) {
  Player("You", 0);
  Player("Player0", 0);
  PVPRespawnUI* screen = gui->pvpRespawnUI();
  struct Case { int32_t gold; bool respawned; };
  // The order counts: the first round leaves its message box open until the countdown closes it,
  // and the second round then expects no box.
  for (const Case c : {Case{9, false}, Case{10, true}}) {
    SCOPED_TRACE(c.gold);
    SetGold(c.gold);
    screen->Show();
    harness.Step();
    EXPECT_EQ(screen->lbCountdown->text(), "Respawn in 9s");
    screen->OnRespawnClick();
    HMessageBox* box = gui->dMessageBox();
    EXPECT_EQ(sys().payMoney(), c.respawned ? 0 : c.gold);
    EXPECT_EQ(PVPRespawnUI::isShow, !c.respawned);
    EXPECT_EQ(box->sceneObject()->activeSelf(), !c.respawned) << "not enough gold: the box says so";
    if (c.respawned) continue;
    harness.Step(10 * 60);
    EXPECT_FALSE(PVPRespawnUI::isShow) << "the countdown ran out";
    EXPECT_FALSE(box->sceneObject()->activeSelf()) << "and took the box with it";
    EXPECT_FALSE(screen->content->activeSelf());
  }
}

// The battle of a PvP region mission (type 5) with its player.
class PvPMission : public MissionServices {
 public:
  int32_t CurRegionMissionType() const override { return 5; }
  bool HasPlayer() const override { return true; }
};

// The PvP region mission's match runs on its challenge's clock, wall time that a pause does not
// stop: every frame of the battle the objective line and the respawn screen show the same time
// left, the last ten seconds blink, and when it runs out the match is won and its result opens.
TEST_F(PvPScreensTest, TheMatchClockIsTheObjectiveLineAndItsEndWinsTheMatch) {
  PvPMission mission;
  // This points at a local, so it is cleared at the end of the test, before mission goes out of
  // scope.
  sys().missionServices = &mission;
  InstallBattlePvPServices();
  ASSERT_TRUE(ShowBattleHudScreens());
  harness.Step();
  MainUIEvent* hud = BattleHud();
  ASSERT_NE(hud, nullptr);
  BattlePlayer* you = Player("You", 0);
  BattlePlayer* best = Player("Player0", 0);
  sys().missiontype = battle->missionType = MissionType::RegionMission;
  battle->UseChallenge = true;
  const auto row = ConfigManager::instance().configBattlePvP()->GetConfigByID(2001);
  ASSERT_NE(row, nullptr);
  battle->SetupChallengeChecker(row->ChallengeId);  // as the battle's set-up does, the clock started
  sys().isGameStarted = true;
  hud->Show();
  const auto objective = [hud] {
    const std::string text = hud->ChallengeObjective->text();
    // Takes what follows the first line break. Without one, find gives npos, npos + 1 wraps to 0
    // and the whole text is returned.
    return text.substr(text.find('\n') + 1);
  };
  const auto blinking = [hud] { return hud->ChallengeObjective->sceneObject()->GetComponent<hm::ColorTween>()->enabled(); };

  harness.Step();
  EXPECT_TRUE(hud->ChallengeObjective->sceneObject()->activeInHierarchy());
  EXPECT_EQ(objective(), "02 : 00") << "the content's PvP match lasts two minutes";
  hm::Time::SetTimeScale(0.0f);  // paused: the match goes on
  // The match has 120 s: 99.5 gone leaves 20.5, shown as 20 because the fraction is dropped.
  // Stepped frames do not move this clock, so the later advance of 10.5 makes 110 and leaves
  // exactly 10.
  clock.AdvanceSeconds(99.5);
  PVPRespawnUI* respawn = gui->pvpRespawnUI();
  respawn->Show();
  harness.Step();
  EXPECT_EQ(objective(), "00 : 20");
  EXPECT_EQ(respawn->lbRemaining->text(), objective()) << "one clock for the match";
  EXPECT_FALSE(blinking());
  clock.AdvanceSeconds(10.5);
  harness.Step();
  EXPECT_EQ(objective(), "00 : 10");
  EXPECT_TRUE(blinking()) << "the last ten seconds";
  EXPECT_FALSE(battle->BattleOver());

  // The scores are set before the clock runs out because the end opens the result, which places
  // the players at once; 5 against 40 makes the local player second, yet the match is still won.
  you->Score = 5;
  best->Score = 40;
  hm::test::LogCapture log;
  // The last 10 s bring the total to exactly 120; reaching the limit, without passing it, is
  // enough to end the match.
  clock.AdvanceSeconds(10.0);
  harness.Step();
  hm::Time::SetTimeScale(1.0f);
  EXPECT_TRUE(battle->showwingame) << "the match's end is a win, whatever the place";
  EXPECT_TRUE(sys().IsWin());
  EXPECT_TRUE(log.Contains("pvp: the match is over after 120 s"));
  EXPECT_TRUE(gui->pvpResultUI()->sceneObject()->activeSelf());
  EXPECT_EQ(you->rank, 2) << "the result's board places the player " << you->Score << " " << best->Score;
  BattlePvPServices::Install(nullptr);
  sys().missionServices = nullptr;
}

// A ranking row: a band that gives a gun shows its picture beside the rewards (Type1), any other
// band the rewards alone (Type2), and a row without a player the band's rewards alone too.
TEST_F(PvPScreensTest, RankingRowsPutABandsGunBesideItsRewards) {
  RegisterRankingPanels();
  const GRankingData user("Me", "US", 0, 900);
  struct Case { const char* gun; bool withEntry; bool type1; };
  // Type1 needs both a gun and a player: the second case takes away the gun, the third the player.
  for (const Case c : {Case{"Bramble", true, true}, Case{"", true, false}, Case{"Bramble", false, false}}) {
    SCOPED_TRACE(std::string(c.gun) + (c.withEntry ? " with a player" : " without"));
    const auto source = hm::Template::Load("Prefab/UI/PvP/GRankingItem");
    ASSERT_TRUE(source);
    auto* row = source->Instantiate(harness.world())->GetComponent<GRankingItemUI>();
    auto band = std::make_shared<ConfigGlobalRankingRewardRecord>();
    band->Rank = "1";
    band->ItemType1 = "GOLD";
    band->ItemQty1 = 1000;
    band->gunPicName = c.gun;
    row->SetData(RegionMissionType::PvP, c.withEntry ? &user : nullptr, c.withEntry ? &user : nullptr, band, true,
                 false, false);
    EXPECT_EQ(row->Type1->activeSelf(), c.type1);
    EXPECT_EQ(row->Type2->activeSelf(), !c.type1);
    EXPECT_EQ(row->GunIcon->enabled(), c.type1) << "the gun's picture only beside Type1";
  }
}

TEST_F(PvPScreensTest, ABandsTwoRewardsStandApart) {
  RegisterRankingPanels();
  const auto source = hm::Template::Load("Prefab/UI/PvP/GRankingItem");
  ASSERT_TRUE(source);
  auto* row = source->Instantiate(harness.world())->GetComponent<GRankingItemUI>();
  auto band = std::make_shared<ConfigGlobalRankingRewardRecord>();
  band->Rank = "4|10";
  band->ItemType1 = "GOLD";
  band->ItemQty1 = 20;
  band->ItemType2 = "MEDAL";
  band->ItemQty2 = 10;
  row->SetData(RegionMissionType::PvP, nullptr, nullptr, band, true, true, false);
  const auto& nums = row->rewards.listRewardNum;
  // One label for each reward given, in the order of the band's items: 20 gold, then 10 medals.
  ASSERT_EQ(nums.size(), 2u);
  EXPECT_EQ(nums[0]->text(), "20");
  EXPECT_EQ(nums[1]->text(), "10");
  // The absolute difference lets either label stand above the other. More than 20 units is asked
  // for, as heights that merely differ could still overlap.
  EXPECT_GT(std::abs(nums[0]->transform()->localPosition().y - nums[1]->transform()->localPosition().y), 20.0f)
      << "not one amount on top of the other";
}

}  // namespace
}  // namespace VIrizuzu::test
