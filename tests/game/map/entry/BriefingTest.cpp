// The mission briefing: locks, the zombie warning, the endless reward rows, the shortcut, the start
// road and the download step.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/map/entry/BattleEquip.h"
#include "game/map/entry/ControlMission.h"
#include "game/map/entry/EntryRegionServices.h"
#include "game/map/entry/GunTrainManager.h"
#include "game/config/ConfigChallenge.h"
#include "game/config/ConfigBattle.h"
#include "game/config/ConfigEndless.h"
#include "game/config/ConfigPlacement.h"
#include "game/config/ConfigWeapon.h"
#include "game/config/util/HUtilText.h"
#include "support/LogCapture.h"
#include "tests/game/profile/MissionTestTables.h"

namespace VIrizuzu::test {
namespace {

using Z = ControlMission::ZombieSpawn;

// Checks ControlMission in two ways: its static functions get plain values and have their results
// compared, while the BriefingFlow tests run a briefing, a loadout and a trial manager over one
// shared sys() state. A flow test sets the mission type and profile, calls ShowMissionInfo where a
// battle is needed, then clicks, and reads the outcome from sys(), equip.active, the briefing's
// own fields and the collected message captions. Static scene and trial ids, installed services
// and sys().missionServices lie outside the briefing object, so the tests clear or detach those
// they rely on.
TEST(Briefing, EndlessLocksBelowSixAndSniperUpToSix) {
  struct Case { MissionType kind; int level; bool locked; };
  for (const Case c : {Case{MissionType::Endless, 5, true}, Case{MissionType::Endless, 6, false},
                       Case{MissionType::Sniper, 6, true}, Case{MissionType::Sniper, 7, false},
                       Case{MissionType::Normal, 1, false}}) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(ControlMission::IsModeLocked(c.kind, c.level), c.locked);
  }
}

TEST(Briefing, ZombieWarningNamesBossHatsShieldsOrSpecialKinds) {
  struct Case {
    const char* name;
    std::optional<int> boss;
    // Each spawn is {kind, hat, shield}, where 0 means it wears or carries none.
    std::vector<Z> spawns;
    std::string list;
  };
  // The rows fix an order of precedence. Boss 19 wins even over a hat, any other boss is ignored,
  // hats and shields hide the special kinds (kind 13 with a hat gives just "Hat;"), and special
  // kinds come last, each named once although kind 13 spawns twice.
  const std::vector<Case> cases{
      {"troll boss", 19, {{13, 1, 0}}, "TROLL"},
      {"other boss falls through", 4, {{13, 0, 0}, {6, 0, 0}, {13, 0, 0}}, "Dog;spider;"},
      {"hats", std::nullopt, {{13, 3, 0}, {1, 2, 0}}, "Hat;"},
      {"hats and shields", std::nullopt, {{1, 3, 0}, {1, 0, 5}}, "Hat And Shield"},
      {"nothing special", std::nullopt, {{1, 0, 0}}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ControlMission::GetPicZBShow(c.boss, c.spawns), c.list);
  }
  const auto troll = ControlMission::PickZombiePicture("TROLL", 7);
  ASSERT_TRUE(troll);
  EXPECT_EQ(troll->name, "Armster");
  EXPECT_FLOAT_EQ(troll->scale, 0.99f);
  const auto both = ControlMission::PickZombiePicture("Hat And Shield", 0);
  EXPECT_EQ(both->sprite, "Shield");
  EXPECT_TRUE(both->showPic2);
  const auto hat = ControlMission::PickZombiePicture("Hat;", 3);
  EXPECT_EQ(hat->sprite, "Hat");
  // The hat has a factor of its own on top of the 0.99 the troll uses, giving about 1.4073, hence
  // the float comparison with tolerance.
  EXPECT_FLOAT_EQ(hat->scale, 1.421553f * 0.99f);
  // An empty list, as a wave with nothing special returns, gives an empty optional and so no
  // picture.
  EXPECT_FALSE(ControlMission::PickZombiePicture("", 0));
}

TEST(Briefing, EndlessRewardRowsShowPaidWavesAsBoxesAndSkipWavesOutsideTheGrid) {
  // Records are {wave, gold, cash}. With a best wave of 10 and 9 grid cells, wave 5 goes to cell 0
  // and wave 15 to cell 2, one cell per five waves. Wave 3 falls before the first cell and wave 50
  // would need cell 9, so both are dropped and three of five rows remain.
  const std::vector<ConfigEndlessRewardRecord> records{{3, 9, 9}, {5, 10, 0}, {10, 0, 20}, {15, 5, 30}, {50, 1, 1}};
  const auto rows = ControlMission::UpdateEndlessReward(records, 10, 9);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].child, 0u);
  EXPECT_EQ(rows[0].shown, "Box");
  EXPECT_EQ(rows[1].shown, "Box");
  EXPECT_EQ(rows[2].child, 2u);
  EXPECT_EQ(rows[2].shown, "Gold&Cash");
  EXPECT_EQ(rows[2].label, "WAVE 15");
  // With a best wave of 0 nothing is paid yet, so wave 10 shows its real reward instead of a box.
  EXPECT_EQ(ControlMission::UpdateEndlessReward({{5, 10, 0}, {10, 0, 20}}, 0, 9)[1].shown, "Cash");
}

