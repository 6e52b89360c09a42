// The zombie showcase at the end of a battle loading: which missions offer it, the list it builds,
// the gate it holds, paging, the wait before a tap continues, and a second showing.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "game/battle/Gameplay.h"
#include "game/config/ConfigBattle.h"
#include "game/config/ConfigZombie.h"
#include "game/map/RegionManager.h"
#include "game/startup/ShellComponents.h"
#include "game/shell/screens/GuiManager.h"
#include "game/tutorial/TweenTextMatrix.h"
#include "game/tutorial/UiZombie3D.h"
#include "game/world/ZombieTypes.h"
#include "tests/game/shell/ShellFixture.h"
#include "tests/support/SourceContent.h"

namespace VIrizuzu::test {
namespace {

// Column names for the zombie table, tab separated. ZombieRow() writes its values in exactly this
// order, so a column added or moved here has to be changed there too.
constexpr const char* kZombieHeader =
    "zombieId\tzombieType\tname\ttotalHP\theadHP\tbodyHP\tlArmHP\trArmHP\tlLegHP\trLegHP\tdamage\tattackSpeed\t"
    "hatId\tshieldId\tstrLocalScale\tgiftPercent\tmoveSpeed\tarmor\tspeedRegenArmor\trightAimBoss\n";

// Gives a full row of 20 values in which only the id, kind, hat and shield vary; the rest are
// fillers. The two tabs after the shield leave strLocalScale empty, and dropping one would shift
// every later value by a column.
std::string ZombieRow(int id, int kind, int hat = 0, int shield = 0) {
  return std::to_string(id) + "\t" + std::to_string(kind) + "\tz\t10\t1\t1\t1\t1\t1\t1\t1\t1\t" + std::to_string(hat) +
         "\t" + std::to_string(shield) + "\t\t0\t1\t0\t0\t0\n";
}

// Holds a small zombie table, a GuiManager and a Gameplay with a battle set. Tests change the
// battle through Battle(), then either ask the controller directly or run a whole loading with
// LoadBattle() and work on Screen().
class ZombieShowcaseTest : public ShellFixture {
 protected:
  ZombieShowcaseTest() {
    RegisterShellComponents();
    // Four zombies, each there for a reason: 1 and 4 are plain ones that can be shown, 2 wears hat
    // 3, and 3 is of kind 2, which the showcase cannot display.
    UseTableText<ConfigZombie>("configzombie", std::string(kZombieHeader) + ZombieRow(1, 1) + ZombieRow(2, 18, 3) +
                                                   ZombieRow(3, 2) + ZombieRow(4, 13));
    // The single row describes kind 18 with a hat and no shield, so it matches zombie 2 and no
    // other zombie in the table.
    UseTableText<ConfigInfoZB>("configinfozb", "TypeZombie\tHaveHat\tHaveShield\tIdString\tdes\n18\t1\t0\t6006\tx\n");
    gui = harness.Create("GuiManager")->AddComponent<GuiManager>();
    gameplay = harness.Create("Gameplay")->AddComponent<Gameplay>();
    // Mixes good ids with a text that is no number and an id without a row, so the default battle
    // already exercises the filtering: six entries, three of which can be shown.
    Battle("1|2|x|99|3|4");
    sys().missiontype = MissionType::Normal;
    sys().had_init_system = true;
    harness.Step();
  }

  // Swaps in a whole new battle config, so nothing of the previous list remains.
  void Battle(const std::string& zombies) {
    auto battle = std::make_shared<BattleConfig>();
    battle->strSetZombie = zombies;
    gameplay->currBattle = battle;
  }

  UiZombie3DController& Controller() { return *gui->uiZombie3DController(); }

  // Runs a battle loading to its gate, then `frames` more frames.
  void LoadBattle() {
    UseKind(LoadingKind::HospitalLoading, true);
    loading->LoadToScene(SceneID::Hospital, "");
    // Step 98 is where the loading holds for the player. The frames after it give the showcase
    // time to open, or the prompt time to appear.
    StepUntil([&] { return loading->step == 98; });
    harness.Step(3);
  }

  // Fetched anew on each call because the screen appears only when the showcase opens. Check it
  // for null before use.
  UiZombie3D* Screen() { return Controller().uiZombie3D.Get(); }

