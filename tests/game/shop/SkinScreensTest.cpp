// The shop's skin carousel and detail dialog and the loadout's glove chooser, on the shop screen
// drawn from the source content. The table answers no gun skins, so the carousel's rows come from
// a fixture: rifle 2 ("G2") has skins 1 (starter-pack group), 2 and 3 (challenge group), and 4 (a
// challenge-mode row, never shown); handgun 1 ("G1") has one challenge-mode skin before it.
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/map/entry/EntryRegionServices.h"
#include "game/events/EventStatics.h"
#include "game/events/HalloweenEvent.h"
#include "game/events/StPatrickEvent.h"
#include "game/config/util/HUtilText.h"
#include "game/quests/GuiChallengeEvent.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shop/GunSkinManager.h"
#include "game/shop/skins/ControlGloveSkin.h"
#include "game/shop/skins/ControlItemSkin.h"
#include "game/shop/skins/GloveInfo.h"
#include "game/shop/skins/SkinPages.h"
#include "support/SourceContent.h"
#include "tests/game/shop/ShopFixture.h"

namespace VIrizuzu::test {
namespace {

// Builds a skin row without a config table. Only the picture name, index, shop index, challenge
// flag and piece count are set, so the other fields keep their defaults. In these rows the
// hundreds of indexInShop carry the shop group: 101 is a challenge skin, 201 a starter-pack skin
// and 307 a live-event skin. Every row needs 10 pieces, and the fixture's players start with none.
std::shared_ptr<WeaponSkinRecord> Skin(const std::string& gun, int index, int indexInShop, int challenge = 0) {
  auto row = std::make_shared<WeaponSkinRecord>();
  row->picName = gun;
  row->index = index;
  row->indexInShop = static_cast<std::uint16_t>(indexInShop);
  row->inChallengeMode = static_cast<std::uint8_t>(challenge);
  row->numOfPart = 10;
  return row;
}

// Reads the text a player sees on the button. The button must have a child named "Label" that
// holds a UILabel, because neither lookup is checked for null.
std::string LabelOf(const hm::Ref<hm::UIButton>& button) {
  hm::Transform* child = button->sceneObject()->transform()->Find("Label");
  return child->sceneObject()->GetComponent<hm::UILabel>()->text();
}

// Tests the button object's own active flag. A button can be shown yet disabled, so the tests
// check isEnabled separately.
bool Shown(const hm::Ref<hm::UIButton>& button) { return button->sceneObject()->activeSelf(); }

// Feeds the carousel fixed rows by swapping the static SkinScreens::skinRecords hook. Every test
// here sees the same rows, and the weapon skin table itself plays no part in the pages.
class SkinScreensTest : public ShopTest {
 protected:
  SkinScreensTest() {
    // The hook is static and outlives the fixture, so the old one is kept here and the destructor
    // puts it back. Without that, later tests in the same run would get these rows.
    saved_ = SkinScreens::skinRecords;
    SkinScreens::skinRecords = [](std::string_view gun) {
      SkinScreens::SkinMap map;
      if (gun == "G2") {
        // Skins 2 and 3 share shop index 101, so their order among the pages has to come from
        // something else: the expected order puts the lower skin index first. Skin 4 would sort
        // between them and skin 1 if its challenge flag did not leave it out.
        for (const auto& row : {Skin("G2", 1, 201), Skin("G2", 2, 101), Skin("G2", 3, 101), Skin("G2", 4, 102, 1)}) {
          map.emplace(row->index, row);
        }
      }
      if (gun == "G1") map.emplace(1, Skin("G1", 1, 101, 1));
      if (gun == "Forge") map.emplace(0, Skin("Forge", 0, 0));  // the pieces that craft it
      return map;
    };
    // The ownership records are keyed by the gun's picture name, not by its ID. Both guns start
    // with index 0 worn, which is the gun's own look, and with no pieces.
    sys().userData.gunSkinData["G1"] = SkinData{1, 0, {}};
    sys().userData.gunSkinData["G2"] = SkinData{2, 0, {}};
  }
  ~SkinScreensTest() override { SkinScreens::skinRecords = saved_; }

