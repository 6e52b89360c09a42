// The achievements screen: the medal by claimed skulls, reached rows first, and a claim that pays once,
// restarts its kind and lets the rows close up.
#include <gtest/gtest.h>

#include "engine/assets/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "game/quests/GuiAchievementEvent.h"
#include "game/startup/ShellComponents.h"
#include "support/SourceContent.h"
#include "tests/game/quests/QuestFixture.h"

namespace VIrizuzu::test {
namespace {

TEST(AchievementMedal, ClaimedSkullsOverAFifthOfAllPlusOneCappedAtSix) {
  // A fifth is taken in whole numbers: of 50 it is 10, so 23 claimed gives 23 / 10 = 2, plus 1 is
  // 3. Of 4 it is 0, so totals below five must answer medal 1 without dividing. All 50 claimed
  // gives 5 + 1 = 6, the top medal.
  for (const auto& [claimed, all, medal] :
       {std::tuple{0, 4, 1}, {4, 4, 1}, {23, 50, 3}, {0, 50, 1}, {50, 50, 6}, {49, 50, 5}, {0, 0, 1}}) {
    EXPECT_EQ(AchievementMedal(claimed, all), medal) << claimed << " of " << all;
  }
}

class AchievementScreenTest : public QuestFixture {
 protected:
  AchievementScreenTest() {
    // Component types are registered before the template is loaded, because the instantiated
    // screen is looked up by its component type.
    RegisterShellComponents();
    GuiAchievementEvent::Register();
    // Five kinds of one achievement each (target 10, 5 gold, 1 skull).
    Achievements(AchievementRow(1, 1, 10) + AchievementRow(2, 2, 10) + AchievementRow(3, 3, 10) + AchievementRow(4, 4, 10) +
                 AchievementRow(5, 5, 10));
    sys().userData.listAchievedId.emplace();
    auto& progress = sys().userData.currAchievementData.emplace();
    // Kinds 3 and 5 stand at their goal of 10 and the others at 2. The progress is filled in
    // before Show, so the rows are built from it.
    for (const int kind : {1, 2, 3, 4, 5}) progress[static_cast<AchievementType>(kind)] = kind == 3 || kind == 5 ? 10 : 2;
    screen = hm::Template::Load(GuiAchievementEvent::kTemplate)->Instantiate(harness.world())->GetComponent<GuiAchievementEvent>();
    screen->Show();
  }
  // A row's object can be gone while its handle is still in the list, so each handle is checked
  // before it is read. Answers null when no live row shows the id; Y doesn't check for that, so
  // its caller must know the row is there.
  AchievementItem* RowOf(int id) {
    for (const auto& r : screen->rows) {
      if (r.Get() && r->achievementId == id) return r.Get();
    }
    return nullptr;
  }
  float Y(int id) { return RowOf(id)->sceneObject()->transform()->localPosition().y; }

  hm::test::SourceContent content;
  GuiAchievementEvent* screen = nullptr;
};

TEST_F(AchievementScreenTest, ReachedRowsComeFirstEveryHundredAndThirteen) {
  ASSERT_EQ(screen->rows.size(), 5u);
  // Within each group the order of ids is kept: 3 and 5 first, then 1, 2 and 4. Row n sits at -113
  // * n, which puts id 1, the third row, at -226.
  EXPECT_EQ(screen->rows[0]->achievementId, 3);
  EXPECT_EQ(screen->rows[1]->achievementId, 5);
  EXPECT_EQ(Y(3), 0.0f);
  EXPECT_EQ(Y(5), -113.0f);
  EXPECT_EQ(Y(1), -226.0f);
  EXPECT_TRUE(RowOf(3)->reachedGroup->activeSelf());
  EXPECT_FALSE(RowOf(1)->reachedGroup->activeSelf());
}

TEST_F(AchievementScreenTest, AClaimPaysOnceRestartsItsKindAndTheRowsCloseUp) {
  const int gold = sys().payMoney();
  RowOf(3)->OnBtnRewardClick();
  // The first click sets the kind's progress back to 0, and the second must not pay again even
  // though the row is still on screen.
  RowOf(3)->OnBtnRewardClick();
  EXPECT_EQ(sys().payMoney(), gold + 5) << "paid once";
  EXPECT_EQ(*sys().userData.currAchievementData->find(static_cast<AchievementType>(3)), 0);
  EXPECT_EQ(screen->lbSkull->text(), "1");
  // Removing the row and closing the gap take time. Thirty steps of 0.05 seconds give 1.5 seconds,
  // after which the rows have to be at rest.
  harness.Step(30, 0.05f);
  EXPECT_EQ(RowOf(3), nullptr) << "the kind has no next achievement";
  EXPECT_EQ(Y(5), 0.0f);
  EXPECT_EQ(Y(1), -113.0f);
  EXPECT_EQ(screen->rows.size(), 4u);

  // Kind 1 is at 2 of 10, so the click must pay nothing.
  RowOf(1)->OnBtnRewardClick();  // not reached
  EXPECT_EQ(sys().payMoney(), gold + 5);
}

}  // namespace
}  // namespace VIrizuzu::test
