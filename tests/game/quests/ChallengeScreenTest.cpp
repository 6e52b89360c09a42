// The gun-skin challenge: which skins open, how far the list scrolls, when a fight may start, the
// piece popup's lines, the skin given back after the battle and the pieces the result pays; the
// daily-mission intro and the quest bubble.
#include <gtest/gtest.h>

#include "engine/assets/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/battle/result/BattlePayout.h"
#include "game/battle/result/ControlResult.h"
#include "game/config/ConfigChallenge.h"
#include "game/config/ConfigSkin.h"
#include "game/quests/DailyMissionIntro.h"
#include "game/quests/GuiChallengeEvent.h"
#include "game/quests/GuiQuestEvent.h"
#include "game/quests/HRecommend.h"
#include "game/startup/ShellComponents.h"
#include "support/SourceContent.h"
#include "tests/game/profile/MissionTestTables.h"

namespace VIrizuzu::test {
namespace {

// Builds a skin record that takes part in the challenge. The number of parts is stored in 16 bits,
// so it must lie between 0 and 65535.
std::shared_ptr<WeaponSkinRecord> Skin(const char* gun, int index, int parts) {
  auto r = std::make_shared<WeaponSkinRecord>();
  r->picName = gun;
  r->index = index;
  r->numOfPart = static_cast<uint16_t>(parts);
  r->nameID = 3202;
  r->inChallengeMode = 1;
  return r;
}

TEST(ChallengeRules, UnlockLevelListOffsetAndFightRequirement) {
  // The last argument is the profile's version. At 3 the answer is a fixed 10; at 6 it is the next
  // listed level above the best one given: 1 for none, 12 after 5. After 12 the list is exhausted,
  // and 1000 stands for a level that can't be reached.
  const std::vector<std::int32_t> levels{1, 5, 12};
  EXPECT_EQ(ChallengeUnlockLevel({}, levels, 3), 10) << "old profiles open up to level 10";
  EXPECT_EQ(ChallengeUnlockLevel({}, levels, 6), 1);
  EXPECT_EQ(ChallengeUnlockLevel({5}, levels, 6), 12);
  EXPECT_EQ(ChallengeUnlockLevel({12}, levels, 6), 1000) << "nothing above the best";

  // One or two skins fit the screen and don't scroll. With three, the narrower 3:2 screen has to
  // scroll further than the 16:9 one, 602 against 544.
  EXPECT_FLOAT_EQ(ChallengeListOffset(3, 16.0f / 9.0f), 544.0f);
  EXPECT_FLOAT_EQ(ChallengeListOffset(3, 1.5f), 602.0f);
  EXPECT_FLOAT_EQ(ChallengeListOffset(2, 16.0f / 9.0f), 0.0f);
  EXPECT_FLOAT_EQ(ChallengeListOffset(1, 1.5f), 0.0f);

  // The flag comes first: without it the answer is 2, although 0 of 1 falls short as well. With
  // the flag set, 2 of 3 answers 3, and 3 of 3 answers 1.
  EXPECT_EQ(ChallengeRequirement(false, 0, 1), 2);
  EXPECT_EQ(ChallengeRequirement(true, 2, 3), 3);
  EXPECT_EQ(ChallengeRequirement(true, 3, 3), 1);
}

class ChallengeScreenTest : public MissionFixture {
 protected:
  ChallengeScreenTest() {
    // Challenge 20 is served and then selected, so the screens have a current challenge. Its hard
    // reward of 3 is the number the difficulty label shows later.
    Serve<ConfigChallengeMode>(kChallengeModes, {Challenge(20, 2, 300, {{"reward_hard", "3"}})});
    sys().curChallengeSelect = 20;
    RegisterShellComponents();
    RegisterQuestScreenComponents();
    GuiChallengeEvent::Register();
  }
  ~ChallengeScreenTest() override {
    // The played skin, the skin list, the index and the paid pieces are static and would otherwise
    // carry over into the next test.
    HSystem::currentSkinRecord.reset();
    GuiChallengeEvent::SkinRecordList.clear();
    GuiChallengeEvent::CurrentIndex = 0;
    ControlResult::gunpiece = 0;
  }
  template <class T>
  T& Draw(const char* path) {
    // The component is dereferenced unchecked, so T must sit on the root object of the template
    // and be registered beforehand.
    return *hm::Template::Load(path)->Instantiate(harness.world())->GetComponent<T>();
  }
  hm::test::SourceContent content;
};

TEST_F(ChallengeScreenTest, AWonBattlePaysPiecesOnlyIntoThePlayedGunsSkinAndThePopupShowsThem) {
  HSystem::currentSkinRecord = Skin("Bramble", 1, 30);
  sys().userData.gunSkinData["Bramble"].SetPart(1, 9);
  // The skin already has 9 of its 30 pieces, so a payment of 3 makes 12. The amount is also kept
  // in ControlResult::gunpiece, which the popup shows as "+3".
  EXPECT_TRUE(BattlePayout::Credit(sys(), eTypeLuckyGift::Piece, 0, 3));
  EXPECT_EQ(sys().userData.gunSkinData["Bramble"].GetPart(1), 12);
  EXPECT_EQ(ControlResult::gunpiece, 3);

  // The payment depends on the gun of the played skin. For another gun it is refused, and the
  // recorded amount stays at 3 instead of growing to 6.
  HSystem::currentSkinRecord = Skin("Warden", 1, 30);  // not the challenge's gun
  EXPECT_FALSE(BattlePayout::Credit(sys(), eTypeLuckyGift::Piece, 0, 3));
  EXPECT_EQ(ControlResult::gunpiece, 3);

  // The popup reads the played skin when it is shown, so the right gun is put back first.
  HSystem::currentSkinRecord = Skin("Bramble", 1, 30);
  auto& popup = Draw<GuiChallengePopupEvent>(GuiChallengePopupEvent::kTemplate);
  popup.Show();
  EXPECT_EQ(popup.lbAmount->text(), "12/30");
  EXPECT_EQ(popup.lbNote->text(), "");
  EXPECT_EQ(popup.lbNotice->text(), "+3");
  EXPECT_EQ(popup.bar->width(), 120) << "12 of 30 on a 300-wide bar";
  // 12 pieces of 30 don't complete the skin, so the button that opens it stays hidden.
  EXPECT_FALSE(popup.btnOpenSkin->activeSelf());
  popup.OnBtnCloseClick();
  EXPECT_EQ(HSystem::currentSkinRecord, nullptr) << "the popup greets one battle once";
}

TEST_F(ChallengeScreenTest, TheClosedModeShowsTheUnlockPageAndTheGunGetsItsSkinBack) {
  auto& screen = Draw<GuiChallengeEvent>(GuiChallengeEvent::kTemplate);
  screen.Show();
  EXPECT_TRUE(screen.pageUnlock->activeSelf());
  EXPECT_FALSE(screen.pageSkin->activeSelf());
  // Show moves the map into the challenge state and the exit button has to take it out again.
  EXPECT_EQ(sys().subMapState(), SubMapState::MAP_STATE_CHALLENGE);
  screen.OnBtnExitClick();
  EXPECT_EQ(sys().subMapState(), SubMapState::MAP_STATE_NONE);

  GuiChallengeEvent::SkinRecordList = {Skin("Bramble", 1, 30)};
  GuiChallengeEvent::CurrentIndex = 0;
  // CurSkinIndex remembers the skin the gun wore before the challenge. The gun is found through
  // the skin list at CurrentIndex, and its worn index goes from 0 back to 2.
  GuiChallengeEvent::CurSkinIndex = 2;
  sys().userData.gunSkinData["Bramble"].CurrentIndex = 0;
  GuiChallengeEvent::RestoreIndexInShop();
  EXPECT_EQ(sys().userData.gunSkinData["Bramble"].CurrentIndex, 2);
}

TEST_F(ChallengeScreenTest, TheSkinListOpensByLevelAndKeepsEachSkinsDifficulty) {
  const auto saved = GuiChallengeEvent::skinRecords;
  // Replaces the lookup of skins by gun, so that two guns have one skin each and the screen lists
  // exactly two items. The saved function is put back at the end because the hook is static.
  GuiChallengeEvent::skinRecords = [](std::string_view gun) {
    GuiChallengeEvent::SkinMap rows;
    if (gun == "Warden") rows[1] = Skin("Warden", 1, 10);
    if (gun == "Harrow") rows[1] = Skin("Harrow", 1, 10);
    return rows;
  };
  // From version 6 on, the unlock level comes from the list of levels. An old profile would open
  // up to level 10 and could unlock more than the first skin.
  sys().userData.newUserVersion = 6;
  auto& screen = Draw<GuiChallengeEvent>(GuiChallengeEvent::kTemplate);
  screen.Init_Screen_Skin();
  ASSERT_EQ(screen.items.size(), 2u);
  EXPECT_TRUE(screen.items[0]->isUnlocked) << "Warden unlocks at level 1";
  EXPECT_FALSE(screen.items[1]->isUnlocked) << "Harrow waits for a higher level";
  screen.items[1]->OnSkinItemClick();
  EXPECT_EQ(GuiChallengeEvent::CurrentIndex, 0) << "a locked skin only shows its hint";

  // Sets skin 0 to hard and skin 1 to easy, then returns to skin 0. SetDifficulty must bring back
  // that skin's own choice, not the last button pressed, and refresh the label with the hard
  // reward of 3.
  GuiChallengeEvent::CurrentIndex = 0;
  screen.OnBtnHardClick();
  GuiChallengeEvent::CurrentIndex = 1;
  screen.OnBtnEasyClick();
  GuiChallengeEvent::CurrentIndex = 0;
  screen.SetDifficulty();
  EXPECT_EQ(sys().curChallengeDiffSelect, ChallengeDif::Hard);
  EXPECT_EQ(screen.lbPiece->text(), "3 x");
  GuiChallengeEvent::skinRecords = saved;
}

TEST_F(ChallengeScreenTest, TheTrialIntroShowsTheTrialGunAndPlayReleasesThePopupQueue) {
  // The trial has to be chosen before Show, which takes the gun's name, its description and its
  // model from it.
  sys().userData.MissionTrialId = 3;
  auto& intro = Draw<DailyMissionIntro>(DailyMissionIntro::kTemplate);
  intro.Show(99);  // a region without its own background takes the first one's
  EXPECT_TRUE(DailyMissionIntro::isShow);
  EXPECT_EQ(intro.lbGunName->text(), "Thresher");
  EXPECT_NE(intro.lbDescription->text().find("[DE7F0A]Thresher[-]"), std::string::npos);
  EXPECT_EQ(intro.background->texturePath, "RegionBGs/RegionBG_1");
  // The gun model hangs under this root. Showing the intro again for the same gun must reuse it,
  // so the child count stays the same.
  const std::size_t children = intro.gun3DRoot->transform()->childCount();
  intro.Show(1);
  EXPECT_EQ(intro.gun3DRoot->transform()->childCount(), children) << "the same gun is not copied again";
  // isShow is static and tells others that the intro is open, so hiding has to clear it.
  intro.Hide();
  EXPECT_FALSE(DailyMissionIntro::isShow);
}

TEST_F(ChallengeScreenTest, TheQuestBubbleFillsTheDailyLineAndHidesWithNothingToSuggest) {
  auto& bubble = Draw<HRecommend>("Prefab/UI/BigMap/HRecommend");
  DailyQuestData task;
  // Text 3202 reads "Bramble" in the test tables; the bubble adds the counter and the objective
  // behind it.
  task.descriptionId = 3202;
  task.counterObjective = 30;
  task.curCounter = 12;
  bubble.ShowDailyRecommend({task});
  EXPECT_EQ(bubble.lbTitle->text(), "Daily quest:");
  EXPECT_EQ(bubble.lbDes->text(), "Bramble(12/30)");
  EXPECT_TRUE(bubble.group->activeSelf());
  // An empty list has to hide the whole group; otherwise the line of the earlier task would stay
  // visible.
  bubble.ShowDailyRecommend({});
  EXPECT_FALSE(bubble.group->activeSelf());
  bubble.currentrecommend = HRecommend::RecommendTask::None;
  bubble.RecomentBoxClick();  // nothing to open
}

}  // namespace
}  // namespace VIrizuzu::test