  // Opens the carousel the way the shop does: ShowShop picks the gun first, then the info panel
  // opens its skins. A target of -1 asks for no special page, so the carousel opens on the worn
  // skin; any other value is a page number, not a skin index.
  ControlItemSkin& Open(int gunId, int target = -1) {
    shop->ShowShop(gunId, false, false);
    Info().OpenSkins(target);
    return *shop->goSkin->GetComponent<ControlItemSkin>();
  }
  // Turns the page list into skin indexes. The first page has no row, since a null entry stands
  // for the gun's own look, and it is reported as 0.
  std::vector<int> Pages(const ControlItemSkin& skins) {
    std::vector<int> out;
    for (const auto& row : skins.SkinList) out.push_back(row ? row->index : 0);
    return out;
  }

  std::function<SkinScreens::SkinMap(std::string_view)> saved_;
};

TEST_F(SkinScreensTest, PagesFollowTheShopOrderSkipChallengeRowsAndOpenOnTheWornSkin) {
  // Wearing skin 3 makes page number and skin index differ, so a mix-up of the two would show.
  sys().userData.gunSkinData["G2"].CurrentIndex = 3;
  ControlItemSkin& skins = Open(2);
  // The own look comes first, then shop index 101 (skins 2 and 3), then 201 (skin 1). Skin 3
  // therefore sits on page 2, which the next check expects.
  EXPECT_EQ(Pages(skins), (std::vector<int>{0, 2, 3, 1}));
  EXPECT_EQ(skins.CurrentShopIndex, 2);
  EXPECT_EQ(skins.Container->transform()->childCount(), 4u);
  EXPECT_EQ(skins.Dots->transform()->childCount(), 4u);
  EXPECT_FALSE(shop->mainInfo->activeSelf());

  // The challenge screens ask for the first skin page, once.
  shop->ShowShop(2, false, false);
  EXPECT_TRUE(shop->mainInfo->activeSelf());
  EXPECT_EQ(skins.TargetShopIndex, -1);
  // A requested page beats the worn skin: page 1 opens although skin 3 on page 2 is worn. The open
  // after it passes no target and lands on page 2 again, so the request does not stick.
  EXPECT_EQ(Open(2, 1).CurrentShopIndex, 1);
  EXPECT_EQ(Open(2).CurrentShopIndex, 2);
  // A refill clears the last gun's cells and dots.
  EXPECT_EQ(skins.Container->transform()->childCount(), 4u);
}

TEST_F(SkinScreensTest, AGunWithoutSkinsShowsItsOwnLookInUse) {
  // The hook returns an empty map for gun 3, which leaves one page with a null row. That page is
  // the look in use, so Use stays visible but cannot be pressed.
  ControlItemSkin& skins = Open(3);
  EXPECT_EQ(skins.PageCount(), 1);
  EXPECT_EQ(LabelOf(skins.Btn_Use), "IN USE");
  EXPECT_FALSE(skins.Btn_Use->isEnabled());
  EXPECT_TRUE(Shown(skins.Btn_Use));
  EXPECT_FALSE(Shown(skins.Btn_Get));
  // With a single page, stepping forward wraps back to page 0.
  skins.BtnNext_OnClick();
  EXPECT_EQ(skins.CurrentShopIndex, 0);
}

// A crafted gun's piece row is no page of its own, and crafting spent the pieces without taking
// the owned gun's own look away.
TEST_F(SkinScreensTest, ACraftedGunShowsOnlyItsOwnLookOwnedOnceItIsOwned) {
  sys().userData.gunSkinData["Forge"] = SkinData{9, 0, {}};
  // This leaves an entry for piece 0 with a count of 0, against the 10 the row asks for. If
  // ownership of the own look were read from the pieces, the gun would seem not owned even after
  // the player has it.
  sys().userData.gunSkinData["Forge"].AddPart(0, 0);  // crafting spent its pieces
  ControlItemSkin& notOwned = Open(9);
  EXPECT_EQ(notOwned.PageCount(), 1);
  EXPECT_FALSE(Shown(notOwned.Btn_Use));
  EXPECT_TRUE(Shown(notOwned.Btn_Get));
  // Puts the gun in the inventory. The carousel is opened again afterwards so that its buttons are
  // worked out from the new ownership.
  sys().InventoryUpdate(9, 0);
  ControlItemSkin& owned = Open(9);
  EXPECT_EQ(owned.PageCount(), 1);
  EXPECT_TRUE(Shown(owned.Btn_Use));
  EXPECT_EQ(LabelOf(owned.Btn_Use), "IN USE");
  EXPECT_FALSE(Shown(owned.Btn_Get));
}

// Gun 2 has four pages, numbered 0 to 3. Going back from 0 gives 3, and going forward from 3 gives
// 0.
TEST_F(SkinScreensTest, PagingWrapsAndDragsPageOnlyFromOne) {
  ControlItemSkin& skins = Open(2);
  skins.BtnPrev_OnClick();
  EXPECT_EQ(skins.CurrentShopIndex, 3);
  skins.BtnNext_OnClick();
  EXPECT_EQ(skins.CurrentShopIndex, 0);
  struct Case {
    float dx;
    int page;
  };
  // The cases run in sequence, each starting from the page the last one left. From page 0 a drag
  // of 1.0 steps back to 3, the two half drags stay there, -1.0 steps forward to 0, and -4.0 moves
  // one page only, to 1, however long it is.
  for (const Case c : {Case{1.0f, 3}, Case{0.5f, 3}, Case{-0.5f, 3}, Case{-1.0f, 0}, Case{-4.0f, 1}}) {
    skins.OnDragReleased(c.dx);
    EXPECT_EQ(skins.CurrentShopIndex, c.page) << c.dx;
  }
  skins.SetSkinInfo(7);
  EXPECT_EQ(skins.CurrentShopIndex, 1) << "a page past the last is ignored";
}

TEST_F(SkinScreensTest, GetGoesByTheShopGroup) {
  ControlItemSkin& skins = Open(2);
  // SetSkinInfo takes a page number. With the pages ordered 0, 2, 3, 1, page 1 is skin 2 and page
  // 3 is skin 1.
  skins.SetSkinInfo(1);  // skin 2, challenge group, not owned
  EXPECT_TRUE(Shown(skins.Btn_Get));
  EXPECT_FALSE(Shown(skins.Btn_Use));
  EXPECT_TRUE(skins.Btn_Get->isEnabled());
  skins.SetSkinInfo(3);  // skin 1, starter-pack group: no starter pack holds it
  EXPECT_FALSE(skins.Btn_Get->isEnabled());

  skins.SetSkinInfo(1);
  // Set to 0 first so that the 1 expected below can only come from the click. G1's row takes
  // position 0 and G2's skin 2 takes position 1, so rows flagged for challenge mode still count
  // here although the carousel hides them.
  GuiChallengeEvent::CurrentIndex = 0;
  skins.BtnGet_OnClick();
  // G1's challenge row comes first in the weapon table's order.
  EXPECT_EQ(GuiChallengeEvent::CurrentIndex, 1);
  EXPECT_FALSE(shop->IsShown());

  // This row is not in the hook's map. CanGet judges the row it is handed, so the live-event group
  // can be tested without giving gun 2 a fifth skin.
  auto event = Skin("G2", 5, 307);
  EXPECT_FALSE(SkinScreens::CanGet(*event)) << "a live-event skin while no event runs";
}

TEST_F(SkinScreensTest, ALiveEventSkinsGetOpensTheEventsOwnScreenByItsForm) {
  HalloweenEvent::Register();
  StPatrickEvent::Register();
  ControlItemSkin& skins = Open(2);
  // Form is static and shared with other tests, so it is saved here and restored at the end.
  const std::int32_t form = EventStatics::Form;
  // The form is read on each call: 2 opens the St. Patrick screen, and switching to 1 makes the
  // same carousel open the Halloween one without being reopened.
  EventStatics::Form = 2;
  skins.OpenLiveEventScreen();
  ASSERT_NE(gui->stpatrickEvent(), nullptr);
  EXPECT_TRUE(gui->stpatrickEvent()->sceneObject()->activeSelf()) << "the token ranks";
  EventStatics::Form = 1;
  skins.OpenLiveEventScreen();
  ASSERT_NE(gui->halloweenEvent(), nullptr);
  EXPECT_TRUE(gui->halloweenEvent()->sceneObject()->activeSelf()) << "the crates";
  EventStatics::Form = form;
}

TEST_F(SkinScreensTest, UseWearsThePageAndClosesThePanel) {
  // With skin 3 worn, page 0 is a look that is not in use, so the button reads USE and can be
  // pressed. Had 0 been worn, it would read IN USE and be disabled.
  sys().userData.gunSkinData["G2"].CurrentIndex = 3;
  ControlItemSkin& skins = Open(2);
  skins.SetSkinInfo(0);
  EXPECT_EQ(LabelOf(skins.Btn_Use), "USE");
  EXPECT_TRUE(skins.Btn_Use->isEnabled());
  // One click has to do three things: store index 0 as worn, hide the skin panel and bring the
  // main info back.
  skins.BtnUse_OnClick();
  EXPECT_EQ(sys().userData.gunSkinData["G2"].CurrentIndex, 0);
  EXPECT_FALSE(shop->goSkin->activeSelf());
  EXPECT_TRUE(shop->mainInfo->activeSelf());
  EXPECT_EQ(skins.TargetShopIndex, -1);
}

TEST_F(SkinScreensTest, TheDetailDialogShowsNoButtonsViewOnly) {
  ItemSkinDetail& detail = *shop->goSkinDetail->GetComponent<ItemSkinDetail>();
  const auto gun = ConfigManager::instance().configItem()->GetConfigByID(2);
  const auto skin = Skin("G2", 2, 101);
  shop->goSkinDetail->SetActive(true);
  // The last argument is view-only. The same unowned skin is set twice, so the Go button vanishing
  // the second time is due to that flag alone.
  detail.SetData(gun, skin, false);
  EXPECT_TRUE(Shown(detail.BtnGo));
  EXPECT_TRUE(detail.BtnGo->isEnabled());
  EXPECT_FALSE(Shown(detail.BtnUse));
  detail.SetData(gun, skin, true);
  EXPECT_FALSE(Shown(detail.BtnGo));
  EXPECT_FALSE(Shown(detail.BtnUse));
  // A null skin stands for the gun's own look, as in the carousel's page list.
  detail.SetData(gun, nullptr, true);
  EXPECT_FALSE(Shown(detail.BtnUse)) << "the gun's own look, owned, view-only";
}

TEST_F(SkinScreensTest, TheEventRankScreenOpensTheSkinDetailViewOnly) {
  StPatrickEvent::Register();
  StPatrickEvent* screen = gui->stpatrickEvent();
  ASSERT_NE(screen, nullptr);
  hm::SceneObject* dialog = screen->skinDetail.Get();
  ASSERT_NE(dialog, nullptr);
  // An index with no row must leave the dialog closed, rather than open it empty or fall back to
  // the own look.
  screen->OnSkinClick(2, 9);
  EXPECT_FALSE(dialog->activeSelf()) << "the gun has no skin 9";
  // A tap on a rank row's skin reward.
  auto* reward = harness.Create("SkinInfo")->AddComponent<EventSkinInfo>();
  // The reward is a bare component outside the screen's own tree. It holds only the gun and skin
  // numbers, and its click must reach the event screen's dialog by itself.
  reward->GunID = 2;
  reward->SkinIndex = 2;
  reward->OnClick();
  ASSERT_TRUE(dialog->activeSelf());
  const ItemSkinDetail& detail = *dialog->GetComponent<ItemSkinDetail>();
  EXPECT_EQ(detail.itemConfig->idItem, 2);
  EXPECT_EQ(detail.SkinIndex, 2);
  EXPECT_FALSE(Shown(detail.BtnUse));
  EXPECT_FALSE(Shown(detail.BtnGo)) << "a skin not owned still offers no way to get it here";
}

TEST_F(SkinScreensTest, DetailLinesAndEffectScales) {
  // Entries not of two parts are skipped.
  EXPECT_EQ(SkinScreens::CarouselDetail("FF0000:32002;00FF00:32002:DB;;FFFFFF:32000"),
            "[FF0000]No bonus[-]\n[FFFFFF]Field Gloves[-]");
  EXPECT_EQ(SkinScreens::DialogDetail("FF0000:32002;;FFFFFF:32000"), "[FF0000]No bonus[-]\n[FFFFFF]Field Gloves[-]\n");
  EXPECT_EQ(SkinScreens::CarouselDetail(""), "");

  const float saved = GunSkinManager::SkinEffectScale;
  GunSkinManager::SkinEffectScale = 0.8f;
  // With the scale at 0.8, the first effect grows by 1 / 0.8 = 1.25 on all three axes, while the
  // second shrinks to 0.8 in x and y and keeps 1 in z. The static scale is restored afterwards.
  EXPECT_EQ(ControlItemSkin::EffectScale("MGL_effect_1"), (hm::Vector3{1.25f, 1.25f, 1.25f}));
  EXPECT_EQ(ControlItemSkin::EffectScale("MGL_effect_2"), (hm::Vector3{0.8f, 0.8f, 1}));
  GunSkinManager::SkinEffectScale = saved;

  // A drag to the right goes back a page, so the step has the opposite sign to the distance. Half
  // a unit is too short to count.
  EXPECT_EQ(SkinPages::DragStep(1.0f), -1);
  EXPECT_EQ(SkinPages::DragStep(0.5f), 0);
  EXPECT_EQ(SkinPages::DragStep(-1.0f), 1);
}

TEST_F(SkinScreensTest, ALockedCellDimsItsPictureUnderAVeilItStillShowsThrough) {
  ControlItemSkin& skins = Open(2);
  int locked = 0;
  for (std::size_t i = 0; i < skins.Container->transform()->childCount(); ++i) {
    const auto& cell = *skins.Container->transform()->GetChild(i)->sceneObject()->GetComponent<ItemSkin>();
    const bool owned = !cell.Lock->sceneObject()->activeSelf();
    locked += owned ? 0 : 1;
    // The two sides are compared as booleans, so this checks both directions: the veil lies above
    // the picture on a locked cell and not above it on an owned one.
    EXPECT_EQ(cell.Blur->depth() > cell.Image->depth(), !owned) << "cell " << i;
    EXPECT_LT(cell.Blur->alpha(), 1.0f) << "cell " << i << ": an opaque veil blanks a locked skin's picture";
  }
  // Keeps the test from passing when no cell is locked and the veil was never really checked.
  EXPECT_GT(locked, 0);
}

// Every shipped skin row as the carousel and the detail draw it: its picture and its effect are in
// the skin atlas, so no page or cell shows an empty picture.
TEST(ShippedSkins, EveryRowsPictureAndEffectAreInTheSkinAtlas) {
  // Must stay alive for the whole test and come before Init, since the tables and the atlas are
  // loaded from this content.
  const hm::test::SourceContent content;
  ConfigManager::instance().Init();
  const auto atlas = hm::UIAtlas::Load("Atlas/Skins");
  ASSERT_NE(atlas, nullptr);
  const auto table = ConfigManager::instance().configItemSkin();
  ASSERT_NE(table, nullptr);
  int rows = 0;
  for (const auto& row : table->records()) {
    if (row->index == 0) continue;  // the pieces that craft a gun: no look of its own
    ++rows;
    EXPECT_TRUE(atlas->HasSprite(SkinScreens::SkinPicture(*row))) << SkinScreens::SkinPicture(*row);
    EXPECT_TRUE(atlas->HasSprite(SkinScreens::SkinEffectPicture(*row))) << SkinScreens::SkinEffectPicture(*row);
  }
  // An empty table would skip the loop and pass without looking at a single picture.
  EXPECT_GT(rows, 0);
}

// ---- the glove chooser ----

class GloveChooserTest : public ShopTest {
 protected:
  // The hand IDs equal the shop positions, so the tests can read curHandSkinRecord->handID as a
  // page number.
  GloveChooserTest() {
    // Out of shop order on purpose: the chooser sorts the table itself.
    UseTable("confighandskin", hm::test::MakeTable<ConfigHandSkin>({
                                   {{"handID", "2"}, {"picName", "Glove_Frost"}, {"index", "1"}, {"indexInShop", "2"}},
                                   {{"handID", "0"}, {"picName", "Glove_Basic"}, {"index", "0"}, {"indexInShop", "0"}},
                                   {{"handID", "1"}, {"picName", "Glove_Ember"}, {"index", "1"}, {"indexInShop", "1"}},
                                   // Last in shop order and never shown: it must leave no dot behind.
                                   {{"handID", "3"}, {"picName", "Glove_Keen"}, {"index", "1"}, {"indexInShop", "3"},
                                    {"inChallengeMode", "1"}},
                               }));
    AllowSaving();
  }
  // Goes through the entry region service, as the loadout does, instead of creating the screen
  // directly. The check cannot be an ASSERT because those return without a value and this method
  // has to return the screen.
  ControlGloveSkin& Open() {
    EXPECT_TRUE(EntryRegionServices::Current().ShowGloveSkins());
    return *GloveSkinController::Get()->screen;
  }
};

TEST_F(GloveChooserTest, OpensOnTheWornGloveAndPagesInShopOrder) {
  ControlGloveSkin& gloves = Open();
  ASSERT_EQ(gloves.PageCount(), 3);
  EXPECT_EQ(gloves.Dots->transform()->childCount(), 3u);
  EXPECT_EQ(gloves.curHandSkinRecord->handID, 0);
  EXPECT_EQ(LabelOf(gloves.Btn_Use), "IN USE");
  EXPECT_FALSE(gloves.Btn_Use->isEnabled());
  // Glove 2 is listed first in the fixture, so finding glove 0 at the front shows that the sort
  // changed the table's own list and not a copy.
  EXPECT_EQ(ConfigManager::instance().configHandSkin()->GetHandSkinRecord().front()->handID, 0)
      << "the table keeps the sorted order";

  // Back from page 0 wraps to the last shown glove, 2. Glove 3 is last in shop order but left out,
  // so it must not be reached.
  gloves.BtnPrev_OnClick();
  EXPECT_EQ(gloves.curHandSkinRecord->handID, 2);
  EXPECT_FALSE(Shown(gloves.Btn_Use)) << "a glove the player lacks";
  EXPECT_TRUE(Shown(gloves.Btn_Get));
  EXPECT_FALSE(gloves.Btn_Get->isEnabled());
  gloves.BtnNext_OnClick();
  EXPECT_EQ(gloves.curHandSkinRecord->handID, 0);
}

TEST_F(GloveChooserTest, UseWearsAnOwnedGloveAndSavesAtOnce) {
  sys().userData.listHandSkin = {1};
  ControlGloveSkin& gloves = Open();
  gloves.BtnNext_OnClick();
  ASSERT_EQ(gloves.curHandSkinRecord->handID, 1);
  EXPECT_EQ(LabelOf(gloves.Btn_Use), "USE");
  // Taken just before the click, so saves made while opening do not count and the click must add
  // exactly one.
  const int saves = prefs.SaveCount();
  gloves.BtnUse_OnClick();
  EXPECT_EQ(sys().userData.curHandSkin, 1);
  EXPECT_EQ(prefs.SaveCount(), saves + 1);
  EXPECT_EQ(prefs.GetInt("curHandSkin"), 1);
  EXPECT_FALSE(gloves.sceneObject()->activeSelf());

  // Reopened, the chooser starts on the glove now worn; Use on a glove not owned does nothing.
  Open().BtnNext_OnClick();
  gloves.BtnUse_OnClick();
  EXPECT_EQ(sys().userData.curHandSkin, 1);
}

TEST_F(GloveChooserTest, TheEventGlovePanelsShowTheGloveAndWhetherItIsOwned) {
  const auto ember = ConfigManager::instance().configHandSkin()->GetIDSkinRecords(1);
  ASSERT_TRUE(ember);
  // The rank screen's detail panel, on a small tree of its own.
  hm::SceneObject* root = harness.Create("GloveDetail");
  auto* detail = root->AddComponent<ItemGloveDetail>();
  // Makes a named child under the root. The panel's fields are then wired by hand, and SetData
  // fills them from the record.
  auto child = [&](const char* name) { return harness.world().CreateObject(name, root->transform()); };
  detail->glovename = child("name")->AddComponent<hm::UILabel>();
  detail->Hint = child("hint")->AddComponent<hm::UILabel>();
  detail->Detail = child("detail")->AddComponent<hm::UILabel>();
  detail->pic = child("pic")->AddComponent<hm::UISprite>();
  detail->SetData(*ember);
  EXPECT_EQ(detail->glovename->text(), HUtil::GetString(ember->nameID));
  EXPECT_EQ(detail->Hint->text(), HUtil::GetString(ember->hintID));
  EXPECT_EQ(detail->Detail->text(), ember->GetDetailString());
  EXPECT_EQ(detail->pic->spriteName(), "Glove_Ember");
  detail->Hide();
  EXPECT_FALSE(root->activeSelf());

  // The boss challenge's dialog for the live event's glove.
  const std::string eventGlove = EventStatics::eventGlove;
  EventStatics::eventGlove = "Glove_Ember";
  GuiHandSkinInfo* info = gui->guiHandSkinInfo();
  ASSERT_NE(info, nullptr);
  info->Show(false);
  EXPECT_TRUE(info->_BaseDialog->activeSelf());
  EXPECT_EQ(info->txtDes2->text(), HUtil::GetString(GuiHandSkinInfo::kTextNotOwned));
  // Green tells the two colours apart: it is 0 in red and 1 in white.
  EXPECT_EQ(info->txtDes2->color().g, 0.0f) << "red while not owned";
  EXPECT_EQ(info->txtGunInfo->text(), ember->GetDetailString());
  EXPECT_EQ(info->iconHand->spriteName(), "Glove_Ember");
  info->Show(true);
  EXPECT_EQ(info->txtDes2->text(), HUtil::GetString(GuiHandSkinInfo::kTextOwned));
  EXPECT_EQ(info->txtDes2->color().g, 1.0f) << "white once owned";
  info->OnBtnOk();
  EXPECT_FALSE(info->_BaseDialog->activeSelf());

  // A live event naming a glove the table lacks: only the ownership line.
  EventStatics::eventGlove = "NoSuchGlove";
  // The dialog last showed Glove_Ember's details, so the empty text also proves that an unknown
  // name clears what was there before.
  info->Show(false);
  EXPECT_EQ(info->txtGunInfo->text(), "");
  EventStatics::eventGlove = eventGlove;
}

}  // namespace
}  // namespace VIrizuzu::test
