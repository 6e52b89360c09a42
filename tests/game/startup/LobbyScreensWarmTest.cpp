// The bank and quest screens drawn behind the loading screen stay hidden, are drawn once however
// many loadings come, and are the very screens the lobby's first openings show.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/bank/BankSetup.h"
#include "game/bank/GuiPayment.h"
#include "game/map/MapScreens.h"
#include "game/quests/GuiQuestEvent.h"
#include "game/startup/ShellComponents.h"
#include "game/startup/StartLoadings.h"
#include "tests/game/profile/ProfileFixture.h"
#include "tests/game/shell/ScreenFixture.h"

namespace VIrizuzu::test {
namespace {

class LobbyScreensWarm : public ProfileFixture {
 protected:
  LobbyScreensWarm() {
    RegisterShellComponents();
    RegisterBankComponents();
    RegisterQuestScreenComponents();
    InstallBankSeams();
    InstallQuestScreens();
    AddScreenManager(harness);
  }
  template <class T>
  std::size_t Count() {
    return harness.world().FindObjectsOfType<T>(true).size();
  }
};

TEST_F(LobbyScreensWarm, TheScreensAreDrawnHiddenOnceAndTheFirstOpeningsShowThem) {
  WarmLobbyScreens();
  WarmLobbyScreens();  // a return to the map after a battle warms again
  ASSERT_EQ(Count<GuiPayment>(), 1u);
  ASSERT_EQ(Count<GuiQuestEvent>(), 1u);
  GuiPayment* bank = harness.world().FindObjectOfType<GuiPayment>(true);
  GuiQuestEvent* quests = harness.world().FindObjectOfType<GuiQuestEvent>(true);
  EXPECT_FALSE(bank->sceneObject()->activeSelf());
  EXPECT_FALSE(quests->sceneObject()->activeSelf());
  EXPECT_FALSE(bank->isInitialised) << "the cells wait for the first opening";

  MapScreens::Current().OpenBank(MapScreens::kBankPack);
  EXPECT_TRUE(bank->IsOpen());
  EXPECT_TRUE(bank->isInitialised);
  bank->OnCloseClick();
  MapScreens::Current().OpenQuest(MapScreens::kQuestMain);
  EXPECT_TRUE(quests->sceneObject()->activeSelf());
  EXPECT_EQ(Count<GuiPayment>(), 1u);
  EXPECT_EQ(Count<GuiQuestEvent>(), 1u);
}

}  // namespace
}  // namespace VIrizuzu::test
