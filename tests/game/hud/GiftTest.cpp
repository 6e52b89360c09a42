// The battle's drop service: the queue shown one drop every 0.3 s, last first; the pickup paid 2 s
// after its marker; the drops still on their way paid at the battle's end; the floating texts.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/assets/Template.h"
#include "engine/core/Harness.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/battle/Gameplay.h"
#include "game/config/ConfigRewards.h"
#include "game/config/ConfigSceneObject.h"
#include "game/battle/hud/Gift.h"
#include "game/startup/ShellComponents.h"
#include "game/shell/screens/SceneUtilities.h"
#include "support/SourceContent.h"

namespace VIrizuzu::test {
namespace {

// Drives the drop service frame by frame and checks when markers appear, when amounts reach the
// battle's totals and what the floating texts show. Row makes the reward records that the tests
// queue; the service turns them into markers, then into waiting pickups, then into lines of
// totalReward and itemDrops. The fixture's helpers read those stages from outside, so a test steps
// the harness and compares snapshots. Elapsed time comes only from the steps, which makes the
// frame counts part of each expectation.
std::shared_ptr<ConfigGiftRewardRecord> Row(eTypeGiftReward kind, uint16_t value) {
  auto row = std::make_shared<ConfigGiftRewardRecord>();
  row->typeGiftReward = kind;
  row->Type = static_cast<uint8_t>(kind);
  row->value = value;
  return row;
}

class GiftTest : public ::testing::Test {
 protected:
  // Component types are registered before the template that uses them is instantiated. Both reward
  // lists start out empty but present, because Total and the tests dereference them before
  // anything has been paid.
  GiftTest() {
    RegisterShellComponents();
    Gift::Register();
    battle = harness.Create("Gameplay")->AddComponent<Gameplay>();
    battle->totalReward.emplace();
    battle->itemDrops.emplace();
    gift = hm::Template::Load("Prefab/UI/Gift")->Instantiate(harness.world())->GetComponent<Gift>();
  }
  // Sums the amounts of one kind; a negative value means any item. Consumable with 0 counts
  // grenades only, with 1 aid kits only.
  int32_t Total(eTypeLuckyGift kind, int value = -1) const {
    int32_t sum = 0;
    for (const auto& line : *battle->totalReward)
      sum += line->typeGift == kind && (value < 0 || line->value == value) ? line->number : 0;
    return sum;
  }
  // The floating texts now shown.
  std::vector<Text3D*> Texts() {
    std::vector<Text3D*> shown;
    for (Text3D* t : harness.FindAll<Text3D>()) {
      // FindAll can also return texts whose time has run out, so the remaining time decides what
      // counts as shown.
      if (t->timeUp > 0.0f) shown.push_back(t);
    }
    return shown;
  }
  // Markers in flight, by the kind they carry.
  std::vector<eTypeGiftReward> Flying() {
    std::vector<eTypeGiftReward> kinds;
    for (AutoDestroy* a : harness.FindAll<AutoDestroy>()) {
      if (a->enable && a->giftRewardRecord) kinds.push_back(a->giftRewardRecord->typeGiftReward);
    }
    return kinds;
  }

