// The revive, arrow-shop and pause screens built from their templates under the screen manager:
// the battle opens them, their buttons' messages reach them, and Show and Hide switch them on and off.
#include "BuildPaths.h"
#include <gtest/gtest.h>
#include "support/SourceContent.h"

#include "ResultFixture.h"
#include "engine/assets/Resources.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/uidraw/UIDraw.h"
#include "game/battle/BattleScene.h"
#include "game/battle/dialogs/BattleDialogSeam.h"
#include "game/battle/dialogs/BuyArrowUI.h"
#include "game/battle/dialogs/DialogControllers.h"
#include "game/battle/dialogs/PauseGameUI.h"
#include "game/battle/dialogs/GuiQuestItemSimple.h"
#include "game/config/QuestTables.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/framework/build/VersionInfo.h"
#include "game/battle/dialogs/ReviveUI.h"
#include "game/battle/player/PlayerServices.h"
#include "game/startup/ShellComponents.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/OptionController.h"
#include "tests/game/shell/ScreenFixture.h"

namespace VIrizuzu::test {
namespace {

struct CountingSide : BattleDialogSeam {
  int revived = 0;
  int targetsHidden = 0;
  void RevivePlayer(bool) override { ++revived; }
  void HideTrialTargets() override { ++targetsHidden; }
  bool IsDefault() const override { return false; }
};

class DialogScreensTest : public ResultFixture {
 protected:
  DialogScreensTest() {
    hm::RegisterRenderModule();
    hm::RegisterUiDrawModule();
    RegisterShellComponents();
    RegisterBattleComponents();
    BattleDialogSeam::Install(&side);
    if (!GuiManager::IsInstanceValid()) AddScreenManager(harness);
    sys().curSceneID = SceneID::Hospital;
    harness.Step();
  }
  ~DialogScreensTest() override { BattleDialogSeam::Install(nullptr); }

  template <class T>
  T* Controller(const char* name) {
    hm::Transform* holder = GuiManager::instance()->transform()->Find(name);
    return holder ? holder->sceneObject()->GetComponent<T>() : nullptr;
  }
  static bool Shown(const hm::Component* c) { return c && c->sceneObject()->activeInHierarchy(); }

