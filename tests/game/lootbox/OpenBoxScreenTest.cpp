// The live event's gacha box: each reward waits for its claim, fireworks play while it does, and
// the last claim closes the screen and runs the callback once.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/battle/lootbox/OpenBoxScreen.h"
#include "tests/game/lootbox/LootBoxFixture.h"

namespace VIrizuzu::test {
namespace {

class GachaBox : public LootBoxFixture {
 protected:
  GachaBox() {
    RegisterLootBoxComponents();
    screen = OpenBoxScreen::Get();
    EXPECT_NE(screen, nullptr);
  }
  void Wait(float seconds) { harness.Step(static_cast<int>(seconds / 0.02f + 0.5f), 0.02f); }
  OpenBoxScreen* screen = nullptr;
};

TEST_F(GachaBox, ThreeRewardsNeedThreeClaimsAndTheLastClosesAndCallsBackOnce) {
  int calls = 0;
  screen->StartOpenBox({{1, 50}, {0, 900}, {400, 2}}, nullptr, "chest_icon_gold", "chest_icon_legend",
                       [&calls] { ++calls; });
  screen->OnBtnClaim();
  EXPECT_EQ(screen->curRewardIndex, 0) << "no claim before the reward shows";
  for (int reward = 0; reward < 3; ++reward) {
    Wait(4.0f);
    ASSERT_TRUE(screen->claimEnabled) << "reward " << reward;
    EXPECT_EQ(screen->rewardNumber.Get()->text(), reward == 0 ? "x50" : reward == 1 ? "x900" : "x2");
    EXPECT_EQ(screen->rewardSubIcon.Get()->sceneObject()->activeSelf(), reward == 2) << "the gun piece's mark";
    EXPECT_GE(screen->fireworksPlayed, 1);
    screen->OnBtnClaim();
    screen->OnBtnClaim();  // a second tap before the next reward does nothing
  }
  EXPECT_EQ(screen->curRewardIndex, 3);
  EXPECT_TRUE(screen->goContent.Get()->activeSelf());
  EXPECT_EQ(calls, 0);
  Wait(0.4f);
  EXPECT_FALSE(screen->goContent.Get()->activeSelf());
  EXPECT_EQ(calls, 1);
  Wait(2.0f);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace VIrizuzu::test