TEST(Briefing, ShortcutByOwnershipSlotAndLevel) {
  using S = ControlMission::Shortcut;
  EXPECT_EQ(ControlMission::RefreshBtnRecommend(false, false, 0, 3), S::CheckIt);
  // Equipping comes before upgrading: the gun is at level 1 of the suggested 3, yet the shortcut
  // offers Equip because it is not in a slot.
  EXPECT_EQ(ControlMission::RefreshBtnRecommend(true, false, 1, 3), S::Equip);
  EXPECT_EQ(ControlMission::RefreshBtnRecommend(true, true, 2, 3), S::Upgrade);
  // Reaching the suggested level is enough; the upgrade is offered at 2 of 3 but not at 3 of 3.
  EXPECT_EQ(ControlMission::RefreshBtnRecommend(true, true, 3, 3), S::Equipped);
}

class BriefingFlow : public MissionFixture {
 protected:
  BriefingFlow() : equip(sys()), trains(sys()), briefing(sys(), equip, trains) {
    equip.Init();
    // The set is static and outlives the fixture, so a scene loaded by an earlier test would
    // otherwise count as already present here.
    ControlMission::cdnSceneInRam.clear();
    // Captions are recorded instead of shown, so a test can check which notices were opened and in
    // what order.
    briefing.messageBox = [this](std::int32_t caption) { boxes.push_back(caption); };
  }
  // Members are built in the order they are declared. The briefing takes the other two in its
  // constructor, so it has to stay below them.
  BattleEquip equip;
  GunTrainManager trains;
  ControlMission briefing;
  std::vector<std::int32_t> boxes;
};

TEST_F(BriefingFlow, MissingMarkLeavesStartDoingNothing) {
  sys().missiontype = MissionType::Normal;
  EXPECT_FALSE(briefing.ShowMissionInfo(42));
  briefing.OnStartClick();
  EXPECT_FALSE(equip.active);
  EXPECT_NE(sys().gameNextState, GameState::GAME_STATE_LOADING_SENCE);

  sys().userData.dicMission[4] = MisssionInfo{5, 3, 4};
  EXPECT_TRUE(briefing.ShowMissionInfo(4));
  briefing.OnStartClick();
  EXPECT_TRUE(equip.active);
  // The selection holds the map mark, 4, and not the battle id, 5, that the mark's entry carries.
  EXPECT_EQ(sys().curMissionSelect, 4);
}

TEST_F(BriefingFlow, SniperStartsStraightAwayAndEndlessOpensTheLoadout) {
  sys().missiontype = MissionType::Sniper;
  briefing.OnStartClick();
  EXPECT_EQ(sys().gameNextState, GameState::GAME_STATE_LOADING_SENCE);
  EXPECT_FALSE(equip.active);
  // The sniper start left equip.active false, so the last check can pass only if this second click
  // opens the loadout. The loading state is not checked again because the first click has already
  // set it.
  sys().missiontype = MissionType::Endless;
  briefing.OnStartClick();
  EXPECT_TRUE(equip.active);
}

