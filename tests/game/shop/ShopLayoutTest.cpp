// The shop's notched and 4:3 layouts (forced through the screen flags before the screen is drawn,
// and every anchor of the 4:3 table), and its tween groups: the entry tweens of an opening and the
// stat highlight they lead to.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/tween/PropertyTween.h"
#include "engine/ui/Root.h"
#include "engine/ui/ScrollView.h"
#include "game/shell/screens/TestSpline.h"
#include "game/shell/screens/ManualScale.h"
#include "game/shop/ControlWeaponStats.h"
#include "tests/game/shop/ShopFixture.h"

namespace VIrizuzu::test {
namespace {

// Compares axis by axis with float tolerance. The checks are non-fatal, so one call can report all
// three axes, each labelled with the name passed in `what`.
void ExpectVec(const hm::Vector3& got, const hm::Vector3& want, const char* what) {
  EXPECT_FLOAT_EQ(got.x, want.x) << what;
  EXPECT_FLOAT_EQ(got.y, want.y) << what;
  EXPECT_FLOAT_EQ(got.z, want.z) << what;
}

// Each test starts with the shop the fixture has already drawn. Redraw replaces it, so a reference
// taken from the old shop, or through Info() or Upgrade(), must be fetched again afterwards.
class ShopLayoutTest : public ShopTest {
 protected:
  // The shop drawn again from its template on a screen of that shape.
  ControlShop& Redraw(bool notched, bool scaled) {
    // The flags live on the GuiManager's ManualScale. One is created and stepped only when the
    // GuiManager has none, so repeated calls reuse the same component.
    if (!gui->manualScale.Get()) {
      gui->manualScale = harness.Create("ManualScale", gui->transform())->AddComponent<ManualScale>();
      harness.Step();
    }
    // Both flags are written before the shop is built, because the template's anchors are moved at
    // set-up. Changing them on a shop already drawn would not test that path.
    gui->manualScale->isIphoneX = notched;
    gui->manualScale->isScale = scaled;
    // The old shop has to be gone before TheShop() is asked for one, and the fixture's `shop`
    // pointer must then be replaced, since it would otherwise point at a destroyed object.
    harness.world().DestroyImmediate(shop->sceneObject());
    shop = TheShop();
    return *shop;
  }
};

TEST_F(ShopLayoutTest, TheScreenFlagsAtSetUpMoveTheTemplatesAnchors) {
  struct Case {
    bool notched, scaled;
    hm::Vector3 exit;  // the exit button in its corner
    float exitScale, listY;
    std::size_t partMarks;  // lsPart_X: dropped on a screen without a notch
    float delayY, backX, partListScale;
  };
  const float plainDelay = -44;
  // The four rows are every combination of the two flags. Where both are set, the notch still
  // decides the list height (67), the part marks (3) and the delay text (35), but the 4:3 layout
  // decides the exit and back buttons: x is 29, not the notch's 79.
  for (const Case& c : {Case{false, false, {29, 281, 0}, 1, 75, 0, plainDelay, 29, 1},
                        Case{true, false, {79, 281, 0}, 1, 67, 3, 35, 79, 1},
                        Case{false, true, {29, 281, 0}, 0.8f, 75, 0, plainDelay, 29, 0.825f},
                        Case{true, true, {29, 281, 0}, 0.8f, 67, 3, 35, 29, 0.825f}}) {
    SCOPED_TRACE(testing::Message() << "notched " << c.notched << " scaled " << c.scaled);
    ControlShop& s = Redraw(c.notched, c.scaled);
    // Fatal, because the lines below dereference these references.
    ASSERT_TRUE(s.bs_BtnExit && s.ctrItemUpgrade && s.ctrItemUpgrade->cu_BtnBack);
    ExpectVec(s.bs_BtnExit->localPosition(), c.exit, "exit");
    EXPECT_FLOAT_EQ(s.bs_BtnExit->localScale().x, c.exitScale);
    for (const auto& list : s.dragablePanel) EXPECT_FLOAT_EQ(list->transform()->localPosition().y, c.listY);
    // Without a notch the list must be empty, so the loop after it checks nothing; with one, all
    // three marks sit at y 65.
    ASSERT_EQ(s.lsPart_X.size(), c.partMarks);
    for (const auto& mark : s.lsPart_X) EXPECT_FLOAT_EQ(mark->localPosition().y, 65);
    EXPECT_FLOAT_EQ(s.textDelayUpgrade->localPosition().y, c.delayY);
    // The first rifle cell stands for the cells: its two notices depend on the notch alone, so the
    // scaled rows expect the same places as the unscaled ones.
    const ControlItemShop* cell = s.listControlItemShop[1].front().Get();
    ASSERT_NE(cell, nullptr);
    ExpectVec(cell->recommendNotice->transform()->localPosition(), c.notched ? hm::Vector3{100, 26, 0}
                                                                             : hm::Vector3{80, -40, 0}, "notice");
    ExpectVec(cell->arrivedNotice->transform()->localPosition(), c.notched ? hm::Vector3{105, 26, 0}
                                                                           : hm::Vector3{80, -40, 0}, "arrived");
    // The part-upgrade panel: its back button, part list and pulsing highlight.
    const ControlItemUpgrade& up = *s.ctrItemUpgrade;
    EXPECT_FLOAT_EQ(up.cu_BtnBack->localPosition().x, c.backX);
    EXPECT_FLOAT_EQ(up.cu_PartList->localScale().x, c.partListScale);
    EXPECT_FLOAT_EQ(up.cu_PartHighlight->localScale().y, c.partListScale);
    const auto* pulse = up.cu_PartHighlight->sceneObject()->GetComponent<hm::ScaleTween>();
    ASSERT_NE(pulse, nullptr);
    // The pulse has to start from the panel's own scale, or playing it would pull the highlight
    // away from the part list. In the 4:3 layout it runs from 0.825 to 0.825 * 1.025, about
    // 0.8456.
    EXPECT_FLOAT_EQ(pulse->from.x, c.partListScale);
    EXPECT_FLOAT_EQ(pulse->to.x, c.partListScale * 1.025f);
    // The info panel's parts of the 4:3 layout.
    EXPECT_FLOAT_EQ(s.bs_Left->localScale().x, c.scaled ? 0.8f : 1.0f);
    ExpectVec(s.bs_UpgradeEffect->localScale(), c.scaled ? hm::Vector3{0.8f, 0.8f, 0.8f} : hm::Vector3{1, 1, 1},
              "effect");
    EXPECT_FLOAT_EQ(s.bs_Skin_Skin->localPosition().y, c.scaled ? 6.0f : 0.0f);
    EXPECT_FLOAT_EQ(s.ctrInfoItemShop->gun3droot->transform()->localPosition().x, c.scaled ? -20.0f : 0.0f);
  }
}

TEST_F(ShopLayoutTest, TheFourThreeLayoutPlacesEveryAnchorItHas) {
  using A = hm::Ref<hm::Transform> ControlShop::*;
  struct Case {
    const char* name;
    A anchor;
    std::optional<float> x, y;  // none: kept
    std::optional<hm::Vector3> scale;
  };
  const hm::Vector3 small{0.8f, 0.8f, 1};
  const Case cases[] = {
      {"left", &ControlShop::bs_Left, {}, {}, small},
      {"star level", &ControlShop::bs_Left_Control_StarLevel, {}, 372, {}},
      {"left control", &ControlShop::bs_LeftControl, 40, -122, {}},
      {"ammo", &ControlShop::bs_RightControl_ButtonAmmo, {}, 370, {}},
      {"cool-down", &ControlShop::bs_RightControl_ButtonCoolDown, {}, 320, {}},
      {"bullets", &ControlShop::bs_RightControl_BulletInfo, {}, 330, {}},
      {"skin button", &ControlShop::bs_RightControl_ButtonSkin, {}, -172, {}},
      {"sale back", &ControlShop::bs_RightControl_Sale_BackSale, {}, 341, {}},
      {"sale text 1", &ControlShop::bs_RightControl_Sale_SaleText1, {}, 250, {}},
      {"sale text 2", &ControlShop::bs_RightControl_Sale_SaleText2, {}, 250, {}},
      {"sale price", &ControlShop::bs_RightControl_Sale_Price, {}, -73, {}},
      {"top info", &ControlShop::bs_Info_1InfoTop, {}, {}, small},
      {"upgrade effect", &ControlShop::bs_UpgradeEffect, 0, 7, hm::Vector3{0.8f, 0.8f, 0.8f}},
      {"skin", &ControlShop::bs_Skin_Skin, {}, 6, small},
      {"exit", &ControlShop::bs_BtnExit, 29, 281, hm::Vector3{0.8f, 0.8f, 1}},
      {"skin name", &ControlShop::bs_Skin_Name, -390, {}, {}},
      {"skin detail", &ControlShop::bs_Skin_Detail, -390, {}, {}},
      {"skin hint", &ControlShop::bs_Skin_Hint, 390, {}, {}},
      {"arrow left", &ControlShop::bs_Skin_Arrow_Left, -330, {}, {}},
      {"arrow right", &ControlShop::bs_Skin_Arrow_Right, 330, {}, {}},
      {"use", &ControlShop::bs_Skin_Button_Use, 305, {}, {}},
      {"get", &ControlShop::bs_Skin_Button_Get, 305, {}, {}},
  };
  // The three values differ from each other and from every target in the table, so an axis that
  // was kept cannot be mistaken for one that was moved.
  const hm::Vector3 start{11, 22, 3};
  for (const Case& c : cases) {
    // Fresh transforms replace the template's anchors, so the result depends only on ComputeUI34
    // and not on where the template or an earlier layout put them. Their scale starts at 1, which
    // is what rows without a scale expect.
    hm::Transform* t = harness.Create(c.name)->transform();
    t->SetLocalPosition(start);
    shop->*c.anchor = t;
  }
  // Called directly, so no screen flag is needed. From the start (11, 22, 3), "star level" ends at
  // (11, 372, 3) and "left control" at (40, -122, 3), both still at scale 1.
  shop->ComputeUI34();
  for (const Case& c : cases) {
    const hm::Transform& t = *(shop->*c.anchor).Get();
    // The upgrade effect takes a whole position.
    const float z = c.anchor == &ControlShop::bs_UpgradeEffect ? 0.0f : start.z;
    ExpectVec(t.localPosition(), {c.x.value_or(start.x), c.y.value_or(start.y), z}, c.name);
    ExpectVec(t.localScale(), c.scale.value_or(hm::Vector3{1, 1, 1}), c.name);
  }
  // Nothing is compared after this second call; the test passes if the call returns with bs_Left
  // empty.
  shop->bs_Left = hm::Ref<hm::Transform>{};
  shop->ComputeUI34();  // an anchor the template lacks is skipped
}

TEST_F(ShopLayoutTest, ANotchedScreenPutsTheArrivedMarkOverThePartTitle) {
  // Comes first because it replaces the shop; the selection made below has to land on the new one.
  Redraw(true, false);
  sys().InventoryUpdate(2, 0);
  // A delivery time of 0 counts as already arrived, so the Ammo part of the owned rifle 2 is
  // waiting to be collected.
  sys().userData.upgradeDeliveryTime[2][GunPartType::Ammo] = 0;
  Select(2);
  // The panel opens on Muzzle, not on the delivered part, so Ammo's mark is shown without Ammo
  // being the part asked for.
  Upgrade().Show(nullptr, GunPartType::Muzzle);
  for (std::size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    hm::Transform* part = Upgrade().parts[i]->transform();
    const hm::Transform* warning = part->Find("Warning");
    // The position is checked on hidden marks too: the notch moves every mark, and the delivery
    // only decides whether it is shown.
    ExpectVec(warning->localPosition(), {70, 22, 0}, "warning");
    // The index into `parts` is the numeric value of the part type.
    const bool arrived = i == static_cast<std::size_t>(GunPartType::Ammo);
    EXPECT_EQ(warning->sceneObject()->activeSelf(), arrived);
    EXPECT_EQ(part->Find("Level")->sceneObject()->activeSelf(), !arrived) << "a shown mark hides the level";
  }
}

TEST_F(ShopLayoutTest, OpeningReplaysTheEntryTweensAndTheirEndPlaysTheStatHighlight) {
  ControlInfoItemShop& info = Info();
  // The stat bars share one parent object, and the highlight tweens are looked up from it.
  hm::SceneObject& rows = *info.progressAcc->transform()->parent()->sceneObject();
  // Collects group 0 afresh on each call and keeps only the alpha and colour tweens, the kinds
  // that make up the highlight.
  const auto highlight = [&] {
    std::vector<hm::PropertyTween*> out;
    for (hm::PropertyTween* t : hm::PropertyTween::InGroup(rows, 0)) {
      if (dynamic_cast<hm::AlphaTween*>(t) || dynamic_cast<hm::ColorTween*>(t)) out.push_back(t);
    }
    return out;
  };
  // Without this the loops over the highlight below would pass on an empty list.
  ASSERT_FALSE(highlight().empty());
  // Another kind of tween of group 0 beside the bars stays out of the highlight.
  auto* other = rows.AddComponent<hm::ScaleTween>();
  // Switched off at the start, so finding it enabled later would mean the highlight had picked up
  // a tween that is not its own.
  other->SetEnabled(false);
  TestSpline* spark = shop->sceneObject()->GetComponentInChildren<TestSpline>(true);
  ASSERT_NE(spark, nullptr);
  EXPECT_FALSE(spark->Play) << "still until the highlight";

  shop->ShowShop();
  // Group 1 holds the entry tweens of the whole shop, and the highlight is group 0 of the stat
  // rows. No step has run since ShowShop, so the entry tweens must be enabled and at factor 0.
  const auto entry = hm::PropertyTween::InGroup(*shop->sceneObject(), 1);
  ASSERT_GE(entry.size(), 2u);
  for (const hm::PropertyTween* t : entry) {
    EXPECT_TRUE(t->enabled());
    EXPECT_FLOAT_EQ(t->factor(), 0.0f) << "from its start";
  }
  // The highlight is chained to the end of the entry, so it must not start together with the
  // opening.
  for (const hm::PropertyTween* t : highlight()) EXPECT_FALSE(t->enabled()) << "not before the entry ends";
  harness.Step(40);  // past the stats' fade-in
  for (const hm::PropertyTween* t : entry) EXPECT_FLOAT_EQ(t->factor(), 1.0f);
  EXPECT_TRUE(spark->Play) << "the picture effect is on after an opening";
  EXPECT_FALSE(other->enabled());

  // With the equip dialog up the tweens replay but the spark waits; so it does without the
  // picture effect.
  harness.Step(120);
  // The opening left Play on. It is cleared by hand so that the next PlayEffAdd would be seen if
  // it turned the spark on.
  spark->Play = false;
  shop->obDialogEquip->SetActive(true);
  info.PlayEffAdd();
  for (const hm::PropertyTween* t : highlight()) {
    EXPECT_TRUE(t->enabled());
    // Factor 0 after the many steps above shows that the tweens were rewound, not just left
    // running.
    EXPECT_FLOAT_EQ(t->factor(), 0.0f);
  }
  EXPECT_FALSE(spark->Play);
  // The dialog is hidden first, so that only isPlayEffPic can be what holds the spark back this
  // time.
  shop->obDialogEquip->SetActive(false);
  info.isPlayEffPic = false;
  info.PlayEffAdd();
  EXPECT_FALSE(spark->Play);
}

// However wide the screen, a gun list comes to rest on its selected gun with no cell cut by its
// window: each cell lies wholly inside it or wholly past its edge, to scroll in.
TEST_F(ShopLayoutTest, AGunListComesToRestWithNoCellCutByItsWindow) {
  // The screen size is static state shared with other tests, so it is kept here and put back at
  // the end.
  const int width = hm::Screen::width(), height = hm::Screen::height();
  gui->sceneObject()->AddComponent<hm::UIRoot>()->manualHeight = 720;  // the lists fit its width
  for (const int w : {400, 480, 960, 1280, 1560}) {
    // The size is set before the redraw, because the lists take their window from the screen when
    // the shop is drawn. The height stays at the root's manual height of 720, so a UI unit equals
    // a pixel and the window can be compared with `w`.
    hm::Screen::SetSize(w, 720);
    ControlShop& s = Redraw(false, false);
    // Opens on rifle 2 in tab 1, whose three cells are rifles 2, 4 and 9.
    s.ShowShop(2, false, false);
    const auto& cells = s.listControlItemShop[1];
    ASSERT_EQ(cells.size(), 3u);
    const hm::UIScrollView* scroll = s.dragablePanel[1]->GetComponent<hm::UIScrollView>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_LE(scroll->viewRect().width, static_cast<float>(w)) << w << ": the window keeps within the screen";
    for (std::size_t selected = 0; selected < cells.size(); ++selected) {
      s.ShowItem(1, static_cast<std::int32_t>(selected), false);
      // One second in sixty steps, enough for the glide to finish and the list to come to rest
      // before it is measured.
      harness.Step(60, 1.0f / 60);
      const hm::Rect view = scroll->viewRect();
      for (std::size_t i = 0; i < cells.size(); ++i) {
        const float x = cells[i]->transform()->localPosition().x;
        // A cell reaches 100 to each side of its centre, so this is the width of its overlap with
        // the window, negative when it lies outside. A cell at 221.5 covers 121.5 to 321.5: a
        // window ending at 100 gives -21.5, wholly out, while one ending at 200 gives 78.5, a cut
        // cell.
        const float shown = std::min(x + 100, view.xMax()) - std::max(x - 100, view.xMin());
        if (i == selected) {
          // Needed beside the next check, which would also accept a selected cell lying wholly
          // outside. The 199 leaves one unit for rounding.
          EXPECT_GE(shown, 199.0f) << w << ": the selected cell " << i << " is in";
        }
        EXPECT_TRUE(shown <= 0 || shown >= 199) << w << " wide, cell " << selected << " selected: cell " << i
                                                 << " shows " << shown << " of 200";
      }
    }
  }
  hm::Screen::SetSize(width, height);
}

}  // namespace
}  // namespace VIrizuzu::test
