// The drawn result screen: its template, the entries a row is built of, and the extra-reward offer.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/assets/Template.h"
#include "engine/core/Harness.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderModule.h"
#include "engine/tween/PropertyTween.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/battle/BattleScene.h"
#include "game/battle/result/ExtraRewardUI.h"
#include "game/battle/result/ResultView.h"
#include "game/shell/screens/GuiManager.h"
#include "tests/game/shell/ScreenFixture.h"
#include "tests/game/result/ResultFixture.h"

namespace VIrizuzu::test {
namespace {

using K = eTypeLuckyGift;

// Builds the result screen and the extra-reward offer from their templates and reads labels,
// sprites, positions and tweens back from the objects. Most tests drive ResultView or
// ExtraRewardUI directly in a bare harness and step the time by hand; one goes through the battle
// driver, from the win to the closing tap. Instantiate registers the battle components before it
// loads the template, and gives null when the template is not found, so callers check the pointer
// before using it.
hm::SceneObject* Instantiate(hm::Harness& h, const char* path) {
  RegisterBattleComponents();
  auto source = hm::Template::Load(path);
  return source ? source->Instantiate(h.world()) : nullptr;
}

std::string LabelAt(hm::SceneObject& root, const char* path) {
  hm::Transform* t = root.transform()->Find(path);
  hm::UILabel* label = t ? t->sceneObject()->GetComponent<hm::UILabel>() : nullptr;
  return label ? label->text() : "<none>";
}

TEST(ResultView, EveryRewardKindHasItsIconInTheResultAtlas) {
  const auto atlas = hm::UIAtlas::Load("Atlas/Result");
  ASSERT_NE(atlas, nullptr);
  struct Case {
    K kind;
    int value;
    const char* icon;
  };
  // Boost 9 and DNA have no icon of their own and fall back to icon_reward.
  const Case cases[] = {
      {K::GameMoney, 0, "Icon_Money1"}, {K::PayMoney, 0, "Icon_Gold1"}, {K::Consumable, 0, "ItemGra"},
      {K::Consumable, 1, "ItemAID"},    {K::Boost, 0, "50Dam"},         {K::Boost, 1, "DoubleFatal"},
      {K::Boost, 2, "30Firerate"},      {K::Boost, 3, "InfiBullet"},    {K::Boost, 4, "NoReload"},
      {K::Boost, 9, "icon_reward"},     {K::EXP, 0, "icon_xp"},         {K::Piece, 3, "icon_piece"},
      {K::DNA, 0, "icon_reward"},
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(RewardIconName(c.kind, c.value), c.icon) << static_cast<int>(c.kind) << "/" << c.value;
    // A right name is not enough: the atlas must also hold a sprite under it.
    EXPECT_TRUE(atlas->HasSprite(c.icon)) << c.icon;
  }
  for (const char* rank : {"rankC", "rankB", "rankA"}) EXPECT_TRUE(atlas->HasSprite(rank)) << rank;
}

TEST(ResultView, TotalRowEntriesSitSideBySideWithTheirNumbersAndIcons) {
  hm::Harness h;
  hm::SceneObject* screen = Instantiate(h, ResultView::kScreenPath);
  ASSERT_NE(screen, nullptr);
  ResultView* view = screen->GetComponent<ResultView>();
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->totalRow.Get(), nullptr);
  // A lost battle's cash shows the share it paid; an empty line shows no entry.
  const PayoutLines lines = {{K::GameMoney, 0, 100, 30, true}, {K::PayMoney, 0, 1234, 1234, true},
                             {K::Boost, 2, 0, 0, false}, {K::Consumable, 1, 2, 0, false}};
  // The last field picks the amount shown: true takes the credited one (30 of 100 cash), false
  // takes the number (2 consumables with 0 credited).
  view->FillRow(ResultView::kTotal, lines);
  const ResultView::Row& row = view->rows[ResultView::kTotal];
  // Four lines went in and the boost with number 0 is dropped, so entry 2 is the consumable.
  ASSERT_EQ(row.entries.size(), 3u);
  EXPECT_TRUE(view->totalRow->activeSelf());
  EXPECT_EQ(LabelAt(*row.entries[1].Get(), "value"), "0") << "amounts above 9 count up";
  h.Step(60);
  EXPECT_EQ(LabelAt(*row.entries[0].Get(), "value"), "30");
  EXPECT_EQ(LabelAt(*row.entries[1].Get(), "value"), "1,234");
  EXPECT_EQ(LabelAt(*row.entries[2].Get(), "value"), "2");
  hm::Transform* icon = row.entries[2]->transform()->Find("icon");
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->sceneObject()->GetComponent<hm::UISprite>()->spriteName(), "ItemAID");

