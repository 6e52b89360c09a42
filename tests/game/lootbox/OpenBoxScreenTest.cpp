// The live event's gacha box: each reward waits for its claim, fireworks play while it does, and
// the last claim closes the screen and runs the callback once; the box's and reward's clips drive
// it, and without their animators it still runs to its end.
#include <gtest/gtest.h>

#include "engine/anim/AnimModule.h"
#include "engine/anim/Animator.h"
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
    hm::RegisterAnimationModule();
    RegisterLootBoxComponents();
    screen = OpenBoxScreen::Get();
    EXPECT_NE(screen, nullptr);
  }
  void Wait(float seconds) { harness.Step(static_cast<int>(seconds / 0.02f + 0.5f), 0.02f); }
  void Claims(bool clips);
  OpenBoxScreen* screen = nullptr;
};

TEST_F(GachaBox, ThreeRewardsNeedThreeClaimsAndTheLastClosesAndCallsBackOnce) {
  ASSERT_TRUE(screen->boxClosedAnim && screen->boxOpenedAnim && screen->itemShowAnim);
  for (const bool clips : {true, false}) {
    if (!clips) screen->boxClosedAnim = screen->boxOpenedAnim = screen->itemShowAnim = nullptr;
    Claims(clips);
  }
}

void GachaBox::Claims(bool clips) {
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
    if (clips) {
      EXPECT_TRUE(screen->boxOpenedAnim->IsInState("Get")) << "the reward came out of the box's clip";
      EXPECT_TRUE(screen->itemShowAnim->IsInState("Show"));
    }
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
