// The crosshair parts of the target panel (kinds, fades sharing a slot with moves, the spread) and
// the lock-on marker's lock, release and in-front test.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/core/Harness.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Sprite.h"
#include "game/battle/hud/AutoTargetCrosshair.h"
#include "game/battle/hud/TargetPanel.h"
#include "game/config/ConfigUpgradeWeapon.h"
#include "support/MathExpect.h"

namespace VIrizuzu {
namespace {

using Pos = TargetPanel::Pos;
// Fifty frames a second; Seconds turns lengths of time into a number of these frames.
constexpr float kDelta = 1.0f / 50;

// Builds a panel with all nine parts in place and a gun whose sprite numbers are indices into
// listSprite, so spriteUp = 1 gives "Arm0".
class TargetPanelTest : public testing::Test {
 protected:
  void SetUp() override {
    auto* root = harness.Create("TargetPanel");
    panel = root->AddComponent<TargetPanel>();
    panel->listSprite = {"Cross0", "Arm0", "Corner0", "Arm1"};
    // Pointers to the panel's own fields, so one loop can fill them all. None may be left empty,
    // because Shown reads the object of every part.
    hm::Ref<hm::UISprite>* parts[] = {&panel->Center,    &panel->Up,        &panel->Right,
                                      &panel->Down,      &panel->Left,      &panel->UpRight,
                                      &panel->DownRight, &panel->UpLeft,    &panel->DownLeft};
    for (auto* part : parts) *part = harness.Create("Part", root->transform())->AddComponent<hm::UISprite>();
    harness.Step();
    gun.spriteCenter = 0;
    gun.spriteUp = 1;
    // Only the upper arm and the upper right corner are given; the other arms and corners take
    // their rest points by mirroring these two distances.
    gun.upLocalY = 20;
    gun.spriteUpRight = 2;
    gun.upRightLocalY = 12;
  }
  std::set<Pos> Shown() const {
    std::set<Pos> shown;
    for (int i = 0; i < TargetPanel::kParts; ++i) {
      if (panel->Part(static_cast<Pos>(i))->sceneObject()->activeSelf()) shown.insert(static_cast<Pos>(i));
    }
    return shown;
  }
  // Adding a half rounds to the nearest frame: 0.6 s is 30 frames even when the float division
  // comes out just under 30 and a plain cast would give 29.
  void Seconds(float s) { harness.Step(static_cast<int>(s / kDelta + 0.5f), kDelta); }