  // Each entry starts where the one before ended plus the gap, and the row is centred.
  for (size_t i = 0; i + 1 < row.entries.size(); ++i) {
    hm::SceneObject* e = row.entries[i].Get();
    const hm::UILabel* value = e->transform()->Find("value")->sceneObject()->GetComponent<hm::UILabel>();
    const hm::Transform* ic = e->transform()->Find("icon");
    const float vw = static_cast<float>(value->width());
    // Solves the layout for the icon's width. The icon is centred at number width + 5 + half its
    // own width, so with a number 40 wide and an icon at x = 60 this gives 120 - 10 - 80 = 30.
    const float iconPart = ic->localPosition().x * 2.0f - 10.0f - 2.0f * vw;
    EXPECT_GT(ic->localPosition().x, static_cast<float>(value->width())) << "the icon follows its number";
    const float next = row.entries[i + 1]->transform()->localPosition().x;
    EXPECT_GT(iconPart, 0.0f);
    // One entry spans the number, a gap of 5 and the icon, then 50 separate it from the next: 40 +
    // 5 + 30 + 50 = 125 in the same example.
    EXPECT_NEAR(next - e->transform()->localPosition().x, 5.0f + vw + iconPart + 50.0f, 0.01f) << i;
  }
  // Positions are measured from the row's middle, so the first of several entries must lie left of
  // zero.
  EXPECT_LT(row.entries[0]->transform()->localPosition().x, 0.0f);

  // Filled again, the row holds the new entries only.
  view->FillRow(ResultView::kTotal, {{K::EXP, 0, 7, 0, false}});
  h.Step(1);
  EXPECT_EQ(view->rows[ResultView::kTotal].entries.size(), 1u);
  // Counts the objects under the list as well as the row's own record, since old entries left
  // there would still be drawn.
  EXPECT_EQ(view->totalRow->transform()->Find("List")->childCount(), 1u);
}

// The won title lands with its effect: the panel shakes for a quarter second and comes back to its
// place, the shadow and the glowing copy show, and the glow pulses once and then for ever; a lost
// title has none of it.
TEST(ResultView, TheWonTitleLandsWithAShakeAndAPulsingGlow) {
  hm::RegisterRenderModule();  // the burst's particle system
  for (const bool win : {true, false}) {
    // Each case gets its own world, so no tween of the won title can run on into the lost one.
    hm::Harness h;
    hm::SceneObject* screen = Instantiate(h, ResultView::kScreenPath);
    ASSERT_NE(screen, nullptr);
    ResultView* view = screen->GetComponent<ResultView>();
    ASSERT_TRUE(view->resultEffectTweenPositionContent && view->lbtitle_Highlight && view->resultEffectParticle);
    hm::PositionTween* shake = view->resultEffectTweenPositionContent.Get();
    // Taken before ShowMain, while nothing has moved the panel yet.
    const hm::Vector3 place = view->goMain->transform()->localPosition();
    view->ShowMain(win ? "MISSION COMPLETE" : "MISSION FAILED", "Mission 1", win);
    h.Step(30, 1.0f / 60.0f);  // the title has grown in
    EXPECT_EQ(shake->enabled(), win) << win;
    EXPECT_EQ(view->lbtitle_Highlight->sceneObject()->activeSelf(), win);
    EXPECT_EQ(view->lbtitle_Highlight->text(), win ? "MISSION COMPLETE" : "MISSION FAILED");
    // 42 frames are now 0.7 s. The shake ran at 0.5 s and must be over here, so a quarter-second
    // shake has to begin after 0.25 s and by 0.45 s; changing the title's timing can break this
    // check.
    h.Step(12, 1.0f / 60.0f);
    EXPECT_FALSE(shake->enabled()) << "the shake lasts a quarter second";
    EXPECT_EQ(view->goMain->transform()->localPosition(), place);
    if (!win) continue;
    auto* pulse = view->lbtitle_Highlight->sceneObject()->GetComponent<hm::AlphaTween>();
    h.Step(180, 1.0f / 60.0f);
    EXPECT_EQ(pulse->style, hm::TweenStyle::PingPong) << "after its two single pulses";
    EXPECT_FLOAT_EQ(pulse->from, 0.5f);
    EXPECT_FLOAT_EQ(pulse->to, 0.25f);
  }
}