TEST_F(BriefingFlow, DownloadWithoutASceneStartsNothingAndLaterClicksStillWork) {
  sys().missiontype = MissionType::Sniper;
  // A click without a focused scene must not leave the downloading flag set, or the next click
  // would be answered with the busy notice 5574 instead of loading.
  briefing.OnDownloadSniperClick(true);  // no focus
  EXPECT_FALSE(briefing.isSceneDownloading);
  EXPECT_TRUE(boxes.empty());
  briefing.currentSceneNameOnDownloadFocus = "EVR_ChinaTown";
  briefing.OnDownloadSniperClick(true);
  EXPECT_TRUE(boxes.empty());
  EXPECT_TRUE(ControlMission::cdnSceneInRam.contains("EVR_ChinaTown"));
  EXPECT_TRUE(briefing.btnStartShown);
  // The argument tells whether the network can be reached: false opens notice 5230.
  briefing.OnDownloadSniperClick(false);
  EXPECT_EQ(boxes, std::vector<std::int32_t>{5230});
  // Set by hand, because a click that finds a scene finishes loading it within the call and never
  // leaves a download pending here.
  briefing.isSceneDownloading = true;
  briefing.OnDownloadSniperClick(true);
  EXPECT_EQ(boxes, (std::vector<std::int32_t>{5230, 5574}));
}

// The sniper briefing names the scene to fetch by where its battle is: the download then starts and
// Start shows; a scene outside the two China Town ones names none.
TEST_F(BriefingFlow, TheSniperBriefingFocusesItsChinaTownScene) {
  UseTableText<ConfigPosition>("configposition",
                               "idPosition\tPos\ttype\tidScene\tnameIDAtPos\tpicAtPos\thighlight\thighlightPosX\thighlightPosY\n"
                               "1\t1\tbattle\t3\t0\t\t\t0\t0\n"
                               "2\t2\tbattle\t10\t0\t\t\t0\t0\n"
                               "3\t3\tbattle\t11\t0\t\t\t0\t0\n");
  struct Case {
    int position;
    const char* focus;
  };
  // The focus is found through the battle's position and that position's scene: position 2 leads
  // to scene 10, position 3 to scene 11, and position 1 to scene 3, which names none.
  for (const Case c : {Case{2, "EVR_ChinaTown"}, Case{3, "EVR_ChinaTown_Cam02"}, Case{1, ""}}) {
    SCOPED_TRACE(c.position);
    ServeBattles(kSniperBattles, {Battle(1, c.position)});
    // Battle 1 is served again with another position each round, so a row kept from the round
    // before must not be used.
    sys().dicBattleConfig.clear();
    sys().userData.CurMissionSniper = 1;
    sys().missiontype = MissionType::Sniper;
    ControlMission::cdnSceneInRam.clear();
    // Cleared so that each focus comes from this round's briefing; the last case expects none and
    // would otherwise still see the Cam02 name.
    briefing.currentSceneNameOnDownloadFocus.clear();
    ASSERT_TRUE(briefing.ShowMissionInfo(1));
    EXPECT_EQ(briefing.currentSceneNameOnDownloadFocus, c.focus);
    briefing.OnDownloadSniperClick(true);
    // The flag is still true from the previous round when the last case begins, so the check also
    // proves that Start is hidden again.
    EXPECT_EQ(briefing.btnStartShown, *c.focus != '\0');
    if (*c.focus) {
      EXPECT_TRUE(ControlMission::cdnSceneInRam.contains(c.focus));
    }
  }

  // A mission past the table's last row is refused with a log, not briefed empty.
  sys().userData.CurMissionSniper = 2;
  sys().dicBattleConfig.clear();
  hm::test::LogCapture log;
  // The argument is 1, yet the log names mission 2: a sniper briefing takes its id from the
  // profile's CurMissionSniper.
  EXPECT_FALSE(briefing.ShowMissionInfo(1));
  EXPECT_TRUE(log.Contains("sniper mission 2 has no battle row"));
}