  hm::Harness harness;
  TargetPanel* panel = nullptr;
  UpgradeWeaponRecord gun;
};

TEST_F(TargetPanelTest, EachKindShowsItsParts) {
  const std::set<Pos> arms = {Pos::Up, Pos::Right, Pos::Down, Pos::Left};
  const std::set<Pos> corners = {Pos::UpRight, Pos::DownRight, Pos::UpLeft, Pos::DownLeft};
  // Takes the first set by value and returns the enlarged copy, so arms and corners stay as they
  // are for the other cases.
  const auto with = [](std::set<Pos> a, const std::set<Pos>& b) {
    a.insert(b.begin(), b.end());
    return a;
  };
  struct Case {
    int kind;
    std::set<Pos> shown;
  };
  const Case cases[] = {{0, with(arms, {Pos::Center})}, {1, with(corners, {Pos::Center})},
                        {2, arms},                      {3, corners},
                        {4, with(arms, corners)},       {5, with(with(arms, corners), {Pos::Center})},
                        {6, {Pos::Center}},             {7, {}}};
  // The kinds follow one another on the same panel, so each case also checks that parts of the
  // kind before are gone. The 0.6 s wait lets their fades finish, as a part stays active until
  // then.
  for (const Case& c : cases) {
    panel->ChangeTypeTarget(static_cast<eTypeTarget>(c.kind));
    Seconds(0.6f);
    EXPECT_EQ(Shown(), c.shown) << "kind " << c.kind;
    EXPECT_EQ(static_cast<int>(panel->currentTypeTarget), c.kind);
  }
}

TEST_F(TargetPanelTest, SwitchingNineToFourUpFadesTheRestOutAndPutsTheArmsAtRestAtOnce) {
  gun.typeTarget = eTypeTarget::Nine;
  panel->SetTypeTarget(gun);
  Seconds(0.6f);
  EXPECT_EQ(Shown().size(), 9u);
  EXPECT_EQ(panel->Up->spriteName(), "Arm0");
  EXPECT_EQ(panel->UpRight->spriteName(), "Corner0");
  gun.typeTarget = eTypeTarget::FourUp;
  gun.upLocalY = 30;
  gun.spriteUp = 3;
  // Leaves the sprite already on the centre part, so it still shows "Cross0" afterwards while the
  // arms change to "Arm1".
  gun.spriteCenter = TargetPanel::kKeepSprite;
  panel->SetTypeTarget(gun);
  // The fades completed the new moves: shown parts sit at their rest points at once.
  hm::test::ExpectNear(panel->Up->transform()->localPosition(), {0, 30, 0});
  // The new distance of 30 is mirrored to the left arm as x = -30.
  hm::test::ExpectNear(panel->Left->transform()->localPosition(), {-30, 0, 0});
  EXPECT_EQ(panel->Up->spriteName(), "Arm1");
  EXPECT_EQ(panel->Center->spriteName(), "Cross0");
  // Parts on their way out keep their objects active while alpha falls, so all nine still count at
  // 0.2 s and only the four arms remain at 0.6 s.
  Seconds(0.2f);
  EXPECT_EQ(Shown().size(), 9u);  // still fading
  EXPECT_LT(panel->Center->alpha(), 1.0f);
  Seconds(0.4f);
  EXPECT_EQ(Shown(), (std::set<Pos>{Pos::Up, Pos::Right, Pos::Down, Pos::Left}));
}

TEST_F(TargetPanelTest, TheSpreadOpensArmsAndCornersFromTheirRest) {
  gun.typeTarget = eTypeTarget::Eight;
  panel->SetTypeTarget(gun);
  // Each spread is measured from the rest point, not from the last position: after 2.5, a spread
  // of 10 puts the upper arm at 20 + 10 = 30, not 32.5. Corners move by the spread on both axes,
  // from 12 to 22.
  for (const float m : {0.0f, 2.5f, 10.0f}) {
    panel->UpdateAccuracy(m);
    hm::test::ExpectNear(panel->Up->transform()->localPosition(), {0, 20 + m, 0});
    hm::test::ExpectNear(panel->Down->transform()->localPosition(), {0, -20 - m, 0});
    hm::test::ExpectNear(panel->Left->transform()->localPosition(), {-20 - m, 0, 0});
    hm::test::ExpectNear(panel->Right->transform()->localPosition(), {20 + m, 0, 0});
    hm::test::ExpectNear(panel->UpRight->transform()->localPosition(), {12 + m, 12 + m, 0});
    hm::test::ExpectNear(panel->DownRight->transform()->localPosition(), {12 + m, -12 - m, 0});
    hm::test::ExpectNear(panel->DownLeft->transform()->localPosition(), {-12 - m, -12 - m, 0});
    hm::test::ExpectNear(panel->UpLeft->transform()->localPosition(), {-12 - m, 12 + m, 0});
    hm::test::ExpectNear(panel->Center->transform()->localPosition(), {0, 0, 0});
  }
  // A value that is not a number must be turned away before it reaches the positions; the arm
  // keeps the 30 of the last good spread.
  panel->UpdateAccuracy(std::nanf(""));  // not applied
  hm::test::ExpectNear(panel->Up->transform()->localPosition(), {0, 30, 0});
  // Hides the parts at once, with no fade and no frame in between.
  panel->DisableAll();
  EXPECT_TRUE(Shown().empty());
}

TEST(AutoTargetCrosshairTest, LocksOnceGrowsInAndReleasesOnlyItsOwnTarget) {
  hm::Harness h;
  auto* marker = h.Create("Marker");
  auto* auto_ = h.Create("Auto")->AddComponent<AutoTargetCrosshair>();
  auto_->crosshair = marker;
  auto* a = h.Create("A")->AddComponent<hm::BoxCollider>();
  auto* b = h.Create("B")->AddComponent<hm::BoxCollider>();
  // The first frame hides the marker, so the marker has to be assigned before it.
  h.Step();
  EXPECT_FALSE(marker->activeSelf());
  EXPECT_TRUE(auto_->isFree());
  // Locking shows the marker at a tenth of its size at once, and the growth to full size then
  // takes place over the following frames.
  auto_->SetTarget(a, 2);
  EXPECT_TRUE(marker->activeSelf());
  hm::test::ExpectNear(marker->transform()->localScale(), {0.1f, 0.1f, 0.1f});
  auto_->SetTarget(b, 0);  // locked: no change
  EXPECT_EQ(auto_->myTarget.Get(), a);
  EXPECT_EQ(auto_->zOrder, 2);
  h.Step(20, 1.0f / 50);
  hm::test::ExpectNear(marker->transform()->localScale(), {1, 1, 1});
  // B never got the lock, so releasing it must not free the marker that A holds.
  auto_->DisableTarget(b);
  EXPECT_EQ(auto_->myTarget.Get(), a);
  // Despite its name this call hides the marker here, and it leaves the lock alone: A stays the
  // target until it is released itself.
  auto_->Visible();
  EXPECT_FALSE(marker->activeSelf());
  EXPECT_EQ(auto_->myTarget.Get(), a);
  auto_->DisableTarget(a);
  EXPECT_TRUE(auto_->isFree());
  // The same collider that was refused while A held the lock is accepted once the marker is free.
  auto_->SetTarget(b, 0);
  EXPECT_EQ(auto_->myTarget.Get(), b);
}

TEST(AutoTargetCrosshairTest, OnlyTargetsInFrontOfThePlayerCount) {
  hm::Harness h;
  auto* player = h.Create("Player")->transform();
  player->SetPosition({1, 0, 1});
  // A turn of 90 degrees about y swings the forward direction from +z to +x, so only the x offset
  // from the player decides the cases below.
  player->SetLocalEulerAngles({0, 90, 0});  // facing +x
  EXPECT_TRUE(AutoTargetCrosshair::InFront(player, {5, 0, 1}));
  // The offset is (1, 3, -3): far to the side and above, but still ahead along +x, so no narrow
  // cone is applied.
  EXPECT_TRUE(AutoTargetCrosshair::InFront(player, {2, 3, -2}));
  EXPECT_FALSE(AutoTargetCrosshair::InFront(player, {-5, 0, 1}));
  // The offset (0, 0, 4) has nothing along the facing direction, and exactly zero does not count
  // as in front; the same rule covers a target at the player's own position.
  EXPECT_FALSE(AutoTargetCrosshair::InFront(player, {1, 0, 5}));  // beside
  EXPECT_FALSE(AutoTargetCrosshair::InFront(player, {1, 0, 1}));  // at the player
  // Without a player there is no front, so the answer is false and nothing is read through the
  // pointer.
  EXPECT_FALSE(AutoTargetCrosshair::InFront(nullptr, {5, 0, 1}));
}

}  // namespace
}  // namespace VIrizuzu