TEST(ResultView, ARowTooLongForTheScreenSweepsAndTurnsAtItsEnds) {
  hm::Harness h;
  hm::SceneObject* screen = Instantiate(h, ResultView::kScreenPath);
  ASSERT_NE(screen, nullptr);
  ResultView* view = screen->GetComponent<ResultView>();
  PayoutLines many;
  // Five six-digit amounts make the row wider than the screen, which is what sets it sweeping.
  for (int i = 0; i < 5; ++i) many.push_back({K::Boost, static_cast<uint8_t>(i), 100000 + i, 0, false});
  view->FillRow(ResultView::kItemDrop, many);
  hm::Transform* list = view->itemDropRow->transform()->Find("List");
  // The List child is what slides; the row object around it is not checked for movement.
  const float start = list->localPosition().x;
  h.Step(20, 0.05f);
  EXPECT_LT(list->localPosition().x, start) << "the bar moves right, so the row slides left";
  // Another 3 s, 4 s in all: late enough to have reached the far end, and too early to have turned
  // a second time, which would make the sign positive again.
  h.Step(60, 0.05f);  // past the far end: the sweep turns back
  EXPECT_EQ(view->rows[ResultView::kItemDrop].scroll.scrollBarSign, -1);

  view->FillRow(ResultView::kTotal, {{K::GameMoney, 0, 5, 5, true}});
  hm::Transform* shortList = view->totalRow->transform()->Find("List");
  const float still = shortList->localPosition().x;
  // The same one second that moved the long row must leave this one where it was.
  h.Step(20, 0.05f);
  EXPECT_FLOAT_EQ(shortList->localPosition().x, still);
}

// The screen drawn for a won battle through the battle driver: banner first, then the panel with
// the title, the total row and finally the quit text; a tap on the screen reaches the result.
TEST_F(ResultFixture, WonBattleDrawsItsResultAndATapOnItCloses) {
  // Components and screen manager have to be there before Win, because the result builds its view
  // within that call and the test reads it without a step between.
  RegisterBattleComponents();
  GuiManager* gui = AddScreenManager(harness);
  harness.Step(1);
  gameplay->Win("test");
  ControlResult* result = ControlResult::Find();
  ASSERT_NE(result, nullptr);
  ResultView* view = result->view.Get();
  ASSERT_NE(view, nullptr) << "the result screen is drawn from its template";
  EXPECT_TRUE(view->goWin->activeSelf());
  EXPECT_FALSE(view->goMain->activeSelf());
  // About 2.08 s, just past the two seconds for which a win holds its banner.
  harness.Step(125);
  ASSERT_TRUE(result->settled);
  EXPECT_TRUE(view->goMain->activeSelf());
  EXPECT_EQ(view->lbtitle->text(), "MISSION COMPLETE");
  harness.Step(260);
  ASSERT_TRUE(result->totalRowShown);
  EXPECT_FALSE(view->rows[ResultView::kTotal].entries.empty());
  ASSERT_TRUE(result->quitTextShown);
  EXPECT_TRUE(view->lbBtnQuit->sceneObject()->activeSelf());
  // Sent by name to the view's object, as a tap would be, so this also covers the view handing the
  // tap on to the result.
  hm::SendMessage(view->sceneObject(), "OnCloseClick");
  EXPECT_TRUE(result->isClosing);
  EXPECT_EQ(view->lbBtnQuit->text(), "Loading...");

  // The drawn screen sits on the persistent UI camera, so it must go with the battle's screen.
  const hm::Ref<ResultView> drawn(view);
  hm::Destroy(result->sceneObject());
  harness.Step(2);
  // The reference reads null once its object is destroyed, where the raw view pointer would
  // dangle.
  EXPECT_EQ(drawn.Get(), nullptr);
  EXPECT_EQ(gui->_UIcamera->transform()->childCount(), 0u);
}