// Records each shop call as text in one list, so a single comparison checks which screen was
// opened, for which gun, in what order, and that none of the others was.
struct ShopCalls : EntryRegionServices {
  std::vector<std::string> calls;
  void OpenShop(std::int32_t gun, bool, bool) override { calls.push_back("shop " + std::to_string(gun)); }
  void OpenPartUpgrade(std::int32_t gun) override { calls.push_back("upgrade " + std::to_string(gun)); }
  void OpenShopToEquip(std::int32_t gun) override { calls.push_back("swap " + std::to_string(gun)); }
};

// The shortcut by ownership, free slots and level; a gun already equipped is never equipped twice.
TEST_F(BriefingFlow, BuyShortcutOpensTheShopEquipsAFreeSlotOrUpgrades) {
  using S = ControlMission::Shortcut;
  // kFree is a value stored in a slot, while kNone means that the slot has no entry at all. It is
  // never written to the profile, just used to describe and compare a missing slot.
  constexpr int kGun = 7, kOther = 3, kFree = -1, kNone = -2;
  struct Case {
    const char* name;
    int level;  // 0: not owned
    int slot0, slot1;
    std::vector<std::string> calls;
    int slot0After, slot1After;
    S state;
  };
  const std::vector<Case> cases{
      {"not owned", 0, kOther, kFree, {"shop 7"}, kOther, kFree, S::CheckIt},
      {"first slot free", 3, kNone, kOther, {}, kGun, kOther, S::Equipped},
      {"second slot free", 3, kOther, kNone, {}, kOther, kGun, S::Equipped},
      {"equipped below the level", 1, kGun, kNone, {"shop 7", "upgrade 7"}, kGun, kNone, S::Upgrade},
      {"equipped at the level", 3, kOther, kGun, {}, kOther, kGun, S::Equipped},
      {"both slots taken", 3, kOther, 4, {"swap 7"}, kOther, 4, S::Equip},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShopCalls shop;
    // The services keep a pointer to this round's local object, so it has to be detached before
    // the round ends. The checks in between are EXPECTs, which do not leave the loop body early.
    EntryRegionServices::Install(&shop);
    auto& user = sys().userData;
    user.inventory.clear();
    user.equipedItems.clear();
    user.inventory[kOther] = 1;
    user.inventory[4] = 1;
    // The inventory maps a gun to its level, and a gun that is not owned has no entry, so level 0
    // adds nothing.
    if (c.level > 0) user.inventory[kGun] = c.level;
    if (c.slot0 != kNone) user.equipedItems[0] = c.slot0;
    if (c.slot1 != kNone) user.equipedItems[1] = c.slot1;
    EXPECT_EQ(briefing.OnBuyClick(kGun, 3), c.state);
    EXPECT_EQ(shop.calls, c.calls);
    // find gives null for a slot without an entry, which keeps a missing slot apart from one that
    // stores -1.
    const int32_t* first = user.equipedItems.find(0);
    const int32_t* second = user.equipedItems.find(1);
    EXPECT_EQ(first ? *first : kNone, c.slot0After);
    EXPECT_EQ(second ? *second : kNone, c.slot1After);
    EntryRegionServices::Install(nullptr);
  }
}

