// The opening screen: given rewards are shown as they are, a roll only without a list, the save
// before anything shows, the taps that move on, skip and close, and the models the 3D view finds.
#include <gtest/gtest.h>

#include "engine/anim/AnimModule.h"
#include "engine/anim/Animator.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Grid.h"
#include "game/battle/lootbox/LootBoxOpeningUI.h"
#include "tests/game/lootbox/LootBoxFixture.h"
#include "tests/support/LogCapture.h"

namespace VIrizuzu::test {
namespace {

using Type = GameReward::GameRewardType;

class Opening : public LootBoxFixture {
 protected:
  // Box 1 is renamed because the view looks up the box model by the row's name. The rename happens
  // before the rows are joined, so it touches that row alone.
  Opening() {
    std::string wooden = BoxRow(1, 3, 3, 10);
    wooden.replace(wooden.find("BOX1"), 4, "WOODEN");
    Boxes(wooden + BoxRow(2, 0, 0, 10) + BoxRow(3, 2, 2, 10));
    hm::RegisterAnimationModule();
    RegisterLootBoxComponents();
    ui = LootBoxOpeningUI::Get();
    EXPECT_NE(ui, nullptr) << "templates and components";
  }
  // Runs game time on in small steps.
  void Wait(float seconds) { harness.Step(static_cast<int>(seconds / 0.02f + 0.5f), 0.02f); }
  // Waits for the box to open and the first reward's presentation to end.
  void UntilFirstShown() { Wait(1.0f + LootBoxOpeningUI3D::kPresentSeconds + 0.1f); }
  size_t Cells() { return ui->modList.Get()->transform()->childCount(); }