  hm::test::SourceContent content;
  GuiManager* gui = nullptr;
  Gameplay* gameplay = nullptr;
};

TEST_F(ZombieShowcaseTest, TheListKeepsTheBattlesOrderAndLeavesOutWhatItCannotShow) {
  // Entries hold the id, the hat and the shield, so zombie 2 keeps its hat id 3 here; the hat
  // becomes a yes or no only in the key.
  const std::vector<PreviewZBInfo> expected{{1, 0, 0}, {2, 3, 0}, {4, 0, 0}};
  EXPECT_EQ(Controller().GetListIDZB(), expected) << "x is no number, 99 has no row, kind 2 has no model";
  Battle("4|4");
  EXPECT_EQ(Controller().GetListIDZB().size(), 2u) << "a repeated id gives a repeated entry";
  // The key is the kind followed by one digit for the hat and one for the shield: 18, 1, 0 gives
  // 1810, and 6, 0, 1 gives 601.
  EXPECT_EQ(ZombiePreviewer::KeyFind(18, true, false), "1810");
  EXPECT_EQ(ZombiePreviewer::KeyFind(6, false, true), "601");
}

TEST_F(ZombieShowcaseTest, WhichMissionsOfferTheShowcase) {
  struct Case {
    MissionType kind;
    RegionMissionType region;
    const char* zombies;
    bool offered;
  };
  // An empty list refuses a normal mission but not a PvP one, while the sniper and crossbow trial
  // kinds refuse even with a zombie to show.
  const Case cases[] = {
      {MissionType::Normal, RegionMissionType::Main, "1", true},
      {MissionType::Normal, RegionMissionType::Main, "", false},
      {MissionType::Sniper, RegionMissionType::Main, "1", false},
      {MissionType::CrossbowEventTrialTarget, RegionMissionType::Main, "1", false},
      {MissionType::CrossbowEventTrialBullseye, RegionMissionType::Main, "1", false},
      {MissionType::RegionMission, RegionMissionType::PvP, "", true},
      {MissionType::RegionMission, RegionMissionType::Farm, "1", true},
  };
  for (const Case& c : cases) {
    sys().missiontype = c.kind;
    sys().regionManager().last_battle_type = c.region;
    Battle(c.zombies);
    // One controller serves all cases, so it is told to check again each time; the answer has to
    // belong to the mission just set.
    Controller().reCheck = true;
    EXPECT_EQ(Controller().CheckPreview(), c.offered) << static_cast<int>(c.kind) << " " << c.zombies;
  }
}

TEST_F(ZombieShowcaseTest, AnOfferedShowcaseOpensWithoutATouchAndHoldsTheBattleUntilContinued) {
  LoadBattle();
  EXPECT_TRUE(loading->isReady);
  EXPECT_FALSE(prompt->activeSelf()) << "hidden once the showcase opens";
  ASSERT_NE(Screen(), nullptr);
  EXPECT_TRUE(sys().isOpenIntroNewZombie);
  EXPECT_EQ(Screen()->listView.size(), 3u);
  EXPECT_TRUE(loading->isLoading());

  // A tap while the text runs only completes it; taps within the next half second do nothing more.
  Screen()->OnClick();
  EXPECT_TRUE(Screen()->isCompleteTextEff);
  // Ten frames are still within the wait after the completing tap, so the next tap must leave the
  // loading running. The 30 frames further down carry it past the wait.
  harness.Step(10);
  Screen()->OnClick();
  EXPECT_TRUE(loading->isLoading());
  harness.Step(30);
  // Asserted before the last tap, since a tap made too early would be ignored and the failure
  // would then show up only as a loading that never ends.
  ASSERT_TRUE(Screen()->CanContinue());
  EXPECT_EQ(Screen()->lbTouchToReady->text(), "TOUCH TO CONTINUE");
  Screen()->OnClick();
  EXPECT_GT(StepUntil([&] { return !loading->isLoading(); }), 0);
  EXPECT_FALSE(sys().isOpenIntroNewZombie);
  EXPECT_TRUE(Screen()->listView.empty()) << "the models go with the screen";
}

TEST_F(ZombieShowcaseTest, NothingToShowWaitsForTheTouchAndThenReleasesAtOnce) {
  // Zombie 3 has no model, so the list comes out empty although the battle names a zombie. No
  // showcase opens and the ordinary touch prompt stays up.
  Battle("3");
  LoadBattle();
  EXPECT_TRUE(prompt->activeSelf());
  EXPECT_NEAR(prompt->transform()->localEulerAngles().y, 0.0f, 0.01f) << "facing the player";
  // With no showcase to close, this one touch has to be enough to end the loading.
  loading->OnTouchToPlay();
  EXPECT_GT(StepUntil([&] { return !loading->isLoading(); }), 0);
  EXPECT_FALSE(sys().isOpenIntroNewZombie);
}

TEST_F(ZombieShowcaseTest, PagingStopsAtBothEndsAndASecondShowingStartsAtTheFirstModel) {
  LoadBattle();
  UiZombie3D& screen = *Screen();
  // Already at the first of three models, so going back must leave the index at 0 instead of
  // wrapping round or going negative.
  screen.BackZB();
  EXPECT_EQ(screen.indexShow, 0);
  // The buttons at the ends are hidden by a scale of 0, so the scale is what to check here, not
  // whether the object is active.
  EXPECT_EQ(screen.btnBack->transform()->localScale().x, 0.0f);
  // Five steps forward over three models: the index has to stop at 2, the last one, which is
  // zombie 4 of kind 13.
  for (int i = 0; i < 5; ++i) screen.NextZB();
  EXPECT_EQ(screen.indexShow, 2);
  EXPECT_EQ(screen.btnNext->transform()->localScale().x, 0.0f);
  EXPECT_EQ(screen.btnBack->transform()->localScale().x, 1.0f);
  EXPECT_EQ(screen.nameZB->text(), "DOG ZOMBIE");

  // Shown again while the index is still 2. The new list has a single entry, so keeping the old
  // index would point past its end; the old models must also be replaced, not added to.
  screen.Show({{2, 3, 0}});
  EXPECT_EQ(screen.indexShow, 0);
  ASSERT_EQ(screen.listView.size(), 1u);
  EXPECT_EQ(screen.nameZB->text(), "BOMBER");
  // The entry's hat id 3 only counts as having a hat, so the key has a 1 in that place. This key
  // also picks the description row for the text checked next.
  EXPECT_EQ(screen.listView[0]->keyFind, "1810");
  EXPECT_FALSE(screen.tweenTextMatrix->saveText.empty()) << "the 1810 row's text";
}

}  // namespace
}  // namespace VIrizuzu::test