// A pending download retries every 5 s: online the probe is only kept, offline a good probe loads
// the scene and the fifth bad one opens the notice, whose OK starts the count again.
TEST_F(BriefingFlow, APendingDownloadRetriesItsNetworkEveryFiveSeconds) {
  int probes = 0;
  bool probeOk = false;
  // The probe answers within the same call, so each step's effect can be read right after it. It
  // reads probeOk by reference, which lets the test turn the network good later.
  const auto probe = [&](const std::function<void(bool)>& done) {
    ++probes;
    done(probeOk);
  };
  const auto pending = [&](double since) {
    briefing.isSceneDownloading = true;
    briefing.currentSceneOnDownloading = "EVR_ChinaTown";
    briefing.timeToRetryCheckingNetwork = since;
  };
  pending(10.0);
  briefing.NetworkRetryStep(14.9, false, probe);
  EXPECT_EQ(probes, 0) << "not yet 5 s";
  briefing.NetworkRetryStep(15.0, true, probe);
  EXPECT_EQ(probes, 1);
  EXPECT_TRUE(briefing.isNetworkOnDownloadingSignalOk);
  EXPECT_TRUE(briefing.isSceneDownloading) << "a failed probe while reachable is only kept";
  // Steps fall at 20, 25, 30, 35 and 40, each exactly 5 s after the last probe. The failed probe
  // at 15 was made while online and is not counted, so the counter ends at 5 and the notice opens
  // once.
  for (int i = 1; i <= 5; ++i) briefing.NetworkRetryStep(15.0 + 5.0 * i, false, probe);
  EXPECT_FALSE(briefing.isNetworkOnDownloadingSignalOk);
  EXPECT_EQ(briefing.retryDownloadingCounter, 5);
  EXPECT_EQ(boxes, std::vector<std::int32_t>{5230});
  briefing.OnRetryNoticeOk();
  EXPECT_EQ(briefing.retryDownloadingCounter, 0);

  probeOk = true;
  briefing.NetworkRetryStep(45.0, false, probe);
  EXPECT_FALSE(briefing.isSceneDownloading);
  EXPECT_EQ(briefing.timeToRetryCheckingNetwork, 0.0);
  EXPECT_TRUE(ControlMission::cdnSceneInRam.contains("EVR_ChinaTown"));
  // The timer is back at 0, so by time alone a probe would be due; the cleared downloading flag is
  // what stops it. The total stays at 1 online, 5 bad and 1 good.
  briefing.NetworkRetryStep(100.0, false, probe);
  EXPECT_EQ(probes, 7) << "no retry once the loading has started";
}

// The whole road from a map mark: briefing, loadout, back, loadout again, play.
TEST_F(BriefingFlow, FromTheMapMarkToTheBattleLoadingEachBoostIsSpentOnce) {
  ServeBattles(kMainBattles, {Battle(5, 4)});
  sys().dicBattleConfig.clear();
  sys().userData.dicMission[4] = MisssionInfo{5, 3, 4};
  sys().missiontype = MissionType::Normal;
  // Both helpers return references into the profile, so the same call sets a count up and reads it
  // back later.
  auto count = [this](BoostItems b) -> std::int32_t& {
    return sys().userData.inventoryBoostItem[static_cast<std::int32_t>(b)];
  };
  auto plays = [this](BoostItems b) -> std::int32_t& {
    return sys().userData.inventoryBoostItemTimeOfPlay[static_cast<std::int32_t>(b)];
  };
  count(BoostItems::IncreaseDamage50) = 1;
  count(BoostItems::IncreaseFireSpeed30) = 2;
  count(BoostItems::NeverReload) = 0;
  plays(BoostItems::NeverReload) = 1;  // a lasting boost on trial equips itself
  auto tapConsumables = [this] {
    equip.UpdateBoostInventory(BoostItems::IncreaseDamage50);
    equip.UpdateBoostInventory(BoostItems::IncreaseFireSpeed30);
    equip.UpdateBoostInventory(BoostItems::IncreaseFireSpeed30);  // already on: no second spend
  };

  ASSERT_TRUE(briefing.ShowMissionInfo(4));
  briefing.OnStartClick();
  ASSERT_TRUE(equip.active);
  tapConsumables();
  EXPECT_EQ(count(BoostItems::IncreaseDamage50), 0);
  EXPECT_EQ(count(BoostItems::IncreaseFireSpeed30), 1);
  // No tap touched this boost: opening the loadout used its one trial play.
  EXPECT_EQ(plays(BoostItems::NeverReload), 0);
  equip.OnCloseClick();  // back: everything returns
  EXPECT_EQ(count(BoostItems::IncreaseDamage50), 1);
  // The count goes from 2 to 1 and back to 2. The ignored second tap spent nothing, so giving it
  // back too would show 3.
  EXPECT_EQ(count(BoostItems::IncreaseFireSpeed30), 2);
  EXPECT_EQ(plays(BoostItems::NeverReload), 1);

  briefing.OnStartClick();
  tapConsumables();
  equip.OnPlayClick();
  EXPECT_EQ(sys().gameNextState, GameState::GAME_STATE_LOADING_SENCE);
  EXPECT_FALSE(equip.active);
  // These are the same numbers as after the first visit's taps, which shows that backing out cost
  // nothing and that Play does not spend again.
  EXPECT_EQ(count(BoostItems::IncreaseDamage50), 0);
  EXPECT_EQ(count(BoostItems::IncreaseFireSpeed30), 1);
  EXPECT_EQ(plays(BoostItems::NeverReload), 0);
  for (const BoostItems b : {BoostItems::IncreaseDamage50, BoostItems::IncreaseFireSpeed30, BoostItems::NeverReload}) {
    EXPECT_TRUE(sys().curBoostItemUsed[static_cast<std::size_t>(b)]);
  }
  EXPECT_EQ(sys().curMissionSelect, 4);
}

}  // namespace
}  // namespace VIrizuzu::test