  hm::test::SourceContent content;
  hm::Harness harness;
  Gameplay* battle = nullptr;
  Gift* gift = nullptr;
};

// Frames of 1/8 s keep the 0.3 s, 1 s and 2 s steps exact.
constexpr float kDt = 0.125f;

TEST_F(GiftTest, DropsShowEveryThirdOfASecondLastFirstAndPayTwoSecondsAfterTheirMarker) {
  ASSERT_NE(gift, nullptr);
  harness.Step(1, kDt);  // the service starts
  gift->CreateGift(Row(eTypeGiftReward::GameMoney, 5), 0, 4, 0, false);
  gift->CreateGift(Row(eTypeGiftReward::PayMoney, 2), 1, 4, 0, false);
  gift->CreateGift(Row(eTypeGiftReward::Grenades, 1), 2, 4, 0, true);
  EXPECT_EQ(gift->listPosGiftReward[0].y, 0.0f) << "nothing below the point: on the ground at 0";
  EXPECT_EQ(gift->listPosGiftReward[0].x, 0.0f);
  EXPECT_EQ(gift->listPosGiftReward[1].x, 1.0f);

  harness.Step(1, kDt);
  EXPECT_EQ(Flying(), std::vector{eTypeGiftReward::Grenades}) << "the last queued shows first, a frame later";
  // Two more frames make 0.25 s, still short of 0.3 s; the third makes 0.375 s and brings the
  // second marker.
  harness.Step(2, kDt);
  EXPECT_EQ(Flying().size(), 1u) << "the next waits 0.3 s";
  harness.Step(1, kDt);
  EXPECT_EQ(Flying().size(), 2u);

  // The grenade's marker is now 20 frames old, 2.5 s: 1 s of flight and 1.5 s of the 2 s wait.
  harness.Step(17, kDt);  // the grenade's marker ended about 1 s in; its pickup still waits
  EXPECT_EQ(Total(eTypeLuckyGift::Consumable), 0) << "paid only after the pickup wait";
  // At 25 frames, 3.125 s, the grenade is past its 3 s, while the marker shown three frames later
  // is at 2.75 s and still unpaid.
  harness.Step(5, kDt);
  EXPECT_EQ(Total(eTypeLuckyGift::Consumable, 0), 1);
  EXPECT_EQ(Total(eTypeLuckyGift::PayMoney), 0) << "each pickup waits its own 2 s";
  harness.Step(15, kDt);
  EXPECT_EQ(Total(eTypeLuckyGift::PayMoney), 2);
  EXPECT_EQ(Total(eTypeLuckyGift::GameMoney), 5);
  EXPECT_EQ(battle->itemDrops->size(), 3u);
  EXPECT_EQ(gift->waitingCount(), 0u);
}

TEST_F(GiftTest, AnARMissionKeepsTheDropsHeight) {
  // Set before the drop is queued, because CreateGift fixes the position during the call; no step
  // runs before it is read. The same height of 4 ends at 0 in the test above.
  battle->missionType = MissionType::AR;
  gift->CreateGift(Row(eTypeGiftReward::GameMoney, 5), 0, 4, 0, true);
  EXPECT_EQ(gift->listPosGiftReward[0].y, 4.0f);
}

TEST_F(GiftTest, TheBattlesEndPaysDropsQueuedFlyingAndWaitingOnce) {
  harness.Step(1, kDt);
  gift->CreateGift(Row(eTypeGiftReward::PayMoney, 3), 0, 0, 0, false);
  gift->CreateGift(Row(eTypeGiftReward::AidKit, 3), 0, 0, 0, false);
  // The aid kit shows on the first of these frames and the gold on the fourth, so after 11 frames
  // only the aid kit's 1 s marker has ended.
  harness.Step(11, kDt);  // the aid kit's marker ended and its pickup waits; the gold flies
  // No step follows before CreditAll, so this drop is still in the queue and the three drops stand
  // at three different stages.
  gift->CreateGift(Row(eTypeGiftReward::GameMoney, 3), 0, 0, 0, false);
  ASSERT_EQ(gift->waitingCount(), 1u);
  ASSERT_EQ(Flying(), std::vector{eTypeGiftReward::PayMoney});
  ASSERT_EQ(gift->listGiftReward.size(), 1u);
  gift->CreditAll();
  EXPECT_EQ(Total(eTypeLuckyGift::Consumable, 1), 3);
  EXPECT_EQ(Total(eTypeLuckyGift::PayMoney), 3);
  EXPECT_EQ(Total(eTypeLuckyGift::GameMoney), 3);
  // 40 frames are 5 s, longer than flight and wait together, so a leftover marker or pickup would
  // have added a fourth line by now.
  harness.Step(40, kDt);
  EXPECT_EQ(battle->totalReward->size(), 3u) << "nothing is paid twice";
  EXPECT_EQ(Total(eTypeLuckyGift::GameMoney), 3);
}

TEST_F(GiftTest, FloatingTextsNameTheAmountWithTheKindsIconAndArrowsPayNothing) {
  harness.Step(1, kDt);
  gift->ShowTextGrenadesBonus(0, 1, 0, 1);
  gift->GetRewardFormGift(Row(eTypeGiftReward::CrossbowArrow, 1), 0, 1, 0);
  gift->GetRewardFormGift(Row(eTypeGiftReward::BoostDamage, 1), 0, 1, 0);
  auto texts = Texts();
  ASSERT_EQ(texts.size(), 2u) << "a boost shows no text";
  std::map<std::string, std::string> iconOf;
  // Keyed by the text, so the order in which the texts are found does not matter. The two calls
  // format differently, "+1" and "+ 1", which keeps the keys apart.
  for (Text3D* t : texts) iconOf[t->label->text()] = t->icon->spriteName();
  EXPECT_EQ(iconOf["+1"], "gift-grenade");
  EXPECT_EQ(iconOf["+ 1"], "gift-arrow");
  EXPECT_TRUE(battle->totalReward->empty()) << "an arrow refills the bow where it drops; a text credits nothing";
  harness.Step(9, kDt);
  EXPECT_TRUE(Texts().empty()) << "a text lasts one second";
}

}  // namespace
}  // namespace VIrizuzu::test