// Holds one offer in a bare world, without a battle or profile. The world owns both objects, and
// ui stays null if the template does not load.
class ExtraReward : public ::testing::Test {
 protected:
  ExtraReward() {
    offer = Instantiate(h, ExtraRewardUI::kPath);
    ui = offer ? offer->GetComponent<ExtraRewardUI>() : nullptr;
  }
  hm::Harness h;
  hm::SceneObject* offer = nullptr;
  ExtraRewardUI* ui = nullptr;
};

TEST_F(ExtraReward, AmountsAreMultipliedHalvesToEven) {
  struct Case {
    float amount, multiphy;
    int32_t shown;
  };
  // Exact halves go to the even neighbour: 1.25 x 2 = 2.5 shows 2, while 1.75 x 2 = 3.5 shows 4.
  // 3e9 doubled is beyond int32_t and stops at its maximum.
  const Case cases[] = {{125, 2, 250}, {1.25f, 2, 2}, {1.75f, 2, 4}, {0, 2, 0},
                        {3e9f, 2, std::numeric_limits<int32_t>::max()}};
  for (const Case& c : cases) EXPECT_EQ(ExtraRewardUI::Multiplied(c.amount, c.multiphy), c.shown) << c.amount;
}

TEST_F(ExtraReward, CashOnlyOfferHidesGoldAndCountsDownUnlessThePiggyBankIsOpen) {
  ASSERT_NE(ui, nullptr);
  int watched = 0;
  // 125 cash doubled, three seconds to decide and, as the last argument, no gold, which hides the
  // gold part.
  ui->Show(125, 2, 3, "Double it?", nullptr, [&] { ++watched; }, 0);
  EXPECT_TRUE(offer->activeSelf());
  EXPECT_FALSE(ui->goldObj->activeSelf());
  EXPECT_EQ(ui->CashReward->text(), "250");
  EXPECT_EQ(ui->NPCText->text(), "Double it?");
  bool piggy = true;
  // Captures by reference, so flipping the local opens or closes the piggy bank for the offer
  // already showing.
  ui->piggyBankOpen = [&] { return piggy; };
  // Four seconds, longer than the whole offer, so an unheld countdown would have closed it.
  h.Step(40, 0.1f);
  EXPECT_FLOAT_EQ(ui->time, 3.0f) << "held while the piggy bank shows";
  piggy = false;
  // 1.5 s have run and 1.5 s remain; the label reads 2s, so the fraction is not cut off.
  h.Step(15, 0.1f);
  EXPECT_EQ(ui->TimeLeft->text(), "2s");
  h.Step(20, 0.1f);
  EXPECT_FALSE(offer->activeSelf()) << "the offer goes once its time is up";

  // The timed-out offer is used again: Show must bring it back with gold only, 7 x 2 = 14.
  ui->Show(0, 2, 30, "", nullptr, [&] { ++watched; }, 7);
  EXPECT_TRUE(ui->goldObj->activeSelf());
  EXPECT_EQ(ui->GoldReward->text(), "14");
  EXPECT_FALSE(ui->CashReward->sceneObject()->activeSelf());
  ui->WatchAds_OnClick();
  // Exactly one also shows that the first offer's running out did not count as a watched video.
  EXPECT_EQ(watched, 1);
  EXPECT_FALSE(offer->activeSelf());
}

}  // namespace
}  // namespace VIrizuzu::test