namespace VIrizuzu::test {
namespace {

// The sniper briefing's challenge line by challenge type: each type its own text and numbers, a
// clear-the-map goal only in a sniper mission, and nothing for an unknown type or a missing row.
TEST_F(BriefingFlow, ChallengeLineByType) {
  Serve<ConfigChallengeMission>(kChallengeGoals, {{{"ID", "1"}, {"challengetype", "1"}},
                                                  {{"ID", "2"}, {"challengetype", "2"}, {"count", "30"}},
                                                  {{"ID", "3"}, {"challengetype", "3"}, {"count", "4"}},
                                                  {{"ID", "4"}, {"challengetype", "4"}, {"count", "12"}},
                                                  {{"ID", "5"}, {"challengetype", "5"}, {"count", "2"}},
                                                  {{"ID", "7"}, {"challengetype", "9"}}});
  struct Case {
    int challenge;
    MissionType kind;
    std::string line;
  };
  // The expected lines use the same text lookups as the game, so the test fixes the text id and
  // its numbers, not the wording. Row 7 has a type without a text, and row 8 is not in the table.
  const std::vector<Case> cases{
      {1, MissionType::Sniper, HUtil::GetString(5317)},
      {1, MissionType::Normal, ""},
      {2, MissionType::Sniper, HUtil::ParseString(5318, {std::int64_t{30}})},
      {3, MissionType::Sniper, HUtil::ParseString(5322, {std::int64_t{4}, HUtil::GetString(1013)})},
      {4, MissionType::Sniper, HUtil::ParseString(2101, {std::int64_t{12}})},
      {5, MissionType::Sniper, HUtil::ParseString(5501, {std::int64_t{2}})},
      {7, MissionType::Sniper, ""},
      {8, MissionType::Sniper, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.challenge);
    sys().missiontype = c.kind;
    // Only the challenge id is filled in; the mission kind comes from sys(), which is why it is
    // set first.
    BattleConfig row;
    row.ChallengeId = static_cast<std::uint16_t>(c.challenge);
    EXPECT_EQ(briefing.GetBattleChallengeDes(row), c.line);
  }
}

}  // namespace
}  // namespace VIrizuzu::test