  CountingSide side;
  hm::test::SourceContent content_;
};

// The player's death opens the screen; a fresh screen ends the battle at once and hides again, the
// kept screen offers the revive at the next death, and its OK pays and hides it.
TEST_F(DialogScreensTest, DeathOpensTheReviveScreenWhichLosesFirstThenOffers) {
  config->battleInfoID = 12;
  sys().missiontype = MissionType::Normal;
  PlayerServices::Current().ShowReviveScreen();
  auto* controller = Controller<ReviveUIController>("ReviveUIController");
  ASSERT_TRUE(controller && controller->reviveUI);
  ReviveUI* screen = controller->reviveUI.Get();
  EXPECT_FALSE(Shown(screen));
  EXPECT_TRUE(gameplay->showlosegame);
  EXPECT_EQ(sys().previousBattleStatus, PreviousBattleStatus::LOSE);
  EXPECT_EQ(sys().crtPassedMissionId, 12) << "the map learns which battle was lost";
  ASSERT_NE(ControlResult::Find(), nullptr);
  gameplay->Win("a wave ends behind the result");
  EXPECT_FALSE(sys().isWin) << "a battle given up stays lost";
  harness.Step();

  sys().userData.payMoney = 10;
  PlayerServices::Current().ShowReviveScreen();
  EXPECT_EQ(controller->reviveUI.Get(), screen) << "the screen is kept, not made again";
  harness.Step();
  EXPECT_TRUE(Shown(screen)) << "the second death on the kept screen is an offer";
  ASSERT_TRUE(screen->priceSP && screen->timeBack);
  EXPECT_EQ(screen->priceSP->text(), "10");
  screen->SetAutoDie(true);
  harness.Step(5);
  EXPECT_LT(screen->timeBack->width(), 880) << "the countdown bar shrinks with the time left";
  EXPECT_GT(screen->timeBack->width(), 0);
  screen->SetAutoDie(false);
  EXPECT_TRUE(hm::SendMessageTo(screen, "OkClick"));
  EXPECT_EQ(side.revived, 1);
  EXPECT_EQ(sys().payMoney(), 0);
  EXPECT_FALSE(Shown(screen));
}

// Out of arrows the shop opens over a stopped battle; Cancel hides the trial's targets, closes the
// shop and lets time run again.
TEST_F(DialogScreensTest, TheArrowShopOpensOverAStoppedBattleAndCancelCloses) {
  hm::Time::SetTimeScale(1.0f);
  PlayerServices::Current().ShowArrowShop();
  auto* controller = Controller<BuyArrowUIController>("BuyArrowUIController");
  ASSERT_TRUE(controller && controller->buyArrowUI);
  BuyArrowUI* screen = controller->buyArrowUI.Get();
  EXPECT_TRUE(Shown(screen));
  EXPECT_TRUE(BuyArrowUI::isShowing);
  EXPECT_EQ(hm::Time::timeScale(), 0.0f);

  EXPECT_TRUE(hm::SendMessageTo(screen, "BtnClick_Cancel"));
  EXPECT_EQ(side.targetsHidden, 1);
  EXPECT_FALSE(Shown(screen));
  EXPECT_FALSE(BuyArrowUI::isShowing);
  EXPECT_EQ(hm::Time::timeScale(), 1.0f);
}

// Resume hides the pause screen through the screen manager and the battle goes on; it opens again.
TEST_F(DialogScreensTest, ThePauseScreenShowsAndResumeHidesIt) {
  PauseGameUI* screen = OpenPauseScreen();
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(Shown(screen));
  sys().gameNextState = GameState::GAME_STATE_IGM;

  EXPECT_TRUE(hm::SendMessageTo(screen, "OnResumeClick"));
  EXPECT_FALSE(Shown(screen));
  EXPECT_EQ(sys().gameNextState, GameState::GAME_STATE_ACTION_PHRASE);
  EXPECT_EQ(OpenPauseScreen(), screen);
  EXPECT_TRUE(Shown(screen));
}

// Settings opens the options screen over the pause screen, which stays open beneath it.
TEST_F(DialogScreensTest, ThePauseScreensSettingsOpensTheOptionsAboveIt) {
  PauseGameUI* screen = OpenPauseScreen();
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(hm::SendMessageTo(screen, "OnSettingCLick"));
  auto* options = Controller<OptionControllerController>("OptionControllerController");
  ASSERT_TRUE(options && options->guiObject);
  EXPECT_TRUE(options->isShowing);
  EXPECT_TRUE(options->guiObject->activeInHierarchy());
  EXPECT_TRUE(Shown(screen));
}

// The pause screen names the build: the server's version when it gave one, else the build's own.
TEST_F(DialogScreensTest, ThePauseScreenShowsTheVersionAndBuild) {
  sys().buildVersionStr = "7.7.7";
  PauseGameUI* screen = OpenPauseScreen();
  ASSERT_NE(screen, nullptr);
  harness.Step();
  ASSERT_TRUE(screen->versionNumber && screen->buildNumber);
  EXPECT_EQ(screen->versionNumber->text(), "Version: 7.7.7");
  EXPECT_EQ(screen->buildNumber->text(), "Build: " + std::to_string(Utility::VersionInfo::BuildNumber()));
  sys().buildVersionStr.clear();
  screen->InitVersion();
  EXPECT_EQ(screen->versionNumber->text(), "Version: " + Utility::VersionInfo::VersionString());
}

// The pause screen lists the profile's main quests in their order, as many as it has rows.
TEST_F(DialogScreensTest, ThePauseScreenShowsTheMainQuestsProgress) {
  std::string table = "questId\tdescId\tquestType\t_counter\tidObject\tidObjectName\tskull\tloop\tbattleSkip"
                      "\tcostSkip\tidBoost\ticonBoost\tnumBoost\n";
  for (const char* id : {"7", "8", "9", "10"}) table += std::string(id) + "\t0\t1\t10\t-1\t0\t1\t0\t0\t0\t0\t\t0\n";
  UseTableText<ConfigQuest>("configquest", table);
  struct Row { int id, done; };
  auto& quests = sys().userData.questMissionData.emplace();
  for (const Row r : {Row{8, 4}, Row{7, 0}, Row{9, 10}, Row{10, 2}}) {
    QuestData& q = quests[r.id];
    q.questId = r.id;
    q.currCounter = r.done;
    q.counterObjective = 10;
  }
  PauseGameUI* screen = OpenPauseScreen();
  ASSERT_NE(screen, nullptr);
  ASSERT_EQ(screen->mainQuestItem.size(), 3u);
  struct Shows { const char* progress; bool bar, finished; };
  const Shows shows[] = {{"(4/10)", true, false}, {"(0/10)", false, false}, {"(10/10)", false, true}};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    GuiQuestItemSimple* row = screen->mainQuestItem[i].Get();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->progress->text(), shows[i].progress) << "the fourth quest has no row";
    EXPECT_EQ(row->bar->sceneObject()->activeSelf(), shows[i].bar);
    EXPECT_EQ(row->finished->activeSelf(), shows[i].finished);
    EXPECT_TRUE(row->description->sceneObject()->activeSelf());
  }
  EXPECT_FLOAT_EQ(screen->mainQuestItem[0]->lastValue, 0.4f);
  EXPECT_EQ(screen->mainQuestItem[0]->bar->width(), 160);

  // A quest the table does not know, and rows left over, stay empty.
  quests = {};
  quests[99].counterObjective = 5;
  screen->UpdateMainQuestInfo();
  for (const auto& ref : screen->mainQuestItem) {
    EXPECT_FALSE(ref->description->sceneObject()->activeSelf());
    EXPECT_EQ(ref->progress->text(), "");
  }
}

}  // namespace
}  // namespace VIrizuzu::test