  LootBoxOpeningUI* ui = nullptr;
  // Mod 1 appears twice with different levels; the screen must keep the two apart, giving three
  // cells and three presentations.
  const std::vector<GameReward> three{{Type::MOD, 1, 2}, {Type::MOD, 2, 1}, {Type::MOD, 1, 3}};
};

// Walks one opening from start to close. curRewardIndex counts the presentations that have ended,
// so it is 1 after the first and equals the list's size after the last; each tap in between starts
// the next reward.
TEST_F(Opening, GivenRewardsAreShownAsTheyAreAfterTheSaveAndTapsWalkThemThenClose) {
  const int saves = prefs.SaveCount();
  ASSERT_TRUE(ui->Show(Box(1).get(), &three, true, true));
  EXPECT_GT(prefs.SaveCount(), saves) << "saved before the first reward shows";
  EXPECT_TRUE(mods.received.empty()) << "not rolled or credited again";
  EXPECT_EQ(ui->listRewards.size(), 3u);
  EXPECT_EQ(Cells(), 3u);
  EXPECT_EQ(ui->view3D.Get()->lastShown, "WOODEN") << "the box model by name";
  EXPECT_EQ(mods.mapShown, std::vector<bool>{false}) << "the map is hidden under the opening";

  ui->Screen_OnClick();
  EXPECT_FALSE(ui->readyforshowitem) << "taps before the box opens are ignored";
  UntilFirstShown();
  EXPECT_TRUE(ui->view3D.Get()->boxOpened) << "the opening clip ran to its event";
  EXPECT_EQ(ui->curRewardIndex, 1);
  EXPECT_TRUE(ui->goModInfo.Get()->activeSelf());
  ui->Screen_OnClick();
  // The model changes with the tap itself, before any game time passes.
  EXPECT_EQ(ui->view3D.Get()->lastShown, "mod_more_bullet");
  Wait(LootBoxOpeningUI3D::kPresentSeconds + 0.1f);
  ui->Screen_OnClick();
  Wait(LootBoxOpeningUI3D::kPresentSeconds + 0.1f);
  EXPECT_EQ(ui->curRewardIndex, 3);
  // The end of the last presentation does not bring up the list by itself; that takes one more
  // tap.
  EXPECT_FALSE(ui->isShowResult);
  ui->Screen_OnClick();
  EXPECT_TRUE(ui->isShowResult);
  Wait(0.5f);
  // This tap comes 0.5 s after the list appeared and is ignored. The next comes at 1.1 s, past the
  // one-second hold, and closes both the screen and its 3D view.
  ui->Screen_OnClick();
  EXPECT_TRUE(ui->sceneObject()->activeSelf()) << "the list holds for a second";
  Wait(0.6f);
  ui->Screen_OnClick();
  EXPECT_FALSE(ui->sceneObject()->activeSelf());
  EXPECT_FALSE(ui->view3D.Get()->sceneObject()->activeSelf());
  EXPECT_EQ(mods.mapShown, (std::vector<bool>{false, true})) << "and shown again once it closes";
}

// A tap while a reward is being presented jumps to the list, so the third reward is never
// presented here. The gap since the previous tap decides: 0.2 s is a new tap, 0.04 s is not.
TEST_F(Opening, ATapDuringAPresentationSkipsToTheListButNotWithinATenthOfASecond) {
  ui->Show(Box(1).get(), &three, false, false);
  UntilFirstShown();
  ui->Screen_OnClick();  // presents the second
  Wait(0.2f);
  ui->Screen_OnClick();
  EXPECT_TRUE(ui->isShowResult) << "skipped";

  // The same screen is shown again from its result list, so Show must reset that state; otherwise
  // the check on isShowResult below would fail.
  ui->Show(Box(1).get(), &three, false, false);
  UntilFirstShown();
  ui->Screen_OnClick();
  Wait(0.04f);
  ui->Screen_OnClick();
  EXPECT_FALSE(ui->isShowResult) << "two taps 0.04 s apart count as one";
  EXPECT_TRUE(ui->isShowingItem);
}

// A null list means "roll the box", an empty one means "these are the rewards, and there are
// none". Mixing up the two would credit rewards that nobody was granted.
TEST_F(Opening, OnlyAMissingListRollsAndAGunTakesThreeCells) {
  const std::vector<GameReward> none;
  ui->Show(Box(3).get(), &none, false, false);
  EXPECT_TRUE(mods.received.empty()) << "an empty list is not rolled into an unpaid box";
  // Long enough for the box to open, after which the screen goes to the list without a tap.
  Wait(1.1f);
  EXPECT_TRUE(ui->isShowResult) << "nothing to present";

  ui->Show(Box(3).get(), nullptr, false, false);
  // The fixture's item table holds just mods, so the two drops of box 3 both pass through the
  // counting service.
  EXPECT_EQ(mods.received.size(), 2u) << "rolled and credited once";
  EXPECT_EQ(ui->listRewards.size(), 2u);

  const std::vector<GameReward> gun{{Type::MOD, 1, 1}, {Type::GUN, 4, 1}};
  ui->Show(Box(3).get(), &gun, false, false);
  harness.Step(1);
  // One cell for the mod and three for the gun. A frame runs before the count because the grid
  // held the cells of the previous show.
  EXPECT_EQ(Cells(), 4u);
  EXPECT_FALSE(ui->Show(nullptr, nullptr, false, false));
}

TEST_F(Opening, ADroneComesFromItsDroneModelOnTheViewsLayer) {
  const std::vector<GameReward> drone{{Type::MOD, 11, 1}};
  ui->Show(Box(1).get(), &drone, false, false);
  UntilFirstShown();
  LootBoxOpeningUI3D& view = *ui->view3D.Get();
  EXPECT_EQ(view.lastShown, "mod_drone_hornet");
  hm::SceneObject* model = view.mods["mod_drone_hornet"].Get();
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->layer(), view.sceneObject()->layer());
  // The child is checked too: setting the layer on the model's root alone would leave its parts on
  // another layer.
  EXPECT_EQ(model->transform()->GetChild(0)->sceneObject()->layer(), view.sceneObject()->layer());
  EXPECT_EQ(ui->goModInfo.Get()->transform()->localPosition().x, 130.0f) << "a drone's name sits further right";
}

// A gun comes as its display model: a new copy each time, brought from its UI size to the view's
// (about a metre, not 800), every mesh in the row's material; a gun without a row shows nothing,
// and its show never ends until a tap.
TEST_F(Opening, AGunComesAsANewCopyOfItsDisplayModelAtTheViewsSize) {
  // The same gun twice shows whether copies are reused; id 9999 has no row and stands for a gun
  // that cannot be shown.
  const std::vector<GameReward> guns{{Type::GUN, 17, 1}, {Type::GUN, 17, 1}, {Type::GUN, 9999, 1}};
  ui->Show(Box(1).get(), &guns, false, false);
  UntilFirstShown();
  LootBoxOpeningUI3D& view = *ui->view3D.Get();
  EXPECT_EQ(view.lastShown, "Stillwater");
  hm::Transform* holder = view.gunRoot.Get();
  ASSERT_EQ(holder->childCount(), 1u);
  // The copy hangs under the holder, and the scaled model is the copy's own first child.
  hm::Transform* model = holder->GetChild(0)->GetChild(0);
  // A wide range around 1 is enough to tell the view's scale from a UI scale in the hundreds.
  EXPECT_GT(model->localScale().x, 0.5f);
  EXPECT_LT(model->localScale().x, 2.0f);
  for (const hm::MeshRenderer* mesh : holder->GetChild(0)->sceneObject()->GetComponentsInChildren<hm::MeshRenderer>(true)) {
    ASSERT_NE(mesh->sharedMaterial(), nullptr);
    EXPECT_EQ(mesh->sharedMaterial()->name, "Mat_Stillwater");
  }
  EXPECT_TRUE(view.animatorItem.Get()->IsInState("ShowGun"));
  ui->Screen_OnClick();
  // The box is already open, so this wait is longer than one presentation needs; the spare second
  // does no harm, as nothing moves on without a tap.
  UntilFirstShown();
  EXPECT_EQ(view.lastShown, "Stillwater");
  EXPECT_EQ(holder->childCount(), 2u) << "a new copy each time, the earlier one hidden";
  EXPECT_FALSE(holder->GetChild(0)->sceneObject()->activeSelf());
  ui->Screen_OnClick();
  UntilFirstShown();
  // lastShown is cleared when no model is found, so it does not keep the name of the gun before.
  EXPECT_EQ(view.lastShown, "") << "no row, no model";
  EXPECT_TRUE(ui->isShowingItem) << "nothing shown, so no show ends";
  ui->Screen_OnClick();
  EXPECT_TRUE(ui->isShowResult) << "a tap moves on to the list";
}

// A reward's show is the presentation clip: its end event moves the overlay on, and an event left
// over from a show already closed moves nothing. Without the animator a timer stands in.
TEST_F(Opening, AShowEndsOnThePresentationClipsEventAndAStrayEventMovesNothing) {
  ui->Show(Box(1).get(), &three, false, false);
  LootBoxOpeningUI3D& view = *ui->view3D.Get();
  hm::Animator* animator = view.animatorItem.Get();
  ASSERT_NE(animator, nullptr);
  ASSERT_NE(animator->controller(), nullptr);
  // The box opens within about a second, so the clip has just begun. At 1.6 s in all it is still
  // running, and by 2.0 s its 0.8 s are over.
  Wait(1.1f);
  EXPECT_TRUE(animator->IsInState("ShowMod"));
  EXPECT_TRUE(ui->isShowingItem);
  Wait(0.5f);
  EXPECT_TRUE(ui->isShowingItem) << "the clip runs 0.8 s";
  Wait(0.4f);
  EXPECT_FALSE(ui->isShowingItem);
  EXPECT_EQ(ui->curRewardIndex, 1);
  // Sends the clip's end event by hand while no show is running. Counting it would skip a reward,
  // since the index would move to 2 without a presentation.
  hm::SendMessage(animator->sceneObject(), "OpenDone");
  EXPECT_EQ(ui->curRewardIndex, 1) << "a stray end event";

  // An empty reference takes the animator away, so the second reward has to end on the timer of
  // kPresentSeconds.
  view.animatorItem = hm::Ref<hm::Animator>();
  ui->Screen_OnClick();
  Wait(LootBoxOpeningUI3D::kPresentSeconds + 0.1f);
  EXPECT_EQ(ui->curRewardIndex, 2);
}

// This Show takes a store product id and looks for the box whose paymentId matches. Its result
// tells the caller whether the purchase was fulfilled, so it must be false when no reward came
// out.
TEST_F(Opening, AStoreProductWithoutABoxOrWithNothingInsideReportsFailure) {
  hm::test::LogCapture log;
  EXPECT_FALSE(ui->Show(26, true, true)) << "no box carries product 26";
  std::string sold = BoxRow(2, 0, 0, 10);
  // Gold 50 followed by payment id 0 is the first such run in the row; replacing those six
  // characters changes the payment id to 27 and leaves the other columns in place.
  sold.replace(sold.find("\t50\t0\t"), 6, "\t50\t27\t");
  Boxes(sold);
  EXPECT_FALSE(ui->Show(27, true, true)) << "a roll of nothing does not fulfil the purchase";
  EXPECT_FALSE(ui->sceneObject()->activeSelf());
  std::string bad = BoxRow(5, 1, 1, 10);
  bad.replace(bad.find("\t50\t0\t"), 6, "\t50\t28\t");
  // A name with a path in it is refused as a model name and logged. The opening still succeeds
  // without a box model, because the reward itself does not depend on it.
  bad.replace(bad.find("BOX5"), 4, "../Scenes/Map");
  Boxes(bad);
  EXPECT_TRUE(ui->Show(28, false, false));
  EXPECT_EQ(ui->view3D.Get()->lastShown, "");
  EXPECT_TRUE(log.Contains("is not a resource name"));
}

}  // namespace
}  // namespace VIrizuzu::test