namespace VIrizuzu::test {
namespace {

// The trial names and pictures its gun; the starter pack's gun wears the trial skin, others never.
TEST_F(BriefingFlow, TrialPictureTakesTheStarterSkinOnlyOnTheStarterGun) {
  Serve<ConfigWeapon>("configweapon_5.3", {{{"idItem", "4"}, {"picName", "gun4"}, {"idName", "0"}, {"shootType", "False"}},
                                          {{"idItem", "9"}, {"picName", "gun9"}, {"idName", "0"}, {"shootType", "False"}}});
  struct Case { int suggested; int skin; const char* picture; };
  // Gun 4 is the starter pack's gun here: skin 6 adds "_6" to its picture and skin 0 leaves the
  // plain name. Gun 9 keeps its plain picture even with skin 6 set.
  for (const Case c : {Case{4, 6, "gun4_6"}, Case{4, 0, "gun4"}, Case{9, 6, "gun9"}}) {
    SCOPED_TRACE(c.picture);
    Serve<ConfigGunTrainBattle>(kGunTrainBattles,
                                {Battle(30, 1, {{"type", "T"}, {"suggestGun", std::to_string(c.suggested)}})});
    sys().missiontype = MissionType::Trial;
    sys().userData.MissionTrialId = 30;
    sys().userData.GunTrialSkin = c.skin;
    // The argument is not the trial's id: the briefing takes 30 from MissionTrialId.
    briefing.ShowMissionInfo(0);
    EXPECT_EQ(briefing.curMissionSelect, 30);
    EXPECT_EQ(briefing.lines.gunPicture, c.picture);
    EXPECT_TRUE(briefing.lines.gunPictureFromServer);
    EXPECT_EQ(briefing.lines.gunTrialTitle, "GUN TRIAL");
  }
}

// The developer panel's ticked trial box opens that trial in place of the map's battle and keeps
// the day's trial aside; an id beyond the trial table is a normal quick-play battle.
TEST_F(BriefingFlow, QuickPlayTrialReplacesTheDaysTrialAndKeepsIt) {
  TypedQuickPlay typed;
  sys().missionServices = &typed;
  Serve<ConfigGunTrainBattle>(kGunTrainBattles, {Battle(1, 1, {{"type", "T"}}), Battle(2, 1, {{"type", "T"}})});
  ServeBattles(kMainBattles, {Battle(5, 4), Battle(3, 4)});
  sys().dicBattleConfig.clear();
  sys().userData.dicMission[4] = MisssionInfo{5, 0, 4};
  sys().userData.MissionTrialId = 77;
  briefing.fastPlayGunTrial = [] { return true; };
  // The trial box stays ticked in both rounds, so the table alone decides: 2 has a trial row,
  // while 3 exists just among the main battles.
  for (const auto& [id, trial] : {std::pair{2, true}, std::pair{3, false}}) {
    SCOPED_TRACE(id);
    // The first round switched the type to Trial, so it is put back before the next.
    sys().missiontype = MissionType::Normal;
    typed.id = id;
    briefing.ShowMissionInfo(4);
    EXPECT_EQ(sys().missiontype, trial ? MissionType::Trial : MissionType::Normal);
    EXPECT_EQ(briefing.curMissionSelect, id);
  }
  EXPECT_EQ(sys().userData.MissionTrialId, 2);
  // The second round must not store a new backup: the current trial is 2 by then, and the day's 77
  // would be lost.
  EXPECT_EQ(ControlMission::BackupTrialMissionId, 77);
  // The services object is a local of this test, so the shared state must let go of it before it
  // is destroyed.
  sys().missionServices = nullptr;
}

TEST_F(BriefingFlow, BestRunShowsItsFirstTwoGuns) {
  sys().missiontype = MissionType::Endless;
  auto& user = sys().userData;
  user.FirstTimeEndlessMission = false;
  // The stored wave counts from 0 and the label from 1, so 11 reads as 12.
  user.CurrentEndlessWave = 11;
  user.EndlessGunUsed_v2.clear();
  // An entry is {level, skin}, keyed by gun. The guns are shown in the order they were added, 8
  // then 3, not by number, and the third, 6, is left out.
  user.EndlessGunUsed_v2[8] = {5, 2};
  user.EndlessGunUsed_v2[3] = {2};  // a short entry reads skin 0
  user.EndlessGunUsed_v2[6] = {1, 1};
  briefing.ShowMissionInfo(0);
  EXPECT_EQ(briefing.lines.lbWave, "WAVE: 12");
  ASSERT_EQ(briefing.lines.gunsUsed.size(), 2u);
  EXPECT_EQ(briefing.lines.gunsUsed[0].gun, 8);
  EXPECT_EQ(briefing.lines.gunsUsed[0].level, 5);
  EXPECT_EQ(briefing.lines.gunsUsed[0].skin, 2);
  EXPECT_EQ(briefing.lines.gunsUsed[1].gun, 3);
  EXPECT_EQ(briefing.lines.gunsUsed[1].skin, 0);
  // The used guns are still in the profile, so the flag alone must empty the list that the
  // previous call filled.
  user.FirstTimeEndlessMission = true;
  briefing.ShowMissionInfo(0);
  EXPECT_TRUE(briefing.lines.gunsUsed.empty()) << "no run yet";
}

}  // namespace
}  // namespace VIrizuzu::test
