// Rank badges: the row of a level (the last one beyond the table), empty layers nearly clear, the
// text form for other screens, and the rank list built once.
#include <gtest/gtest.h>

#include "engine/core/Harness.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderModule.h"
#include "engine/tween/PropertyTween.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/uidraw/UIDraw.h"
#include "game/config/LevelTables.h"
#include "game/config/registry/ConfigManager.h"
#include "game/map/MapScreens.h"
#include "game/pvp/LobbyScreens.h"
#include "game/pvp/RankIconControl.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shop/gear/GearUI.h"
#include "engine/assets/Template.h"
#include "support/SourceContent.h"

namespace VIrizuzu {
namespace {

// Each test gets fresh tables and its own harness_. The tables go into the shared ConfigManager,
// so SetUp and TearDown must name the same keys, or one test's rows would stay for the next.
class RankIcons : public testing::Test {
 protected:
  void SetUp() override {
    auto icons = std::make_shared<ConfigRankIcon>();
    // Two badge rows against three levels below: level 3 has no row of its own, and level 9 lies
    // beyond both tables. In row 2 "E" fills icon4 and icon5, the layers the tests expect to be
    // empty.
    icons->LoadFromString(
        "ID\tback1\tback2\ticon1\ticon2\ticon3\ticon4\ticon5\tobIndexNeo\tadjustY\n"
        "1\tb1\t\ta\tE\tE\tE\tE\t0\t0\n"
        "2\tb2\tb2x\ta\tb\tc\tE\tE\t1\t4.5\n");
    auto levels = std::make_shared<ConfigLevelPvP>();
    levels->LoadFromString("level\texp\tlevelReward\n1\t100\t30\n2\t150\t40\n3\t200\t60\n");
    ConfigManager::instance().gameConfigs["configrankicon"] = icons;
    ConfigManager::instance().gameConfigs["configlevelpvp"] = levels;
  }
  void TearDown() override {
    for (const char* key : {"configrankicon", "configlevelpvp"}) ConfigManager::instance().gameConfigs.erase(key);
  }
  // The type is set before the control is returned because InitIcon chooses between badge and text
  // by it; a test that wants the text form has to pass None here.
  RankIconControl* Icon(RegionMissionType type = RegionMissionType::PvP) {
    auto* icon = harness_.Create("Rank")->AddComponent<RankIconControl>();
    icon->regionMissionType = type;
    return icon;
  }
  hm::Harness harness_;
};

TEST_F(RankIcons, BadgesByLevelWithEmptyLayersNearlyClear) {
  struct Case { int level; const char* back1; const char* names; bool shown; };
  // Level 3 borrows row 2, the last one, and still shows because the level table reaches 3. Level
  // 9 borrows the same row and fills the same names, but it is above 3, so badgeShown is false.
  // Hiding the badge therefore does not mean that its layers were left unset.
  for (const Case c : {Case{1, "b1", "aEEEE", true}, Case{2, "b2", "abcEE", true}, Case{3, "b2", "abcEE", true},
                       Case{9, "b2", "abcEE", false}}) {
    RankIconControl* icon = Icon();
    icon->InitIcon(c.level);
    EXPECT_EQ(icon->sprites[0], c.back1) << "level " << c.level;
    EXPECT_EQ(icon->nameIcon, c.names);
    EXPECT_EQ(icon->badgeShown, c.shown) << "the badge hides above the highest PvP level";
  }
  RankIconControl* three = Icon();
  three->InitIcon(2);
  // Layers 0 and 1 are the backgrounds and 2 to 6 are icon1 to icon5. Row 2 has "c" as icon3,
  // which is layer 4 and fully opaque, while layers 5 and 6 hold "E".
  EXPECT_FLOAT_EQ(three->alpha[4], 1.0f);
  EXPECT_FLOAT_EQ(three->alpha[5], RankIconControl::kEmptyAlpha);
  EXPECT_FLOAT_EQ(three->alpha[6], RankIconControl::kEmptyAlpha);
  // Row 2 gives obIndexNeo 1 and adjustY 4.5; both are kept on the control even with no layout
  // objects bound.
  EXPECT_EQ(three->anchorLayout, 1);
  EXPECT_FLOAT_EQ(three->anchorY, 4.5f);
}

TEST_F(RankIcons, TypeNoneShowsTheRankText) {
  RankIconControl* icon = Icon(RegionMissionType::None);
  // Level 7 is above the highest level in the table, where a badge would hide, yet the text still
  // shows: the limit does not apply to this type.
  icon->InitIcon(7);
  EXPECT_TRUE(icon->textShown);
  EXPECT_FALSE(icon->badgeShown);
  EXPECT_EQ(icon->rankText, "Rank 7");
}

// A badge as the lobby has it: icons 1 to 5 sit on the row's anchor layout at its height, the
// fly-in tweens end at the centre marker, and the text kind writes its label.
TEST_F(RankIcons, IconsMoveOntoTheRowsAnchorLayout) {
  RankIconControl* icon = Icon();
  hm::Transform* root = icon->transform();
  static constexpr const char* kIcons[5] = {"Icon1", "Icon2", "Icon3", "Icon4", "Icon5"};
  // Two layouts exist so that the row's index matters: row 2 asks for index 1, and a control that
  // took the first layout would fail the parent check below. The slots carry the same names as the
  // icon layers.
  for (int k = 0; k < 2; ++k) {
    hm::SceneObject* layout = harness_.Create("Neo" + std::to_string(k), root);
    for (const char* name : kIcons) harness_.Create(name, layout->transform());
    icon->arrGoNeo.emplace_back(layout);
  }
  for (std::size_t i = 0; i < 7; ++i) {
    // The first two layers are backgrounds and the rest take icon names shifted by two, so i = 3
    // becomes kIcons[1], "Icon2".
    hm::SceneObject* layer = harness_.Create(i < 2 ? "Back" + std::to_string(i + 1) : kIcons[i - 2], root);
    icon->layerSprites[i] = layer->AddComponent<hm::UISprite>();
  }
  // Layouts and layers must be bound before this call, since it is what moves the icons under the
  // layout's slots.
  icon->InitIcon(2);
  hm::Transform* slot = icon->arrGoNeo[1]->transform()->Find("Icon2");
  ASSERT_NE(slot, nullptr);
  EXPECT_EQ(icon->layerSprites[3]->transform()->parent(), slot);
  // The row's adjustY lands on the layout and not on each icon, so all the icons in its slots
  // shift together.
  EXPECT_FLOAT_EQ(icon->arrGoNeo[1]->transform()->localPosition().y, 4.5f);
  EXPECT_EQ(icon->layerSprites[0]->transform()->parent(), root) << "the backgrounds stay put";

  hm::SceneObject* centre = harness_.Create("Cent", root);
  centre->transform()->SetLocalPosition({3, 9, 0});
  icon->goCent = centre;
  auto* fly = harness_.Create("Fly", root)->AddComponent<hm::PositionTween>();
  fly->tweenGroup = RankIconControl::kFlyGroup;
  // This tween stays in its default group. Its target remaining at 0 while the other's becomes 9
  // shows that InitPos picks tweens by group and not every one under the badge.
  auto* other = harness_.Create("Other", root)->AddComponent<hm::PositionTween>();
  icon->InitPos();
  EXPECT_FLOAT_EQ(fly->to.y, 9.0f);
  EXPECT_FLOAT_EQ(other->to.y, 0.0f);

  RankIconControl* text = Icon(RegionMissionType::None);
  // The label is bound before InitIcon so that the call can write to it; the earlier text test
  // runs with no label bound and reads rankText instead.
  text->rank = harness_.Create("Label")->AddComponent<hm::UILabel>();
  text->InitIcon(4);
  EXPECT_EQ(text->rank->text(), "Rank 4");
}

TEST_F(RankIcons, TheRankListIsBuiltOnceWithoutTheFirstLevel) {
  auto* info = harness_.Create("RankInfo")->AddComponent<PvPRankInfo>();
  // The second Init must add nothing: three levels less the first give two entries, not four.
  // Entry k is level k + 2, which the later list tests rely on when they take rankList[0] as level
  // 2.
  info->Init();
  info->Init();
  ASSERT_EQ(info->rankList.size(), 2u);
  EXPECT_EQ(info->rankList[0]->level, 2);
  EXPECT_EQ(info->rankList[1]->level, 3);
}

// The map's PvP level opens the drawn list: one list however often, each row's layers drawn from
// its badge row, a blank cell's layer hidden.
class RankList : public RankIcons {
 protected:
  // Constructed after the base's harness_ and before SetUp runs, and destroyed before harness_.
  hm::test::SourceContent content_;
};

TEST_F(RankList, TheMapsPvPLevelOpensOneDrawnListAndItsCloseHidesIt) {
  // Registration and screen setup come before the open call, because the list it opens is made of
  // these components.
  hm::RegisterRenderModule();
  hm::RegisterUiDrawModule();
  RegisterRankIconComponents();
  InstallLobbyScreens();
  harness_.Create("Gui")->AddComponent<GuiManager>();
  MapScreens::Current().OpenPvPRankInfo();
  MapScreens::Current().OpenPvPRankInfo();
  harness_.Step();
  const auto lists = harness_.world().FindObjectsOfType<PvPRankInfo>(true);
  ASSERT_EQ(lists.size(), 1u);
  PvPRankInfo& list = *lists.front();
  EXPECT_TRUE(list.shown);
  EXPECT_TRUE(list.sceneObject()->activeSelf());
  ASSERT_EQ(list.rankList.size(), 2u);
  // Entry 0 is level 2, so its layers come from row 2: layer 0 is back1 "b2", layer 3 is icon2 "b"
  // and layer 6 is icon5 "E".
  const RankIconControl& two = *list.rankList[0];
  ASSERT_TRUE(two.layerSprites[0] && two.layerSprites[6]);
  EXPECT_EQ(two.layerSprites[0]->spriteName(), "b2");
  EXPECT_EQ(two.layerSprites[3]->spriteName(), "b");
  EXPECT_FLOAT_EQ(two.layerSprites[6]->alpha(), RankIconControl::kEmptyAlpha);
  EXPECT_TRUE(two.layerSprites[1]->sceneObject()->activeSelf());
  // Closing deactivates the list's object and does not destroy it, so the reference can still be
  // read on the next line.
  list.Close_OnClick();
  EXPECT_FALSE(list.sceneObject()->activeSelf());
}

// The drawn list's badges are copies of its template: each draws its own layers, its icons on the
// row's anchor layout at twice their art's size.
TEST_F(RankList, CopiedBadgesPlaceTheirOwnIconsOnTheAnchorAtTwiceTheArt) {
  auto icons = std::make_shared<ConfigRankIcon>();
  icons->LoadFromString(
      "ID\tback1\tback2\ticon1\ticon2\ticon3\ticon4\ticon5\tobIndexNeo\tadjustY\n"
      "1\trank_back_iron\t\trank_chevron_1\tE\tE\tE\tE\t0\t0\n"
      "2\trank_back_gold\trank_ring_gold\trank_star_1\trank_star_2\tE\tE\tE\t2\t3\n");
  // Replaces the table from SetUp under the same key, so TearDown removes this one too. It has to
  // happen before the list opens and draws its badges.
  ConfigManager::instance().gameConfigs["configrankicon"] = icons;
  hm::RegisterRenderModule();
  hm::RegisterUiDrawModule();
  RegisterRankIconComponents();
  InstallLobbyScreens();
  harness_.Create("Gui")->AddComponent<GuiManager>();
  MapScreens::Current().OpenPvPRankInfo();
  harness_.Step();
  PvPRankInfo& list = *harness_.world().FindObjectsOfType<PvPRankInfo>(true).front();
  ASSERT_EQ(list.rankList.size(), 2u);
  const RankIconControl& two = *list.rankList[0];
  // Row 2 now names layout 2, so a badge needs at least three layouts before arrGoNeo[2] may be
  // read.
  ASSERT_TRUE(two.layerSprites[2] && two.arrGoNeo.size() > 2);
  const hm::UISprite& star = *two.layerSprites[2];
  EXPECT_EQ(star.spriteName(), "rank_star_1");
  // Two steps up: the icon's parent is its slot, and the slot's parent is the layout.
  EXPECT_EQ(star.transform()->parent()->parent(), two.arrGoNeo[2]->transform()) << "on the row's layout";
  EXPECT_TRUE(star.transform()->IsChildOf(*two.transform())) << "its own copy, not the template's";
  EXPECT_EQ(star.width(), 128) << "twice the 64-pixel art";
  EXPECT_FLOAT_EQ(two.arrGoNeo[2]->transform()->localPosition().y, 3.0f);
}

// The shipped badges pop in as they are drawn; the gear screen has its unlock level's badge bound.
TEST_F(RankList, TheGearScreensBadgeIsBoundAndBadgesPopInWhenDrawn) {
  hm::RegisterRenderModule();
  hm::RegisterUiDrawModule();
  RegisterRankIconComponents();
  RegisterGearScreen();
  hm::RegisterTweenComponents();
  const auto source = hm::Template::Load("Prefab/UI/Gear/GearUI");
  ASSERT_TRUE(source);
  hm::SceneObject* screen = source->Instantiate(harness_.world());
  const auto* gear = screen->GetComponent<GearUI>();
  ASSERT_TRUE(gear);
  RankIconControl* badge = gear->rankIconControl.Get();
  ASSERT_TRUE(badge) << "the gear screen's badge is bound";
  // The pop is looked up by its group on the badge's own object, and exactly one is expected, so
  // pops[0] below is that tween.
  const auto pops = hm::PropertyTween::InGroup(*badge->sceneObject(), RankIconControl::kReplayGroup);
  ASSERT_EQ(pops.size(), 1u);
  EXPECT_FALSE(pops[0]->enabled()) << "still until a level is drawn";
  badge->sceneObject()->transform()->SetParent(nullptr, true);  // off the closed screen, so it runs
  badge->InitIcon(2);
  EXPECT_TRUE(pops[0]->enabled());
  // Read before any step, so a factor near 0 means that InitIcon started the tween from its
  // beginning.
  EXPECT_LT(pops[0]->factor(), 0.01f) << "from its start";
  // Thirty steps are enough for the tween to finish and switch itself off; the scale must then be
  // above 0, or the badge would end up invisible.
  harness_.Step(30);
  EXPECT_FALSE(pops[0]->enabled()) << "played once";
  EXPECT_GT(badge->goScale->transform()->localScale().x, 0.0f);
}

}  // namespace
}  // namespace VIrizuzu
